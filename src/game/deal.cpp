#include "deal.h"

#include "text.h"
#include "view.h"

namespace jadeleaf {

void ShuffleFaces(DeckArray &deck, Random &random)
{
    // 1..34, one season, one flower; four times, with a different season and flower each time.
    std::array<std::int32_t, TileCount> faces{};
    int count = 0;
    for (int p = 1; p <= 4; ++p) {
        for (int face = 1; face < FirstSeasonFace; ++face)
            faces[count++] = face;
        faces[count++] = FirstSeasonFace - 1 + p;
        faces[count++] = FirstFlowerFace - 1 + p;
    }

    int n = TileCount;
    for (int dealt = 1; dealt <= TileCount; ++dealt) {
        const int i = random.Draw() % n;
        --n;
        deck[dealt] = faces[i];
        faces[i] = faces[n];
    }
}

std::string DeckIdentifier(const DeckArray &deck)
{
    return formatText("Deck Identifier: %02d.%02d.%02d.%02d", deck[1], deck[2], deck[3], deck[4]);
}

void AdvanceGameNumber(int &gameNumber, GameNumberStore &store)
{
    // Compared before adding, so that a hand-edited INT_MAX cannot overflow; a number below
    // the range starts it again as one above it does.
    gameNumber = gameNumber >= GameNumberRange || gameNumber < 1 ? 1 : gameNumber + 1;
    store.writeGameNumber(gameNumber);
}

} // namespace jadeleaf
