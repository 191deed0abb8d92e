/*
 * Loads each file of the game's assets folder and adds up the sizes. The test walks the folder and
 * hands relative paths to Load, which picks the asset type by extension and treats the rest as
 * documents.
 */
#include "engine/assets/assets.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"
#include "engine/video/video_clip.hpp"
#include "game/classes.hpp"
#include "support/engine_test.hpp"

namespace {

using namespace engine;
namespace fs = std::filesystem;

struct AssetsTest : support::EngineTest {
    AssetsTest() : EngineTest(game::RegisterClasses) {
        options.assetsFolder = support::SourceFolder() / "assets";
        // Restart comes after the folder is set, so that the engine starts on the game's assets.
        Restart();
    }
};

/// A scene brings with it every template and configuration that it refers to, all levels included.
void Load(fs::path file) {
    const fs::path kind = file.extension();
    if (kind == ".png" || kind == ".svg") return void(assets().Load<Texture>(file));
    if (kind == ".ogg") return void(assets().Load<AudioClip>(file));
    if (kind == ".ogv") return void(assets().Load<VideoClip>(file));

    // Documents are named without their extension, so kind has to be read before this line strips
    // it. Each entry of a model document is then loaded as a mesh named path#key.
    const std::string path = file.replace_extension();
    const Data document(assets().Document(path));
    if (path.starts_with("scenes/")) assets().LoadScene(path);
    if (path.starts_with("models/"))
        for (const Data& model : document.entries()) assets().Load<Mesh>(path + "#" + model.key());
}

TEST_F(AssetsTest, EveryFileLoadsAndTogetherTheyStayUnderTenMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(options.assetsFolder)) {
        if (!entry.is_regular_file()) continue;
        bytes += entry.file_size();
        // A failed expectation does not stop the loop, so one run names every file that throws.
        EXPECT_NO_THROW(Load(entry.path().lexically_relative(options.assetsFolder))) << entry.path();
    }
    EXPECT_LT(bytes, 10'000'000u);
}

}  // namespace
