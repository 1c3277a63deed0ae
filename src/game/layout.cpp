#include "layout.h"

#include "tiles.h"

namespace jadeleaf {

namespace {

// Fills `count` consecutive cells of one row with consecutive tile numbers.
constexpr void fillRow(LayoutArray &table, int layer, int row, int firstColumn, int count,
                       int firstTile)
{
    for (int i = 0; i < count; ++i)
        table[layer - 1][row][firstColumn + i] = firstTile + i;
}

constexpr LayoutArray makeLayoutTable()
{
    LayoutArray table{};
    // Layer 1: the widest rows at the top, middle pair and bottom.
    fillRow(table, 1, 0, 1, 12, 1);
    fillRow(table, 1, 1, 3, 8, 13);
    fillRow(table, 1, 2, 2, 10, 21);
    fillRow(table, 1, 3, 1, 12, 31);
    fillRow(table, 1, 4, 1, 12, 43);
    fillRow(table, 1, 5, 2, 10, 55);
    fillRow(table, 1, 6, 3, 8, 65);
    fillRow(table, 1, 7, 1, 12, 73);
    // The end tiles only appear as neighbour entries of the middle rows.
    for (int row : {3, 4}) {
        table[0][row][0] = LeftEndTile;
        table[0][row][13] = RightEndTile;
    }
    for (int row = 1; row <= 6; ++row)
        fillRow(table, 2, row, 4, 6, 85 + 6 * (row - 1));
    for (int row = 2; row <= 5; ++row)
        fillRow(table, 3, row, 5, 4, 121 + 4 * (row - 2));
    fillRow(table, 4, 3, 6, 2, 137);
    fillRow(table, 4, 4, 6, 2, 139);
    return table;
}

} // namespace

const LayoutArray LayoutTable = makeLayoutTable();

} // namespace jadeleaf
