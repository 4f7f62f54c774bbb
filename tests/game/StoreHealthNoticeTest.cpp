#include "StoreHealthNotice.hpp"

#include "EngineTestFixture.hpp"
#include "GameAlert.hpp"
#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/scene/Label.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A store in memory that says of itself what the test asks.
class StoreOfHealth final : public engine::SettingsStore {
public:
    explicit StoreOfHealth(engine::SettingsStoreHealth health) : m_health(health) {}
    [[nodiscard]] int getIntegerForKey(const std::string& key, int value) const override {
        return m_values.getIntegerForKey(key, value);
    }
    [[nodiscard]] bool getBoolForKey(const std::string& key, bool value) const override {
        return m_values.getBoolForKey(key, value);
    }
    [[nodiscard]] std::string getStringForKey(const std::string& key, const std::string& value) const override {
        return m_values.getStringForKey(key, value);
    }
    void setIntegerForKey(const std::string& key, int value) override { m_values.setIntegerForKey(key, value); }
    void setBoolForKey(const std::string& key, bool value) override { m_values.setBoolForKey(key, value); }
    void setStringForKey(const std::string& key, const std::string& value) override {
        m_values.setStringForKey(key, value);
    }
    void beginBatch() override {}
    void commitBatch() override {}
    [[nodiscard]] std::vector<engine::SettingsEntry> allEntries() const override { return m_values.allEntries(); }
    [[nodiscard]] engine::SettingsStoreHealth getHealth() const override { return m_health; }

private:
    engine::MemorySettingsStore m_values;
    engine::SettingsStoreHealth m_health;
};

class StoreHealthNoticeTest : public EngineTestFixture {
protected:
    StoreHealthNoticeTest() : EngineTestFixture(VT_RESOURCES_DIR) { setFrameSize({540.0f, 960.0f}); }

    // The texts of the labels over the screens.
    std::vector<std::string> overlayTexts() {
        std::vector<std::string> texts;
        for (const auto& child : director().getOverlayRoot()->getChildren()) {
            for (const auto& part : child->getChildren()) {
                if (const auto* label = dynamic_cast<const engine::Label*>(part.get())) {
                    texts.push_back(label->getString());
                }
            }
        }
        return texts;
    }
};

} // namespace

TEST_F(StoreHealthNoticeTest, SaysWhatThePlayerMustKnowOverTheScreensAndNothingOfASoundStore) {
    struct Case {
        bool lost;
        bool notKept;
        std::vector<std::string> texts;
    };
    const std::string lost = StoreHealthNotice::kLostText;
    const std::string notSaved = StoreHealthNotice::kNotSavedText;
    const Case cases[] = {
        {false, false, {}}, {true, false, {lost}}, {false, true, {notSaved}}, {true, true, {lost + ". " + notSaved}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lost) + " " + std::to_string(c.notKept));
        runEmptyScene();
        const StoreOfHealth store({c.lost, c.notKept});
        EXPECT_EQ(StoreHealthNotice::showFor(store), !c.texts.empty());
        EXPECT_EQ(overlayTexts(), c.texts);
        runSeconds(StoreHealthNotice::kDuration + 0.1f);
        EXPECT_TRUE(overlayTexts().empty()) << "the notice goes after its time";
    }
}
