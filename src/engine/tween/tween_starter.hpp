#pragma once

#include <optional>

#include "engine/scene/component.hpp"
#include "engine/scene/event.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

/// Plays one tween of a transform that scene data describes, each time it is enabled.
/// Disabling it puts the transform back as it was.
class TweenStarter : public Component {
public:
    enum class Kind { MoveTo, MoveBy, ScaleTo, RotateTo, SpinBy, PunchScale, PunchRotation };

    static void Describe(Class<TweenStarter>& type);

    /// Starts over if it is playing.
    void Play();
    /// Ends the tween and undoes it.
    void Rewind();

    /// With each tween that it starts. Never before `Starting`, so a neighbour can listen from `Created`.
    Event<Tween> onStart;
    Event<> onComplete;

protected:
    void Enabled() override;
    void Starting() override;
    void Disabled() override;

private:
    Tween Make(Transform& target) const;

    Ref<Transform> _target;  ///< its own by default
    Kind _kind = Kind::MoveBy;
    Vec3 _value;
    float _duration = 1;
    float _delay = 0;
    std::optional<Easing> _ease;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    int _vibrato = 2;
    float _elasticity = 1;
    bool _unscaledTime = false;
    bool _playOnEnable = true;

    bool _hasStarted = false;
    Tween _tween;
    Action _undo;
};

}  // namespace engine
