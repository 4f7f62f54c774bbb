#include "WordListReader.hpp"

#include "engine/core/AssetFiles.hpp"
#include "engine/core/Log.hpp"

#include <algorithm>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace {

// Iterative parsing gives the same documents as the default recursive one, but deeply nested
// input cannot exhaust the stack.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag;

bool isWhiteSpaceByte(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
}

void fileWord(const rapidjson::Value& element, WordTable& table) {
    std::string text(element.GetString(), element.GetStringLength());
    // Filed under the length as written, before white space goes.
    const int length = static_cast<int>(text.size());
    table.minWordLength = std::min(table.minWordLength, length);
    table.maxWordLength = std::max(table.maxWordLength, length);
    WordListReader::removeSpaceFromString(text);
    table.wordsByLength[length].push_back(std::move(text));
}

} // namespace

void WordListReader::readFromJson(const engine::AssetFiles& files, const std::string& fileName,
                                  const std::string& category, WordTable& table) {
    if (!files.isFileExist(fileName)) {
        // Said as it is: an empty text would be reported as JSON that does not parse.
        table.minWordLength = WordTable::kNoMinWordLength;
        table.maxWordLength = WordTable::kNoMaxWordLength;
        engine::Log::write("WORDS", "no word list at " + fileName);
        return;
    }
    readFromJsonText(files.getStringFromFile(fileName), category, table);
}

void WordListReader::readFromJsonText(std::string_view jsonText, const std::string& category, WordTable& table) {
    table.minWordLength = WordTable::kNoMinWordLength;
    table.maxWordLength = WordTable::kNoMaxWordLength;

    rapidjson::Document document;
    document.Parse<kParseFlags>(jsonText.data(), jsonText.size());
    if (document.HasParseError()) {
        engine::Log::write("WORDS", std::string("word list does not parse: ") +
                                        rapidjson::GetParseError_En(document.GetParseError()));
        return;
    }
    if (!document.IsObject()) {
        engine::Log::write("WORDS", "word list is not a JSON object");
        return;
    }
    const auto member = document.FindMember(rapidjson::Value(rapidjson::StringRef(category.data(), category.size())));
    if (member == document.MemberEnd()) {
        engine::Log::write("WORDS", "no category '" + category + "' in the word list");
        return;
    }
    if (!member->value.IsArray()) {
        engine::Log::write("WORDS", "category '" + category + "' is not an array");
        return;
    }
    for (const rapidjson::Value& element : member->value.GetArray()) {
        // Anything but a string cannot be a word: skip it.
        if (element.IsString()) {
            fileWord(element, table);
        }
    }
}

void WordListReader::removeSpaceFromString(std::string& text) {
    text.erase(std::remove_if(text.begin(), text.end(), isWhiteSpaceByte), text.end());
}
