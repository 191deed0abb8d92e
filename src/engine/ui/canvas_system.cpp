/*
 * Settles sizes and places first, then walks the canvases into one back-to-front list, which
 * painting and pointer hit tests both read. Each root canvas starts a context that is passed down
 * by value, so what an element changes in it reaches its own object and those below, but not its
 * siblings. Layout runs only when the screen, the scene or a noted resize calls for it.
 */
#include "engine/ui/canvas_system.hpp"

#include <utility>

#include "engine/runtime/application.hpp"
#include "engine/runtime/report.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_painter.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rects.hpp"

namespace engine {
namespace {

void Collect(const SceneObject& object, CanvasContext context, std::vector<CanvasSystem::Entry>& entries) {
    const auto first = std::ssize(entries);
    for (Component& component : object.components()) {
        auto* element = dynamic_cast<CanvasElement*>(&component);
        if (!element || !element->isWorking()) continue;
        element->Affect(context);
        entries.push_back({element});
    }
    // Drops this object's own entries again and skips everything below it, since children would
    // inherit the same tint and clip.
    if (context.tint.alpha <= 0 || IsEmpty(context.clip)) return entries.resize(first);

    // Only now have all components changed the context, so a mask also affects elements listed
    // before it on the same object.
    for (auto& entry : entries | std::views::drop(first)) entry.context = context;
    for (const SceneObject& child : object.children())
        if (child.isSwitchedOn()) Collect(child, context, entries);
}

}  // namespace

void CanvasSystem::LayOut() {
    constexpr int deepestNesting = 4;

    if (std::exchange(_screenSize, screen().size) != screen().size)
        for (Canvas* canvas : canvases) canvas->FitScreen();

    if (std::exchange(_sceneRevision, scene().revision()) != scene().revision()) {
        for (RectTransform* rect : rects)
            if (rect->hasNewParent()) rect->Place();
        _resized = true;
    }

    // The flag is cleared before a pass, so a resize noted during one earns another. What is noted
    // in the fourth stays set for the next call.
    for (int pass = 0; pass < deepestNesting && std::exchange(_resized, false); ++pass)
        for (Layout* layout : layouts | std::views::reverse) layout->Rebuild();
}

std::vector<CanvasSystem::Entry> CanvasSystem::ListElements() const {
    struct Root {
        Canvas* canvas;
        Mat4 worldToClipSpace;
        float depth;
    };

    std::vector<Entry> entries;
    for (const CanvasSpace space : {CanvasSpace::World, CanvasSpace::Screen}) {
        std::vector<Root> roots;
        for (Canvas* canvas : canvases) {
            // A nested canvas is reached through its root; starting from it too would list its
            // elements twice.
            if (canvas->_space != space || &canvas->root() != canvas) continue;
            const Mat4 matrix = canvas->WorldToClipSpace();
            const float depth = (matrix * Vec4(canvas->transform().position(), 1)).z;
            // Screen canvases share depth 0, so the stable sort leaves them in list order, while
            // world canvases go by falling depth.
            roots.push_back({canvas, matrix, space == CanvasSpace::World ? depth : 0});
        }
        std::ranges::stable_sort(roots, std::greater(), &Root::depth);

        for (const Root& root : roots) {
            const CanvasContext context{.worldToClipSpace = root.worldToClipSpace,
                                        .clip = {{}, screen().size},
                                        .order = root.canvas->order};
            Collect(root.canvas->sceneObject(), context, entries);
        }
    }
    // Over both spaces at once, so that a world canvas of a higher order lies over a screen canvas, and the
    // world's come first among equals.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.context.order; });
    return entries;
}

CanvasDrawList CanvasSystem::Draw() const {
    CanvasDrawList list;
    CanvasPainter painter(list, screen().size);
    for (const Entry& entry : ListElements())
        if (painter.Place(entry.toClipSpace(), entry.context.clip, entry.context.tint))
            Guarded(entry.element, [&] { entry.element->Draw(painter); });
    return list;
}

}  // namespace engine
