#pragma once

#include <optional>

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"

// How canvas elements look. Lengths are canvas units.
namespace engine {

/// What groups and buttons do to the colours of everything inside them.
struct Tint {
    float alpha = 1;
    float brightness = 1;
    float saturation = 1;
};

enum class FillMethod {
    Horizontal,  ///< from the left
    Vertical,    ///< from the bottom
    Radial,      ///< clockwise from the top
};

struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;
};

struct ShapeStyle {
    float radius = 0;               ///< of the corners; half the shorter side at most
    std::optional<Color> gradient;  ///< the colour at the bottom
    float border = 0;               ///< inside the rectangle
    Color borderColor = Colors::white;
    float lip = 0;                  ///< height of the darker bottom edge that makes a button stand out
    std::optional<Color> lipColor;  ///< a shade of the colour unless set
    float ring = 0;                 ///< above 0, only a band this thick is drawn
    float shadow = 0;               ///< width of its blur
    Color shadowColor{0.1f, 0.08f, 0.2f, 0.3f};
    std::optional<Vec2> shadowOffset;  ///< down by a third of the blur unless set
};

struct TextStyle {
    float weight = 0.012f;  ///< ems added all round each stroke
    float outline = 0;      ///< up to about a sixth of the size
    Color outlineColor{0.17f, 0.14f, 0.29f, 1};
    float shadow = 0;                  ///< how far it drops
    std::optional<Color> shadowColor;  ///< the outline's colour, or faint without an outline, unless set
};

}  // namespace engine
