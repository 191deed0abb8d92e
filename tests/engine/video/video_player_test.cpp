/*
 * Plays small clips and reads texture pixels back to see which frame is shown. Frame n of ramp.ogv
 * has a red of 25 * n near one corner, so a pixel tells the frame number. Run lets time pass
 * without updating the texture; Draw updates it without letting time pass.
 */
#include "engine/video/video_player.hpp"

#include "engine/assets/assets.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/media_test.hpp"

namespace engine {
namespace {

using namespace testing;

auto IsNear(int r, int g, int b) {
    // The tolerance is under 8 of 255, well below the 25 between two frames of the ramp, so
    // neighbouring frames cannot be confused.
    const auto near = [](int channel) { return FloatNear(channel / 255.f, 0.03f); };
    return FieldsAre(near(r), near(g), near(b), 1.f);
}

class VideoPlayerTest : public support::MediaTest {
protected:
    void Draw() {
        runtime->Step(0, [] {});
    }

    VideoPlayer& player = *Spawn("components: {SpriteRenderer: {}, VideoPlayer: {clip: ramp.ogv, target: .}}")
                               .FindOwn<VideoPlayer>();
};

TEST_F(VideoPlayerTest, ShowsAnyFrameUprightAndInItsColours) {
    EXPECT_FALSE(player.isPrepared());
    player.Prepare();
    ASSERT_EQ(player.texture().size(), Vec2Int(36, 20));
    EXPECT_EQ(player.FindOwn<SpriteRenderer>()->sprite.get(), &player.texture());

    // The order goes back as well as forward, from 7 to 2 and from 9 to 6, so decoding straight on
    // would not be enough.
    for (const int frame : {0, 1, 3, 7, 2, 9, 6}) {
        player.SetFrame(frame);
        Draw();
        EXPECT_THAT(player.texture().GetPixel(2, 18), IsNear(25 * frame, 0, 0)) << frame;
        EXPECT_THAT(player.texture().GetPixel(33, 1), IsNear(0, 200, 255)) << frame;
    }
    player.StepForward();
    Run(1);
    EXPECT_EQ(player.frame(), 7);
}

TEST_F(VideoPlayerTest, AClipWithItsAlphaBelowIsSeeThroughAndHalfAsHigh) {
    player.SetClip(assets().Load<VideoClip>("cutout.ogv"));
    player.Prepare();
    ASSERT_EQ(player.texture().size(), Vec2Int(32, 16));
    Draw();
    const Texture& frame = player.texture();
    EXPECT_THAT(frame.GetPixel(4, 8), IsNear(255, 0, 0));
    EXPECT_NEAR(frame.GetPixel(20, 4).a, 1, 0.03f);
    EXPECT_NEAR(frame.GetPixel(20, 12).a, 0, 0.03f);
    EXPECT_NEAR(frame.GetPixel(28, 14).a, 0, 0.03f);
}

TEST_F(VideoPlayerTest, DecodesOnlyWhatIsDrawn) {
    player.Play();
    const auto revision = player.texture().revision();
    // At 10 frames a second, 0.55 seconds lead to frame 5, with a red of 125. The first draw
    // updates the texture once, and the second finds nothing new to show.
    Run(0.55f);
    EXPECT_EQ(player.texture().revision(), revision);
    Draw();
    Draw();
    EXPECT_EQ(player.texture().revision(), revision + 1);
    EXPECT_THAT(player.texture().GetPixel(2, 18), IsNear(125, 0, 0));
}

TEST_F(VideoPlayerTest, RestsOnTheLastFrameUnlessPlayedAgainAtTheLoopPoint) {
    int ends = 0;
    player.onLoopPoint.Add([&](VideoPlayer& ended) {
        if (++ends < 2) ended.Play();
    });
    player.Play();
    // The ten frames last one second. The handler plays the clip again at the first end, so 0.25
    // seconds later it is at frame 2; after the second end it rests on 9.
    Run(1.25f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player.frame(), 2);
    Run(3);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(player.frame(), 9);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(VideoPlayerTest, IsNeverPreparedWithoutAClip) {
    player.Play();
    player.SetClip(nullptr);
    player.StepForward();
    player.Play();
    Draw();
    EXPECT_FALSE(player.isPrepared());
}

TEST_F(VideoPlayerTest, NamesAMissingOrDamagedClip) {
    std::string bytes = assetsFolder.Read("ramp.ogv");
    assetsFolder.Write("empty.ogv", "");
    // Written before the bit is flipped below, so this copy is damaged by its missing end alone.
    assetsFolder.Write("cut.ogv", bytes.substr(0, bytes.size() - 20));
    bytes[bytes.size() - 300] ^= 1;
    assetsFolder.Write("flipped.ogv", bytes);
    for (const char* file : {"absent.ogv", "empty.ogv", "cut.ogv", "flipped.ogv", "beep.ogg"})
        EXPECT_THAT([&] { assets().Load<VideoClip>(file); }, ThrowsMessage<DataError>(HasSubstr(file)));
}

}  // namespace
}  // namespace engine
