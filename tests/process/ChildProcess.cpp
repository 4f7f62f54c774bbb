#include "ChildProcess.hpp"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace {

// The actions that connect the child's standard streams, destroyed with the scope.
class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&m_actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&m_actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    posix_spawn_file_actions_t* get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions{};
};

void explain(std::string* whyNot, const std::string& reason) {
    if (whyNot != nullptr) {
        *whyNot = reason;
    }
}

} // namespace

ChildProcess::Descriptor::Descriptor(int fd) : m_fd(fd) {}

ChildProcess::Descriptor::~Descriptor() {
    close();
}

ChildProcess::Descriptor::Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

ChildProcess::Descriptor& ChildProcess::Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

int ChildProcess::Descriptor::get() const {
    return m_fd;
}

void ChildProcess::Descriptor::close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

std::unique_ptr<ChildProcess> ChildProcess::start(const std::vector<std::string>& command,
                                                  const std::filesystem::path& errorFile, std::string* whyNot) {
    if (command.empty()) {
        explain(whyNot, "no program to start");
        return nullptr;
    }
    // [0] stays here, [1] becomes the child's; both close on exec, so no other child holds one.
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0) {
        explain(whyNot, std::string("socketpair: ") + std::strerror(errno));
        return nullptr;
    }
    Descriptor ourInput(input[0]);
    Descriptor childInput(input[1]);
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, output) != 0) {
        explain(whyNot, std::string("socketpair: ") + std::strerror(errno));
        return nullptr;
    }
    Descriptor ourOutput(output[0]);
    Descriptor childOutput(output[1]);

    SpawnActions actions;
    posix_spawn_file_actions_adddup2(actions.get(), childInput.get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(actions.get(), childOutput.get(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<std::string> words = command;
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv.front(), actions.get(), nullptr, argv.data(), environ);
    if (spawned != 0) {
        explain(whyNot, "cannot start " + command.front() + ": " + std::strerror(spawned));
        return nullptr;
    }
    // The child's ends close here: its end of the output reaching end-of-file then means the
    // child has closed it.
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid, std::move(ourInput), std::move(ourOutput)));
}

ChildProcess::ChildProcess(pid_t pid, Descriptor input, Descriptor output)
    : m_pid(pid), m_input(std::move(input)), m_output(std::move(output)) {}

ChildProcess::~ChildProcess() {
    if (!m_exit) {
        kill();
        wait();
    }
}

bool ChildProcess::send(std::string_view text) {
    while (!text.empty() && m_input.get() >= 0) {
        const ssize_t written = ::send(m_input.get(), text.data(), text.size(), MSG_NOSIGNAL);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return text.empty();
}

void ChildProcess::closeInput() {
    m_input.close();
}

bool ChildProcess::fill(std::chrono::milliseconds timeout) {
    while (!m_outputEnded) {
        pollfd watch{m_output.get(), POLLIN, 0};
        const int ready = poll(&watch, 1, static_cast<int>(timeout.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            return false;
        }
        char chunk[65536];
        const ssize_t got = read(m_output.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            m_outputEnded = true;
            m_output.close();
            break;
        }
        m_buffer.append(chunk, static_cast<std::size_t>(got));
        break;
    }
    return true;
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds timeout) {
    while (true) {
        const std::size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        if (m_outputEnded || !fill(timeout)) {
            return std::nullopt;
        }
    }
}

bool ChildProcess::awaitOutput(std::chrono::milliseconds timeout) {
    while (m_buffer.empty()) {
        if (m_outputEnded || !fill(timeout)) {
            return false;
        }
    }
    return true;
}

bool ChildProcess::discardOutput(std::chrono::milliseconds timeout) {
    while (!m_outputEnded) {
        m_buffer.clear();
        if (!fill(timeout)) {
            return false;
        }
    }
    m_buffer.clear();
    return true;
}

void ChildProcess::kill() {
    if (!m_exit) {
        ::kill(m_pid, SIGKILL);
    }
}

void ChildProcess::terminate() {
    if (!m_exit) {
        ::kill(m_pid, SIGTERM);
    }
}

bool ChildProcess::isRunning() {
    return !m_exit && !reap(false);
}

pid_t ChildProcess::getPid() const {
    return m_pid;
}

ChildProcess::Exit ChildProcess::wait() {
    if (!m_exit) {
        reap(true);
    }
    return *m_exit;
}

bool ChildProcess::reap(bool hang) {
    int raw = 0;
    rusage usage{};
    Exit exit;
    pid_t reaped = -1;
    do {
        reaped = wait4(m_pid, &raw, hang ? 0 : WNOHANG, &usage);
    } while (reaped < 0 && errno == EINTR);
    if (reaped == 0) {
        return false;
    }
    if (reaped < 0) {
        // Not ours to reap (any more): nothing is known of how it ended.
        m_exit = exit;
        return true;
    }
    if (WIFEXITED(raw)) {
        exit.status = WEXITSTATUS(raw);
    } else if (WIFSIGNALED(raw)) {
        exit.signal = WTERMSIG(raw);
    }
    exit.peakResidentKilobytes = usage.ru_maxrss;
    m_exit = exit;
    return true;
}
