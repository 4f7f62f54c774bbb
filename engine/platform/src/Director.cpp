#include "engine/platform/Director.hpp"

#include "engine/core/AssetFiles.hpp"
#include "engine/core/FrameTime.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/AudioEngine.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/render/Backend.hpp"
#include "engine/render/DrawHelpers.hpp"
#include "engine/render/NullBackend.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneDump.hpp"
#include "engine/scene/TransitionFade.hpp"
#include "engine/scene/TreeContext.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

constexpr const char* kTag = "DIRECTOR";

// The live director; the application or a test fixture owns it.
Director* s_instance = nullptr;

std::unique_ptr<Backend> orNullBackend(std::unique_ptr<Backend> backend) {
    if (backend) {
        return backend;
    }
    Log::write(kTag, "no backend given: nothing will be drawn");
    return std::make_unique<NullBackend>();
}

// The director's services as its trees see them.
class DirectorServices final : public TreeContext {
public:
    explicit DirectorServices(Director& director) : m_director(director) {}

    Scheduler& getScheduler() override { return m_director.getScheduler(); }
    ActionManager& getActionManager() override { return m_director.getActionManager(); }
    EventDispatcher& getEventDispatcher() override { return m_director.getEventDispatcher(); }
    ListenerRegistry& getListenerRegistry() override { return m_director.getEventDispatcher(); }
    Backend& getBackend() override { return m_director.getBackend(); }
    [[nodiscard]] Size getWinSize() const override { return m_director.getWinSize(); }
    [[nodiscard]] float getAssetPixelsPerPoint() const override { return m_director.getAssetPixelsPerPoint(); }
    [[nodiscard]] const ViewMapping& getViewMapping() const override { return m_director.getViewMapping(); }
    void queueRenderTargetPass(RenderTargetPass pass) override { m_director.queueRenderTargetPass(std::move(pass)); }
    void retireNode(std::unique_ptr<Node> node) override { m_director.retireNode(std::move(node)); }

private:
    Director& m_director;
};

} // namespace

Director* Director::getInstance() {
    return s_instance;
}

Director::Director(Backend& backend) : m_backend(&backend) {
    becomeLive();
}

Director::Director(std::unique_ptr<Backend> backend)
    : m_ownedBackend(orNullBackend(std::move(backend))), m_backend(m_ownedBackend.get()) {
    becomeLive();
}

void Director::becomeLive() {
    if (s_instance != nullptr) {
        Log::write(kTag, "a second director replaces the live one");
    }
    s_instance = this;
    m_treeContext = std::make_shared<DirectorServices>(*this);
    setApplicationTreeContext(m_treeContext);
    m_overlayRoot = Node::create();
    m_overlayRoot->setContentSize(View::kDefaultDesignSize);
    m_overlayRoot->enterTree(m_treeContext);
    m_overlayRoot->finishEnterTransition();
    updateSceneGraphRoots();
    m_backend->setViewMapping(m_viewMapping);
    m_eventDispatcher.setKeyFilter(
        [this](KeyCode key, bool pressed) { return m_accessibility.handleKey(key, pressed); });
}

Director::~Director() {
    // Scenes go while every service they may call on is still here.
    m_pendingScene.reset();
    for (Node* root : {static_cast<Node*>(m_runningScene.get()), m_overlayRoot.get()}) {
        if (root != nullptr) {
            root->exitTree();
            root->cleanup();
        }
    }
    m_eventDispatcher.setSceneGraphRoots({});
    m_outgoingScene.reset();
    m_runningScene.reset();
    m_overlayRoot.reset();
    purgeRetiredNodes();
    m_pendingPasses.clear();
    m_drawList.commands.clear();
    m_treeContext.reset();
    if (s_instance == this) {
        s_instance = nullptr;
        setApplicationTreeContext({});
    }
}

// --- View ----------------------------------------------------------------------------------

View* Director::getView() const {
    return m_view.get();
}

void Director::setView(std::unique_ptr<View> view) {
    m_view = std::move(view);
    if (m_view) {
        m_view->setRefitHandler([this] { applyView(); });
    }
    applyView();
}

const ViewMapping& Director::getViewMapping() const {
    return m_viewMapping;
}

void Director::applyView() {
    m_overlayRoot->setContentSize(getWinSize());
    const ViewMapping mapping = m_view ? m_view->getMapping() : ViewMapping{};
    if (mapping == m_viewMapping) {
        return;
    }
    const bool rescaled = mapping.scale != m_viewMapping.scale;
    m_viewMapping = mapping;
    m_redrawNeeded = true;
    m_backend->setViewMapping(m_viewMapping);
    if (rescaled) {
        // Text measures in whole pixels, so its size in points depends on the scale.
        for (std::size_t i = 0; i < kViewRoots; ++i) {
            if (Node* root = viewRoot(i)) {
                root->notifyViewScaleChanged();
            }
        }
    }
    // Then every screen lays itself out again, with its text measured for the new scale. Each
    // root is looked up when its turn comes: a layout that asks for another scene replaces
    // (and so destroys) one that was waiting.
    for (std::size_t i = 0; i < kViewRoots; ++i) {
        if (Node* root = viewRoot(i)) {
            root->notifyViewChanged();
        }
    }
}

Node* Director::viewRoot(std::size_t index) const {
    switch (index) {
    case 0:
        return m_runningScene.get();
    case 1:
        return m_outgoingScene.get();
    case 2:
        return m_pendingScene.get();
    case 3: {
        const auto* pendingFade = dynamic_cast<const TransitionFade*>(m_pendingScene.get());
        return pendingFade != nullptr ? pendingFade->getIncomingScene() : nullptr;
    }
    default:
        return m_overlayRoot.get();
    }
}

Size Director::getWinSize() const {
    return m_view ? m_view->getDesignResolutionSize() : View::kDefaultDesignSize;
}
Size Director::getVisibleSize() const {
    return m_view ? m_view->getVisibleSize() : View::kDefaultDesignSize;
}
Vec2 Director::getVisibleOrigin() const {
    return m_view ? m_view->getVisibleOrigin() : Vec2::Zero;
}

void Director::setContentScaleFactor(float factor) {
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        Log::write(kTag, "content scale factor must be positive; kept " + std::to_string(m_contentScaleFactor));
        return;
    }
    m_contentScaleFactor = factor;
}

float Director::getContentScaleFactor() const {
    return m_contentScaleFactor;
}

void Director::setAssetPixelsPerPoint(float pixelsPerPoint) {
    if (!(pixelsPerPoint >= 0.0f) || !std::isfinite(pixelsPerPoint)) {
        Log::write(kTag, "asset pixels per point must be positive, or 0 to follow the content scale factor");
        return;
    }
    m_assetPixelsPerPoint = pixelsPerPoint;
}

float Director::getAssetPixelsPerPoint() const {
    return m_assetPixelsPerPoint > 0.0f ? m_assetPixelsPerPoint : m_contentScaleFactor;
}

void Director::setAnimationInterval(float seconds) {
    if (seconds > 0.0f && std::isfinite(seconds)) {
        m_animationInterval = seconds;
    }
}

float Director::getAnimationInterval() const {
    return m_animationInterval;
}
void Director::setSurfaceAttributes(const SurfaceAttributes& attributes) {
    m_surfaceAttributes = attributes;
}
const SurfaceAttributes& Director::getSurfaceAttributes() const {
    return m_surfaceAttributes;
}

// --- Scenes --------------------------------------------------------------------------------

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene) {
        Log::write(kTag, "runWithScene was given no scene");
        return;
    }
    if (m_runningScene || m_pendingScene) {
        replaceScene(std::move(scene));
        return;
    }
    m_pendingScene = std::move(scene);
    applyPendingScene();
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    if (!scene) {
        Log::write(kTag, "replaceScene was given no scene");
        return;
    }
    if (m_pendingScene) {
        m_retired.push_back(std::move(m_pendingScene));
    }
    m_pendingScene = std::move(scene);
}

Scene* Director::getRunningScene() const {
    return m_runningScene.get();
}
bool Director::isInTransition() const {
    return m_inTransition;
}
Node* Director::getOverlayRoot() const {
    return m_overlayRoot.get();
}

void Director::applyPendingScene() {
    if (!m_pendingScene) {
        return;
    }
    if (m_inTransition) {
        // A new change ends the fade in progress at once.
        finishTransition();
    }
    std::unique_ptr<Scene> next = std::move(m_pendingScene);
    m_redrawNeeded = true;
    if (dynamic_cast<TransitionFade*>(next.get()) != nullptr) {
        // The cast has been checked: ownership moves to the fade's own pointer in one step.
        startTransition(std::unique_ptr<TransitionFade>(static_cast<TransitionFade*>(next.release())));
        return;
    }
    if (m_runningScene) {
        m_runningScene->exitTree();
        m_runningScene->cleanup();
        m_retired.push_back(std::move(m_runningScene));
    }
    m_runningScene = std::move(next);
    m_runningScene->enterTree(m_treeContext);
    m_runningScene->finishEnterTransition();
    updateSceneGraphRoots();
}

void Director::startTransition(std::unique_ptr<TransitionFade> transition) {
    std::unique_ptr<Scene> incoming = transition->takeIncomingScene();
    m_fadeDuration = transition->getDuration();
    m_fadeColor = transition->getFadeColor();
    m_retired.push_back(std::move(transition));
    if (!incoming) {
        return;
    }
    // Blocked first, so a touch in progress is cancelled while its listener still hears it.
    m_eventDispatcher.setTouchesBlocked(true);
    m_eventDispatcher.setKeysBlocked(true);
    if (m_runningScene) {
        // The outgoing screen stops now; it is only drawn while it fades out.
        m_runningScene->exitTree();
        m_runningScene->cleanup();
        m_outgoingScene = std::move(m_runningScene);
    }
    m_runningScene = std::move(incoming);
    m_runningScene->enterTree(m_treeContext);
    m_inTransition = true;
    m_fadeElapsed = 0.0;
    updateSceneGraphRoots();
    if (m_fadeDuration <= 0.0f) {
        finishTransition();
    }
}

void Director::advanceTransition(double dt) {
    if (!m_inTransition) {
        return;
    }
    m_fadeElapsed += dt;
    if (hasReached(m_fadeElapsed, static_cast<double>(m_fadeDuration))) {
        finishTransition();
    }
}

void Director::finishTransition() {
    m_inTransition = false;
    // The fade's last veil goes.
    m_redrawNeeded = true;
    if (m_outgoingScene) {
        m_retired.push_back(std::move(m_outgoingScene));
    }
    m_eventDispatcher.setTouchesBlocked(false);
    m_eventDispatcher.setKeysBlocked(false);
    if (m_runningScene) {
        m_runningScene->finishEnterTransition();
    }
}

void Director::updateSceneGraphRoots() {
    // The overlay is drawn above the scene, so it hears touches first.
    m_eventDispatcher.setSceneGraphRoots({m_overlayRoot.get(), m_runningScene.get()});
}

// --- Frame loop ----------------------------------------------------------------------------

void Director::mainLoop(float dt) {
    if (m_stopped || m_ended) {
        return;
    }
    const double delta = std::isfinite(dt) && dt > 0.0f ? static_cast<double>(dt) : 0.0;
    m_inFrame = true;
    applyPendingScene();
    advanceTransition(delta);
    // From here on, an action started by a timer or by another action waits for the next frame.
    m_actionManager.beginFrame();
    m_scheduler.tick(delta);
    m_actionManager.update(delta);
    m_totalTime += delta;
    ++m_totalFrames;
    m_lastFrameDrawn = needsDrawing();
    if (m_lastFrameDrawn && m_drawnFrames > 0 && isSettingsSaving()) {
        // Shown before it is stored, a found word or a spent coin could come back after a crash
        // as if it never happened; the next frame draws it instead. The first frame shows nothing
        // the player did, and what the start writes (a first run's coins) it writes again after a
        // crash, so it is not kept waiting.
        m_lastFrameDrawn = false;
        m_redrawNeeded = true;
        ++m_heldFrames;
    }
    if (m_lastFrameDrawn) {
        buildDrawList();
        m_backend->render(m_drawList);
        m_redrawNeeded = m_backend->wantsAnotherFrame();
        ++m_drawnFrames;
        // What the frame shows is what a screen reader is told of; nothing removed is freed yet.
        m_accessibility.afterFrame();
    }
    m_inFrame = false;
    purgeRetiredNodes();
}

bool Director::needsDrawing() const {
    // During a fade every frame differs; the incoming scene is not drawn in its first half.
    return m_redrawNeeded || m_inTransition || !m_pendingPasses.empty() ||
           (m_runningScene && m_runningScene->hasDrawingChanged()) || m_overlayRoot->hasDrawingChanged();
}

Accessibility& Director::getAccessibility() {
    return m_accessibility;
}

bool Director::wasLastFrameDrawn() const {
    return m_lastFrameDrawn;
}

unsigned long Director::getDrawnFrames() const {
    return m_drawnFrames;
}

unsigned long Director::getHeldFrames() const {
    return m_heldFrames;
}

bool Director::isSettingsSaving() const {
    return m_settings && m_settings->isSaving();
}

void Director::requestRedraw() {
    m_redrawNeeded = true;
}

double Director::getSecondsUntilNextFrame() const {
    if (m_stopped || m_ended) {
        return std::numeric_limits<double>::infinity();
    }
    if (m_pendingScene || needsDrawing() || m_actionManager.hasRunningActions()) {
        return 0.0;
    }
    return m_scheduler.getSecondsUntilNextStep();
}

void Director::buildDrawList() {
    m_builder.begin(m_drawList);
    for (RenderTargetPass& pending : m_pendingPasses) {
        RenderTargetPass& pass = m_builder.addRenderTargetPass();
        pass.target = std::move(pending.target);
        pass.clearColor = pending.clearColor;
        pass.steps = std::move(pending.steps);
    }
    m_pendingPasses.clear();

    const Node* shown = m_runningScene.get();
    float fadeAlpha = 0.0f;
    if (m_inTransition) {
        const double half = static_cast<double>(m_fadeDuration) / 2.0;
        if (m_fadeElapsed < half) {
            shown = m_outgoingScene.get();
            fadeAlpha = static_cast<float>(m_fadeElapsed / half);
        } else {
            fadeAlpha = static_cast<float>(1.0 - (m_fadeElapsed - half) / half);
        }
    }
    if (shown != nullptr) {
        const_cast<Node*>(shown)->visit(m_builder, 1.0f);
    }
    m_overlayRoot->visit(m_builder, 1.0f);
    if (m_inTransition) {
        appendFade(std::clamp(fadeAlpha, 0.0f, 1.0f));
    }
    m_builder.finish();
}

void Director::appendFade(float alpha) {
    const Vec2 origin = getVisibleOrigin();
    const Size size = getVisibleSize();
    const Color4B color{m_fadeColor.r, m_fadeColor.g, m_fadeColor.b,
                        static_cast<std::uint8_t>(std::lround(alpha * 255.0f))};
    draw::appendQuad(m_builder.addTriangles(),
                     {origin, Vec2{origin.x + size.width, origin.y},
                      Vec2{origin.x + size.width, origin.y + size.height}, Vec2{origin.x, origin.y + size.height}},
                     color);
}

void Director::stopAnimation() {
    m_stopped = true;
}
void Director::startAnimation() {
    // A platform may have dropped what was shown while the loop stood still.
    m_redrawNeeded = m_redrawNeeded || m_stopped;
    m_stopped = false;
}
bool Director::isAnimationStopped() const {
    return m_stopped;
}
void Director::end() {
    m_ended = true;
}
bool Director::hasEnded() const {
    return m_ended;
}
double Director::getTotalTime() const {
    return m_totalTime;
}
unsigned long Director::getTotalFrames() const {
    return m_totalFrames;
}
bool Director::isInFrame() const {
    return m_inFrame;
}

void Director::retireNode(std::unique_ptr<Node> node) {
    if (node) {
        m_retired.push_back(std::move(node));
    }
}

void Director::purgeRetiredNodes() {
    // Destructors may retire more nodes; keep going until none are left.
    while (!m_retired.empty()) {
        std::vector<std::unique_ptr<Node>> batch = std::move(m_retired);
        m_retired.clear();
        batch.clear();
    }
}

void Director::queueRenderTargetPass(RenderTargetPass pass) {
    if (pass.target) {
        // What shows the target (a cached layer's picture of it) must be made again.
        pass.target->markRevised();
        m_pendingPasses.push_back(std::move(pass));
    }
}

std::string Director::dumpJson() const {
    return SceneDump::toJson(getTotalTime(), getRunningScene(), getOverlayRoot());
}
const DrawList& Director::getLastDrawList() const {
    return m_drawList;
}

// --- Services ------------------------------------------------------------------------------

Backend& Director::getBackend() const {
    return *m_backend;
}
Scheduler& Director::getScheduler() {
    return m_scheduler;
}
ActionManager& Director::getActionManager() {
    return m_actionManager;
}
EventDispatcher& Director::getEventDispatcher() {
    return m_eventDispatcher;
}
const std::shared_ptr<TreeContext>& Director::getTreeContext() const {
    return m_treeContext;
}
void Director::setSettingsStore(std::unique_ptr<SettingsStore> settings) {
    m_settings = std::move(settings);
}
SettingsStore* Director::getSettings() const {
    return m_settings.get();
}
void Director::setAssetFiles(std::unique_ptr<AssetFiles> files) {
    m_assetFiles = std::move(files);
}
AssetFiles* Director::getAssetFiles() const {
    return m_assetFiles.get();
}
void Director::setAudioEngine(std::unique_ptr<AudioEngine> audio) {
    m_audio = std::move(audio);
}
AudioEngine* Director::getAudioEngine() const {
    return m_audio.get();
}
void Director::setPlatformServices(std::unique_ptr<PlatformServices> platform) {
    m_platform = std::move(platform);
}
PlatformServices* Director::getPlatformServices() const {
    return m_platform.get();
}

} // namespace engine
