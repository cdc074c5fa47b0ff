#include "features/characters/CharactersRegistration.h"

#include <memory>

#include "core/app/Roles.h"
#include "data/player/PlayerCharacterManagers.h"
#include "features/characters/collection/ZuUIL_Collection.h"
#include "features/characters/detail/rig/Live2D_Effect.h"
#include "features/characters/ZuSignatureManager.h"
#include "features/characters/ZuSkinCollectionManager.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// The characters' per-login managers, made fresh for each login.
class CharactersPlayerManagers final : public dw::PlayerCharacterManagers {
public:
    std::shared_ptr<dw::ISignatureManager> MakeSignatureManager() const override {
        return std::make_shared<ZuSignatureManager>();
    }
    std::shared_ptr<dw::ISkinCollectionManager> MakeSkinCollectionManager() const override {
        return std::make_shared<ZuSkinCollectionManager>();
    }
};

} // namespace

void RegisterFeaturesCharacters() {
    dw::SetRole<dw::PlayerCharacterManagers>(std::make_unique<CharactersPlayerManagers>());
    // --- the goods collection screen ---
    pf::TypeRegistry::Register<ZuUIL_Collection>("ZuUIL_Collection");
    // --- the rig effect helper ---
    Live2D_Effect::RegisterType();
}
