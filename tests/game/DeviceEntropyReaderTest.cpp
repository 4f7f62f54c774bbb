#include "DeviceEntropyReader.hpp"

#include "ScopedTempDirectory.hpp"
#include "engine/core/Log.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The bytes of `values` as the device would give them (host byte order).
std::string bytesOf(const std::vector<std::uint32_t>& values) {
    std::string bytes(values.size() * sizeof(std::uint32_t), '\0');
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

std::vector<std::uint32_t> countingValues(std::uint32_t count) {
    std::vector<std::uint32_t> values;
    for (std::uint32_t i = 0; i < count; ++i) {
        values.push_back(0x01000193U * (i + 1U) ^ 0xa5a5a5a5U);
    }
    return values;
}

// Every value the reader gives until it fails (at most `limit`).
std::vector<std::uint32_t> drain(DeviceEntropyReader& reader, std::size_t limit) {
    std::vector<std::uint32_t> values;
    while (values.size() < limit) {
        const std::optional<std::uint32_t> value = reader.next();
        if (!value) {
            break;
        }
        values.push_back(*value);
    }
    return values;
}

class DeviceEntropyReaderTest : public ::testing::Test {
protected:
    ScopedTempDirectory m_folder;
    std::vector<std::string> m_logLines;
    engine::Log::ScopedCapture m_capture{[this](std::string_view tag, std::string_view message) {
        m_logLines.push_back(std::string(tag) + ": " + std::string(message));
    }};
};

} // namespace

TEST_F(DeviceEntropyReaderTest, GivesTheDeviceValuesInOrderOneReadPerBlock) {
    const std::vector<std::uint32_t> written = countingValues(10);
    DeviceEntropyReader reader(m_folder.writeFile("device", bytesOf(written)).string(), 4);
    // (values taken so far, reads expected by then): a read at the first value of each block.
    const std::vector<std::pair<std::size_t, int>> reads = {{1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {10, 3}};
    std::vector<std::uint32_t> got;
    for (const auto& [taken, blocks] : reads) {
        while (got.size() < taken) {
            const std::optional<std::uint32_t> value = reader.next();
            ASSERT_TRUE(value.has_value()) << "value " << got.size();
            got.push_back(*value);
        }
        EXPECT_EQ(reader.blocksRead(), blocks) << "after " << taken << " values";
    }
    EXPECT_EQ(got, written);
    EXPECT_TRUE(m_logLines.empty());
}

TEST_F(DeviceEntropyReaderTest, FailingDeviceGivesWhatItHadThenNothingWithOneLogLine) {
    struct Case {
        const char* name;
        std::string path;
        std::size_t valuesBeforeFailing;
        const char* logStart;
    };
    const std::string sixBytes = bytesOf(countingValues(2)).substr(0, 6);
    const Case cases[] = {
        {"missing", (m_folder.path() / "no-such-device").string(), 0, "RANDOM: cannot open "},
        {"a folder", m_folder.path().string(), 0, "RANDOM: cannot read "},
        {"empty", m_folder.writeFile("empty", "").string(), 0, "RANDOM: no more data from "},
        // The cut-off second value is dropped, not padded.
        {"six bytes", m_folder.writeFile("short", sixBytes).string(), 1, "RANDOM: no more data from "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_logLines.clear();
        DeviceEntropyReader reader(c.path, 8);
        EXPECT_EQ(drain(reader, 100).size(), c.valuesBeforeFailing);
        // A failed device stays failed, and says so only once.
        EXPECT_FALSE(reader.next().has_value());
        EXPECT_FALSE(reader.next().has_value());
        ASSERT_EQ(m_logLines.size(), 1U);
        EXPECT_EQ(m_logLines[0].rfind(c.logStart + c.path, 0), 0U) << m_logLines[0];
    }
}

TEST_F(DeviceEntropyReaderTest, SystemDeviceServesHundredsOfValuesPerRead) {
    DeviceEntropyReader reader;
    const std::vector<std::uint32_t> values = drain(reader, 1000);
    ASSERT_EQ(values.size(), 1000U);
    EXPECT_EQ(reader.blocksRead(), 4); // 256 values per read
    // 1000 values from the device are not all alike (a stuck or zeroed buffer would be).
    EXPECT_NE(std::count(values.begin(), values.end(), values.front()), 1000);
    EXPECT_TRUE(m_logLines.empty());
}
