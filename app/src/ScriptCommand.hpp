#pragma once

#include "engine/input/KeyCode.hpp"

#include <string>
#include <variant>

/// One driver script command, parsed. Coordinates are points in the running scene's space.
namespace app::script {

/// `wait S` (converted to whole frames) and `frames N`.
struct AdvanceFrames {
    long frames = 0;
};

enum class TouchPhase { Down, Move, Up, Cancel };

/// `down`, `move`, `up` or `cancel X Y`.
struct TouchAt {
    TouchPhase phase = TouchPhase::Down;
    float x = 0.0f;
    float y = 0.0f;
};

/// `tap X Y`.
struct Tap {
    float x = 0.0f;
    float y = 0.0f;
};

/// `drag X1 Y1 X2 Y2 [STEPS]`.
struct Drag {
    float fromX = 0.0f;
    float fromY = 0.0f;
    float toX = 0.0f;
    float toY = 0.0f;
    int steps = 8;
};

/// `key NAME`: back, left, right, up, down, enter, space, tab or backtab (Tab with Shift).
struct KeyPress {
    engine::KeyCode key = engine::KeyCode::Back;
};

/// `resize W H`: the frame becomes W x H pixels, as when a phone turns or a window is resized.
struct Resize {
    int width = 0;
    int height = 0;
};

/// `background` and `foreground`.
struct Lifecycle {
    bool toBackground = true;
};

/// `shot PATH`.
struct Shot {
    std::string path;
};

/// `dump [PATH]`; an empty path means standard output.
struct Dump {
    std::string path;
};

/// `settings [PATH]`; an empty path means standard output.
struct DumpSettings {
    std::string path;
};

/// `access [PATH]`: the accessibility tree and what was said since the last `access`; an empty
/// path means standard output.
struct DumpAccess {
    std::string path;
};

/// `press NAME`: presses the entry of the accessibility tree called NAME (the rest of the line),
/// as a screen reader or the page's mirror would.
struct Press {
    std::string name;
};

/// `set KEY int|bool|string VALUE`.
struct SetSetting {
    std::string key;
    std::variant<int, bool, std::string> value;
};

enum class AdFill { Ready, Never };

/// `ads PLACEMENT ready|never`.
struct Ads {
    std::string placement;
    AdFill fill = AdFill::Ready;
};

enum class VideoAction { Available, Unavailable, Complete, Skip };

/// `video available|unavailable|complete|skip`.
struct Video {
    VideoAction action = VideoAction::Available;
};

/// `echo TEXT`: prints TEXT (the rest of the line) to standard output, so a test reading the
/// output knows every command before it has been carried out.
struct Echo {
    std::string text;
};

/// `clipboard`: prints what the clipboard holds (what the game last copied or shared) as one
/// JSON string.
struct Clipboard {};

/// `quit`.
struct Quit {};

using Command = std::variant<AdvanceFrames, TouchAt, Tap, Drag, KeyPress, Resize, Lifecycle, Shot, Dump, DumpSettings,
                             DumpAccess, Press, SetSetting, Ads, Video, Echo, Clipboard, Quit>;

} // namespace app::script
