#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/signals/signal.hpp"

namespace core {

/// Holds one signal of each class, and passes their dispatches on to its parent hub and its child hubs.
class SignalHub {
public:
    explicit SignalHub(std::string hubId) : id(std::move(hubId)) {}
    SignalHub(const SignalHub&) = delete;

    /// Made on first use.
    template <std::derived_from<ISignal> Signal>
    Signal& Get() {
        ISignal* signal = GetSignalByHash(engine::FullTypeName(typeid(Signal)));
        return static_cast<Signal&>(signal ? *signal : Bind(std::make_unique<Signal>()));
    }

    // These do nothing when the hub has no such signal, or when it has other arguments.
    void OnToHash(std::string_view hash, engine::Action handler);
    void OnceToHash(std::string_view hash, engine::Action handler);
    void OffFromHash(std::string_view hash, const engine::Action& handler);
    template <class... Args>
    void DispatchToHash(std::string_view hash, Args... args) {
        if (auto* signal = dynamic_cast<ASignal<Args...>*>(GetReceiver(hash))) signal->Dispatch(args...);
    }

    SignalHub& CreateSub(std::string subId);
    SignalHub* parent() const { return _parent; }
    const std::vector<std::unique_ptr<SignalHub>>& subs() const { return _subs; }

    const std::string id;
    bool propagateToSubs = true;

private:
    friend ISignal;

    ISignal& Bind(std::unique_ptr<ISignal> signal);
    ISignal* GetSignalByHash(std::string_view hash) const;
    /// A signal that reports to its parent receives nothing, so that no dispatch comes back round.
    ISignal* GetReceiver(std::string_view hash) const;

    std::vector<std::unique_ptr<ISignal>> _signals;
    SignalHub* _parent = nullptr;
    std::vector<std::unique_ptr<SignalHub>> _subs;
};

}  // namespace core
