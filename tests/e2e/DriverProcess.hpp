#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

/// The game's executable run as a child process with its standard input and output connected
/// to the test, so a test can feed it script lines, read what it prints and kill it. Standard
/// error goes to a file. The environment (the video and audio drivers ctest sets, the sanitizer
/// options) is inherited. The child is killed and reaped when the object goes.
class DriverProcess {
public:
    /// How a finished child ended.
    struct Exit {
        /// The exit status when it exited, else -1.
        int status = -1;
        /// The signal that ended it, else 0.
        int signal = 0;
    };

    /// Starts `executable` (the game built with the tests, VT_APP_PATH, when empty) with
    /// `arguments`, under `launcher` when given (a program and its arguments that run the rest of
    /// the command line); nullptr (with a test failure) when it cannot start.
    [[nodiscard]] static std::unique_ptr<DriverProcess> start(const std::vector<std::string>& arguments,
                                                              const std::filesystem::path& errorFile,
                                                              const std::vector<std::string>& launcher = {},
                                                              const std::filesystem::path& executable = {});
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    /// Writes all of `text` to the child's input; false when the child no longer reads it.
    bool send(std::string_view text);
    /// Closes the child's input, so its script ends.
    void closeInput();
    /// The next line the child printed, without its line break; none at the end of its output
    /// or when nothing comes within `timeout` (a stuck game fails its test instead of hanging
    /// it). A last line without a line break is not returned: it was cut off.
    [[nodiscard]] std::optional<std::string> readLine(std::chrono::milliseconds timeout = std::chrono::seconds(120));
    /// Ends the child at once with SIGKILL.
    void kill();
    /// Waits for the child to end and says how; each call after the first returns the same.
    Exit wait();

private:
    DriverProcess(pid_t pid, int input, int output);

    pid_t m_pid;
    int m_input;
    int m_output;
    std::string m_buffer;
    bool m_outputEnded = false;
    std::optional<Exit> m_exit;
};

/// Runs a whole script through the executable and collects what it printed.
struct DriverRun {
    DriverProcess::Exit exit;
    std::string output;
    std::string errors;
};

/// Runs `script` with `arguments` (plus `--script -`) to its end; the child's standard error
/// is kept in `errorFile`.
[[nodiscard]] DriverRun runDriverScript(const std::vector<std::string>& arguments, const std::string& script,
                                        const std::filesystem::path& errorFile);
