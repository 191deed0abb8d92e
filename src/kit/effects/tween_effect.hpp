#pragma once

#include <memory>

#include "core/models/completable.hpp"
#include "core/models/time_progress.hpp"
#include "kit/effects/effect.hpp"

namespace kit {

/// One running tween that can be waited for, followed and stopped. The tween keeps its effect alive.
class TweenEffect : public Object,
                    public IStopEffect,
                    public ICompletable,
                    public ITimeProgressChanger,
                    public std::enable_shared_from_this<TweenEffect> {
public:
    /// Takes over the callbacks of `tween`, which dies with `target`.
    static std::shared_ptr<TweenEffect> Start(Tween tween, const Ref<Transform>& target = {});
    /// A new effect that has already completed.
    static std::shared_ptr<TweenEffect> empty();

    /// Whether it has ended in any way.
    bool finished() const { return _finished; }
    bool completed() const override { return _completed; }

    /// Lets a kill count as completion, also one that has already happened.
    TweenEffect& CompleteOnKill(bool completeOnKill = true);
    void Kill();
    void Stop() override { Kill(); }

    Ref<Transform> target;
    Tween tween;
    TheSignal<> onKill;

private:
    TweenEffect() = default;

    void OnUpdate();
    void OnComplete();
    void Complete();

    bool _finished = false;
    bool _completed = false;
    bool _completeOnKill = false;
};

}  // namespace kit
