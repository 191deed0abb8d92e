#pragma once

#include "engine/ui/canvas_element.hpp"

namespace engine {

/// While enabled, nothing on or below its object is seen or hit outside its rectangle on the screen.
class Mask final : public CanvasElement {
public:
    void Affect(CanvasContext& context) override;
};

}  // namespace engine
