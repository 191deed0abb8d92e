/*
 * Plays sounds through spawned AudioSource components and checks what an audio device would be
 * told. Listen puts a recording output in the device's place, and tests read volume, silence and
 * the number of starts from it. Time passes as a test steps frames, and a mixer change is looked
 * for after such a step.
 */
#include <map>

#include "engine/assets/assets.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/audio/audio_source.hpp"
#include "support/media_test.hpp"

namespace engine {
namespace {

using namespace testing;

// A voice stays in gains from its Play to its Stop, so an empty map means silence, while plays
// counts starts and never goes down.
struct ListeningOutput : AudioOutput {
    void Play(int voice, const AudioClip&, bool, float gain) override {
        gains[voice] = gain;
        ++plays;
    }
    // For a voice that is not playing, at() throws instead of adding an entry.
    void SetGain(int voice, float gain) override { gains.at(voice) = gain; }
    void Stop(int voice) override { gains.erase(voice); }
    void SetPaused(bool value) override { paused = value; }

    std::map<int, float> gains;
    int plays = 0;
    bool paused = false;
};

class AudioTest : public support::MediaTest {
protected:
    // The restart follows the new option, and tests call this before they spawn a source.
    void Listen() {
        options.devices.audio = &output;
        Restart();
    }
    AudioSource& Source(const std::string& fields) {
        return *Spawn("components: {AudioSource: {" + fields + "}}").FindOwn<AudioSource>();
    }

    ListeningOutput output;
};

TEST_F(AudioTest, KeepsTimeWithoutADevice) {
    auto& once = Source("clip: beep.ogg");
    auto& looping = Source("clip: beep.ogg, loop: true, playOnEnable: true");
    EXPECT_NEAR(once.clip->length(), 0.5f, 0.005f);
    Run(1);
    EXPECT_FALSE(once.isPlaying());

    // The clip lasts 0.5 s, so it still plays at 0.45 s and is over at 0.55 s.
    once.Play();
    Run(0.45f);
    EXPECT_TRUE(once.isPlaying());
    Run(0.1f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looping.isPlaying());
}

TEST_F(AudioTest, AMixerParameterReachesThePlayingSoundsOfItsGroup) {
    Listen();
    WriteAsset("audio",
               "{Mixer: {groups: [audio#A, audio#B]}, A: {parameter: First}, B: {parameter: Second}}");
    Source("clip: beep.ogg, group: audio#A, volume: 0.5").Play();
    Source("clip: drone.ogg, group: audio#B").Play();
    auto& mixer = assets().Load<AudioMixer>("audio#Mixer");

    // -20 decibels is a factor of 0.1, which turns the volume of 0.5 into 0.05. The unknown name
    // changes neither sound.
    mixer.SetParameter("First", -20);
    mixer.SetParameter("Unknown", -80);
    Step();
    EXPECT_THAT(output.gains, ElementsAre(Pair(_, FloatEq(0.05f)), Pair(_, 1.f)));

    // Exactly 0 is expected here, not the 0.0001 that the decibel formula gives.
    mixer.SetParameter("Second", -80);
    Step();
    EXPECT_THAT(output.gains, ElementsAre(_, Pair(_, 0.f)));
}

TEST_F(AudioTest, AShowerOfOneClipDoesNotPileUp) {
    Listen();
    for (int ball = 0; ball < 10; ++ball) Source("clip: beep.ogg").Play();
    EXPECT_EQ(output.plays, 1);

    // A request in each of 25 frames adds just three starts to the first.
    for (int frame = 0; frame < 25; ++frame) {
        Step();
        Source("clip: beep.ogg").Play();
    }
    EXPECT_EQ(output.plays, 4);

    // Another clip is not held back, and after half a second the first may start again: starts
    // five and six.
    Source("clip: drone.ogg").Play();
    Run(0.5f);
    Source("clip: beep.ogg").Play();
    EXPECT_EQ(output.plays, 6);
}

TEST_F(AudioTest, FallsSilentWhenDisabledUnloadedOrPaused) {
    Listen();
    auto& music = Source("clip: drone.ogg, loop: true, playOnEnable: true");
    music.sceneObject().SetActive(false);
    music.Play();
    EXPECT_THAT(output.gains, IsEmpty());

    music.sceneObject().SetActive(true);
    // playOnEnable has already started the sound, so this call must not leave a second voice.
    music.Play();
    EXPECT_THAT(output.gains, SizeIs(1));
    runtime->Pause(true);
    EXPECT_TRUE(output.paused);
    runtime->Pause(false);
    EXPECT_FALSE(output.paused);

    LoadScene("children: []");
    EXPECT_THAT(output.gains, IsEmpty());
}

TEST_F(AudioTest, NamesAMissingOrDamagedSound) {
    std::string bytes = assetsFolder.Read(support::SourceFolder() / "assets/sounds/fanfare.ogg");
    assetsFolder.Write("cut.ogg", bytes.substr(0, bytes.size() - 20));
    // One flipped bit keeps the length, so the damage shows only in the contents. cut.ogg was
    // written before this, from the intact bytes.
    bytes[bytes.size() - 300] ^= 1;
    assetsFolder.Write("flipped.ogg", bytes);
    for (const std::string file : {"absent.ogg", "cut.ogg", "flipped.ogg", "ramp.ogv"})
        EXPECT_THAT([&] { Source("clip: " + file); }, ThrowsMessage<DataError>(HasSubstr(file)));
}

}  // namespace
}  // namespace engine
