#include "ArrivingFiles.hpp"

#include "engine/core/Log.hpp"

#include <sstream>

namespace engine::sdl {

namespace {

constexpr const char* ListFile = "arriving.txt";
// No picture of the game comes near this; a larger size in the list is a damaged line.
constexpr int MaxPictureSide = 8192;

} // namespace

ArrivingFiles ArrivingFiles::read(const AssetFiles& files) {
    ArrivingFiles arriving;
    std::istringstream lines(files.getStringFromFile(ListFile));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string file;
        if (!(fields >> file)) {
            continue;
        }
        std::string width;
        if (!(fields >> width)) {
            arriving.names.insert(file);
            continue;
        }
        SDL_Point size{0, 0};
        std::string rest;
        std::istringstream number(width);
        if (number >> size.x && number.eof() && fields >> size.y && !(fields >> rest) && size.x > 0 && size.y > 0 &&
            size.x <= MaxPictureSide && size.y <= MaxPictureSide) {
            arriving.names.insert(file);
            arriving.pictureSizes[file] = size;
        } else {
            Log::write("ASSETS", std::string(ListFile) + ": skipped a line that names no file: " + line);
        }
    }
    return arriving;
}

} // namespace engine::sdl
