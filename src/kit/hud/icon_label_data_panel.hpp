/*
 * Joins a label panel with the pool's callbacks, so that being taken and returned keeps the flag
 * and the label colour up to date.
 */
#pragma once

#include <string>

#include "core/pool/pool_item.hpp"
#include "kit/hud/label_panel.hpp"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace kit {

class CanvasWorldPositionLinker;

/// The pooled icon and text of a floating message.
class IconLabelDataPanel : public SingleLabelPanel,
                           public IPoolItem<IconLabelDataPanel>,
                           public IOnPoolGet,
                           public IOnPoolReturn {
public:
    static void Describe(Class<IconLabelDataPanel>& type);

    // Changes only the picture; an icon hidden by SetOnlyText stays hidden.
    void SetIcon(const Ref<Texture>& sprite);
    void SetOnlyText(const std::string& text);
    void SetTextWithIcon(const Ref<Texture>& sprite, const std::string& text);

    void TakeItem() { _isTook = true; }
    /// Turns the label white again.
    void ReturnItem();
    bool isTook() const { return _isTook; }

    Image& icon() const { return *_icon; }
    CanvasWorldPositionLinker& canvasWorldPositionLinker() const;

private:
    // The pool's callbacks go through the public methods, so taking a panel by hand has the same
    // effect on the flag.
    void OnGet() override { TakeItem(); }
    void OnReturn() override { ReturnItem(); }

    Ref<Image> _icon;

    bool _isTook = false;
    mutable Ref<CanvasWorldPositionLinker> _canvasWorldPositionLinker;
};

}  // namespace kit
