#pragma once

#include <utility>
#include <vector>

#include "engine/animation/pose.hpp"

namespace engine {

class Data;
template <class T>
class Class;

/// What one bone does in a clip. Its keys are sampled once, so that playing it costs one blend.
class BoneTrack {
public:
    /// One vector over the clip, as it was written; no keys when it was left out.
    struct Channel {
        void Read(const Data& data);

        std::vector<std::pair<float, Vec3>> keys;
        bool evenlySpaced = false;
    };

    static void Describe(Class<BoneTrack>& type);

    void Sample(float duration, bool loop);
    /// `progress` runs from 0 to 1 over the clip.
    void AddTo(Pose& sum, float progress, float weight) const;

    Channel position;
    Channel rotation;
    Channel scale;
    int cycles = 1;         ///< how often the keys play in one pass of the clip
    float lag = 0;          ///< the share of a cycle that it runs behind
    bool optional = false;  ///< a character may lack this bone

private:
    std::vector<Pose> _samples;
};

}  // namespace engine
