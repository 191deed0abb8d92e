/*
 * Decides for one subscription whether its handler runs in a dispatch and when the subscription
 * ends. The inline turn methods settle the plain case themselves and come here only once
 * `conditions` exists, which the first `When` or `OffWhen` sees to. Copies of a handle share one
 * record with the signal, so a change made through one copy is seen through the others.
 */
#include "core/signals/signal_callback.hpp"

#include <algorithm>

#include "core/signals/signal_base.hpp"

namespace core {
namespace {

// True for an empty list: right for `when`, but the two off lists must be tested for emptiness
// first, or they would unsubscribe at once.
bool AllHold(const std::vector<Callback::Predicate>& predicates) {
    // By index and by copy: a predicate may add another.
    for (std::size_t i = 0; i < predicates.size(); ++i)
        if (const auto predicate = predicates[i]; !predicate()) return false;
    return true;
}

Callback::Conditions& ConditionsOf(Callback& callback) {
    if (!callback.conditions) callback.conditions = std::make_unique<Callback::Conditions>();
    return *callback.conditions;
}

}  // namespace

Callback::~Callback() = default;

void Callback::SetCountdown(int value) {
    countdown = value;
    // The record stays added at 0; its turns are refused by the countdown test, and the signal is
    // merely told that it holds a spent one.
    if (countdown == 0 && signal) signal->_hasSpent = true;
}

void Callback::Off() {
    if (added && signal)
        signal->RemoveWhere([this](const Callback& other) { return &other == this; });
    else
        added = false;
}

bool Callback::BeginConditionalTurn() {
    if (!conditions->offEarly.empty() && AllHold(conditions->offEarly)) Off();
    // Read after the early predicates, so that an `Off` they caused counts in this same turn.
    return added && AllHold(conditions->when) && countdown != 0;
}

void Callback::EndConditionalTurn() {
    if (!conditions->offLate.empty() && AllHold(conditions->offLate)) Off();
}

int ISignalCallback::priority() const {
    return _callback ? _callback->priority : 0;
}

int ISignalCallback::countdown() const {
    return _callback ? _callback->countdown : 0;
}

bool ISignalCallback::IsAddedToSignal() const {
    return _callback && _callback->added && _callback->signal;
}

void ISignalCallback::On() const {
    if (_callback && _callback->signal) _callback->signal->Add(_callback);
}

void ISignalCallback::Once() const {
    On();
    // Set after `On`, so that when `On` throws, the running subscription keeps its countdown.
    Countdown(1);
}

void ISignalCallback::Off() const {
    if (_callback) _callback->Off();
}

ISignalCallback ISignalCallback::When(Callback::Predicate predicate) const {
    if (_callback) ConditionsOf(*_callback).when.push_back(std::move(predicate));
    return *this;
}

ISignalCallback ISignalCallback::OffWhen(Callback::Predicate predicate, bool late) const {
    if (!_callback) return *this;
    auto& conditions = ConditionsOf(*_callback);
    (late ? conditions.offLate : conditions.offEarly).push_back(std::move(predicate));
    return *this;
}

ISignalCallback ISignalCallback::Priority(int value) const {
    if (!_callback) return *this;
    _callback->priority = value;
    if (_callback->signal) _callback->signal->Sort();
    return *this;
}

ISignalCallback ISignalCallback::Countdown(int value) const {
    if (_callback) _callback->SetCountdown(value);
    return *this;
}

}  // namespace core
