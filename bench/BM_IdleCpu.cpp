// CPU time of the real game in a real window while nothing moves: the executable runs its own
// frame loop in a window on a virtual X display (Xvfb, drawn by Mesa's software GL), first on
// the title screen once its tiles have settled, then on a 12 x 12 puzzle with its countdown
// running, and the kernel's account of the process's CPU time over the measured seconds (all
// its threads) is the measure, as a share of one core. A still screen should draw nothing and
// sleep between its countdown's seconds, not spin.

#include <array>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kMeasuredSeconds = 10.0;

// The executable of the same build: <build>/bench/BM_IdleCpu -> <build>/app/veka-tolmik.
fs::path appPath() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "app" / "veka-tolmik";
}

// This process's environment with `overrides` ("NAME=value") put over it.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string line(*entry);
        const std::string name = line.substr(0, line.find('='));
        bool replaced = false;
        for (const std::string& override : overrides) {
            replaced = replaced || override.substr(0, override.find('=')) == name;
        }
        if (!replaced) {
            result.push_back(line);
        }
    }
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}

std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// A child process, ended and reaped with its owner; its output goes nowhere. It inherits our
// descriptors, less `closeFd`.
class Child {
public:
    Child(std::vector<std::string> argv, std::vector<std::string> environment, int closeFd = -1) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (closeFd >= 0) {
            posix_spawn_file_actions_addclose(&actions, closeFd);
        }
        const std::vector<char*> args = pointersTo(argv);
        const std::vector<char*> env = pointersTo(environment);
        if (posix_spawnp(&m_pid, args[0], &actions, nullptr, args.data(), env.data()) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() { stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    [[nodiscard]] bool started() const { return m_pid > 0; }
    [[nodiscard]] pid_t pid() const { return m_pid; }
    /// Whether it still runs (it has not ended by itself).
    [[nodiscard]] bool running() {
        int status = 0;
        if (m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
        }
        return m_pid > 0;
    }
    /// Waits for it to end by itself; true when it exited with status 0.
    bool finish() {
        int status = 0;
        const bool clean =
            m_pid > 0 && waitpid(m_pid, &status, 0) == m_pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        m_pid = -1;
        return clean;
    }
    void stop() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
            m_pid = -1;
        }
    }

private:
    pid_t m_pid = -1;
};

// CPU seconds the process has used so far, all its threads, from /proc.
std::optional<double> cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return std::nullopt;
    }
    // The name in parentheses may hold spaces: fields are counted after its closing one.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long userTicks = 0;
    unsigned long long systemTicks = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14) {
            userTicks = std::stoull(field);
        } else if (index == 15) {
            systemTicks = std::stoull(field);
            break;
        }
    }
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A virtual X display of its own for the run: Xvfb picks a free display number and writes it
// to a pipe once it takes connections.
class VirtualDisplay {
public:
    VirtualDisplay() {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) {
            return;
        }
        m_server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                                  "1280x1024x24", "-nolisten", "tcp"},
                         environmentWith({}), ends[0]);
        close(ends[1]);
        std::string number;
        char digit = 0;
        while (read(ends[0], &digit, 1) == 1 && digit != '\n') {
            number += digit;
        }
        close(ends[0]);
        if (!number.empty()) {
            m_name = ":" + number;
        }
    }

    /// The display's name (":99"), or "" when Xvfb could not start.
    [[nodiscard]] const std::string& name() const { return m_name; }

private:
    std::optional<Child> m_server;
    std::string m_name;
};

struct Screen {
    const char* start;
    /// Driver lines that prepare the store before the game starts on the screen.
    const char* setup;
    /// Seconds the screen needs to settle before the measurement.
    double settleSeconds;
};

// The title's tiles arrive within 2.5 s and the banner loads after 1.5 s; a puzzle's set-up is
// done in its first frames.
const Screen kTitle{"title", "", 4.0};
const Screen kPuzzle{"game",
                     "set level-category string ANIMALS\nset level-number int 1\nset level-mode string Grid-12\n"
                     "set gridsize int 13\nset current-level-time int 0\nset current-level-max-time int 4\n",
                     3.0};

void BM_IdleCpu(benchmark::State& state, const Screen& screen) {
    char folder[] = "/tmp/vt-idle-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path settings = fs::path(folder) / "settings.sqlite";
    const std::string app = appPath().string();
    const auto cleanUp = [&folder] {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    };
    if (*screen.setup != '\0') {
        const fs::path script = fs::path(folder) / "setup.txt";
        std::ofstream(script) << screen.setup;
        Child setup({app, "--headless", "--settings", settings.string(), "--script", script.string()},
                    environmentWith({}));
        if (!setup.finish()) {
            cleanUp();
            state.SkipWithError("the store could not be prepared");
            return;
        }
    }
    const VirtualDisplay display;
    if (display.name().empty()) {
        cleanUp();
        state.SkipWithError("no virtual display: Xvfb (Debian package xvfb) is needed");
        return;
    }
    double share = 0.0;
    for (auto _ : state) {
        // No sound card here: the dummy audio driver keeps the mixer running as it would.
        Child game({app, "--settings", settings.string(), "--frame-size", "540x960", "--start", screen.start},
                   environmentWith({"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"}));
        std::this_thread::sleep_for(std::chrono::duration<double>(screen.settleSeconds));
        const std::optional<double> before = game.running() ? cpuSeconds(game.pid()) : std::nullopt;
        const auto began = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(kMeasuredSeconds));
        const std::optional<double> after = game.running() ? cpuSeconds(game.pid()) : std::nullopt;
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (!before || !after) {
            state.SkipWithError("the game did not keep running in the window");
            break;
        }
        share = (*after - *before) / elapsed;
        state.SetIterationTime(elapsed);
    }
    cleanUp();
    state.counters["cpu_percent"] = share * 100.0;
}

} // namespace

BENCHMARK_CAPTURE(BM_IdleCpu, title, kTitle)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1)->Repetitions(1);
BENCHMARK_CAPTURE(BM_IdleCpu, puzzle, kPuzzle)
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(1);

BENCHMARK_MAIN();
