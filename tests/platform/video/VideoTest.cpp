/*
 * Writes a small video and reads it back frame by frame, then plays good and broken files through
 * the player. Broken files must leave an error and stop by themselves, so that whatever waits for
 * the player to finish can go on.
 */
#include "platform/core/Time.h"
#include "platform/video/VideoCodec.h"
#include "platform/video/VideoPlayer.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace korvane {
namespace {

class Videos : public EngineTest {
protected:
    // The folder is declared before the path because members are built in that order and the path
    // is made from it.
    TemporaryFolder folder;
    Path file = folder.Location() / "a:video.mp4";
    VideoPlayer& player = Make<VideoPlayer>();
};

TEST_F(Videos, EveryFrameComesBackInOrderWithTheSound) {
    constexpr int kFrames = 12;
    const auto paint = [](int frame, std::span<PackedColor> pixels) {
        // Red rises by 20 a frame, up to 220 for the last of the 12, which still fits a byte.
        std::ranges::fill(pixels, PackedColor{static_cast<uint8_t>(20 * frame), 60, 0, 255});
    };
    VideoCodec::Instance().Write(file, {50, 30, 24, kFrames, paint, *Sound("ui/error")});

    const auto reader = VideoCodec::Instance().Open(file);
    std::vector<PackedColor> pixels(50 * 30);
    for (int frame = 0; frame < kFrames; ++frame) {
        ASSERT_TRUE(reader->NextFrame());
        reader->CopyFrame(pixels);
        // Compression may shift the colour a little, but a tolerance of 7 is under half a step, so
        // a neighbouring frame cannot pass.
        EXPECT_NEAR(pixels.back().r, 20 * frame, 7);
    }
    // Twelve frames at 24 a second end at 0.5 seconds.
    EXPECT_NEAR(reader->FrameEnd(), 0.5f, 0.01f);
    EXPECT_FALSE(reader->NextFrame());
    EXPECT_NEAR(LevelOf(reader->ReadSoundtrack()), LevelOf(*Sound("ui/error")), 0.01f);
}

TEST_F(Videos, TheLogoPlaysToItsEndWhileGameTimeStands) {
    Time::SetScale(0);
    player.Play(Assets::Folder() / "Korvane_Logo_crossfade.mp4");
    EXPECT_TRUE(RunUntil([&] { return !player.IsPlaying(); }));
    EXPECT_NEAR(Time::RealNow(), 1.2f, 0.05f);
    EXPECT_EQ(player.Error(), "");
}

TEST_F(Videos, OneThatCannotBePlayedIsSkipped) {
    const std::string logo = Assets::Read("Korvane_Logo_crossfade.mp4");
    std::string blanked = logo;
    // The first 100 bytes stay and half the file's length after them is overwritten, so the size
    // is unchanged.
    blanked.replace(100, logo.size() / 2, logo.size() / 2, '\xff');
    // Nothing has been written there yet, so the error for a missing file must be set by the time
    // Play returns.
    player.Play(file);
    EXPECT_NE(player.Error(), "");
    for (const std::string& bytes :
         {std::string(), std::string("no video"), logo.substr(0, logo.size() / 2), blanked}) {
        WriteFile(file, bytes);
        player.Play(file);
        EXPECT_TRUE(RunUntil([&] { return !player.IsPlaying(); }));
        EXPECT_NE(player.Error(), "") << bytes.size();
    }
}

}  // namespace
}  // namespace korvane
