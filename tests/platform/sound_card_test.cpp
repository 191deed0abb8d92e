/*
 * Plays clips through a real sound card object into SDL's disk driver and measures the samples
 * that end up in the file. PeakOf sets up the driver, opens a card, waits for enough output and
 * closes the card before it reads. The last test asks for a device that does not exist.
 */
#include "platform/sound_card.hpp"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/assets/assets.hpp"
#include "engine/audio/audio_clip.hpp"
#include "support/media_test.hpp"

namespace platform {
namespace {

using namespace testing;

/// Plays into a file, through the audio driver that SDL has for that.
class SoundCardTest : public support::MediaTest {
protected:
    /// The loudest sample that comes out when `file` is started on that many voices.
    float PeakOf(const std::string& file, float gain, int voices = 1) {
        const auto recording = dataFolder.path() / "heard.raw";
        // SDL reads these when audio is opened, so they must be set before Open.
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "2", true);
        {
            // Lives in a block of its own, so that the card is gone before the recording is read.
            const auto card = SoundCard::Open();
            const auto& clip = engine::assets().Load<engine::AudioClip>(file);
            for (int voice = 0; voice < voices; ++voice) card->Play(voice, clip, true, gain);
            // Counts from after the voices were started: 100,000 bytes are 25,000 float samples.
            const auto enough = file_size(recording) + 100'000;
            while (file_size(recording) < enough) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const std::string bytes = dataFolder.Read("heard.raw");
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return std::ranges::max(samples);
    }

    ~SoundCardTest() override {
        SDL_Quit();
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(SoundCardTest, PlaysShortAndStreamedClipsAtTheirGain) {
    EXPECT_NEAR(PeakOf("beep.ogg", 0.5f), 0.4f, 0.05f);
    EXPECT_NEAR(PeakOf("drone.ogg", 0.5f), 0.2f, 0.03f);
    EXPECT_EQ(PeakOf("drone.ogg", 0), 0);
}

TEST_F(SoundCardTest, ALoudMixStaysBelowFullScale) {
    // Eight voices that each peak near 0.8 would add up to about 6.4, so the mix has to be held
    // down, yet stay loud.
    EXPECT_THAT(PeakOf("beep.ogg", 1, 8), AllOf(Gt(0.85f), Lt(1.f)));
}

TEST_F(SoundCardTest, SaysInOneLineThatThereIsNoDevice) {
    setenv("SDL_AUDIODRIVER", "alsa", true);
    setenv("AUDIODEV", "absent", true);
    internal::CaptureStderr();
    EXPECT_FALSE(SoundCard::Open());
    // The pattern allows a single line break, at the end, so further messages from the audio
    // libraries would fail it.
    EXPECT_THAT(internal::GetCapturedStderr(), MatchesRegex("daubery: no audio device[^\n]*\n"));
}

}  // namespace
}  // namespace platform
