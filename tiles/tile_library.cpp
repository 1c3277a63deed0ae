// A tile library: the one function the game looks up in it.

#include "tile_bitmaps.h"

#if defined(_WIN32)
#define JL_EXPORT __declspec(dllexport)
#else
#define JL_EXPORT __attribute__((visibility("default")))
#endif

extern "C" JL_EXPORT const unsigned char *jl_resource(int number, unsigned long *size)
{
    if (number < 1 || number > 45) {
        if (size)
            *size = 0;
        return nullptr;
    }
    const TileBitmap &bitmap = TileBitmaps[number - 1];
    if (size)
        *size = bitmap.size;
    return bitmap.data;
}
