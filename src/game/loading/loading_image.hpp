#pragma once

#include "game/painting/image_generator.hpp"
#include "game/prelude.hpp"

namespace engine {
class Camera;
class RenderTexture;
class Texture;
}  // namespace engine

namespace game {

class ImageBuilder;
class Pixel;

/// Sends a bright ripple through a picture, column by column, over and over.
class WaveAnimation : public Component {
public:
    static void Describe(Class<WaveAnimation>& type);

    void Animate(const std::vector<Ref<Pixel>>& pixels);

private:
    Tween Ripple(Pixel& pixel, float delay) const;

    float _waveHeight = 0;
    float _waveDuration = 0;
    float _columnDelay = 0;
    Ease _waveEase = Ease::Linear;
    /// Added to a pixel's own at the crest.
    float _brightness = 0;
    float _saturation = 0;
};

/// The loading scene's picture, filmed into a texture for its canvas.
class LoadingImage : public Component {
public:
    static void Describe(Class<LoadingImage>& type);

private:
    void Created() override;
    void Starting() override;

    Ref<ImageBuilder> _imageBuilder;
    Ref<Texture> _texture;
    Size _size;
    int _segments = 0;
    Ref<RenderTexture> _renderTexture;
    Ref<Camera> _camera;
    Ref<WaveAnimation> _waveAnimation;
};

}  // namespace game
