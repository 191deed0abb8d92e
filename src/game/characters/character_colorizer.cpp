/*
 * Bakes a gradient into a texture one texel wide and hands it to the renderer through a property
 * block. The texture is made on creation and refilled by each call, so creation has to come before
 * the first gradient.
 */
#include "game/characters/character_colorizer.hpp"

#include "engine/render/renderer.hpp"

namespace game {

void CharacterColorizer::Describe(Class<CharacterColorizer>& type) {
    type.Field("_renderer", &CharacterColorizer::_renderer).Required();
    type.Field("_defaultColor", &CharacterColorizer::_defaultColor);
    // At least 2, because the sampling divides by `textureWidth - 1`.
    type.Field("textureWidth", &CharacterColorizer::textureWidth).Range(2, 2048);
}

void CharacterColorizer::ApplyGradient(const Gradient& gradient) {
    // Row 0 samples the gradient at 0 and the last row at exactly 1: with 256 texels, row 255
    // gives 255 / 255.
    for (int i = 0; i < textureWidth; ++i)
        _gradientTexture->SetPixel(0, i, gradient.Evaluate(i / (textureWidth - 1.0f)));
    _gradientTexture->Apply();
    _propertyBlock.SetTexture("_BaseMap", *_gradientTexture);
    _renderer->SetPropertyBlock(_propertyBlock);
}

void CharacterColorizer::Created() {
    // The height is fixed here, while the fill loop reads `textureWidth` anew, so the width must
    // not change afterwards.
    _gradientTexture.emplace(1, textureWidth);
}

void CharacterColorizer::Enabled() {
    // Each enabling goes back to the default, so a gradient applied earlier has to be applied
    // again.
    ApplyGradient(_defaultColor);
}

}  // namespace game
