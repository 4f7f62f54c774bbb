#pragma once

#include "engine/actions/ActionManager.hpp"
#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Accessibility.hpp"
#include "engine/platform/Scheduler.hpp"
#include "engine/platform/SurfaceAttributes.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/DrawListBuilder.hpp"
#include "engine/render/View.hpp"
#include "engine/render/ViewMapping.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetFiles;
class AudioEngine;
class Backend;
class Node;
class PlatformServices;
class Scene;
class SettingsStore;
class TransitionFade;
class TreeContext;

/// The engine's centre: view, running scene, overlay root, clock, scheduler, actions, events
/// and the platform services. The application (or a test fixture) constructs one; while it
/// lives, getInstance() returns it. One frame is one mainLoop(dt).
class Director {
public:
    /// The live director, or nullptr.
    [[nodiscard]] static Director* getInstance();

    /// Draws through `backend`, which must outlive the director.
    explicit Director(Backend& backend);
    /// Draws through `backend`, owned.
    explicit Director(std::unique_ptr<Backend> backend);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- View ----------------------------------------------------------------------------

    /// nullptr until a view is installed.
    [[nodiscard]] View* getView() const;
    /// Installs the view; from then on every change of its mapping (a new frame size or design
    /// resolution) is handed to the backend at once; when the scale changes the text of the
    /// scenes and the overlay measures again, and then every node of them hears
    /// Node::onViewChanged(), so the screens lay themselves out for the new visible area.
    void setView(std::unique_ptr<View> view);
    /// Scene points to frame pixels, as the backend was last given it (the view's; one to one
    /// without a view).
    [[nodiscard]] const ViewMapping& getViewMapping() const;
    /// The design size (480 x 320 once the design resolution is set).
    [[nodiscard]] Size getWinSize() const;
    [[nodiscard]] Size getVisibleSize() const;
    [[nodiscard]] Vec2 getVisibleOrigin() const;
    /// The content scale factor the application chose for the frame (image pixels per point of
    /// the picture set that suits it). Pictures follow it unless an asset density is set.
    void setContentScaleFactor(float factor);
    [[nodiscard]] float getContentScaleFactor() const;
    /// Image pixels per point of the pictures the application ships, when it ships one set drawn
    /// for one density: a picture's content size is its pixel size divided by it, so it keeps its
    /// size in points on every frame. Until set (or after 0), the content scale factor.
    void setAssetPixelsPerPoint(float pixelsPerPoint);
    [[nodiscard]] float getAssetPixelsPerPoint() const;
    /// Seconds per frame the platform loop aims for.
    void setAnimationInterval(float seconds);
    [[nodiscard]] float getAnimationInterval() const;
    void setSurfaceAttributes(const SurfaceAttributes& attributes);
    [[nodiscard]] const SurfaceAttributes& getSurfaceAttributes() const;

    // --- Scenes --------------------------------------------------------------------------

    /// Runs the first scene at once (a TransitionFade starts fading in at once). When a scene
    /// runs already it is the same as replaceScene.
    void runWithScene(std::unique_ptr<Scene> scene);
    /// Replaces the running scene at the next frame; pass a TransitionFade to fade. The
    /// replaced scene is destroyed with everything in it. A later call before that frame wins.
    void replaceScene(std::unique_ptr<Scene> scene);
    /// The scene that runs (during a fade, the incoming one), or nullptr.
    [[nodiscard]] Scene* getRunningScene() const;
    /// True while a fade runs.
    [[nodiscard]] bool isInTransition() const;
    /// The root drawn above every scene (for the service stand-ins); always running.
    [[nodiscard]] Node* getOverlayRoot() const;

    // --- Frame loop ------------------------------------------------------------------------

    /// One frame of `dt` seconds: the pending scene, the fade, per-frame updates, scheduled
    /// steps and actions of running nodes, drawing, then destruction of removed nodes. Does
    /// nothing while stopped or after end(). The frame is drawn only when something it shows
    /// changed since the last one drawn (a node of the scene or the overlay, a scene change, a
    /// fade, the view, a render-target pass); otherwise the backend keeps showing that one.
    /// While the settings store is still saving a write (SettingsStore::isSaving), a frame does
    /// all but the drawing, and a later frame draws what it would have: the screen never shows
    /// what the store could still lose. The first frame drawn is the exception: it shows nothing
    /// the player did yet.
    void mainLoop(float dt);
    /// Whether the last mainLoop() drew a frame (the platform presents only those).
    [[nodiscard]] bool wasLastFrameDrawn() const;
    /// Frames drawn since the director was made.
    [[nodiscard]] unsigned long getDrawnFrames() const;
    /// Frames that had something to draw and left it to a later frame while the settings store
    /// was saving, since the director was made.
    [[nodiscard]] unsigned long getHeldFrames() const;
    /// Draws the next frame even when no node changed: what nodes already show changed under
    /// them (pictures whose files arrived after the screen was built).
    void requestRedraw();
    /// How long the platform loop may wait, for input or this many seconds, before the next frame
    /// can change anything: 0 when one is due at the frame rate (something to draw, an action,
    /// a per-frame update, a fade, a scene to start), the time until the next scheduled step is
    /// due otherwise, infinity when nothing is scheduled or the loop is stopped or ended.
    [[nodiscard]] double getSecondsUntilNextFrame() const;
    /// While stopped nothing advances and nothing is drawn.
    void stopAnimation();
    void startAnimation();
    [[nodiscard]] bool isAnimationStopped() const;
    /// Ends the engine: frames no longer run; the platform loop should quit.
    void end();
    [[nodiscard]] bool hasEnded() const;
    /// Seconds the clock advanced since the director was made.
    [[nodiscard]] double getTotalTime() const;
    [[nodiscard]] unsigned long getTotalFrames() const;
    /// True inside mainLoop.
    [[nodiscard]] bool isInFrame() const;
    /// Takes a detached node to destroy at the end of the next frame (or with the director), so
    /// callbacks still running on it are safe.
    void retireNode(std::unique_ptr<Node> node);
    /// Queues the painting of a render target for the next frame drawn.
    void queueRenderTargetPass(RenderTargetPass pass);
    /// The node tree as JSON (see SceneDump).
    [[nodiscard]] std::string dumpJson() const;
    /// The list handed to the backend in the last frame drawn.
    [[nodiscard]] const DrawList& getLastDrawList() const;

    // --- Services ------------------------------------------------------------------------

    [[nodiscard]] Backend& getBackend() const;
    [[nodiscard]] Scheduler& getScheduler();
    [[nodiscard]] ActionManager& getActionManager();
    [[nodiscard]] EventDispatcher& getEventDispatcher();
    /// The accessibility tree, what the game says, the keyboard focus (see Accessibility).
    [[nodiscard]] Accessibility& getAccessibility();
    /// The services the director's trees (its scenes and the overlay root) run on; nodes in no
    /// tree yet use them too. Lives as long as the director.
    [[nodiscard]] const std::shared_ptr<TreeContext>& getTreeContext() const;
    /// Installed by the application or a test fixture; nullptr until then.
    void setSettingsStore(std::unique_ptr<SettingsStore> settings);
    [[nodiscard]] SettingsStore* getSettings() const;
    void setAssetFiles(std::unique_ptr<AssetFiles> files);
    [[nodiscard]] AssetFiles* getAssetFiles() const;
    void setAudioEngine(std::unique_ptr<AudioEngine> audio);
    [[nodiscard]] AudioEngine* getAudioEngine() const;
    void setPlatformServices(std::unique_ptr<PlatformServices> platform);
    [[nodiscard]] PlatformServices* getPlatformServices() const;

private:
    /// Makes this the live director, with a running overlay root.
    void becomeLive();
    /// Takes the view's current mapping and design size into the backend and the overlay, and
    /// tells the scenes and the overlay of a change.
    void applyView();
    /// The trees a change of the view is told to, by index below kViewRoots: the running scene,
    /// the one fading out, the one waiting to run (and the scene a waiting fade brings in), and
    /// the overlay root; nullptr where there is none.
    [[nodiscard]] Node* viewRoot(std::size_t index) const;
    static constexpr std::size_t kViewRoots = 5;
    void applyPendingScene();
    void startTransition(std::unique_ptr<TransitionFade> transition);
    void advanceTransition(double dt);
    void finishTransition();
    /// Whether the next frame shows anything other than the last one drawn.
    [[nodiscard]] bool needsDrawing() const;
    /// Whether the settings store is still saving what this frame would show.
    [[nodiscard]] bool isSettingsSaving() const;
    void buildDrawList();
    void appendFade(float alpha);
    void purgeRetiredNodes();
    void updateSceneGraphRoots();

    // Declared first: m_backend may point into it.
    std::unique_ptr<Backend> m_ownedBackend;
    Backend* m_backend;
    // Services outlive the scenes: declared first, destroyed last.
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<AssetFiles> m_assetFiles;
    std::unique_ptr<AudioEngine> m_audio;
    std::unique_ptr<PlatformServices> m_platform;
    Scheduler m_scheduler;
    ActionManager m_actionManager;
    EventDispatcher m_eventDispatcher;
    // After the dispatcher, whose key filter it is; before the scenes, which it walks.
    Accessibility m_accessibility{*this};
    // The services as the trees see them, dropped before the services themselves: a node that
    // outlives the director finds none instead of dangling ones.
    std::shared_ptr<TreeContext> m_treeContext;
    std::unique_ptr<View> m_view;
    ViewMapping m_viewMapping;
    SurfaceAttributes m_surfaceAttributes;
    float m_contentScaleFactor = 1.0f;
    // 0: pictures follow the content scale factor.
    float m_assetPixelsPerPoint = 0.0f;
    float m_animationInterval = 1.0f / 60.0f;

    std::vector<std::unique_ptr<Node>> m_retired;
    std::unique_ptr<Node> m_overlayRoot;
    std::unique_ptr<Scene> m_runningScene;
    std::unique_ptr<Scene> m_pendingScene;
    std::unique_ptr<Scene> m_outgoingScene;
    float m_fadeDuration = 0.0f;
    double m_fadeElapsed = 0.0;
    Color3B m_fadeColor = Color3B::Black;
    bool m_inTransition = false;

    std::vector<RenderTargetPass> m_pendingPasses;
    DrawList m_drawList;
    DrawListBuilder m_builder;
    double m_totalTime = 0.0;
    unsigned long m_totalFrames = 0;
    unsigned long m_drawnFrames = 0;
    unsigned long m_heldFrames = 0;
    // Set by what the director itself changes in the picture (a scene, a fade, the view).
    bool m_redrawNeeded = true;
    bool m_lastFrameDrawn = false;
    bool m_stopped = false;
    bool m_ended = false;
    bool m_inFrame = false;
};

} // namespace engine
