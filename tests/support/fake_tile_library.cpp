// A tile library for tests: plain pictures whose colours tell where a pixel came from, and the
// one defect a variant asks for.
//   MISSING_PICTURE=n  picture n is absent
//   BROKEN_PICTURE=n   picture n's bytes are no BMP
//   NO_ENTRY           the module does not export jl_resource
//   DATA_ENTRY         jl_resource is data, not a function

#include "fake_tile_pictures.h"

#include <array>
#include <cstdint>
#include <vector>

#if defined(_WIN32)
#define EXPORT __declspec(dllexport)
#else
#define EXPORT __attribute__((visibility("default")))
#endif

namespace {

void put16(std::vector<unsigned char> &out, unsigned value)
{
    out.push_back(value & 0xff);
    out.push_back((value >> 8) & 0xff);
}

void put32(std::vector<unsigned char> &out, std::uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// A 24-bit bottom-up BMP file.
template <typename ColourAt>
std::vector<unsigned char> bmp(int width, int height, ColourAt colourAt)
{
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    std::vector<unsigned char> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + rowBytes * height);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, width);
    put32(out, height);
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, rowBytes * height);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const fake::Rgb c = colourAt(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        out.insert(out.end(), rowBytes - width * 3, 0);
    }
    return out;
}

[[maybe_unused]] const std::array<std::vector<unsigned char>, 46> &pictures()
{
    static const std::array<std::vector<unsigned char>, 46> all = [] {
        std::array<std::vector<unsigned char>, 46> made;
        for (int face = 1; face <= 42; ++face)
            made[face] = bmp(29, 39, [face](int x, int y) { return fake::facePixel(face, x, y); });
        made[43] = bmp(37, 47, fake::framePixel);
        made[44] = bmp(fake::StartupWidth, fake::StartupHeight,
                       [](int, int) { return fake::StartupColour; });
        made[45] = bmp(29, 39, fake::diagonalPixel);
#ifdef BROKEN_PICTURE
        made[BROKEN_PICTURE] = std::vector<unsigned char>(200, 0x5a);
#endif
#ifdef MISSING_PICTURE
        made[MISSING_PICTURE].clear();
#endif
        return made;
    }();
    return all;
}

} // namespace

#if defined(DATA_ENTRY)
// Calling this would jump into bytes that are no code.
extern "C" EXPORT const unsigned char jl_resource[64] = {0xff, 0xff, 0xff, 0xff};
#elif !defined(NO_ENTRY)
extern "C" EXPORT const unsigned char *jl_resource(int number, unsigned long *size)
{
    if (number < 1 || number > 45 || pictures()[number].empty()) {
        *size = 0;
        return nullptr;
    }
    *size = static_cast<unsigned long>(pictures()[number].size());
    return pictures()[number].data();
}
#else
extern "C" EXPORT int jl_version()
{
    return 1;
}
#endif
