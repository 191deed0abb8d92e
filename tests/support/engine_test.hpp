#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/prelude.hpp"
#include "engine/runtime/runtime.hpp"
#include "support/folders.hpp"

namespace support {

/// A running engine with no window, on a stepped clock, with empty folders for its assets and saves.
/// The test fails if anything is reported that it has not taken with `engine::TakeReports`.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(void (*registerClasses)(engine::ClassRegistry&) = engine::RegisterClasses);
    ~EngineTest() override;

    /// Lets scene data name classes that the test defines, also after a restart.
    template <class... T>
    void Register() {
        (_testClasses.push_back(&engine::ClassOf<T>()), ...);
        engine::Service<engine::ClassRegistry>().Add<T...>();
    }

    /// `path` without ".yaml", as scene data writes it.
    void WriteAsset(const std::string& path, std::string_view yaml);
    /// Replaces the scene by one whose file is `yaml`.
    void LoadScene(std::string_view yaml);
    /// Adds one root object to the scene, described as in a template file.
    engine::SceneObject& Spawn(std::string_view yaml);

    /// The object at a path from the scene's roots, or its `T`. Throws when there is none.
    engine::SceneObject& At(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return *At(path).FindOwn<T>();
    }

    void Step(float seconds = 1.0f / 60);
    /// As many whole frames as come nearest to `seconds`.
    void Run(float seconds, float frame = 1.0f / 60);

    /// Quits, and starts anew with `options` and no scene.
    void Restart();
    /// The same without quitting: only what was stored survives.
    void KillAndRestart();

    TemporaryFolder assetsFolder;
    TemporaryFolder dataFolder;
    engine::RuntimeOptions options;
    std::unique_ptr<engine::Runtime> runtime;

private:
    void Stop();

    std::vector<const engine::ClassInfo*> _testClasses;
    int _files = 0;
};

}  // namespace support
