/*
 * Stores a hub's signals and child hubs and finds signals by the text of their hash. Every lookup
 * goes through one linear search, and the handler methods then cast the result to a signal without
 * arguments, where a failed search and a failed cast both give null.
 */
#include "core/signals/signal_hub.hpp"

#include <algorithm>

namespace core {

void SignalHub::OnToHash(std::string_view hash, engine::Action handler) {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(hash))) signal->On(std::move(handler));
}

void SignalHub::OnceToHash(std::string_view hash, engine::Action handler) {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(hash))) signal->Once(std::move(handler));
}

void SignalHub::OffFromHash(std::string_view hash, const engine::Action& handler) {
    if (auto* signal = dynamic_cast<ASignal<>*>(GetSignalByHash(hash))) signal->Off(handler);
}

SignalHub& SignalHub::CreateSub(std::string subId) {
    // Each child has its own heap allocation, so the returned reference outlives any growth of
    // `_subs`.
    SignalHub& sub = *_subs.emplace_back(std::make_unique<SignalHub>(std::move(subId)));
    sub._parent = this;
    return sub;
}

ISignal& SignalHub::Bind(std::unique_ptr<ISignal> signal) {
    // Set before the signal is stored, so no lookup can return one without its hub.
    signal->SetHub(this);
    return *_signals.emplace_back(std::move(signal));
}

ISignal* SignalHub::GetSignalByHash(std::string_view hash) const {
    const auto found = std::ranges::find(_signals, hash, &ISignal::hash);
    return found == _signals.end() ? nullptr : found->get();
}

ISignal* SignalHub::GetReceiver(std::string_view hash) const {
    ISignal* signal = GetSignalByHash(hash);
    return signal && !signal->dispatchToParent ? signal : nullptr;
}

}  // namespace core
