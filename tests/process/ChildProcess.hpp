#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

/// A program run as a child process for the tests and the benchmarks: its standard input and
/// output are connected to this process, its standard error goes to a file, and it inherits the
/// environment (the video and audio drivers ctest sets, the sanitizer options). Input and output
/// are socket pairs rather than pipes, so writing to a child that has gone fails instead of
/// raising SIGPIPE here. The child is killed and reaped, and its connections closed, when the
/// object goes.
class ChildProcess {
public:
    /// Waits without a time limit.
    static constexpr std::chrono::milliseconds kNoTimeout{-1};

    /// How a finished child ended.
    struct Exit {
        /// The exit status when it exited, else -1.
        int status = -1;
        /// The signal that ended it, else 0.
        int signal = 0;
        /// Its largest resident set, as the kernel counted it.
        long peakResidentKilobytes = 0;
    };

    /// Starts `command` (the program's path, then its arguments) with standard error written
    /// to `errorFile` (created or emptied). Nullptr when it cannot start, with the reason in
    /// `whyNot` when given.
    [[nodiscard]] static std::unique_ptr<ChildProcess> start(const std::vector<std::string>& command,
                                                             const std::filesystem::path& errorFile = "/dev/null",
                                                             std::string* whyNot = nullptr);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Writes all of `text` to the child's input; false when the child no longer reads it or
    /// the input is closed.
    bool send(std::string_view text);
    /// Closes the child's input, so it reads its end.
    void closeInput();

    /// The next line the child printed, without its line break; none at the end of its output
    /// or when nothing comes within `timeout`. A last line without a line break is not
    /// returned: it was cut off.
    [[nodiscard]] std::optional<std::string> readLine(std::chrono::milliseconds timeout = kNoTimeout);
    /// Waits until the child has printed something not read yet; false at the end of its
    /// output or when nothing comes within `timeout`.
    [[nodiscard]] bool awaitOutput(std::chrono::milliseconds timeout = kNoTimeout);
    /// Reads and drops the rest of the output up to its end; false when a wait for more took
    /// longer than `timeout`.
    bool discardOutput(std::chrono::milliseconds timeout = kNoTimeout);

    /// Ends the child at once with SIGKILL.
    void kill();
    /// Asks the child to end with SIGTERM, as a server wants to be asked (it removes its lock
    /// and socket files then).
    void terminate();
    /// Whether the child has not ended yet, without waiting for it.
    [[nodiscard]] bool isRunning();
    /// The child's process id, for what /proc says of it while it runs.
    [[nodiscard]] pid_t getPid() const;
    /// Waits for the child to end and says how; each call after the first returns the same.
    Exit wait();

private:
    // An owned file descriptor, closed once.
    class Descriptor {
    public:
        explicit Descriptor(int fd = -1);
        ~Descriptor();
        Descriptor(Descriptor&& other) noexcept;
        Descriptor& operator=(Descriptor&& other) noexcept;
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;

        [[nodiscard]] int get() const;
        void close();

    private:
        int m_fd;
    };

    ChildProcess(pid_t pid, Descriptor input, Descriptor output);
    // Reads what is there into the buffer, waiting at most `timeout`; false on timeout.
    bool fill(std::chrono::milliseconds timeout);
    // Reaps the child, waiting for it to end unless `hang` is false; false when it runs still.
    bool reap(bool hang);

    pid_t m_pid;
    Descriptor m_input;
    Descriptor m_output;
    std::string m_buffer;
    bool m_outputEnded = false;
    std::optional<Exit> m_exit;
};
