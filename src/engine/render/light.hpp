#pragma once

#include "engine/render/frame.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// The sun, the ambient light and the background. Of several, the one enabled last counts; without any, the
/// defaults hold.
class Light : public Component, public Lighting {
public:
    static void Describe(Class<Light>& type);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void ReadDirection(const Data& data);
};

}  // namespace engine
