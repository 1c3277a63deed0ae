/*
 * Works out the fixed layout once, at compile time: each tile's position, neighbour links and
 * covering flags, and the position grid. `Build()` then copies that layout and writes in the
 * deal's faces and sets. A per-set bucket index (`m_setStart` offsets into `m_setTiles`) lets the
 * face and set counts look only at the tiles of one set. Removing a tile updates the per-set
 * counts, releases the links held by its neighbours and by the tiles below it, and refreshes each
 * touched tile's free state.
 */
#include "board.h"

#include "text.h"
#include "view.h"

#include <algorithm>

namespace jadeleaf {

namespace {

// Right edge of the layout's rightmost regular column, from which columns are counted back.
constexpr int RightColumnX = DeckWidth - DeckSideMargin - TileWidth; // 478
// The end tiles' top edge lies half a tile height below the top of row 3.
constexpr int EndTileY = DeckTopMargin + 3 * TileStepY + TileHeight / 2;

// The top tile sits centred on layer 4 but is lifted only 12 pixels, not 16.
constexpr int TopTileX = RightColumnX - 8 * TileStepX + TileStepX / 2 + 16;
constexpr int TopTileY = DeckTopMargin + 3 * TileStepY + TileStepY / 2 - 12;

// Layers are counted from 1; rows and columns are indices from 0. A zero cell means no tile.
constexpr int layoutCell(int layer, int row, int column)
{
    return LayoutTable[layer - 1][row][column];
}

// Everything about a built board that does not depend on the deal.
struct BuiltLayout
{
    std::array<TileRecord, TileCount + 1> tiles{};
    PositionGrid grid;
};

constexpr BuiltLayout buildLayout()
{
    BuiltLayout built;
    auto &tiles = built.tiles;
    for (int t = 1; t <= TileCount; ++t) {
        tiles[t].InPlay = 1;
        tiles[t].DrawState = DrawNormal;
    }

    for (int layer = 1; layer <= LayoutLayers; ++layer) {
        for (int row = 0; row < LayoutRows; ++row) {
            // The first and last columns are never placed as cells of their own. They are only
            // read as neighbours, which keeps `column - 1` and `column + 1` inside the table.
            for (int column = 1; column < LayoutColumns - 1; ++column) {
                const int t = layoutCell(layer, row, column);
                if (t == 0)
                    continue;
                TileRecord &r = tiles[t];
                r.Layer = layer;
                // Tiles in the same cell move 4 pixels right and 4 pixels up per layer, so a
                // layer-3 tile sits 8 pixels right of and 8 pixels above a layer-1 tile in the
                // same cell.
                r.X = RightColumnX - (14 - column) * TileStepX + 4 * (layer - 1);
                r.Y = DeckTopMargin + row * TileStepY - 4 * (layer - 1);
                r.LeftNeighbour[0] = layoutCell(layer, row, column - 1);
                r.HasLeft = r.LeftNeighbour[0] != 0;
                r.RightNeighbour[0] = layoutCell(layer, row, column + 1);
                r.HasRight = r.RightNeighbour[0] != 0;
                if (layer > 1)
                    r.Below[0] = layoutCell(layer - 1, row, column);
                if (layer == LayoutLayers)
                    r.TopIndicator = 1; // the top tile covers all four
                else
                    r.TopIndicator = layoutCell(layer + 1, row, column) != 0;
                // Only covered tiles of layers 1 and 2 are marked undrawable. The painter checks
                // `Drawable` for exactly those two layers and draws higher covered tiles anyway.
                r.Drawable = !(r.TopIndicator && layer <= 2);
                built.grid.Layers[layer - 1][column][row] = t;
            }
        }
    }

    const auto placeEndTile = [&tiles](int t, int x) -> TileRecord & {
        TileRecord &r = tiles[t];
        r.Layer = 1;
        r.X = x;
        r.Y = EndTileY;
        r.Drawable = 1;
        return r;
    };
    // The end tiles are linked by hand: the left one has two right neighbours, the right one has
    // two left neighbours and the outer tile to its right.
    TileRecord &left = placeEndTile(LeftEndTile, RightColumnX - 14 * TileStepX);
    left.HasRight = 1;
    left.RightNeighbour = {31, 43};
    TileRecord &right = placeEndTile(RightEndTile, RightColumnX - TileStepX);
    right.HasLeft = 1;
    right.LeftNeighbour = {42, 54};
    right.HasRight = 1;
    right.RightNeighbour = {OuterEndTile, 0};
    TileRecord &outer = placeEndTile(OuterEndTile, RightColumnX);
    outer.HasLeft = 1;
    outer.LeftNeighbour = {RightEndTile, 0};

    // The top tile covers four layer-4 tiles, each of which got `TopIndicator` 1 in the loop
    // above.
    TileRecord &top = tiles[TopTile];
    top.Layer = 5;
    top.X = TopTileX;
    top.Y = TopTileY;
    top.Drawable = 1;
    top.Below = {137, 138, 139, 140};

    // The painter relies on this order: slot 1 is drawn as the last layer, slots 3 and 2 before
    // layer 1's grid, and slot 0 after it.
    built.grid.Special = {LeftEndTile, TopTile, RightEndTile, OuterEndTile};
    return built;
}

constexpr BuiltLayout Layout = buildLayout();

} // namespace

void Board::Clear()
{
    m_tiles.fill(TileRecord{});
    m_grid = PositionGrid{};
    m_setTiles.fill(0);
    m_setStart.fill(0);
    m_activeInSet.fill(0);
    m_freeInSet.fill(0);
    m_free.fill(false);
}

void Board::Build(const DeckArray &deck)
{
    // Faces are written after the layout is copied, and the set index is built last because it
    // groups tiles by the set of their face.
    m_tiles = Layout.tiles;
    m_grid = Layout.grid;
    for (int t = 1; t <= TileCount; ++t) {
        m_tiles[t].Face = deck[t];
        m_tiles[t].SetNumber = SetOfFace(deck[t]);
    }
    buildSetIndex();
}

void Board::buildSetIndex()
{
    m_setStart.fill(0);
    m_activeInSet.fill(0);
    m_freeInSet.fill(0);
    // With every free flag false, `refreshFree()` counts each free tile exactly once into
    // `m_freeInSet`.
    m_free.fill(false);
    for (int t = 1; t <= TileCount; ++t) {
        refreshFree(t);
        // This is a counting sort. Counts go one slot up, and the prefix sums turn them into start
        // offsets: buckets of 4 and 3 tiles give starts 0, 4, 7. Filling in tile order keeps each
        // bucket's tiles ascending.
        ++m_setStart[bucketOfSet(m_tiles[t].SetNumber) + 1];
        if (m_tiles[t].InPlay && IsValidSet(m_tiles[t].SetNumber))
            ++m_activeInSet[m_tiles[t].SetNumber];
    }
    for (int s = 1; s < static_cast<int>(m_setStart.size()); ++s)
        m_setStart[s] += m_setStart[s - 1];
    std::array<int, SetCount + 1> next{};
    std::copy_n(m_setStart.begin(), next.size(), next.begin());
    for (int t = 1; t <= TileCount; ++t)
        m_setTiles[next[bucketOfSet(m_tiles[t].SetNumber)]++] = t;
}

std::span<const int> Board::tilesOfSet(int set) const
{
    if (set < 0 || set > SetCount)
        return {};
    return std::span<const int>(m_setTiles)
        .subspan(m_setStart[set], m_setStart[set + 1] - m_setStart[set]);
}

void Board::refreshFree(int t)
{
    const bool free = IsFree(t);
    // Only a change adjusts the count, so `m_freeInSet` stays equal to the number of free tiles of
    // each valid set.
    if (free == m_free[t])
        return;
    m_free[t] = free;
    if (IsValidSet(m_tiles[t].SetNumber))
        m_freeInSet[m_tiles[t].SetNumber] += free ? 1 : -1;
}

void Board::RemoveTile(int t)
{
    TileRecord &r = m_tiles[checked(t)];
    r.DrawState = DrawRemoved;
    // Only a tile still in play lowers its set's active count.
    if (r.InPlay && IsValidSet(r.SetNumber))
        --m_activeInSet[r.SetNumber];
    r.InPlay = 0;
    --TilesPresent;
    r.Drawable = 1;
    refreshFree(t);
    ReleaseLinks(t);
}

void Board::RemovePair(int first, int second)
{
    // Every layer is marked and the deck is cleared, since the painter loses all tiles when a
    // clear leaves the lowest layer undrawn.
    MarkLayersForRepaint(1);
    Repaint.ClearDeck = true;
    RemoveTile(first);
    RemoveTile(second);
    Score += 2;
}

void Board::ReleaseLinks(int t)
{
    const TileRecord &removed = m_tiles[checked(t)];
    // Shared by both directions through pointers to members. For each tile named in one list of
    // the removed tile, the slot naming `t` in that tile's opposite list is cleared, its flag is
    // reset and its free state refreshed. A tile whose opposite list does not name `t` is reported
    // and left unchanged.
    const auto release = [&](const auto &slots, auto otherSlots, auto otherFlag,
                             const char *missing) {
        for (int other : slots) {
            if (other <= 0)
                continue;
            TileRecord &o = m_tiles[other];
            auto &links = o.*otherSlots;
            if (links[0] == t)
                links[0] = 0;
            else if (links[1] == t)
                links[1] = 0;
            else {
                // `m_faults` may be null; link faults are then dropped silently.
                if (m_faults)
                    m_faults->reportFault(" Link Check", formatText(missing, other),
                                          FaultIcon::Information);
                continue;
            }
            o.*otherFlag = 0;
            refreshFree(other);
        }
    };
    release(removed.LeftNeighbour, &TileRecord::RightNeighbour, &TileRecord::HasRight,
            "Unable to find right neighbour of tile: %d");
    release(removed.RightNeighbour, &TileRecord::LeftNeighbour, &TileRecord::HasLeft,
            "Unable to find left neighbour of tile: %d");

    for (int below : removed.Below) {
        if (below <= 0)
            continue;
        TileRecord &b = m_tiles[below];
        // `TopIndicator` 1 means covered. Removing the covering tile uncovers the tile below and
        // makes it drawable.
        if (b.TopIndicator == 1) {
            b.TopIndicator = 0;
            b.Drawable = 1;
            refreshFree(below);
        } else if (m_faults) {
            m_faults->reportFault(" Link Check",
                                  formatText("Top indicator missing at tile %d", below),
                                  FaultIcon::Information);
        }
    }
}

void Board::MarkLayersForRepaint(int layer)
{
    // A layer outside 1 to `LayerCount` marks nothing. Otherwise every layer from `layer` upward
    // is marked, as `forEachMarkedTile` expects.
    if (layer < 1 || layer > LayerCount)
        return;
    for (int l = layer; l <= LayerCount; ++l)
        Repaint.LayerRepaint[l] = true;
}

int Board::CountActiveFace(int face) const
{
    int count = 0;
    // Only the bucket of the face's set is searched, not the whole board.
    for (int t : tilesOfSet(bucketOfSet(SetOfFace(face))))
        count += m_tiles[t].InPlay && m_tiles[t].Face == face;
    return count;
}

int Board::CountVisibleFace(int face) const
{
    int count = 0;
    for (int t : tilesOfSet(bucketOfSet(SetOfFace(face))))
        count += IsVisible(t) && m_tiles[t].Face == face;
    return count;
}

int Board::CountVisibleSet(int set) const
{
    if (!IsValidSet(set))
        return 0;
    int count = 0;
    for (int t : tilesOfSet(set))
        count += IsVisible(t);
    return count;
}

} // namespace jadeleaf
