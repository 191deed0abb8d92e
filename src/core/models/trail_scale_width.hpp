#pragma once

#include "core/prelude.hpp"
#include "engine/render/trail_renderer.hpp"

namespace core {

/// Makes the trail on its object as wide as the object is scaled.
class TrailScaleWidth : public Component {
protected:
    void Tick() override { Own(_trailRenderer).widthMultiplier = transform().worldScale().x; }

private:
    Ref<TrailRenderer> _trailRenderer;
};

}  // namespace core
