#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

/// Where the game's randomness comes from. The process's source is the random device
/// (DeviceRandomSource); tests and the `--seed` flag substitute a seeded one, either by handing
/// it to a user such as GridGeneratorNew or by installing it as the process's source at start.
/// Used on the main thread only.
class RandomSource {
public:
    virtual ~RandomSource();

    /// A uniformly distributed integer in [min, max], both ends included: the outputs of a 32-bit
    /// Mersenne Twister freshly seeded for this call, mapped by UniformInt. Returns min when
    /// max < min.
    [[nodiscard]] virtual int getRandomPoint(int min, int max) = 0;
    /// A uniformly distributed index in [0, count - 1] from the one long-lived generator of
    /// this source, mapped by UniformInt; 0 when count is 0.
    [[nodiscard]] virtual std::size_t selectIndex(std::size_t count) = 0;
    /// One raw 32-bit value of the underlying entropy.
    [[nodiscard]] virtual std::uint32_t nextRandomValue() = 0;

    /// The process's source: the random device, unless one was installed.
    [[nodiscard]] static RandomSource& processSource();
    /// Replaces the process's source; meant for the start of the application, before any
    /// reference to the previous source is taken. A null source is ignored.
    static void installProcessSource(std::unique_ptr<RandomSource> source);

private:
    static std::unique_ptr<RandomSource>& processSlot();
};
