// Feeds arbitrary bytes to the glossary reader as the file's text. Nothing may crash, and the
// glossary must answer as the text says: every entry of a category object whose value is a
// non-empty string has a meaning, the same whether asked with or without its white space, and
// no answer is empty.
#include "WordListReader.hpp"
#include "WordMeanings.hpp"
#include "engine/core/Log.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <rapidjson/document.h>
#include <string>
#include <string_view>

namespace {

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

std::string joined(std::string text) {
    WordListReader::removeSpaceFromString(text);
    return text;
}

void checkAnswer(const WordMeanings& glossary, const std::string& category, const std::string& entry) {
    const std::optional<std::string> meaning = glossary.meaningOf(category, entry);
    require(meaning == glossary.meaningOf(category, joined(entry)));
    require(!meaning.has_value() || !meaning->empty());
}

// What the reader must have kept, judged from the same text parsed independently.
void checkAgainstDocument(const WordMeanings& glossary, std::string_view text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        require(glossary.empty());
        return;
    }
    for (const auto& category : document.GetObject()) {
        if (!category.value.IsObject()) {
            continue;
        }
        const std::string name(category.name.GetString(), category.name.GetStringLength());
        for (const auto& entry : category.value.GetObject()) {
            const std::string key(entry.name.GetString(), entry.name.GetStringLength());
            checkAnswer(glossary, name, key);
            if (entry.value.IsString() && entry.value.GetStringLength() > 0 && !joined(key).empty()) {
                require(glossary.meaningOf(name, key).has_value());
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Log::ScopedCapture quiet([](std::string_view, std::string_view) {});
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const WordMeanings glossary = WordMeanings::fromJsonText(text);
    require(glossary.empty() == (glossary.size() == 0));
    for (const char* category : {"ANIMALS", "TV SHOWS", ""}) {
        for (const char* entry : {"CAT", "POLAR BEAR", "POLARBEAR", "", " "}) {
            checkAnswer(glossary, category, entry);
        }
    }
    checkAgainstDocument(glossary, text);
    return 0;
}
