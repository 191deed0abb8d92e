/*
 * Builds the tweens behind several looping motions: a curve applied to a transform, a bob between
 * two positions and a swing that alternates. `MakePunch` makes one pass, the base class keeps it
 * in `_tween`, and `Loop` decides how passes follow each other. The bob repeats a single tween,
 * while the swing builds a new one for each pass.
 */
#include "kit/animations/punchers.hpp"

#include "core/configs/curve_config.hpp"

namespace kit {

void PuncherBase::Describe(Class<PuncherBase>& type) {
    type.Base<LoopingAnimation>();
    type.Field("_curve", &PuncherBase::_curve).Required();
    type.Field("_startDelay", &PuncherBase::_startDelay).Range(0);
    type.Field("_punch", &PuncherBase::_punch);
    type.Field("_zoomTime", &PuncherBase::_zoomTime).Range(0);
    type.Action("Stop", &PuncherBase::Stop);
}

Tween PuncherBase::MakePunch(Transform& model) {
    // Holds `model` by reference, so the tween must not outlive it; `Punch` links the two. A punch
    // of 0.2 at a curve value of 0.5 applies 0.1.
    const auto apply = [this, &model](float progress) {
        ApplyPunch(model, _punch * _curve->Evaluate(progress));
    };
    // Linear, so that the curve alone shapes the motion.
    return tween::Value(0.0f, 1.0f, _zoomTime, apply).SetEase(Ease::Linear);
}

void PositionBouncer::Describe(Class<PositionBouncer>& type) {
    type.Base<LoopingAnimation>();
    type.Field("_startDelay", &PositionBouncer::_startDelay).Range(0);
    type.Field("_delta", &PositionBouncer::_delta);
    type.Field("_moveTime", &PositionBouncer::_moveTime).Range(0);
    type.Field("_ease", &PositionBouncer::_ease);
    type.Action("StopLoop", &PositionBouncer::StopLoop);
}

Tween PositionBouncer::MakePunch(Transform& model) {
    _target->SetLocalScale(1);
    // One pass is two moves, so it takes twice `_moveTime`: 1 s at the default of 0.5.
    return tween::Sequence()
        .Append(tween::LocalMove(model, _delta, _moveTime).SetEase(_ease))
        .Append(tween::LocalMove(model, -_delta, _moveTime).SetEase(_ease));
}

void RotationPuncher::Describe(Class<RotationPuncher>& type) {
    type.Base<LoopingAnimation>();
    type.Field("_punch", &RotationPuncher::_punch);
    type.Field("_vibrato", &RotationPuncher::_vibrato).Range(0);
    type.Field("_elasticity", &RotationPuncher::_elasticity).Range(0, 1);
    type.Field("_zoomTime", &RotationPuncher::_zoomTime).Range(0);
    type.Action("StopLoop", &RotationPuncher::StopLoop);
}

void RotationPuncher::StopLoop() {
    _tween.Kill();
    tween::Scale(_target, 1, _zoomTime);
}

void RotationPuncher::Enabled() {
    // Starts at once, without the delay that the base class puts first.
    if (_loopOnStart) PunchLoop();
}

Tween RotationPuncher::MakePunch(Transform& model) {
    _target->SetLocalScale(1);
    return tween::PunchRotation(model, _punch * _direction, _zoomTime, _vibrato, _elasticity);
}

void RotationPuncher::Loop() {
    // Flipped before the punch and not reset when a loop stops, so the next loop carries on from
    // the last swing's direction.
    _direction = -_direction;
    Punch().OnComplete({this, &RotationPuncher::PunchLoop});
}

}  // namespace kit
