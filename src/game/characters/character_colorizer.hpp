#pragma once

#include <optional>

#include "engine/math/gradient.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "game/prelude.hpp"

namespace engine {
class Renderer;
}  // namespace engine

namespace game {

/// Colours a character from bottom to top by a gradient.
class CharacterColorizer : public Component, public ILocalModule {
public:
    static void Describe(Class<CharacterColorizer>& type);

    void ApplyGradient(const Gradient& gradient);

    /// The number of texels, though they stand in a column.
    int textureWidth = 256;

private:
    void Created() override;
    void Enabled() override;

    Ref<Renderer> _renderer;
    Gradient _defaultColor;
    std::optional<Texture> _gradientTexture;
    PropertyBlock _propertyBlock;
};

}  // namespace game
