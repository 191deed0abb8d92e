/*
 * Adds the scene's initializers to the container's start-up: the scan collects them, and they run
 * once binding is complete.
 */
#include "core/modules/scene_modules_container.hpp"

#include "engine/tween/tween.hpp"

namespace core {
namespace {

constexpr int tweenCapacity = 1000;
constexpr int sequenceCapacity = 350;

struct CurrentContainer {
    Ref<SceneModulesContainer> container;
};

}  // namespace

void SceneModulesContainer::Describe(Class<SceneModulesContainer>& type) {
    type.WakeOrder(WakeOrders::sceneContainer);
}

Ref<SceneModulesContainer> SceneModulesContainer::instance() {
    return Service<CurrentContainer>().container;
}

void SceneModulesContainer::CheckSceneObject(SceneObject& object) {
    std::ranges::copy(object.FindAllOwn<ISceneInitializer>(), std::back_inserter(_initializers));
}

void SceneModulesContainer::OnInitializeStart() {
    // Set before binding, so that `OnBind` handlers and initializers can already reach this
    // container through `instance()`.
    Service<CurrentContainer>().container = this;
}

void SceneModulesContainer::OnInitializeComplete() {
    tween::SetCapacity(tweenCapacity, sequenceCapacity);
    // Stability keeps scan order among equals: `Start`, `Init`, `Start` run as the second, the
    // first, then the third.
    std::ranges::stable_sort(_initializers, {}, &ISceneInitializer::order);
    for (const auto& initializer : _initializers) initializer->Initialize();
}

void SceneModulesContainer::OnInitialize(SceneObject& root) {
    // These run in the order found; `order()` is not consulted here.
    for (const auto& initializer : root.FindAllOwn<ISceneInitializer>()) initializer->Initialize();
}

}  // namespace core
