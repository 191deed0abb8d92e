#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/object.hpp"

namespace engine {

/// Something to call later: a member function of a receiver, a free function or a lambda.
///
/// It may take all of `Args` or none, and its result is dropped. Given a receiver that is an `Object`, it
/// does nothing once that is destroyed; an empty handler does nothing either. Two handlers are equal when
/// they call the same function on the same receiver; a lambda's handler equals only its own copies.
template <class... Args>
class Handler {
    template <class Function, class... Receiver>
    static constexpr bool fits =
        std::is_invocable_v<Function&, Receiver..., Args...> || std::is_invocable_v<Function&, Receiver...>;

public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class Receiver, class Owner, class Signature>
    requires std::is_function_v<Signature> Handler(Receiver* receiver, Signature Owner::*method)
        : _receiver(static_cast<Owner*>(receiver)), _owner(HandleOf(receiver)) {
        Store(method);
        _call = [](const Handler& self, Args... args) {
            const auto function = self.Load<Signature Owner::*>();
            auto* target = static_cast<Owner*>(self._receiver);
            if constexpr (std::is_invocable_v<Signature Owner::*, Owner*, Args...>)
                (target->*function)(args...);
            else
                (target->*function)();
        };
    }

    template <class Function>
    requires(!std::same_as<Function, Handler> && fits<Function>) Handler(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            Store(function);
            _call = [](const Handler& self, Args... args) {
                auto target = self.Load<Function>();
                Invoke(target, args...);
            };
        } else {
            _closure = std::make_shared<Function>(std::move(function));
            _call = [](const Handler& self, Args... args) {
                // The call may overwrite this very handler.
                const auto closure = self._closure;
                Invoke(*static_cast<Function*>(closure.get()), args...);
            };
        }
    }

    /// A lambda that is called only while `owner` lives.
    template <class Function>
    requires(!std::is_member_pointer_v<Function> && fits<Function>)
        Handler(const Object* owner, Function function)
        : Handler(std::move(function)) {
        _owner = HandleOf(owner);
    }

    void operator()(Args... args) const {
        if (_call && !isOrphaned()) _call(*this, args...);
    }

    explicit operator bool() const { return _call != nullptr; }

    /// Whether its receiver is gone, so that whoever keeps it may drop it.
    bool isOrphaned() const { return _owner.isSet() && !_owner.isAlive(); }

    bool operator==(const Handler& other) const {
        return _receiver == other._receiver && _owner == other._owner && _function == other._function &&
               _closure == other._closure;
    }

private:
    template <class Function>
    static void Invoke(Function& function, [[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<Function&, Args...>)
            function(args...);
        else
            function();
    }

    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _function);
        std::memcpy(_function.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer Load() const {
        Pointer pointer;
        std::memcpy(&pointer, _function.data(), sizeof pointer);
        return pointer;
    }

    void (*_call)(const Handler&, Args...) = nullptr;
    void* _receiver = nullptr;
    Handle _owner;
    std::array<std::uintptr_t, 2> _function{};
    std::shared_ptr<void> _closure;
};

using Action = Handler<>;

}  // namespace engine
