/*
 * Implements the tween handle as a thin layer over a shared `TweenState`, and the functions that
 * create, find and end tweens through the `Tweens` service. Setters write straight into the state
 * and return the same handle, so that calls can be chained; on an empty handle they do nothing.
 * Adding a part to a sequence first passes through `IsOpenSequence`, which decides between adding,
 * dropping and throwing.
 */
#include "engine/tween/tween.hpp"

#include "engine/runtime/service.hpp"
#include "engine/tween/tweens.hpp"

namespace engine {
namespace {

/// Whether parts can be added to it. If it has ended, so does the part that it would have taken along.
bool IsOpenSequence(const Ref<TweenState>& state, Tween part = {}) {
    // Checked ahead of `isSequence`, so adding to an empty or ended tween is quietly ignored,
    // whatever its kind. The part is killed because it would otherwise play on by itself.
    if (!state || state->isEnded()) {
        part.Kill();
        return false;
    }
    if (!state->isSequence) throw std::logic_error("only a sequence has parts");
    return true;
}

}  // namespace

Tween Tween::SetEase(Easing ease) const {
    if (_state) _state->ease = std::move(ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Negative delays become 0, and so does NaN, for which the comparison is false.
    if (_state) _state->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::Repeat(int count, LoopType type) const {
    if (_state) {
        // Any negative count means forever, and 0 still plays once.
        _state->loops = count < 0 ? forever : std::max(count, 1);
        _state->loopType = type;
    }
    return *this;
}

Tween Tween::UseUnscaledTime(bool unscaled) const {
    if (_state) _state->unscaledTime = unscaled;
    return *this;
}

Tween Tween::SetId(Sender id) const {
    if (_state) _state->id = id;
    return *this;
}

Tween Tween::SetLink(const Ref<const Object>& owner) const {
    if (_state) _state->Link(owner);
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    if (_state) _state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (_state) _state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(Action callback) const {
    if (_state) _state->onKill = std::move(callback);
    return *this;
}

Tween Tween::Append(Tween part) const {
    // The sequence is checked before the part, so adding an empty part to something that is no
    // sequence still throws.
    if (IsOpenSequence(_state, part) && part._state) _state->Append(*part._state);
    return *this;
}

Tween Tween::AppendPause(float seconds) const {
    if (IsOpenSequence(_state)) _state->AppendPause(seconds);
    return *this;
}

Tween Tween::AppendCall(Action callback) const {
    // A call is a part of zero length whose completion runs the callback.
    return Append(tween::Delay(0, std::move(callback)));
}

Tween Tween::Join(Tween part) const {
    if (IsOpenSequence(_state, part) && part._state) _state->Join(*part._state);
    return *this;
}

Tween Tween::Insert(float seconds, Tween part) const {
    if (IsOpenSequence(_state, part) && part._state) _state->Insert(seconds > 0 ? seconds : 0, *part._state);
    return *this;
}

void Tween::Kill() const {
    if (_state) _state->Kill();
}

bool Tween::isActive() const {
    return _state && _state->isActive();
}

float Tween::elapsed() const {
    return _state ? static_cast<float>(_state->elapsed()) : 0;
}

float Tween::duration() const {
    return _state ? static_cast<float>(_state->duration()) : 0;
}

namespace tween {

Tween Play(std::unique_ptr<Motion> motion, float duration) {
    return Tween(Service<Tweens>().Add(std::move(motion), duration));
}

Tween Delay(float seconds, Action callback) {
    // No motion: only the time passes, and the callback takes the `onComplete` slot.
    return Play(nullptr, seconds).OnComplete(std::move(callback));
}

Tween Sequence() {
    // Starts with no length; each part or pause that reaches past the end extends it.
    TweenState& state = Service<Tweens>().Add(nullptr, 0);
    state.isSequence = true;
    return Tween(state);
}

void Kill(Sender id) {
    if (!id) return;
    Service<Tweens>().ForEach([id](TweenState& state) {
        // Parts are left out because only their sequence may end them.
        if (!state.isPart() && state.id == id) state.Kill();
    });
}

void KillAll() {
    Service<Tweens>().ForEach([](TweenState& state) { state.Kill(); });
}

bool IsRunning(Sender id) {
    bool found = false;
    Service<Tweens>().ForEach([&](const TweenState& state) { found |= state.id == id && state.isFree(); });
    return id && found;
}

void SetCapacity(int tweens, int sequences) {
    // Sequences and other tweens share one pool, hence the sum. A negative one would turn into a
    // huge size.
    Service<Tweens>().Reserve(static_cast<std::size_t>(std::max(tweens + sequences, 0)));
}

int Count() {
    int count = 0;
    Service<Tweens>().ForEach([&](const TweenState& state) { count += state.isActive(); });
    return count;
}

}  // namespace tween
}  // namespace engine
