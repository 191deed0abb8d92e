/*
 * Keeps one container current through a shared service entry, which the first one created fills
 * and a later one finds taken.
 */
#include "core/modules/cross_scene_container.hpp"

namespace core {
namespace {

struct Current {
    Ref<CrossSceneContainer> container;
};

}  // namespace

void CrossSceneContainer::Describe(Class<CrossSceneContainer>& type) {
    type.WakeOrder(WakeOrders::crossSceneContainer);
}

Ref<CrossSceneContainer> CrossSceneContainer::instance() {
    return Service<Current>().container;
}

void CrossSceneContainer::Created() {
    if (instance()) {
        sceneObject().SetActive(false);  // so that its twins of the modules never wake
        Destroy(sceneObject());
        return;
    }

    Service<Current>().container = this;
    // Registration has to come before `Initialize`, which can only bind members to modules already
    // in the table.
    modules.AddComponents<ICrossSceneModule>(sceneObject());
    modules.Install<ICrossSceneModule>(sceneObject());
    Initialize(sceneObject());
    KeepAcrossScenes(sceneObject());
}

}  // namespace core
