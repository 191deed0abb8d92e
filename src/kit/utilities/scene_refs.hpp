#pragma once

#include "kit/prelude.hpp"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace kit {

/// Lets others bind the scene's canvas.
class CanvasRef : public Component, public ISceneModule {
public:
    Canvas& canvas() const;
    RectTransform& rectTransform() const;

private:
    mutable Ref<Canvas> _canvas;
    mutable Ref<RectTransform> _rectTransform;
};

/// Marks the camera on its object.
class CameraRef : public Component {
public:
    Camera& cam() const;

private:
    mutable Ref<Camera> _camera;
};

class UICameraRef : public CameraRef {};

/// Gives the canvas on its object, if there is one, the main camera.
class CanvasCameraBinder : public Component {
    void Created() override;
};

}  // namespace kit
