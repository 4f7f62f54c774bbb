#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Diagnostic log lines, one per problem, each with a module tag: "TEXTURE: cannot load x.png".
/// Lines carry no behaviour; tests may capture them through a ScopedCapture.
class Log {
public:
    using Sink = std::function<void(std::string_view tag, std::string_view message)>;

    /// Writes "TAG: message" to the current sink (standard error unless captured).
    static void write(std::string_view tag, std::string_view message);

    /// Routes every line to a sink for its lifetime, then restores the previous one.
    class ScopedCapture {
    public:
        explicit ScopedCapture(Sink sink);
        ~ScopedCapture();
        ScopedCapture(const ScopedCapture&) = delete;
        ScopedCapture& operator=(const ScopedCapture&) = delete;

    private:
        Sink m_previous;
    };

private:
    static Sink& currentSink();
};

} // namespace engine
