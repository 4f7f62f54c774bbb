#include "DriverProcess.hpp"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// A socket pair rather than pipes: writing to a child that has died fails with EPIPE through
// MSG_NOSIGNAL instead of raising SIGPIPE in the test.
bool makeSocketPair(int (&ends)[2]) {
    return socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0;
}

void closeIfOpen(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

} // namespace

std::unique_ptr<DriverProcess> DriverProcess::start(const std::vector<std::string>& arguments,
                                                    const std::filesystem::path& errorFile,
                                                    const std::vector<std::string>& launcher,
                                                    const std::filesystem::path& executable) {
    int input[2];
    int output[2];
    if (!makeSocketPair(input)) {
        ADD_FAILURE() << "socketpair: " << std::strerror(errno);
        return nullptr;
    }
    if (!makeSocketPair(output)) {
        ADD_FAILURE() << "socketpair: " << std::strerror(errno);
        close(input[0]);
        close(input[1]);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> words = launcher;
    words.push_back(executable.empty() ? std::string(VT_APP_PATH) : executable.string());
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[1]);
    close(output[1]);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << words.front() << ": " << std::strerror(spawned);
        close(input[0]);
        close(output[0]);
        return nullptr;
    }
    return std::unique_ptr<DriverProcess>(new DriverProcess(pid, input[0], output[0]));
}

DriverProcess::DriverProcess(pid_t pid, int input, int output) : m_pid(pid), m_input(input), m_output(output) {}

DriverProcess::~DriverProcess() {
    if (!m_exit) {
        kill();
        wait();
    }
    closeIfOpen(m_input);
    closeIfOpen(m_output);
}

bool DriverProcess::send(std::string_view text) {
    while (!text.empty() && m_input >= 0) {
        const ssize_t written = ::send(m_input, text.data(), text.size(), MSG_NOSIGNAL);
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

void DriverProcess::closeInput() {
    closeIfOpen(m_input);
}

std::optional<std::string> DriverProcess::readLine(std::chrono::milliseconds timeout) {
    while (true) {
        const std::size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        if (m_outputEnded) {
            return std::nullopt;
        }
        pollfd watch{m_output, POLLIN, 0};
        const int ready = poll(&watch, 1, static_cast<int>(timeout.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            return std::nullopt;
        }
        char chunk[65536];
        const ssize_t got = read(m_output, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            m_outputEnded = true;
            continue;
        }
        m_buffer.append(chunk, static_cast<std::size_t>(got));
    }
}

void DriverProcess::kill() {
    if (!m_exit) {
        ::kill(m_pid, SIGKILL);
    }
}

DriverProcess::Exit DriverProcess::wait() {
    if (m_exit) {
        return *m_exit;
    }
    int raw = 0;
    while (waitpid(m_pid, &raw, 0) < 0) {
        if (errno != EINTR) {
            m_exit = Exit{};
            return *m_exit;
        }
    }
    Exit exit;
    if (WIFEXITED(raw)) {
        exit.status = WEXITSTATUS(raw);
    } else if (WIFSIGNALED(raw)) {
        exit.signal = WTERMSIG(raw);
    }
    m_exit = exit;
    return exit;
}

DriverRun runDriverScript(const std::vector<std::string>& arguments, const std::string& script,
                          const std::filesystem::path& errorFile) {
    std::vector<std::string> withScript = arguments;
    withScript.insert(withScript.end(), {"--script", "-"});
    DriverRun run;
    std::unique_ptr<DriverProcess> process = DriverProcess::start(withScript, errorFile);
    if (!process) {
        return run;
    }
    // Fed from a second thread so a long script and a long answer never wait on each other.
    std::thread feeder([&process, &script] {
        process->send(script);
        process->closeInput();
    });
    while (const std::optional<std::string> line = process->readLine()) {
        run.output += *line + "\n";
    }
    feeder.join();
    run.exit = process->wait();
    std::ifstream errors(errorFile, std::ios::binary);
    run.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
    return run;
}
