#include "engine/sdl/WebSettingsStore.hpp"

#include "engine/core/Log.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

// Defined by the page's store library (web/glue/store-library.js); each is short and never blocks.
extern "C" {
int vt_store_persistent();
int vt_store_lost_values();
std::uint8_t* vt_store_read_all(std::size_t* length);
void vt_store_put(const char* key, int keyLength, int kind, int number, const char* text, int textLength);
void vt_store_commit();
int vt_store_saving();
}

namespace engine {

namespace {

constexpr const char* kTag = "SETTINGS";
// The value kinds of the page's records, as store.js numbers them.
constexpr std::uint8_t kKindInt = 0;
constexpr std::uint8_t kKindBool = 1;
constexpr std::uint8_t kKindString = 2;

struct FreeBuffer {
    void operator()(std::uint8_t* buffer) const { std::free(buffer); }
};

// Reads the page's serialized values with every length checked against what is left.
class EntryReader {
public:
    EntryReader(const std::uint8_t* bytes, std::size_t size) : m_bytes(bytes), m_size(size) {}

    [[nodiscard]] bool atEnd() const { return m_at >= m_size; }

    bool byte(std::uint8_t& out) {
        if (m_size - m_at < 1) {
            return false;
        }
        out = m_bytes[m_at++];
        return true;
    }

    bool word(std::uint32_t& out) {
        if (m_size - m_at < 4) {
            return false;
        }
        out = static_cast<std::uint32_t>(m_bytes[m_at]) | (static_cast<std::uint32_t>(m_bytes[m_at + 1]) << 8U) |
              (static_cast<std::uint32_t>(m_bytes[m_at + 2]) << 16U) |
              (static_cast<std::uint32_t>(m_bytes[m_at + 3]) << 24U);
        m_at += 4;
        return true;
    }

    bool text(std::string& out) {
        std::uint32_t length = 0;
        if (!word(length) || m_size - m_at < length) {
            return false;
        }
        out.assign(reinterpret_cast<const char*>(m_bytes + m_at), length);
        m_at += length;
        return true;
    }

private:
    const std::uint8_t* m_bytes;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// Fills `mirror` from the page's values; false when they end early.
bool readEntries(EntryReader& reader, MemorySettingsStore& mirror) {
    while (!reader.atEnd()) {
        std::uint8_t kind = 0;
        std::string key;
        if (!reader.byte(kind) || !reader.text(key)) {
            return false;
        }
        if (kind == kKindString) {
            std::string value;
            if (!reader.text(value)) {
                return false;
            }
            mirror.setStringForKey(key, value);
        } else if (kind == kKindBool) {
            std::uint8_t flag = 0;
            if (!reader.byte(flag)) {
                return false;
            }
            mirror.setBoolForKey(key, flag != 0);
        } else if (kind == kKindInt) {
            std::uint32_t bits = 0;
            if (!reader.word(bits)) {
                return false;
            }
            std::int32_t number = 0;
            std::memcpy(&number, &bits, sizeof number);
            mirror.setIntegerForKey(key, number);
        } else {
            return false;
        }
    }
    return true;
}

bool fitsLength(const std::string& text) {
    return text.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max());
}

} // namespace

WebSettingsStore::WebSettingsStore()
    : m_persistent(vt_store_persistent() != 0), m_lostSomeValues(vt_store_lost_values() != 0) {
    std::size_t length = 0;
    const std::unique_ptr<std::uint8_t, FreeBuffer> bytes(vt_store_read_all(&length));
    if (!bytes) {
        Log::write(kTag, "cannot take the page's stored values: no memory for them");
        m_lostSomeValues = true;
        return;
    }
    EntryReader reader(bytes.get(), length);
    if (!readEntries(reader, m_mirror)) {
        Log::write(kTag, "the page's stored values end early: the rest are left out");
        m_lostSomeValues = true;
    }
}

int WebSettingsStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    return m_mirror.getIntegerForKey(key, defaultValue);
}

bool WebSettingsStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    return m_mirror.getBoolForKey(key, defaultValue);
}

std::string WebSettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    return m_mirror.getStringForKey(key, defaultValue);
}

void WebSettingsStore::setIntegerForKey(const std::string& key, int value) {
    write(key, SettingsValue(std::in_place_type<int>, value));
}

void WebSettingsStore::setBoolForKey(const std::string& key, bool value) {
    write(key, SettingsValue(std::in_place_type<bool>, value));
}

void WebSettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    write(key, SettingsValue(std::in_place_type<std::string>, value));
}

void WebSettingsStore::beginBatch() {
    ++m_batchDepth;
}

void WebSettingsStore::commitBatch() {
    if (m_batchDepth == 0) {
        Log::write(kTag, "a batch was committed that was never begun");
        return;
    }
    if (--m_batchDepth == 0) {
        commitWrites();
    }
}

std::vector<SettingsEntry> WebSettingsStore::allEntries() const {
    return m_mirror.allEntries();
}

SettingsStoreHealth WebSettingsStore::getHealth() const {
    SettingsStoreHealth health;
    health.lostSomeValues = m_lostSomeValues;
    health.writesAreNotKept = !m_persistent;
    return health;
}

bool WebSettingsStore::isSaving() const {
    return m_persistent && vt_store_saving() != 0;
}

bool WebSettingsStore::isPersistent() const {
    return m_persistent;
}

void WebSettingsStore::write(const std::string& key, SettingsValue value) {
    m_mirror.setValue(key, value);
    if (!m_persistent) {
        return;
    }
    m_unsent[key] = std::move(value);
    if (m_batchDepth == 0) {
        commitWrites();
    }
}

void WebSettingsStore::commitWrites() {
    if (m_unsent.empty()) {
        return;
    }
    for (const auto& [key, value] : m_unsent) {
        const auto* text = std::get_if<std::string>(&value);
        if (!fitsLength(key) || (text != nullptr && !fitsLength(*text))) {
            Log::write(kTag, "'" + key.substr(0, 64) + "' kept in memory only: too long to store");
            continue;
        }
        const int keyLength = static_cast<int>(key.size());
        if (text != nullptr) {
            vt_store_put(key.data(), keyLength, kKindString, 0, text->data(), static_cast<int>(text->size()));
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            vt_store_put(key.data(), keyLength, kKindBool, *flag ? 1 : 0, nullptr, 0);
        } else {
            vt_store_put(key.data(), keyLength, kKindInt, std::get<int>(value), nullptr, 0);
        }
    }
    m_unsent.clear();
    vt_store_commit();
}

} // namespace engine
