// CPU time of the real game in a real window while nothing moves: the executable runs its own
// frame loop in a window on a virtual X display (Xvfb, drawn by Mesa's software GL), once on the
// title screen after its tiles have settled and once on a 12 x 12 puzzle with its countdown
// running. The measure is the kernel's account of the process's CPU time (all its threads) over
// the measured seconds, as a share of one core: a still screen should draw nothing and sleep
// between its countdown's seconds, not spin.

#include "ChildProcess.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr double kMeasuredSeconds = 10.0;
constexpr std::chrono::seconds kServerStart{10};

// The executable of the same build: <build>/bench/BM_IdleCpu -> <build>/app/veka-tolmik.
fs::path appPath() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "app" / "veka-tolmik";
}

// A program on the search path, or "" when there is none.
fs::path onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const fs::path candidate = fs::path(folder) / program;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

// CPU seconds the process has used so far, all its threads, from /proc.
std::optional<double> cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return std::nullopt;
    }
    // The name in parentheses may hold spaces: fields are counted from the state after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        // utime and stime, fields 14 and 15.
        if (number >= 14) {
            ticks += std::stoull(field);
        }
    }
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A virtual X display of its own for the run: Xvfb picks a free display number and prints it
// once it takes connections. It is asked to end, so it removes its lock and socket.
class VirtualDisplay {
public:
    VirtualDisplay() {
        const fs::path server = onPath("Xvfb");
        if (server.empty()) {
            return;
        }
        m_server = ChildProcess::start(
            {server.string(), "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        const std::optional<std::string> number = m_server ? m_server->readLine(kServerStart) : std::nullopt;
        if (number && !number->empty()) {
            m_name = ":" + *number;
        }
    }
    ~VirtualDisplay() {
        if (m_server) {
            m_server->terminate();
            m_server->wait();
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// The display's name (":99"), or "" when Xvfb could not start.
    [[nodiscard]] const std::string& name() const { return m_name; }

private:
    std::unique_ptr<ChildProcess> m_server;
    std::string m_name;
};

struct Screen {
    const char* start;
    /// Driver lines that prepare the store before the game starts on the screen.
    const char* setup;
    /// Seconds the screen needs to settle before the measurement.
    double settleSeconds;
};

// The title's tiles arrive within 2.5 s and its banner loads after 1.5 s; a puzzle is set up in
// its first frames.
const Screen kTitle{"title", "", 4.0};
const Screen kPuzzle{"game",
                     "set level-category string ANIMALS\nset level-number int 1\nset level-mode string Grid-12\n"
                     "set gridsize int 13\nset current-level-time int 0\nset current-level-max-time int 4\n",
                     3.0};

// Runs the driver headless over `lines` on the store.
bool prepareStore(const std::string& app, const fs::path& settings, const std::string& lines) {
    std::unique_ptr<ChildProcess> setup =
        ChildProcess::start({app, "--headless", "--settings", settings.string(), "--script", "-"});
    if (!setup || !setup->send(lines)) {
        return false;
    }
    setup->closeInput();
    setup->discardOutput();
    return setup->wait().status == 0;
}

void BM_IdleCpu(benchmark::State& state, const Screen& screen) {
    char folder[] = "/tmp/vt-idle-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path settings = fs::path(folder) / "settings.sqlite";
    const std::string app = appPath().string();
    const VirtualDisplay display;
    double share = 0.0;
    if (!prepareStore(app, settings, screen.setup)) {
        state.SkipWithError("the store could not be prepared");
    } else if (display.name().empty()) {
        state.SkipWithError("no virtual display: Xvfb (Debian package xvfb) is needed");
    } else {
        // The game's window goes there; no sound card here, so the dummy audio driver keeps
        // the mixer running as a real one would.
        setenv("DISPLAY", display.name().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_VIDEODRIVER");
        for (auto _ : state) {
            std::unique_ptr<ChildProcess> game = ChildProcess::start(
                {app, "--settings", settings.string(), "--frame-size", "540x960", "--start", screen.start});
            std::this_thread::sleep_for(std::chrono::duration<double>(screen.settleSeconds));
            const std::optional<double> before = game && game->isRunning() ? cpuSeconds(game->getPid()) : std::nullopt;
            const auto began = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(std::chrono::duration<double>(kMeasuredSeconds));
            const std::optional<double> after = game && game->isRunning() ? cpuSeconds(game->getPid()) : std::nullopt;
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            if (!before || !after) {
                state.SkipWithError("the game did not keep running in the window");
                break;
            }
            share = (*after - *before) / elapsed;
            state.SetIterationTime(elapsed);
        }
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    state.counters["cpu_percent"] = share * 100.0;
}

} // namespace

// Ten seconds each, once: the table reads the one run.
BENCHMARK_CAPTURE(BM_IdleCpu, title, kTitle)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1)->Repetitions(1);
BENCHMARK_CAPTURE(BM_IdleCpu, puzzle, kPuzzle)
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(1);

BENCHMARK_MAIN();
