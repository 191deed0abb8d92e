/*
 * Writes and reads one color of a material property block; setter and getter share a single
 * property id, so both address the same entry.
 */
#pragma once

#include "engine/render/material.hpp"

namespace core::MaterialsExtensions {

inline const engine::PropertyId albedoColor = "_AlbedoColor";

inline void SetAlbedoColor(engine::PropertyBlock& block, engine::Color color) {
    block.SetColor(albedoColor, color);
}

inline engine::Color GetAlbedoColor(const engine::PropertyBlock& block) {
    return block.GetColor(albedoColor);
}

}  // namespace core::MaterialsExtensions
