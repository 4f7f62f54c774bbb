#include "Platform.hpp"

#include "MixerLibrary.hpp"
#include "SdlHandles.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/AccessOutput.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/sdl/SdlMainLoop.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cstdlib>

namespace engine {

void SdlMainLoop::run(Callbacks callbacks) {
    while (callbacks.frame()) {
    }
}

} // namespace engine

namespace engine::sdl::platform {

bool waitsWhenIdle() {
    return true;
}

void delay(std::uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}

void waitForInput(std::uint32_t milliseconds) {
    // The event stays queued for the loop to take.
    static_cast<void>(SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds)));
}

void startInput() {}

std::optional<SDL_FingerID> cancelledFinger(const SDL_Event& /*event*/) {
    return std::nullopt;
}

bool hidingIsBackground() {
    return false;
}

std::filesystem::path userDataFolder(const std::string& organisation, const std::string& application) {
    const SdlStringPtr folder(SDL_GetPrefPath(organisation.c_str(), application.c_str()));
    if (!folder) {
        Log::write("PATHS", std::string("no user data folder: ") + SDL_GetError());
        return {};
    }
    return {folder.get()};
}

bool openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::write("URL", "cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

std::string rateAddress(const std::string& storePage) {
    return storePage;
}

void exitProcess(int status) {
    // The store is closed as at the end of a run, so it is left whole, without a journal beside
    // it. Nothing of the game runs after this.
    if (Director* director = Director::getInstance()) {
        director->setSettingsStore(nullptr);
    }
    // Close the audio device and the libraries first, so the process ends without a click or a
    // half-written stream.
    if (const MixerLibrary* mixer = MixerLibrary::ifOpen()) {
        while (mixer->queryOpenDevice(nullptr, nullptr, nullptr) != 0) {
            mixer->closeAudio();
        }
        mixer->quit();
    }
    while (TTF_WasInit() > 0) {
        TTF_Quit();
    }
    IMG_Quit();
    SDL_Quit();
    std::exit(status);
}

bool setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::write("CLIPBOARD", std::string("cannot copy: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::optional<std::string> clipboardText() {
    if (SDL_HasClipboardText() != SDL_TRUE) {
        return std::nullopt;
    }
    const SdlStringPtr text(SDL_GetClipboardText());
    if (!text) {
        return std::nullopt;
    }
    return std::string(text.get());
}

void armShare(const std::string& /*text*/) {}

void disarmShare() {}

std::optional<PlatformServices::ShareState> fireShare() {
    return std::nullopt;
}

std::optional<PlatformServices::ShareState> pageShareState() {
    return std::nullopt;
}

bool soundUnlocked() {
    return true;
}

std::unique_ptr<AccessOutput> accessOutput() {
    return nullptr;
}

bool prefersReducedMotion() {
    return false;
}

bool prefersDarkColours() {
    return false;
}

} // namespace engine::sdl::platform
