#pragma once

#include "layout.h"
#include "tiles.h"

#include <array>
#include <cassert>
#include <span>

namespace jadeleaf {

class FaultReporter;

// What the painter must redraw; set by whoever changes what the table shows.
struct RepaintFlags
{
    std::array<bool, LayerCount + 1> LayerRepaint{}; // index 1..5
    bool RepaintWindow = false;
    bool RepaintTable = false;
    bool ClearDeck = false;
    bool CopyDeck = false;
};

// The 144 tile records of one game and the rules that read and change them.
// Freedom is kept in the records' link flags, updated as tiles leave the table.
class Board
{
public:
    explicit Board(FaultReporter *faults = nullptr) : m_faults(faults) {}

    // Fills records 1..144 and the position grid from the layout and the deck.
    void Build(const DeckArray &deck);
    // Empties every record and the grid; the repaint flags are left to the painter.
    void Clear();

    const TileRecord &tile(int tileNumber) const { return m_tiles[checked(tileNumber)]; }
    const PositionGrid &grid() const { return m_grid; }

    int TilesPresent = 0;
    int Score = 0;
    RepaintFlags Repaint;

    // Nothing lies on the tile.
    bool IsVisible(int t) const
    {
        const TileRecord &r = tile(t);
        return r.InPlay == 1 && r.TopIndicator == 0;
    }
    // Nothing lies on it and at least one side is open.
    bool IsFree(int t) const
    {
        const TileRecord &r = tile(t);
        return IsVisible(t) && !(r.HasLeft == 1 && r.HasRight == 1);
    }

    void RemoveTile(int tileNumber);
    // The callers have checked that both tiles are free, distinct and matching.
    void RemovePair(int first, int second);
    // Releases the links that neighbours and tiles below hold to a removed tile.
    void ReleaseLinks(int tileNumber);

    bool TilesMatch(int a, int b) const { return tile(a).SetNumber == tile(b).SetNumber; }

    void MarkLayersForRepaint(int layer);

    // Display state, changed by selection, highlighting and the reveal of covered tiles.
    void setDrawState(int tileNumber, int drawState)
    {
        m_tiles[checked(tileNumber)].DrawState = drawState;
    }
    void setDrawable(int tileNumber) { m_tiles[checked(tileNumber)].Drawable = 1; }

    // The tiles of a set in ascending tile-number order (any count: the deck is not trusted).
    std::span<const int> tilesOfSet(int set) const;
    // Tiles whose set number lies outside 1..36, ascending; empty for any dealt deck.
    std::span<const int> tilesWithBadSet() const { return tilesOfSet(0); }

    int CountActiveFace(int face) const;
    int CountVisibleFace(int face) const;
    int CountActiveSet(int set) const { return IsValidSet(set) ? m_activeInSet[set] : 0; }
    int CountVisibleSet(int set) const;
    int CountFreeSet(int set) const { return IsValidSet(set) ? m_freeInSet[set] : 0; }

private:
    static int checked(int tileNumber)
    {
        assert(tileNumber >= 0 && tileNumber <= TileCount);
        return tileNumber;
    }
    // Bucket 0 holds the tiles whose set lies outside 1..36.
    static int bucketOfSet(int set) { return IsValidSet(set) ? set : 0; }
    void buildSetIndex();
    // Keeps the per-set free count in step after a tile's flags changed.
    void refreshFree(int tileNumber);

    FaultReporter *m_faults;
    std::array<TileRecord, TileCount + 1> m_tiles{};
    PositionGrid m_grid;
    // Counting-sort index: tiles of set s are m_setTiles[m_setStart[s] .. m_setStart[s + 1]).
    // Bucket 0 collects tiles with a set number outside 1..36.
    std::array<int, TileCount> m_setTiles{};
    std::array<int, SetCount + 2> m_setStart{};
    std::array<int, SetCount + 1> m_activeInSet{};
    std::array<int, SetCount + 1> m_freeInSet{};
    std::array<bool, TileCount + 1> m_free{};
};

} // namespace jadeleaf
