#include "kit/effects/tween_effect.hpp"

#include <utility>

namespace kit {

std::shared_ptr<TweenEffect> TweenEffect::Start(Tween tween, const Ref<Transform>& target) {
    if (!tween.isActive()) return empty();

    std::shared_ptr<TweenEffect> effect(new TweenEffect);
    effect->target = target;
    effect->tween = tween.UseUnscaledTime(false)
                        .SetLink(target)
                        .OnUpdate({effect.get(), &TweenEffect::OnUpdate})
                        .OnComplete({effect.get(), &TweenEffect::OnComplete})
                        .OnKill([effect] { effect->Kill(); });
    return effect;
}

std::shared_ptr<TweenEffect> TweenEffect::empty() {
    std::shared_ptr<TweenEffect> effect(new TweenEffect);
    effect->_finished = effect->_completed = true;
    return effect;
}

TweenEffect& TweenEffect::CompleteOnKill(bool completeOnKill) {
    _completeOnKill = completeOnKill;
    if (completeOnKill && _finished) Complete();
    return *this;
}

void TweenEffect::Kill() {
    if (_finished) return;
    const auto self = shared_from_this();  // the tween and the listeners may each let go of it
    if (_completeOnKill) {
        // Those who hear of the completion still find the tween running.
        Complete();
        if (_finished) return;  // one of them has killed it
    }
    _finished = true;
    tween.Kill();
    onKill.Dispatch();
}

void TweenEffect::OnUpdate() {
    onTimeProgress.Dispatch({tween.elapsed(), tween.duration()});
}

void TweenEffect::OnComplete() {
    _finished = true;
    Complete();
}

void TweenEffect::Complete() {
    if (!std::exchange(_completed, true)) onComplete.Dispatch();
}

}  // namespace kit
