#include "AppHost.hpp"

#include "InputRouter.hpp"
#include "MemoryWatch.hpp"
#include "ScriptRunner.hpp"
#include "ScriptTarget.hpp"
#include "SettingsJson.hpp"
#include "SettingsOpening.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Touch.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/platform/AccessTree.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/NullAudioEngine.hpp"
#include "engine/platform/NullPlatformServices.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/platform/RecordingAccessOutput.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/platform/StoreLock.hpp"
#include "engine/render/View.hpp"
#include "engine/sdl/SdlAccessOutput.hpp"
#include "engine/sdl/SdlAudioEngine.hpp"
#include "engine/sdl/SdlBackend.hpp"
#include "engine/sdl/SdlFrameLoop.hpp"
#include "engine/sdl/SdlFramePacer.hpp"
#include "engine/sdl/SdlInput.hpp"
#include "engine/sdl/SdlMainLoop.hpp"
#include "engine/sdl/SdlPaths.hpp"
#include "engine/sdl/SdlPlatformServices.hpp"
#include "engine/sdl/SdlWindow.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <system_error>
#include <utility>

#ifndef VT_DEFAULT_ASSETS
#define VT_DEFAULT_ASSETS "Resources"
#endif

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr int kBadInput = 2;
constexpr int kPlatformFailure = 1;
constexpr int kStoreInUse = 3;
constexpr float kScriptFrameSeconds = 1.0f / 60.0f;
constexpr std::size_t kTextCacheCapacity = 256;
// Texts not drawn in the last two frames kept for reuse: a menu's worth at 540 x 960. A label
// growing or shrinking makes a raster a frame, which this lets go again.
constexpr std::size_t kTextCacheBytes = std::size_t{1} << 20U;

// A folder is an asset root when it holds the game's font.
bool isAssetRoot(const fs::path& folder, const fs::path& marker) {
    std::error_code error;
    return !folder.empty() && fs::is_regular_file(folder / marker, error);
}

// --assets when given (it must be a folder); else beside the executable; else the build's.
std::optional<fs::path> findAssetRoot(const Options& options, const fs::path& marker, std::ostream& errors) {
    std::error_code error;
    if (!options.assetsDir.empty()) {
        if (!fs::is_directory(options.assetsDir, error)) {
            errors << "veka-tolmik: no asset folder at '" << options.assetsDir << "'\n";
            return std::nullopt;
        }
        return fs::path(options.assetsDir);
    }
    const fs::path executable = engine::SdlPaths::executableFolder();
    for (const fs::path& candidate : {executable / "Resources", executable}) {
        if (isAssetRoot(candidate, marker)) {
            return candidate;
        }
    }
    return fs::path(VT_DEFAULT_ASSETS);
}

engine::TouchPhase toEnginePhase(script::TouchPhase phase) {
    switch (phase) {
    case script::TouchPhase::Down:
        return engine::TouchPhase::Began;
    case script::TouchPhase::Move:
        return engine::TouchPhase::Moved;
    case script::TouchPhase::Up:
        return engine::TouchPhase::Ended;
    case script::TouchPhase::Cancel:
        break;
    }
    return engine::TouchPhase::Cancelled;
}

// The platform, the engine and the application of one run, and its frame loop.
class Host final : public ScriptTarget {
public:
    Host(const Options& options, AppSetup& setup) : m_options(options), m_setup(setup) {}

    int run();

    void advanceFrames(long count) override;
    void touch(script::TouchPhase phase, engine::Vec2 point) override;
    void pressKey(engine::KeyCode key) override;
    std::string resize(int width, int height) override;
    void lifecycle(bool toBackground) override;
    std::string saveShot(const std::string& path) override;
    std::string dumpJson() override;
    std::string settingsJson() override;
    std::string accessJson() override;
    std::string press(const std::string& name) override;
    std::string setSetting(const script::SetSetting& command) override;
    std::string runAds(const script::Ads& command) override;
    std::string runVideo(const script::Video& command) override;
    std::string clipboardText() override;
    [[nodiscard]] std::optional<int> endedWithStatus() const override;

private:
    bool chooseApplication();
    /// Opens the settings store; false when another run holds it.
    bool openStore();
    bool buildPlatform(const fs::path& assetRoot);
    void launch();
    int runFrameLoop();
    /// One turn of the window's loop at real time (a frame, and the wait for input or the next
    /// due step when nothing moves); false once the game has ended.
    bool runWindowFrame();
    int runScript(std::istream& script);
    /// Routes one platform event; false when the user asked to quit.
    bool handle(const engine::InputEvent& event, bool scripted);
    void drainEvents(bool scripted);
    /// Shows the frame just drawn; a frame that drew nothing leaves the last one showing.
    void present();
    /// Draws the last frame drawn again and shows it.
    void presentAgain();
    [[nodiscard]] MemorySnapshot memorySnapshot() const;

    const Options& m_options;
    AppSetup& m_setup;
    // Declared in the order they are made; destroyed the other way round: the store's lock goes
    // after the director has closed the store.
    std::unique_ptr<engine::StoreLock> m_storeLock;
    std::unique_ptr<engine::SettingsStore> m_openedStore;
    std::unique_ptr<engine::SdlWindow> m_window;
    std::unique_ptr<engine::SdlBackend> m_backend;
    std::unique_ptr<engine::Director> m_director;
    std::unique_ptr<engine::Application> m_application;
    std::unique_ptr<InputRouter> m_router;
    engine::NullPlatformServices* m_nullPlatform = nullptr;
    std::optional<MemoryWatch> m_memoryWatch;
    engine::SdlInput m_input;
    std::optional<engine::SdlFramePacer> m_pacer;
    std::optional<engine::SdlFrameLoop> m_loop;
    // Replaces the application's first scene before the first frame; empty to keep it.
    AppSetup::SceneFactory m_startScreen;
    bool m_quitRequested = false;
    bool m_exposed = false;
};

int Host::run() {
    if (!chooseApplication()) {
        return kBadInput;
    }
    std::ifstream scriptFile;
    std::istream* script = nullptr;
    if (m_options.scriptPath == "-") {
        script = &std::cin;
    } else if (!m_options.scriptPath.empty()) {
        scriptFile.open(m_options.scriptPath, std::ios::binary);
        if (!scriptFile) {
            std::cerr << "veka-tolmik: cannot read the script '" << m_options.scriptPath << "'\n";
            return kBadInput;
        }
        script = &scriptFile;
    }
    const std::optional<fs::path> assetRoot = findAssetRoot(m_options, m_setup.systemFont, std::cerr);
    if (!assetRoot) {
        return kBadInput;
    }
    if (m_setup.installServices) {
        m_setup.installServices(m_options.seed);
    }
    if (!m_options.today.empty()) {
        const std::string refused = m_setup.setToday ? m_setup.setToday(m_options.today) : "this game has no dates";
        if (!refused.empty()) {
            std::cerr << "veka-tolmik: --today: " << refused << "\n";
            return kBadInput;
        }
    }
    if (!openStore()) {
        return kStoreInUse;
    }
    if (!buildPlatform(*assetRoot)) {
        return kPlatformFailure;
    }
    if (m_options.memoryReport) {
        m_memoryWatch.emplace([this] { return memorySnapshot(); });
    }
    launch();
    const int status = script != nullptr ? runScript(*script) : runFrameLoop();
    if (m_memoryWatch) {
        std::cout << "memory-report " << m_memoryWatch->reportJson() << std::endl;
    }
    return status;
}

bool Host::chooseApplication() {
    const std::string& start = m_options.startScreen;
    const std::vector<AppSetup::StartScreen>& screens = m_setup.startScreens;
    const auto found = std::find_if(screens.begin(), screens.end(),
                                    [&start](const AppSetup::StartScreen& screen) { return screen.name == start; });
    if (found == screens.end()) {
        std::cerr << "veka-tolmik: unknown start screen '" << start << "' ("
                  << CommandLine::choices(startScreenNames(m_setup)) << ")\n";
        return false;
    }
    m_startScreen = found->make;
    m_application = m_setup.makeApplication();
    return true;
}

bool Host::openStore() {
    // Before the window: a run turned away never shows one.
    OpenedSettings opened = openSettingsStore(m_options);
    if (!opened.refusal.empty()) {
        std::cerr << "veka-tolmik: " << opened.refusal << "\n";
        if (!m_options.headless) {
            engine::SdlWindow::showMessage(m_setup.title, m_setup.title +
                                                              " is already running with this saved game, so "
                                                              "this copy closes without touching it.");
        }
        return false;
    }
    m_storeLock = std::move(opened.lock);
    m_openedStore = std::move(opened.store);
    return true;
}

bool Host::buildPlatform(const fs::path& assetRoot) {
    engine::SdlWindow::Config config;
    config.width = m_options.frameWidth;
    config.height = m_options.frameHeight;
    config.headless = m_options.headless;
    config.title = m_setup.title;
    m_window = engine::SdlWindow::create(config);
    if (!m_window) {
        std::cerr << "veka-tolmik: cannot open a window (see the log above)\n";
        return false;
    }
    m_backend = std::make_unique<engine::SdlBackend>(
        *m_window,
        engine::SdlBackend::Config{assetRoot, assetRoot / m_setup.systemFont, kTextCacheCapacity, kTextCacheBytes});
    m_director = std::make_unique<engine::Director>(*m_backend);
    m_director->setView(engine::View::createWithFrameSize("veka-tolmik", m_window->getFramePixelSize()));
    m_director->setSettingsStore(std::move(m_openedStore));
    m_director->setAssetFiles(std::make_unique<engine::AssetFiles>(assetRoot));
    // The page mirrors the tree for screen readers; a script reads it (`access`), and the names of
    // the screens it passes are said as they come up.
    if (std::unique_ptr<engine::AccessOutput> page = engine::SdlAccessOutput::create()) {
        m_director->getAccessibility().setOutput(std::move(page));
    } else if (!m_options.scriptPath.empty()) {
        m_director->getAccessibility().setOutput(std::make_unique<engine::RecordingAccessOutput>());
    }
    if (m_options.headless) {
        m_director->setAudioEngine(std::make_unique<engine::NullAudioEngine>());
        auto platform = std::make_unique<engine::NullPlatformServices>();
        m_nullPlatform = platform.get();
        m_director->setPlatformServices(std::move(platform));
    } else {
        m_director->setAudioEngine(std::make_unique<engine::SdlAudioEngine>(assetRoot));
        m_director->setPlatformServices(std::make_unique<engine::SdlPlatformServices>());
    }
    return true;
}

void Host::launch() {
    m_router = std::make_unique<InputRouter>(*m_director, *m_application);
    // SDL's renderer takes no surface attributes; the request is recorded on the director.
    m_application->initSurfaceAttributes();
    m_application->applicationDidFinishLaunching();
    if (m_startScreen) {
        // The first scene is built as at every start, then replaced before the first frame.
        m_director->replaceScene(m_startScreen());
    }
}

int Host::runFrameLoop() {
    m_pacer.emplace(m_director->getAnimationInterval(), m_window->hasVsync());
    m_loop.emplace(*m_director, *m_pacer, [this] { present(); });
    if (m_setup.onFrameLoop) {
        m_setup.onFrameLoop(*this);
    }
    // In the browser this never returns: the page runs the frames.
    engine::SdlMainLoop::run({[this] { return runWindowFrame(); }, [this] { drainEvents(false); },
                              [this] { return m_loop->getIdleSeconds(); }, [this] { m_loop->wake(); },
                              [this] {
                                  // Screens shown before their pictures came draw them now.
                                  if (m_backend->picturesArrived() > 0) {
                                      m_director->requestRedraw();
                                  }
                              },
                              [this] { return m_director->getDrawnFrames(); }});
    return endedWithStatus().value_or(0);
}

bool Host::runWindowFrame() {
    drainEvents(false);
    if (endedWithStatus()) {
        return false;
    }
    if (m_exposed && !m_options.headless && m_director->getDrawnFrames() > 0) {
        presentAgain();
        m_exposed = false;
    }
    m_loop->runTurn();
    return true;
}

int Host::runScript(std::istream& script) {
    // The first frame shows the start at time zero, before any command.
    drainEvents(true);
    m_director->mainLoop(0.0f);
    present();
    ScriptRunner runner(*this, std::cout, std::cerr);
    return runner.run(script);
}

void Host::drainEvents(bool scripted) {
    for (const engine::InputEvent& event : m_input.poll(*m_window)) {
        if (!handle(event, scripted)) {
            m_quitRequested = true;
            return;
        }
    }
}

bool Host::handle(const engine::InputEvent& event, bool scripted) {
    if (!m_router->route(event, scripted)) {
        return false;
    }
    if (event.type == engine::InputEvent::Type::Foreground && !scripted && m_pacer) {
        // The time spent away is not a frame.
        m_pacer->reset();
    }
    if (event.type == engine::InputEvent::Type::Exposed) {
        m_exposed = true;
    }
    return true;
}

void Host::present() {
    // Headless frames stay in the software renderer's target, which is what shots read; a frame
    // that drew nothing leaves the last one showing.
    if (!m_options.headless && m_director->wasLastFrameDrawn()) {
        m_window->present();
        m_exposed = false;
    }
    if (m_memoryWatch) {
        m_memoryWatch->afterFrame();
    }
}

MemorySnapshot Host::memorySnapshot() const {
    MemorySnapshot snapshot;
    snapshot.seconds = m_director->getTotalTime();
    const engine::Scene* scene = m_director->getRunningScene();
    if (scene != nullptr && !scene->getChildren().empty()) {
        snapshot.screen = scene->getChildren().front()->getClassName();
    }
    snapshot.process = ProcessMemory::read();
    snapshot.backend = m_backend->getMemoryUsage();
    if (const engine::SettingsStore* store = m_director->getSettings()) {
        snapshot.settings = settingsMemoryUse(*store);
    }
    return snapshot;
}

void Host::presentAgain() {
    // A window's renderer may drop the frame once presented: it is drawn again from its list.
    m_backend->render(m_director->getLastDrawList());
    m_window->present();
}

void Host::advanceFrames(long count) {
    for (long i = 0; i < count && !endedWithStatus(); ++i) {
        drainEvents(true);
        m_director->mainLoop(kScriptFrameSeconds);
        present();
    }
}

void Host::touch(script::TouchPhase phase, engine::Vec2 point) {
    m_director->getEventDispatcher().dispatchTouch(toEnginePhase(phase), point);
}

void Host::pressKey(engine::KeyCode key) {
    engine::EventDispatcher& dispatcher = m_director->getEventDispatcher();
    dispatcher.dispatchKey(key, true);
    dispatcher.dispatchKey(key, false);
}

std::string Host::resize(int width, int height) {
    // Through the window's own size-changed event, as a turn or a dragged edge arrives.
    m_window->requestSize(width, height);
    return {};
}

void Host::lifecycle(bool toBackground) {
    if (toBackground) {
        m_application->applicationDidEnterBackground();
    } else {
        m_application->applicationWillEnterForeground();
    }
}

std::string Host::saveShot(const std::string& path) {
    if (!m_options.headless) {
        // A window's renderer may drop the frame once presented: draw it again to read it.
        m_backend->render(m_director->getLastDrawList());
    }
    const bool saved = m_window->savePng(path);
    if (!m_options.headless) {
        m_window->present();
    }
    return saved ? std::string() : "cannot write a PNG to " + path;
}

std::string Host::dumpJson() {
    return m_director->dumpJson();
}

std::string Host::settingsJson() {
    const engine::SettingsStore* store = m_director->getSettings();
    return store != nullptr ? SettingsJson::toJson(*store) : std::string("{}");
}

std::string Host::accessJson() {
    engine::Accessibility& access = m_director->getAccessibility();
    const engine::AccessTree tree = access.collect();
    return tree.toJson(access.getFocusId(), access.takeAnnouncements());
}

std::string Host::press(const std::string& name) {
    return m_director->getAccessibility().activateByName(name) ? std::string()
                                                               : "nothing called '" + name + "' can be pressed now";
}

std::string Host::setSetting(const script::SetSetting& command) {
    engine::SettingsStore* store = m_director->getSettings();
    if (store == nullptr) {
        return "no settings store";
    }
    if (const auto* number = std::get_if<int>(&command.value)) {
        store->setIntegerForKey(command.key, *number);
    } else if (const auto* flag = std::get_if<bool>(&command.value)) {
        store->setBoolForKey(command.key, *flag);
    } else {
        store->setStringForKey(command.key, std::get<std::string>(command.value));
    }
    return {};
}

std::string Host::runAds(const script::Ads& command) {
    return m_setup.services.runAds(command, std::cerr);
}
std::string Host::runVideo(const script::Video& command) {
    return m_setup.services.runVideo(command, std::cerr);
}

std::string Host::clipboardText() {
    const engine::PlatformServices* platform = m_director->getPlatformServices();
    return platform != nullptr ? platform->clipboardText() : std::string();
}

std::optional<int> Host::endedWithStatus() const {
    if (m_quitRequested) {
        return 0;
    }
    if (m_director && m_director->hasEnded()) {
        const std::optional<int> status = m_nullPlatform != nullptr ? m_nullPlatform->getExitStatus() : std::nullopt;
        return status.value_or(0);
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> startScreenNames(const AppSetup& setup) {
    std::vector<std::string> names;
    for (const AppSetup::StartScreen& screen : setup.startScreens) {
        names.push_back(screen.name);
    }
    return names;
}

int runApp(const Options& options, AppSetup& setup) {
    if (options.showHelp) {
        std::cout << CommandLine::usage(startScreenNames(setup));
        return 0;
    }
    Host host(options, setup);
    return host.run();
}

} // namespace app
