// Generating one puzzle with the process's default random source (a fresh std::mt19937 per
// draw, seeded from the random device), from the shipped word list's first category, for grid
// sizes 5 to 12. Counter: words placed per puzzle.
#include "GridGeneratorNew.hpp"
#include "RandomSource.hpp"
#include "WordListReader.hpp"
#include "engine/core/AssetFiles.hpp"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

const WordTable& shippedTable() {
    static const WordTable table = [] {
        const engine::AssetFiles files(VT_RESOURCES_DIR);
        WordTable read;
        WordListReader::readFromJson(files, "content/veka_tolmik_eng.json", "ANIMALS", read);
        return read;
    }();
    return table;
}

void clear(LetterGrid& grid) {
    for (auto& column : grid) {
        for (std::string& cell : column) {
            cell.clear();
        }
    }
}

void BM_Populate(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    const WordTable& table = shippedTable();
    if (table.wordsByLength.empty()) {
        state.SkipWithError("word list not found");
        return;
    }
    LetterGrid grid = makeEmptyLetterGrid(cells + 1);
    std::vector<WordObject> placed;
    double wordsPlaced = 0.0;
    for (auto _ : state) {
        clear(grid);
        GridGeneratorNew generator(RandomSource::processSource());
        generator.populate(grid, table.wordsByLength, placed, table.minWordLength, table.maxWordLength, cells, cells);
        wordsPlaced += static_cast<double>(placed.size());
        benchmark::DoNotOptimize(grid.data());
    }
    state.counters["words"] = benchmark::Counter(wordsPlaced, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_Populate)->DenseRange(5, 12)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
