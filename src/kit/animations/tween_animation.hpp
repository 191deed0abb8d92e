#pragma once

#include "kit/prelude.hpp"

namespace kit {

/// Animates a `T` from its start state at each enabling, and puts it back there when disabled.
template <class T>
class TweenAnimation : public Component {
public:
    static void Describe(Class<TweenAnimation>& type) {
        type.Field("PlayOnEnable", &TweenAnimation::PlayOnEnable);
    }

    /// Puts `source` in the start state.
    virtual void Prepare(T& source) = 0;
    virtual Tween Animate(T& source) = 0;

protected:
    /// What it animates by itself.
    virtual T& target() const = 0;

    void Restore() {
        _animationTweener.Kill();
        OnRestore();
    }

    void Enabled() override {
        if (!PlayOnEnable) return;
        Restore();
        _animationTweener = Animate(target()).SetLink(this);
    }

    void Disabled() override {
        if (PlayOnEnable) Restore();
    }

    bool PlayOnEnable = true;

private:
    void OnRestore() { Prepare(target()); }

    Tween _animationTweener;
};

}  // namespace kit
