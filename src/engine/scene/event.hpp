#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/handler.hpp"
#include "engine/scene/ref.hpp"

namespace engine {

class Cloner;
class Component;
class Data;

/// The actions that scene data ties to an event: "Path/To/Object/Class.Action", or a list of such.
class EventWiring {
public:
    void Read(const Data& data);
    void CopyFrom(const EventWiring& source, const Cloner& cloner);

protected:
    void InvokeWired() const;

private:
    struct Wire {
        Ref<Component> target;
        std::string action;
    };

    std::vector<Wire> _wires;
};

/// Something that the engine announces. Listeners may come and go while it is invoked: a new one is first
/// called next time, and a removed one no more. The event itself must outlive the call.
template <class... Args>
class Event : public EventWiring {
public:
    void Add(Handler<Args...> listener) { _listeners.push_back(std::move(listener)); }
    template <class Receiver, class Function>
    void Add(Receiver* receiver, Function function) {
        Add({receiver, std::move(function)});
    }

    /// Removes every listener that equals this one.
    void Remove(const Handler<Args...>& listener) {
        std::ranges::replace(_listeners, listener, Handler<Args...>());
        Sweep();
    }
    template <class Receiver, class Method>
    void Remove(Receiver* receiver, Method method) {
        Remove({receiver, method});
    }

    /// Wired actions first, then the listeners in the order they were added.
    void Invoke(Args... args) {
        const Invocation invocation(*this);
        const std::size_t count = _listeners.size();
        InvokeWired();
        for (std::size_t i = 0; i < count; ++i) {
            const auto listener = _listeners[i];
            listener(args...);
        }
    }

private:
    struct Invocation {
        explicit Invocation(Event& event) : event(event) { ++event._depth; }
        ~Invocation() {
            --event._depth;
            event.Sweep();
        }
        Event& event;
    };

    void Sweep() {
        if (_depth == 0)
            std::erase_if(_listeners,
                          [](const auto& listener) { return !listener || listener.isOrphaned(); });
    }

    std::vector<Handler<Args...>> _listeners;
    int _depth = 0;
};

}  // namespace engine
