#pragma once

#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/input/KeyCode.hpp"

namespace engine {

/// One thing the platform reported, in engine terms: the one boundary between the platform's
/// events and the engine's dispatcher.
struct InputEvent {
    enum class Type {
        /// A touch (finger or left mouse button) began, moved, lifted or was taken away by the
        /// system (focus lost, application sent to the background).
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        /// Minimised or sent to the background by the system; Foreground undoes it.
        Background,
        Foreground,
        /// The mouse wheel or a touchpad scrolled; position is the pointer, scroll the amount.
        Scroll,
        /// The frame changed size; frameSize holds the new size in pixels.
        Resized,
        /// The window's picture was lost (uncovered, shown again) and must be presented anew,
        /// though nothing in it changed.
        Exposed,
        /// The user asked to close the application.
        Quit,
    };

    /// Keys the engine tells apart (KeyCode): Back is Escape on desktop and the platform back key
    /// on phones.
    using Key = KeyCode;

    Type type = Type::Quit;
    /// Touch (or Scroll pointer) position in frame pixels, origin at the top-left corner, y down
    /// (as windows report it).
    Vec2 position;
    /// Key of KeyDown and KeyUp.
    Key key = Key::Other;
    /// Frame size in pixels of Resized.
    Size frameSize;
    /// Amount of Scroll in wheel notches (fractions from a touchpad): y > 0 away from the user,
    /// x > 0 to the right.
    Vec2 scroll;
};

} // namespace engine
