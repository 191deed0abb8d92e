/*
 * Fills a reusable message panel with text, with or without an icon, and resets it for its next
 * use.
 */
#include "kit/hud/icon_label_data_panel.hpp"

#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "kit/utilities/canvas_world_position_linker.hpp"

namespace kit {

void IconLabelDataPanel::Describe(Class<IconLabelDataPanel>& type) {
    // Brings in the label field that the base class describes.
    type.Base<SingleLabelPanel>();
    type.Field("_icon", &IconLabelDataPanel::_icon).Required();
}

void IconLabelDataPanel::SetIcon(const Ref<Texture>& sprite) {
    _icon->sprite = sprite;
}

void IconLabelDataPanel::SetOnlyText(const std::string& text) {
    _icon->sceneObject().SetActive(false);
    SetLabel(text);
}

void IconLabelDataPanel::SetTextWithIcon(const Ref<Texture>& sprite, const std::string& text) {
    // The panel may have last been used by SetOnlyText, which switches the icon's object off.
    _icon->sceneObject().SetActive(true);
    SetIcon(sprite);
    SetLabel(text);
}

void IconLabelDataPanel::ReturnItem() {
    _isTook = false;
    // A tint given to the label would otherwise carry over to the next message.
    txtLabel().color = Colors::white;
}

CanvasWorldPositionLinker& IconLabelDataPanel::canvasWorldPositionLinker() const {
    return Own(_canvasWorldPositionLinker);
}

}  // namespace kit
