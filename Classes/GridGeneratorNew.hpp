#pragma once

#include "LetterGrid.hpp"
#include "RandomSource.hpp"
#include "UniformInt.hpp"
#include "WordDirection.hpp"
#include "WordObject.hpp"
#include "WordTable.hpp"

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

/// Fills an empty letter grid with a new puzzle: up to 20 words of a word table placed from
/// random start cells along the eight directions, crossing letters where they agree, then every
/// empty cell of the puzzle gets a random capital A to Z. At most 80 placement attempts.
class GridGeneratorNew {
public:
    static constexpr int kMaxAttempts = 80;
    static constexpr int kMaxWords = 20;

    /// One line of cells seen from a start cell.
    struct Edge {
        /// The line's direction index, 0..7.
        int directionIndex = 0;
        /// Cells from the start cell (included) to the border along the line.
        int endEdge = 0;
        /// 1-based place of the first cell on the line that holds a letter; endEdge when none
        /// does. -1 (with endEdge 0) when the start cell itself holds a letter.
        int someValEdge = -1;
        /// The byte of each cell of the line from the start cell on, 0 for an empty cell.
        std::vector<char> cells;
    };

    /// The eight lines from one start cell, indexed by direction index.
    struct edgePointStruct {
        std::array<Edge, WordDirection::kCount> edges;
    };

    /// A generator drawing from `random`; the process's source by default. The source must
    /// outlive the generator.
    explicit GridGeneratorNew(RandomSource& random = RandomSource::processSource());

    /// The whole generation. Empties `placedWords`, then appends one WordObject per placed
    /// word. rows and cols are the cells per side (x in 0..rows-1, y in 0..cols-1); the grid
    /// must have at least that many columns and rows, otherwise nothing is written (logged).
    /// The caller's word table is not changed.
    void populate(LetterGrid& letterGrid, const WordsByLength& wordsByLength, std::vector<WordObject>& placedWords,
                  int minWordLength, int maxWordLength, int rows, int cols);

    /// One placement attempt from start cell (x, y). Returns a WordObject with an empty word
    /// when no word fits (nothing written), none when the word found is already placed
    /// (nothing written), else the placed word, whose letters are now in the grid. It draws
    /// the line first and looks along that one only: the line getLongestEdgeWithOtherValues
    /// would pick from the eight of computeEdgePointsForGivenPoint, with the same draw.
    [[nodiscard]] std::optional<WordObject> populateGrid(int x, int y, LetterGrid& letterGrid,
                                                         const WordsByLength& wordsByLength,
                                                         const std::vector<WordObject>& placedWords, int minWordLength,
                                                         int maxWordLength, int rows, int cols);

    /// The eight lines from (x, y), each filled by populateEdge.
    [[nodiscard]] static edgePointStruct computeEdgePointsForGivenPoint(const LetterGrid& letterGrid, int x, int y,
                                                                        int rows, int cols);
    /// Fills `edge` (its directionIndex set) for start cell (x, y). Leaves it unchanged when
    /// (x, y) is outside the puzzle or already holds a letter.
    static void populateEdge(const LetterGrid& letterGrid, Edge& edge, int x, int y, int rows, int cols);

    /// One of the eight lines, chosen uniformly (getRandomPoint(0, 7)).
    [[nodiscard]] Edge getLongestEdgeWithOtherValues(const edgePointStruct& edgePoints);
    /// A word for the line, or "" when someValEdge lies outside [minWordLength, maxWordLength].
    [[nodiscard]] std::string findBestMatchForGivenEdge(const Edge& edge, const WordsByLength& wordsByLength,
                                                        int minWordLength, int maxWordLength);
    /// A word of a random length in [someValEdge, endEdge] that fits the line, or "": on a
    /// line without letters a random word of that length, else the first in file order that
    /// agrees with every letter on the line and ends at or after the last of them.
    [[nodiscard]] std::string findBestMatchForGivenEdgeWithOtherValue(const Edge& edge,
                                                                      const WordsByLength& wordsByLength,
                                                                      int minWordLength, int maxWordLength);

    /// A uniform integer in [min, max] from the generator's random source.
    [[nodiscard]] int getRandomPoint(int min, int max);

    /// A uniformly chosen element of the non-empty range [start, end), drawn from the random
    /// source's long-lived generator.
    template <typename Iter>
    [[nodiscard]] Iter select_randomly(Iter start, Iter end) {
        const auto count = static_cast<std::size_t>(std::distance(start, end));
        std::advance(start,
                     static_cast<typename std::iterator_traits<Iter>::difference_type>(m_random.selectIndex(count)));
        return start;
    }

    /// A uniformly chosen element of the non-empty range [start, end), drawn from `generator`, a
    /// generator of 32-bit outputs, through UniformInt.
    template <typename Iter, typename RandomGenerator>
    [[nodiscard]] static Iter select_randomly(Iter start, Iter end, RandomGenerator& generator) {
        static_assert(RandomGenerator::min() == 0U && RandomGenerator::max() == UniformInt::kOutputCount - 1U,
                      "UniformInt maps 32-bit outputs");
        using Difference = typename std::iterator_traits<Iter>::difference_type;
        const auto count = static_cast<std::size_t>(std::distance(start, end));
        std::advance(start, static_cast<Difference>(UniformInt::index(count, generator)));
        return start;
    }

private:
    RandomSource& m_random;
};

/// The direction name of a line's directionIndex; "" for any value outside 0..7.
[[nodiscard]] std::string getDirection(const GridGeneratorNew::Edge& edge);
