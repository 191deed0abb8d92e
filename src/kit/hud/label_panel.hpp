/*
 * Separates the ability to show a text from the single Text object that does it here.
 */
#pragma once

#include <string>

#include "kit/hud/panel.hpp"

namespace engine {
class Text;
}

namespace kit {

/// A panel that shows one text.
class LabelPanel : public Panel {
public:
    virtual void SetLabel(const std::string& text) = 0;
};

class SingleLabelPanel : public LabelPanel {
public:
    static void Describe(Class<SingleLabelPanel>& type);

    void SetLabel(const std::string& text) override;
    // Gives direct access for styling, such as the colour that IconLabelDataPanel resets.
    Text& txtLabel() const { return *_txtLabel; }

private:
    Ref<Text> _txtLabel;
};

}  // namespace kit
