/*
 * Gathers the bound members of objects, each paired with its owner, and then fills them from
 * modules.
 */
#include "core/modules/binding.hpp"

#include "core/modules/cross_scene_container.hpp"

namespace core::BindingUtility {

std::vector<BindField> GetFieldsToBind(Object& owner, const ClassInfo& type, void* address) {
    std::vector<BindField> fields;
    for (const BoundMember& member : type.BoundMembers(address)) fields.push_back({owner, member});
    return fields;
}

std::vector<BindField> GetFieldsToBind(SceneObject& object) {
    std::vector<BindField> fields;
    for (Component& component : object.components())
        std::ranges::copy(GetFieldsToBind(component), std::back_inserter(fields));
    return fields;
}

void BindFields(const std::vector<BindField>& fields, const ModuleTable& modules) {
    // Fetched once for the whole list. When a type is served by both, the cross-scene module wins,
    // since `modules` is asked only after `TryToBindField` returns false; without a cross-scene
    // container, `modules` alone is asked.
    const Ref<CrossSceneContainer> crossScene = CrossSceneContainer::instance();
    for (const BindField& field : fields)
        if (!crossScene || !crossScene->TryToBindField(field)) modules.TryToBind(field);
}

void BindAllFields(SceneObject& root, const ModuleTable& modules) {
    if (!root.isSwitchedOn()) return;
    root.ForEach(Inactive::Skip, [&](SceneObject& object) { BindFields(GetFieldsToBind(object), modules); });
}

}  // namespace core::BindingUtility
