#include "engine/platform/StoreLock.hpp"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

// The decimal process id at the start of the lock file, or 0.
long readHolder(int descriptor) {
    char text[24] = {};
    const ssize_t count = pread(descriptor, text, sizeof text - 1, 0);
    if (count <= 0) {
        return 0;
    }
    long holder = 0;
    for (ssize_t i = 0; i < count && text[i] >= '0' && text[i] <= '9'; ++i) {
        holder = holder * 10 + (text[i] - '0');
        if (holder > 1'000'000'000L) {
            return 0;
        }
    }
    return holder;
}

void writeHolder(int descriptor) {
    const std::string text = std::to_string(static_cast<long>(getpid())) + "\n";
    if (ftruncate(descriptor, 0) == 0) {
        // Only for the message of a process turned away: a short write changes nothing else.
        static_cast<void>(pwrite(descriptor, text.data(), text.size(), 0));
    }
}

} // namespace

StoreLock::StoreLock(std::filesystem::path store) : m_path(std::move(store)) {
    m_path += ".lock";
    // Close-on-exec: a program the game starts (a browser for the store page) must not keep the
    // lock after the game ends.
    m_descriptor = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_descriptor < 0) {
        // Another user's lock file, or a folder that can no longer be written: a lock is taken
        // on a read-only descriptor just as well.
        m_descriptor = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (m_descriptor < 0) {
        m_state = State::Unavailable;
        return;
    }
    int result = 0;
    do {
        result = flock(m_descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_state = State::Held;
        writeHolder(m_descriptor);
        return;
    }
    m_state = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    m_holder = readHolder(m_descriptor);
    ::close(m_descriptor);
    m_descriptor = -1;
}

StoreLock::~StoreLock() {
    if (m_descriptor >= 0) {
        // The file stays: removed, it would let the next two processes lock two different files.
        ::close(m_descriptor);
    }
}

StoreLock::State StoreLock::getState() const {
    return m_state;
}

long StoreLock::getHolder() const {
    return m_holder;
}

const std::filesystem::path& StoreLock::getPath() const {
    return m_path;
}

} // namespace engine
