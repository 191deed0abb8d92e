/*
 * Runs a real engine over two temporary folders and checks at each teardown that no report was
 * left untaken. YAML from a test is first written as an asset file and then read by the engine's
 * own loaders. Scenes and spawned objects share one counter, so no name repeats within a test.
 */
#include "support/engine_test.hpp"

#include <fmt/format.h>

#include "engine/assets/assets.hpp"
#include "engine/runtime/report.hpp"
#include "engine/scene/scene_loader.hpp"

namespace support {

using namespace engine;

EngineTest::EngineTest(void (*registerClasses)(ClassRegistry&))
    : options{assetsFolder.path(), dataFolder.path(), registerClasses},
      runtime(std::make_unique<Runtime>(options)) {}

EngineTest::~EngineTest() {
    Stop();
}

void EngineTest::WriteAsset(const std::string& path, std::string_view yaml) {
    assetsFolder.Write(path + ".yaml", yaml);
}

void EngineTest::LoadScene(std::string_view yaml) {
    const auto name = fmt::format("Test{}", ++_files);
    WriteAsset("scenes/" + name, yaml);
    Service<SceneLoader>().Load(name);
}

SceneObject& EngineTest::Spawn(std::string_view yaml) {
    const auto path = fmt::format("spawned/object{}", ++_files);
    WriteAsset(path, yaml);
    return Instantiate(assets().LoadTemplate(path));
}

SceneObject& EngineTest::At(std::string_view path) const {
    SceneObject* object = scene().Find(path);
    if (!object) throw std::runtime_error(fmt::format("the scene has no object {}", path));
    return *object;
}

void EngineTest::Step(float seconds) {
    runtime->Step(seconds);
}

void EngineTest::Run(float seconds, float frame) {
    // Rounds to whole frames: 0.04 s at 1/60 is 2.4, so two frames run, and less than half a frame
    // runs none.
    for (long frames = std::lround(seconds / frame); frames > 0; --frames) Step(frame);
}

void EngineTest::Restart() {
    runtime->Quit();
    KillAndRestart();
}

void EngineTest::KillAndRestart() {
    // The old runtime ends before the next is built; assigning alone would have both alive at
    // once.
    Stop();
    runtime = std::make_unique<Runtime>(options);
    for (const ClassInfo* type : _testClasses) Service<ClassRegistry>().Add(*type);
}

void EngineTest::Stop() {
    // Empty if building a new runtime threw after the old one was stopped.
    if (!runtime) return;
    // Cleared before the check, so that what this reports counts too.
    scene().Clear();
    EXPECT_THAT(TakeReports(), testing::IsEmpty());
    runtime.reset();
}

}  // namespace support
