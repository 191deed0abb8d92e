#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Plays a clip, equally loud from anywhere. It keeps time whether or not there is an output device.
class AudioSource : public Component {
public:
    static void Describe(Class<AudioSource>& type);

    /// From the start. Does nothing while disabled, or when the clip already sounds as often as is useful.
    void Play();
    void Stop();
    bool isPlaying() const;

    /// The volume with the group's applied.
    float gain() const;

    Ref<AudioClip> clip;
    Ref<AudioGroup> group;
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace engine
