#include "engine/sdl/SdlWindow.hpp"

#include "DisplayFit.hpp"
#include "NativeWindow.hpp"
#include "engine/core/Log.hpp"

#include <SDL_image.h>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr int BytesPerPixel = 4;

struct RawFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Reads the renderer's current target as RGBA bytes, alpha forced opaque: a frame on screen
// has no transparency, and some window surfaces leave the alpha byte undefined.
RawFrame readFrame(SDL_Renderer* renderer) {
    RawFrame frame;
    if (SDL_GetRendererOutputSize(renderer, &frame.width, &frame.height) != 0 || frame.width <= 0 ||
        frame.height <= 0) {
        Log::write("WINDOW", std::string("cannot read the frame size: ") + SDL_GetError());
        return {};
    }
    const int pitch = frame.width * BytesPerPixel;
    frame.rgba.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(frame.height));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), pitch) != 0) {
        Log::write("WINDOW", std::string("cannot read the frame: ") + SDL_GetError());
        return {};
    }
    for (std::size_t alpha = 3; alpha < frame.rgba.size(); alpha += BytesPerPixel) {
        frame.rgba[alpha] = 255;
    }
    return frame;
}

// Shows a window fitted to its display while hidden and fits it again: only once shown does SDL
// learn the size of its frame, from the events that follow (they stay queued for the input).
void showFitted(SDL_Window* window, const SdlWindow::Config& config) {
    SDL_ShowWindow(window);
    SDL_PumpEvents();
    const std::optional<WindowPlacement::Area> client = sdl::fitToDisplay(window, config.width, config.height);
    if (client && (client->width != config.width || client->height != config.height)) {
        Log::write("WINDOW", "opened at " + std::to_string(client->width) + " x " + std::to_string(client->height) +
                                 " to fit the display");
    }
}

} // namespace

SdlWindow::SdlWindow(std::unique_ptr<sdl::NativeWindow> native) : m_native(std::move(native)) {}

SdlWindow::~SdlWindow() {
    // The renderer goes before its window; textures still held elsewhere see it gone.
    m_native->renderer.reset();
    m_native->window.reset();
}

bool SdlWindow::showMessage(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) == 0;
}

std::unique_ptr<SdlWindow> SdlWindow::create(const Config& config) {
    if (config.headless) {
        // Override the environment too: headless must never open a real display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        // Otherwise SDL presents the software frame through an OpenGL texture, loading EGL and
        // a GL driver for nothing: slower to start and to present.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
    auto native = std::make_unique<sdl::NativeWindow>();
    if (!native->video.ok()) {
        return nullptr;
    }
    native->headless = config.headless;
    // A desktop window is shown once it fits its display.
    const Uint32 windowFlags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (config.headless ? 0U : Uint32{SDL_WINDOW_HIDDEN});
    native->window.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          config.width, config.height, windowFlags));
    if (!native->window) {
        Log::write("WINDOW", std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    if (!config.headless) {
        static_cast<void>(sdl::fitToDisplay(native->window.get(), config.width, config.height));
    }
    SDL_Renderer* renderer = nullptr;
    if (!config.headless) {
        renderer =
            SDL_CreateRenderer(native->window.get(), -1,
                               SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    }
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(native->window.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (renderer == nullptr) {
        Log::write("WINDOW", std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    native->renderer = std::shared_ptr<SDL_Renderer>(renderer, sdl::RendererDeleter{});
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        native->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    if (!config.headless) {
        showFitted(native->window.get(), config);
    }
    std::unique_ptr<SdlWindow> result(new SdlWindow(std::move(native)));
    result->refreshFrameSize();
    return result;
}

bool SdlWindow::isHeadless() const {
    return m_native->headless;
}

bool SdlWindow::hasVsync() const {
    return m_native->vsync;
}

Size SdlWindow::getFramePixelSize() const {
    return m_native->framePixels;
}

Size SdlWindow::getWindowSize() const {
    return m_native->windowSize;
}

bool SdlWindow::refreshFrameSize() {
    int pixelWidth = 0;
    int pixelHeight = 0;
    if (SDL_GetRendererOutputSize(m_native->renderer.get(), &pixelWidth, &pixelHeight) != 0) {
        return false;
    }
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(m_native->window.get(), &windowWidth, &windowHeight);
    m_native->windowSize = {static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
    const Size frame{static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    const bool changed = frame != m_native->framePixels;
    m_native->framePixels = frame;
    return changed;
}

void SdlWindow::requestSize(int width, int height) {
    SDL_SetWindowSize(m_native->window.get(), width, height);
}

void SdlWindow::present() {
    SDL_RenderPresent(m_native->renderer.get());
}

SdlFrameImage SdlWindow::readPixels() const {
    const RawFrame frame = readFrame(m_native->renderer.get());
    SdlFrameImage image;
    image.width = frame.width;
    image.height = frame.height;
    image.pixels.reserve(frame.rgba.size() / BytesPerPixel);
    for (std::size_t i = 0; i + 3 < frame.rgba.size(); i += BytesPerPixel) {
        image.pixels.push_back({frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2], frame.rgba[i + 3]});
    }
    return image;
}

bool SdlWindow::savePng(const std::filesystem::path& file) const {
    RawFrame frame = readFrame(m_native->renderer.get());
    if (frame.rgba.empty()) {
        return false;
    }
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(frame.rgba.data(), frame.width, frame.height, 32,
                                                               frame.width * BytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        Log::write("WINDOW", "cannot save " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

sdl::NativeWindow& SdlWindow::getNative() const {
    return *m_native;
}

} // namespace engine
