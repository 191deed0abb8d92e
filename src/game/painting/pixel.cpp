/*
 * Shows one cell through two renderers, each tinted through its own property block. Created gives
 * both faces the default colour; Colorize then animates the change to `color`, while
 * SetColorAtInit jumps to it without dispatching onComplete. Both set `_completed`, which OnGet
 * clears for the next use from the pool.
 */
#include "game/painting/pixel.hpp"

#include "core/extensions/materials_extensions.hpp"
#include "engine/render/renderer.hpp"

namespace game {

void Pixel::Describe(Class<Pixel>& type) {
    type.Field("_defaultColor", &Pixel::_defaultColor);
    type.Field("_defaultPixel", &Pixel::_defaultPixel).Required();
    type.Field("_coloredParent", &Pixel::_coloredParent).Required();
    type.Field("_coloredPixel", &Pixel::_coloredPixel).Required();
    type.Field("_duration", &Pixel::_duration).Range(0);
}

void Pixel::Colorize() {
    // A second call would replay the tweens and dispatch onComplete again.
    if (_completed) return;

    tween::Value(_defaultColor.WithAlpha(1), _defaultColor.WithAlpha(0), _duration, {this, &Pixel::ShowBlank})
        .SetLink(this);
    ShowColored(color);
    // Flat in z alone, so the scale tween back to 1 raises the face in depth.
    _coloredParent->SetLocalScale({1, 1, 0});
    tween::Scale(_coloredParent, 1.0f, _duration);
    tween::PunchScale(transform(), Vec3(0.2f), 0.25f, 2);

    // Set before the dispatch, so that listeners already find the pixel completed.
    _completed = true;
    onComplete.Dispatch();
}

void Pixel::SetColorAtInit() {
    ShowColored(color);
    ShowBlank(_defaultColor.WithAlpha(0));
    _completed = true;
}

Tween Pixel::ChangeColor(Color start, Color end, float duration) {
    return tween::Value(start, end, duration, {this, &Pixel::ShowColored}).SetLink(this);
}

Tween Pixel::ChangeColor(Color end, float duration) {
    // Starts from the colour last put in the block, which may be midway through another tween.
    return ChangeColor(MaterialsExtensions::GetAlbedoColor(_coloredBlock), end, duration);
}

void Pixel::Created() {
    ShowBlank(_defaultColor);
    ShowColored(_defaultColor);
}

void Pixel::ShowBlank(Color value) {
    MaterialsExtensions::SetAlbedoColor(_defaultBlock, value);
    _defaultPixel->SetPropertyBlock(_defaultBlock);
}

void Pixel::ShowColored(Color value) {
    MaterialsExtensions::SetAlbedoColor(_coloredBlock, value);
    _coloredPixel->SetPropertyBlock(_coloredBlock);
}

}  // namespace game
