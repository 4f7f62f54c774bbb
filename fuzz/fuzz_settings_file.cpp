// Opens arbitrary bytes as the settings store file, as the game does at start. Input: one byte of
// flags, then the file; with bit 0 set, the file's second half lies beside it as its "-wal"
// instead. Nothing may crash or hang. Opening leaves a store that takes a write and reads it
// back; opened again, it is sound (whatever was damaged has been set aside) and holds every value
// the first opening served, the write included.
#include "engine/core/Log.hpp"
#include "engine/platform/SqliteSettingsStore.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// A folder of this process's own, emptied before each input and removed at the end.
class WorkFolder {
public:
    WorkFolder() {
        std::string pattern = (fs::temp_directory_path() / "vt-fuzz-store-XXXXXX").string();
        require(mkdtemp(pattern.data()) != nullptr);
        m_path = pattern;
    }
    ~WorkFolder() {
        std::error_code error;
        fs::remove_all(m_path, error);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    [[nodiscard]] const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

const fs::path& workFolder() {
    static const WorkFolder folder;
    return folder.path();
}

void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const engine::Log::ScopedCapture quiet([](std::string_view, std::string_view) {});
    const fs::path& folder = workFolder();
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        fs::remove_all(entry.path(), error);
    }
    const fs::path store = folder / "settings.sqlite";
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 1U) != 0) {
        writeBytes(store, bytes.substr(0, bytes.size() / 2));
        writeBytes(fs::path(store.string() + "-wal"), bytes.substr(bytes.size() / 2));
    } else {
        writeBytes(store, bytes);
    }

    std::vector<engine::SettingsEntry> served;
    {
        engine::SqliteSettingsStore first(store);
        first.setIntegerForKey("fuzz-written", 7);
        require(first.getIntegerForKey("fuzz-written", 0) == 7);
        served = first.allEntries();
    }
    const engine::SqliteSettingsStore again(store);
    require(!again.getHealth().lostSomeValues);
    if (again.isOpen() && !again.getHealth().writesAreNotKept) {
        for (const engine::SettingsEntry& entry : served) {
            const std::vector<engine::SettingsEntry> now = again.allEntries();
            bool found = false;
            for (const engine::SettingsEntry& kept : now) {
                found = found || (kept.key == entry.key && kept.value == entry.value);
            }
            require(found);
        }
    }
    return 0;
}
