#include "ScriptTarget.hpp"

#include <fstream>

namespace app {

std::string ScriptTarget::writeTextFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text << '\n';
    file.close();
    return file ? std::string() : "cannot write " + path;
}

} // namespace app
