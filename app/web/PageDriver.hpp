#pragma once

namespace app {

class ScriptTarget;

/// The browser's test bridge: with the page's test flag, the page's scripts may run driver
/// commands on the running game through vt_page_driver (one line each, as in a script). Only
/// commands that take no time are carried out (dump, settings, set, ads, video, background,
/// foreground, echo, clipboard): in the page, frames belong to the browser and touches come from it.
class PageDriver {
public:
    /// Serves the bridge from now on, for the rest of the page's life.
    static void attach(ScriptTarget& target);
};

} // namespace app
