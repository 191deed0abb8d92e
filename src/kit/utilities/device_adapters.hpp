#pragma once

#include <string>

#include "kit/prelude.hpp"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace kit {

/// Keeps a panel clear of notches and system bars, and may cover the strip above it with an image.
class ScreenSafeAreaCanvasAdapter : public Component {
public:
    static void Describe(Class<ScreenSafeAreaCanvasAdapter>& type);

    Ref<RectTransform> unsafeAreaFillingOutImage;
    Ref<RectTransform> safePanel;

private:
    void Starting() override;

    bool _applyBottomY = true;
};

/// Writes the application's version into the label on its object.
class AppVersionDisplay : public Component {
public:
    static void Describe(Class<AppVersionDisplay>& type);

private:
    void Created() override;

    std::string _prefix = "v";
    std::string _suffix;
    Ref<Text> _text;
};

class TargetFrameRateSetter : public Component {
public:
    static void Describe(Class<TargetFrameRateSetter>& type);

private:
    void Created() override;

    int _frameRate = 60;
};

}  // namespace kit
