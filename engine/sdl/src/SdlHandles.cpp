#include "SdlHandles.hpp"

#include "MixerLibrary.hpp"

namespace engine::sdl {

void WindowDeleter::operator()(SDL_Window* window) const {
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
}

void RendererDeleter::operator()(SDL_Renderer* renderer) const {
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
}

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
}

void FontDeleter::operator()(TTF_Font* font) const {
    // A font outliving TTF_Quit would be freed twice by the library, so only close it while TTF runs.
    if (font != nullptr && TTF_WasInit() > 0) {
        TTF_CloseFont(font);
    }
}

void ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    // A chunk exists only once the mixer is open.
    if (const MixerLibrary* mixer = MixerLibrary::ifOpen(); chunk != nullptr && mixer != nullptr) {
        mixer->freeChunk(chunk);
    }
}

void SdlFreeDeleter::operator()(char* text) const {
    SDL_free(text);
}

} // namespace engine::sdl
