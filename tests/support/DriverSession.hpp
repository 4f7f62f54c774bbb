#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ChildProcess;

/// The game executable run as a child process (ChildProcess) with its script on its input: the
/// test writes driver commands one line at a time and reads what the driver prints (dumps,
/// settings) from its standard output. Standard error goes to a file, for the failure message.
/// Every read waits at most the given time, so a stuck child fails the test instead of hanging
/// it.
class DriverSession {
public:
    /// Starts `executable` with `arguments`; isRunning() tells whether that worked.
    DriverSession(const std::string& executable, const std::vector<std::string>& arguments,
                  const std::string& errorLogPath);
    /// Kills the child if it still runs, and reaps it.
    ~DriverSession();
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    [[nodiscard]] bool isRunning() const;
    /// Writes one command line; false when the child no longer reads.
    bool send(const std::string& line);
    /// The next line of standard output, without its line break; none on timeout or end.
    [[nodiscard]] std::optional<std::string> readLine(int timeoutMilliseconds);
    /// send(command), then readLine.
    [[nodiscard]] std::optional<std::string> request(const std::string& command, int timeoutMilliseconds);
    /// Closes the script, waits for the end of the output and returns the exit status (-1 when
    /// the child did not exit normally in time and was killed).
    [[nodiscard]] int finish(int timeoutMilliseconds);
    /// What the child wrote to standard error so far.
    [[nodiscard]] std::string errors() const;

private:
    std::unique_ptr<ChildProcess> m_child;
    std::string m_errorLogPath;
    std::optional<int> m_status;
};
