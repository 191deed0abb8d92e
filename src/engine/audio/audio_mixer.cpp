/*
 * Holds the volume of named mixer groups in decibels, set from a file or by parameter, and
 * converts it to a linear gain.
 */
#include "engine/audio/audio_mixer.hpp"

#include <cmath>

#include "engine/assets/class.hpp"

namespace engine {

void AudioGroup::Describe(Class<AudioGroup>& type) {
    type.Field("parameter", &AudioGroup::parameter).Required();
    type.Field("decibels", &AudioGroup::decibels).Range(silence, 0);
}

// -20 decibels give 0.1. Levels above 0 count as 0, since SetParameter stores any level.
float AudioGroup::gain() const {
    return decibels > silence ? std::pow(10.0f, std::min(decibels, 0.0f) / 20) : 0;
}

void AudioMixer::Describe(Class<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::_groups).Required();
}

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    for (const auto& group : _groups)
        if (group->parameter == name) group->decibels = decibels;
}

}  // namespace engine
