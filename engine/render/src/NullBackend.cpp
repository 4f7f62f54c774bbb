#include "engine/render/NullBackend.hpp"

#include "engine/core/AssetFiles.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/ClipStack.hpp"
#include "engine/render/TextHandle.hpp"
#include "engine/render/TextStyle.hpp"
#include "engine/render/Texture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr float kCharacterWidth = 0.6f;
constexpr float kLineHeight = 1.2f;

// Counts code points, not bytes, so "Ä" is one character.
std::size_t characterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u; }));
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char byte : text) {
        if (byte == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += byte;
        }
    }
    return lines;
}

// Greedy word wrap to at most `maxCharacters` per line; words longer than that are broken.
std::vector<std::size_t> wrappedLineLengths(const std::string& line, std::size_t maxCharacters) {
    std::vector<std::size_t> lengths;
    std::size_t current = 0;
    std::size_t position = 0;
    std::vector<std::size_t> words;
    while (position < line.size()) {
        const std::size_t space = line.find(' ', position);
        const std::size_t end = space == std::string::npos ? line.size() : space;
        words.push_back(characterCount(line.substr(position, end - position)));
        position = end == line.size() ? end : end + 1;
    }
    for (std::size_t word : words) {
        const std::size_t needed = current == 0 ? word : current + 1 + word;
        if (needed <= maxCharacters) {
            current = needed;
            continue;
        }
        if (current > 0) {
            lengths.push_back(current);
        }
        while (word > maxCharacters) {
            lengths.push_back(maxCharacters);
            word -= maxCharacters;
        }
        current = word;
    }
    lengths.push_back(current);
    return lengths;
}

std::uint32_t bigEndian32(const unsigned char* bytes) {
    return (static_cast<std::uint32_t>(bytes[0]) << 24u) | (static_cast<std::uint32_t>(bytes[1]) << 16u) |
           (static_cast<std::uint32_t>(bytes[2]) << 8u) | static_cast<std::uint32_t>(bytes[3]);
}

// Runs custom draw steps so their code is exercised, drawing nothing.
class CountingDrawContext final : public CustomDrawContext {
public:
    void drawTriangles(const std::vector<ColoredVertex>& /*vertices*/) override {}
};

} // namespace

NullBackend::NullBackend() = default;

NullBackend::NullBackend(std::filesystem::path assetRoot) : m_assetRoot(std::move(assetRoot)) {}

std::shared_ptr<Texture> NullBackend::loadTexture(const std::string& file) {
    ++m_loadTextureCalls;
    const auto cached = m_loaded.find(file);
    if (cached != m_loaded.end()) {
        if (std::shared_ptr<Texture> texture = cached->second.lock()) {
            return texture;
        }
    }
    std::shared_ptr<Texture> texture;
    const auto registered = m_registered.find(file);
    if (registered != m_registered.end()) {
        const Picture& picture = registered->second;
        texture = std::make_shared<Texture>(picture.width, picture.height, picture.opaque);
    } else {
        texture = pictureFromHeader(file);
    }
    if (!texture) {
        ++m_failedLoads;
        Log::write("TEXTURE", "cannot load " + file);
        return nullptr;
    }
    m_loaded[file] = texture;
    return texture;
}

std::shared_ptr<Texture> NullBackend::pictureFromHeader(const std::string& file) {
    if (m_assetRoot.empty()) {
        return nullptr;
    }
    // The asset root's own check keeps the path inside it.
    const std::filesystem::path path = AssetFiles(m_assetRoot).fullPathFor(file);
    if (path.empty()) {
        return nullptr;
    }
    std::ifstream stream(path, std::ios::binary);
    std::array<unsigned char, 26> header{};
    if (!stream.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()))) {
        return nullptr;
    }
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), header.begin()) || header[12] != 'I' || header[13] != 'H' ||
        header[14] != 'D' || header[15] != 'R') {
        return nullptr;
    }
    const std::uint32_t width = bigEndian32(&header[16]);
    const std::uint32_t height = bigEndian32(&header[20]);
    // PNG caps sizes at 2^31 - 1; anything beyond a sane picture is treated as unreadable.
    constexpr std::uint32_t kLargest = 16384;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) {
        return nullptr;
    }
    const unsigned char colourType = header[25];
    // Grey (0) and RGB (2) have no alpha channel; a tRNS chunk is ignored here.
    const bool opaque = colourType == 0 || colourType == 2;
    return std::make_shared<Texture>(static_cast<int>(width), static_cast<int>(height), opaque);
}

std::shared_ptr<Texture> NullBackend::createRenderTarget(int pixelWidth, int pixelHeight) {
    ++m_renderTargetCalls;
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        Log::write("RENDER", "cannot make a render target of " + std::to_string(pixelWidth) + " x " +
                                 std::to_string(pixelHeight));
        return nullptr;
    }
    return std::make_shared<Texture>(pixelWidth, pixelHeight, false);
}

std::shared_ptr<Texture> NullBackend::createLayerTarget(int pixelWidth, int pixelHeight) {
    ++m_layerTargetCalls;
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        return nullptr;
    }
    return std::make_shared<Texture>(pixelWidth, pixelHeight, false);
}

std::shared_ptr<const TextHandle> NullBackend::prepareText(const TextStyle& style) {
    ++m_measureTextCalls;
    return std::make_shared<TextHandle>(nullptr, style, measure(style), m_viewMapping.scale);
}

Size NullBackend::measure(const TextStyle& style) {
    if (style.text.empty() || style.fontSize <= 0.0f) {
        return Size::Zero;
    }
    const float characterWidth = kCharacterWidth * style.fontSize;
    std::size_t widest = 0;
    std::size_t lineCount = 0;
    for (const std::string& line : splitLines(style.text)) {
        if (style.wrapWidth > 0.0f) {
            const auto maxCharacters =
                std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(style.wrapWidth / characterWidth)));
            for (std::size_t length : wrappedLineLengths(line, maxCharacters)) {
                widest = std::max(widest, length);
                ++lineCount;
            }
        } else {
            widest = std::max(widest, characterCount(line));
            ++lineCount;
        }
    }
    return {static_cast<float>(widest) * characterWidth, static_cast<float>(lineCount) * kLineHeight * style.fontSize};
}

void NullBackend::render(const DrawList& list) {
    ++m_renderCalls;
    CountingDrawContext context;
    for (const DrawCommand& command : list.commands) {
        if (const auto* pass = std::get_if<RenderTargetPass>(&command)) {
            for (const CustomDrawStep& step : pass->steps) {
                step(context);
                ++m_customStepsRun;
            }
        } else if (std::holds_alternative<LayerPaintBegin>(command)) {
            ++m_layerPaints;
        } else if (std::holds_alternative<LayerShow>(command)) {
            ++m_layerShows;
        }
    }
    if (m_keepLastFrame) {
        m_lastFrame = list;
    }
}

void NullBackend::setViewMapping(const ViewMapping& mapping) {
    ++m_viewMappingCalls;
    m_viewMapping = mapping;
}

void NullBackend::addPicture(const std::string& file, int pixelWidth, int pixelHeight, bool opaque) {
    m_registered[file] = Picture{pixelWidth, pixelHeight, opaque};
    m_loaded.erase(file);
}

void NullBackend::setKeepLastFrame(bool keep) {
    m_keepLastFrame = keep;
}
const DrawList& NullBackend::getLastFrame() const {
    return m_lastFrame;
}
const ViewMapping& NullBackend::getViewMapping() const {
    return m_viewMapping;
}
std::vector<std::optional<Rect>> NullBackend::getLastFrameClips() const {
    // Replayed on request, as a real backend replays them while drawing: frames cost nothing more.
    // One stack per target being drawn: the frame, then each layer being painted.
    std::vector<ClipStack> targets(1);
    std::vector<std::optional<Rect>> inForce;
    inForce.reserve(m_lastFrame.commands.size());
    for (const DrawCommand& command : m_lastFrame.commands) {
        if (const auto* clip = std::get_if<ClipPush>(&command)) {
            targets.back().push(clip->rect);
        } else if (std::holds_alternative<ClipPop>(command)) {
            targets.back().pop();
        } else if (std::holds_alternative<LayerPaintBegin>(command)) {
            targets.emplace_back();
        } else if (std::holds_alternative<LayerPaintEnd>(command) && targets.size() > 1) {
            targets.pop_back();
        }
        const ClipStack& clips = targets.back();
        inForce.push_back(clips.isClipping() ? std::optional<Rect>(clips.current()) : std::nullopt);
    }
    return inForce;
}
int NullBackend::getLoadTextureCalls() const {
    return m_loadTextureCalls;
}
int NullBackend::getFailedLoads() const {
    return m_failedLoads;
}
int NullBackend::getRenderTargetCalls() const {
    return m_renderTargetCalls;
}
int NullBackend::getLayerTargetCalls() const {
    return m_layerTargetCalls;
}
int NullBackend::getMeasureTextCalls() const {
    return m_measureTextCalls;
}
int NullBackend::getLayerPaints() const {
    return m_layerPaints;
}
int NullBackend::getLayerShows() const {
    return m_layerShows;
}
int NullBackend::getRenderCalls() const {
    return m_renderCalls;
}
int NullBackend::getViewMappingCalls() const {
    return m_viewMappingCalls;
}
int NullBackend::getCustomStepsRun() const {
    return m_customStepsRun;
}

} // namespace engine
