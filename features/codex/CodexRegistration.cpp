#include "features/codex/CodexRegistration.h"

#include <memory>

#include "data/player/ZuPlayerInfo.h"
#include "features/codex/ZuFurnitureManager.h"

void RegisterFeaturesCodex() {
    dw::PlayerHooks::Get().makeFurnitureManager = [] { return std::make_shared<ZuFurnitureManager>(); };
}
