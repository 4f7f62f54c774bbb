// Checks the pictures, sounds and font the game ships under Resources/: each file the screens
// load is there, is of the format its name says, and keeps the properties the screens rely on.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::string& name) {
    std::ifstream in(std::string(VT_RESOURCES_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool startsWith(const Bytes& bytes, std::size_t at, const std::string& text) {
    if (bytes.size() < at + text.size()) {
        return false;
    }
    return std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

std::uint32_t bigEndian32(const Bytes& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

std::uint64_t littleEndian(const Bytes& b, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | b[at + static_cast<std::size_t>(i)];
    }
    return value;
}

struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int colourType = -1; // 2 = RGB, 6 = RGB with alpha
};

std::optional<PngHeader> readPngHeader(const Bytes& b) {
    const std::string signature = "\x89PNG\r\n\x1a\n";
    if (!startsWith(b, 0, signature) || !startsWith(b, 12, "IHDR") || b.size() < 26) {
        return std::nullopt;
    }
    return PngHeader{bigEndian32(b, 16), bigEndian32(b, 20), b[25]};
}

struct SoundInfo {
    int channels = 0;
    long rate = 0;
    double seconds = 0.0;
};

std::optional<SoundInfo> readWav(const Bytes& b) {
    if (!startsWith(b, 0, "RIFF") || !startsWith(b, 8, "WAVE")) {
        return std::nullopt;
    }
    SoundInfo info;
    std::uint64_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint64_t size = littleEndian(b, at + 4, 4);
        if (startsWith(b, at, "fmt ") && at + 24 <= b.size()) {
            info.channels = static_cast<int>(littleEndian(b, at + 10, 2));
            info.rate = static_cast<long>(littleEndian(b, at + 12, 4));
            byteRate = littleEndian(b, at + 16, 4);
        } else if (startsWith(b, at, "data") && byteRate > 0) {
            info.seconds = static_cast<double>(size) / static_cast<double>(byteRate);
            return info;
        }
        at += 8 + static_cast<std::size_t>(size) + (size & 1U);
    }
    return std::nullopt;
}

// Ogg Vorbis: the rate is in the identification header, the length is the last page's granule
// position (its sample count).
std::optional<SoundInfo> readOggVorbis(const Bytes& b) {
    const std::string id = "\x01vorbis";
    if (!startsWith(b, 0, "OggS")) {
        return std::nullopt;
    }
    SoundInfo info;
    for (std::size_t at = 0; at + id.size() + 9 <= b.size(); ++at) {
        if (startsWith(b, at, id)) {
            info.channels = b[at + id.size() + 4];
            info.rate = static_cast<long>(littleEndian(b, at + id.size() + 5, 4));
            break;
        }
    }
    for (std::size_t at = b.size() >= 14 ? b.size() - 14 : 0; at > 0; --at) {
        if (startsWith(b, at, "OggS") && info.rate > 0) {
            info.seconds = static_cast<double>(littleEndian(b, at + 6, 8)) / static_cast<double>(info.rate);
            return info;
        }
    }
    return std::nullopt;
}

// MPEG-1 Layer III: walks the frames (1152 samples each) after an optional ID3v2 tag.
std::optional<SoundInfo> readMp3(const Bytes& b) {
    static const int kbps[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const long rates[4] = {44100, 48000, 32000, 0};
    std::size_t at = 0;
    if (startsWith(b, 0, "ID3") && b.size() >= 10) {
        at = 10 + ((std::size_t{b[6]} << 21) | (std::size_t{b[7]} << 14) | (std::size_t{b[8]} << 7) | b[9]);
    }
    SoundInfo info;
    long frames = 0;
    while (at + 4 <= b.size() && b[at] == 0xFF && (b[at + 1] & 0xFE) == 0xFA) {
        const int bitrate = kbps[b[at + 2] >> 4];
        const long rate = rates[(b[at + 2] >> 2) & 3];
        if (bitrate == 0 || rate == 0) {
            return std::nullopt;
        }
        info.rate = rate;
        info.channels = (b[at + 3] >> 6) == 3 ? 1 : 2;
        at += static_cast<std::size_t>(144L * bitrate * 1000 / rate + ((b[at + 2] >> 1) & 1));
        ++frames;
    }
    if (frames == 0) {
        return std::nullopt;
    }
    info.seconds = static_cast<double>(frames) * 1152.0 / static_cast<double>(info.rate);
    return info;
}

std::optional<SoundInfo> readSound(const std::string& name, const Bytes& b) {
    const std::string extension = name.substr(name.rfind('.') + 1);
    if (extension == "wav") {
        return readWav(b);
    }
    if (extension == "ogg") {
        return readOggVorbis(b);
    }
    if (extension == "mp3") {
        return readMp3(b);
    }
    return std::nullopt;
}

struct PictureCase {
    const char* name;
    bool fullScreen; // drawn unblended, so it must have no alpha channel
};

const PictureCase pictures[] = {
    {"background_main_page.png", true},
    {"result_screen_background_image.png", true},
    {"background_inkscape_metallic.png", false},
    {"play_button_new_1.png", false},
    {"settings_button_new.png", false},
    {"shopping_button_new.png", false},
    {"use_hints.png", false},
    {"get_more_hints.png", false},
    {"restart_icon.png", false},
    {"coins_icon.png", false},
    {"word_tile_1.png", false},
    {"word_tile_2.png", false},
    {"word_tile_3.png", false},
    {"word_tile_4.png", false},
    {"word_tile_5.png", false},
    {"level_blue_1.png", false},
    {"level_blue_2.png", false},
    {"level_red_1.png", false},
    {"level_green_2.png", false},
    {"level_violet_1.png", false},
    {"star_blue.png", false},
    {"trophy.png", false},
    {"result_screen_level_current.png", false},
    {"result_screen_level_next.png", false},
    {"popup_background_new.png", false},
    {"close_button.png", false},
    {"alert_band.png", false},
};

struct SoundCase {
    const char* name;
    double maxSeconds;
};

// Taps and answers end before the next touch, the hint sparkle within a second; the jingles stay
// under two seconds.
const SoundCase sounds[] = {
    {"click.mp3", 0.3}, {"back.wav", 0.3},   {"wrong.wav", 0.3}, {"hint.wav", 1.0},
    {"start.ogg", 2.0}, {"launch.mp3", 2.0}, {"win.ogg", 2.0},
};

} // namespace

TEST(PackagedAssets, EveryPictureIsAPngOfSensibleSize) {
    for (const PictureCase& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const std::optional<PngHeader> header = readPngHeader(readFile(picture.name));
        ASSERT_TRUE(header.has_value());
        EXPECT_GE(header->width, 16U);
        EXPECT_GE(header->height, 16U);
        EXPECT_LE(header->width, 2048U);
        EXPECT_LE(header->height, 2048U);
    }
}

TEST(PackagedAssets, FullScreenBackgroundsAreOpaquePortraitAndOthersHaveAlpha) {
    for (const PictureCase& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const std::optional<PngHeader> header = readPngHeader(readFile(picture.name));
        ASSERT_TRUE(header.has_value());
        if (picture.fullScreen) {
            EXPECT_EQ(header->colourType, 2);
            EXPECT_GT(header->height, header->width);
        } else {
            EXPECT_EQ(header->colourType, 6);
        }
    }
}

TEST(PackagedAssets, EverySoundIsMonoInItsNamedFormatAndShort) {
    for (const SoundCase& sound : sounds) {
        SCOPED_TRACE(sound.name);
        const std::optional<SoundInfo> info = readSound(sound.name, readFile(sound.name));
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->channels, 1);
        EXPECT_EQ(info->rate, 44100);
        EXPECT_GT(info->seconds, 0.02);
        EXPECT_LT(info->seconds, sound.maxSeconds);
    }
}

TEST(PackagedAssets, FontIsATrueTypeFaceWithItsLicenceBeside) {
    const Bytes font = readFile("fonts/sans-regular.ttf");
    ASSERT_GE(font.size(), 4U);
    EXPECT_EQ(bigEndian32(font, 0), 0x00010000U);
    const Bytes licence = readFile("fonts/LICENSE-DejaVu.txt");
    const std::string text(licence.begin(), licence.end());
    EXPECT_NE(text.find("Bitstream Vera"), std::string::npos);
}

TEST(PackagedAssets, PicturesAndSoundsTogetherStayUnderTwoMegabytes) {
    std::size_t total = 0;
    for (const PictureCase& picture : pictures) {
        total += readFile(picture.name).size();
    }
    for (const SoundCase& sound : sounds) {
        total += readFile(sound.name).size();
    }
    EXPECT_LT(total, std::size_t{2} * 1024 * 1024);
}
