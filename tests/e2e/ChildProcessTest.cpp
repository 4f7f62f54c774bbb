/*
 * Runs short /bin/sh scripts as real child processes and checks what the parent sees of them:
 * lines, timeouts, exit statuses, signals and standard error. A script usually blocks in `read`,
 * so the test decides when it goes on, by sending a line, closing its input or killing it. This
 * keeps the order of events fixed without guessing how fast the shell runs. Each test starts its
 * own children and shares no state with the others.
 */
#include "ChildProcess.hpp"

#include "ScopedTempDirectory.hpp"

#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A shell running `script`, its standard error in `errors` when given.
std::unique_ptr<ChildProcess> shell(const std::string& script, const std::filesystem::path& errors = "/dev/null") {
    // EXPECT_NE records a failure but does not stop the test, so callers assert on the returned
    // pointer before using it.
    std::string whyNot;
    std::unique_ptr<ChildProcess> child = ChildProcess::start({"/bin/sh", "-c", script}, errors, &whyNot);
    EXPECT_NE(child, nullptr) << whyNot;
    return child;
}

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(ChildProcess, LinesSentComeBackInOrderAndACutOffLastLineIsNotReturned) {
    // The loop ends only when its input closes. `printf cut` then writes without a newline,
    // leaving the unfinished last line.
    std::unique_ptr<ChildProcess> child = shell("while read -r line; do echo \"got $line\"; done; printf cut");
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(child->send("one\ntwo\n"));
    EXPECT_EQ(child->readLine(), "got one");
    EXPECT_EQ(child->readLine(), "got two");
    ASSERT_TRUE(child->send("three\n"));
    child->closeInput();
    EXPECT_EQ(child->readLine(), "got three");
    EXPECT_EQ(child->readLine(), std::nullopt);
    EXPECT_EQ(child->readLine(), std::nullopt);
    // The input is closed: nothing more goes out.
    EXPECT_FALSE(child->send("four\n"));
    const ChildProcess::Exit exit = child->wait();
    EXPECT_EQ(exit.status, 0);
    EXPECT_EQ(exit.signal, 0);
    EXPECT_GT(exit.peakResidentKilobytes, 0);
}

TEST(ChildProcess, ReadsGiveUpAfterTheirTimeoutAndCanWaitAgain) {
    std::unique_ptr<ChildProcess> child = shell("read -r line; echo \"$line\"");
    ASSERT_NE(child, nullptr);
    // The shell is still blocked in `read`, so nothing can arrive and both short waits must run
    // out.
    EXPECT_EQ(child->readLine(20ms), std::nullopt);
    EXPECT_FALSE(child->awaitOutput(20ms));
    ASSERT_TRUE(child->send("late\n"));
    ASSERT_TRUE(child->awaitOutput());
    // Waiting for output reads nothing away.
    EXPECT_TRUE(child->awaitOutput(0ms));
    EXPECT_EQ(child->readLine(), "late");
    EXPECT_FALSE(child->awaitOutput());
    EXPECT_EQ(child->wait().status, 0);
}

TEST(ChildProcess, DiscardingDropsTheRestOrSaysTheOutputDidNotEnd) {
    std::unique_ptr<ChildProcess> chatty = shell("i=0; while [ $i -lt 20000 ]; do echo line $i; i=$((i+1)); done");
    ASSERT_NE(chatty, nullptr);
    EXPECT_TRUE(chatty->discardOutput());
    EXPECT_EQ(chatty->readLine(), std::nullopt);
    EXPECT_EQ(chatty->wait().status, 0);

    // Holds its output open until its input ends.
    std::unique_ptr<ChildProcess> quiet = shell("echo first; read -r line || true");
    ASSERT_NE(quiet, nullptr);
    EXPECT_FALSE(quiet->discardOutput(20ms));
    quiet->closeInput();
    EXPECT_TRUE(quiet->discardOutput());
    // At end of input `read` fails; `|| true` turns that into status 0.
    EXPECT_EQ(quiet->wait().status, 0);
}

TEST(ChildProcess, ExitStatusesSignalsAndAKilledChildAreReported) {
    std::unique_ptr<ChildProcess> failing = shell("exit 3");
    ASSERT_NE(failing, nullptr);
    const ChildProcess::Exit failed = failing->wait();
    EXPECT_EQ(failed.status, 3);
    EXPECT_EQ(failed.signal, 0);
    // Asking again gives the same.
    EXPECT_EQ(failing->wait().status, 3);

    // Its input stays open and empty, so the shell is still running when the kill comes.
    std::unique_ptr<ChildProcess> stuck = shell("read -r never");
    ASSERT_NE(stuck, nullptr);
    stuck->kill();
    const ChildProcess::Exit killed = stuck->wait();
    EXPECT_EQ(killed.status, -1);
    EXPECT_EQ(killed.signal, SIGKILL);
}

TEST(ChildProcess, WritingToAChildThatHasGoneFailsWithoutASignal) {
    std::unique_ptr<ChildProcess> gone = shell("exit 0");
    ASSERT_NE(gone, nullptr);
    // Waiting first makes sure the reading end is gone before the write.
    EXPECT_EQ(gone->wait().status, 0);
    // Enough to fill any buffer: the write fails rather than raising SIGPIPE here.
    EXPECT_FALSE(gone->send(std::string(1 << 22, 'x')));
}

TEST(ChildProcess, StandardErrorGoesToItsFile) {
    const ScopedTempDirectory folder;
    const std::filesystem::path errors = folder.path() / "errors.txt";
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the child starts. The comparison below then shows it was replaced, not appended to.
    std::ofstream(errors) << "old text\n";
    std::unique_ptr<ChildProcess> child = shell("echo out; echo err >&2", errors);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->readLine(), "out");
    // "out" is printed before "err", so only the exit guarantees that the error file is complete.
    EXPECT_EQ(child->wait().status, 0);
    EXPECT_EQ(contentsOf(errors), "err\n");
}

TEST(ChildProcess, AProgramThatCannotStartSaysWhy) {
    std::string whyNot;
    EXPECT_EQ(ChildProcess::start({"/nonexistent/veka-tolmik"}, "/dev/null", &whyNot), nullptr);
    EXPECT_NE(whyNot.find("/nonexistent/veka-tolmik"), std::string::npos) << whyNot;
    EXPECT_EQ(ChildProcess::start({}, "/dev/null", &whyNot), nullptr);
    EXPECT_FALSE(whyNot.empty());
}

TEST(ChildProcess, ARunningChildIsKilledAndReapedWhenItGoes) {
    const ScopedTempDirectory folder;
    const std::filesystem::path pidFile = folder.path() / "pid";
    // `$$` is the shell's own process id. "ready" follows the write, so once it is read the file
    // holds the whole number.
    std::unique_ptr<ChildProcess> child = shell("echo $$ > '" + pidFile.string() + "'; echo ready; read -r never");
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(child->readLine(), "ready");
    const pid_t pid = std::stoi(contentsOf(pidFile));
    // Signal 0 delivers nothing and only tests whether the process exists.
    ASSERT_EQ(::kill(pid, 0), 0);
    child.reset();
    // Reaped, not left a zombie: the process id is gone.
    EXPECT_EQ(::kill(pid, 0), -1);
}
