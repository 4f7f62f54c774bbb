// Fills a settings store with arbitrary keys, types and values, then builds every screen and
// popup of the game over it (the puzzle of the day's and the statistics' included) with the headless engine and runs a
// few frames of each, pressing the back key where it does not end the game. Nothing may crash, hang, leak or read out
// of bounds, whatever the store holds: values of the wrong type, out of range, or records that do not parse.
//
// Input: a seed byte, then entries. An entry is a key choice (two bytes: below 0xF000 one of
// the keys the game uses, chosen by value; above, a key of the next byte's length spelled out),
// a type byte (int, bool or string) and the value (four bytes, one byte, or a two-byte length
// and that many bytes).
#include "CalendarDate.hpp"
#include "DailyCalendarScreen.hpp"
#include "DailyResultScreen.hpp"
#include "GameSceneNew.hpp"
#include "GameSetup.hpp"
#include "GridSizeModes.hpp"
#include "HomeSceneNew.hpp"
#include "LevelSelector.hpp"
#include "ResultScreen.hpp"
#include "SettingsKeys.hpp"
#include "SettingsPopup.hpp"
#include "ShoppingPopup.hpp"
#include "SplashScene.hpp"
#include "StatsScreen.hpp"
#include "Today.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/platform/NullAudioEngine.hpp"
#include "engine/platform/NullPlatformServices.hpp"
#include "engine/render/NullBackend.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/Scene.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerScreen = 20;
// The date the puzzle of the day goes by, for inputs that name the days around it.
constexpr CalendarDate kToday{2027, 1, 20};

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// Every key the screens read, for category numbers and grid sizes in and just out of range.
std::vector<std::string> makeKnownKeys() {
    std::vector<std::string> keys = {
        std::string(SettingsKeys::kTotalCoins),       std::string(SettingsKeys::kSoundsEnabled),
        std::string(SettingsKeys::kLevelCategory),    std::string(SettingsKeys::kLevelNumber),
        std::string(SettingsKeys::kLevelMode),        std::string(SettingsKeys::kGridSize),
        std::string(SettingsKeys::kCurrentLevelTime), std::string(SettingsKeys::kCurrentLevelMaxTime),
    };
    for (const int level : {-1, 0, 1, 2, 12, 24, 25, 100000}) {
        keys.push_back(SettingsKeys::levelUnlocked(level));
        for (int cells = 4; cells <= 13; ++cells) {
            const std::string mode = GridSizeModes::modeName(cells);
            for (const std::string& key :
                 {SettingsKeys::savedGridSize(level, mode), SettingsKeys::savedTime(level, mode),
                  SettingsKeys::savedWordVector(level, mode), SettingsKeys::savedFoundWordVector(level, mode),
                  SettingsKeys::savedGrid(level, mode), SettingsKeys::levelGridComplete(level, cells)}) {
                keys.push_back(key);
            }
        }
    }
    // The puzzle of the day's and the statistics', for days around the fuzzer's today.
    for (const std::string_view key :
         {SettingsKeys::kDailyDate, SettingsKeys::kStatsPuzzlesPlayed, SettingsKeys::kStatsPuzzlesFinished,
          SettingsKeys::kStatsWordsFound, SettingsKeys::kStatsHintsUsed, SettingsKeys::kStatsDailyStreak,
          SettingsKeys::kStatsDailyBestStreak, SettingsKeys::kStatsDailyLastKept}) {
        keys.emplace_back(key);
    }
    for (int cells = 4; cells <= 13; ++cells) {
        for (const std::string& key :
             {SettingsKeys::statsGridFinished(cells), SettingsKeys::statsGridBestSeconds(cells),
              SettingsKeys::statsGridTotalSeconds(cells)}) {
            keys.push_back(key);
        }
    }
    for (const char* day : {"2027-01-20", "2027-01-19", "2027-01-01", "2026-12-31", "2027-1-20"}) {
        for (const std::string& key :
             {SettingsKeys::dailySavedGridSize(day), SettingsKeys::dailySavedTime(day),
              SettingsKeys::dailySavedWordVector(day), SettingsKeys::dailySavedFoundWordVector(day),
              SettingsKeys::dailySavedGrid(day), SettingsKeys::dailyHints(day), SettingsKeys::dailyHintedWords(day),
              SettingsKeys::dailyComplete(day), SettingsKeys::dailySeconds(day), SettingsKeys::dailyOnTheDay(day)}) {
            keys.push_back(key);
        }
    }
    return keys;
}

const std::vector<std::string>& knownKeys() {
    static const std::vector<std::string> keys = makeKnownKeys();
    return keys;
}

// Reads the input from the front; past its end every read gives zeros.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    [[nodiscard]] bool atEnd() const { return m_pos >= m_size; }

    std::uint8_t byte() { return atEnd() ? 0 : m_data[m_pos++]; }

    std::uint32_t number(int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            value |= static_cast<std::uint32_t>(byte()) << (8 * i);
        }
        return value;
    }

    std::string text(std::size_t length) {
        const std::size_t available = atEnd() ? 0 : std::min(length, m_size - m_pos);
        std::string out(reinterpret_cast<const char*>(m_data + m_pos), available);
        m_pos += available;
        return out;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

std::unique_ptr<engine::MemorySettingsStore> storeFrom(Reader& input) {
    auto store = std::make_unique<engine::MemorySettingsStore>();
    while (!input.atEnd()) {
        const std::uint32_t choice = input.number(2);
        const std::string key = choice < 0xF000 ? knownKeys()[choice % knownKeys().size()] : input.text(input.byte());
        switch (input.byte() % 3) {
        case 0:
            store->setIntegerForKey(key, static_cast<int>(input.number(4)));
            break;
        case 1:
            store->setBoolForKey(key, (input.byte() & 1) != 0);
            break;
        default:
            store->setStringForKey(key, input.text(input.number(2)));
            break;
        }
    }
    return store;
}

// The engine as the application sets it up for a 540 x 960 phone frame, made once: the game's
// services live as long as the process, as they do in the game.
engine::Director& director() {
    static const std::unique_ptr<engine::Director> instance = [] {
        auto made = std::make_unique<engine::Director>(std::make_unique<engine::NullBackend>(VT_RESOURCES_DIR));
        auto view = engine::View::createWithFrameSize("fuzz", {540.0f, 960.0f});
        view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
        made->setView(std::move(view));
        made->setContentScaleFactor(2048.0f / 480.0f);
        made->setAssetFiles(std::make_unique<engine::AssetFiles>(VT_RESOURCES_DIR));
        made->setAudioEngine(std::make_unique<engine::NullAudioEngine>());
        made->setPlatformServices(std::make_unique<engine::NullPlatformServices>());
        made->setSettingsStore(std::make_unique<engine::MemorySettingsStore>());
        made->runWithScene(engine::Scene::create());
        made->mainLoop(kFrame);
        return made;
    }();
    return *instance;
}

void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        director().mainLoop(kFrame);
    }
}

void pressBack() {
    engine::EventDispatcher& dispatcher = director().getEventDispatcher();
    dispatcher.dispatchKey(engine::KeyCode::Back, true);
    dispatcher.dispatchKey(engine::KeyCode::Back, false);
    runFrames(2);
}

struct Screen {
    std::function<std::unique_ptr<engine::Scene>()> createScene;
    // The title screen's back key ends the game.
    bool backKeyStays;
};

void show(const Screen& screen) {
    std::unique_ptr<engine::Scene> scene = screen.createScene();
    require(scene != nullptr);
    director().replaceScene(std::move(scene));
    runFrames(kFramesPerScreen);
    if (screen.backKeyStays) {
        pressBack();
    }
}

// Both popups over whatever screen is running.
void showPopups() {
    engine::Scene* scene = director().getRunningScene();
    require(scene != nullptr);
    std::unique_ptr<SettingsPopup> settings = SettingsPopup::create();
    std::unique_ptr<ShoppingPopup> shop = ShoppingPopup::create();
    require(settings != nullptr && shop != nullptr);
    scene->addChild(std::move(settings));
    scene->addChild(std::move(shop));
    runFrames(kFramesPerScreen);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Log::ScopedCapture quiet([](std::string_view, std::string_view) {});
    Reader input(data, size);
    // The game's services as the application builds them, their randomness from the input.
    static_cast<void>(app::installGameServices(input.byte()));
    Today::getInstance()->fix(kToday);
    director().setSettingsStore(storeFrom(input));

    const Screen screens[] = {
        {&SplashScene::createScene, false},      {&HomeSceneNew::createScene, true},
        {&LevelSelector::createScene, true},     {&GameSceneNew::createScene, true},
        {&ResultScreen::createScene, false},     {&DailyCalendarScreen::createScene, true},
        {&GameSceneNew::createDailyScene, true}, {[] { return DailyResultScreen::createScene(true); }, true},
        {&StatsScreen::createScene, true},
    };
    for (const Screen& screen : screens) {
        show(screen);
        showPopups();
    }
    require(!director().hasEnded());
    // Leave nothing of this input running into the next.
    director().replaceScene(engine::Scene::create());
    runFrames(2);
    return 0;
}
