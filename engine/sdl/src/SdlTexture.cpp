#include "SdlTexture.hpp"

namespace engine::sdl {

namespace {
// Its address names our textures.
constexpr char kSdlTextureKind = 0;

constexpr std::size_t BytesPerPixel = 4;

} // namespace

SDL_Point textureSize(SDL_Texture* texture) {
    SDL_Point size{0, 0};
    if (texture != nullptr) {
        SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    }
    return size;
}

SdlTexture::SdlTexture(SDL_Texture* texture, std::weak_ptr<SDL_Renderer> renderer, bool opaque, bool renderTarget)
    : Texture(textureSize(texture).x, textureSize(texture).y, opaque, &kSdlTextureKind), m_texture(texture),
      m_renderer(std::move(renderer)), m_renderTarget(renderTarget), m_drawsOpaque(opaque) {
    if (m_texture != nullptr) {
        SDL_SetTextureScaleMode(m_texture, SDL_ScaleModeLinear);
    }
}

SdlTexture::SdlTexture(std::unique_ptr<PictureSource> picture, std::weak_ptr<SDL_Renderer> renderer, bool opaque)
    : Texture(picture->getFullSize().x, picture->getFullSize().y, opaque, &kSdlTextureKind), m_texture(nullptr),
      m_renderer(std::move(renderer)), m_picture(std::move(picture)), m_renderTarget(false), m_drawsOpaque(opaque) {}

SdlTexture::~SdlTexture() {
    if (m_texture != nullptr && !m_renderer.expired()) {
        SDL_DestroyTexture(m_texture);
    }
}

SdlTexture* SdlTexture::of(Texture* texture) {
    return texture != nullptr && texture->getKind() == &kSdlTextureKind ? static_cast<SdlTexture*>(texture) : nullptr;
}

SDL_Texture* SdlTexture::get() const {
    return m_renderer.expired() ? nullptr : m_texture;
}

void SdlTexture::replace(SDL_Texture* texture) {
    if (m_texture != nullptr && !m_renderer.expired()) {
        SDL_DestroyTexture(m_texture);
    }
    m_texture = texture;
    if (m_texture != nullptr) {
        SDL_SetTextureScaleMode(m_texture, SDL_ScaleModeLinear);
    }
    // The next draw hands the chosen sampling to the new texture.
    m_appliedFilter = Filter::Linear;
}

bool SdlTexture::isRenderTarget() const {
    return m_renderTarget;
}

bool SdlTexture::drawsOpaque() const {
    return m_drawsOpaque;
}

void SdlTexture::setDrawsOpaque(bool opaque) {
    m_drawsOpaque = opaque;
}

void SdlTexture::applyFilter() {
    SDL_Texture* texture = get();
    if (texture == nullptr || getFilter() == m_appliedFilter) {
        return;
    }
    m_appliedFilter = getFilter();
    SDL_SetTextureScaleMode(texture, m_appliedFilter == Filter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

PictureSource* SdlTexture::getPictureSource() const {
    return m_picture.get();
}

void SdlTexture::releasePictureSource() {
    m_picture.reset();
}

void SdlTexture::arrive(std::unique_ptr<PictureSource> picture, bool opaque) {
    m_picture = std::move(picture);
    m_drawsOpaque = opaque;
    markRevised();
}

std::size_t SdlTexture::getHeldBytes() const {
    const SDL_Point size = textureSize(get());
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * BytesPerPixel;
}

} // namespace engine::sdl
