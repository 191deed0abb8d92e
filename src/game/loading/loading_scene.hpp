#pragma once

#include "game/prelude.hpp"

namespace kit {
class IAnalytics;
}  // namespace kit

namespace game {

/// Opens the game scene one second after analytics is ready.
class LoadingScene : public Component {
public:
    static void Describe(Class<LoadingScene>& type);

    Ref<IAnalytics> analytics;

private:
    void Starting() override;
    void Load();

    std::string _gameSceneName;
};

}  // namespace game
