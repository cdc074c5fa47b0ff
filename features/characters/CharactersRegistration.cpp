#include "features/characters/CharactersRegistration.h"

#include <memory>

#include "data/player/ZuPlayerInfo.h"
#include "features/characters/ZuSignatureManager.h"
#include "features/characters/ZuSkinCollectionManager.h"

void RegisterFeaturesCharacters() {
    dw::PlayerHooks& hooks = dw::PlayerHooks::Get();
    hooks.makeSkinCollectionManager = [] { return std::make_shared<ZuSkinCollectionManager>(); };
    hooks.makeSignatureManager = [] { return std::make_shared<ZuSignatureManager>(); };
}
