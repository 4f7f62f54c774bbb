#include "DriverSession.hpp"

#include "ChildProcess.hpp"

#include <chrono>
#include <fstream>
#include <iterator>

DriverSession::DriverSession(const std::string& executable, const std::vector<std::string>& arguments,
                             const std::string& errorLogPath)
    : m_errorLogPath(errorLogPath) {
    std::vector<std::string> command = {executable};
    command.insert(command.end(), arguments.begin(), arguments.end());
    m_child = ChildProcess::start(command, errorLogPath);
}

// The child process goes with its owner: killed if it still runs, and reaped.
DriverSession::~DriverSession() = default;

bool DriverSession::isRunning() const {
    return m_child && !m_status;
}

bool DriverSession::send(const std::string& line) {
    return m_child && m_child->send(line + "\n");
}

std::optional<std::string> DriverSession::readLine(int timeoutMilliseconds) {
    if (!m_child) {
        return std::nullopt;
    }
    return m_child->readLine(std::chrono::milliseconds(timeoutMilliseconds));
}

std::optional<std::string> DriverSession::request(const std::string& command, int timeoutMilliseconds) {
    if (!send(command)) {
        return std::nullopt;
    }
    return readLine(timeoutMilliseconds);
}

int DriverSession::finish(int timeoutMilliseconds) {
    if (!m_child) {
        return -1;
    }
    if (!m_status) {
        m_child->closeInput();
        // The child closes its output when it exits; anything it still prints is dropped.
        if (!m_child->discardOutput(std::chrono::milliseconds(timeoutMilliseconds))) {
            m_child->kill();
        }
        m_status = m_child->wait().status;
    }
    return *m_status;
}

std::string DriverSession::errors() const {
    std::ifstream in(m_errorLogPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
