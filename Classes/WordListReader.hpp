#pragma once

#include "WordTable.hpp"

#include <string>
#include <string_view>

namespace engine {
class AssetFiles;
}

/// Reads one category of the word list file, a JSON object mapping each category name to an
/// array of words, into a word table.
class WordListReader {
public:
    /// The packaged word list.
    static constexpr std::string_view kWordListFile = "content/veka_tolmik_eng.json";

    /// Reads the packaged file `fileName` and files the words of `category` (exact,
    /// case-sensitive name) into `table`, which is not cleared first. Sets minWordLength to 9999
    /// and maxWordLength to 0, then widens them by every word filed. A missing or unparsable
    /// file, a missing category or a category that is not an array files nothing; elements
    /// that are not strings are skipped.
    static void readFromJson(const engine::AssetFiles& files, const std::string& fileName, const std::string& category,
                             WordTable& table);
    /// The same over the file's text.
    static void readFromJsonText(std::string_view jsonText, const std::string& category, WordTable& table);
    /// Removes every white-space byte (space, tab, line feed, vertical tab, form feed, carriage
    /// return) in place, keeping the order of the others.
    static void removeSpaceFromString(std::string& text);
};
