#pragma once

#include <fmt/format.h>

#include "engine/runtime/application.hpp"
#include "engine/ui/rect_transform.hpp"
#include "support/engine_test.hpp"

namespace engine {

/// Works on a screen of the reference size, where a canvas unit is a pixel.
class CanvasTest : public support::EngineTest {
protected:
    CanvasTest() { screen().size = {1080, 1920}; }

    /// Spawns a screen canvas called "Ui" with this list of children.
    void SpawnCanvas(std::string_view children) {
        Spawn(fmt::format("name: Ui\ncomponents: {{Canvas: }}\nchildren:{}", children));
        Step();
    }

    /// "left bottom width height", in whole pixels.
    std::string OnScreen(std::string_view path) const {
        const Rect rect = Get<RectTransform>(path).screenRect();
        const glm::ivec4 pixels = glm::round(Vec4(rect.position, rect.size));
        return fmt::format("{} {} {} {}", pixels.x, pixels.y, pixels.z, pixels.w);
    }
};

}  // namespace engine
