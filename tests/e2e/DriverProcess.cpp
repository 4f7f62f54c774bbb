#include "DriverProcess.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>
#include <utility>

std::unique_ptr<DriverProcess> DriverProcess::start(const std::vector<std::string>& arguments,
                                                    const std::filesystem::path& errorFile,
                                                    const std::vector<std::string>& launcher,
                                                    const std::filesystem::path& executable) {
    std::vector<std::string> command = launcher;
    command.push_back(executable.empty() ? std::string(VT_APP_PATH) : executable.string());
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::string whyNot;
    std::unique_ptr<ChildProcess> child = ChildProcess::start(command, errorFile, &whyNot);
    if (!child) {
        ADD_FAILURE() << whyNot;
        return nullptr;
    }
    return std::unique_ptr<DriverProcess>(new DriverProcess(std::move(child)));
}

DriverProcess::DriverProcess(std::unique_ptr<ChildProcess> child) : m_child(std::move(child)) {}

bool DriverProcess::send(std::string_view text) {
    return m_child->send(text);
}

void DriverProcess::closeInput() {
    m_child->closeInput();
}

std::optional<std::string> DriverProcess::readLine(std::chrono::milliseconds timeout) {
    return m_child->readLine(timeout);
}

void DriverProcess::kill() {
    m_child->kill();
}

DriverProcess::Exit DriverProcess::wait() {
    return m_child->wait();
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
