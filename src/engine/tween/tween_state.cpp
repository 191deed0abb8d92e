/*
 * Keeps the state of one tween and moves it to any point in its time. `Advance` adds up frame time
 * and passes it to `Seek` once the delay is over; `Seek` finds the lap and the time within it,
 * then drives either the motion or the parts of a sequence, which are sought in turn. Callbacks
 * may end the tween at almost any point, so `isActive` is asked again after them. Ending goes
 * through `Release`, which ends the parts and calls `onKill`.
 */
#include "engine/tween/tween_state.hpp"

#include <ranges>

#include "engine/runtime/report.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace {

// Any negative time puts a part back to waiting.
constexpr double beforeStart = -1;
/// Sums of frame times miss round durations by about this much, which must not cost a frame.
constexpr double slack = 1e-6;

}  // namespace

TweenState::TweenState(std::unique_ptr<tween::Motion> motion, float lapDuration)
    : _lapDuration(lapDuration > 0 ? lapDuration : 0), _motion(std::move(motion)) {}

void TweenState::Link(const Ref<const Object>& owner) {
    if (!owner.handle().isSet()) return;
    // A repeated link would use up one of the limited slots.
    if (std::ranges::count(owners(), owner.handle(), &Ref<const Object>::handle) > 0) return;
    if (_ownerCount == _owners.size()) throw std::length_error(label() + " has too many links");
    _owners[_ownerCount++] = owner;
}

void TweenState::Append(TweenState& part) {
    // The old end becomes the mark at which this part starts, and those joined to it later.
    _appendedAt = _lapDuration;
    Join(part);
}

void TweenState::AppendPause(float seconds) {
    _appendedAt = _lapDuration;
    if (seconds > 0) _lapDuration += seconds;
}

void TweenState::Insert(double time, TweenState& part) {
    if (part._isPart || &part == this) throw std::logic_error("a tween can be part of only one sequence");
    part._isPart = true;
    // Delay and length are read here once; changing them on the part later does not move it. A
    // part with a delay of 0.5 and two loops of 1 s, inserted at 2, starts at 2.5 and stretches
    // the lap to at least 4.5.
    const double start = time + part.delay;
    // Keeps the parts sorted by start, which `SeekParts` relies on. Parts with equal starts stay
    // in the order they were added.
    _parts.insert(std::ranges::upper_bound(_parts, start, {}, &Part::start), {start, part});
    _lapDuration = std::max(_lapDuration, start + part.duration());
}

void TweenState::Advance(float deltaTime) {
    _clock += deltaTime;
    if (_clock + slack >= delay)
        Seek(std::max(_clock - delay, 0.0), Callbacks::Run);
    else if (!isActive())
        Kill();
}

void TweenState::Kill() {
    // Marked as ended before anything is released, so a callback that kills it again does nothing.
    if (!std::exchange(_ended, true)) Release();
}

bool TweenState::isActive() const {
    for (const auto& owner : owners())
        if (!owner) return false;
    return !_ended;
}

bool TweenState::survivesSceneLoad() const {
    if (!isActive()) return false;
    // One surviving owner is enough. Only a tween without owners depends on its parts.
    if (_ownerCount > 0)
        return std::ranges::any_of(owners(), [](const auto& owner) { return scene().Keeps(*owner); });
    return std::ranges::any_of(
        _parts, [](const Part& part) { return part.state && part.state->survivesSceneLoad(); });
}

double TweenState::duration() const {
    return loops == Tween::forever ? std::numeric_limits<double>::infinity() : _lapDuration * loops;
}

std::string TweenState::label() const {
    for (const auto& owner : owners())
        if (owner) return "a tween of " + owner->label();
    return "a tween";
}

const Object* TweenState::subject() const {
    for (const auto& owner : owners())
        if (owner) return owner.get();
    return this;
}

/// `time` counts over all loops; below 0 it puts the tween back as it was before it began.
void TweenState::Seek(double time, Callbacks callbacks) {
    // Comes before the motion is touched, since that may refer to an owner that is gone.
    if (!isActive()) return Kill();

    const bool atEnd = time + slack >= duration();
    _elapsed = atEnd ? duration() : time;
    _phase = time < 0 ? Phase::Waiting : atEnd ? Phase::Complete : Phase::Playing;

    int lap = 0;
    double lapTime = _elapsed;
    if (atEnd) {
        // The end belongs to the last lap, not to the start of another: with three laps of 2 s,
        // time 5 is lap 2 at 1 s, and time 6 is lap 2 at 2 s.
        lap = _lapDuration > 0 ? loops - 1 : 0;
        lapTime = _lapDuration;
    } else if (time >= _lapDuration && _lapDuration > 0) {
        lap = Truncate(time / _lapDuration);
        lapTime = std::max(time - lap * _lapDuration, 0.0);
    }

    if (_motion) {
        ApplyMotion(lap, lapTime);
    } else if (isSequence) {
        WindToLap(lap, callbacks);
        SeekParts(isBackward(lap) ? _lapDuration - lapTime : lapTime, callbacks);
    }
    if (onUpdate && isActive()) Call(onUpdate);
    if (atEnd && callbacks == Callbacks::Run && isActive()) Complete();
}

void TweenState::ApplyMotion(int lap, double lapTime) {
    // A lap of no length takes the second branch and gives 1, so nothing is divided by 0.
    float t = lapTime < 0 ? 0 : lapTime >= _lapDuration ? 1 : static_cast<float>(lapTime / _lapDuration);
    if (isBackward(lap)) t = 1 - t;
    // Halfway through the third incremental lap, a linear ease gives 0.5 + 2 = 2.5.
    const float progress = ease(t) + (loopType == LoopType::Incremental ? static_cast<float>(lap) : 0);

    bool applied = false;
    Guarded(*this, [&] {
        if (!std::exchange(_begun, true)) _motion->Begin();
        _motion->Apply(progress);
        applied = true;
    });
    // It would only fail again in every frame.
    if (!applied) Kill();
}

/// Plays every lap on the way to its edge, so that a long frame skips no callback.
void TweenState::WindToLap(int lap, Callbacks callbacks) {
    while (_lap != lap && isActive()) {
        const bool onward = lap > _lap;
        // A forward lap is left by its end when going onward and by its start when going back; a
        // backward lap the other way round.
        const bool leavesByEnd = onward != isBackward(_lap);
        SeekParts(leavesByEnd ? _lapDuration : beforeStart, callbacks);
        _lap += onward ? 1 : -1;
        // The next lap starts from the opposite edge, so the parts are reset there without
        // callbacks. Back and forth, it goes on from where this one stopped.
        if (loopType != LoopType::BackAndForth && isActive())
            SeekParts(onward ? beforeStart : _lapDuration, Callbacks::Skip);
    }
}

void TweenState::SeekParts(double time, Callbacks callbacks) {
    const bool backward = time < std::exchange(_partsTime, time);
    // By index: a callback may add parts.
    for (std::size_t step = 0; step < _parts.size() && isActive(); ++step) {
        // Going backward, later parts are undone first, so the earliest of several on one property
        // has the last word.
        const Part& entry = _parts[backward ? _parts.size() - 1 - step : step];
        const bool reached = time + slack >= entry.start;
        // Sorted starts mean that nothing further on is due either. Going backward, unreached
        // parts still have to be put back.
        if (!reached && !backward) break;
        TweenState* part = entry.state.get();
        if (!part) continue;

        const double partTime = reached ? std::max(time - entry.start, 0.0) : beforeStart;
        // Skips parts that are finished and remain so, or still wait, so that `onComplete` does
        // not run again in every frame.
        const bool settled = part->_phase == Phase::Complete ? partTime + slack >= part->duration()
                                                             : part->_phase == Phase::Waiting && !reached;
        if (!settled) part->Seek(partTime, backward ? Callbacks::Skip : callbacks);
    }
}

void TweenState::Complete() {
    // A part stays, for its sequence may loop.
    if (_isPart) return Call(onComplete);
    // Set first, so the callback already finds the tween inactive and a `Kill` from it changes
    // nothing. `onKill` follows after `onComplete`.
    _ended = true;
    Call(onComplete);
    Release();
}

void TweenState::Release() {
    // Parts that completed were never marked as ended, so their `onKill` runs here, ahead of the
    // sequence's own.
    for (const Part& part : _parts)
        if (part.state) part.state->Kill();
    Call(onKill);
}

void TweenState::Call(const Action& callback) const {
    if (callback) Guarded(*this, callback);
}

}  // namespace engine
