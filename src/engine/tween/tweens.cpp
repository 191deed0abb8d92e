#include "engine/tween/tweens.hpp"

namespace engine {

Tweens::~Tweens() {
    ForEach([](TweenState& state) { state.onKill = {}; });
    // What a callback keeps alive may kill tweens as it goes, so the lists must stay sound meanwhile.
    while (!_used.empty()) {
        Slot* slot = _used.back();
        _used.pop_back();
        (*slot)->Kill();
        slot->reset();
    }
}

TweenState& Tweens::Add(std::unique_ptr<tween::Motion> motion, float duration) {
    if (_free.empty()) Reserve(_slots.size() + _slots.size() / 2 + 16);
    _used.push_back(_free.back());
    _free.pop_back();
    TweenState& state = _used.back()->emplace(std::move(motion), duration);
    if (_stepping && _stepping->overshoot() > 0) state.Backdate(_stepping->overshoot());
    return state;
}

void Tweens::Reserve(std::size_t count) {
    for (auto* list : {&_used, &_ended, &_free}) list->reserve(count);
    while (_slots.size() < count) _free.push_back(&_slots.emplace_back());
}

void Tweens::Step(float deltaTime, float realDeltaTime) {
    ForEach([=, this](TweenState& state) {
        if (state.isPart()) return;
        _stepping = &state;
        state.Advance(state.unscaledTime ? realDeltaTime : deltaTime);
    });
    _stepping = nullptr;
    FreeEnded();
}

void Tweens::EndWithScene() {
    // To the very end of the list: what a kill callback starts belongs to the old scene as well.
    for (std::size_t index = 0; index < _used.size(); ++index) {
        TweenState& state = **_used[index];
        if (!state.isPart() && !state.survivesSceneLoad()) state.Kill();
    }
    FreeEnded();
}

void Tweens::FreeEnded() {
    std::erase_if(_used, [this](Slot* slot) {
        if ((*slot)->isEnded()) _ended.push_back(slot);
        return (*slot)->isEnded();
    });
    // Apart from the pass above: a callback's captures may run destructors that make or kill tweens.
    while (!_ended.empty()) {
        Slot* slot = _ended.back();
        _ended.pop_back();
        slot->reset();
        _free.push_back(slot);
    }
}

}  // namespace engine
