/*
 * Checks that each expected sound key has a single file among the shipped assets and that its
 * header agrees with its extension. One function builds the key list and another classifies a file
 * by its first twelve bytes. The last test feeds that classifier small handmade files, so the
 * asset check does not rest on an untested reader.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Unknown stands for a file that cannot be read as well as for one of another format.
enum class Container { Unknown, Wave, Ogg };

// The catalogue serves these keys behind ".mp3"; the files are WAV (effects) or Ogg (music).
std::vector<std::string> SoundKeys() {
    // The groups add up to the 61 the test expects: 5 here, 17 gunshots, 5 kills, 12 commands and
    // 22 effects. Gunshots count from 0, kills and commands from 1.
    std::vector<std::string> keys{"BGM/bgmMenu", "BGM/bgmGame", "BGM/bgmZombie", "Sfx/sfx_win",
                                  "Sfx/sfx_lose"};
    for (int n = 0; n <= 16; ++n) keys.push_back("GunShot/sfx_gunShot" + std::to_string(n));
    for (int n = 1; n <= 5; ++n) keys.push_back("Kill/sfx_kill" + std::to_string(n));
    for (int n = 1; n <= 12; ++n) keys.push_back("Command/sfx_command" + std::to_string(n));
    for (const char* name :
         {"sfx_boxBroken", "sfx_btn", "sfx_bulletDown", "sfx_buy", "sfx_c4CountDown", "sfx_dead1",
          "sfx_dead2", "sfx_draw", "sfx_eatItem", "sfx_flyCoin", "sfx_gameStart",
          "sfx_gameStartCountDown", "sfx_getAward", "sfx_grenadeBomb", "sfx_jump", "sfx_reload",
          "sfx_revenge", "sfx_throwGrenade", "sfx_warning", "sfx_zombie1", "sfx_zombie2",
          "sfx_zombie3"}) {
        keys.push_back(std::string("Sfx/") + name);
    }
    return keys;
}

Container ReadContainer(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 12> head{};
    // A missing file or one shorter than twelve bytes fails the read and counts as Unknown, even
    // if it begins with "OggS".
    if (!in.read(head.data(), head.size())) return Container::Unknown;
    const std::string_view bytes(head.data(), head.size());
    // Other formats, such as AVI, also begin with RIFF, so the second tag is needed. The four
    // bytes between hold a size that varies from file to file.
    if (bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") return Container::Wave;
    if (bytes.substr(0, 4) == "OggS") return Container::Ogg;
    return Container::Unknown;
}

}  // namespace

TEST(SoundAssets, EveryKeyHasExactlyOneWaveOrOggFile) {
    const fs::path assets = SCRAPFUR_SOURCE_DIR "/assets";
    const auto keys = SoundKeys();
    ASSERT_EQ(keys.size(), 61u);
    for (const auto& key : keys) {
        const fs::path wav = assets / (key + ".wav");
        const fs::path ogg = assets / (key + ".ogg");
        const bool hasWav = fs::is_regular_file(wav);
        const bool hasOgg = fs::is_regular_file(ogg);
        // On two bools this is an exclusive or: neither file fails, and so do both.
        EXPECT_TRUE(hasWav != hasOgg) << key << ": wants one file, .wav or .ogg";
        if (hasWav) {
            EXPECT_EQ(ReadContainer(wav), Container::Wave) << key;
        }
        if (hasOgg) {
            EXPECT_EQ(ReadContainer(ogg), Container::Ogg) << key;
        }
    }
}

TEST(SoundAssets, HeaderCheckRejectsOtherAndTruncatedFiles) {
    struct Case {
        std::string bytes;
        Container expected;
    };
    // Samples with zero bytes give their length explicitly; otherwise the string would end at the
    // first zero.
    const std::vector<Case> cases{
        {std::string("RIFF\x24\0\0\0WAVEfmt ", 16), Container::Wave},
        {std::string("OggS\0\x02\0\0\0\0\0\0", 12), Container::Ogg},
        {std::string("RIFF\x24\0\0\0AVI LIST", 16), Container::Unknown},
        {"ID3\x04 mp3 data..", Container::Unknown},
        {"OggS", Container::Unknown},
        {"", Container::Unknown},
    };
    // The process id keeps test runs side by side from writing to the same file.
    const fs::path path = fs::path(testing::TempDir()) /
                          ("scrapfur_sound_header_probe_" + std::to_string(::getpid()));
    for (const auto& c : cases) {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before the read. Truncating removes what a longer earlier case left.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_EQ(ReadContainer(path), c.expected) << "bytes: " << c.bytes.size();
    }
    fs::remove(path);
}
