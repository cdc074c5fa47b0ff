#include "features/characters/CharactersRegistration.h"

#include <memory>

#include "data/player/ZuPlayerInfo.h"
#include "features/characters/ZuSkinCollectionManager.h"

void RegisterFeaturesCharacters() {
    dw::PlayerHooks::Get().makeSkinCollectionManager = [] { return std::make_shared<ZuSkinCollectionManager>(); };
}
