#pragma once

#include <iosfwd>

namespace app {

class ScriptTarget;

/// Reads a driver script line by line and carries each command out on a target. Touch phases,
/// taps, drags and the back key each run one frame after every phase, so their effects show
/// to the next command. A bad line (or a command that cannot be carried out) stops the script
/// with "driver: line N: ..." on `errors` and status 2; `quit` and the end of the script give 0;
/// a game that ends on its own gives its exit status.
class ScriptRunner {
public:
    ScriptRunner(ScriptTarget& target, std::ostream& output, std::ostream& errors);

    /// Runs the whole script; returns the exit status.
    [[nodiscard]] int run(std::istream& script);

private:
    ScriptTarget& m_target;
    std::ostream& m_output;
    std::ostream& m_errors;
};

} // namespace app
