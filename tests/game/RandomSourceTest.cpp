#include "DeviceRandomSource.hpp"
#include "SeededRandomSource.hpp"

#include <array>
#include <gtest/gtest.h>
#include <memory>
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

} // namespace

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
