#include "features/characters/CharactersRegistration.h"

#include <memory>

#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "data/player/PlayerCharacterManagers.h"
#include "features/characters/collection/ZuUIL_Collection.h"
#include "features/characters/detail/recovery/ZuUIL_CharacterDetail_Recover_Ani_Popup.h"
#include "features/characters/detail/revival/ZuCharacterDetailRevival.h"
#include "features/characters/detail/rig/Live2D_Effect.h"
#include "features/characters/list/ZuUIL_Character.h"
#include "features/characters/list/ZuUIL_Character_Item.h"
#include "features/characters/ZuSignatureManager.h"
#include "features/characters/ZuSkinCollectionManager.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "settings/AdvertReward.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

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

// The revival a finished rewarded advert gives: the revival of the detail
// page alive now sends the advert revival. Without a page (it closed
// during the advert) there is no character to revive, and it says so.
class CharactersAdvertReward final : public dw::AdvertReward {
public:
    void RecoverCharacter() override {
        if (ZuCharacterDetailRevival* revival = ZuCharacterDetailRevival::Current()) {
            revival->OnAdvertFinished();
            return;
        }
        ZuLogger::LogWarning("[CharactersAdvertReward] no character detail page to revive the character on");
    }
};

} // namespace

void RegisterFeaturesCharacters() {
    dw::SetRole<dw::PlayerCharacterManagers>(std::make_unique<CharactersPlayerManagers>());
    // --- the goods collection screen ---
    pf::TypeRegistry::Register<ZuUIL_Collection>("ZuUIL_Collection");
    // --- the character list ---
    pf::TypeRegistry::Register<ZuUIL_Character>("ZuUIL_Character");
    pf::TypeRegistry::Register<ZuUIL_Character_Item, ZuUIScrollViewItem>("ZuUIL_Character_Item");
    pf::RegisterTemplate(ZuUIL_Character::TEMPLATE_NAME, &ZuUIL_Character::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Character_Item::TEMPLATE_NAME, &ZuUIL_Character_Item::BuildTemplate);
    // --- the rig effect helper ---
    Live2D_Effect::RegisterType();
    // --- the recovery animation popup ---
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Recover_Ani_Popup>("ZuUIL_CharacterDetail_Recover_Ani_Popup");
    pf::RegisterTemplate(ZuUIL_CharacterDetail_Recover_Ani_Popup::TEMPLATE_NAME,
                         &ZuUIL_CharacterDetail_Recover_Ani_Popup::BuildTemplate, pf::TemplateRoot::UI);
    // --- the rewarded advert's revival ---
    dw::SetRole<dw::AdvertReward>(std::make_unique<CharactersAdvertReward>());
}
