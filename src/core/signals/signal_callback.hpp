#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.hpp"

namespace core {

class ISignal;

/// A signal's record of one subscription. Subscribers see it through `ISignalCallback`.
struct Callback {
    using Predicate = std::function<bool()>;

    struct Conditions {
        std::vector<Predicate> when;
        std::vector<Predicate> offEarly;
        std::vector<Predicate> offLate;
    };

    virtual ~Callback();
    virtual bool isOrphaned() const = 0;

    /// Whether the handler is to run now.
    bool BeginTurn() {
        if (conditions) [[unlikely]]
            return BeginConditionalTurn();
        return added && countdown != 0;
    }
    void EndTurn(bool ran) {
        if (countdown > 0 && ran) [[unlikely]]
            SetCountdown(countdown - 1);
        if (conditions) [[unlikely]]
            EndConditionalTurn();
    }
    void SetCountdown(int value);
    void Off();

    engine::Ref<ISignal> signal;
    std::unique_ptr<Conditions> conditions;
    int priority = 0;
    int countdown = -1;
    bool added = false;

private:
    bool BeginConditionalTurn();
    void EndConditionalTurn();
};

/// One subscription, to keep by value. It stays safe to use after it or its signal has ended, and an
/// empty one does nothing. Dropping it does not unsubscribe; keeping it keeps what its lambda captured.
class ISignalCallback {
public:
    ISignalCallback() = default;
    explicit ISignalCallback(std::shared_ptr<Callback> callback) : _callback(std::move(callback)) {}

    explicit operator bool() const { return _callback != nullptr; }
    bool operator==(const ISignalCallback&) const = default;

    int priority() const;
    /// Calls left; negative means unlimited.
    int countdown() const;
    bool IsAddedToSignal() const;

    /// Puts an ended subscription back as it was. Throws when it is still in its signal.
    void On() const;
    void Once() const;
    void Off() const;

    /// Skips the handler in dispatches in which `predicate` is false.
    ISignalCallback When(Callback::Predicate predicate) const;
    /// Unsubscribes once all such predicates hold: before the handler's turn, or after it when `late`.
    ISignalCallback OffWhen(Callback::Predicate predicate, bool late = false) const;
    /// Higher runs first.
    ISignalCallback Priority(int value) const;
    ISignalCallback Countdown(int value) const;

private:
    std::shared_ptr<Callback> _callback;
};

}  // namespace core
