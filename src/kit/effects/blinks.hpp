#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "kit/prelude.hpp"

namespace engine {
class Material;
class MeshRenderer;
class Text;
}  // namespace engine

namespace kit {

/// Flashes one colour to a target colour and back. The blink ends with its model, and with what it colours.
class ColorBlinkModel : public Object {
public:
    /// Starts over if it is blinking. Empty when it may not blink.
    Tween ApplyBlink();
    /// Seconds each way; it then rests for half as long.
    ColorBlinkModel& SetDuration(float seconds);
    /// Sets the start colour, without stopping a blink.
    void RemoveBlink() { SetColor(startColor); }
    void Reset();

protected:
    explicit ColorBlinkModel(const Ref<const Object>& colored, Color start = Colors::white,
                             Color target = Colors::red)
        : startColor(start), targetColor(target), _colored(colored) {}

    virtual bool CanApplyBlink() const { return true; }
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    Tween DoColor(Color from, Color to);

    Color startColor;
    Color targetColor;

private:
    Ref<const Object> _colored;
    float _fadeDuration = 0.15f;
    Tween _fadeTween;
};

/// Blinks a material's emission, from what that is now.
class EmissionModel : public ColorBlinkModel {
public:
    static constexpr const char* emissionProperty = "_EmissionColor";

    EmissionModel(const Ref<Material>& material, Color target);

private:
    Color GetColor() const override;
    void SetColor(Color color) override;

    Ref<Material> _material;
};

class TextBlinkModel : public ColorBlinkModel {
public:
    TextBlinkModel(const Ref<Text>& blinked, Color start, Color target);

    const Ref<Text> text;

private:
    Color GetColor() const override;
    void SetColor(Color color) override;
};

/// Flashes every material of the meshes below an object at once.
class EmissionBlinker : public Component {
public:
    static void Describe(Class<EmissionBlinker>& type);

    void ApplyBlink();
    /// Puts the colours back. The next blink starts from what they are by then.
    void ResetModels();

    const std::vector<std::unique_ptr<ColorBlinkModel>>& models();

private:
    /// Those that were enabled when it first looked.
    const std::vector<Ref<MeshRenderer>>& renderers();

    float _blinkDuration = 0.1f;
    Color _targetColor = Colors::white;
    Ref<SceneObject> _renderersParent;

    std::optional<std::vector<Ref<MeshRenderer>>> _renderers;
    std::vector<std::unique_ptr<ColorBlinkModel>> _emissionModels;
};

}  // namespace kit
