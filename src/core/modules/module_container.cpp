/*
 * Starts a container in two passes: a scan registers the modules and gathers the bound members
 * under its parents, and only then are the members filled. A component can therefore be bound to a
 * module that the scan meets after it. Objects made later go through `InitializeSceneObject`,
 * which replaces modules instead of adding them.
 */
#include "core/modules/module_container.hpp"

#include <unordered_map>

namespace core {
namespace {

/// In the order in which the owners first occur. A module may occur again under another type.
std::vector<std::vector<BindField>> GroupByOwner(const std::vector<BindField>& fields) {
    std::vector<std::vector<BindField>> groups;
    std::unordered_map<const Object*, std::size_t> places;
    for (const BindField& field : fields) {
        // An owner already seen keeps its first index: owners A, B, A get 0, 1, 0, which gives the
        // groups {A, A} and {B}.
        const auto [place, isNew] = places.try_emplace(field.component.get(), groups.size());
        if (isNew) groups.emplace_back();
        groups[place->second].push_back(field);
    }
    return groups;
}

}  // namespace

template <class Marker>
void MonoModulesContainer<Marker>::Created() {
    ModuleTable& modules = this->_modules;
    std::vector<BindField> fields;
    for (const Ref<SceneObject>& parent : parents()) {
        parent->ForEach(Inactive::Include, [&](SceneObject& object) {
            _scope.emplace_back(object);
            modules.AddComponents<Marker>(object);
            std::ranges::copy(BindingUtility::GetFieldsToBind(object), std::back_inserter(fields));
            CheckSceneObject(object);
        });
    }
    std::ranges::copy(modules.Install<Marker>(sceneObject()), std::back_inserter(fields));

    OnInitializeStart();
    for (const std::vector<BindField>& group : GroupByOwner(fields)) {
        BindingUtility::BindFields(group, modules);
        // An object without bound members forms no group and is not called. Owners in later groups
        // are still unfilled at this point.
        if (const auto listener = group.front().component.As<IBindListener>()) listener->OnBind();
    }
    OnInitializeComplete();
}

template <class Marker>
void MonoModulesContainer<Marker>::InitializeSceneObject(SceneObject& root) {
    if (root.isSwitchedOn()) {
        for (const Ref<Marker>& module : root.FindAllBelow<Marker>())
            this->_modules.Replace(typeid(*module), module.template As<Object>());
        BindingUtility::BindAllFields(root, this->_modules);
    }
    OnInitialize(root);
}

template class MonoModulesContainer<ISceneModule>;
template class MonoModulesContainer<ILocalModule>;
template class MonoModulesContainer<IGroupModule>;

}  // namespace core
