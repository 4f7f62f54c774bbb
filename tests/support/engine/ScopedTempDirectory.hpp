#pragma once

#include <filesystem>
#include <string>

/// A fresh, empty directory under the system's temporary folder, removed with everything in
/// it when the object goes.
class ScopedTempDirectory {
public:
    ScopedTempDirectory();
    ~ScopedTempDirectory();
    ScopedTempDirectory(const ScopedTempDirectory&) = delete;
    ScopedTempDirectory& operator=(const ScopedTempDirectory&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const;
    /// Writes `bytes` to the file `name` inside the directory and returns its path.
    std::filesystem::path writeFile(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path m_path;
};
