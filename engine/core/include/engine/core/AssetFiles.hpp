#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Read access to the packaged files under one asset root. A path that would leave the root
/// (an absolute path, or one whose ".." steps climb out of it) reads as missing.
class AssetFiles {
public:
    explicit AssetFiles(std::filesystem::path root);

    [[nodiscard]] const std::filesystem::path& getRoot() const;
    /// The whole file, or "" when it is missing, unreadable or outside the root.
    [[nodiscard]] std::string getStringFromFile(const std::string& relativePath) const;
    [[nodiscard]] bool isFileExist(const std::string& relativePath) const;
    /// The file's full path, or an empty path when the relative path leaves the root.
    [[nodiscard]] std::filesystem::path fullPathFor(const std::string& relativePath) const;

    /// Every byte of the regular file at `path` (any path, under the root or not), or none when
    /// it is not a regular file or cannot be read.
    [[nodiscard]] static std::optional<std::string> readWholeFile(const std::filesystem::path& path);

private:
    std::filesystem::path m_root;
};

} // namespace engine
