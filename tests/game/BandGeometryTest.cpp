#include "BandGeometry.hpp"

#include "WordDirection.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Direction = BandGeometry::SelectionDirection;
using RuleFunction = BandGeometry::Corners (*)(const BandGeometry::Cells&, engine::Vec2, int, int);

// Cells of 18 points from (150, 28), as a 10 x 10 grid lies at 540 x 960: the centre of cell
// (x, y) is (159 + 18x, 37 + 18y); q = 4 and r = 4 * sqrt(2).
const BandGeometry::Cells kCells{{150.0f, 28.0f}, 18.0f};
constexpr float kR = 5.656854f;
constexpr int kCellsPerSide = 10;

RuleFunction ruleFunction(Direction rule) {
    switch (rule) {
    case BandGeometry::Vertical:
        return &BandGeometry::vertical;
    case BandGeometry::Horizontal:
        return &BandGeometry::horizontal;
    case BandGeometry::DiagonalRight:
        return &BandGeometry::diagonalRight;
    case BandGeometry::DiagonalLeft:
        return &BandGeometry::diagonalLeft;
    }
    return nullptr;
}

void expectPoint(engine::Vec2 actual, engine::Vec2 expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << name;
}

void expectCorners(const BandGeometry::Corners& actual, const BandGeometry::Corners& expected) {
    expectPoint(actual.p1, expected.p1, "p1");
    expectPoint(actual.p2, expected.p2, "p2");
    expectPoint(actual.p3, expected.p3, "p3");
    expectPoint(actual.p4, expected.p4, "p4");
}

} // namespace

TEST(BandGeometry, CellCentresStepByTheCellSizeFromTheGridCorner) {
    expectPoint(kCells.centre(0, 0), {159.0f, 37.0f}, "(0, 0)");
    expectPoint(kCells.centre(4, 4), {231.0f, 109.0f}, "(4, 4)");
    expectPoint(kCells.centre(9, 2), {321.0f, 73.0f}, "(9, 2)");
}

TEST(BandGeometry, OffsetsAreAQuarterCellInWholePointsAndThatTimesTheRootOfTwo) {
    struct Case {
        float cellSize;
        int q;
    };
    for (const Case c : {Case{18.0f, 4}, Case{36.0f, 9}, Case{15.99f, 3}, Case{16.0f, 4}, Case{4.0f, 1}, Case{3.99f, 0},
                         Case{0.0f, 0}}) {
        SCOPED_TRACE(c.cellSize);
        const BandGeometry::Offsets offsets = BandGeometry::offsets(c.cellSize);
        EXPECT_EQ(offsets.q, c.q);
        // Exactly the double-precision product.
        EXPECT_EQ(offsets.r, c.q * std::sqrt(2.0));
    }
}

TEST(BandGeometry, CellsAreClassedByColumnThenRowThenTheWayTheDiagonalFalls) {
    struct Case {
        engine::Vec2 cell;
        Direction direction;
    };
    const engine::Vec2 start{4.0f, 4.0f};
    const Case cases[] = {
        {{4.0f, 4.0f}, BandGeometry::Vertical},      {{4.0f, 9.0f}, BandGeometry::Vertical},
        {{4.0f, 0.0f}, BandGeometry::Vertical},      {{0.0f, 4.0f}, BandGeometry::Horizontal},
        {{7.0f, 4.0f}, BandGeometry::Horizontal},    {{6.0f, 2.0f}, BandGeometry::DiagonalRight},
        {{2.0f, 6.0f}, BandGeometry::DiagonalRight}, {{5.0f, 1.0f}, BandGeometry::DiagonalRight},
        {{6.0f, 6.0f}, BandGeometry::DiagonalLeft},  {{2.0f, 2.0f}, BandGeometry::DiagonalLeft},
        {{5.0f, 8.0f}, BandGeometry::DiagonalLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cell.x) + "," + std::to_string(c.cell.y));
        EXPECT_EQ(BandGeometry::classify(start, c.cell), c.direction);
    }
}

TEST(BandGeometry, BandCornersInEachOfTheEightDirectionsDraggedAndPlaced) {
    // A word of three letters from cell (4, 4): the drag's snap, the placed word's rule, and
    // both give these corners.
    struct Case {
        const char* direction;
        engine::Vec2 end;
        Direction rule;
        BandGeometry::Corners corners;
    };
    const Case cases[] = {
        {"right",
         {6, 4},
         BandGeometry::Horizontal,
         {{227.0f, 109.0f + kR}, {227.0f, 109.0f - kR}, {271.0f, 109.0f + kR}, {271.0f, 109.0f - kR}}},
        {"left",
         {2, 4},
         BandGeometry::Horizontal,
         {{235.0f, 109.0f + kR}, {235.0f, 109.0f - kR}, {191.0f, 109.0f + kR}, {191.0f, 109.0f - kR}}},
        {"up",
         {4, 6},
         BandGeometry::Vertical,
         {{231.0f - kR, 105.0f}, {231.0f + kR, 105.0f}, {231.0f - kR, 149.0f}, {231.0f + kR, 149.0f}}},
        {"down",
         {4, 2},
         BandGeometry::Vertical,
         {{231.0f - kR, 113.0f}, {231.0f + kR, 113.0f}, {231.0f - kR, 69.0f}, {231.0f + kR, 69.0f}}},
        {"right_up",
         {6, 6},
         BandGeometry::DiagonalLeft,
         {{223.0f, 109.0f}, {231.0f, 101.0f}, {267.0f, 153.0f}, {275.0f, 145.0f}}},
        {"left_down",
         {2, 2},
         BandGeometry::DiagonalLeft,
         {{231.0f, 117.0f}, {239.0f, 109.0f}, {187.0f, 73.0f}, {195.0f, 65.0f}}},
        {"left_up",
         {2, 6},
         BandGeometry::DiagonalRight,
         {{231.0f, 101.0f}, {239.0f, 109.0f}, {187.0f, 145.0f}, {195.0f, 153.0f}}},
        {"right_down",
         {6, 2},
         BandGeometry::DiagonalRight,
         {{223.0f, 109.0f}, {231.0f, 117.0f}, {267.0f, 65.0f}, {275.0f, 73.0f}}},
    };
    const engine::Vec2 start{4.0f, 4.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        const CellStep step = *WordDirection::stepForName(c.direction);
        const engine::Vec2 next{start.x + static_cast<float>(step.dx), start.y + static_cast<float>(step.dy)};

        // Dragged one cell, then on to the last letter, the finger on the cells' centres.
        const BandGeometry::DragLine first =
            BandGeometry::follow(start, {next.x + 0.5f, next.y + 0.5f}, std::nullopt, kCellsPerSide);
        const BandGeometry::DragLine last =
            BandGeometry::follow(start, {c.end.x + 0.5f, c.end.y + 0.5f}, first.step, kCellsPerSide);
        EXPECT_EQ(BandGeometry::classify(start, last.end), c.rule);
        EXPECT_EQ(BandGeometry::ruleForLine(last), c.rule);
        EXPECT_EQ(last.end, c.end);

        // Placed: the word's step chooses the same rule.
        EXPECT_EQ(BandGeometry::ruleForStep(step), c.rule);
        expectCorners(ruleFunction(c.rule)(kCells, start, static_cast<int>(c.end.x), static_cast<int>(c.end.y)),
                      c.corners);
    }
}

TEST(BandGeometry, OneCellIsABoxTwoRWideAndTwoQHigh) {
    const BandGeometry::Corners box = BandGeometry::vertical(kCells, {2.0f, 2.0f}, 2, 2);
    expectCorners(box, {{195.0f - kR, 77.0f}, {195.0f + kR, 77.0f}, {195.0f - kR, 69.0f}, {195.0f + kR, 69.0f}});
}

TEST(BandGeometry, BandsOnLargerCellsUseTheirOwnOffsets) {
    // 36-point cells from (150, 28): q = 9, r = 9 * sqrt(2); centres (168 + 36x, 46 + 36y).
    const BandGeometry::Cells large{{150.0f, 28.0f}, 36.0f};
    const float r = static_cast<float>(9.0 * std::sqrt(2.0));
    expectCorners(BandGeometry::horizontal(large, {0.0f, 0.0f}, 2, 0),
                  {{159.0f, 46.0f + r}, {159.0f, 46.0f - r}, {249.0f, 46.0f + r}, {249.0f, 46.0f - r}});
    expectCorners(BandGeometry::diagonalRight(large, {0.0f, 2.0f}, 2, 0),
                  {{150.0f, 118.0f}, {168.0f, 136.0f}, {240.0f, 28.0f}, {258.0f, 46.0f}});
}

TEST(BandGeometry, EveryBandReachesAsFarBeyondItsLastLetterAsBeforeItsFirst) {
    // Lines of two to five letters in the eight directions from the middle of a 10 x 10 grid,
    // by the rule a placed word of that direction gets.
    for (int index = 0; index < WordDirection::kCount; ++index) {
        const CellStep step = WordDirection::stepForIndex(index);
        const Direction rule = BandGeometry::ruleForStep(step);
        for (int letters = 2; letters <= 5; ++letters) {
            SCOPED_TRACE(WordDirection::nameForIndex(index) + " " + std::to_string(letters));
            const engine::Vec2 start{4.0f, 5.0f};
            const int endX = 4 + step.dx * (letters - 1);
            const int endY = 5 + step.dy * (letters - 1);
            const BandGeometry::Corners band = ruleFunction(rule)(kCells, start, endX, endY);
            const engine::Vec2 first = kCells.centre(4, 5);
            const engine::Vec2 last = kCells.centre(endX, endY);
            // The middles of the band's two short sides, beyond each end along the line.
            const engine::Vec2 before{(band.p1.x + band.p2.x) / 2.0f, (band.p1.y + band.p2.y) / 2.0f};
            const engine::Vec2 beyond{(band.p3.x + band.p4.x) / 2.0f, (band.p3.y + band.p4.y) / 2.0f};
            const float reachBefore = std::hypot(before.x - first.x, before.y - first.y);
            const float reachBeyond = std::hypot(beyond.x - last.x, beyond.y - last.y);
            EXPECT_GT(reachBeyond, 0.0f);
            EXPECT_NEAR(reachBeyond, reachBefore, 1e-3f);
            // Beyond, not short of it: further from the first letter than the last letter is.
            EXPECT_GT(std::hypot(beyond.x - first.x, beyond.y - first.y),
                      std::hypot(last.x - first.x, last.y - first.y));
            // As wide at the end as at the start.
            EXPECT_NEAR(std::hypot(band.p3.x - band.p4.x, band.p3.y - band.p4.y),
                        std::hypot(band.p1.x - band.p2.x, band.p1.y - band.p2.y), 1e-3f);
        }
    }
}

namespace {

struct FollowCase {
    const char* name;
    engine::Vec2 start;
    // Finger positions in cells from the grid's corner, in order; the cell (x, y) spans x..x+1.
    std::vector<engine::Vec2> fingers;
    std::optional<CellStep> step; // held after the last
    engine::Vec2 end;
};

// Positions from `from` to `to` in `count` equal moves.
std::vector<engine::Vec2> path(engine::Vec2 from, engine::Vec2 to, int count) {
    std::vector<engine::Vec2> points;
    for (int i = 1; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        points.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    return points;
}

std::vector<engine::Vec2> joined(std::vector<engine::Vec2> first, const std::vector<engine::Vec2>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

BandGeometry::DragLine followAll(engine::Vec2 start, const std::vector<engine::Vec2>& fingers, int cells,
                                 std::vector<BandGeometry::DragLine>* seen = nullptr) {
    BandGeometry::DragLine line{std::nullopt, start};
    for (const engine::Vec2 finger : fingers) {
        line = BandGeometry::follow(start, finger, line.step, cells);
        if (seen != nullptr) {
            seen->push_back(line);
        }
    }
    return line;
}

std::string describe(const std::optional<CellStep>& step) {
    return step ? "(" + std::to_string(step->dx) + ", " + std::to_string(step->dy) + ")" : "none";
}

} // namespace

TEST(BandGeometry, ADragHoldsTheLineNearestTheFingerAndEndsOnTheGrid) {
    constexpr int kGrid = 8;
    const FollowCase cases[] = {
        {"along a row", {2, 3}, path({2.5f, 3.5f}, {6.5f, 3.6f}, 8), CellStep{1, 0}, {6, 3}},
        {"back along the row shortens it",
         {2, 3},
         joined(path({2.5f, 3.5f}, {6.5f, 3.5f}, 8), {{4.4f, 3.5f}}),
         CellStep{1, 0},
         {4, 3}},
        {"past the right edge, drifting up", {5, 3}, path({5.5f, 3.5f}, {11.0f, 3.9f}, 8), CellStep{1, 0}, {7, 3}},
        {"down a column and over the banner below the grid",
         {4, 5},
         path({4.5f, 5.5f}, {4.7f, -3.0f}, 10),
         CellStep{0, -1},
         {4, 0}},
        {"up a column, over the word list above",
         {0, 2},
         path({0.5f, 2.5f}, {0.2f, 12.0f}, 10),
         CellStep{0, 1},
         {0, 7}},
        {"a diagonal off the grid's corner", {5, 5}, path({5.5f, 5.5f}, {10.0f, 10.4f}, 8), CellStep{1, 1}, {7, 7}},
        {"a falling diagonal off the bottom edge",
         {2, 4},
         path({2.5f, 4.5f}, {7.5f, -1.0f}, 8),
         CellStep{1, -1},
         {6, 0}},
        {"still near the start takes no line", {1, 1}, {{1.6f, 1.5f}, {1.9f, 1.7f}}, std::nullopt, {1, 1}},
        {"a deliberate turn from the row to the column",
         {2, 2},
         joined(path({2.5f, 2.5f}, {5.5f, 2.5f}, 6), path({5.5f, 2.5f}, {2.5f, 5.5f}, 6)),
         CellStep{0, 1},
         {2, 5}},
        {"back past the start takes the other way",
         {4, 4},
         joined(path({4.5f, 4.5f}, {6.5f, 4.5f}, 4), path({6.5f, 4.5f}, {1.5f, 4.5f}, 10)),
         CellStep{-1, 0},
         {1, 4}},
        {"a finger far off a held diagonal takes the row it is on",
         {0, 0},
         joined(path({0.5f, 0.5f}, {2.5f, 2.5f}, 4), {{6.5f, 0.8f}}),
         CellStep{1, 0},
         {6, 0}},
    };
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BandGeometry::DragLine line = followAll(c.start, c.fingers, kGrid);
        EXPECT_EQ(describe(line.step), describe(c.step));
        EXPECT_EQ(line.end, c.end);
    }
}

TEST(BandGeometry, ASlowDiagonalDragThatWobblesNeverFlipsToARowOrColumn) {
    // Tenth-of-a-cell moves along each diagonal, swaying a fifth of a cell across it (3 points
    // on the 15-point cells of a 12 x 12 grid at 540 x 960), from cell (4, 4) of a 12 x 12 grid.
    for (const CellStep diagonal : {CellStep{1, 1}, CellStep{-1, 1}, CellStep{1, -1}, CellStep{-1, -1}}) {
        SCOPED_TRACE(describe(diagonal));
        const engine::Vec2 start{4.0f, 4.0f};
        std::vector<engine::Vec2> fingers;
        for (int i = 1; i <= 40; ++i) {
            const float along = 0.1f * static_cast<float>(i);
            const float sway = (i % 2 == 0 ? 0.2f : -0.2f) / std::sqrt(2.0f);
            fingers.push_back({4.5f + along * static_cast<float>(diagonal.dx) + sway,
                               4.5f + along * static_cast<float>(diagonal.dy) - sway});
        }
        std::vector<BandGeometry::DragLine> seen;
        const BandGeometry::DragLine last = followAll(start, fingers, 12, &seen);
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (seen[i].step) {
                EXPECT_EQ(describe(seen[i].step), describe(diagonal)) << "at move " << i;
            }
        }
        EXPECT_EQ(last.end, (engine::Vec2{4.0f + 4.0f * static_cast<float>(diagonal.dx),
                                          4.0f + 4.0f * static_cast<float>(diagonal.dy)}));
    }
}

TEST(BandGeometry, ALinesBandRuleFollowsItsStep) {
    EXPECT_EQ(BandGeometry::ruleForLine({std::nullopt, {2, 2}}), BandGeometry::Vertical);
    EXPECT_EQ(BandGeometry::ruleForLine({CellStep{1, 0}, {4, 2}}), BandGeometry::Horizontal);
    EXPECT_EQ(BandGeometry::ruleForLine({CellStep{0, -1}, {2, 0}}), BandGeometry::Vertical);
    EXPECT_EQ(BandGeometry::ruleForLine({CellStep{1, 1}, {4, 4}}), BandGeometry::DiagonalLeft);
    EXPECT_EQ(BandGeometry::ruleForLine({CellStep{-1, 1}, {0, 4}}), BandGeometry::DiagonalRight);
}
