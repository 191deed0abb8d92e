#pragma once

#include "kit/prelude.hpp"

namespace engine {
class Canvas;
}

namespace kit {

/// The base of a scene that trades resolution for frame rate: it samples ten times a second, and now and then
/// moves the render scale by one step.
class SceneItem : public Component {
public:
    static void Describe(Class<SceneItem>& type);

    virtual Ref<Canvas> mainCanvas() const = 0;

protected:
    void Created() override;
    void Starting() override;

private:
    Routine Optimize();
    float ScaleFor(float averageFps, float scale) const;

    int _iterationsToActualize = 100;
    int _minFps = 30;
    int _maxFps = 55;
    float _minRenderScale = 0.65f;
    float _renderScaleStep = 0.05f;
    float _startRenderScale = 0.85f;
};

}  // namespace kit
