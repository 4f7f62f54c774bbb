#include "GridSizeModes.hpp"

#include <gtest/gtest.h>

TEST(GridSizeModes, TableHoldsEveryModeInPlayOrder) {
    struct Row {
        const char* mode;
        int cells;
        int gridRow;
        int minutes;
    };
    const Row expected[] = {{"Grid-5", 5, 6, 2},    {"Grid-6", 6, 7, 2},   {"Grid-7", 7, 8, 2},
                            {"Grid-8", 8, 9, 3},    {"Grid-9", 9, 10, 3},  {"Grid-10", 10, 11, 3},
                            {"Grid-11", 11, 12, 3}, {"Grid-12", 12, 13, 4}};
    ASSERT_EQ(GridSizeModes::all().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const GridSizeMode& mode = GridSizeModes::all()[i];
        SCOPED_TRACE(expected[i].mode);
        EXPECT_EQ(mode.mode, expected[i].mode);
        EXPECT_EQ(mode.cellsPerSide, expected[i].cells);
        EXPECT_EQ(mode.gridRow, expected[i].gridRow);
        EXPECT_EQ(mode.maxTimeMinutes, expected[i].minutes);
        EXPECT_EQ(GridSizeModes::forMode(expected[i].mode)->cellsPerSide, expected[i].cells);
        EXPECT_EQ(GridSizeModes::forCellsPerSide(expected[i].cells)->mode, expected[i].mode);
        EXPECT_EQ(GridSizeModes::modeName(expected[i].cells), expected[i].mode);
    }
}

TEST(GridSizeModes, NextModeWrapsAfterTwelve) {
    EXPECT_EQ(GridSizeModes::next(*GridSizeModes::forMode("Grid-5")).mode, "Grid-6");
    EXPECT_EQ(GridSizeModes::next(*GridSizeModes::forMode("Grid-11")).mode, "Grid-12");
    EXPECT_EQ(GridSizeModes::next(*GridSizeModes::forMode("Grid-12")).mode, "Grid-5");
}

TEST(GridSizeModes, UnknownModesAndSizesAreNotFound) {
    for (const char* mode : {"", "grid-5", "Grid-4", "Grid-13", "Grid-05", "Grid-5 "}) {
        EXPECT_FALSE(GridSizeModes::forMode(mode).has_value()) << mode;
    }
    for (const int cells : {-1, 0, 4, 13}) {
        EXPECT_FALSE(GridSizeModes::forCellsPerSide(cells).has_value()) << cells;
    }
}

TEST(GridSizeModes, StoredGridRowIsCheckedBeforeItSizesAGrid) {
    struct Case {
        int stored;
        bool valid;
        int used;
    };
    const Case cases[] = {{-1, false, 11}, {0, false, 11}, {5, false, 11},  {6, true, 6},
                          {11, true, 11},  {13, true, 13}, {14, false, 11}, {1000000, false, 11}};
    for (const Case& c : cases) {
        EXPECT_EQ(GridSizeModes::isValidGridRow(c.stored), c.valid) << c.stored;
        EXPECT_EQ(GridSizeModes::gridRowOrDefault(c.stored), c.used) << c.stored;
    }
}
