#include "engine/sdl/SdlBackend.hpp"

#include "DrawTarget.hpp"
#include "HiddenCommands.hpp"
#include "ImageInit.hpp"
#include "NativeWindow.hpp"
#include "PictureCache.hpp"
#include "PixelMapping.hpp"
#include "QuadPlacement.hpp"
#include "SdlTextHandle.hpp"
#include "SdlTexture.hpp"
#include "TextRasterizer.hpp"
#include "TriangleDrawing.hpp"
#include "TtfInit.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/ClipStack.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/TextHandle.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/ViewMapping.hpp"
#include "engine/sdl/SdlWindow.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr std::array<int, 6> QuadIndices{0, 1, 2, 0, 2, 3};

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Color toSdlColor(Color4B color) {
    return {color.r, color.g, color.b, color.a};
}

Uint8 toByte(float channel) {
    return static_cast<Uint8>(std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255.0f));
}

// The custom steps of a render target pass draw in the target's pixels, y up.
class TargetDrawContext final : public CustomDrawContext {
public:
    TargetDrawContext(SDL_Renderer* renderer, float targetHeight, std::vector<SDL_Vertex>& scratch)
        : m_renderer(renderer), m_targetHeight(targetHeight), m_scratch(scratch) {}

    void drawTriangles(const std::vector<ColoredVertex>& vertices) override {
        sdl::drawColoredTriangles(m_renderer, vertices, sdl::PixelMapping::forTarget(m_targetHeight), m_scratch, false);
    }

private:
    SDL_Renderer* m_renderer;
    float m_targetHeight;
    std::vector<SDL_Vertex>& m_scratch;
};

template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

struct SdlBackend::Impl {
    Impl(const SdlWindow& window, const Config& config)
        : weakRenderer(window.getNative().renderer), pictures(weakRenderer, AssetFiles(config.assetRoot)),
          text(weakRenderer, AssetFiles(config.assetRoot), config.systemFont, config.textCacheCapacity,
               config.textCacheBytes),
          software(isSoftware(window.getNative().renderer.get())) {}

    [[nodiscard]] std::shared_ptr<Texture> makeTarget(int pixelWidth, int pixelHeight, const char* what);
    /// Tells each picture the list draws the size it is drawn at, then fits them, so that no
    /// picture is drawn from fewer pixels than it shows.
    void fitPictures(const DrawList& list);
    /// Returns true for the picture's first use in this frame.
    bool notePictureUse(sdl::PictureSource& picture, const SpriteQuad& quad, Texture::Filter filter) const;
    /// Makes a picture kept smaller whole before a draw that the clip cuts (and keeps a whole one
    /// so): SDL stretches what shows of a cut picture from the matching part of it, which no
    /// smaller copy holds.
    void keepWholeIfCut(SDL_Renderer* renderer, sdl::SdlTexture& texture, const std::array<SDL_Vertex, 4>& corners);
    [[nodiscard]] std::size_t frameBufferBytes() const;

    /// A translucent fill first on a frame still holding only its black clear is filled with its
    /// colour over black, unblended, in the software renderer.
    void drawBatch(SDL_Renderer* renderer, const TriangleBatch& batch);
    void drawSprite(SDL_Renderer* renderer, const SpriteQuad& quad);
    void drawText(SDL_Renderer* renderer, const TextQuad& quad);
    void runPass(SDL_Renderer* renderer, const RenderTargetPass& pass);
    void beginLayer(SDL_Renderer* renderer, const LayerPaintBegin& begin);
    void endLayer(SDL_Renderer* renderer);
    void showLayer(SDL_Renderer* renderer, const LayerShow& show);
    /// Draws into the innermost target again, under its clip.
    void resumeTarget(SDL_Renderer* renderer) const;
    /// Sets the renderer's clip to the one in force in the innermost target.
    void applyClip(SDL_Renderer* renderer) const;
    /// Returns whether the quad was drawn with blending.
    bool drawTexturedQuad(SDL_Renderer* renderer, sdl::SdlTexture& texture, const std::array<SDL_Vertex, 4>& corners,
                          bool opaque);

    std::weak_ptr<SDL_Renderer> weakRenderer;
    sdl::TtfInit ttf;
    sdl::ImageInit image;
    sdl::PictureCache pictures;
    sdl::TextRasterizer text;
    ViewMapping view;
    // The frame first, then each layer being painted inside the one before.
    std::vector<sdl::DrawTarget> targets;
    // Per command of the frame being drawn.
    std::vector<bool> hidden;
    FrameStats stats;
    std::vector<SDL_Vertex> scratch;
    // The software renderer's blending is exact integer arithmetic, which drawing relies on.
    bool software;
    // Until something is drawn on the frame, it holds only the black clear.
    bool frameCleared = true;
    std::uint64_t frame = 0;
    std::vector<sdl::SdlTexture*> framePictures;
    // Held weakly: a render target is freed with its last user.
    std::vector<std::weak_ptr<sdl::SdlTexture>> renderTargets;
};

void SdlBackend::Impl::fitPictures(const DrawList& list) {
    ++frame;
    for (const DrawCommand& command : list.commands) {
        const auto* quad = std::get_if<SpriteQuad>(&command);
        auto* texture = quad != nullptr ? sdl::SdlTexture::of(quad->texture.get()) : nullptr;
        sdl::PictureSource* picture = texture != nullptr ? texture->getPictureSource() : nullptr;
        if (picture != nullptr && notePictureUse(*picture, *quad, texture->getFilter())) {
            framePictures.push_back(texture);
        }
    }
    for (sdl::SdlTexture* picture : framePictures) {
        pictures.fit(*picture);
    }
    framePictures.clear();
}

bool SdlBackend::Impl::notePictureUse(sdl::PictureSource& picture, const SpriteQuad& quad,
                                      Texture::Filter filter) const {
    const SDL_Point full = picture.getFullSize();
    const std::optional<sdl::RectCopy> copy =
        sdl::asRectCopy(sdl::pixelCorners(quad, sdl::PixelMapping::forView(view)), full);
    // Only a linear stretch of the whole picture into a rectangle draws the same from fewer pixels.
    const bool whole =
        copy && copy->source.x == 0 && copy->source.y == 0 && copy->source.w == full.x && copy->source.h == full.y;
    if (!whole || filter != Texture::Filter::Linear) {
        return picture.noteWholeUse(frame);
    }
    // SDL's renderer copies into whole pixels, dropping the fractions of the rectangle's size.
    return picture.noteUse({static_cast<int>(copy->destination.w), static_cast<int>(copy->destination.h)}, frame);
}

std::size_t SdlBackend::Impl::frameBufferBytes() const {
    const std::shared_ptr<SDL_Renderer> native = weakRenderer.lock();
    int width = 0;
    int height = 0;
    if (!software || !native || SDL_GetRendererOutputSize(native.get(), &width, &height) != 0) {
        return 0;
    }
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U;
}

void SdlBackend::Impl::applyClip(SDL_Renderer* renderer) const {
    const sdl::DrawTarget& target = targets.back();
    if (!target.clips.isClipping()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const Rect& clip = target.clips.current();
    // Whole pixels that the rectangle touches, so an edge at a fraction of a pixel is kept.
    const SDL_FPoint topLeft = target.toPixels({clip.origin.x, clip.origin.y + clip.size.height});
    const SDL_FPoint bottomRight = target.toPixels({clip.origin.x + clip.size.width, clip.origin.y});
    const int left = static_cast<int>(std::floor(topLeft.x));
    const int top = static_cast<int>(std::floor(topLeft.y));
    const SDL_Rect rect{left, top, std::max(0, static_cast<int>(std::ceil(bottomRight.x)) - left),
                        std::max(0, static_cast<int>(std::ceil(bottomRight.y)) - top)};
    if (rect.w == 0 || rect.h == 0) {
        // SDL takes an empty rectangle as no clip at all; one pixel off-frame clips everything.
        const SDL_Rect nothing{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer, &nothing);
        return;
    }
    SDL_RenderSetClipRect(renderer, &rect);
}

void SdlBackend::Impl::drawBatch(SDL_Renderer* renderer, const TriangleBatch& batch) {
    const bool onClearedFrame = software && frameCleared && targets.size() == 1;
    sdl::drawColoredTriangles(renderer, batch.vertices, targets.back().toPixels, scratch, onClearedFrame);
    ++stats.triangleBatches;
}

bool SdlBackend::Impl::drawTexturedQuad(SDL_Renderer* renderer, sdl::SdlTexture& texture,
                                        const std::array<SDL_Vertex, 4>& corners, bool opaque) {
    SDL_Texture* native = texture.get();
    if (native == nullptr) {
        return false;
    }
    texture.applyFilter();
    if (const std::optional<sdl::RectCopy> copy = sdl::asRectCopy(corners, sdl::textureSize(native))) {
        const SDL_Color color = corners[0].color;
        SDL_SetTextureColorMod(native, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(native, color.a);
        // A turned or flipped copy goes through a scratch surface whose margins must stay clear.
        const bool plain = copy->angle == 0.0 && copy->flip == SDL_FLIP_NONE;
        const bool blended = !opaque || !plain;
        SDL_SetTextureBlendMode(native, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        if (plain) {
            SDL_RenderCopyF(renderer, native, &copy->source, &copy->destination);
        } else {
            SDL_RenderCopyExF(renderer, native, &copy->source, &copy->destination, copy->angle, nullptr, copy->flip);
        }
        return blended;
    }
    // Skewed or unevenly tinted: triangles, with the tint in the vertex colours only.
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
    SDL_SetTextureBlendMode(native, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, native, corners.data(), static_cast<int>(corners.size()), QuadIndices.data(),
                       static_cast<int>(QuadIndices.size()));
    return !opaque;
}

void SdlBackend::Impl::keepWholeIfCut(SDL_Renderer* renderer, sdl::SdlTexture& texture,
                                      const std::array<SDL_Vertex, 4>& corners) {
    sdl::PictureSource* picture = texture.getPictureSource();
    if (picture == nullptr || SDL_RenderIsClipEnabled(renderer) == SDL_FALSE) {
        return;
    }
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    if (!sdl::isCutBy(clip, corners)) {
        return;
    }
    // Noted even when it is whole already, so that it does not shrink while cut.
    picture->noteWholeUse(frame);
    if (!picture->isKeptWhole()) {
        pictures.fit(texture);
    }
}

void SdlBackend::Impl::drawSprite(SDL_Renderer* renderer, const SpriteQuad& quad) {
    sdl::SdlTexture* texture = sdl::SdlTexture::of(quad.texture.get());
    if (texture == nullptr) {
        return;
    }
    const std::array<SDL_Vertex, 4> corners = sdl::pixelCorners(quad, targets.back().toPixels);
    keepWholeIfCut(renderer, *texture, corners);
    // A faded quad must blend even over an opaque picture.
    const bool opaque = texture->drawsOpaque() && sdl::allOpaque(quad.corners.data(), quad.corners.data() + 4);
    const bool blended = drawTexturedQuad(renderer, *texture, corners, opaque);
    ++(blended ? stats.blendedQuads : stats.unblendedQuads);
}

void SdlBackend::Impl::drawText(SDL_Renderer* renderer, const TextQuad& quad) {
    const sdl::SdlTextHandle* handle = sdl::SdlTextHandle::of(quad.handle.get());
    if (handle == nullptr) {
        return;
    }
    const float viewScale = view.scale;
    // The handle holds the raster at the scale it was measured at, which is the view's unless
    // the view changed since.
    const sdl::TextRaster& unscaled =
        handle->getPixelsPerPoint() == viewScale ? handle->measured() : text.rasterFor(handle->getStyle(), viewScale);
    if (unscaled.pixelWidth <= 0 || unscaled.pixelHeight <= 0) {
        return;
    }
    // The box is as wide as the measured text under the node's world scale; rasterise at that size.
    const Vec2 bottomLeft = quad.corners[0];
    const Vec2 bottomRight = quad.corners[1];
    const Vec2 topRight = quad.corners[2];
    const Vec2 topLeft = quad.corners[3];
    const float worldScale = bottomLeft.distance(bottomRight) * viewScale / static_cast<float>(unscaled.pixelWidth);
    const sdl::TextRaster& resized = handle->rasterAt(viewScale * worldScale, text);
    if (!handle->isExact()) {
        ++stats.steppedTexts;
    }
    // Wrapped text made at another size may break its lines elsewhere; rather than squeeze a line
    // more or less into the measured box, the measured raster is drawn at the size on screen.
    const sdl::TextRaster& raster = resized.lineCount == unscaled.lineCount ? resized : unscaled;
    const float boxHeight = bottomLeft.distance(topLeft);
    if (!raster.texture || boxHeight <= 0.0f) {
        return;
    }
    // A box of fixed height may be taller than the text, which then sits at its top unstretched.
    const float textHeight = static_cast<float>(unscaled.pixelHeight) / viewScale * worldScale;
    const float downward = textHeight / boxHeight;
    // What shows of the text is centred where the font's line box is.
    const Vec2 lift = (topLeft - bottomLeft) * ((raster.visibleMiddle - 0.5f) * downward);
    const std::array<Vec2, 4> placed{{topLeft + (bottomLeft - topLeft) * downward + lift,
                                      topRight + (bottomRight - topRight) * downward + lift, topRight + lift,
                                      topLeft + lift}};
    static constexpr std::array<SDL_FPoint, 4> texCoords{{{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}}};
    const sdl::PixelMapping& toPixels = targets.back().toPixels;
    std::array<SDL_Vertex, 4> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {toPixels(placed[i]), toSdlColor(quad.color), texCoords[i]};
    }
    static_cast<void>(drawTexturedQuad(renderer, *raster.texture, corners, false));
    ++stats.textQuads;
}

void SdlBackend::Impl::runPass(SDL_Renderer* renderer, const RenderTargetPass& pass) {
    sdl::SdlTexture* texture = sdl::SdlTexture::of(pass.target.get());
    if (texture == nullptr || !texture->isRenderTarget() || texture->get() == nullptr) {
        return;
    }
    if (SDL_SetRenderTarget(renderer, texture->get()) != 0) {
        Log::write("RENDER", std::string("cannot draw into a render target: ") + SDL_GetError());
        return;
    }
    const Color4F clear = pass.clearColor;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, toByte(clear.r), toByte(clear.g), toByte(clear.b), toByte(clear.a));
    SDL_RenderClear(renderer);
    // Steps blend anything translucent, so a target cleared opaque stays opaque.
    texture->setDrawsOpaque(toByte(clear.a) == 255);
    TargetDrawContext context(renderer, static_cast<float>(texture->getPixelHeight()), scratch);
    for (const CustomDrawStep& step : pass.steps) {
        if (step) {
            step(context);
        }
    }
    resumeTarget(renderer);
    ++stats.renderTargetPasses;
}

void SdlBackend::Impl::beginLayer(SDL_Renderer* renderer, const LayerPaintBegin& begin) {
    sdl::SdlTexture* texture = sdl::SdlTexture::of(begin.target.get());
    // A target that cannot be drawn into still takes its commands, which then go nowhere.
    targets.push_back(sdl::DrawTarget::layer(texture, begin.pixelX, begin.pixelY, view));
    if (texture == nullptr || texture->get() == nullptr || SDL_SetRenderTarget(renderer, texture->get()) != 0) {
        targets.back().size = {0, 0};
        const SDL_Rect nothing{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer, &nothing);
        return;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    ++stats.layerPaints;
}

void SdlBackend::Impl::endLayer(SDL_Renderer* renderer) {
    if (targets.size() > 1) {
        targets.pop_back();
    }
    resumeTarget(renderer);
}

void SdlBackend::Impl::resumeTarget(SDL_Renderer* renderer) const {
    const sdl::SdlTexture* texture = targets.back().texture;
    SDL_SetRenderTarget(renderer, texture != nullptr ? texture->get() : nullptr);
    applyClip(renderer);
}

void SdlBackend::Impl::showLayer(SDL_Renderer* renderer, const LayerShow& show) {
    sdl::SdlTexture* texture = sdl::SdlTexture::of(show.texture.get());
    SDL_Texture* native = texture != nullptr ? texture->get() : nullptr;
    if (native == nullptr) {
        return;
    }
    const sdl::DrawTarget& target = targets.back();
    const SDL_Point size = sdl::textureSize(native);
    // Pixel for pixel: the layer's pixels are the ones its nodes would have drawn here.
    const SDL_Rect to{show.pixelX - target.originX, show.pixelY - target.originY, size.x, size.y};
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
    SDL_SetTextureBlendMode(native, texture->drawsOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer, native, nullptr, &to);
    ++stats.layerShows;
}

std::shared_ptr<Texture> SdlBackend::Impl::makeTarget(int pixelWidth, int pixelHeight, const char* what) {
    const std::shared_ptr<SDL_Renderer> owner = weakRenderer.lock();
    if (!owner) {
        return nullptr;
    }
    SDL_Texture* texture = nullptr;
    if (pixelWidth > 0 && pixelHeight > 0) {
        texture =
            SDL_CreateTexture(owner.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pixelWidth, pixelHeight);
    }
    if (texture == nullptr) {
        Log::write("RENDER", std::string("cannot create ") + what + " of " + std::to_string(pixelWidth) + " x " +
                                 std::to_string(pixelHeight) + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A new target's pixels are undefined; it starts transparent.
    SDL_Texture* previous = SDL_GetRenderTarget(owner.get());
    SDL_SetRenderTarget(owner.get(), texture);
    SDL_SetRenderDrawColor(owner.get(), 0, 0, 0, 0);
    SDL_RenderClear(owner.get());
    SDL_SetRenderTarget(owner.get(), previous);
    auto target = std::make_shared<sdl::SdlTexture>(texture, weakRenderer, false, true);
    renderTargets.erase(
        std::remove_if(renderTargets.begin(), renderTargets.end(), [](const auto& held) { return held.expired(); }),
        renderTargets.end());
    renderTargets.push_back(target);
    return target;
}

SdlBackend::SdlBackend(const SdlWindow& window, Config config) : m_impl(std::make_unique<Impl>(window, config)) {}

SdlBackend::~SdlBackend() = default;

std::shared_ptr<Texture> SdlBackend::loadTexture(const std::string& file) {
    return m_impl->pictures.load(file);
}

bool SdlBackend::wantsAnotherFrame() const {
    return m_impl->stats.steppedTexts > 0;
}

unsigned SdlBackend::picturesArrived() {
    return m_impl->pictures.arrived();
}

std::shared_ptr<Texture> SdlBackend::createRenderTarget(int pixelWidth, int pixelHeight) {
    return m_impl->makeTarget(pixelWidth, pixelHeight, "a render target");
}

std::shared_ptr<Texture> SdlBackend::createLayerTarget(int pixelWidth, int pixelHeight) {
    return m_impl->makeTarget(pixelWidth, pixelHeight, "a layer's target");
}

std::shared_ptr<const TextHandle> SdlBackend::prepareText(const TextStyle& style) {
    const float scale = m_impl->view.scale;
    return std::make_shared<sdl::SdlTextHandle>(style, scale, m_impl->text.rasterFor(style, scale));
}

void SdlBackend::render(const DrawList& list) {
    const std::shared_ptr<SDL_Renderer> owner = m_impl->weakRenderer.lock();
    if (!owner) {
        return;
    }
    SDL_Renderer* renderer = owner.get();
    Impl& impl = *m_impl;
    impl.stats = {};
    impl.text.beginFrame();
    impl.targets.assign(1, sdl::DrawTarget::frame(impl.view));
    SDL_SetRenderTarget(renderer, nullptr);
    impl.fitPictures(list);
    // A clip left by the last frame would also limit the clear.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // The software renderer fills every pixel of every quad: what a later opaque picture over
    // the whole frame covers (a backdrop under a screen's own background) is skipped. Render
    // target passes, layers' painting and clips still run, as later frames and commands depend
    // on them.
    sdl::findHiddenCommands(list, impl.view, impl.hidden);
    impl.frameCleared = true;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const auto drawOrSkip = [&](auto draw) {
            if (impl.hidden[i]) {
                ++impl.stats.hiddenDraws;
                return;
            }
            draw();
            impl.frameCleared = impl.frameCleared && impl.targets.size() > 1;
        };
        std::visit(Overloaded{[&](const TriangleBatch& batch) { drawOrSkip([&] { impl.drawBatch(renderer, batch); }); },
                              [&](const SpriteQuad& quad) { drawOrSkip([&] { impl.drawSprite(renderer, quad); }); },
                              [&](const TextQuad& quad) { drawOrSkip([&] { impl.drawText(renderer, quad); }); },
                              [&](const RenderTargetPass& pass) { impl.runPass(renderer, pass); },
                              [&](const ClipPush& clip) {
                                  impl.targets.back().clips.push(clip.rect);
                                  impl.applyClip(renderer);
                              },
                              [&](const ClipPop& /*clip*/) {
                                  impl.targets.back().clips.pop();
                                  impl.applyClip(renderer);
                              },
                              [&](const LayerPaintBegin& begin) { impl.beginLayer(renderer, begin); },
                              [&](const LayerPaintEnd& /*end*/) { impl.endLayer(renderer); },
                              [&](const LayerShow& show) { drawOrSkip([&] { impl.showLayer(renderer, show); }); }},
                   list.commands[i]);
    }
    if (impl.targets.size() > 1) {
        // A list that left a layer open still ends on the frame.
        impl.targets.resize(1);
        SDL_SetRenderTarget(renderer, nullptr);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlBackend::setViewMapping(const ViewMapping& mapping) {
    // Measuring divides by the scale.
    if (!std::isfinite(mapping.scale) || mapping.scale <= 0.0f) {
        Log::write("RENDER", "a view scale of " + std::to_string(mapping.scale) + " pixels per point is refused");
        return;
    }
    m_impl->view = mapping;
}

unsigned SdlBackend::getTextureLoadCount() const {
    return m_impl->pictures.getLoadCount();
}

unsigned SdlBackend::getRasterCount() const {
    return m_impl->text.getRasterCount();
}

unsigned SdlBackend::getPictureFitCount() const {
    return m_impl->pictures.getFitCount();
}

SdlBackend::MemoryUsage SdlBackend::getMemoryUsage() const {
    MemoryUsage usage;
    const sdl::PictureCache::Usage pictures = m_impl->pictures.getUsage();
    usage.pictures = pictures.pictures;
    usage.pictureBytes = pictures.textureBytes;
    usage.pictureFullSizeBytes = pictures.fullSizeBytes;
    usage.pictureWaitingBytes = pictures.waitingBytes;
    usage.pictureFileBytes = pictures.fileBytes;
    const sdl::TextRasterCache& text = m_impl->text.getCache();
    usage.textRasters = static_cast<unsigned>(text.size());
    usage.textBytes = text.bytes();
    for (const std::weak_ptr<sdl::SdlTexture>& held : m_impl->renderTargets) {
        if (const std::shared_ptr<sdl::SdlTexture> target = held.lock()) {
            ++usage.renderTargets;
            usage.renderTargetBytes += target->getHeldBytes();
        }
    }
    usage.frameBytes = m_impl->frameBufferBytes();
    const sdl::FontLibrary::Usage fonts = m_impl->text.getFonts().getUsage();
    usage.fonts = fonts.fonts;
    usage.fontBytes = fonts.fileBytes;
    return usage;
}

SdlBackend::FrameStats SdlBackend::getLastFrameStats() const {
    return m_impl->stats;
}

} // namespace engine
