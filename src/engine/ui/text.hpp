#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine {

/// A label. Its `size`, `alignment`, `outline` and the like are the fields of its two bases.
class Text final : public Graphic, public TextFormat, public TextStyle {
public:
    static void Describe(Class<Text>& type);

    Text() { raycastTarget = false; }

    const std::string& text() const { return _text; }
    void SetText(std::string text);

    /// As it is set in its rectangle now.
    const TextLayout& layout();

    void Draw(CanvasPainter& painter) override;

private:
    struct Setting {
        TextFormat format;
        Vec2 box;
        TextLayout layout;
    };

    void Created() override;
    void FitWidth();

    std::string _text;
    /// The rectangle is as wide as the text, for a label beside an icon in a row.
    bool _fitWidth = false;
    std::optional<Setting> _setting;
};

}  // namespace engine
