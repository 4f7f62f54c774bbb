#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Where the platform keeps the application's files.
class SdlPaths {
public:
    /// The folder for the user's data of this application (created when missing), SDL's
    /// preference path; an empty path and one log line when the platform has none. (The browser
    /// keeps no files: its settings live in the page's store.)
    [[nodiscard]] static std::filesystem::path userDataFolder(const std::string& organisation,
                                                              const std::string& application);
    /// The folder that holds the running executable; an empty path when it cannot be told.
    [[nodiscard]] static std::filesystem::path executableFolder();
};

} // namespace engine
