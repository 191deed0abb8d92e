#include "game/painting/level_image_config.hpp"

#include "engine/render/texture.hpp"
#include "engine/video/video_clip.hpp"

namespace game {

void LevelImageConfig::Describe(Class<LevelImageConfig>& type) {
    type.Field("clip", &LevelImageConfig::clip);
    type.Field("texture", &LevelImageConfig::texture).Required();
    type.Field("simplify", &LevelImageConfig::simplify);
    type.Field("width", &LevelImageConfig::width).Required().Range(1);
    type.Field("height", &LevelImageConfig::height).Required().Range(1);
    type.Field("gameSegments", &LevelImageConfig::gameSegments).Required().Range(1);
}

}  // namespace game
