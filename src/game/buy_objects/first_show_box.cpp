/*
 * Keeps an object hidden until its box is opened, with a saved flag to remember that. Initialize
 * hides an object not yet opened, and enabling then either shows it or throws its box.
 */
#include "game/buy_objects/first_show_box.hpp"

#include "game/buy_objects/box_thrower.hpp"
#include "game/level/game_level.hpp"

namespace game {

void FirstShowBox::Describe(Class<FirstShowBox>& type) {
    type.Field("_boxName", &FirstShowBox::_boxName).Required();
    type.Field("_boxedObject", &FirstShowBox::_boxedObject).Required();
    type.Bind(&FirstShowBox::level);
    type.Bind(&FirstShowBox::boxThrower);
}

TheSaveProperty<bool>& FirstShowBox::showed() {
    return OpenLevelSave(_showed, *level, false);
}

LevelSaveKey FirstShowBox::levelSaveKey() const {
    return {_boxName, "FirstShowBoxes.save",
            "its box is called {0}, as a box of {1} is: boxes are saved by name, so once one is opened the "
            "other would never come in its box"};
}

void FirstShowBox::Initialize() {
    // The level wakes before this runs, and has shown an opened object already.
    if (!showed().value()) _boxedObject->SetActive(false);
}

void FirstShowBox::Enabled() {
    // The flag is set only by the box's callback, not by the throw, so a player who leaves the box
    // unopened gets it again next time.
    if (showed().value())
        _boxedObject->SetActive(true);
    else
        boxThrower->ShowBox(transform().position(), *_boxedObject,
                            {this, [this] { showed().SetValue(true); }}, false);
}

}  // namespace game
