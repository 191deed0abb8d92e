#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/scene/object.hpp"

namespace engine {

/// The use of a `Ref` that is null. It knows where that `Ref` is, so that a report can name the member.
struct NullReference : std::logic_error {
    /// `type` is that of the `Ref`: what it points to may be incomplete.
    NullReference(bool destroyed, const std::type_info& type, const void* where)
        : NullReference(Describe(destroyed, type), where) {}

    /// "an empty Ref<Hud>", "a Ref<Hud> to a destroyed object"
    std::string description;
    const void* where;

private:
    NullReference(std::string description, const void* where)
        : logic_error("used " + description), description(std::move(description)), where(where) {}
    static std::string Describe(bool destroyed, const std::type_info& type);
};

/// A pointer that turns null when its object is destroyed, and throws when used while null.
/// `T` is an `Object`, or an interface that an `Object` implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : _pointer(object), _handle(HandleOf(object)) {
        if (object && !_handle.isSet()) throw std::logic_error(TypeName(typeid(*object)) + " is no Object");
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _pointer(other.get()), _handle(other.handle()) {}

    T* get() const { return _handle.isAlive() ? _pointer : nullptr; }
    Handle handle() const { return _handle; }
    explicit operator bool() const { return _handle.isAlive(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_handle.isAlive()) [[unlikely]]
            throw NullReference(_handle.isSet(), typeid(Ref), this);
        return _pointer;
    }

    /// The same object as a `U`; null when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* _pointer = nullptr;
    Handle _handle;
};

/// Who asks for something: the holder of a blocker, the author of a modifier, the id of a tween.
/// Made from any pointer and compared by identity; a new object never passes for a destroyed one.
class Sender {
public:
    Sender() = default;
    Sender(std::nullptr_t) {}

    template <class T>
    Sender(const T* pointer) : _handle(HandleOf(pointer)), _address(_handle.isSet() ? nullptr : pointer) {}
    template <class T>
    Sender(const Ref<T>& ref) : _handle(ref.handle()) {}
    template <class T>
    Sender(const std::shared_ptr<T>& pointer) : Sender(pointer.get()) {}

    explicit operator bool() const { return _handle.isSet() || _address; }
    bool operator==(const Sender&) const = default;

private:
    Handle _handle;
    const void* _address = nullptr;
};

}  // namespace engine
