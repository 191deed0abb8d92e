#pragma once

#include <memory>
#include <type_traits>

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"
#include "engine/scene/handler.hpp"
#include "engine/scene/ref.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/motion.hpp"

namespace engine {

class Transform;
class TweenState;

enum class LoopType {
    Restart,
    BackAndForth,
    Incremental,  ///< each loop goes on from where the last one ended; a sequence restarts instead
};

void ReadValue(const Data& data, LoopType& type);

/// A handle to something that plays over time: a motion, a delayed call, or a sequence of those.
/// Copy it freely; every operation is harmless when it is empty or its tween has ended.
///
/// A tween plays from the moment it is made, in scaled time, and reads its start value at its first step.
/// It ends without completing when its target or one of its links is destroyed. Unloading the scene ends it
/// too, unless it targets or is linked to a scene object or component that survives.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(Ref<TweenState> state) : _state(state) {}

    /// Out-quad by default; linear for punches and jumps. A sequence leaves easing to its parts.
    Tween SetEase(Easing ease) const;
    /// Seconds before it begins; waited once, not in every loop.
    Tween SetDelay(float seconds) const;
    /// Plays it `count` times in all, or `Tween::forever`.
    Tween Repeat(int count, LoopType type = LoopType::Restart) const;
    Tween UseUnscaledTime(bool unscaled = true) const;
    /// What `tween::Kill` finds it by. An id does not tie it to anything.
    Tween SetId(Sender id) const;
    /// Ends it with `owner`. Links add up; an empty one is ignored.
    Tween SetLink(const Ref<const Object>& owner) const;

    // Each of these replaces the callback set before.
    /// After every step.
    Tween OnUpdate(Action callback) const;
    /// After its last loop. Inside a looping sequence, each time round.
    Tween OnComplete(Action callback) const;
    /// However it ends, completion included. Its owner may be gone by then: write `{this, [this] {...}}`.
    Tween OnKill(Action callback) const;

    // Sequences only. A part belongs to its sequence from then on: it follows the sequence's time, ends with
    // it, and is out of reach of `tween::Kill`. Set a part's delay and loops first. Empty parts are ignored.
    /// Starts `part` when everything before it has ended.
    Tween Append(Tween part) const;
    Tween AppendPause(float seconds) const;
    Tween AppendCall(Action callback) const;
    /// Starts `part` together with the part or interval that was appended last.
    Tween Join(Tween part) const;
    /// Starts `part` that many seconds into the sequence.
    Tween Insert(float seconds, Tween part) const;

    /// Ends it where it stands, without completing it.
    void Kill() const;

    /// False from the moment it completes or is killed.
    bool isActive() const;
    /// Seconds played, over all loops and without the delay.
    float elapsed() const;
    /// Seconds of all its loops, without the delay; infinite when it repeats forever.
    float duration() const;

private:
    Ref<TweenState> _state;
};

/// Makes tweens. Durations are seconds and angles degrees.
namespace tween {

/// Calls `callback` on completion; so `OnComplete` would replace it.
Tween Delay(float seconds, Action callback = {});
Tween Sequence();
Tween Play(std::unique_ptr<Motion> motion, float duration);

/// Calls `apply(start, progress)` at every step, `start` being what `read()` gave at the first.
template <class Read, class Apply>
Tween From(Read read, Apply apply, float duration) {
    return Play(std::make_unique<MotionFrom<Read, Apply>>(std::move(read), std::move(apply)), duration);
}

/// Hands `apply` each value on the way: numbers, vectors, colours or rotations.
template <class T>
Tween Value(T from, std::type_identity_t<T> to, float duration, std::type_identity_t<Handler<T>> apply) {
    return From([from] { return from; },
                [to, apply = std::move(apply)](const T& start, float t) { apply(Blend(start, to, t)); },
                duration);
}

/// Takes a property of `target`, an `Object`, from what it is at the first step to `to`:
/// `Property(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, 1, 0.35f)`.
/// Lambdas serve as well: `get(target)` and `set(target, value)`.
template <class Target, class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get&, Target&>>>
Tween Property(Target& target, Get get, Set set, std::type_identity_t<T> to, float duration) {
    const auto read = [&target, get]() -> T { return std::invoke(get, target); };
    const auto apply = [&target, set, to](const T& start, float t) {
        std::invoke(set, target, Blend(start, to, t));
    };
    return From(read, apply, duration).SetLink(target);
}

enum class Coordinate { X, Y, Z };

Tween Move(const Ref<Transform>& target, Vec3 to, float duration);
Tween LocalMove(const Ref<Transform>& target, Vec3 to, float duration);
/// Leaves the other two coordinates alone.
Tween Move(const Ref<Transform>& target, Coordinate coordinate, float to, float duration);
Tween LocalMove(const Ref<Transform>& target, Coordinate coordinate, float to, float duration);
/// One arc to a world position, whose middle is `height` above the straight line.
Tween Jump(const Ref<Transform>& target, Vec3 to, float height, float duration);

Tween Scale(const Ref<Transform>& target, Vec3 to, float duration);
Tween Scale(const Ref<Transform>& target, float to, float duration);

// Rotations take the shortest way.
Tween Rotate(const Ref<Transform>& target, const Quat& to, float duration);
Tween LocalRotate(const Ref<Transform>& target, Vec3 toAngles, float duration);
/// Turns on by `angles` about its own axes, however many turns that makes.
Tween Spin(const Ref<Transform>& target, Vec3 angles, float duration);
/// Faces a world position, as seen from where the target stands at the first step.
Tween LookAt(const Ref<Transform>& target, Vec3 point, float duration);
/// The same, turning about the up axis only.
Tween TurnToward(const Ref<Transform>& target, Vec3 point, float duration);

// A punch swings out by `punch` and settles where it started: see `PunchSwing`.
Tween Punch(Vec3 from, Vec3 punch, float duration, int vibrato, float elasticity, Handler<Vec3> apply);
Tween PunchScale(const Ref<Transform>& target, Vec3 punch, float duration, int vibrato, float elasticity = 1);
Tween PunchRotation(const Ref<Transform>& target, Vec3 punch, float duration, int vibrato,
                    float elasticity = 1);

/// Kills every tween with this id, except parts of sequences.
void Kill(Sender id);
void KillAll();
/// Whether `Kill` would find anything.
bool IsRunning(Sender id);
/// Makes room ahead of time; past it the pool grows.
void SetCapacity(int tweens, int sequences);
/// Active tweens, parts of sequences included.
int Count();

}  // namespace tween
}  // namespace engine
