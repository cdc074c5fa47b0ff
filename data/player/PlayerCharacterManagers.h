#pragma once
// What the characters feature is to the player state: the maker of the
// per-login managers of the characters' signatures, documents and skins, and
// of their skin collection progress. Without a player the signed-in player
// has neither manager ("that feature is not there").
#include <memory>

namespace dw {

class ISignatureManager;
class ISkinCollectionManager;

class PlayerCharacterManagers {
public:
    virtual ~PlayerCharacterManagers() = default;
    // A fresh ZuSignatureManager for a login.
    virtual std::shared_ptr<ISignatureManager> MakeSignatureManager() const = 0;
    // A fresh ZuSkinCollectionManager for a login.
    virtual std::shared_ptr<ISkinCollectionManager> MakeSkinCollectionManager() const = 0;
};

} // namespace dw
