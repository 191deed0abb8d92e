#pragma once

#include <string>

#include "kit/prelude.hpp"

namespace engine {
class Button;
}

namespace kit {

/// Loads a scene when the canvas `Button` on its object is clicked.
class SceneChangeButton : public Component {
public:
    static void Describe(Class<SceneChangeButton>& type);

    Button& button() const;

private:
    void Enabled() override;
    void Disabled() override;
    void OnClick();

    std::string _sceneName;
    mutable Ref<Button> _button;
};

/// Loads a scene on request, for trying things out.
class SceneLoadManagerTest : public Component {
public:
    static void Describe(Class<SceneLoadManagerTest>& type);

    void Change();

private:
    std::string _sceneName;
};

}  // namespace kit
