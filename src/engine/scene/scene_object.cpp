/*
 * Keeps the tree of scene objects and tells components when their activity changes. A parent owns
 * its children, and the roots hang below an unseen scene root, so a null parent in SetParent means
 * that root. Switching and moving both end in RefreshActivity, which settles the flags of a whole
 * subtree before it synchronizes the components.
 */
#include "engine/scene/scene_object.hpp"

#include <algorithm>

#include "engine/assets/class.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    SceneObject& object =
        scene()._root->Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object.RefreshActivity();
    return object;
}

std::string SceneObject::label() const {
    return parent() ? parent()->label() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (_isSwitchedOn == active) return;
    _isSwitchedOn = active;
    RefreshActivity();
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent != this->parent()) MoveUnder(parent ? *parent : *scene()._root, keep);
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view step = path.substr(0, path.find('/'));
    // "Place/Ring" splits into "Place" and "Ring". At the last step there is no slash, and size +
    // 1 would lie past the end, where substr throws; min makes the rest empty instead.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));

    if (step == ".") return Find(rest);
    // Uses the raw parent, so ".." from a root reaches the unseen scene root, and "../Other" finds
    // another root.
    if (step == "..") return _parent ? _parent->Find(rest) : nullptr;
    // Only the first child of that name is followed, even if the rest of the path exists below a
    // later namesake.
    for (const auto& child : _children)
        if (child->_name == step) return child->Find(rest);
    return nullptr;
}

Component& SceneObject::AddComponent(const ClassInfo& type) {
    auto& component = *_components.emplace_back(static_cast<Component*>(type.create()));
    component._object = this;
    component._class = &type;
    if (_isActiveInScene) {
        ++scene()._revision;
        component.Synchronize();
    }
    return component;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. The result is the sole owner of this object, so dropping it destroys the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
    if (_dying) return;
    if (!_parent) throw std::logic_error(label() + " is a template: place a copy of it instead");
    for (const SceneObject* above = &parent; above; above = above->_parent)
        if (above == this) throw std::logic_error(label() + " cannot become its own descendant");

    // A copy, since the setters below recompute the cached pose that world() refers to.
    const Transform::WorldPose pose = _transform.world();
    parent.Adopt(Detach());
    // Needed for Keep::Local too: the local values stay, but the new parent gives another world
    // pose.
    _transform.MarkStale();
    if (keep == Keep::World) {
        _transform.SetPosition(pose.matrix[3]);
        _transform.SetRotation(pose.rotation);
        _transform.SetWorldScale(pose.scale);
    }
    ++scene()._revision;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    const bool active = _isSwitchedOn && (_isSceneRoot || (_parent && _parent->_isActiveInScene));
    if (active == _isActiveInScene) return;
    ++scene()._revision;

    // Every flag is settled before the first callback. Callbacks may switch objects again, so each
    // component looks at the flags as they are when its turn comes.
    std::vector<Component*> affected;
    SpreadActivity(active, affected);
    const auto wakeOrder = [](const Component* component) { return component->classInfo().wakeOrder; };
    // Waking goes by wake order, and the stable sort keeps parents before children among equals.
    // Switching off keeps plain hierarchy order.
    if (active && !std::ranges::is_sorted(affected, {}, wakeOrder))
        std::ranges::stable_sort(affected, {}, wakeOrder);
    for (Component* component : affected) component->Synchronize();
}

void SceneObject::SpreadActivity(bool active, std::vector<Component*>& affected) {
    _isActiveInScene = active;
    for (const auto& component : _components) affected.push_back(component.get());
    // A child that is switched off is inactive before and after, so its whole subtree can be
    // skipped.
    for (const auto& child : _children)
        if (child->_isSwitchedOn) child->SpreadActivity(active, affected);
}

void SceneObject::ExpireTree() {
    ForEach(Inactive::Include, [](SceneObject& object) {
        for (const auto& component : object._components) component->Expire();
        object._transform.Expire();
        object.Expire();
    });
}

}  // namespace engine
