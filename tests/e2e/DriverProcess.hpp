#pragma once

#include "ChildProcess.hpp"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's executable run as a child process (ChildProcess) with its standard input and
/// output connected to the test, so a test can feed it script lines, read what it prints and
/// kill it. Standard error goes to a file. The child is killed and reaped when the object goes.
class DriverProcess {
public:
    /// How a finished child ended.
    using Exit = ChildProcess::Exit;

    /// Starts `executable` (the game built with the tests, VT_APP_PATH, when empty) with
    /// `arguments`, under `launcher` when given (a program and its arguments that run the rest of
    /// the command line); nullptr (with a test failure) when it cannot start.
    [[nodiscard]] static std::unique_ptr<DriverProcess> start(const std::vector<std::string>& arguments,
                                                              const std::filesystem::path& errorFile,
                                                              const std::vector<std::string>& launcher = {},
                                                              const std::filesystem::path& executable = {});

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
    explicit DriverProcess(std::unique_ptr<ChildProcess> child);

    std::unique_ptr<ChildProcess> m_child;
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
