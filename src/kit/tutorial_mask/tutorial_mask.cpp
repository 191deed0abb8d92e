/*
 * Moves a clear circle, its label and a pointing hand from target to target. The public shows work
 * out a move for the circle and pass it to the private Show, which joins it with the fades and the
 * resizing in one sequence. RestartAnimation begins every show and hide: it kills the previous
 * sequence and forgets the previous target. A show that can follow its target then stores a new
 * _aim, which LateTick uses once the screen has changed size.
 */
#include "kit/tutorial_mask/tutorial_mask.hpp"

#include <utility>

#include "core/extensions/tween_shortcuts.hpp"
#include "engine/render/camera.hpp"
#include "engine/runtime/application.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "kit/hud/label_panel.hpp"

namespace kit {

EnumNames<WordsSide> NamesOf(WordsSide) {
    return {{"Above", WordsSide::Above}, {"Left", WordsSide::Left}, {"Right", WordsSide::Right}};
}

EnumNames<HandSide> NamesOf(HandSide) {
    return {{"Below", HandSide::Below}, {"Above", HandSide::Above}};
}

void MaskData::Describe(Class<MaskData>& type) {
    type.Field("delta", &MaskData::delta);
    type.Field("diameter", &MaskData::diameter).Range(0);
    type.Field("words", &MaskData::words);
    type.Field("tap", &MaskData::tap);
    type.Field("hand", &MaskData::hand);
}

void TutorialMask::Describe(Class<TutorialMask>& type) {
    type.Field("_mask", &TutorialMask::_mask).Required();
    type.Field("_overlay", &TutorialMask::_overlay).Required();
    type.Field("_hand", &TutorialMask::_hand).Required();
    type.Field("_label", &TutorialMask::_label).Required();
    type.Field("_labelDelta", &TutorialMask::_labelDelta);
    type.Field("_words", &TutorialMask::_words);
    type.Field("_wordsGap", &TutorialMask::_wordsGap);
    type.Field("_defaultDiameter", &TutorialMask::_defaultDiameter).Range(0);
    type.Field("_sizeDeltaDuration", &TutorialMask::_sizeDeltaDuration).Range(0);
    type.Field("_moveDuration", &TutorialMask::_moveDuration).Range(0);
    type.Field("_fadeDuration", &TutorialMask::_fadeDuration).Range(0);
    type.Field("_hideDuration", &TutorialMask::_hideDuration).Range(0);
    // The template argument picks the overload without parameters, since Show alone would be
    // ambiguous.
    type.Action<void (TutorialMask::*)()>("Show", &TutorialMask::Show);
    type.Action("Hide", &TutorialMask::Hide);
}

void TutorialMask::Show() {
    ShowAt({0, -350}, {.diameter = 350});
}

void TutorialMask::ShowWorld(Vec3 worldPosition, MaskData data) {
    ShowAt(GetPosition(worldPosition), data);
    // Set after ShowAt, because RestartAnimation clears _aim on the way. It projects the world
    // point afresh on each call, so it uses the canvas and camera as they are then.
    _aim = [this, worldPosition, data] {
        const Vec2 center = GetPosition(worldPosition) + data.delta;
        _mask->rectTransform().SetAnchoredPosition(center);
        _label->rectTransform().SetAnchoredPosition(LabelPosition(center, data.diameter));
    };
}

void TutorialMask::ShowWorld(Vec3 worldPosition, float diameter, Vec2 delta) {
    // Leaves the tap at zero, so the fingertip rests on the target itself even when the delta
    // shifts the circle.
    ShowWorld(worldPosition, {delta, diameter});
}

void TutorialMask::ShowCanvas(const RectTransform& target, MaskData data) {
    ShowCanvas(target.transform().position(), data);
    // Replaces the _aim that the call above has cleared. The target's position is read anew each
    // time, not remembered.
    _aim = {&target, [this, &target] { _mask->transform().SetPosition(target.transform().position()); }};
}

void TutorialMask::ShowCanvas(Vec3 position, MaskData data) {
    Show(data, tween::Move(_mask->transform(), position, _moveDuration));
}

void TutorialMask::ShowAt(Vec2 point, MaskData data) {
    const Vec2 center = point + data.delta;
    Show(data, tween::Sequence()
                   .Join(tween::AnchoredMove(_mask->rectTransform(), center, _moveDuration))
                   .Join(tween::AnchoredMove(_label->rectTransform(), LabelPosition(center, data.diameter),
                                             _moveDuration)));
}

void TutorialMask::Show(MaskData data, Tween move) {
    // Must come before the parts are switched on: on first use it runs Prepare, which switches
    // them off.
    const Tween animation = RestartAnimation();
    SetPartsActive(true);
    PlaceWords(data.words);
    const float turn = data.hand == HandSide::Above ? 180.0f : 0.0f;
    const Action turnHand{this, [this, turn] { _hand->transform().SetLocalAngles({0, 0, turn}); }};
    animation.Join(TweenShortcuts::FadeIn(_mask->canvasGroup(), _fadeDuration))
        .Join(TweenShortcuts::FadeIn(_overlay, _fadeDuration))
        .Join(TweenShortcuts::FadeIn(_label->canvasGroup(), _fadeDuration))
        .Join(TweenShortcuts::FadeOut(_hand, _fadeDuration * 0.5f))
        .Join(tween::Resize(_mask->rectTransform(), Vec2(data.diameter), _sizeDeltaDuration))
        .Join(tween::AnchoredMove(_hand->FindOwn<RectTransform>(), data.tap - data.delta, _moveDuration))
        .Join(move)
        .AppendCall(turnHand)  // while it cannot be seen
        .Append(TweenShortcuts::FadeIn(_hand, _fadeDuration));
}

void TutorialMask::Hide() {
    RectTransform& circle = _mask->rectTransform();
    // Where the label belongs above a circle of default size at the present spot, since the circle
    // returns to that size while it fades.
    const Vec2 labelPosition = LabelPosition(circle.anchoredPosition(), _defaultDiameter);
    RestartAnimation()
        .Join(TweenShortcuts::FadeOut(_mask->canvasGroup(), _hideDuration))
        .Join(TweenShortcuts::FadeOut(_overlay, _hideDuration))
        .Join(TweenShortcuts::FadeOut(_label->canvasGroup(), _hideDuration))
        .Join(TweenShortcuts::FadeOut(_hand, _hideDuration))
        .Join(tween::Resize(circle, Vec2(_defaultDiameter), _hideDuration))
        .Join(tween::AnchoredMove(_label->rectTransform(), labelPosition, _hideDuration))
        .OnComplete([this] {
            // Centred only at the end, so the circle fades where it stands instead of jumping.
            _mask->rectTransform().SetAnchoredPosition({0, 0});
        });
}

Vec2 TutorialMask::GetPosition(Vec3 worldPosition) const {
    return canvas().rectTransform().ScreenToLocal(cam().WorldToScreen(worldPosition));
}

Canvas& TutorialMask::canvas() const {
    // Inactive objects count too, as a show may be asked for before the mask is active.
    return *FindAbove<Canvas>(Inactive::Include);
}

Camera& TutorialMask::cam() const {
    return *Camera::main();
}

void TutorialMask::LateTick() {
    // The exchange stores the new size and returns the old one for the comparison. The flag stays
    // set until the next show or hide, so after one resize the aim is taken on every tick, not
    // just once.
    _resizedSinceShow |= std::exchange(_screenSize, screen().size) != screen().size;
    if (_resizedSinceShow) _aim();
}

void TutorialMask::Prepare() {
    // Runs once, from Created or from the first show or hide, whichever is earlier. Without this
    // guard a late Created would switch off a mask that is already showing.
    if (std::exchange(_prepared, true)) return;
    // Recorded now so that the first LateTick does not take the initial zero size for a resize.
    _screenSize = screen().size;
    SetPartsActive(false);
    _mask->canvasGroup().SetAlpha(0);
    _overlay->SetAlpha(0);
    _hand->SetAlpha(0);

    RectTransform& circle = _mask->rectTransform();
    circle.SetSizeDelta(Vec2(_defaultDiameter));
    _label->rectTransform().SetAnchoredPosition(LabelPosition(circle.anchoredPosition(), _defaultDiameter));
}

Tween TutorialMask::RestartAnimation() {
    Prepare();  // a tutorial may begin before the mask wakes
    // The old sequence must stop before a new one drives the same parts; the new one carries on
    // from where they were left.
    _maskTween.Kill();
    _aim = {};
    _resizedSinceShow = false;
    return _maskTween = tween::Sequence().SetLink(this);
}

void TutorialMask::SetPartsActive(bool active) {
    _mask->sceneObject().SetActive(active);
    _overlay->sceneObject().SetActive(active);
    _hand->sceneObject().SetActive(active);
}

void TutorialMask::PlaceWords(WordsSide side) {
    if (!_words) return;
    // Half the box plus the gap: a box of 200 by 60 with a gap of 10 gives (110, 40).
    const Vec2 reach = _words->sizeDelta() / 2.0f + _wordsGap;
    switch (side) {
        case WordsSide::Above:
            // Anchored to the middle of the circle's top edge, so the words keep their distance
            // while the circle changes size. With a centred pivot, a reach of 40 leaves a box 60
            // high 10 clear of the edge.
            _words->SetAnchors({0.5f, 1}, {0.5f, 1});
            _words->SetAnchoredPosition({0, reach.y});
            break;
        case WordsSide::Left:
            _words->SetAnchors({0, 0.5f}, {0, 0.5f});
            _words->SetAnchoredPosition({-reach.x, 0});
            break;
        case WordsSide::Right:
            _words->SetAnchors({1, 0.5f}, {1, 0.5f});
            _words->SetAnchoredPosition({reach.x, 0});
            break;
    }
}

Vec2 TutorialMask::LabelPosition(Vec2 center, float diameter) const {
    // Follows the circle's height only; sideways the label keeps to _labelDelta. A centre at y =
    // -350 with a diameter of 350 puts it at -175 plus the delta.
    return _labelDelta + Vec2(0, center.y + diameter * 0.5f);
}

}  // namespace kit
