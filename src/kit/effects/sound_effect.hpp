#pragma once

#include "kit/effects/delayable_effect.hpp"

namespace engine {
class AudioSource;
}

namespace kit {

/// The audio source on its object, as an effect.
class SoundEffect : public DelayableEffect {
public:
    AudioSource& source() const;

private:
    void PlayNow() override;
    void StopNow() override;

    mutable Ref<AudioSource> _source;
};

}  // namespace kit
