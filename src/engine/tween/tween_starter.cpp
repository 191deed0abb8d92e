/*
 * Runs the tween that scene data describes and remembers how to undo it. `Play` rewinds first,
 * stores the start value of the one property that its kind changes, then builds the tween and
 * announces it. The undo outlives completion, so disabling the component after the tween has
 * finished still puts the transform back.
 */
#include "engine/tween/tween_starter.hpp"

#include "engine/assets/class.hpp"

namespace engine {

static EnumNames<TweenStarter::Kind> NamesOf(TweenStarter::Kind) {
    using enum TweenStarter::Kind;
    return {{"MoveTo", MoveTo},
            {"MoveBy", MoveBy},
            {"ScaleTo", ScaleTo},
            {"RotateTo", RotateTo},
            {"SpinBy", SpinBy},
            {"PunchScale", PunchScale},
            {"PunchRotation", PunchRotation}};
}

void TweenStarter::Describe(Class<TweenStarter>& type) {
    type.Field("target", &TweenStarter::_target);
    type.Field("kind", &TweenStarter::_kind).Required();
    type.Field("value", &TweenStarter::_value).Required();
    type.Field("duration", &TweenStarter::_duration).Range(0);
    type.Field("delay", &TweenStarter::_delay).Range(0);
    type.Field("ease", &TweenStarter::_ease);
    // The lower bound is -1, which repeats forever.
    type.Field("loops", &TweenStarter::_loops).Range(Tween::forever);
    type.Field("loopType", &TweenStarter::_loopType);
    type.Field("vibrato", &TweenStarter::_vibrato).Range(1);
    type.Field("elasticity", &TweenStarter::_elasticity).Range(0, 1);
    type.Field("unscaledTime", &TweenStarter::_unscaledTime);
    type.Field("playOnEnable", &TweenStarter::_playOnEnable);
    type.Field("onComplete", &TweenStarter::onComplete);
    type.Action("Play", &TweenStarter::Play);
    type.Action("Rewind", &TweenStarter::Rewind);
}

void TweenStarter::Play() {
    // Must come before the start value is stored. A `MoveBy` of 10 that is restarted at 4 goes
    // back to 0 and aims for 10 again, not 14.
    Rewind();
    Transform& target = _target.handle().isSet() ? *_target : transform();

    // Only what this tween changes: another may be at work on the rest.
    if (_kind == Kind::MoveTo || _kind == Kind::MoveBy)
        _undo = {&target, [&target, start = target.localPosition()] { target.SetLocalPosition(start); }};
    else if (_kind == Kind::ScaleTo || _kind == Kind::PunchScale)
        _undo = {&target, [&target, start = target.localScale()] { target.SetLocalScale(start); }};
    else
        _undo = {&target, [&target, start = target.localRotation()] { target.SetLocalRotation(start); }};

    _tween = Make(target).SetDelay(_delay).Repeat(_loops, _loopType).UseUnscaledTime(_unscaledTime);
    // Without an ease in the data, the tween keeps its own default: linear for punches, out-quad
    // for the rest.
    if (_ease) _tween.SetEase(*_ease);
    _tween.OnComplete({this, [this] { onComplete.Invoke(); }});
    // Last, so that listeners get a finished tween. One that sets `OnComplete` on it replaces the
    // callback above, and `onComplete` then stays silent.
    onStart.Invoke(_tween);
}

void TweenStarter::Rewind() {
    _tween.Kill();
    // Emptied before it runs, so one stored start value is put back only once.
    std::exchange(_undo, {})();
}

void TweenStarter::Enabled() {
    // An enable ahead of `Starting` plays nothing, because `Starting` does so itself.
    if (_hasStarted && _playOnEnable) Play();
}

void TweenStarter::Starting() {
    _hasStarted = true;
    if (_playOnEnable) Play();
}

void TweenStarter::Disabled() {
    Rewind();
}

Tween TweenStarter::Make(Transform& target) const {
    switch (_kind) {
        case Kind::MoveTo: return tween::LocalMove(target, _value, _duration);
        // The goal is fixed now, before any delay, while the tween reads its start only at its
        // first step.
        case Kind::MoveBy: return tween::LocalMove(target, target.localPosition() + _value, _duration);
        case Kind::ScaleTo: return tween::Scale(target, _value, _duration);
        case Kind::RotateTo: return tween::LocalRotate(target, _value, _duration);
        case Kind::SpinBy: return tween::Spin(target, _value, _duration);
        case Kind::PunchScale: return tween::PunchScale(target, _value, _duration, _vibrato, _elasticity);
        case Kind::PunchRotation:
            return tween::PunchRotation(target, _value, _duration, _vibrato, _elasticity);
    }
    return {};
}

}  // namespace engine
