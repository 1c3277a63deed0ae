#pragma once

#include <array>
#include <cstdint>

namespace jadeleaf {

class Random;

// Ten tips for each band of ten percent, and ten for a cleared table.
extern const std::array<const char *, 110> TipTable;

// 0 for 0..9 percent up to 9 for 90..99, and 10 for 100.
int ResultBand(int percent);
const char *Headline(int percent);

// A tip index 0..9 other than the one shown last time, from the generator seeded with the
// time; `previous` becomes the new index.
int chooseTipIndex(Random &random, int &previous, std::uint32_t seconds);

} // namespace jadeleaf
