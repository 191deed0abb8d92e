#include "game/painting/level_image_config.hpp"

#include <fmt/format.h>

#include "engine/render/texture.hpp"
#include "engine/video/video_clip.hpp"
#include "game/painting/image_generator.hpp"

namespace game {

void LevelImageConfig::Describe(Class<LevelImageConfig>& type) {
    type.Field("clip", &LevelImageConfig::clip);
    type.Field("texture", &LevelImageConfig::texture).Required();
    type.Field("simplify", &LevelImageConfig::simplify);
    type.Field("width", &LevelImageConfig::width).Required().Range(1);
    type.Field("height", &LevelImageConfig::height).Required().Range(1);
    type.Field("gameSegments", &LevelImageConfig::gameSegments).Required().Range(1);
}

void LevelImageConfig::Read(const Data& data) {
    Asset::Read(data);
    const ImageSize size(texture, width, height, gameSegments);
    if (size.scaled == Size{width, height}) return;
    const auto place = data.Find("texture");
    (place ? *place : data)
        .Fail(fmt::format("its {}x{} texels make a grid of {}x{} cells, not the {}x{} of width and height",
                          size.original.width, size.original.height, size.scaled.width, size.scaled.height,
                          width, height));
}

}  // namespace game
