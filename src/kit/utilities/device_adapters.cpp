/*
 * Three small components each apply one thing once, when they start or are created: anchors from
 * the screen's safe area, a version label and a target frame rate.
 */
#include "kit/utilities/device_adapters.hpp"

#include "engine/runtime/application.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace kit {

void ScreenSafeAreaCanvasAdapter::Describe(Class<ScreenSafeAreaCanvasAdapter>& type) {
    type.Field("unsafeAreaFillingOutImage", &ScreenSafeAreaCanvasAdapter::unsafeAreaFillingOutImage);
    type.Field("safePanel", &ScreenSafeAreaCanvasAdapter::safePanel).Required();
    type.Field("_applyBottomY", &ScreenSafeAreaCanvasAdapter::_applyBottomY);
}

void ScreenSafeAreaCanvasAdapter::Starting() {
    // Dividing by the screen size turns pixels into anchors from 0 to 1: with a height of 2000 and
    // a safe area from 100 to 1900, low.y is 0.05 and high.y is 0.95.
    const Vec2 low = screen().safeArea().min() / screen().size;
    const Vec2 high = screen().safeArea().max() / screen().size;
    // Without `_applyBottomY` the panel reaches its parent's bottom edge, while the top and sides
    // still keep to the safe area.
    safePanel->SetAnchors({low.x, _applyBottomY ? low.y : 0}, high);
    if (unsafeAreaFillingOutImage)
        unsafeAreaFillingOutImage->SetAnchors({low.x, _applyBottomY ? high.y : 0}, {1, 1});
}

void AppVersionDisplay::Describe(Class<AppVersionDisplay>& type) {
    type.Field("_prefix", &AppVersionDisplay::_prefix);
    type.Field("_suffix", &AppVersionDisplay::_suffix);
}

void AppVersionDisplay::Created() {
    Own(_text).SetText(_prefix + application().version + _suffix);
}

void TargetFrameRateSetter::Describe(Class<TargetFrameRateSetter>& type) {
    type.Field("_frameRate", &TargetFrameRateSetter::_frameRate).Range(1);
}

void TargetFrameRateSetter::Created() {
    application().targetFrameRate = _frameRate;
}

}  // namespace kit
