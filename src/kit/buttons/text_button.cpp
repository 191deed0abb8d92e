/*
 * Wraps a canvas button and its caption. Clicks are passed on while the component is enabled, and
 * the label is looked up on first use.
 */
#include "kit/buttons/text_button.hpp"

#include <charconv>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace kit {

void TextButton::SetText(int number) {
    SetText(std::to_string(number));
}

void TextButton::SetText(const std::string& text) {
    // The call fills _priceText, so it has to come before the field is used.
    if (priceText()) _priceText->SetText(text);
}

int TextButton::GetInt() {
    if (!priceText()) return 0;
    const std::string& text = _priceText->text();
    const char* end = text.data() + text.size();
    int number = 0;
    // The whole text must be consumed: "12" gives 12, but "12 $" stops early and gives 0. A number
    // too large for int leaves 0 as well.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

void TextButton::Enabled() {
    Own(_button).onClick.Add(this, &TextButton::OnClick);
}

void TextButton::Disabled() {
    Own(_button).onClick.Remove(this, &TextButton::OnClick);
}

Ref<Text> TextButton::priceText() {
    if (!_priceText) _priceText = FindBelow<Text>(Inactive::Include);
    return _priceText;
}

}  // namespace kit
