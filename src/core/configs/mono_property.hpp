#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/prelude.hpp"

namespace core {

/// Gives the object at which a property's search begins.
using SceneObjectGetter = std::function<SceneObject&()>;

/// A component that is looked for until it is found, and then held.
template <class T>
class MonoProperty {
public:
    explicit MonoProperty(SceneObjectGetter refGetter) : _refGetter(std::move(refGetter)) { GetFromSelf(); }

    // Each replaces the way to look.
    MonoProperty& GetFromSelf() {
        return Use([](SceneObject& object) { return object.FindOwn<T>(); });
    }
    MonoProperty& GetFromChild() {
        return Use([](SceneObject& object) { return object.FindBelow<T>(); });
    }
    MonoProperty& GetFromParent() {
        return Use([](SceneObject& object) { return object.FindAbove<T>(); });
    }
    MonoProperty& GetOrAdd() {
        return Use([](SceneObject& object) {
            const Ref<T> found = object.FindOwn<T>();
            return found ? found : Ref<T>(object.AddComponent<T>());
        });
    }

    Ref<T> value() {
        if (!_component) _component = _getter(_refGetter());
        return _component;
    }

private:
    using Getter = Ref<T> (*)(SceneObject&);

    MonoProperty& Use(Getter getter) {
        _getter = getter;
        return *this;
    }

    SceneObjectGetter _refGetter;
    Getter _getter = nullptr;
    Ref<T> _component;
};

/// Components that are looked for once: on the object itself, then in each way that has been added.
template <class T>
class ListMonoProperty {
public:
    explicit ListMonoProperty(SceneObjectGetter refGetter) : _refGetter(std::move(refGetter)) {
        GetFromSelf();
    }

    ListMonoProperty& GetFromSelf() {
        return Append([](SceneObject& object) { return object.FindAllOwn<T>(); });
    }
    ListMonoProperty& GetFromChild() {
        return Append([](SceneObject& object) { return object.FindAllBelow<T>(); });
    }
    ListMonoProperty& GetFromParent() {
        return Append([](SceneObject& object) { return object.FindAllAbove<T>(); });
    }

    /// A component that several ways find is listed that often.
    const std::vector<Ref<T>>& value() {
        if (!_components) {
            std::vector<Ref<T>> found;
            for (const Getter getter : _getters)
                std::ranges::copy(getter(_refGetter()), std::back_inserter(found));
            _components = std::move(found);
        }
        return *_components;
    }

private:
    using Getter = std::vector<Ref<T>> (*)(SceneObject&);

    ListMonoProperty& Append(Getter getter) {
        _getters.push_back(getter);
        return *this;
    }

    SceneObjectGetter _refGetter;
    std::vector<Getter> _getters;
    std::optional<std::vector<Ref<T>>> _components;
};

}  // namespace core
