#pragma once

#include "engine/input/KeyCode.hpp"
#include "engine/platform/AccessTree.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AccessOutput;
class DrawNode;
class Director;
class Node;

/// The director's accessibility service: the tree of what runs (AccessTree), published to the
/// platform's output whenever it changes, what the game says (announce), the activation of an
/// entry by its id (the browser's mirrored DOM buttons), and the keyboard focus.
///
/// Keyboard focus: Tab and Tab with Shift (BackTab) move it over the buttons, switches and grids
/// in reading order, round and round, and show a ring around the one it is on; Enter and Space
/// press a focused button or switch; the arrows move it too on a screen without a grid. Keys act
/// on release; the presses of the keys it uses reach no screen. Everything else (the back key,
/// keys with the focus on a grid or nowhere) goes on to the screens. When the entry with the
/// focus goes (a new screen, a popup opened), a shown ring moves to the first stop of what
/// replaced it.
///
/// The tree is collected after each drawn frame while an output is installed or the ring shows;
/// without either the service costs nothing per frame. A newly topmost screen or dialog has its
/// name said.
class Accessibility {
public:
    /// The name of the ring's drawing node, under the overlay root while it shows.
    static constexpr const char* kFocusRingName = "focus-ring";
    /// At most this many announcements wait for takeAnnouncements().
    static constexpr std::size_t kKeptAnnouncements = 64;

    explicit Accessibility(Director& director);
    ~Accessibility();
    Accessibility(const Accessibility&) = delete;
    Accessibility& operator=(const Accessibility&) = delete;

    /// Where trees and announcements go; nullptr for nowhere.
    void setOutput(std::unique_ptr<AccessOutput> output);
    [[nodiscard]] AccessOutput* getOutput() const;

    /// The tree as it stands now.
    [[nodiscard]] AccessTree collect();
    /// Says `text` through the output (politely) and keeps it for takeAnnouncements().
    void announce(const std::string& text);
    /// What was said since the last call, oldest first (at most kKeptAnnouncements).
    [[nodiscard]] std::vector<std::string> takeAnnouncements();

    /// Presses the running entry `id` as its AccessInfo says (a widget as a tap on it). Nothing
    /// while touches are blocked (a fade) or when no running entry has that id; returns whether
    /// it pressed something.
    bool activate(unsigned id);
    /// Presses the first running entry whose name is `name` (the driver's `press`).
    bool activateByName(const std::string& name);

    /// Puts the focus on the entry of `node` (it must be in the tree), showing the ring.
    void focus(const Node* node);
    /// Puts the focus on the entry `id`, showing the ring (the page's mirror gained focus).
    void focusId(unsigned id);
    /// The entry with the focus, 0 for none.
    [[nodiscard]] unsigned getFocusId() const;
    /// Whether the ring is shown.
    [[nodiscard]] bool isRingShown() const;
    /// Takes the focus away and hides the ring.
    void clearFocus();

    /// The director's key filter: true when the key was taken (see the class comment).
    bool handleKey(KeyCode key, bool pressed);
    /// Called by the director after each frame it drew.
    void afterFrame();

private:
    void refresh(const AccessTree& tree);
    void moveFocus(const AccessTree& tree, int step);
    /// Scrolls the lists the focused entry is in so it shows; whether any moved.
    bool bringIntoView();
    void showRing(const AccessTree& tree);
    void hideRing();
    [[nodiscard]] Node* findRunningNode(unsigned id) const;
    bool press(Node& node);

    Director& m_director;
    std::unique_ptr<AccessOutput> m_output;
    AccessTree m_published;
    bool m_hasPublished = false;
    unsigned m_publishedFocus = 0;
    unsigned m_nextId = 0;
    unsigned m_focusId = 0;
    unsigned m_topmostId = 0;
    bool m_ringShown = false;
    DrawNode* m_ring = nullptr;
    Rect m_ringRect;
    std::vector<std::string> m_said;
};

} // namespace engine
