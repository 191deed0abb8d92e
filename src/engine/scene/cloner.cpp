/*
 * Copies an object tree in two passes. CopyTree builds the bare objects and components and notes
 * which twin belongs to which original slot; then Clone sorts that table and has each component's
 * class copy its fields. While fields are copied, Remap asks FindTwin for the counterpart of a
 * reference, so links inside the tree point into the copy.
 */
#include "engine/scene/cloner.hpp"

#include <algorithm>

#include "engine/assets/class.hpp"

namespace engine {

std::unique_ptr<SceneObject> Cloner::Clone(const SceneObject& source) {
    Cloner cloner;
    cloner._twins.reserve(48);
    auto copy = cloner.CopyTree(source);
    if (cloner._components.empty()) return copy;

    // Fields wait until the whole tree exists, since one may refer to an object that is copied
    // later. FindTwin's binary search needs the sorting.
    std::ranges::sort(cloner._twins);
    for (const auto& [original, twin] : cloner._components)
        original->classInfo().Copy(dynamic_cast<const void*>(original), dynamic_cast<void*>(twin), cloner);
    return copy;
}

std::unique_ptr<SceneObject> Cloner::CopyTree(const SceneObject& source) {
    std::unique_ptr<SceneObject> copy(new SceneObject(source._name));
    copy->_layer = source._layer;
    copy->_isSwitchedOn = source._isSwitchedOn;
    copy->_transform.SetLocalPosition(source._transform.localPosition());
    copy->_transform.SetLocalRotation(source._transform.localRotation());
    copy->_transform.SetLocalScale(source._transform.localScale());
    _twins.emplace_back(source.handle().slot, copy.get());
    _twins.emplace_back(source._transform.handle().slot, &copy->_transform);

    copy->_components.reserve(source._components.size());
    for (const Component& original : source.components()) {
        Component& twin = copy->AddComponent(original.classInfo());
        twin.SetEnabled(original.enabled());
        _twins.emplace_back(original.handle().slot, &twin);
        _components.emplace_back(&original, &twin);
    }

    copy->_children.reserve(source._children.size());
    for (const SceneObject& child : source.children()) copy->Adopt(CopyTree(child));
    return copy;
}

Object* Cloner::FindTwin(Handle original) const {
    // Slots are reused, so a dead handle could otherwise match a newer object of the tree that
    // took over its slot.
    if (!original.isAlive()) return nullptr;
    const auto found =
        std::ranges::lower_bound(_twins, original.slot, {}, &std::pair<std::uint32_t, Object*>::first);
    return found != _twins.end() && found->first == original.slot ? found->second : nullptr;
}

}  // namespace engine
