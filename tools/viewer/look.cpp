/*
 * Makes a PNG of a scene, a template or some meshes, as the command line asks. The command line is
 * checked first, and then Look starts a Runtime, fills it by OpenScene, ShowMeshes or
 * ShowTemplate, and plays the seconds asked for. What would be drawn is then measured, and a
 * camera is placed to fit it unless a scene's own will do. The helpers reach the engine through
 * global accessors such as scene() and assets(), so they are called only once the Runtime exists.
 */
#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/assets/assets.hpp"
#include "engine/prelude.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "engine/runtime/application.hpp"
#include "engine/runtime/command_line.hpp"
#include "engine/runtime/report.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/storage/temporary_folder.hpp"
#include "game/classes.hpp"
#include "kit/scenes/scene_load_manager.hpp"
#include "platform/offscreen.hpp"

namespace {

using namespace engine;

constexpr const char* usage = R"(Usage: tools/look WHAT OUT.png [options]

WHAT is a scene (Loading), a template (templates/characters/worker), a mesh (models/easel#Frame), or a file
of meshes (models/furniture), which are laid out in rows from the back.

  --size WxH         of the picture (540x960)
  --seconds S        play that long first, from 0 to 3600. A scene other than the first is
                     reached as a player reaches it, from the first, and S counts from the end
                     of its load, as the loading screen begins to fade. Without it a template
                     that has anything to show in 3D is not woken, and so needs none of the
                     game round it
  --all              also show what is inactive in a template
  --angle PITCH,YAW  of the camera, in degrees, the pitch from -90 to 90 (50,0)
  --at X,Y,Z         what it looks at (the middle of everything)
  --width W          how much is in view there, from 0.1 to 10000 (everything)
  --assets DIR       where WHAT is
  --data-dir DIR     saves to start from and write to (none)

A scene is seen through its own camera unless --angle, --at or --width is given.
)";

/// The numbers that the command line gives, each checked before anything is loaded.
struct Choices {
    explicit Choices(const CommandLine& line)
        : size(line.size()),
          seconds(line.Number("--seconds", 0, 0, 3600)),
          angle(Angle(line)),
          width(line.Number("--width", 10, 0.1f, 10'000)) {
        // Without --at it stays empty, which tells AddCamera to aim at the middle of everything.
        if (line.Has("--at")) {
            const auto numbers = line.Numbers("--at", {0, 0, 0});
            at = Vec3(numbers[0], numbers[1], numbers[2]);
        }
    }

    static Vec2 Angle(const CommandLine& line) {
        const auto numbers = line.Numbers("--angle", {50, 0});
        // Past straight down or up, the picture would be upside down.
        if (std::abs(numbers[0]) > 90)
            throw UsageError(fmt::format("--angle takes a pitch from -90 to 90 degrees, not {}", numbers[0]));
        return {numbers[0], numbers[1]};
    }

    Vec2Int size;
    float seconds;
    /// Pitch and yaw, in degrees.
    Vec2 angle;
    std::optional<Vec3> at;
    float width;
};

/// Shows the drawables of a template that stays asleep.
class Portrait : public Drawable {
public:
    void Draw(DrawList& list) const override {
        for (const auto& drawable : drawables) drawable->Draw(list);
    }

    std::vector<Ref<Drawable>> drawables;
};

/// Collects the corners of the boxes round all that it is given.
class Measurer final : public DrawList {
public:
    // Each bit of the corner picks the low or high side of one axis: corner 5, binary 101, is at
    // the greatest x and z and the least y. An empty box adds nothing.
    void AddGeometry(const Geometry& geometry, const Mat4& matrix, const Surface&) override {
        const Extent box = geometry.extent.Transformed(matrix);
        for (int corner = 0; corner < 8 && !box.isEmpty(); ++corner)
            points.push_back(box.min + box.size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
    }
    void AddQuad(const Quad& quad) override {
        points.insert(points.end(), quad.corners.begin(), quad.corners.end());
    }
    void AddBillboard(const Texture*, Vec3 center, Vec2, float, Color) override { points.push_back(center); }
    Vec3 cameraForward() const override { return Axis::forward; }

    std::vector<Vec3> points;
};

std::vector<Vec3> CornersOfEverything() {
    Measurer measurer;
    for (const auto& root : scene().allRoots())
        for (const auto& drawable : root->FindAllBelow<Drawable>())
            if (drawable->isWorking()) drawable->Draw(measurer);
    // With nothing to measure, two opposite corners of a box 2 wide and 1 high stand in, so that
    // the camera still has something to frame.
    return measurer.points.empty() ? std::vector{Vec3(-1, 0, -1), Vec3(1)} : measurer.points;
}

Extent ExtentOf(const std::vector<Vec3>& points) {
    Extent extent;
    for (const Vec3& point : points) extent.Add(point);
    return extent;
}

template <class T>
T& Add() {
    return SceneObject::Create("Look").AddComponent<T>();
}

void ShowMeshes(const std::string& path) {
    std::vector<Ref<Mesh>> meshes;
    const auto [file, entry] = Assets::Split(path);
    const Data document(assets().Document(file));
    // Entries have capitals, and the keys of a part have none.
    if (entry.empty() && document.isMap())
        for (const Data& named : document.entries())
            if (named.key() < "a") meshes.emplace_back(assets().Load<Mesh>(file + "#" + named.key()));
    // A path to one entry, or a file without named meshes, is loaded as a single mesh.
    if (meshes.empty()) meshes.emplace_back(assets().Load<Mesh>(path));

    Vec3 cell;
    for (const auto& mesh : meshes) cell = glm::max(cell, mesh->extent().size());
    // With a cell of 1 by 1 by 1, columns stand 1.2 apart and rows 1.8. The height adds to the row
    // step so that tall meshes hide less of the row behind.
    const Vec3 step(cell.x * 1.2f, 0, -(cell.z * 1.2f + cell.y * 0.6f));
    // Twelve meshes on 540x960 give the root of 6.75, about 2.6, and so 3 columns and 4 rows.
    const auto columns =
        Truncate(std::ceil(std::sqrt(static_cast<float>(meshes.size()) * screen().size.x / screen().size.y)));
    for (int index = 0; const auto& mesh : meshes) {
        auto& renderer = Add<MeshRenderer>();
        renderer.mesh = mesh;
        renderer.transform().SetPosition(step * Vec3(index % columns, 0, index / columns));
        ++index;
    }
}

void ShowTemplate(const std::string& path, const CommandLine& line) {
    SceneObject& root = assets().LoadTemplate(path);
    const Inactive inactive = line.Has("--all") ? Inactive::Include : Inactive::Skip;
    auto drawables = root.FindAllBelow<Drawable>(inactive);
    // Either a live copy that can play is shown, or the sleeping template is drawn through a
    // Portrait.
    if (line.Has("--seconds") || drawables.empty()) {
        Instantiate(root).ForEach(inactive, [](SceneObject& object) { object.SetActive(true); });
        return;
    }
    // A Portrait draws whatever it holds, so the disabled ones have to go first.
    std::erase_if(drawables, [](const auto& drawable) { return !drawable->enabled(); });
    Add<Portrait>().drawables = drawables;
    // Copies only the Lighting part, so the new Light keeps its own place in the scene.
    if (const auto light = root.FindBelow<Light>()) static_cast<Lighting&>(Add<Light>()) = *light;
}

void AddCamera(const CommandLine& line, const Choices& choices, const std::vector<Vec3>& corners) {
    const Quat rotation = Euler({choices.angle.x, choices.angle.y, 0});
    const Vec3 target = choices.at.value_or(ExtentOf(corners).center());

    // Turned into the camera's axes, a corner 2 units to the side asks for a frame of 4.6, which
    // is twice that and a margin of 15%. The start of 0.1 keeps a lone point from giving a frame
    // of zero.
    Vec2 frame(0.1f);
    for (const Vec3& corner : corners)
        frame = glm::max(frame, glm::abs(Vec2(glm::inverse(rotation) * (corner - target))) * 2.3f);
    // A height of zero leaves the distance below to the width alone.
    if (line.Has("--width")) frame = Vec2(choices.width, 0);

    auto& camera = Add<Camera>();
    camera.priority = std::numeric_limits<int>::max();
    camera.frame = frame;
    // The width is turned into the height it needs: 4.5 across on 540x960 needs 8, which puts the
    // camera 16 away.
    camera.distance = 2 * std::max(frame.y, frame.x * screen().size.y / screen().size.x);
    camera.nearClip = camera.distance / 10;
    camera.farClip = camera.distance * 10;
    camera.transform().SetRotation(rotation);
    camera.transform().SetPosition(target - rotation * Axis::forward * camera.distance);
}

MeshPart FloorPart() {
    MeshPart floor;
    floor.kind = ShapeKind::Plane;
    floor.size = Vec3(400);
    floor.colors = {{0.86f, 0.84f, 0.8f}};
    floor.gloss = 0;
    return floor;
}

// The fixed step of all play here, so that game time does not depend on the speed of the machine.
constexpr float frame = 1.0f / 60;
/// The scene that the game opens with. It starts what lasts for the whole run.
constexpr const char* firstScene = "Loading";

/// Opens a scene as a player comes to it: from the first scene, through the loading screen.
void OpenScene(Runtime& runtime, const std::string& name) {
    auto& loader = Service<SceneLoader>();
    if (name == firstScene || !assets().Exists(std::string("scenes/") + firstScene)) return loader.Load(name);
    loader.Load(firstScene);
    // The first scene has to wake before its manager can be asked for.
    runtime.Step(frame);
    const auto manager = kit::SceneLoadManager::instance();
    if (!manager) return loader.Load(name);
    manager->ChangeScene(name);
    // Waits in game time, about 3600 frames at most, so that a load that never ends becomes an
    // error.
    for (float waited = 0; manager->isLoading(); waited += frame) {
        if (waited > 60) throw std::runtime_error("the loading screen stayed for a minute");
        runtime.Step(frame);
    }
}

void Look(const CommandLine& line, const Choices& choices) {
    // Declared before the runtime, so that the folder outlives the game that writes to it.
    const TemporaryFolder scratch;
    Runtime runtime({.assetsFolder = line.Text("--assets", DAUBERY_ASSETS),
                     .dataFolder = line.Text("--data-dir", scratch.path()),
                     .registerClasses = game::RegisterClasses});
    screen().size = choices.size;

    std::string what = line.operands()[0];
    // With the next line, this turns assets/scenes/Loading.yaml into scenes/Loading.
    if (what.starts_with("assets/")) what.erase(0, what.find('/') + 1);
    if (what.ends_with(".yaml")) what.erase(what.rfind('.'));
    const bool isScene = what.starts_with("scenes/") || assets().Exists("scenes/" + what);
    // In a bare name find gives npos, and one more wraps to 0, so the whole name is kept.
    if (isScene)
        OpenScene(runtime, what.substr(what.find('/') + 1));
    else if (what.starts_with("meshes/") || what.starts_with("models/") || what.find('#') != what.npos)
        ShowMeshes(what);
    else
        ShowTemplate(what, line);

    for (int frames = Truncate(choices.seconds / frame); frames > 0; --frames) runtime.Step(frame);

    // Measured after the play and before the floor is added, which is 400 wide and would push the
    // camera far back.
    const std::vector<Vec3> corners = CornersOfEverything();
    if (!Camera::main() || line.Has("--angle") || line.Has("--at") || line.Has("--width"))
        AddCamera(line, choices, corners);
    Mesh floor(FloorPart());
    if (!isScene) {
        auto& renderer = Add<MeshRenderer>();
        renderer.mesh = floor;
        renderer.castShadows = false;
        // Just under the lowest corner, so that flat undersides do not flicker against it.
        renderer.transform().SetPosition({0, ExtentOf(corners).min.y - 0.02f, 0});
    }

    platform::Offscreen offscreen;
    runtime.Step(frame, [&] { offscreen.SavePng(line.operands()[1]); });
    std::size_t triangles = 0;
    // A batch of 36 indices and 5 instances counts 60 triangles, and one without instances counts
    // once.
    for (const View& view : graphics().BuildFrame().views)
        for (const auto* batches : {&view.opaque, &view.blended})
            for (const Batch& batch : *batches)
                triangles += batch.indexCount / 3 * std::max<std::size_t>(batch.instances.size(), 1);
    fmt::print("{}: {} triangles, {} draw calls\n", line.operands()[1], triangles, offscreen.drawCalls());
    // Checked last, so the picture stays on disk for a look even though the program fails.
    if (!TakeReports().empty()) throw std::runtime_error("the picture is made, but errors were reported");
}

}  // namespace

int main(int argc, char** argv) {
    return RunProgram("look", argc, argv, [](std::span<const std::string> arguments) {
        const CommandLine line(
            arguments, {"--help", "--all"},
            {"--size", "--seconds", "--angle", "--at", "--width", "--assets", "--data-dir"});
        if (line.Has("--help")) return fmt::print("{}", usage);
        const Choices choices(line);
        if (line.operands().size() != 2) throw UsageError("say what to look at, and where the picture goes");
        Look(line, choices);
    });
}
