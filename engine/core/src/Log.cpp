#include "engine/core/Log.hpp"

#include <cstdio>
#include <utility>

namespace engine {

void Log::write(std::string_view tag, std::string_view message) {
    Sink& sink = currentSink();
    if (sink) {
        sink(tag, message);
        return;
    }
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(tag.size()), tag.data(), static_cast<int>(message.size()),
                 message.data());
}

Log::Sink& Log::currentSink() {
    // The one sink of the process; empty means standard error.
    static Sink sink;
    return sink;
}

Log::ScopedCapture::ScopedCapture(Sink sink) : m_previous(std::exchange(currentSink(), std::move(sink))) {}

Log::ScopedCapture::~ScopedCapture() {
    currentSink() = std::move(m_previous);
}

} // namespace engine
