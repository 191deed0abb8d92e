#pragma once

#include "engine/video/video_player.hpp"
#include "kit/prelude.hpp"

namespace kit {

/// Starts the video on its object over whenever it ends.
class VideoLoop : public Component {
public:
    VideoPlayer& player() const { return Own(_player); }

private:
    void Created() override { player().Prepare(); }
    void Enabled() override { player().onLoopPoint.Add(this, &VideoLoop::OnLoopPoint); }
    void Disabled() override { player().onLoopPoint.Remove(this, &VideoLoop::OnLoopPoint); }
    void OnLoopPoint() { player().Play(); }

    mutable Ref<VideoPlayer> _player;
};

}  // namespace kit
