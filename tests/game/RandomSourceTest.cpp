#include "DeviceRandomSource.hpp"
#include "ScopedTempDirectory.hpp"
#include "SeededRandomSource.hpp"
#include "UniformInt.hpp"
#include "engine/core/Log.hpp"

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<int> drawPoints(RandomSource& source, int count) {
    std::vector<int> points;
    for (int i = 0; i < count; ++i) {
        points.push_back(source.getRandomPoint(0, 1000));
        points.push_back(static_cast<int>(source.selectIndex(50)));
    }
    return points;
}

// Every value of [0, 25] turns up and nothing outside it: the chance that a uniform source
// misses one letter in 5000 draws is below 1e-80.
void expectCoversLetterRange(RandomSource& source) {
    std::array<int, 26> hits{};
    for (int i = 0; i < 5000; ++i) {
        const int point = source.getRandomPoint(0, 25);
        ASSERT_GE(point, 0);
        ASSERT_LE(point, 25);
        ++hits[static_cast<std::size_t>(point)];
    }
    for (const int count : hits) {
        EXPECT_GT(count, 0);
    }
}

// Each getRandomPoint must give what UniformInt makes of a std::mt19937 freshly seeded with the
// stream's next value, and nextRandomValue the next value itself, in stream order. 320 steps cross several
// batches of computed-ahead seeds (and, for the device, a block read).
void expectFreshGeneratorPerDraw(RandomSource& source, const std::function<std::uint32_t()>& nextStreamValue) {
    struct Range {
        int min;
        int max;
    };
    const Range ranges[] = {{0, 7}, {0, 25}, {3, 12}, {0, 1000}, {INT_MIN, INT_MAX}, {-5, -5}};
    for (int step = 0; step < 320; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        if (step % 7 == 3) {
            ASSERT_EQ(source.nextRandomValue(), nextStreamValue());
            continue;
        }
        const Range range = ranges[static_cast<std::size_t>(step) % std::size(ranges)];
        std::mt19937 fresh(nextStreamValue());
        ASSERT_EQ(source.getRandomPoint(range.min, range.max), UniformInt::inRange(range.min, range.max, fresh));
    }
}

} // namespace

TEST(SeededRandomSource, EachDrawIsAFreshMt19937SeededFromTheStream) {
    SeededRandomSource source(2024U);
    std::mt19937 stream(2024U);
    expectFreshGeneratorPerDraw(source, [&stream] { return static_cast<std::uint32_t>(stream()); });
}

TEST(DeviceRandomSource, EachDrawIsAFreshMt19937SeededWithTheNextDeviceValue) {
    std::vector<std::uint32_t> deviceValues;
    std::mt19937 spread(77U);
    for (int i = 0; i < 320; ++i) {
        deviceValues.push_back(static_cast<std::uint32_t>(spread()));
    }
    std::string bytes(deviceValues.size() * sizeof(std::uint32_t), '\0');
    std::memcpy(bytes.data(), deviceValues.data(), bytes.size());
    const ScopedTempDirectory folder;
    DeviceRandomSource source(folder.writeFile("device", bytes).string());
    std::size_t next = 0;
    expectFreshGeneratorPerDraw(source, [&] { return deviceValues.at(next++); });
}

TEST(DeviceRandomSource, FailingDeviceFallsBackToStdRandomDevice) {
    int logLines = 0;
    const engine::Log::ScopedCapture capture([&logLines](std::string_view, std::string_view) { ++logLines; });
    DeviceRandomSource source("/no-such-folder/urandom");
    expectCoversLetterRange(source);
    EXPECT_EQ(logLines, 1);
}

TEST(SeededRandomSource, SameSeedGivesSameDraws) {
    SeededRandomSource first(7U);
    SeededRandomSource second(7U);
    SeededRandomSource other(8U);
    const std::vector<int> firstDraws = drawPoints(first, 200);
    EXPECT_EQ(firstDraws, drawPoints(second, 200));
    EXPECT_NE(firstDraws, drawPoints(other, 200));
}

TEST(SeededRandomSource, DrawsStayInRangeAndCoverIt) {
    SeededRandomSource source(99U);
    expectCoversLetterRange(source);
}

TEST(DeviceRandomSource, DrawsStayInRangeAndCoverIt) {
    DeviceRandomSource source;
    expectCoversLetterRange(source);
    std::array<int, 8> hits{};
    for (int i = 0; i < 2000; ++i) {
        const std::size_t index = source.selectIndex(hits.size());
        ASSERT_LT(index, hits.size());
        ++hits[index];
    }
    for (const int count : hits) {
        EXPECT_GT(count, 0);
    }
}

TEST(RandomSource, DegenerateRangesAreSafe) {
    DeviceRandomSource device;
    SeededRandomSource seeded(1U);
    for (RandomSource* source : std::array<RandomSource*, 2>{&device, &seeded}) {
        EXPECT_EQ(source->getRandomPoint(4, 4), 4);
        EXPECT_EQ(source->getRandomPoint(0, -1), 0);
        EXPECT_EQ(source->selectIndex(0), 0U);
        EXPECT_EQ(source->selectIndex(1), 0U);
    }
}

TEST(RandomSource, InstalledSourceBecomesTheProcessSource) {
    auto seeded = std::make_unique<SeededRandomSource>(3U);
    RandomSource* installed = seeded.get();
    RandomSource::installProcessSource(std::move(seeded));
    EXPECT_EQ(&RandomSource::processSource(), installed);
    RandomSource::installProcessSource(nullptr);
    EXPECT_EQ(&RandomSource::processSource(), installed);
    RandomSource::installProcessSource(std::make_unique<DeviceRandomSource>());
}
