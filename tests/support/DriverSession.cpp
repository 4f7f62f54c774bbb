#include "DriverSession.hpp"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void closeDescriptor(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

} // namespace

DriverSession::DriverSession(const std::string& executable, const std::vector<std::string>& arguments,
                             const std::string& errorLogPath)
    : m_errorLogPath(errorLogPath) {
    // A child that has gone must fail a write, not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2] = {-1, -1};
    int fromChild[2] = {-1, -1};
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) {
        return;
    }
    std::vector<std::string> argv = {executable};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& argument : argv) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        const int errorLog = ::open(errorLogPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (errorLog >= 0) {
            ::dup2(errorLog, STDERR_FILENO);
        }
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1], errorLog}) {
            if (fd > STDERR_FILENO) {
                ::close(fd);
            }
        }
        ::execv(executable.c_str(), pointers.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    m_input = toChild[1];
    m_output = fromChild[0];
    if (m_pid < 0) {
        closeDescriptor(m_input);
        closeDescriptor(m_output);
    }
}

DriverSession::~DriverSession() {
    closeInput();
    closeDescriptor(m_output);
    if (m_pid > 0 && !m_status) {
        static_cast<void>(reap(true));
    }
}

bool DriverSession::isRunning() const {
    return m_pid > 0 && !m_status;
}

bool DriverSession::send(const std::string& line) {
    if (m_input < 0) {
        return false;
    }
    const std::string text = line + "\n";
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(m_input, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> DriverSession::readLine(int timeoutMilliseconds) {
    while (true) {
        const std::size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        if (m_output < 0) {
            return std::nullopt;
        }
        pollfd watch{m_output, POLLIN, 0};
        const int ready = ::poll(&watch, 1, timeoutMilliseconds);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return std::nullopt;
        }
        char chunk[65536];
        const ssize_t n = ::read(m_output, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            closeDescriptor(m_output);
            return std::nullopt;
        }
        m_buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

std::optional<std::string> DriverSession::request(const std::string& command, int timeoutMilliseconds) {
    if (!send(command)) {
        return std::nullopt;
    }
    return readLine(timeoutMilliseconds);
}

int DriverSession::finish(int timeoutMilliseconds) {
    closeInput();
    // The child closes its output when it exits; anything it still prints is dropped.
    bool ended = false;
    while (m_output >= 0) {
        pollfd watch{m_output, POLLIN, 0};
        const int ready = ::poll(&watch, 1, timeoutMilliseconds);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            break;
        }
        char chunk[4096];
        if (::read(m_output, chunk, sizeof chunk) <= 0) {
            closeDescriptor(m_output);
            ended = true;
        }
    }
    return reap(!ended);
}

std::string DriverSession::errors() const {
    std::ifstream in(m_errorLogPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void DriverSession::closeInput() {
    closeDescriptor(m_input);
}

int DriverSession::reap(bool kill) {
    if (m_pid <= 0) {
        return -1;
    }
    if (m_status) {
        return *m_status;
    }
    if (kill) {
        ::kill(m_pid, SIGKILL);
    }
    int raw = 0;
    while (::waitpid(m_pid, &raw, 0) < 0 && errno == EINTR) {
    }
    m_status = !kill && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return *m_status;
}
