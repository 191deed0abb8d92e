#pragma once

#include "core/models/mono_progress_listener.hpp"
#include "core/models/time_progress.hpp"
#include "game/prelude.hpp"

namespace engine {
class ShapeImage;
}  // namespace engine

namespace kit {
class ViewPresenter;
}  // namespace kit

namespace game {

class TimeInteractionModel;

/// The ring that fills while a timed place is in use.
class InteractionProgressView : public MonoProgressListener {
public:
    static void Describe(Class<InteractionProgressView>& type);

    Ref<TimeInteractionModel> timeInteractionModel;

private:
    void Enabled() override;
    Ref<ITimeProgressChanger> progressChanger() const override;
    void OnTimeProgress(TimeProgressData data) override;
    void Show();
    void Hide();

    Ref<ShapeImage> _progressImage;
    Ref<ViewPresenter> _view;
};

}  // namespace game
