#pragma once

#include "engine/core/Size.hpp"
#include "engine/sdl/SdlFrameImage.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

namespace sdl {
struct NativeWindow;
}

/// The drawing surface: a resizable, high-DPI aware desktop window with a vsynced renderer,
/// opened centred in its display's usable area and smaller than asked (same shape) when the
/// display has no room for it, or, headless, a window of SDL's offscreen driver drawn by the
/// software renderer at exactly the size asked. Sizes called
/// "frame" are in pixels; the window size is in the desktop's window units, which differ from
/// pixels on high-DPI screens.
class SdlWindow {
public:
    struct Config {
        /// Frame size wanted, in pixels (window units on a desktop that scales them itself); the
        /// most a desktop window opens at.
        int width = 540;
        int height = 960;
        bool headless = false;
        /// Shown in the window's title bar; the application names itself.
        std::string title;
    };

    /// Opens the window and its renderer; nullptr and one log line when SDL cannot.
    [[nodiscard]] static std::unique_ptr<SdlWindow> create(const Config& config);
    /// Shows a message in a box of its own with an OK button and waits for it, with or without a
    /// window open (for a run that ends before it opens one); false when the desktop has none.
    static bool showMessage(const std::string& title, const std::string& message);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    [[nodiscard]] bool isHeadless() const;
    /// True when presenting waits for the display, so the frame loop needs no delay of its own.
    [[nodiscard]] bool hasVsync() const;
    /// The drawable size in pixels, as of the last refreshFrameSize().
    [[nodiscard]] Size getFramePixelSize() const;
    /// The window's size in window units (what mouse positions are measured in).
    [[nodiscard]] Size getWindowSize() const;
    /// Re-reads both sizes; true when the frame size changed since the last read.
    bool refreshFrameSize();
    /// Asks for a window `width` x `height` in window units (pixels when headless), as a turned
    /// phone or a user dragging the window's edge would give it. The frame follows when input is
    /// next polled, through the same size-changed event.
    void requestSize(int width, int height);

    /// Shows the frame drawn since the last present.
    void present();
    /// The frame drawn so far (read back before present(): a hardware renderer may discard it
    /// when presenting; the headless software renderer keeps it).
    [[nodiscard]] SdlFrameImage readPixels() const;
    /// Writes readPixels() as a PNG of the frame size; false and one log line on failure.
    [[nodiscard]] bool savePng(const std::filesystem::path& file) const;

    /// The native window and renderer, for the SDL layer itself: the type is complete only in
    /// that layer's internal header (NativeWindow.hpp beside its sources).
    [[nodiscard]] sdl::NativeWindow& getNative() const;

private:
    explicit SdlWindow(std::unique_ptr<sdl::NativeWindow> native);

    std::unique_ptr<sdl::NativeWindow> m_native;
};

} // namespace engine
