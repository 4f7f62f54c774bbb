#pragma once

#include <filesystem>

namespace engine {

/// Keeps a store file to one process: an exclusive advisory lock (flock) on "<store>.lock"
/// beside it, taken when made and held until it goes (or the process ends, however it ends).
/// The lock file holds the holder's process id, for the message of the one that is turned away.
class StoreLock {
public:
    enum class State {
        /// This process holds the store.
        Held,
        /// Another process holds it: this one must not write to it.
        HeldElsewhere,
        /// No lock can be had (a folder that cannot be written): nothing can write the store
        /// there, this process included.
        Unavailable,
    };

    /// Tries once, without waiting.
    explicit StoreLock(std::filesystem::path store);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    [[nodiscard]] State getState() const;
    /// The process id the holder wrote into the lock file when it is held elsewhere; 0 when
    /// unknown.
    [[nodiscard]] long getHolder() const;
    /// The lock file's path.
    [[nodiscard]] const std::filesystem::path& getPath() const;

private:
    std::filesystem::path m_path;
    int m_descriptor = -1;
    State m_state = State::Unavailable;
    long m_holder = 0;
};

} // namespace engine
