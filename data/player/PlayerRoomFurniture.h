#pragma once
// What the avatar rooms (the codex feature) are to the player state: the
// maker of the per-login furniture manager of the rooms. Without a player
// the signed-in player has none.
#include <memory>

namespace dw {

class IFurnitureManager;

class PlayerRoomFurniture {
public:
    virtual ~PlayerRoomFurniture() = default;
    // A fresh ZuFurnitureManager for a login.
    virtual std::shared_ptr<IFurnitureManager> MakeFurnitureManager() const = 0;
};

} // namespace dw
