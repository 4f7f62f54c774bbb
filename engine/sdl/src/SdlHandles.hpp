#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <memory>

namespace engine::sdl {

// Null-safe deleters: each accepts nullptr so a failed create needs no special case. Textures
// have their own owner, SdlTexture, because they must not outlive their renderer.
struct WindowDeleter {
    void operator()(SDL_Window* window) const;
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const;
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
struct FontDeleter {
    void operator()(TTF_Font* font) const;
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
};
/// For the strings SDL hands over to be freed with SDL_free (paths).
struct SdlFreeDeleter {
    void operator()(char* text) const;
};

using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
using SdlStringPtr = std::unique_ptr<char, SdlFreeDeleter>;

} // namespace engine::sdl
