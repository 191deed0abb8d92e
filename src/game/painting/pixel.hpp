#pragma once

#include "core/models/completable.hpp"
#include "core/pool/pool_item.hpp"
#include "engine/render/material.hpp"
#include "game/prelude.hpp"

namespace engine {
class Renderer;
}  // namespace engine

namespace game {

/// One cell of a picture: a blank face that fades as a coloured one rises through it.
class Pixel : public Component, public ICompletable, public IOnPoolGet, public IOnPoolReturn {
public:
    static void Describe(Class<Pixel>& type);

    bool completed() const override { return _completed; }

    void Colorize();
    /// Coloured at once and in silence, as restored pixels are.
    void SetColorAtInit();
    /// Changes only what it will be coloured.
    void SetColor(Color value, bool) { color = value; }
    /// Tweens the coloured face.
    Tween ChangeColor(Color start, Color end, float duration);
    Tween ChangeColor(Color end, float duration);

    void OnGet() override { _completed = false; }
    void OnReturn() override { onComplete.OffAll(); }

    Color color;
    /// Column and row.
    Vec2Int coordinates;
    /// Promised to an order.
    bool reserved = false;

private:
    void Created() override;
    void ShowBlank(Color value);
    void ShowColored(Color value);

    Color _defaultColor = Colors::black;
    Ref<Renderer> _defaultPixel;
    Ref<Transform> _coloredParent;
    Ref<Renderer> _coloredPixel;
    float _duration = 0.35f;

    bool _completed = false;
    PropertyBlock _defaultBlock;
    PropertyBlock _coloredBlock;
};

}  // namespace game
