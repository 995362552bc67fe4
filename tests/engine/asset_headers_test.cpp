/*
 * Checks the code that reads facts about assets from their first bytes and their names: picture
 * sizes and slice borders, sound lengths, and the kind and safety of asset keys. Picture and WAV
 * cases run mostly on text or bytes built in place, so a broken header can be made by cutting or
 * reordering pieces. Small builders nest to form a WAV: Le writes the numbers, Chunk and Fmt the
 * parts, Riff the whole. Fixture files cover the PNG, the Ogg stream and the reading of sounds
 * from disk.
 */
#include "engine/asset/asset_key.h"
#include "engine/asset/audio_length.h"
#include "engine/asset/file_bytes.h"
#include "engine/asset/picture_size.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace Engine;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(SCRAPFUR_TEST_FIXTURES) / "assets";

// Writes the low byte first, as RIFF expects: Le(4000, 4) gives the bytes A0 0F 00 00.
std::string Le(uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

// The size counts the body alone, without the 8 bytes of id and size. No padding is added, so a
// caller with an odd body must append the pad byte itself.
std::string Chunk(const std::string& id, const std::string& body) { return id + Le(body.size(), 4) + body; }

/// format, channels, rate, byte rate, block align, bits.
std::string Fmt(int format, int rate, int blockAlign) {
    // One channel, so the block align is also the sample's size in bytes. Fmt(1, 4000, 2) declares
    // 16 bits and 4000 * 2 = 8000 bytes a second.
    return Chunk("fmt ", Le(format, 2) + Le(1, 2) + Le(rate, 4) + Le(rate * blockAlign, 4) + Le(blockAlign, 2) +
                             Le(blockAlign * 8, 2));
}

// The RIFF size covers the 4 bytes of "WAVE" as well as the chunks, hence the + 4.
std::string Riff(const std::string& chunks) { return "RIFF" + Le(chunks.size() + 4, 4) + "WAVE" + chunks; }

} // namespace

TEST(PictureSize, PngHeaderGivesThePixelSize) {
    std::string png = *ReadFileBytes(kFixtures / "UI/icon.png");
    EXPECT_EQ(ParsePngSize(png), (PixelSize{6, 4}));
    // A PNG keeps its width in bytes 16 to 19 and its height in bytes 20 to 23, so 20 bytes hold
    // the width but not the height.
    EXPECT_EQ(ParsePngSize(png.substr(0, 20)), std::nullopt); // cut inside the header
    // Replaces just the first six bytes; the size fields stay intact, so the signature alone must
    // cause the refusal.
    EXPECT_EQ(ParsePngSize("GIF89a" + png.substr(6)), std::nullopt);
}

TEST(PictureSize, SvgRootElementGivesTheSize) {
    struct Case {
        const char* document;
        std::optional<PixelSize> size;
    };
    // Pixel sizes are rounded to the nearest whole number (10.6 gives 11). Percentages and
    // centimetres are passed over in favour of the viewBox, whose last two numbers are the width
    // and height. A zero or missing side with no viewBox gives no size.
    const Case cases[] = {
        {R"(<svg width="48" height="32"/>)", PixelSize{48, 32}},
        {R"(<svg height='20px' width='10.6px'></svg>)", PixelSize{11, 20}},
        {R"(<svg width="100%" height="50%" viewBox="0 0 120 60"/>)", PixelSize{120, 60}}, // not pixels
        {R"(<svg width="3cm" height="2cm" viewBox="-5,-5,30,20"/>)", PixelSize{30, 20}},
        {R"(<svg viewBox=" 0 0  64 16 "/>)", PixelSize{64, 16}},
        {R"(<svg stroke-width="3" data-x="a>b" viewBox="0 0 7 9"/>)", PixelSize{7, 9}}, // '>' inside quotes
        {R"(<?xml version="1.0"?><!-- <svgs> --><svg
             width="5" height="6"/>)",
         PixelSize{5, 6}},
        {R"(<svg width="0" height="10"/>)", std::nullopt},
        {R"(<svg width="10"/>)", std::nullopt},
        {R"(<svg viewBox="0 0 10"/>)", std::nullopt},
        {R"(<svg width="10" height="10")", std::nullopt}, // never closed
        {"<html></html>", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseSvgSize(c.document), c.size) << c.document;
}

TEST(PictureSize, SvgRootElementMayRecordASliceBorder) {
    struct Case {
        const char* document;
        std::optional<SpriteBorder> border;
    };
    // A border needs four numbers, none negative, separated by spaces or commas. It is read
    // without regard to the size, so a root with no width or height can still have one.
    const Case cases[] = {
        {R"(<svg width="96" height="64" data-border="24 20 24 28"/>)", SpriteBorder{24, 20, 24, 28}},
        {R"(<svg data-border='8,8,8,8' viewBox="0 0 32 32"/>)", SpriteBorder{8, 8, 8, 8}},
        {R"(<svg width="96" height="64"/>)", std::nullopt},
        {R"(<svg data-border="24 20 24"/>)", std::nullopt},    // three numbers
        {R"(<svg data-border="24 20 -1 28"/>)", std::nullopt}, // negative
        {R"(<svg data-border="wide"/>)", std::nullopt},
        {R"(<g data-border="1 1 1 1"/>)", std::nullopt}, // not the root element
    };
    for (const Case& c : cases) EXPECT_EQ(ParseSvgBorder(c.document), c.border) << c.document;
}

TEST(AudioLength, WavLengthIsExact) {
    struct Case {
        const char* name;
        std::string head;
        uint64_t fileSize; // 0: the head is the whole file
        std::optional<float> seconds;
    };
    std::string samples(800, '\x80');
    // Uncompressed length is data bytes over byte rate: 800 / 8000 = 0.1 s. The headers before the
    // samples take 12 + 24 + 8 = 44 bytes, so the truncated case keeps 400 samples and gives 0.05
    // s although its data chunk still claims 800. Compressed data needs the frame count from
    // "fact": 4000 / 8000 = 0.5 s.
    const Case cases[] = {
        {"8-bit mono", Riff(Fmt(1, 8000, 1) + Chunk("data", samples)), 0, 0.1f},
        {"16-bit frames", Riff(Fmt(1, 4000, 2) + Chunk("data", samples)), 0, 0.1f},
        {"odd chunk padded before the samples",
         Riff(Fmt(1, 8000, 1) + Chunk("LIST", "abc") + std::string(1, '\0') + Chunk("data", samples)), 0, 0.1f},
        {"truncated file measures what it holds", Riff(Fmt(1, 8000, 1) + Chunk("data", samples)).substr(0, 44 + 400), 0,
         0.05f},
        {"compressed with a frame count", Riff(Fmt(2, 8000, 256) + Chunk("fact", Le(4000, 4)) + Chunk("data", samples)),
         0, 0.5f},
        {"compressed without a frame count", Riff(Fmt(2, 8000, 256) + Chunk("data", samples)), 0, std::nullopt},
        {"samples before the format", Riff(Chunk("data", samples) + Fmt(1, 8000, 1)), 0, std::nullopt},
        {"no samples", Riff(Fmt(1, 8000, 1)), 0, std::nullopt},
        {"not RIFF", "RIFX" + Riff(Fmt(1, 8000, 1)).substr(4), 0, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string error;
        auto seconds = ParseWavLength(c.head, c.fileSize ? c.fileSize : c.head.size(), error);
        // Stops the test on a mismatch, because both optionals are dereferenced below.
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value()) << c.name;
        if (seconds) {
            EXPECT_FLOAT_EQ(*seconds, *c.seconds) << c.name;
        } else {
            EXPECT_FALSE(error.empty()) << c.name;
        }
    }
}

TEST(AudioLength, FilesAreMeasuredByTheirFormat) {
    struct Case {
        const char* file;
        float seconds;
        bool measured;
    };
    // An MP3 is not a failure: it returns a length holding the placeholder value, with measured
    // false to tell it from a real one.
    const Case cases[] = {
        {"Sfx/beep.wav", 0.25f, true},
        {"Sfx/hum.ogg", 0.5f, true}, // last granule over the sample rate
        {"Sfx/tone.mp3", kUnknownAudioLength, false},
    };
    for (const Case& c : cases) {
        std::string error;
        auto length = ReadAudioLength(kFixtures / c.file, error);
        ASSERT_TRUE(length) << c.file << ": " << error;
        EXPECT_NEAR(length->seconds, c.seconds, 1e-4) << c.file;
        EXPECT_EQ(length->measured, c.measured) << c.file;
    }
    std::string error;
    EXPECT_FALSE(ReadAudioLength(kFixtures / "Bad/noise.wav", error));
    EXPECT_FALSE(ReadAudioLength(kFixtures / "Sfx/missing.wav", error));
}

TEST(AudioLength, OggWithoutAFinishedPageIsNotMeasured) {
    std::string ogg = *ReadFileBytes(kFixtures / "Sfx/hum.ogg");
    // The first argument is the stream's start, the second its end. An Ogg page header takes at
    // least 27 bytes, so a 10-byte tail cannot contain one.
    EXPECT_FALSE(ParseOggVorbisLength(ogg, ogg.substr(ogg.size() - 10)));
    EXPECT_FALSE(ParseOggVorbisLength("OggS" + std::string(40, '\0'), ogg)); // no Vorbis header
}

TEST(AssetKey, SuffixesAndSafety) {
    EXPECT_EQ(BaseKey(AssetKind::Sprite, "GunIcon/gun07_1.png"), "GunIcon/gun07_1");
    EXPECT_EQ(BaseKey(AssetKind::Template, "UI/HomeUI.prefab"), "UI/HomeUI");
    EXPECT_EQ(BaseKey(AssetKind::Audio, "Sfx/sfx_jump.mp3"), "Sfx/sfx_jump");
    EXPECT_EQ(BaseKey(AssetKind::Sprite, "Map/Map1.prefab"), "Map/Map1.prefab"); // another kind's suffix stays
    EXPECT_EQ(BaseKey(AssetKind::Text, "Config/RoleTable"), "Config/RoleTable");
    EXPECT_EQ(KindFromSuffix("UI/blood_Red.png"), AssetKind::Sprite);
    EXPECT_EQ(KindFromSuffix("Game/Obj_Grenade.prefab"), AssetKind::Template);
    EXPECT_EQ(KindFromSuffix("Config/NickTable"), AssetKind::Text);

    // Two dots are refused only as a whole path segment, so "a..b/c" passes.
    for (const char* key : {"Map/Map1", "UI/UIItem/Obj_Score.prefab", "Sfx/sfx_win.mp3", "a..b/c"}) {
        EXPECT_TRUE(IsSafeKey(key)) << key;
    }
    // Empty segments are refused too, which rules out a leading, doubled or trailing slash.
    for (const char* key : {"", "/etc/passwd", "../secret", "Map/../../x", "Map/./x", "Map//x", "Map\\x", "Map/"}) {
        EXPECT_FALSE(IsSafeKey(key)) << key;
    }
    // The explicit length keeps the zero byte inside the key; without it the string would end
    // there and "Map" would be tested.
    EXPECT_FALSE(IsSafeKey(std::string("Map\0x", 5)));
}
