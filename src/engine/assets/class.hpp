#pragma once

#include <bit>

#include "engine/assets/class_info.hpp"
#include "engine/assets/values.hpp"

namespace engine {

/// What a class's `static void Describe(Class<T>& type)` fills in. That one table serves the YAML loader,
/// cloning, binding and wired events. A class that adds nothing to its base needs no `Describe`.
template <class T>
class Class {
public:
    explicit Class(ClassInfo& info) : _info(info) {}

    /// Takes over the description of a base class.
    template <class B>
    void Base() {
        _info.bases.push_back(
            {&ClassOf<B>(), [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); }});
        _info.wakeOrder = ClassOf<B>().wakeOrder;
    }

    template <class Value, class Owner>
    FieldInfo& Field(const char* name, Value Owner::*member) {
        return _info.fields.emplace_back(
            FieldInfo{name, Erase<Value>(member), ReadErased<Value>, CopyErased<Value>});
    }

    /// A key of scene data that a member function reads; what it sets must be a `Field` or a `State`.
    template <class Owner>
    FieldInfo& Reader(const char* name, void (Owner::*read)(const Data&)) {
        auto reader = [read](const Data& data, void* object) { (static_cast<T*>(object)->*read)(data); };
        return _info.fields.emplace_back(FieldInfo{.name = name, .reader = reader});
    }

    /// A member that clones inherit but scene data does not name.
    template <class Value, class Owner>
    void State(Value Owner::*member) {
        auto refuse = [](const Data& data, void*) { data.Fail("expected a field's name"); };
        _info.fields.push_back({"", Erase<Value>(member), refuse, CopyErased<Value>});
    }

    /// A member that the module containers fill with the module of its type.
    template <class Module, class Owner>
    void Bind(Ref<Module> Owner::*member) {
        _info.bindings.push_back({Erase<Ref<Module>>(member), &typeid(Module), AssignErased<Module>});
    }

    /// An operation that scene data can wire to an event.
    template <class Method>
    void Action(const char* name, Method method) {
        _info.actions[name] = [method](void* object) { (static_cast<T*>(object)->*method)(); };
    }

    /// For a component: runs once the file that holds it is read, on the one in that file and not on copies.
    /// Throw to refuse the file. What it refers to in a circle may still be unread.
    template <auto check>
    void Check() {
        _info.check = [](void* object) { (static_cast<const T*>(object)->*check)(); };
    }

    /// Of the components that wake together, lower orders go first. The default is 0.
    void WakeOrder(int order) { _info.wakeOrder = order; }

private:
    template <class Value>
    static MemberInfo Erase(Value T::*member) {
        const auto locate = [](void* object, std::ptrdiff_t bits) -> void* {
            Value T::*pointer;
            std::memcpy(&pointer, &bits, sizeof bits);
            return &(static_cast<T*>(object)->*pointer);
        };
        return {locate, std::bit_cast<std::ptrdiff_t>(member)};
    }

    template <class Value>
    static void ReadErased(const Data& data, void* member) {
        ReadValue(data, *static_cast<Value*>(member));
    }

    template <class Value>
    static void CopyErased(const void* from, void* to, const Cloner& cloner) {
        CopyValue(*static_cast<const Value*>(from), *static_cast<Value*>(to), cloner);
    }

    template <class Module>
    static void AssignErased(void* member, Object* module) {
        *static_cast<Ref<Module>*>(member) = dynamic_cast<Module*>(module);
    }

    ClassInfo& _info;
};

namespace detail {

template <class T, class Describer>
void Describe(Class<T>& type, void (*describe)(Class<Describer>&)) {
    if constexpr (std::same_as<T, Describer>)
        describe(type);
    else
        type.template Base<Describer>();
}

template <class T>
ClassInfo MakeClassInfo() {
    ClassInfo info{.name = TypeName(typeid(T)), .type = &typeid(T), .isAsset = std::derived_from<T, Asset>};
    info.throwPointer = [] { throw static_cast<T*>(nullptr); };
    if constexpr (std::derived_from<T, Object>) {
        info.isInstance = [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; };
        if constexpr (std::is_default_constructible_v<T>) info.create = []() -> Object* { return new T; };
    }
    if constexpr (std::derived_from<T, Component>) {
        info.isComponent = true;
        info.phases = Component::PhasesOf<T>();
    }
    if constexpr (Described<T>) {
        Class<T> type(info);
        Describe(type, &T::Describe);
    }
    return info;
}

}  // namespace detail

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo info = detail::MakeClassInfo<T>();
    return info;
}

}  // namespace engine
