/*
 * Start-up wiring for the character screens: classes are entered in the type registry under a
 * string, templates are entered as a name with a builder function, and two role objects are
 * installed. The builders are handed over by address and are not called here. After start-up,
 * control comes back through what was left behind: the manager role when a login needs its
 * managers, the lobby slot when another screen opens a character, and the advert role when an
 * advert has paid out. Two further roles are only expected here, because the expedition's screens
 * play them.
 */
#include "features/characters/CharactersRegistration.h"

#include <cstdint>
#include <memory>

#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/PlayerCharacterManagers.h"
#include "features/characters/CharactersRoles.h"
#include "features/characters/collection/ZuUIL_Collection.h"
#include "features/characters/collection/ZuUIL_CollectionBatchDecompose.h"
#include "features/characters/collection/ZuUIL_Collection_Info.h"
#include "features/characters/detail/promotion/ZuUIL_CharacterDetail_Promotion_Ani_Popup.h"
#include "features/characters/detail/promotion/ZuUIL_CharacterDetail_Promotion_Popup.h"
#include "features/characters/detail/recovery/ZuUIL_CharacterDetail_Recover_Ani_Popup.h"
#include "features/characters/detail/revival/ZuCharacterDetailRevival.h"
#include "features/characters/detail/rig/Live2D_Effect.h"
#include "features/characters/list/ZuUIL_Character.h"
#include "features/characters/list/ZuUIL_Character_Item.h"
#include "features/characters/ZuSignatureManager.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Item.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Mastery_Item.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Ability_Skill.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Ability_State.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_ExperimentLog.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_Normal.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_Story.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_Voice.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Normal.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Signature.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Skin.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Stat.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Stat_Popup.h"
#include "features/characters/detail/ZuUIL_Share.h"
#include "features/characters/ZuSkinCollectionManager.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollection.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollectionPart_CharacterCollection.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollectionPart_SkinCollection.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollectionPart_ThemeCollection.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollection_ThemeItem.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollection_Wallpaper.h"
#include "lobby/LobbyHooks.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "settings/AdvertReward.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace {

// The characters' per-login managers, made fresh for each login.
class CharactersPlayerManagers final : public dw::PlayerCharacterManagers {
public:
    // The result is held as the interface, and ZuSignatureManager::Current() casts it back to the
    // concrete class. If another class were made here, that cast would give null and callers of
    // Current() would find no manager.
    std::shared_ptr<dw::ISignatureManager> MakeSignatureManager() const override {
        // A new object on each call starts with empty maps, so nothing remembered for one login
        // shows up in the next.
        return std::make_shared<ZuSignatureManager>();
    }
    // Shared ownership matters for this one: RequestSkinCollection keeps a weak pointer to the
    // manager while its request is under way, and a late reply uses that pointer to find out
    // whether the login it belongs to is still held.
    std::shared_ptr<dw::ISkinCollectionManager> MakeSkinCollectionManager() const override {
        // Reusing one object across logins would defeat that check, since a reply for the old
        // login would then find its manager still alive and write into it.
        return std::make_shared<ZuSkinCollectionManager>();
    }
};

// The detail screen, its parts, its skin cards and mastery rows; the lobby,
// the shop and the event popup open its main page through the lobby's slot.
void RegisterCharacterDetail() {
    // In each call the string repeats the class name by hand. The compiler does not compare the
    // two, so renaming a class means changing its string as well.
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail>("ZuUIL_CharacterDetail");
    // The pages from here to the story page are entered as types only. None of them has a builder
    // of its own registered in this function; the template names some of them declare belong to
    // their rows.
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Part_Normal>("ZuUIL_CharacterDetail_Part_Normal");
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Part_Ability_State>("ZuUIL_CharacterDetail_Part_Ability_State");
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Part_Ability_Skill>("ZuUIL_CharacterDetail_Part_Ability_Skill");
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Part_Signature>("ZuUIL_CharacterDetail_Part_Signature");
    // The three signature views carry no page prefix in their names and, like the pages, get a
    // type entry without a template.
    pf::TypeRegistry::Register<ZuSignatureSelectView>("ZuSignatureSelectView");
    pf::TypeRegistry::Register<ZuSignatureDetailView>("ZuSignatureDetailView");
    pf::TypeRegistry::Register<ZuSignatureIcon>("ZuSignatureIcon");
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Part_Data_Normal>("ZuUIL_CharacterDetail_Part_Data_Normal");
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Part_Data_ExperimentLog>(
        "ZuUIL_CharacterDetail_Part_Data_ExperimentLog");
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Part_Data_Voice>("ZuUIL_CharacterDetail_Part_Data_Voice");
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Part_Data_Story>("ZuUIL_CharacterDetail_Part_Data_Story");
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Stat>("ZuUIL_CharacterDetail_Stat");
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Stat_Item>("ZuUIL_CharacterDetail_Stat_Item");
    // Here the template name and the builder come from the same class, which is the simple case.
    // Several registrations below take the name from one class and the builder from another.
    pf::RegisterTemplate(ZuUIL_CharacterDetail_Stat_Item::TEMPLATE_NAME, &ZuUIL_CharacterDetail_Stat_Item::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The name is declared by the stat page and the builder by the mastery row. Changing the
    // constant moves both sides together, while replacing the row class means changing the builder
    // here and the type entry further down.
    pf::RegisterTemplate(ZuUIL_CharacterDetail_Stat::MASTERY_ITEM_TEMPLATE,
                         &ZuUIL_CharacterDetail_Mastery_Item::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Skin>("ZuUIL_CharacterDetail_Skin");
    // ZuUIScrollViewItem is given as a second type for the skin card, and likewise for the story
    // and voice items below. The stat item and the mastery row are entered by their own type
    // alone.
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Item, ZuUIScrollViewItem>("ZuUIL_CharacterDetail_Item");
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Mastery_Item>("ZuUIL_CharacterDetail_Mastery_Item");
    pf::TypeRegistry::Register<ZuUIL_Share>("ZuUIL_Share");
    // This is the screen's own template, under a name the screen class declares, unlike the row
    // templates around it whose names sit on the page that shows them.
    pf::RegisterTemplate(ZuUIL_CharacterDetail::TEMPLATE_NAME, &ZuUIL_CharacterDetail::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The name belongs to the skin page and the builder to the card. The template root is given
    // explicitly although this is a scroll item; the items of the collection and list screens
    // leave it out.
    pf::RegisterTemplate(ZuUIL_CharacterDetail_Skin::ITEM_TEMPLATE, &ZuUIL_CharacterDetail_Item::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Story_Item, ZuUIScrollViewItem>("ZuUIL_CharacterDetail_Story_Item");
    // The same split applies as for the skin cards: the story page declares the name and the story
    // item builds the template.
    pf::RegisterTemplate(ZuUIL_CharacterDetail_Part_Data_Story::ITEM_TEMPLATE,
                         &ZuUIL_CharacterDetail_Story_Item::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Voice_Item, ZuUIScrollViewItem>("ZuUIL_CharacterDetail_Voice_Item");
    // The voice page declares ITEM_TEMPLATE too. It shares only the constant's identifier with the
    // story and skin pages, so the class in front of it must match the builder beside it.
    pf::RegisterTemplate(ZuUIL_CharacterDetail_Part_Data_Voice::ITEM_TEMPLATE,
                         &ZuUIL_CharacterDetail_Voice_Item::BuildTemplate, pf::TemplateRoot::UI);
    // The lobby side calls through this slot and so needs no knowledge of the detail screen's
    // class. The slot holds one target, and a later assignment would replace this one.
    dw::LobbyHooks::Get().characterDetailPartNormalSelectCharacter = &ZuUIL_CharacterDetail::SelectOnNormalPage;
    // This states a need and supplies nothing. The mastery row takes its icon and rank names for
    // expedition units from this role, so the feature does not depend on the expedition's classes
    // directly.
    dw::ExpectRole<dw::CharacterPvEMasteryNames>("dw::CharacterPvEMasteryNames");
    // --- the skills page ---
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_SkillTooltip>("ZuUIL_CharacterDetail_SkillTooltip");
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem>(
        "ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem");
    // The status effect item is entered with a builder, while the tooltip that shares its name
    // prefix is entered as a type only.
    pf::RegisterTemplate(ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem::TEMPLATE_NAME,
                         &ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem::BuildTemplate, pf::TemplateRoot::UI);
    // The second expected role, again without an implementation here. The string is written out by
    // hand and has to follow the interface's qualified name.
    dw::ExpectRole<dw::CharacterPvEUnitPopup>("dw::CharacterPvEUnitPopup");
    // --- the experiment log and its record popup ---
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_ExperimentLog_Item>("ZuUIL_CharacterDetail_ExperimentLog_Item");
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Story_Popup>("ZuUIL_CharacterDetail_Story_Popup");
    // The log's item has only a type entry, whereas its popup also gets a builder under its own
    // name.
    pf::RegisterTemplate(ZuUIL_CharacterDetail_Story_Popup::TEMPLATE_NAME, &ZuUIL_CharacterDetail_Story_Popup::BuildTemplate,
                         pf::TemplateRoot::UI);
}

// The revival a finished rewarded advert gives: the revival of the detail
// page alive now sends the advert revival (never a gold one: the page may
// have redrawn its price mode during the advert). Without a page (it closed
// during the advert) there is no character to revive, and it says so.
class CharactersAdvertReward final : public dw::AdvertReward {
public:
    void RecoverCharacter() override {
        // The page is looked up when the reward arrives and not remembered from when the advert
        // began. A page that closed in between is therefore not called through an old pointer.
        if (ZuCharacterDetailRevival* revival = ZuCharacterDetailRevival::Current()) {
            revival->OnAdvertFinished();
            return;
        }
        // The warning is all that happens in this case: no revival is sent and none is kept for a
        // page opened later.
        ZuLogger::LogWarning("[CharactersAdvertReward] no character detail page to revive the character on");
    }
};

} // namespace

// The one function here visible to other source files. The classes and the helper above sit in the
// unnamed namespace and are reached only through it or through the roles and the slot it fills.
void RegisterFeaturesCharacters() {
    // The role takes ownership of the factory. The factory has no fields, so one instance can
    // serve one login after another, with the state living in the managers it returns.
    dw::SetRole<dw::PlayerCharacterManagers>(std::make_unique<CharactersPlayerManagers>());
    // --- the goods collection screen ---
    pf::TypeRegistry::Register<ZuUIL_Collection>("ZuUIL_Collection");
    pf::TypeRegistry::Register<ZuUIL_CollectionItemInfoView>("ZuUIL_CollectionItemInfoView");
    // Within this block only the item names ZuUIScrollViewItem as a second type; the screen, the
    // two info views and the popup do not.
    pf::TypeRegistry::Register<ZuUIL_CollectionItem, ZuUIScrollViewItem>("ZuUIL_CollectionItem");
    pf::TypeRegistry::Register<ZuUIL_CollectionBatchInfoView>("ZuUIL_CollectionBatchInfoView");
    pf::TypeRegistry::Register<ZuUIL_Collection_DecomposePopup>("ZuUIL_Collection_DecomposePopup");
    pf::RegisterTemplate(ZuUIL_Collection::TEMPLATE_NAME, &ZuUIL_Collection::BuildTemplate, pf::TemplateRoot::UI);
    // The screen declares the item's template name and the item supplies the builder. No template
    // root is passed, unlike for the screen and the popup on either side.
    pf::RegisterTemplate(ZuUIL_Collection::COLLECTION_ITEM_PREFAB, &ZuUIL_CollectionItem::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_Collection_DecomposePopup::TEMPLATE_NAME, &ZuUIL_Collection_DecomposePopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- the character detail screen ---
    RegisterCharacterDetail();
    // --- the rig effect helper ---
    Live2D_Effect::RegisterType();
    // --- the recovery animation popup ---
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Recover_Ani_Popup>("ZuUIL_CharacterDetail_Recover_Ani_Popup");
    // The popup is known by two separate names: the string in the type entry and TEMPLATE_NAME
    // here. Changing one does not change the other.
    pf::RegisterTemplate(ZuUIL_CharacterDetail_Recover_Ani_Popup::TEMPLATE_NAME,
                         &ZuUIL_CharacterDetail_Recover_Ani_Popup::BuildTemplate, pf::TemplateRoot::UI);
    // --- the promotion experience popup ---
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Promotion_Popup>("ZuUIL_CharacterDetail_Promotion_Popup");
    // This popup and the animation popup below differ by one word in their names, so the name and
    // the builder must be taken from the same class.
    pf::RegisterTemplate(ZuUIL_CharacterDetail_Promotion_Popup::TEMPLATE_NAME,
                         &ZuUIL_CharacterDetail_Promotion_Popup::BuildTemplate, pf::TemplateRoot::UI);
    // --- the promotion animation popup ---
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Promotion_Ani_Popup>("ZuUIL_CharacterDetail_Promotion_Ani_Popup");
    pf::RegisterTemplate(ZuUIL_CharacterDetail_Promotion_Ani_Popup::TEMPLATE_NAME,
                         &ZuUIL_CharacterDetail_Promotion_Ani_Popup::BuildTemplate, pf::TemplateRoot::UI);
    // --- the stat popup ---
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Stat_Popup>("ZuUIL_CharacterDetail_Stat_Popup");
    pf::RegisterTemplate(ZuUIL_CharacterDetail_Stat_Popup::TEMPLATE_NAME, &ZuUIL_CharacterDetail_Stat_Popup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- the character list ---
    pf::TypeRegistry::Register<ZuUIL_Character>("ZuUIL_Character");
    pf::TypeRegistry::Register<ZuUIL_Character_Item, ZuUIScrollViewItem>("ZuUIL_Character_Item");
    pf::RegisterTemplate(ZuUIL_Character::TEMPLATE_NAME, &ZuUIL_Character::BuildTemplate, pf::TemplateRoot::UI);
    // The list item declares its own template name, where the goods collection leaves that to its
    // screen. It too is registered without a root.
    pf::RegisterTemplate(ZuUIL_Character_Item::TEMPLATE_NAME, &ZuUIL_Character_Item::BuildTemplate);
    // --- the skin collection screen ---
    pf::TypeRegistry::Register<ZuUIL_SkinCollection>("ZuUIL_SkinCollection");
    // The three parts are entered as types only; the skin collection template registered below
    // belongs to the screen itself.
    pf::TypeRegistry::Register<ZuUIL_SkinCollectionPart_ThemeCollection>("ZuUIL_SkinCollectionPart_ThemeCollection");
    pf::TypeRegistry::Register<ZuUIL_SkinCollectionPart_SkinCollection>("ZuUIL_SkinCollectionPart_SkinCollection");
    pf::TypeRegistry::Register<ZuUIL_SkinCollectionPart_CharacterCollection>(
        "ZuUIL_SkinCollectionPart_CharacterCollection");
    pf::TypeRegistry::Register<ZuUIL_SkinCollection_CharacterItem, ZuUIScrollViewItem>(
        "ZuUIL_SkinCollection_CharacterItem");
    pf::RegisterTemplate(ZuUIL_SkinCollection_CharacterItem::TEMPLATE_NAME,
                         &ZuUIL_SkinCollection_CharacterItem::BuildTemplate);
    pf::TypeRegistry::Register<ZuUIL_SkinCollection_Item, ZuUIScrollViewItem>("ZuUIL_SkinCollection_Item");
    pf::RegisterTemplate(ZuUIL_SkinCollection_Item::TEMPLATE_NAME, &ZuUIL_SkinCollection_Item::BuildTemplate);
    // The type is entered here and its template comes after the screen's, at the end of this
    // block.
    pf::TypeRegistry::Register<ZuUIL_SkinCollection_ThemeItem, ZuUIScrollViewItem>("ZuUIL_SkinCollection_ThemeItem");
    // The small skin icon and the wallpaper get no template of their own here.
    pf::TypeRegistry::Register<ZuUIL_SkinCollection_ThemeItemSkinIcon>("ZuUIL_SkinCollection_ThemeItemSkinIcon");
    pf::TypeRegistry::Register<ZuUIL_SkinCollection_Wallpaper>("ZuUIL_SkinCollection_Wallpaper");
    pf::RegisterTemplate(ZuUIL_SkinCollection::TEMPLATE_NAME, &ZuUIL_SkinCollection::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_SkinCollection_ThemeItem::TEMPLATE_NAME, &ZuUIL_SkinCollection_ThemeItem::BuildTemplate);
    // --- the rewarded advert's revival ---
    dw::SetRole<dw::AdvertReward>(std::make_unique<CharactersAdvertReward>());
}
