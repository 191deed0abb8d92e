/*
 * Flies a transform to a destination that may itself be moving. MoveFx holds the shape and hands
 * out a MoveTween, whose tween calls Step with the progress and Land at the end. The flight starts
 * inside Create, and the settings made afterwards are read from the shared object by Step and
 * Land.
 */
#include "kit/effects/move_fx.hpp"

#include <cmath>

namespace kit {

void MoveFx::Describe(Class<MoveFx>& type) {
    type.Field("_duration", &MoveFx::_duration).Range(0);
    type.Field("_slideCurve", &MoveFx::_slideCurve).Required();
    type.Field("_yCurve", &MoveFx::_yCurve);
    type.Field("_yDecreaseCurve", &MoveFx::_yDecreaseCurve);
    type.Field("_xOffset", &MoveFx::_xOffset);
    type.Field("_yOffset", &MoveFx::_yOffset);
    type.Field("_rotate", &MoveFx::_rotate);
}

std::shared_ptr<MoveTween> MoveFx::Move(const Ref<Transform>& target, const Ref<Transform>& destinationPoint,
                                        Vec3 destinationDelta, bool changeParent, float progress,
                                        bool localMove) {
    auto move = MoveTween::Create(target, destinationPoint, *this);
    move->SetDestinationDelta(destinationDelta)
        .SetLocalMove(localMove)
        .SetProgress(progress)
        .SetChangeParent(changeParent);
    return move;
}

std::shared_ptr<MoveTween> MoveTween::Create(const Ref<Transform>& target,
                                             const Ref<Transform>& destinationPoint, const MoveFx& moveFx) {
    // The constructor is private, which rules out make_shared. Start needs the shared_ptr to exist
    // already, because it calls shared_from_this.
    std::shared_ptr<MoveTween> move(new MoveTween);
    move->_target = target;
    move->_destinationPoint = destinationPoint;
    move->_moveFx = moveFx;
    move->Start();
    return move;
}

MoveTween& MoveTween::Start() {
    const auto self = shared_from_this();
    // The start pose is captured once, since Step blends from it each time while the target itself
    // moves. The captured self keeps the flight alive.
    const auto step = [self, position = _target->position(), rotation = _target->rotation()](float progress) {
        self->Step(position, rotation, progress);
    };
    tween::Value(0.0f, 1.0f, _moveFx->Duration(), step)
        .SetEase(Ease::Linear)
        .SetId(_target)
        .SetLink(_destinationPoint)
        .SetLink(_moveFx)
        .OnComplete([self] { self->Land(); });
    return *this;
}

void MoveTween::Step(Vec3 startPosition, const Quat& startRotation, float progress) {
    if (!_target) return;
    const MoveFx& shape = *_moveFx;
    const float travelled = shape.SlideCurve().Evaluate(progress);
    // Worked out anew at each step, so a moving or turning destination is followed.
    const Vec3 landing = _destinationPoint->position() + _destinationPoint->rotation() * _destinationDelta;

    Vec3 position = Lerp(startPosition, landing, travelled);
    if (_enableOffsets) {
        // Only the height is scaled by the decrease curve, not the x offset. With a Y offset of 4,
        // a decrease of 0.5 and an arc value of 1, the target is lifted by 2.
        const float height = shape.YDecreaseCurve().Evaluate(_yProgress) * shape.YOffset();
        position += shape.YCurve().Evaluate(progress) * Vec3(shape.XOffset(), height, 0);
    }
    if (std::isnan(position.y)) position.y = 0;

    _target->SetPosition(position);
    if (shape.Rotate()) _target->SetRotation(Lerp(startRotation, _destinationPoint->rotation(), travelled));
}

void MoveTween::Land() {
    if (_changeParent && _target) {
        // The parent comes first, because the local position and angles set next are relative to
        // it.
        _target->SetParent(_destinationPoint);
        _target->SetLocalPosition(_destinationDelta);
        if (_localMove && _moveFx->Rotate()) _target->SetLocalAngles(Vec3(0));
    }
    _onComplete();
}

}  // namespace kit
