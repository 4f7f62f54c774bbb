#include "WordSpan.hpp"

#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

struct SpanCase {
    const char* name;
    WordObject word;
    // The last letter's cell; none when the word has no span on a 5 x 5 puzzle.
    std::optional<CellStep> last;
};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const SpanCase& spanCase, std::ostream* out) {
    *out << spanCase.name;
}

constexpr float kFarOff = 2147483647.0f;

const SpanCase kCases[] = {
    {"right along the bottom row", {"CAT", {0.0f, 0.0f}, "right"}, CellStep{2, 0}},
    {"down the last column", {"DOGS", {4.0f, 4.0f}, "down"}, CellStep{4, 1}},
    {"falling diagonal to the corner", {"PEAR", {1.0f, 3.0f}, "right_down"}, CellStep{4, 0}},
    {"rising diagonal across the whole puzzle", {"ABCDE", {0.0f, 0.0f}, "right_up"}, CellStep{4, 4}},
    {"a position just below a cell truncates to it", {"OX", {-0.5f, 4.9f}, "right"}, CellStep{1, 4}},
    {"last letter one cell past the right edge", {"CAT", {3.0f, 0.0f}, "right"}, std::nullopt},
    {"last letter one row below the puzzle", {"HEN", {0.0f, 1.0f}, "down"}, std::nullopt},
    {"start one column left of the puzzle", {"FOX", {-1.0f, 2.0f}, "right"}, std::nullopt},
    {"start far to the right", {"FOX", {kFarOff, 0.0f}, "left"}, std::nullopt},
    {"start far below", {"FOX", {0.0f, -kFarOff}, "up"}, std::nullopt},
    {"start not a number", {"FOX", {std::nanf(""), 0.0f}, "up"}, std::nullopt},
    {"start infinitely far", {"FOX", {0.0f, std::numeric_limits<float>::infinity()}, "down"}, std::nullopt},
    {"longer than a side", {"ABCDEF", {0.0f, 0.0f}, "right"}, std::nullopt},
    {"no text", {"", {1.0f, 1.0f}, "right"}, std::nullopt},
    {"unknown direction", {"CAT", {0.0f, 0.0f}, "sideways"}, std::nullopt},
};

class WordSpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(WordSpanTest, CoversTheWordsCellsOnlyWhenAllLieOnThePuzzle) {
    const SpanCase& c = GetParam();
    const std::optional<WordSpan> span = WordSpan::onPuzzle(c.word, 5);
    ASSERT_EQ(span.has_value(), c.last.has_value());
    if (!span) {
        return;
    }
    EXPECT_EQ(span->length, static_cast<int>(c.word.word.size()));
    EXPECT_EQ(span->x, static_cast<int>(c.word.position.x));
    EXPECT_EQ(span->y, static_cast<int>(c.word.position.y));
    EXPECT_EQ(span->lastX(), c.last->dx);
    EXPECT_EQ(span->lastY(), c.last->dy);
}

INSTANTIATE_TEST_SUITE_P(Words, WordSpanTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SpanCase>& param) {
                             std::string name;
                             for (const char* c = param.param.name; *c != '\0'; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
                             }
                             return name;
                         });

} // namespace
