#include "LetterGrid.hpp"

#include <gtest/gtest.h>
#include <string>

TEST(LetterGrid, HasOneMoreLinePerSideThanCells) {
    const LetterGrid grid = makeEmptyLetterGrid(6);
    ASSERT_EQ(grid.size(), 6U);
    for (const auto& column : grid) {
        ASSERT_EQ(column.size(), 6U);
        for (const std::string& cell : column) {
            EXPECT_EQ(cell, "");
        }
    }
    EXPECT_TRUE(makeEmptyLetterGrid(0).empty());
    EXPECT_TRUE(makeEmptyLetterGrid(-3).empty());
}

TEST(LetterGrid, CoversOnlyWhenEveryAddressedCellExists) {
    LetterGrid ragged = makeEmptyLetterGrid(6);
    ragged[2].resize(4);
    struct Case {
        const LetterGrid& grid;
        int columns;
        int rows;
        bool covered;
    };
    const LetterGrid full = makeEmptyLetterGrid(6);
    const LetterGrid none;
    const Case cases[] = {
        {full, 6, 6, true},   {full, 5, 5, true},   {full, 1, 1, true},    {full, 7, 5, false},
        {full, 5, 7, false},  {full, 0, 5, false},  {full, 5, -1, false},  {none, 1, 1, false},
        {ragged, 2, 6, true}, {ragged, 3, 4, true}, {ragged, 3, 5, false}, {ragged, 6, 6, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(letterGridCovers(c.grid, c.columns, c.rows), c.covered) << c.columns << " x " << c.rows;
    }
}
