/*
 * Writes one sprite to both images, so that reading it back from `_image` alone is enough. Both
 * references are required in scene data.
 */
#include "kit/hud/outlined_image.hpp"

#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"

namespace kit {

void OutlinedImage::Describe(Class<OutlinedImage>& type) {
    type.Field("_image", &OutlinedImage::_image).Required();
    type.Field("_outline", &OutlinedImage::_outline).Required();
}

Ref<Texture> OutlinedImage::sprite() const {
    return _image->sprite;
}

void OutlinedImage::SetSprite(const Ref<Texture>& sprite) {
    _image->sprite = sprite;
    _outline->sprite = sprite;
}

}  // namespace kit
