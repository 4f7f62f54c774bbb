#pragma once

#include "SdlHandles.hpp"
#include "engine/core/AssetFiles.hpp"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine::sdl {

/// The TrueType fonts in use, each read from disk once and kept in memory, so text drawn later
/// never touches the disk. One open font per file, resized on demand; a label font that is the
/// system font's own file shares it.
class FontLibrary {
public:
    /// fontFiles resolves the fonts named by labels; systemFont is the full path of the font
    /// used for "" (read at once).
    FontLibrary(AssetFiles fontFiles, std::filesystem::path systemFont);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The font of file ("" for the system font) set to pixelSize, or nullptr when neither it
    /// nor the system font can be read. A file that cannot be read logs once and falls back to
    /// the system font.
    [[nodiscard]] TTF_Font* fontAt(const std::string& file, int pixelSize);

    /// Fonts held open and the bytes of their files kept in memory.
    struct Usage {
        unsigned fonts = 0;
        std::size_t fileBytes = 0;
    };
    [[nodiscard]] Usage getUsage() const;

private:
    struct LoadedFont {
        std::string bytes;
        FontPtr font;
        int pixelSize = 0;
    };

    [[nodiscard]] LoadedFont* loaded(const std::string& file);
    [[nodiscard]] bool isSystemFontFile(const std::string& file) const;
    [[nodiscard]] static std::unique_ptr<LoadedFont> open(std::string bytes);

    AssetFiles m_fontFiles;
    std::filesystem::path m_systemFontPath;
    std::unique_ptr<LoadedFont> m_systemFont;
    // A null entry stands for the system font: a file that could not be read (logged and tried
    // once), or the system font's own file under its asset name.
    std::unordered_map<std::string, std::unique_ptr<LoadedFont>> m_fonts;
};

} // namespace engine::sdl
