#include "features/codex/CodexRegistration.h"

#include <memory>

#include "data/player/ZuPlayerInfo.h"
#include "features/codex/ZuFurnitureManager.h"
#include "features/codex/ZuUIL_Dictionary_ItemView.h"
#include "features/codex/ZuUIL_Dictionary_ItemView_Item.h"
#include "platform/engine/TypeRegistry.h"

void RegisterFeaturesCodex() {
    dw::PlayerHooks::Get().makeFurnitureManager = [] { return std::make_shared<ZuFurnitureManager>(); };
    // The item grid, added at run time to the screens that list items.
    pf::TypeRegistry::Register<ZuUIL_Dictionary_ItemView>("ZuUIL_Dictionary_ItemView");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_ItemView_Item>("ZuUIL_Dictionary_ItemView_Item");
}
