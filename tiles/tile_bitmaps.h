#pragma once

// One picture of a tile set: the bytes of a complete BMP file.
struct TileBitmap
{
    const unsigned char *data;
    unsigned long size;
};

// Pictures 1 to 45 at indices 0 to 44.
extern const TileBitmap TileBitmaps[45];
