#pragma once

#include "engine/animation/bone_track.hpp"
#include "engine/assets/values.hpp"

namespace engine {

/// Keyed offsets of named bones from their rest pose, so that one clip suits characters of any build.
class AnimationClip : public Asset {
public:
    static void Describe(Class<AnimationClip>& type);

    float duration = 1;
    bool loop = true;
    /// How far one pass carries the animator's object under root motion, along its own axes.
    Vec3 travel;
    NamedList<BoneTrack> bones;

protected:
    void Loaded() override;
};

}  // namespace engine
