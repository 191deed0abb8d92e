#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/tween/tween.hpp"

namespace engine {

/// What a `Tween` is a handle to: a timeline that plays a motion, or parts of its own, or nothing at all.
class TweenState final : public Object {
public:
    TweenState(std::unique_ptr<tween::Motion> motion, float lapDuration);

    void Link(const Ref<const Object>& owner);
    void Append(TweenState& part);
    void AppendPause(float seconds);
    void Join(TweenState& part) { Insert(_appendedAt, part); }
    void Insert(double time, TweenState& part);

    void Advance(float deltaTime);
    void Kill();
    /// Counts as begun that long ago.
    void Backdate(double seconds) { _clock = seconds; }
    /// How far its clock has run past its end; below 0 before the end, and for one that loops forever.
    double overshoot() const { return _clock - delay - duration(); }

    /// False ahead of `isEnded` when an owner has gone and no step has noticed yet.
    bool isActive() const;
    bool isEnded() const { return _ended; }
    /// Whether it is active and no sequence holds it.
    bool isFree() const { return !_isPart && isActive(); }
    bool isPart() const { return _isPart; }
    bool survivesSceneLoad() const;
    double elapsed() const { return std::max(_elapsed, 0.0); }
    double duration() const;
    std::string label() const override;
    const Object* subject() const override;

    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float delay = 0;
    bool unscaledTime = false;
    bool isSequence = false;
    Easing ease;

private:
    enum class Phase : std::uint8_t { Waiting, Playing, Complete };
    /// Playing backwards and winding to the next loop's start complete nothing.
    enum class Callbacks { Run, Skip };

    struct Part {
        double start;
        Ref<TweenState> state;
    };

    void Seek(double time, Callbacks callbacks);
    void ApplyMotion(int lap, double lapTime);
    void WindToLap(int lap, Callbacks callbacks);
    void SeekParts(double time, Callbacks callbacks);
    void Complete();
    void Release();
    void Call(const Action& callback) const;
    bool isBackward(int lap) const { return loopType == LoopType::BackAndForth && lap % 2 == 1; }
    std::span<const Ref<const Object>> owners() const { return {_owners.data(), _ownerCount}; }

    bool _ended = false;
    bool _isPart = false;
    bool _begun = false;
    Phase _phase = Phase::Waiting;
    std::uint8_t _ownerCount = 0;
    double _clock = 0;  ///< of a free tween, its delay included
    double _elapsed = -1;
    double _lapDuration;
    std::unique_ptr<tween::Motion> _motion;
    std::array<Ref<const Object>, 4> _owners;

    std::vector<Part> _parts;  ///< in order of start
    int _lap = 0;
    double _partsTime = -1;
    double _appendedAt = 0;

public:
    // Last, so that a step touches as little memory as it can.
    Action onUpdate;
    Action onComplete;
    Action onKill;
    Sender id;
};

}  // namespace engine
