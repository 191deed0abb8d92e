#pragma once

#include "kit/prelude.hpp"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace kit {

/// An image and its outline, which share a sprite.
class OutlinedImage : public Component {
public:
    static void Describe(Class<OutlinedImage>& type);

    Ref<Texture> sprite() const;
    void SetSprite(const Ref<Texture>& sprite);

private:
    Ref<Image> _image;
    Ref<Image> _outline;
};

}  // namespace kit
