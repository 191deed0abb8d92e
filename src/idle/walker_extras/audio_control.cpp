/*
 * Feeds one audio source from two sides: jumps and landings arrive as controller events while this
 * is enabled, and footsteps are worked out each tick from the velocity. Whatever sounds last takes
 * over the source's clip.
 */
#include "idle/walker_extras/audio_control.hpp"

#include "idle/walker/vector_math.hpp"

namespace idle {

void AudioControl::Describe(Class<AudioControl>& type) {
    type.Field("_source", &AudioControl::_source).Required();
    type.Field("_footstepClips", &AudioControl::_footstepClips);
    type.Field("_jumpClip", &AudioControl::_jumpClip);
    type.Field("_landClip", &AudioControl::_landClip);
    type.Field("_footstepDistance", &AudioControl::_footstepDistance).Range(0.01);
    type.Field("_foot", &AudioControl::_foot);
    type.Field("_landSpeed", &AudioControl::_landSpeed);
}

void AudioControl::Enabled() {
    // `Own` comes first because it fills `_controller`, which the next line, `Tick` and `Disabled`
    // use directly.
    Own(_controller).OnJump.Add(this, &AudioControl::OnJump);
    _controller->OnLand.Add(this, &AudioControl::OnLand);
}

void AudioControl::Disabled() {
    _controller->OnJump.Remove(this, &AudioControl::OnJump);
    _controller->OnLand.Remove(this, &AudioControl::OnLand);
}

void AudioControl::Tick() {
    // Without the part along the up axis, so that rising or sinking does not count as walking.
    const Vec3 velocity = VectorMath::RemoveDotVector(_controller->GetVelocity(), transform().up());
    // The length is squared, so anything slower than 0.1 units per second is silent.
    if (!_controller->IsGrounded() || SqrLength(velocity) < 0.01f || _footstepClips.empty()) return;
    if (HasStepped(velocity)) Play(_footstepClips[Random::Range(0, static_cast<int>(_footstepClips.size()))]);
}

bool AudioControl::HasStepped(Vec3 velocity) {
    if (_foot) {
        const bool isAhead = glm::dot(_foot->position() - transform().position(), velocity) > 0;
        // Stores the new side and compares it with the old one, so a step sounds once per
        // crossing, whether the foot swings forward or back.
        return std::exchange(_isFootAhead, isAhead) != isAhead;
    }
    _walked += glm::length(velocity) * Time::deltaTime();
    if (_walked < _footstepDistance) return false;
    // Keeps the remainder so that the rhythm does not drift: with a distance of 0.8, 0.9 walked
    // leaves 0.1 toward the next step.
    _walked = std::fmod(_walked, _footstepDistance);
    return true;
}

void AudioControl::OnLand(Vec3 velocity) {
    // Negated because a fall runs against the up axis. Only that part counts: falling at 6 passes
    // a limit of 5, however fast the sideways motion.
    if (-VectorMath::GetDotProduct(velocity, transform().up()) >= _landSpeed) Play(_landClip);
}

void AudioControl::Play(Ref<AudioClip> clip) {
    if (!clip) return;
    _source->clip = clip;
    _source->Play();
}

}  // namespace idle
