#pragma once

#include "game/prelude.hpp"

namespace engine {
class Texture;
}  // namespace engine

namespace game {

class ItemView;

/// One kind of goods.
class ItemConfig : public Asset {
public:
    static void Describe(Class<ItemConfig>& type);

    std::string id;
    /// How many segments of the picture one item paints.
    int value = 0;
    Ref<Texture> icon;
    /// "template" in scene data.
    Ref<ItemView> viewTemplate;
};

/// Every kind of goods in the game.
class ItemsCollection : public Asset {
public:
    static void Describe(Class<ItemsCollection>& type);

    std::vector<Ref<ItemConfig>> items;
};

}  // namespace game
