#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/data.hpp"
#include "engine/scene/handler.hpp"

namespace engine {

class Cloner;
class Component;

/// A data member of some class, with its types erased.
struct MemberInfo {
    void* AddressIn(void* object) const { return locate(object, pointerBits); }

    void* (*locate)(void* object, std::ptrdiff_t pointerBits) = nullptr;
    std::ptrdiff_t pointerBits = 0;
};

/// A member that scene data sets and that copies of the object inherit.
struct FieldInfo {
    /// It must be given, and be neither null nor an empty list.
    FieldInfo& Required() {
        required = true;
        return *this;
    }
    /// For a number. Both ends are allowed. A number outside is refused with `why`, where it is given.
    FieldInfo& Range(double lowest, double highest = std::numeric_limits<double>::infinity(),
                     std::string why = {}) {
        range = {lowest, highest};
        rangeReason = std::move(why);
        return *this;
    }

    std::string name;
    MemberInfo member;
    void (*read)(const Data& data, void* member) = nullptr;
    void (*copy)(const void* from, void* to, const Cloner& cloner) = nullptr;
    /// In place of `member` and `read`, for a key that a member function reads.
    std::function<void(const Data& data, void* object)> reader;
    bool required = false;
    std::optional<std::pair<double, double>> range;
    std::string rangeReason;
};

/// A `Ref` member of one object that asks to be given a module.
struct BoundMember {
    /// `module` must be a `type`.
    void Set(Object* module) const { assign(address, module); }

    const std::type_info* type;
    void* address;
    void (*assign)(void* address, Object* module);
};

/// What a class has said of itself in its `Describe`. Every `object` is a pointer to that very class:
/// `dynamic_cast<void*>` gives it.
struct ClassInfo {
    struct Base {
        const ClassInfo* type;
        void* (*upcast)(void* object);
    };
    struct Binding {
        MemberInfo member;
        const std::type_info* type;
        void (*assign)(void* address, Object* module);
    };

    /// Sets fields from maps, later ones overriding earlier ones, and checks that required ones are given.
    void Read(std::span<const Data> layers, void* object) const;
    void Read(const Data& data, void* object) const { Read({&data, 1}, object); }
    void Copy(const void* from, void* to, const Cloner& cloner) const;
    /// Runs the checks of the class and of its bases.
    void Check(void* object) const;
    /// The class's own, then those of its bases.
    std::vector<BoundMember> BoundMembers(void* object) const;
    /// Empty when there is none of that name.
    Action FindAction(void* object, const std::string& action) const;

    std::string name;
    const std::type_info* type = nullptr;
    /// Null for a class that is abstract, or no `Object`.
    Object* (*create)() = nullptr;
    bool (*isInstance)(const Object* object) = nullptr;
    /// Throws a null pointer to this class, so that `IsA` can ask what it derives from without an object.
    void (*throwPointer)() = nullptr;
    bool isComponent = false;
    bool isAsset = false;
    int wakeOrder = 0;
    unsigned phases = 0;
    std::vector<Base> bases;
    std::vector<FieldInfo> fields;
    std::vector<Binding> bindings;
    std::map<std::string, std::function<void(void* object)>> actions;
    void (*check)(void* object) = nullptr;
};

template <class T>
const ClassInfo& ClassOf();

/// Whether the objects of class `type` are `T`s, also when none is left to ask.
template <class T>
bool IsA(const ClassInfo& type) {
    try {
        type.throwPointer();
    } catch (const T*) {
        return true;
    } catch (...) {
    }
    return false;
}

/// The classes that scene data can name.
class ClassRegistry {
public:
    /// Each under its own name without namespace. Needs engine/assets/class.hpp.
    template <class... T>
    void Add() {
        (Add(ClassOf<T>()), ...);
    }
    void Add(const ClassInfo& type);
    const ClassInfo* Find(std::string_view name) const;
    /// By name.
    const std::map<std::string, const ClassInfo*, std::less<>>& classes() const { return _classes; }

private:
    std::map<std::string, const ClassInfo*, std::less<>> _classes;
};

/// The first component whose own class has this name, or null.
Component* FindComponent(const SceneObject& object, std::string_view className);

/// Runs `function`; whatever it throws leaves as a `DataError` that names a place, `data` if no nearer one.
template <class Function>
decltype(auto) Located(const Data& data, Function&& function) {
    try {
        return function();
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& error) {
        data.Fail(error.what());
    }
}

}  // namespace engine
