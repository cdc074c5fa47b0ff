#pragma once
// What the shop's product state (ZuProductManager) is to the player state:
// the keeper of every skin, told of each skin the player's list takes.
// Without a player only the player's own list changes.
#include "data/records/CharacterCollection.h"

namespace dw {

class PlayerShopSkins {
public:
    virtual ~PlayerShopSkins() = default;
    // ZuPlayerInfo.ChangeCharacterSkinData: merges the skin into the list of
    // all skins by skin type and, while the lobby scene is loaded, refreshes
    // the red dots of the lobby bar.
    virtual void SkinChanged(const Duskwarden::Model::CharacterSkin& skin) = 0;
};

} // namespace dw
