#pragma once

#include <memory>

#include "engine/math/curve.hpp"
#include "kit/prelude.hpp"

namespace kit {

class MoveTween;

/// The shape of a flight from one place to another. Its curves run over the flight's progress, from 0 to 1.
class MoveFx : public Component {
public:
    static void Describe(Class<MoveFx>& type);

    std::shared_ptr<MoveTween> Move(const Ref<Transform>& target, const Ref<Transform>& destinationPoint,
                                    Vec3 destinationDelta, bool changeParent, float progress, bool localMove);

    float Duration() const { return _duration; }
    /// How much of the way is behind.
    const Curve& SlideCurve() const { return _slideCurve; }
    /// How far out on its arc it is.
    const Curve& YCurve() const { return _yCurve; }
    /// Scales the arc's height by a progress that the caller gives, such as how full a stack is.
    const Curve& YDecreaseCurve() const { return _yDecreaseCurve; }
    float XOffset() const { return _xOffset; }
    float YOffset() const { return _yOffset; }
    /// Whether it turns to the destination's rotation on the way.
    bool Rotate() const { return _rotate; }

private:
    float _duration = 0;
    Curve _slideCurve;
    Curve _yCurve;
    Curve _yDecreaseCurve;
    float _xOffset = 0;
    float _yOffset = 0;
    bool _rotate = false;
};

/// One flight, which follows its destination and ends with it. Its tween keeps it alive, and has the target
/// as id.
class MoveTween : public std::enable_shared_from_this<MoveTween> {
public:
    /// It is under way at once; settings made in the same frame count from its first step.
    static std::shared_ptr<MoveTween> Create(const Ref<Transform>& target,
                                             const Ref<Transform>& destinationPoint, const MoveFx& moveFx);
    /// Flies from where the target is now.
    MoveTween& Start();

    /// Where it lands, in the destination's axes.
    MoveTween& SetDestinationDelta(Vec3 delta) { return Set(_destinationDelta, delta); }
    /// Whether it lands as the destination's child.
    MoveTween& SetChangeParent(bool changeParent) { return Set(_changeParent, changeParent); }
    /// Whether a child that has turned on the way ends exactly aligned.
    MoveTween& SetLocalMove(bool localMove) { return Set(_localMove, localMove); }
    MoveTween& SetProgress(float progress) { return Set(_yProgress, progress); }
    MoveTween& DisableOffsets() { return Set(_enableOffsets, false); }
    /// Runs also when the target was destroyed on the way.
    MoveTween& OnComplete(const Action& callback) { return Set(_onComplete, callback); }

private:
    MoveTween() = default;

    template <class T>
    MoveTween& Set(T& member, const T& value) {
        member = value;
        return *this;
    }

    void Step(Vec3 startPosition, const Quat& startRotation, float progress);
    void Land();

    Ref<Transform> _target;
    Ref<Transform> _destinationPoint;
    Ref<const MoveFx> _moveFx;
    Vec3 _destinationDelta;
    bool _changeParent = false;
    float _yProgress = 0;
    bool _localMove = false;
    bool _enableOffsets = true;
    Action _onComplete;
};

}  // namespace kit
