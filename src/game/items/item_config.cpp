/*
 * Maps the data of an item kind, and of the list of kinds, onto their members; the icon is the one
 * part of a kind that may be left out.
 */
#include "game/items/item_config.hpp"

#include "engine/render/texture.hpp"
#include "game/items/item_view.hpp"

namespace game {

void ItemConfig::Describe(Class<ItemConfig>& type) {
    type.Field("id", &ItemConfig::id).Required();
    type.Field("value", &ItemConfig::value).Required().Range(1);
    type.Field("icon", &ItemConfig::icon);
    // `template` is a reserved word in C++, so the member needs another name.
    type.Field("template", &ItemConfig::viewTemplate).Required();
}

void ItemsCollection::Describe(Class<ItemsCollection>& type) {
    type.Field("items", &ItemsCollection::items);
}

}  // namespace game
