#pragma once

// The pictures of the test tile library, shared with the tests that check the pixels.
namespace fake {

struct Rgb
{
    unsigned char r, g, b;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Band{90, 60, 30};       // the tile's left and bottom thickness
inline constexpr Rgb Surface{150, 150, 150}; // the tile top around the face
inline constexpr Rgb Stripe{255, 0, 255};
inline constexpr Rgb StartupColour{200, 50, 50};
inline constexpr int StartupWidth = 100;
inline constexpr int StartupHeight = 50;

// Every face has a colour of its own, with a white block in its middle.
inline constexpr Rgb faceColour(int face)
{
    return {static_cast<unsigned char>(face * 6), 120, static_cast<unsigned char>(250 - face * 5)};
}
inline constexpr bool inWhiteBlock(int x, int y)
{
    return x >= 10 && x < 19 && y >= 15 && y < 24;
}
inline constexpr Rgb facePixel(int face, int x, int y)
{
    return inWhiteBlock(x, y) ? White : faceColour(face);
}

// Seen from the lower left: a 4-pixel band on the left and at the bottom, white corners.
inline constexpr Rgb framePixel(int x, int y)
{
    if (x < 4 && y < 4)
        return White;
    if (x >= 33 && y >= 43)
        return White;
    if (x < 4 || y >= 43)
        return Band;
    return Surface;
}

inline constexpr Rgb diagonalPixel(int x, int y)
{
    return (x + y) % 5 == 0 ? Stripe : White;
}

} // namespace fake
