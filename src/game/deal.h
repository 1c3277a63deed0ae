#pragma once

#include "tiles.h"

#include <cstdint>
#include <string>

namespace jadeleaf {

class GameNumberStore;

// The small linear congruential generator every deal and every tip choice draws from.
class Random
{
public:
    void Seed(std::uint32_t value)
    {
        m_state = value;
        Draw();
    }

    int Draw() // 0..32767
    {
        m_state = m_state * 22695477u + 1u;
        return static_cast<int>((m_state >> 16) & 32767u);
    }

    std::uint32_t state() const { return m_state; }

private:
    std::uint32_t m_state = 0;
};

// Deals all 144 faces onto the tile numbers, drawing exactly 144 numbers.
void ShuffleFaces(DeckArray &deck, Random &random);

// "Deck Identifier: 23.07.25.23": the faces of tiles 1 to 4, as the listing shows them.
std::string DeckIdentifier(const DeckArray &deck);

inline constexpr int GameNumberRange = 19;

// Moves to the next of the nineteen listing files and stores the number at once.
// A hand-edited number outside the range is kept for one game and then becomes 1.
void AdvanceGameNumber(int &gameNumber, GameNumberStore &store);

} // namespace jadeleaf
