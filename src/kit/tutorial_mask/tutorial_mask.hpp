#pragma once

#include "kit/hud/panel.hpp"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace kit {

class LabelPanel;

/// On which side of the circle its words stand.
enum class WordsSide { Above, Left, Right };
EnumNames<WordsSide> NamesOf(WordsSide);

/// From which side the hand reaches in: from below it points up, from above it points down.
enum class HandSide { Below, Above };
EnumNames<HandSide> NamesOf(HandSide);

/// Where the circle stands relative to its target, and how wide it is, in canvas units.
struct MaskData {
    static void Describe(Class<MaskData>& type);

    Vec2 delta;
    float diameter = 0;
    /// Beside rather than above, where something to tap lies above the target.
    WordsSide words = WordsSide::Above;
    /// Where the fingertip rests, from the target. A hand hides what lies on its side of the fingertip, so
    /// this is below the target's price or name, or above it for a hand that reaches in from above.
    Vec2 tap;
    HandSide hand = HandSide::Below;
};

/// The circle that the mask leaves clear.
class UiMask : public Panel {};

/// Darkens the screen but for a circle round the thing to touch next, with a hand in it and a label above.
/// Each show moves on smoothly from wherever the last show or hide had got to. When the screen is
/// resized, the circle keeps to its target: it is the only place that can be touched.
class TutorialMask : public Component, public ISceneModule {
public:
    static void Describe(Class<TutorialMask>& type);

    /// Somewhat below the middle of the screen.
    void Show();
    /// The circle stays where the point is seen now.
    void ShowWorld(Vec3 worldPosition, MaskData data);
    void ShowWorld(Vec3 worldPosition, float diameter, Vec2 delta = {});
    /// The label stays where it is, and the delta moves only the hand.
    void ShowCanvas(const RectTransform& target, MaskData data);
    /// `position` is the world position of a canvas element. The delta moves only the hand.
    void ShowCanvas(Vec3 position, MaskData data);
    void Hide();

    /// Where on the canvas a point of the world is seen.
    Vec2 GetPosition(Vec3 worldPosition) const;

    Canvas& canvas() const;
    Camera& cam() const;

private:
    void Created() override { Prepare(); }
    void LateTick() override;

    void Prepare();
    void ShowAt(Vec2 point, MaskData data);
    /// `move` takes the circle to its target.
    void Show(MaskData data, Tween move);
    Tween RestartAnimation();
    void SetPartsActive(bool active);
    void PlaceWords(WordsSide side);
    Vec2 LabelPosition(Vec2 center, float diameter) const;

    Ref<UiMask> _mask;
    Ref<CanvasGroup> _overlay;
    Ref<CanvasGroup> _hand;
    Ref<LabelPanel> _label;
    /// Words that ride on the circle, if any; they are placed beside it on each show.
    Ref<RectTransform> _words;
    /// Between the circle and the box of its words, in canvas units.
    float _wordsGap = 0;
    Vec2 _labelDelta;
    float _defaultDiameter = 0;
    float _sizeDeltaDuration = 0.5f;
    float _moveDuration = 0.5f;
    float _fadeDuration = 0.5f;
    float _hideDuration = 0.5f;

    bool _prepared = false;
    Tween _maskTween;
    /// Puts the circle straight on its target.
    Action _aim;
    Vec2 _screenSize;
    bool _resizedSinceShow = false;
};

}  // namespace kit
