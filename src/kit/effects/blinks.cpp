/*
 * Blinks colours by tweening from a start colour to a target and back. The base model runs the
 * sequence, and its subclasses decide where the colour goes: into a material's emission or a text.
 * EmissionBlinker builds a model for each material when first asked, and reuses them until
 * ResetModels drops them.
 */
#include "kit/effects/blinks.hpp"

#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/text.hpp"

namespace kit {

Tween ColorBlinkModel::ApplyBlink() {
    if (!CanApplyBlink()) return {};
    // The old blink has to end first, or two sequences would write the same colour.
    _fadeTween.Kill();
    // With the default of 0.15 seconds this takes 0.15 there, 0.15 back and 0.075 at rest, 0.375
    // in all.
    _fadeTween = tween::Sequence()
                     .Append(DoColor(startColor, targetColor))
                     .Append(DoColor(targetColor, startColor))
                     .AppendPause(_fadeDuration * 0.5f)
                     .SetLink(this)
                     .SetLink(_colored);
    return _fadeTween;
}

ColorBlinkModel& ColorBlinkModel::SetDuration(float seconds) {
    _fadeDuration = seconds;
    return *this;
}

void ColorBlinkModel::Reset() {
    _fadeTween.Kill();
    // The coloured object may be gone by now, and restoring the colour would write to it.
    if (_colored) RemoveBlink();
}

Tween ColorBlinkModel::DoColor(Color from, Color to) {
    return tween::Value(from, to, _fadeDuration, {this, &ColorBlinkModel::SetColor}).SetLink(_colored);
}

EmissionModel::EmissionModel(const Ref<Material>& material, Color target)
    : ColorBlinkModel(material), _material(material) {
    if (!material->HasProperty(emissionProperty)) return;
    startColor = material->GetColor(emissionProperty);
    targetColor = target;
}

Color EmissionModel::GetColor() const {
    return _material->GetColor(emissionProperty);
}

void EmissionModel::SetColor(Color color) {
    _material->SetColor(emissionProperty, color);
}

TextBlinkModel::TextBlinkModel(const Ref<Text>& blinked, Color start, Color target)
    : ColorBlinkModel(blinked, start, target), text(blinked) {}

Color TextBlinkModel::GetColor() const {
    return text->color;
}

void TextBlinkModel::SetColor(Color color) {
    text->color = color;
}

void EmissionBlinker::Describe(Class<EmissionBlinker>& type) {
    type.Field("_blinkDuration", &EmissionBlinker::_blinkDuration).Range(0);
    type.Field("_targetColor", &EmissionBlinker::_targetColor);
    type.Field("_renderersParent", &EmissionBlinker::_renderersParent);
    type.Action("ApplyBlink", &EmissionBlinker::ApplyBlink);
    type.Action("ResetModels", &EmissionBlinker::ResetModels);
}

void EmissionBlinker::ApplyBlink() {
    for (const auto& model : models()) model->ApplyBlink();
}

void EmissionBlinker::ResetModels() {
    // Reads the field, not models(), which would build new models only to reset them.
    for (const auto& model : _emissionModels) model->Reset();
    _emissionModels.clear();
}

const std::vector<std::unique_ptr<ColorBlinkModel>>& EmissionBlinker::models() {
    // Empty means not built yet, or reset. The duration and target colour are handed over only
    // when the models are built, so a change to either shows after ResetModels.
    if (!_emissionModels.empty()) return _emissionModels;
    for (const auto& renderer : renderers()) {
        if (!renderer) continue;
        for (const auto& material : renderer->materials())
            _emissionModels.emplace_back(std::make_unique<EmissionModel>(material, _targetColor))
                ->SetDuration(_blinkDuration);
    }
    return _emissionModels;
}

const std::vector<Ref<MeshRenderer>>& EmissionBlinker::renderers() {
    // The optional tells "not searched yet" from "nothing found", so an empty result is not
    // searched for again. ResetModels leaves it in place.
    if (_renderers) return *_renderers;
    auto& found = _renderers.emplace();
    if (_renderersParent) found = _renderersParent->FindAllBelow<MeshRenderer>(Inactive::Include);
    std::erase_if(found, [](const auto& renderer) { return !renderer->enabled(); });
    return found;
}

}  // namespace kit
