// From process start to the first drawn frame, headless: the executable is started with a
// script on standard input whose first line is `dump`. The driver reads its first line only
// after drawing the first frame, so the first byte on its standard output marks that frame.

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The executable of the same build: <build>/bench/BM_StartupTime -> <build>/app/veka-tolmik.
fs::path appPath() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "app" / "veka-tolmik";
}

struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) == 0) {
            read = ends[0];
            write = ends[1];
        }
    }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    void closeRead() {
        if (read >= 0) {
            close(read);
            read = -1;
        }
    }
    void closeWrite() {
        if (write >= 0) {
            close(write);
            write = -1;
        }
    }
};

// Starts the executable, waits for its first output, and returns the seconds that took; a
// negative value when it could not be run.
double timeToFirstFrame(const fs::path& app, const std::string& start, const fs::path& settings) {
    Pipe input;
    Pipe output;
    if (input.read < 0 || output.read < 0) {
        return -1.0;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.write, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    posix_spawn_file_actions_addclose(&actions, input.write);
    posix_spawn_file_actions_addclose(&actions, output.read);
    std::vector<std::string> words = {app.string(), "--headless",      "--start",  start,
                                      "--settings", settings.string(), "--script", "-"};
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    const auto began = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, app.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1.0;
    }
    input.closeRead();
    output.closeWrite();
    const char script[] = "dump\nquit\n";
    const bool written = ::write(input.write, script, sizeof(script) - 1) == static_cast<ssize_t>(sizeof(script) - 1);
    char first = 0;
    const bool heard = ::read(output.read, &first, 1) == 1;
    const auto firstFrame = std::chrono::steady_clock::now();
    // Drain the rest so the child never blocks on a full pipe, then reap it.
    std::array<char, 4096> rest{};
    while (::read(output.read, rest.data(), rest.size()) > 0) {
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!written || !heard || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1.0;
    }
    return std::chrono::duration<double>(firstFrame - began).count();
}

void BM_StartupTime(benchmark::State& state, const char* start) {
    const fs::path app = appPath();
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
