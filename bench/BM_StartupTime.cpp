// From process start to the first drawn frame, headless: the executable is started with a
// script on standard input whose first line is `dump`. The driver reads its first line only
// after drawing the first frame, so the first byte on its standard output marks that frame.

#include "ChildProcess.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// An executable of the same build: <build>/bench/BM_StartupTime -> <build>/app/NAME: the game,
// or the test-only one that shows the engine demo screen.
fs::path appPath(const std::string& start) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "app" / (start == "engine-demo" ? "veka-tolmik-demo" : "veka-tolmik");
}

// Starts the executable, waits for its first output, and returns the seconds that took; a
// negative value when it could not be run.
double timeToFirstFrame(const fs::path& app, const std::string& start, const fs::path& settings) {
    const auto began = std::chrono::steady_clock::now();
    std::unique_ptr<ChildProcess> game = ChildProcess::start(
        {app.string(), "--headless", "--start", start, "--settings", settings.string(), "--script", "-"});
    if (!game) {
        return -1.0;
    }
    const bool written = game->send("dump\nquit\n");
    const bool heard = game->awaitOutput();
    const auto firstFrame = std::chrono::steady_clock::now();
    // Drain the rest so the child never blocks on a full connection, then reap it.
    game->discardOutput();
    const ChildProcess::Exit exit = game->wait();
    if (!written || !heard || exit.status != 0) {
        return -1.0;
    }
    return std::chrono::duration<double>(firstFrame - began).count();
}

void BM_StartupTime(benchmark::State& state, const char* start) {
    const fs::path app = appPath(start);
    char folder[] = "/tmp/vt-startup-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path settings = fs::path(folder) / "settings.sqlite";
    for (auto _ : state) {
        const double seconds = timeToFirstFrame(app, start, settings);
        if (seconds < 0.0) {
            state.SkipWithError(("cannot run " + app.string()).c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::error_code error;
    fs::remove_all(folder, error);
}

} // namespace

// The game as a player starts it (the title screen), and the engine's own demo screen.
BENCHMARK_CAPTURE(BM_StartupTime, title, "title")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_StartupTime, engine_demo, "engine-demo")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
