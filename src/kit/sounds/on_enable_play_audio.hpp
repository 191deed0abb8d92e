#pragma once

#include "engine/audio/audio_source.hpp"
#include "kit/prelude.hpp"

namespace kit {

/// Plays an audio source, by default that of its own object, whenever it is enabled.
class OnEnablePlayAudio : public Component {
public:
    static void Describe(Class<OnEnablePlayAudio>& type) {
        type.Field("_source", &OnEnablePlayAudio::_source);
        type.WakeOrder(1);  // after its source
    }

private:
    void Enabled() override { Own(_source).Play(); }

    Ref<AudioSource> _source;
};

}  // namespace kit
