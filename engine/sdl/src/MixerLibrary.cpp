#include "MixerLibrary.hpp"

#include <optional>

namespace engine::sdl {

namespace {

// What open() found, on the main thread only.
struct LoadState {
    std::optional<MixerLibrary> library;
    bool tried = false;
};

LoadState& loadState() {
    static LoadState state;
    return state;
}

} // namespace

const MixerLibrary* MixerLibrary::open() {
    LoadState& state = loadState();
    if (!state.tried) {
        state.tried = true;
        state.library = MixerLibrary::load();
    }
    return state.library ? &*state.library : nullptr;
}

const MixerLibrary* MixerLibrary::ifOpen() {
    const LoadState& state = loadState();
    return state.library ? &*state.library : nullptr;
}

} // namespace engine::sdl
