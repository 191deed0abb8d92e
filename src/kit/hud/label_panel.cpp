/*
 * Writes the given string to the one required text field.
 */
#include "kit/hud/label_panel.hpp"

#include "engine/ui/text.hpp"

namespace kit {

void SingleLabelPanel::Describe(Class<SingleLabelPanel>& type) {
    type.Field("_txtLabel", &SingleLabelPanel::_txtLabel).Required();
}

void SingleLabelPanel::SetLabel(const std::string& text) {
    _txtLabel->SetText(text);
}

}  // namespace kit
