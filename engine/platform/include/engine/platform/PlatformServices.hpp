#pragma once

#include <string>

namespace engine {

/// What the game asks of the platform beyond drawing and sound.
class PlatformServices {
public:
    /// Where a text handed over to be shared stands.
    enum class ShareState {
        /// Nothing prepared, or the press that prepared it went elsewhere.
        Idle,
        /// Prepared with a press that is still down.
        Prepared,
        /// Handed over; the platform has not said how it went (a share sheet is open).
        Sharing,
        /// Given to the platform's share sheet, which took it.
        Shared,
        /// Put on the clipboard.
        Copied,
        /// Neither could be done (or the player closed the share sheet).
        Failed,
    };

    virtual ~PlatformServices() = default;

    /// Opens an http: or https: address in the system browser or store application, never
    /// through a shell. Any other address is refused. Returns whether it was handed over.
    virtual bool openUrl(const std::string& url) = 0;
    /// Where a player rates the game: the store's page given natively; a build with its own
    /// home (the web page) names that instead.
    [[nodiscard]] virtual std::string rateAddress(const std::string& storePage) const { return storePage; }
    /// Ends the process with the status, after the engine has shut down.
    virtual void exitProcess(int status) = 0;

    /// Whether the player asked the device for less motion on screen (the browser's
    /// prefers-reduced-motion). No unless a platform says so.
    [[nodiscard]] virtual bool prefersReducedMotion() const;
    /// Whether the player asked the device for dark colours (the browser's prefers-color-scheme).
    /// No unless a platform says so.
    [[nodiscard]] virtual bool prefersDarkColours() const;

    /// Puts `text` on the system clipboard; false when the platform has none to take it.
    virtual bool copyToClipboard(const std::string& text) = 0;
    /// What the clipboard holds: the last text copied when the platform keeps no clipboard of
    /// its own (headless).
    [[nodiscard]] virtual std::string clipboardText() const = 0;

    /// Sharing a text is done in two steps around one press of the game's share control, since a
    /// browser lets a page share or copy only while it handles the player's own gesture (the
    /// lift of that press): prepareShare when the press goes down on the control, then
    /// confirmShare when it is lifted on it, or cancelShare when it leaves it. A platform's
    /// share sheet (the browser's navigator.share) gets the text where there is one, else the
    /// clipboard. Preparing again replaces what was prepared.
    virtual void prepareShare(const std::string& text) = 0;
    /// Shares what was prepared, at once unless the platform already did in the lift's own
    /// handler. Returns the state then; Idle when nothing was prepared.
    virtual ShareState confirmShare() = 0;
    /// The press left the control: nothing prepared is shared.
    virtual void cancelShare() = 0;
    /// Where the last share stands; a share sheet answers later (Sharing until then).
    [[nodiscard]] virtual ShareState shareState() const = 0;
};

} // namespace engine
