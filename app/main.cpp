#include "AppHost.hpp"
#include "CommandLine.hpp"
#include "GameSetup.hpp"

#include <iostream>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Large buffers (text rasters, decoded pictures) come and go with the screens. Left to glibc's
// sliding threshold they soon come from the heap, whose free lists then keep them resident after
// a screen is gone (35 MB when a 1080 x 2400 game screen gave way to its result); taken from
// the system each time, they go back to it when freed.
void returnLargeBuffersWhenFreed() {
#ifdef __GLIBC__
    constexpr int kLargeBufferBytes = 64 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBufferBytes);
#endif
}

} // namespace

int main(int argc, char** argv) {
    returnLargeBuffersWhenFreed();
    app::AppSetup setup = app::makeGameSetup();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::CommandLine::Result parsed = app::CommandLine::parse(arguments);
    if (!parsed.error.empty()) {
        std::cerr << "veka-tolmik: " << parsed.error << "\n" << app::CommandLine::usage(app::startScreenNames(setup));
        return 2;
    }
    return app::runApp(parsed.options, setup);
}
