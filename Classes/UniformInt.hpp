#pragma once

#include <cstddef>
#include <cstdint>

/// The game's one mapping from a generator's 32-bit outputs to uniformly distributed integers.
/// std::uniform_int_distribution is not used for any draw: its algorithm is the standard
/// library's own, so the same seed gave other puzzles in the browser (libc++) than in the window
/// (libstdc++). This mapping is the same on every build.
///
/// Lemire's multiply-and-shift with rejection: an output x maps to the high word of x * bound, and
/// the few outputs that would make some values more likely than others are drawn again. Unbiased;
/// almost every draw takes one output (for bound 26, one in 165 million takes a second).
///
/// `next` is a callable returning the generator's next output, a value in [0, 2^32 - 1] (a
/// std::mt19937, FreshMt19937, or a lambda); it is called only as often as the draw needs.
class UniformInt {
public:
    /// One more than the largest 32-bit output: the widest bound one output can serve.
    static constexpr std::uint64_t kOutputCount = std::uint64_t{1} << 32U;

    /// A uniform value in [0, bound - 1]. 0, taking no output, when bound is 0; a bound above
    /// kOutputCount is taken as kOutputCount.
    template <typename Next>
    [[nodiscard]] static std::uint32_t below(std::uint64_t bound, Next&& next) {
        if (bound == 0) {
            return 0;
        }
        if (bound >= kOutputCount) {
            return output(next);
        }
        const auto range = static_cast<std::uint32_t>(bound);
        std::uint64_t product = std::uint64_t{output(next)} * range;
        auto low = static_cast<std::uint32_t>(product);
        if (low < range) {
            // 2^32 mod range: the outputs whose low words fall below it are the surplus that
            // would favour the smallest values.
            const std::uint32_t threshold = (0U - range) % range;
            while (low < threshold) {
                product = std::uint64_t{output(next)} * range;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<std::uint32_t>(product >> 32U);
    }

    /// A uniform integer in [min, max], both ends included. min, taking no output, when max < min.
    template <typename Next>
    [[nodiscard]] static int inRange(int min, int max, Next&& next) {
        if (max < min) {
            return min;
        }
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1U;
        return static_cast<int>(static_cast<std::int64_t>(min) + below(span, next));
    }

    /// A uniform index in [0, count - 1]; 0, taking no output, when count is 0.
    template <typename Next>
    [[nodiscard]] static std::size_t index(std::size_t count, Next&& next) {
        return below(static_cast<std::uint64_t>(count), next);
    }

private:
    template <typename Next>
    [[nodiscard]] static std::uint32_t output(Next& next) {
        return static_cast<std::uint32_t>(next());
    }
};
