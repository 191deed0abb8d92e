#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/scene.hpp"

/// What can be seen and reached on the screen, by the game's own hit tests.
namespace bot {

/// Every `T` in the running scene, switched on or not.
template <class T>
std::vector<engine::Ref<T>> FindAll() {
    std::vector<engine::Ref<T>> all;
    for (const auto& root : engine::scene().allRoots())
        for (const auto& found : root->FindAllBelow<T>(engine::Inactive::Include)) all.push_back(found);
    return all;
}

/// The first of them, or null.
template <class T>
engine::Ref<T> Find() {
    const auto all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
}

/// The screen pixels that a canvas element or a collider covers, on the screen or off it.
engine::Rect ScreenRectOf(const engine::SceneObject& object);

/// A point at which a tap would reach a button of the canvas or of the world; none while it is covered or off
/// the screen.
std::optional<engine::Vec2> AimAt(const engine::SceneObject& button);

/// A point with no button, popup or stick under it, as near as may be to a height of the screen (0 to 1).
std::optional<engine::Vec2> FindBareSpot(float height);

}  // namespace bot
