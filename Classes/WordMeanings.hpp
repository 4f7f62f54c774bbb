#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class AssetFiles;
}

/// The glossary of word meanings: for each category of the word list, the meaning of each of
/// its entries that has one. Read from the packaged "content/meanings_eng.json", a JSON object
/// mapping each category name to an object mapping entries to meanings (made at build time by
/// tools/meanings from WordNet). A value object: copy or move it where it is needed.
class WordMeanings {
public:
    /// The packaged glossary.
    static constexpr std::string_view kMeaningsFile = "content/meanings_eng.json";
    /// WordNet's licence, which ships beside the glossary.
    static constexpr std::string_view kLicenceFile = "content/LICENSE-WordNet.txt";
    /// The credit line naming the source, for the settings popup.
    static constexpr std::string_view kSourceCredit = "Word meanings: WordNet 3.0, Princeton University";

    /// An empty glossary: every lookup answers none.
    WordMeanings() = default;

    /// Reads the packaged file `fileName`. A missing file, text that does not parse as UTF-8
    /// JSON, or a top-level value that is not an object gives an empty glossary and one log
    /// line tagged "MEANINGS"; values of another shape inside (a category that is not an
    /// object, a meaning that is not a non-empty string, an entry given twice) are skipped, with
    /// one log line that counts them.
    [[nodiscard]] static WordMeanings fromAssets(const engine::AssetFiles& files,
                                                 const std::string& fileName = std::string(kMeaningsFile));
    /// The same over the file's text, for a caller that has the bytes already (the browser
    /// delivers the file after the first frame).
    [[nodiscard]] static WordMeanings fromJsonText(std::string_view jsonText);

    /// The meaning of `entry` in `category` (the exact category name, "TV SHOWS"), or none. The
    /// entry may be written as in the word list ("POLAR BEAR") or as the grid spells it
    /// ("POLARBEAR"): white space in it is ignored.
    [[nodiscard]] std::optional<std::string> meaningOf(std::string_view category, std::string_view entry) const;
    /// Whether no entry of any category has a meaning.
    [[nodiscard]] bool empty() const;
    /// How many entries of all categories have a meaning.
    [[nodiscard]] std::size_t size() const;

private:
    using Entries = std::unordered_map<std::string, std::string>;

    // Category name -> entry with its white space removed -> meaning.
    std::unordered_map<std::string, Entries> m_categories;
    std::size_t m_size = 0;
};
