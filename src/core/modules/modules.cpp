/*
 * Gives run-time code access to the current containers, asking the cross-scene one before the
 * scene's, just as binding does.
 */
#include "core/modules/modules.hpp"

#include "core/modules/cross_scene_container.hpp"
#include "core/modules/scene_modules_container.hpp"

namespace core::Modules {

Ref<Object> Get(const std::type_info& type) {
    if (const auto crossScene = CrossSceneContainer::instance())
        if (const auto module = crossScene->modules.Find(type)) return module;
    const auto container = SceneModulesContainer::instance();
    return container ? container->modules().Find(type) : nullptr;
}

void Initialize(SceneObject& root) {
    // The scene container binds to the cross-scene modules too.
    if (const auto container = SceneModulesContainer::instance())
        container->InitializeSceneObject(root);
    else if (const auto crossScene = CrossSceneContainer::instance())
        crossScene->Initialize(root);
}

void BindFields(const std::vector<BindField>& fields) {
    // The empty table leaves the fallback with nothing to find, so a member without a matching
    // cross-scene module keeps its value.
    BindingUtility::BindFields(fields, ModuleTable());
}

}  // namespace core::Modules
