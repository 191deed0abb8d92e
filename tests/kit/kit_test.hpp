/*
 * Gives the kit's tests an engine filled with their data, and short ways to drive and read it. The
 * constructor copies the assets, a scene is opened next, taps go in through `mouse`, and the path
 * helpers read back what the objects show. Callbacks made by Note append to `heard`, which a test
 * compares with the order of events it expects.
 */
#pragma once

#include "core/modules/modules.hpp"
#include "engine/runtime/report.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "kit/classes.hpp"
#include "kit/prelude.hpp"
#include "support/engine_test.hpp"
#include "support/near.hpp"
#include "support/pointer.hpp"

namespace kit {

using support::IsAt;
using support::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An engine that knows the kit's classes, with the scenes and templates of tests/data/kit.
class KitTest : public support::EngineTest {
protected:
    // Both trees are merged into one folder. No overwrite option is given, so the copy throws if
    // they share a file of the same relative path.
    KitTest() : EngineTest(kit::RegisterClasses) {
        for (const char* folder : {"tests/data/kit", "tests/data/media"})
            copy(support::SourceFolder() / folder, assetsFolder.path(),
                 std::filesystem::copy_options::recursive);
    }

    void OpenLoading() { Service<SceneLoader>().Load("Loading"); }
    /// Without the loading screen.
    void OpenPlayground() {
        OpenLoading();
        Service<SceneLoader>().Load("Playground");
        Step();
    }

    /// In frames of a hundredth of a second.
    void Wait(float seconds) { Run(seconds, 0.01f); }
    void Tap(std::string_view path) { mouse.Tap(At(path)); }

    bool IsActive(std::string_view path) const { return At(path).isSwitchedOn(); }
    float AlphaOf(std::string_view path) const { return Get<CanvasGroup>(path).alpha(); }
    std::string TextOf(std::string_view path) const { return Get<Text>(path).text(); }
    Vec3 ScaleOf(std::string_view path) const { return At(path).transform().localScale(); }
    Vec3 PlaceOf(std::string_view path) const { return At(path).transform().localPosition(); }
    Vec3 AnglesOf(std::string_view path) const { return At(path).transform().localAngles(); }
    Vec3 AnchoredAt(std::string_view path) const { return {Get<RectTransform>(path).anchoredPosition(), 0}; }

    /// A callback that adds `entry` to `heard`.
    auto Note(std::string entry) {
        // The lambda keeps its own copy of `entry` but only a pointer to the fixture.
        return [this, entry] { heard.push_back(entry); };
    }
    // Empties `heard` as it returns it, so the next check sees only later events.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    support::Pointer mouse;
    std::vector<std::string> heard;
};

}  // namespace kit
