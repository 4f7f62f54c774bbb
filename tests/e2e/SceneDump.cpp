#include "SceneDump.hpp"

#include <algorithm>
#include <cmath>
#include <rapidjson/document.h>
#include <sstream>

namespace {

std::string stringMember(const rapidjson::Value& node, const char* name) {
    const auto member = node.FindMember(name);
    return member != node.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}

std::optional<DumpNode> nodeFrom(const rapidjson::Value& json) {
    if (!json.IsObject()) {
        return std::nullopt;
    }
    DumpNode node;
    node.type = stringMember(json, "type");
    node.className = stringMember(json, "class");
    node.name = stringMember(json, "name");
    node.text = stringMember(json, "text");
    node.image = stringMember(json, "image");
    const auto box = json.FindMember("bbox");
    if (box == json.MemberEnd() || !box->value.IsArray() || box->value.Size() != 4) {
        return std::nullopt;
    }
    for (const auto& value : box->value.GetArray()) {
        if (!value.IsNumber()) {
            return std::nullopt;
        }
    }
    node.x = box->value[0].GetFloat();
    node.y = box->value[1].GetFloat();
    node.width = box->value[2].GetFloat();
    node.height = box->value[3].GetFloat();
    const auto visible = json.FindMember("visible");
    node.visible = visible == json.MemberEnd() || !visible->value.IsBool() || visible->value.GetBool();
    const auto children = json.FindMember("children");
    if (children != json.MemberEnd() && children->value.IsArray()) {
        for (const auto& child : children->value.GetArray()) {
            std::optional<DumpNode> parsed = nodeFrom(child);
            if (!parsed) {
                return std::nullopt;
            }
            node.children.push_back(std::move(*parsed));
        }
    }
    return node;
}

std::size_t countNodes(const DumpNode& node) {
    std::size_t count = 1;
    for (const DumpNode& child : node.children) {
        count += countNodes(child);
    }
    return count;
}

void collect(const DumpNode& node, const std::function<bool(const DumpNode&)>& matches,
             std::vector<const DumpNode*>& out) {
    if (!node.visible) {
        return;
    }
    if (matches(node)) {
        out.push_back(&node);
    }
    for (const DumpNode& child : node.children) {
        collect(child, matches, out);
    }
}

// The sorted distinct values; values within a point of each other count once.
std::vector<float> distinct(std::vector<float> values) {
    std::sort(values.begin(), values.end());
    std::vector<float> out;
    for (const float value : values) {
        if (out.empty() || value - out.back() > 1.0f) {
            out.push_back(value);
        }
    }
    return out;
}

int indexOf(const std::vector<float>& values, float value) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (std::fabs(values[i] - value) <= 1.0f) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool isGridLetter(const std::string& text) {
    return text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z';
}

// The word list reads "CAT DOG ..."; the timer ("01 : 58") and the coins ("100") do not.
bool isWordList(const std::string& text) {
    return text.find(':') == std::string::npos && text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos;
}

} // namespace

float DumpNode::centreX() const {
    return x + width / 2.0f;
}

float DumpNode::centreY() const {
    return y + height / 2.0f;
}

std::string DumpNode::centreText() const {
    std::ostringstream out;
    out << centreX() << ' ' << centreY();
    return out.str();
}

bool DumpNode::hasTitle(std::string_view title) const {
    return std::any_of(children.begin(), children.end(),
                       [title](const DumpNode& child) { return child.text == title; });
}

std::string SceneDump::screen() const {
    return scene.children.empty() ? std::string() : scene.children.front().className;
}

std::size_t SceneDump::sceneNodeCount() const {
    return countNodes(scene);
}

std::size_t SceneDump::overlayNodeCount() const {
    std::size_t count = 0;
    for (const DumpNode& overlay : overlays) {
        count += countNodes(overlay);
    }
    return count;
}

std::vector<const DumpNode*> SceneDump::findAll(const std::function<bool(const DumpNode&)>& matches,
                                                bool inOverlays) const {
    std::vector<const DumpNode*> found;
    if (inOverlays) {
        for (const DumpNode& overlay : overlays) {
            collect(overlay, matches, found);
        }
    } else {
        collect(scene, matches, found);
    }
    return found;
}

const DumpNode* SceneDump::find(const std::function<bool(const DumpNode&)>& matches, bool inOverlays) const {
    const std::vector<const DumpNode*> found = findAll(matches, inOverlays);
    return found.empty() ? nullptr : found.front();
}

std::optional<SceneDump> parseSceneDump(std::string_view json) {
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("scene") ||
        !document.HasMember("overlays") || !document["overlays"].IsArray()) {
        return std::nullopt;
    }
    SceneDump dump;
    if (document.HasMember("time") && document["time"].IsNumber()) {
        dump.time = document["time"].GetFloat();
    }
    std::optional<DumpNode> scene = nodeFrom(document["scene"]);
    if (!scene) {
        return std::nullopt;
    }
    dump.scene = std::move(*scene);
    for (const auto& overlay : document["overlays"].GetArray()) {
        std::optional<DumpNode> node = nodeFrom(overlay);
        if (!node) {
            return std::nullopt;
        }
        dump.overlays.push_back(std::move(*node));
    }
    return dump;
}

std::optional<std::string> Board::dragFor(const std::string& word) const {
    static constexpr int kSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    const int length = static_cast<int>(word.size());
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            for (const auto& step : kSteps) {
                const int endX = x + step[0] * (length - 1);
                const int endY = y + step[1] * (length - 1);
                if (length == 0 || endX < 0 || endY < 0 || endX >= size || endY >= size) {
                    continue;
                }
                bool spells = true;
                for (int i = 0; i < length && spells; ++i) {
                    spells =
                        letters[static_cast<std::size_t>(x + step[0] * i)][static_cast<std::size_t>(y + step[1] * i)] ==
                        word[static_cast<std::size_t>(i)];
                }
                if (spells) {
                    std::ostringstream out;
                    out << columnX[static_cast<std::size_t>(x)] << ' ' << rowY[static_cast<std::size_t>(y)] << ' '
                        << columnX[static_cast<std::size_t>(endX)] << ' ' << rowY[static_cast<std::size_t>(endY)];
                    return out.str();
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<Board> boardOf(const SceneDump& dump) {
    const std::vector<const DumpNode*> labels = dump.findAll([](const DumpNode& node) { return node.type == "Label"; });
    std::vector<const DumpNode*> cells;
    std::string wordList;
    for (const DumpNode* label : labels) {
        if (isGridLetter(label->text)) {
            cells.push_back(label);
        } else if (isWordList(label->text) && label->text.size() > wordList.size()) {
            wordList = label->text;
        }
    }
    std::vector<float> xs;
    std::vector<float> ys;
    for (const DumpNode* cell : cells) {
        xs.push_back(cell->centreX());
        ys.push_back(cell->centreY());
    }
    Board board;
    board.columnX = distinct(xs);
    board.rowY = distinct(ys);
    board.size = static_cast<int>(board.columnX.size());
    if (board.size == 0 || board.rowY.size() != board.columnX.size() ||
        cells.size() != static_cast<std::size_t>(board.size * board.size)) {
        return std::nullopt;
    }
    board.letters.assign(static_cast<std::size_t>(board.size), std::vector<char>(static_cast<std::size_t>(board.size)));
    for (const DumpNode* cell : cells) {
        const int x = indexOf(board.columnX, cell->centreX());
        const int y = indexOf(board.rowY, cell->centreY());
        board.letters[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = cell->text[0];
    }
    std::istringstream words(wordList);
    for (std::string word; words >> word;) {
        board.words.push_back(word);
    }
    return board;
}
