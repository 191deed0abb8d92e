#pragma once

#include <ranges>

#include "core/prelude.hpp"

namespace core::SceneObjectExtensions {

/// Switches every one of a range of references to scene objects, or to components for their objects.
template <std::ranges::input_range Range>
void SetActive(Range&& targets, bool active) {
    for (const auto& target : targets) {
        if constexpr (requires { target->sceneObject(); })
            target->sceneObject().SetActive(active);
        else
            target->SetActive(active);
    }
}

}  // namespace core::SceneObjectExtensions
