#pragma once

#include "engine/core/Color.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ViewMapping.hpp"
#include "engine/sdl/SdlWindow.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace sdltest {

/// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const;

private:
    std::filesystem::path m_path;
};

using PixelSource = std::function<engine::Color4B(int x, int y)>;

/// Writes a 32-bit RGBA PNG (or 24-bit RGB when withAlpha is false) of the given size.
void writePng(const std::filesystem::path& file, int width, int height, const PixelSource& pixel,
              bool withAlpha = true);
/// Writes an 8-bit mono PCM wav of the given length at 8 kHz, a quiet square wave.
void writeWav(const std::filesystem::path& file, float seconds);
void writeText(const std::filesystem::path& file, const std::string& content);

/// The game's font, or the system copy of the same face when the asset is not there yet.
[[nodiscard]] std::filesystem::path fontPath();

/// A headless window of the given frame size; fails the test when SDL cannot make one.
[[nodiscard]] std::unique_ptr<engine::SdlWindow> headlessWindow(int width, int height);

/// Scene points equal frame pixels (y flipped) for a frame of the given size; another scale
/// multiplies them from the frame's bottom-left corner.
[[nodiscard]] engine::ViewMapping identityView(float width, float height, float scale = 1.0f);

/// A solid axis-aligned rectangle as two triangles, in scene points.
[[nodiscard]] engine::TriangleBatch solidRect(float x, float y, float width, float height, engine::Color4B color);

/// Channel-wise distance between two colours.
[[nodiscard]] int colorDistance(engine::Color4B a, engine::Color4B b);

} // namespace sdltest
