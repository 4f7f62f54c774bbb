// The game in a web page. The page (web/page/page.js) turns the test flags of its address into
// these arguments: --seed N and --start SCREEN as on the desktop, and --page-driver for the test
// bridge. The assets are packed under /assets; the settings live in the page's persistent folder.
#include "AppHost.hpp"
#include "CommandLine.hpp"
#include "GameSetup.hpp"
#include "PageDriver.hpp"

#include <algorithm>
#include <cmath>
#include <emscripten/html5.h>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The window starts at the canvas's size on the page, in CSS pixels (SDL draws it at the device's
// pixel ratio), so the first screens are laid out for the frame they are shown in rather than
// for the desktop's default and then stretched to the viewport.
void startAtCanvasSize(app::Options& options) {
    double width = 0.0;
    double height = 0.0;
    if (emscripten_get_element_css_size("#canvas", &width, &height) != EMSCRIPTEN_RESULT_SUCCESS || width < 1.0 ||
        height < 1.0) {
        return;
    }
    options.frameWidth = static_cast<int>(std::lround(width));
    options.frameHeight = static_cast<int>(std::lround(height));
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto driverFlag = std::find(arguments.begin(), arguments.end(), "--page-driver");
    const bool pageDriver = driverFlag != arguments.end();
    if (pageDriver) {
        arguments.erase(driverFlag);
    }
    app::CommandLine::Result parsed = app::CommandLine::parse(arguments);
    if (!parsed.error.empty()) {
        std::cerr << "veka-tolmik: " << parsed.error << "\n";
        return 2;
    }
    parsed.options.assetsDir = "/assets";
    parsed.options.headless = false;
    startAtCanvasSize(parsed.options);
    app::AppSetup setup = app::makeGameSetup();
    if (pageDriver) {
        setup.onFrameLoop = [](app::ScriptTarget& target) { app::PageDriver::attach(target); };
    }
    return app::runApp(parsed.options, setup);
}
