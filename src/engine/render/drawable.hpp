#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// A component that cameras see while it is enabled. Overrides of `Enabled` and `Disabled` call these.
class Drawable : public Component {
public:
    /// Called once for each camera whose layers include its object's, and only when a frame is drawn.
    virtual void Draw(DrawList& list) const = 0;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    std::size_t _place = 0;  ///< among the enabled drawables
};

}  // namespace engine
