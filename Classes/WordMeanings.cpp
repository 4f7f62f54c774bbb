#include "WordMeanings.hpp"

#include "WordListReader.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/core/Log.hpp"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace {

constexpr std::string_view kLogTag = "MEANINGS";

// Iterative parsing cannot exhaust the stack on deeply nested input; the meanings are shown as
// text, so bytes that are not UTF-8 make the file unreadable rather than garbled.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;

std::string joinedEntry(std::string_view entry) {
    std::string joined(entry);
    WordListReader::removeSpaceFromString(joined);
    return joined;
}

std::string_view textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

} // namespace

WordMeanings WordMeanings::fromAssets(const engine::AssetFiles& files, const std::string& fileName) {
    if (!files.isFileExist(fileName)) {
        engine::Log::write(kLogTag, "no glossary at " + fileName);
        return {};
    }
    return fromJsonText(files.getStringFromFile(fileName));
}

WordMeanings WordMeanings::fromJsonText(std::string_view jsonText) {
    rapidjson::Document document;
    document.Parse<kParseFlags>(jsonText.data(), jsonText.size());
    if (document.HasParseError()) {
        engine::Log::write(kLogTag, std::string("glossary does not parse: ") +
                                        rapidjson::GetParseError_En(document.GetParseError()));
        return {};
    }
    if (!document.IsObject()) {
        engine::Log::write(kLogTag, "glossary is not a JSON object");
        return {};
    }

    WordMeanings glossary;
    std::size_t skipped = 0;
    for (const auto& category : document.GetObject()) {
        if (!category.value.IsObject()) {
            ++skipped;
            continue;
        }
        Entries& entries = glossary.m_categories[std::string(textOf(category.name))];
        for (const auto& entry : category.value.GetObject()) {
            std::string key = joinedEntry(textOf(entry.name));
            const bool meaningful = entry.value.IsString() && entry.value.GetStringLength() > 0 && !key.empty();
            // The first of two spellings of one entry ("POLAR BEAR", "POLARBEAR") stands.
            if (!meaningful || !entries.emplace(std::move(key), std::string(textOf(entry.value))).second) {
                ++skipped;
                continue;
            }
            ++glossary.m_size;
        }
    }
    if (skipped > 0) {
        engine::Log::write(kLogTag, "skipped " + std::to_string(skipped) + " values that are not meanings");
    }
    return glossary;
}

std::optional<std::string> WordMeanings::meaningOf(std::string_view category, std::string_view entry) const {
    const auto found = m_categories.find(std::string(category));
    if (found == m_categories.end()) {
        return std::nullopt;
    }
    const auto meaning = found->second.find(joinedEntry(entry));
    if (meaning == found->second.end()) {
        return std::nullopt;
    }
    return meaning->second;
}

bool WordMeanings::empty() const {
    return m_size == 0;
}

std::size_t WordMeanings::size() const {
    return m_size;
}
