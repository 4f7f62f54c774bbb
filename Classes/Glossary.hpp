#pragma once

#include "WordMeanings.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class AssetFiles;
}

/// The game's glossary of word meanings (WordMeanings over the packaged file), read on first
/// use rather than at start: nothing needs it before a word is found, and the browser delivers
/// the file after the first frame. While the file is not there yet, each use looks again, so
/// the glossary is read at the first use after it arrives. A file that is there but cannot be
/// read is read once, as an empty glossary (WordMeanings logs why).
class Glossary {
public:
    /// Where the packaged files are looked for: nullptr while there are none to read.
    using FilesSource = std::function<const engine::AssetFiles*()>;

    /// What a look-up found.
    enum class Status {
        /// `meaning` holds the entry's meaning.
        Found,
        /// The glossary is read and has no meaning for the entry.
        NoMeaning,
        /// The glossary's file has not arrived (yet): nothing can be said.
        NotArrived,
    };

    struct Lookup {
        Status status = Status::NotArrived;
        std::string meaning;
    };

    /// The glossary the application's set-up registered, or one made on first use over the
    /// running director's asset files. An allocation failure ends the process with "FATAL: Not
    /// enough memory".
    [[nodiscard]] static Glossary* getInstance();

    /// A glossary that reads `fileName` from the files `files` gives when it is first used.
    explicit Glossary(FilesSource files = defaultFiles(),
                      std::string fileName = std::string(WordMeanings::kMeaningsFile));
    Glossary(const Glossary&) = delete;
    Glossary& operator=(const Glossary&) = delete;

    /// The meaning of `entry` in `category` (as WordMeanings::meaningOf), reading the file
    /// first when it is there and not read yet.
    [[nodiscard]] Lookup lookUp(std::string_view category, std::string_view entry);
    /// Reads the file when it is there and not read yet; true once it is read.
    bool load();
    /// Whether the file has been read.
    [[nodiscard]] bool isLoaded() const;

    /// The running director's asset files (Stage::assetFiles).
    [[nodiscard]] static FilesSource defaultFiles();

private:
    FilesSource m_files;
    std::string m_fileName;
    WordMeanings m_meanings;
    bool m_loaded = false;
};
