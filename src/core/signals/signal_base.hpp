#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/signals/signal_callback.hpp"

namespace core {

class SignalHub;

/// All of a signal that does not depend on its arguments: the ordered subscriptions and the hub.
class ISignal : public engine::Object {
public:
    ~ISignal() override;

    int count() const;
    std::int64_t dispatchCount() const { return _dispatchCount; }
    bool dispatchedAtLeastOnce() const { return _dispatchCount > 0; }

    void OffAll();
    /// Higher priority first; equal priorities keep their order.
    void Sort();

    SignalHub* hub() const { return _hub; }
    /// Throws the second time.
    void SetHub(SignalHub* hub);
    /// Equal for the signals of one class, which is how hubs pair them.
    std::string hash() const;

    bool dispatchToParent = false;

protected:
    using Callbacks = std::vector<std::shared_ptr<Callback>>;

    /// A dispatch under way. It walks the signal's own list, and is handed that list to keep if a handler
    /// changes or destroys the signal: the usual dispatch copies nothing.
    struct Walk {
        explicit Walk(ISignal& walked) : signal(&walked), outer(walked._walk), snapshot(walked._callbacks) {
            walked._walk = this;
            ++walked._dispatchCount;
        }
        Walk(const Walk&) = delete;
        ~Walk() {
            if (signal) signal->_walk = outer;
        }

        ISignal* signal;  ///< null once destroyed
        Walk* outer;
        std::span<const std::shared_ptr<Callback>> snapshot;
        Callbacks kept;
    };

    ISignal();

    const Callbacks& callbacks() const { return _callbacks; }
    ISignalCallback Add(std::shared_ptr<Callback> callback);
    void RemoveWhere(const std::function<bool(const Callback&)>& matches);
    void RemoveSpent() {
        if (!_hasSpent) return;
        _hasSpent = false;
        RemoveWhere([](const Callback& callback) { return callback.countdown == 0; });
    }
    /// The signals of this class in other hubs that a dispatch goes on to.
    std::vector<engine::Ref<ISignal>> Relatives() const;

private:
    friend Callback;
    friend ISignalCallback;

    void DetachFromWalks();

    Callbacks _callbacks;
    Walk* _walk = nullptr;  ///< the innermost
    SignalHub* _hub = nullptr;
    std::int64_t _dispatchCount = 0;
    bool _hasSpent = false;
};

}  // namespace core
