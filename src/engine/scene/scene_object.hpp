#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/transform.hpp"

namespace engine {

class Component;
struct ClassInfo;
template <class T>
const ClassInfo& ClassOf();

/// Whether a look-up enters objects that are switched off. It goes by each object's own flag, and the
/// object that it starts from is always searched.
enum class Inactive { Skip, Include };

/// A named node of the scene or of a template: a transform, components and children.
class SceneObject final : public Object {
public:
    /// A new, empty root of the scene.
    static SceneObject& Create(std::string name);
    ~SceneObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Level/Stand/Place"
    std::string label() const override;
    /// Where scene data wrote it: "levels/meadow/shop.yaml:12". Empty for one made in code, and for a copy.
    const std::string& source() const { return _source; }

    Transform& transform() const { return _transform; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool isSwitchedOn() const { return _isSwitchedOn; }
    /// Never true inside a template.
    bool isActiveInScene() const { return _isActiveInScene; }
    /// The components that this wakes, enables or disables hear of it before the call returns.
    void SetActive(bool active);

    /// Null for a root.
    SceneObject* parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
    /// Becomes the last child of `parent`, or the last root of the scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    /// Views for loops that add and move nothing.
    auto children() const { return _children | std::views::transform(Dereference<SceneObject>); }
    auto components() const { return _components | std::views::transform(Dereference<Component>); }
    /// The descendant at a path such as "Place/Ring", or null.
    SceneObject* Find(std::string_view path);

    /// Calls `visit` with this object and everything below it, parents first.
    template <class Visit>
    void ForEach(Inactive inactive, Visit&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < _children.size(); ++i)
            if (_children[i]->IsSearched(inactive)) _children[i]->ForEach(inactive, visit);
    }

    /// Needs engine/assets/class.hpp. On an active object the component wakes at once.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ClassOf<T>()));
    }
    Component& AddComponent(const ClassInfo& type);

    // `T` is a component class or an interface. Results are in component order, then hierarchy order.

    template <class T>
    Ref<T> FindOwn() const {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> FindAllOwn() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    template <class T>
    Ref<T> FindBelow(Inactive inactive = Inactive::Skip) const {
        if (auto own = FindOwn<T>()) return own;
        for (const auto& child : _children) {
            if (!child->IsSearched(inactive)) continue;
            if (auto below = child->FindBelow<T>(inactive)) return below;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> FindAllBelow(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        ForEach(inactive, [&](const SceneObject& object) { object.Collect(found); });
        return found;
    }

    template <class T>
    Ref<T> FindAbove(Inactive inactive = Inactive::Skip) const {
        for (const SceneObject* object = this; object; object = object->parent()) {
            if (object != this && !object->IsSearched(inactive)) continue;
            if (auto match = object->FindOwn<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> FindAllAbove(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        for (const SceneObject* object = this; object; object = object->parent())
            if (object == this || object->IsSearched(inactive)) object->Collect(found);
        return found;
    }

private:
    friend class Cloner;
    friend class Scene;
    friend class TreeBuilder;

    explicit SceneObject(std::string name);

    template <class T>
    static T& Dereference(const std::unique_ptr<T>& pointer) {
        return *pointer;
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }

    bool IsSearched(Inactive inactive) const { return _isSwitchedOn || inactive == Inactive::Include; }
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject& parent, Keep keep);
    void RefreshActivity();
    void SpreadActivity(bool active, std::vector<Component*>& affected);
    void ExpireTree();

    std::string _name;
    std::string _source;
    mutable Transform _transform{*this};
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    int _layer = 0;
    bool _isSwitchedOn = true;
    bool _isActiveInScene = false;
    /// The unseen parent of a scene's roots.
    bool _isSceneRoot = false;
    bool _dying = false;
};

}  // namespace engine
