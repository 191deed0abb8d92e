/*
 * Applies a value in the constructor, runs a tween from 0 to 1 over the duration, and removes the
 * value when the tween completes. Each tween step updates the elapsed time and dispatches
 * `onUpdate`; completion calls `remove` first and `onComplete` after it. A restart kills the
 * running tween before making a new one, and does not apply the value again.
 */
#pragma once

#include <memory>

#include "core/signals/signal.hpp"
#include "engine/tween/tween.hpp"

namespace core {

/// A value that is applied at once and removed when its time, in scaled seconds, runs out.
template <class T>
class BuffModel : public engine::Object, public std::enable_shared_from_this<BuffModel<T>> {
public:
    BuffModel(engine::Sender author, float duration, T value = {}, engine::Handler<T> applyValue = {},
              engine::Handler<T> removeValue = {})
        : sender(author),
          buffValue(std::move(value)),
          apply(std::move(applyValue)),
          remove(std::move(removeValue)),
          _duration(duration) {
        // The value is in force before the clock starts, and the handler gets the stored value
        // because the parameter has been moved from.
        apply(buffValue);
        RefreshBuff();
    }

    /// Starts the time over.
    void RefreshBuff() {
        _buffTween.Kill();
        _buffTween = engine::tween::Value(0.0f, 1, _duration, {this, &BuffModel::Update})
                         .OnComplete({this, &BuffModel::Complete})
                         .SetLink(this);
    }

    void UpdateDuration(float duration) {
        _duration = duration;
        RefreshBuff();
    }

    /// Stops the time and leaves the value applied.
    void Dispose() {
        onComplete.OffAll();
        onUpdate.OffAll();
        _buffTween.Kill();
    }

    float duration() const { return _duration; }
    float elapsed() const { return _elapsed; }
    bool completed() const { return _completed; }
    engine::Tween buffTween() const { return _buffTween; }

    const engine::Sender sender;
    const T buffValue;
    const engine::Handler<T> apply;
    const engine::Handler<T> remove;

    TheSignal<BuffModel&> onUpdate;
    TheSignal<BuffModel&> onComplete;

private:
    void Update(float progress) {
        // Progress is a fraction of the duration: 0.25 of a 4 second buff is 1 second.
        _elapsed = _duration * progress;
        onUpdate.Dispatch(*this);
    }

    void Complete() {
        // A listener may drop the last owner, as `BuffModule::Forget` can, so this holds the model
        // until the dispatch is over. Locking the weak pointer gives null, where
        // `shared_from_this` would throw, if no `shared_ptr` owns the model.
        const auto keptForListeners = this->weak_from_this().lock();
        _completed = true;
        remove(buffValue);
        onComplete.Dispatch(*this);
    }

    float _duration;
    float _elapsed = 0;
    bool _completed = false;
    engine::Tween _buffTween;
};

}  // namespace core
