#include "FontLibrary.hpp"

#include "engine/core/Log.hpp"

#include <system_error>
#include <utility>

namespace engine::sdl {

namespace {

// The size a font is opened at before its first real use resizes it.
constexpr int InitialPixelSize = 12;

} // namespace

FontLibrary::FontLibrary(AssetFiles fontFiles, std::filesystem::path systemFont)
    : m_fontFiles(std::move(fontFiles)), m_systemFontPath(std::move(systemFont)) {
    if (m_systemFontPath.empty()) {
        Log::write("FONT", "no system font given: text in it measures and draws as nothing");
        return;
    }
    m_systemFont = open(AssetFiles::readWholeFile(m_systemFontPath).value_or(std::string()));
    if (!m_systemFont) {
        Log::write("FONT", "cannot load the system font " + m_systemFontPath.string());
    }
}

FontLibrary::~FontLibrary() = default;

std::unique_ptr<FontLibrary::LoadedFont> FontLibrary::open(std::string bytes) {
    if (bytes.empty()) {
        return nullptr;
    }
    auto font = std::make_unique<LoadedFont>();
    font->bytes = std::move(bytes);
    // The bytes stay in this object for the font's life; freesrc=1 closes only the RWops.
    SDL_RWops* source = SDL_RWFromConstMem(font->bytes.data(), static_cast<int>(font->bytes.size()));
    font->font.reset(TTF_OpenFontRW(source, 1, InitialPixelSize));
    if (!font->font) {
        return nullptr;
    }
    font->pixelSize = InitialPixelSize;
    return font;
}

FontLibrary::LoadedFont* FontLibrary::loaded(const std::string& file) {
    if (file.empty()) {
        return m_systemFont.get();
    }
    auto found = m_fonts.find(file);
    if (found == m_fonts.end()) {
        std::unique_ptr<LoadedFont> font;
        // The system font's bytes are in memory already.
        if (!isSystemFontFile(file)) {
            font = open(m_fontFiles.getStringFromFile(file));
            if (!font) {
                Log::write("FONT", "cannot load " + file + ", using the system font");
            }
        }
        found = m_fonts.emplace(file, std::move(font)).first;
    }
    return found->second ? found->second.get() : m_systemFont.get();
}

bool FontLibrary::isSystemFontFile(const std::string& file) const {
    std::error_code error;
    return m_systemFont && std::filesystem::equivalent(m_fontFiles.fullPathFor(file), m_systemFontPath, error);
}

FontLibrary::Usage FontLibrary::getUsage() const {
    Usage usage;
    const auto count = [&usage](const LoadedFont* font) {
        if (font != nullptr) {
            ++usage.fonts;
            usage.fileBytes += font->bytes.size();
        }
    };
    count(m_systemFont.get());
    for (const auto& entry : m_fonts) {
        count(entry.second.get());
    }
    return usage;
}

TTF_Font* FontLibrary::fontAt(const std::string& file, int pixelSize) {
    LoadedFont* font = loaded(file);
    if (font == nullptr || pixelSize <= 0) {
        return nullptr;
    }
    if (font->pixelSize != pixelSize) {
        // At 72 dpi a point size is a pixel size.
        if (TTF_SetFontSize(font->font.get(), pixelSize) != 0) {
            return nullptr;
        }
        font->pixelSize = pixelSize;
    }
    return font->font.get();
}

} // namespace engine::sdl
