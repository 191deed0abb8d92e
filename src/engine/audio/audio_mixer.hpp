#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/scene/ref.hpp"

namespace engine {

/// Sources that share a volume, which the mixer exposes under the name `parameter`.
class AudioGroup : public Asset {
public:
    static constexpr float silence = -80;
    static void Describe(Class<AudioGroup>& type);

    /// The factor on the amplitude: 1 at 0 dB, 0 at `silence`.
    float gain() const;

    std::string parameter;
    float decibels = 0;
};

class AudioMixer : public Asset {
public:
    static void Describe(Class<AudioMixer>& type);

    /// Also changes the sounds that are playing. A name that no group exposes is ignored.
    void SetParameter(std::string_view name, float decibels);

private:
    std::vector<Ref<AudioGroup>> _groups;
};

}  // namespace engine
