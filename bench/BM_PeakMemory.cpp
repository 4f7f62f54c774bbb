// Peak memory of the whole game played twice in one run: the executable replays
// bench/scripts/playthrough-twice.txt headless at 540 x 960 from a fresh store, and the kernel's
// account of the child's largest resident set is the measure. The script's checkpoints must
// still match the screens the game shows, or the run is reported as an error rather than a
// measurement of something shorter.

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <rapidjson/document.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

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

// Reads the child's output line by line.
class LineReader {
public:
    explicit LineReader(int fd) : m_fd(fd) {}

    std::optional<std::string> next() {
        while (true) {
            const std::size_t end = m_buffer.find('\n');
            if (end != std::string::npos) {
                std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return line;
            }
            std::array<char, 65536> chunk{};
            const ssize_t got = ::read(m_fd, chunk.data(), chunk.size());
            if (got <= 0) {
                return std::nullopt;
            }
            m_buffer.append(chunk.data(), static_cast<std::size_t>(got));
        }
    }

private:
    int m_fd;
    std::string m_buffer;
};

struct Run {
    std::string error;
    long peakKilobytes = 0;
    double seconds = 0.0;
    int checkpoints = 0;
};

// Plays the script once; the error says where it stopped following the game.
Run playTwice(const fs::path& app, const fs::path& settings) {
    Run run;
    std::array<int, 2> output{};
    if (pipe(output.data()) != 0) {
        run.error = "no pipe";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<std::string> words = {app.string(), "--headless", "--settings", settings.string(),
                                      "--seed",     kSeed,        "--script",   kScript};
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const auto began = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, app.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        run.error = "cannot run " + app.string();
        return run;
    }
    LineReader lines(output[0]);
    while (const std::optional<std::string> line = lines.next()) {
        if (line->rfind(kCheckpoint, 0) != 0) {
            continue;
        }
        const std::string expected = line->substr(std::string(kCheckpoint).size());
        const std::string shown = screenOf(lines.next().value_or(""));
        ++run.checkpoints;
        if (run.error.empty() && shown != expected) {
            run.error = "the script no longer follows the game: checkpoint " + std::to_string(run.checkpoints) +
                        " expects " + expected + ", the game shows " + shown + "; run tools/record-playthrough.py";
        }
    }
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    run.peakKilobytes = usage.ru_maxrss;
    if (run.error.empty() && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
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
