#pragma once

#include "core/prelude.hpp"

namespace core {

/// Saves everything again when the game is paused or quits. Place it on an object that outlives scenes.
class SaveManager : public Component {
public:
    static void Describe(Class<SaveManager>& type);

    /// For owners to consult. Pause and quit save regardless, so that no progress is lost.
    bool canSave() const { return _enableSaves; }

protected:
    void Paused(bool paused) override;
    void Quitting() override;

private:
    bool _enableSaves = true;
};

}  // namespace core
