#include "engine/core/AssetFiles.hpp"

#include "engine/core/Log.hpp"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// Whether `path` is `root` itself or lies below it, comparing whole components.
bool isWithin(const std::filesystem::path& root, const std::filesystem::path& path) {
    auto rootPart = root.begin();
    auto pathPart = path.begin();
    for (; rootPart != root.end(); ++rootPart, ++pathPart) {
        // A trailing separator shows up as an empty last component of the root.
        if (rootPart->empty() && std::next(rootPart) == root.end()) {
            return true;
        }
        if (pathPart == path.end() || *rootPart != *pathPart) {
            return false;
        }
    }
    return true;
}

// The path as the file system resolves it, symbolic links followed; empty when that fails.
std::filesystem::path resolved(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path result = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path() : result;
}

} // namespace

AssetFiles::AssetFiles(std::filesystem::path root) : m_root(std::move(root)) {}

const std::filesystem::path& AssetFiles::getRoot() const {
    return m_root;
}

std::string AssetFiles::getStringFromFile(const std::string& relativePath) const {
    const std::filesystem::path path = fullPathFor(relativePath);
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        return {};
    }
    std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes) {
        Log::write("FILES", "cannot read " + relativePath);
        return {};
    }
    return std::move(*bytes);
}

bool AssetFiles::isFileExist(const std::string& relativePath) const {
    const std::filesystem::path path = fullPathFor(relativePath);
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> AssetFiles::readWholeFile(const std::filesystem::path& path) {
    // Only a regular file has a size to read at once (a folder opens, then reports nonsense).
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    if (!stream) {
        return std::nullopt;
    }
    // One read of the known size: a byte at a time through a stream iterator took about 3 ms
    // for the 740 KB font at every start.
    const std::streamoff size = stream.tellg();
    if (size < 0 || !stream.seekg(0)) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(size));
    if (stream.bad()) {
        return std::nullopt;
    }
    // A file that shrank meanwhile gives what it still holds.
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return bytes;
}

std::filesystem::path AssetFiles::fullPathFor(const std::string& relativePath) const {
    const std::filesystem::path relative(relativePath);
    if (relativePath.empty() || relative.has_root_path()) {
        return {};
    }
    std::error_code error;
    std::filesystem::path root = std::filesystem::absolute(m_root, error).lexically_normal();
    if (error) {
        return {};
    }
    if (!root.has_filename() && root.has_relative_path()) {
        root = root.parent_path();
    }
    const std::filesystem::path candidate = (root / relative).lexically_normal();
    if (!isWithin(root, candidate)) {
        return {};
    }
    // A symbolic link inside the root may still point out of it.
    const std::filesystem::path realRoot = resolved(m_root);
    const std::filesystem::path realCandidate = resolved(candidate);
    if (realRoot.empty() || realCandidate.empty() || !isWithin(realRoot, realCandidate)) {
        return {};
    }
    return candidate;
}

} // namespace engine
