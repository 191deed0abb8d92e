/*
 * Forwards the delayed play and the stop to the audio source on the same object.
 */
#include "kit/effects/sound_effect.hpp"

#include "engine/audio/audio_source.hpp"

namespace kit {

AudioSource& SoundEffect::source() const {
    return Own(_source);
}

void SoundEffect::PlayNow() {
    source().Play();
}

void SoundEffect::StopNow() {
    source().Stop();
}

}  // namespace kit
