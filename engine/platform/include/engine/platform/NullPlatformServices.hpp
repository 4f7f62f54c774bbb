#pragma once

#include "engine/platform/PlatformServices.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Platform services that open nothing and never exit: they record what was asked, for tests
/// and the headless driver. Addresses are checked as the real services check them. The
/// clipboard is a copy kept here; a share has no sheet to go to and is copied.
class NullPlatformServices final : public PlatformServices {
public:
    /// Records an address that isOpenableUrl() accepts and returns true; refuses any other with
    /// one log line.
    bool openUrl(const std::string& url) override;
    /// Records the status; the process goes on.
    void exitProcess(int status) override;
    /// What setPreferences() last said; no and no until then.
    [[nodiscard]] bool prefersReducedMotion() const override;
    [[nodiscard]] bool prefersDarkColours() const override;

    /// The device preferences to report, for tests of what follows them.
    void setPreferences(bool reducedMotion, bool darkColours);

    /// Keeps `text` as the clipboard's.
    bool copyToClipboard(const std::string& text) override;
    [[nodiscard]] std::string clipboardText() const override;
    void prepareShare(const std::string& text) override;
    /// Copies what was prepared: Copied, or Idle when nothing was.
    ShareState confirmShare() override;
    void cancelShare() override;
    [[nodiscard]] ShareState shareState() const override;

    /// The accepted addresses, in call order.
    [[nodiscard]] const std::vector<std::string>& getOpenedUrls() const;
    /// The status of the last exitProcess() call, if any.
    [[nodiscard]] std::optional<int> getExitStatus() const;

private:
    std::vector<std::string> m_openedUrls;
    std::optional<int> m_exitStatus;
    bool m_prefersReducedMotion = false;
    bool m_prefersDarkColours = false;
    std::string m_clipboard;
    std::string m_prepared;
    ShareState m_shareState = ShareState::Idle;
};

} // namespace engine
