#pragma once

#include <vector>

#include "engine/audio/audio_source.hpp"
#include "idle/walker/controller.hpp"

namespace idle {

/// Plays the footsteps, jumps and landings of the controller on its object.
class AudioControl : public Component {
public:
    static void Describe(Class<AudioControl>& type);

private:
    void Enabled() override;
    void Tick() override;
    void Disabled() override;

    bool HasStepped(Vec3 velocity);
    void OnJump() { Play(_jumpClip); }
    void OnLand(Vec3 velocity);
    void Play(Ref<AudioClip> clip);

    Ref<AudioSource> _source;
    std::vector<Ref<AudioClip>> _footstepClips;
    Ref<AudioClip> _jumpClip;
    Ref<AudioClip> _landClip;
    float _footstepDistance = 0.8f;
    /// With an animated foot, a step sounds whenever that swings past the body, whatever the distance.
    Ref<Transform> _foot;
    /// A gentler landing is silent.
    float _landSpeed = 5;

    Ref<Controller> _controller;
    float _walked = 0;
    bool _isFootAhead = false;
};

}  // namespace idle
