// Peak memory of the whole game played twice in one run: the executable replays
// bench/scripts/playthrough-twice.txt headless at 540 x 960 from a fresh store, and the kernel's
// account of the child's largest resident set is the measure. The script's checkpoints must
// still match the screens the game shows, or the run is reported as an error rather than a
// measurement of something shorter.

#include "ChildProcess.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <rapidjson/document.h>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kScript = VT_SOURCE_DIR "/bench/scripts/playthrough-twice.txt";
constexpr const char* kSeed = "4242";
constexpr const char* kCheckpoint = "expect ";

// The executable of the same build: <build>/bench/BM_PeakMemory -> <build>/app/veka-tolmik.
fs::path appPath() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "app" / "veka-tolmik";
}

std::string screenOf(const std::string& dump) {
    rapidjson::Document document;
    document.Parse(dump.c_str());
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("scene")) {
        return "(no dump)";
    }
    const rapidjson::Value& children = document["scene"]["children"];
    return children.IsArray() && !children.Empty() ? children[0]["class"].GetString() : "";
}

struct Run {
    std::string error;
    long peakKilobytes = 0;
    double seconds = 0.0;
    int checkpoints = 0;
};

// Plays the script once; the error says where it stopped following the game.
Run playTwice(const fs::path& app, const fs::path& settings) {
    Run run;
    const auto began = std::chrono::steady_clock::now();
    std::unique_ptr<ChildProcess> game = ChildProcess::start(
        {app.string(), "--headless", "--settings", settings.string(), "--seed", kSeed, "--script", kScript});
    if (!game) {
        run.error = "cannot run " + app.string();
        return run;
    }
    // The script comes from its file.
    game->closeInput();
    while (const std::optional<std::string> line = game->readLine()) {
        if (line->rfind(kCheckpoint, 0) != 0) {
            continue;
        }
        const std::string expected = line->substr(std::string(kCheckpoint).size());
        const std::string shown = screenOf(game->readLine().value_or(""));
        ++run.checkpoints;
        if (run.error.empty() && shown != expected) {
            run.error = "the script no longer follows the game: checkpoint " + std::to_string(run.checkpoints) +
                        " expects " + expected + ", the game shows " + shown + "; run tools/record-playthrough.py";
        }
    }
    const ChildProcess::Exit exit = game->wait();
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    run.peakKilobytes = exit.peakResidentKilobytes;
    if (run.error.empty() && exit.status != 0) {
        run.error = "the game did not finish the script cleanly";
    }
    return run;
}

void BM_PeakMemory(benchmark::State& state) {
    const fs::path app = appPath();
    char folder[] = "/tmp/vt-memory-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    Run run;
    for (auto _ : state) {
        // Each play starts from a first run, as the script was recorded.
        const fs::path settings = fs::path(folder) / "settings.sqlite";
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::remove(settings.string() + suffix, ignored);
        }
        run = playTwice(app, settings);
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        state.SetIterationTime(run.seconds);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    state.counters["peak_MB"] = static_cast<double>(run.peakKilobytes) / 1024.0;
    state.counters["checkpoints"] = run.checkpoints;
}

} // namespace

BENCHMARK(BM_PeakMemory)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
