#pragma once

#include <string>

#include "kit/prelude.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace kit {

/// A canvas button with a caption, often a price.
class TextButton : public Component {
public:
    // Both do nothing for a button without a label.
    void SetText(int number);
    void SetText(const std::string& text);
    /// 0 unless the caption is a whole number.
    int GetInt();

    TheSignal<> onClick;

private:
    void Enabled() override;
    void Disabled() override;
    void OnClick() { onClick.Dispatch(); }
    Ref<Text> priceText();

    Ref<Button> _button;
    Ref<Text> _priceText;
};

}  // namespace kit
