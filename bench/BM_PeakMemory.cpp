// Peak memory of the whole game played twice in one run: the executable replays
// bench/scripts/playthrough-twice.txt headless at 540 x 960 from a fresh store (and the scripts
// recorded for the heaviest frame sizes at theirs), and the kernel's account of the child's
// largest resident set is the measure. The script's checkpoints must still match the screens
// the game shows, or the run is reported as an error rather than a measurement of something
// shorter. The game's own report (--memory-report) says what held the memory at its peak; it
// is printed, and its parts are counters of the run.

#include "ChildProcess.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <rapidjson/document.h>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSeed = "4242";
constexpr const char* kCheckpoint = "expect ";
constexpr const char* kMemoryReport = "memory-report ";
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

// A frame size and the script recorded for it (tools/record-playthrough.py).
struct Frame {
    const char* size;
    const char* script;
};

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
    // The game's report of the frame where its resident size was largest.
    rapidjson::Document peak;
};

double megabytes(const rapidjson::Value& group, const char* field) {
    return group.IsObject() && group.HasMember(field) && group[field].IsNumber()
               ? group[field].GetDouble() / kBytesPerMegabyte
               : 0.0;
}

unsigned count(const rapidjson::Value& group) {
    return group.IsObject() && group.HasMember("count") && group["count"].IsUint() ? group["count"].GetUint() : 0U;
}

const rapidjson::Value& member(const rapidjson::Value& object, const char* name) {
    static const rapidjson::Value none;
    return object.IsObject() && object.HasMember(name) ? object[name] : none;
}

// Reads the peak out of the report line; false when it is not one.
bool readPeak(const std::string& json, rapidjson::Document& peak) {
    rapidjson::Document report;
    report.Parse(json.c_str());
    if (report.HasParseError() || !report.IsObject() || !report.HasMember("peak") || !report["peak"].IsObject()) {
        return false;
    }
    peak.CopyFrom(report["peak"], peak.GetAllocator());
    return true;
}

void printBreakdown(const Frame& frame, const Run& run) {
    const rapidjson::Value& peak = run.peak;
    const rapidjson::Value& kernel = member(peak, "kernel");
    const rapidjson::Value& heap = member(peak, "heap");
    const rapidjson::Value& pictures = member(peak, "pictures");
    const rapidjson::Value& text = member(peak, "text");
    const rapidjson::Value& targets = member(peak, "renderTargets");
    const rapidjson::Value& fonts = member(peak, "fonts");
    const rapidjson::Value& sqlite = member(peak, "sqlite");
    const rapidjson::Value& seconds = member(peak, "seconds");
    const rapidjson::Value& screen = member(peak, "screen");
    std::printf("peak memory at %s: %.1f MB resident at most; at the frame where it peaked (%.1f s, %s):\n", frame.size,
                static_cast<double>(run.peakKilobytes) / 1024.0, seconds.IsNumber() ? seconds.GetDouble() : 0.0,
                screen.IsString() ? screen.GetString() : "?");
    std::printf("  resident %.1f MB = mapped files %.1f (the executable, shared libraries) + anonymous %.1f + shared "
                "%.1f\n",
                megabytes(kernel, "resident"), megabytes(kernel, "fileBacked"), megabytes(kernel, "anonymous"),
                megabytes(kernel, "shared"));
    std::printf("  heap: handed out %.1f MB (blocks mapped on their own %.1f), free but kept by the allocator %.1f\n",
                megabytes(heap, "inUse"), megabytes(heap, "mapped"), megabytes(heap, "retained"));
    std::printf("    pictures       %4u  %5.1f MB  (%.1f MB at full size, %.1f MB decoded waiting, files %.2f MB)\n",
                count(pictures), megabytes(pictures, "bytes"), megabytes(pictures, "fullSizeBytes"),
                megabytes(pictures, "waitingBytes"), megabytes(pictures, "fileBytes"));
    std::printf("    text rasters   %4u  %5.1f MB\n", count(text), megabytes(text, "bytes"));
    std::printf("    render targets %4u  %5.1f MB\n", count(targets), megabytes(targets, "bytes"));
    std::printf("    frame                %5.1f MB\n", megabytes(member(peak, "frame"), "bytes"));
    std::printf("    fonts          %4u  %5.1f MB\n", count(fonts), megabytes(fonts, "bytes"));
    std::printf("    SQLite               %5.2f MB  (page cache %.2f MB)\n", megabytes(sqlite, "total"),
                megabytes(sqlite, "pageCache"));
    std::fflush(stdout);
}

// Plays the script once; the error says where it stopped following the game.
Run playTwice(const fs::path& app, const Frame& frame, const fs::path& settings) {
    Run run;
    const auto began = std::chrono::steady_clock::now();
    const std::string script = std::string(VT_SOURCE_DIR "/bench/scripts/") + frame.script;
    std::unique_ptr<ChildProcess> game =
        ChildProcess::start({app.string(), "--headless", "--frame-size", frame.size, "--settings", settings.string(),
                             "--seed", kSeed, "--script", script, "--memory-report"});
    if (!game) {
        run.error = "cannot run " + app.string();
        return run;
    }
    // The script comes from its file.
    game->closeInput();
    bool reported = false;
    while (const std::optional<std::string> line = game->readLine()) {
        if (line->rfind(kMemoryReport, 0) == 0) {
            reported = readPeak(line->substr(std::string(kMemoryReport).size()), run.peak);
            continue;
        }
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
    if (run.error.empty() && !reported) {
        run.error = "the game printed no memory report";
    }
    return run;
}

void BM_PeakMemory(benchmark::State& state, Frame frame) {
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
        run = playTwice(app, frame, settings);
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        state.SetIterationTime(run.seconds);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (!run.error.empty()) {
        return;
    }
    printBreakdown(frame, run);
    const rapidjson::Value& peak = run.peak;
    state.counters["peak_MB"] = static_cast<double>(run.peakKilobytes) / 1024.0;
    state.counters["checkpoints"] = run.checkpoints;
    state.counters["files_MB"] = megabytes(member(peak, "kernel"), "fileBacked");
    state.counters["anon_MB"] = megabytes(member(peak, "kernel"), "anonymous");
    state.counters["heap_kept_MB"] = megabytes(member(peak, "heap"), "retained");
    state.counters["pictures_MB"] = megabytes(member(peak, "pictures"), "bytes");
    state.counters["text_MB"] = megabytes(member(peak, "text"), "bytes");
    state.counters["targets_MB"] = megabytes(member(peak, "renderTargets"), "bytes");
    state.counters["frame_MB"] = megabytes(member(peak, "frame"), "bytes");
    state.counters["fonts_MB"] = megabytes(member(peak, "fonts"), "bytes");
}

} // namespace

// The budget's frame size, three times; the heaviest of the other frame sizes, once each, so
// none of them blows up unseen.
BENCHMARK_CAPTURE(BM_PeakMemory, 540x960, Frame{"540x960", "playthrough-twice.txt"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_PeakMemory, 1080x2400, Frame{"1080x2400", "playthrough-twice-1080x2400.txt"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(1);
BENCHMARK_CAPTURE(BM_PeakMemory, 1536x2048, Frame{"1536x2048", "playthrough-twice-1536x2048.txt"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(1);

BENCHMARK_MAIN();
