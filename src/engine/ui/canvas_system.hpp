#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/service.hpp"
#include "engine/ui/canvas_draw_list.hpp"
#include "engine/ui/canvas_element.hpp"

namespace engine {

class Canvas;
class Layout;

/// Keeps the canvases laid out, and lists what is on them for drawing and for hit tests.
/// A frame in which nothing was resized, moved to another parent or switched costs it next to nothing.
class CanvasSystem {
public:
    struct Entry {
        CanvasElement* element;
        CanvasContext context;

        Mat4 toClipSpace() const { return context.worldToClipSpace * element->transform().localToWorld(); }
    };

    void LayOut();
    void NoteResize() { _resized = true; }

    /// The enabled elements that are not faded out, back to front.
    std::vector<Entry> ListElements() const;
    CanvasDrawList Draw() const;

    // Those that are enabled; they enter and leave by themselves.
    std::vector<Canvas*> canvases;
    std::vector<RectTransform*> rects;
    std::vector<Layout*> layouts;

private:
    Vec2 _screenSize;
    std::uint64_t _sceneRevision = 0;
    bool _resized = false;
};

inline CanvasSystem& canvasSystem() {
    return Service<CanvasSystem>();
}

}  // namespace engine
