/*
 * Hands playing, stopping and the question of what is playing to the shared `Voices` service, so a
 * source holds only its settings and `Voices` reads them back through `clip`, `loop` and `gain()`.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/assets/class.hpp"
#include "engine/audio/voices.hpp"
#include "engine/runtime/service.hpp"

namespace engine {

void AudioSource::Describe(Class<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("group", &AudioSource::group);
    type.Field("volume", &AudioSource::volume).Range(0, 1);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Action("Play", &AudioSource::Play);
}

void AudioSource::Play() {
    if (clip && enabled() && sceneObject().isActiveInScene()) Service<Voices>().Play(*this);
}

void AudioSource::Stop() {
    Service<Voices>().Stop(*this);
}

bool AudioSource::isPlaying() const {
    return Service<Voices>().IsPlaying(*this);
}

float AudioSource::gain() const {
    // A volume of 0.5 in a group with a gain of 0.5 gives 0.25.
    return Clamp01(volume) * (group ? group->gain() : 1);
}

void AudioSource::Enabled() {
    if (playOnEnable) Play();
}

void AudioSource::Disabled() {
    Stop();
}

}  // namespace engine
