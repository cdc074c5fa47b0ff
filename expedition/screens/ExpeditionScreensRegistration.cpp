/*
 * Makes the expedition's screens known to the rest of the program in three ways: roles that the
 * character screens call, class names in the type registry, and template names paired with the
 * functions that build them. Two small adapters fill the roles by forwarding to the mastery name
 * helpers and to the unit popup. RegisterExpeditionScreens does the rest in sections, one per
 * screen or popup, and it keeps no state of its own. Screens that BuildExpeditionScreenParts lays
 * out directly are registered as types only, while popups and list entries mostly have a template
 * as well.
 */
#include "expedition/screens/ExpeditionScreensRegistration.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIPopupManager.h"
// --- the expedition ranking ---
#include "expedition/screens/ranking/ExpeditionDifficultyButtons.h"
#include "expedition/screens/ranking/ZuUIL_PvE_Ranking.h"
#include "expedition/screens/ranking/ZuUIL_PvE_RankingPopups.h"
// --- unitpopup ---
#include "expedition/screens/unitpopup/ZuUIL_GameReadyPart_PvE_Help.h"
#include "expedition/screens/unitpopup/ZuUIL_GameReadyPart_PvE_Popup.h"
// --- the expedition shop ---
#include "expedition/screens/shop/ExpeditionShopPurchases.h"
#include "expedition/screens/shop/ZuUIL_PvE_Shop.h"
#include "expedition/screens/battle/ZuUIP_BattleUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI_Item.h"
#include "expedition/screens/item/ZuUIP_ItemPopups.h"
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI.h"
#include "expedition/screens/preparation/ZuUIP_PreparationTeamUI.h"
#include "expedition/screens/team/ZuUIP_TeamUI.h"
#include "expedition/screens/team/ZuUIP_TeamUI_InfoPopup.h"
// --- map team strip ---
#include "expedition/screens/team/ZuUIP_ExpeditionTeamUI.h"
// --- found-item popups ---
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/search/ZuUIP_Search_BagUI.h"
#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_SelectSpotUI.h"
// --- battle screen ---
#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_EffectUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_HpUI.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
// --- card hand, drag and skill cards ---
#include "expedition/screens/battle/DragableObjectUI.h"
#include "expedition/screens/battle/ZuPvECursorUI.h"
#include "expedition/screens/team/ZuUIP_InfoPopup_SkillCardDetailUI.h"
#include "expedition/screens/team/ZuUIP_InfoPopup_SkillCardItem.h"
// --- battle result popup ---
#include "expedition/screens/battle/ZuUIP_BattleUI_ResultUI.h"
// --- team panel and its entries ---
#include "expedition/screens/team/ZuUIP_TeamUI_Item.h"
// --- enemy panel, cut-in and effect detail ---
#include "expedition/screens/battle/ZuUIP_BattleUI_EffectDetailPopup.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_EnemyUI.h"
// --- unit info popup ---
#include "expedition/screens/item/ZuUIP_ItemPopup_TopItem.h"
// --- item detail popup ---
#include "expedition/screens/item/ZuUIP_ItemDetailPopUpUI.h"
// --- run result screens ---
#include "expedition/screens/result/ZuUIP_ResultUI.h"
#include "expedition/screens/result/ZuUIP_ResultUI_Message.h"
#include "expedition/screens/result/ZuUIP_ResultUI_Steps.h"
// --- craft popup ---
#include "expedition/screens/item/ZuUIP_CraftPopUpUI.h"
// --- team item craft ---
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI_TeamItemCraft.h"
// --- preparation lists and layout ---
#include "expedition/screens/preparation/ZuUIP_BattlePreparation_BagItemUI.h"
#include "expedition/screens/preparation/ZuUIP_FieldItemUI.h"
// --- item dictionary ---
#include "expedition/screens/item/ZuUIP_ItemDictionaryPopUpUI.h"
// --- item use popup ---
#include "expedition/screens/item/ZuUIP_ItemUsePopUpUI.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "features/characters/CharactersRoles.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// The expedition's mastery names on the character screens' mastery rows.
class ExpeditionMasteryNames final : public dw::CharacterPvEMasteryNames {
public:
    // A plain forward without state. The caller needs only the role's interface, so the choice of
    // icon stays with the expedition's own helper.
    std::string IconName(Duskwarden::PvE::ZuE_MASTERY_TYPE masteryType) const override {
        return Duskwarden::PvE::ZuPvE_MasteryTypeExtension::GetIconName(masteryType);
    }
    // Ranks are a separate enum with a separate helper class, so a mastery type cannot be passed
    // here by mistake.
    std::string RankName(Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE masteryRankType) const override {
        return Duskwarden::PvE::Zu_MasteryRankTypeExtention::GetName(masteryRankType);
    }
};

// The unit popup the character skills page opens on a character's unit.
class ExpeditionUnitPopup final : public dw::CharacterPvEUnitPopup {
public:
    // Works in two steps: fetch the popup from the popup manager, then tell it which unit to show.
    // The class code, grade and combat skill flag are passed on unchanged and unchecked, so the
    // popup itself has to deal with values it does not know.
    void ShowUnitDetail(std::int32_t classCode, std::int32_t grade, bool selectSkillCombat) override {
        // The manager is asked by popup type and by name. This name is not the class name under
        // which the popup's component is registered below, so renaming one does not rename the
        // other.
        dw::IUIPopup* found =
            ZuUIPopupManager::Instance().GetPopupUI(ZuE_UIPopup_Type::GameReadyPvE, "UIL_GameReady_PvE_PopUp");
        // The manager answers with the general popup interface. A dynamic_cast of null gives null,
        // so the one test that follows covers both a popup that was not found and one of another
        // class.
        auto* popup = dynamic_cast<ZuUIL_GameReadyPart_PvE_Popup*>(found);
        if (!popup) {
            // The request is dropped with a warning. The caller gets no result back, so the log is
            // the only trace of a detail page that did not open.
            ZuLogger::LogWarning("[ExpeditionUnitPopup] no unit popup");
            return;
        }
        // An empty std::any carries no value: the popup is given no payload here, and the unit to
        // show travels only in the arguments of the next call.
        popup->SetData(std::any());
        // Comes after SetData, so the unit's details are the last thing the popup is told to show.
        popup->ShowDetailPopup(classCode, grade, selectSkillCombat);
    }
};

} // namespace

// The registered class names are plain strings that the compiler does not compare with the
// classes, so renaming a class means changing its string and whatever looks it up. A nested class
// is written with a plus sign between the outer and inner name. A second type argument names a
// base class; where that base is itself registered here, its line comes before the derived
// class's.
void RegisterExpeditionScreens() {
    // The role takes over the adapter through the unique_ptr. The adapter classes are local to
    // this source, so other code can reach them only through the role interfaces.
    dw::SetRole<dw::CharacterPvEMasteryNames>(std::make_unique<ExpeditionMasteryNames>());
    // This role is filled at registration, but the popup behind it is looked up on each call, so
    // it need not exist yet at this point.
    dw::SetRole<dw::CharacterPvEUnitPopup>(std::make_unique<ExpeditionUnitPopup>());
    using namespace Duskwarden::PvE;
    // --- the expedition ranking ---
    pf::TypeRegistry::Register<ZuUIL_PvE_Ranking>("ZuUIL_PvE_Ranking");
    // A ranking row is registered with the scroll list's item class as its base, unlike the
    // ranking's other classes around it, which name no base. Rows of the other scroll lists below
    // follow the same pattern.
    pf::TypeRegistry::Register<ZuUIL_PvE_RankingItem, ZuUIScrollViewItem>("ZuUIL_PvE_RankingItem");
    pf::TypeRegistry::Register<ZuUIL_PvE_RankingDetail>("ZuUIL_PvE_RankingDetail");
    pf::TypeRegistry::Register<ZuUIL_PvE_RankingCharacterItem>("ZuUIL_PvE_RankingCharacterItem");
    pf::TypeRegistry::Register<ZuUIL_PvE_RankingEquipmentItem>("ZuUIL_PvE_RankingEquipmentItem");
    pf::TypeRegistry::Register<ZuUIL_PvE_RankingItemDetailPopup>("ZuUIL_PvE_RankingItemDetailPopup");
    pf::TypeRegistry::Register<ZuUIL_PvE_RankingRewardPopup>("ZuUIL_PvE_RankingRewardPopup");
    // The name comes from the class's own constant, so code that uses the same constant stays in
    // step when the text changes. The builder is passed as a function pointer and is not run by
    // this line.
    pf::RegisterTemplate(ZuUIL_PvE_Ranking::TEMPLATE_NAME, &ZuUIL_PvE_Ranking::BuildTemplate, pf::TemplateRoot::UI);
    // The row's builder is BuildListTemplate, not the BuildTemplate that most classes here offer;
    // a copied line with the usual name would point to a different function or fail to compile.
    pf::RegisterTemplate(ZuUIL_PvE_RankingItem::TEMPLATE_NAME, &ZuUIL_PvE_RankingItem::BuildListTemplate,
                         pf::TemplateRoot::UI);
    // Both ranking popups have templates of their own, apart from the ranking screen's, so a
    // change in the screen's builder does not reach them.
    pf::RegisterTemplate(ZuUIL_PvE_RankingItemDetailPopup::TEMPLATE_NAME,
                         &ZuUIL_PvE_RankingItemDetailPopup::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_PvE_RankingRewardPopup::TEMPLATE_NAME, &ZuUIL_PvE_RankingRewardPopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The category buttons are the lobby's difficulty toggles.
    dw::ExpectRole<dw::ExpeditionDifficultyButtons>("dw::ExpeditionDifficultyButtons");
    // --- the expedition shop ---
    pf::TypeRegistry::Register<ZuUIL_PvE_Shop>("ZuUIL_PvE_Shop");
    // The shop uses two kinds of list: its categories are scroll view items, while the goods on
    // the next line are grid items. The base named here has to be one the class really derives
    // from.
    pf::TypeRegistry::Register<ZuUIL_PvE_ShopCategoryItem, ZuUIScrollViewItem>("ZuUIL_PvE_ShopCategoryItem");
    pf::TypeRegistry::Register<ZuUIL_PvE_ShopItem, ZuGridItem>("ZuUIL_PvE_ShopItem");
    pf::RegisterTemplate(ZuUIL_PvE_Shop::TEMPLATE_NAME, &ZuUIL_PvE_Shop::BuildTemplate, pf::TemplateRoot::UI);
    // The screen, its category entry and its goods entry are three separate templates, each under
    // its class's own TEMPLATE_NAME.
    pf::RegisterTemplate(ZuUIL_PvE_ShopCategoryItem::TEMPLATE_NAME, &ZuUIL_PvE_ShopCategoryItem::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_PvE_ShopItem::TEMPLATE_NAME, &ZuUIL_PvE_ShopItem::BuildTemplate, pf::TemplateRoot::UI);
    // Today's purchases and the purchase popups are the lobby shop's.
    dw::ExpectRole<dw::ExpeditionShopPurchases>("dw::ExpeditionShopPurchases");
    // --- prep ---
    pf::TypeRegistry::Register<ZuUIP_PreparationTeamUI, ZuUIComponent>(ZuUIP_PreparationTeamUI::TYPE_NAME);
    // The team panel above takes its name from TYPE_NAME, but this entry's name is written out, so
    // a change of that constant leaves this string as it was.
    pf::TypeRegistry::Register<ZuUIP_PreparationTeamUI_Item, ZuUIComponent>("ZuUIP_PreparationTeamUI_Item");
    // --- scene screen root ---
    pf::TypeRegistry::Register<ZuUIP_BattlePreparationUI, ZuUIComponent>("ZuUIP_BattlePreparationUI");
    // Registered as a type only: BuildExpeditionScreenParts looks for this component below the
    // screen root and gives its object the parts, instead of making the screen from a template.
    pf::TypeRegistry::Register<ZuUIP_BattleUI, ZuUIComponent>("ZuUIP_BattleUI");
    // --- the card hand ---
    RegisterDropTargetMethods(pf::TypeRegistry::Register<ZuUIP_BattleUI_CardUI, ZuUIComponent>("ZuUIP_BattleUI_CardUI"));
    // BuildExpeditionScreenParts creates the cursor's object and adds this component directly when
    // the root has none, so no template goes with it.
    pf::TypeRegistry::Register<ZuPvECursorUI, ZuUIComponent>("ZuPvECursorUI");
    // Only the popup's type is registered here. Its template and the one for its entries are
    // registered with the enemy panel further down, so a change to this popup touches both places.
    pf::TypeRegistry::Register<ZuUIP_BattleUI_EffectDetailPopup, ZuUIComponent>("ZuUIP_BattleUI_EffectDetailPopup");
    // Also the base of the map's team strip, which is registered a little later.
    // BuildExpeditionScreenParts gives both the same layout through ZuUIP_TeamUI::BuildLayout.
    pf::TypeRegistry::Register<ZuUIP_TeamUI, ZuUIComponent>("ZuUIP_TeamUI");
    pf::TypeRegistry::Register<ZuUIP_TeamUI_InfoPopup, ZuUIComponent>("ZuUIP_TeamUI_InfoPopup");
    // The detail popup inside the unit info popup does have a template, registered in the unit
    // info section. The info popup itself is built straight from its builder by
    // BuildExpeditionScreenParts.
    pf::TypeRegistry::Register<ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp, ZuUIComponent>(
        "ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp");
    // This popup and the next three, for item details, item use and crafting, have their templates
    // in their own sections below. Removing one of them means removing lines in both places.
    pf::TypeRegistry::Register<ZuUIP_ItemDictionaryPopUpUI, ZuUIComponent>("ZuUIP_ItemDictionaryPopUpUI");
    pf::TypeRegistry::Register<ZuUIP_ItemDetailPopUpUI, ZuUIComponent>("ZuUIP_ItemDetailPopUpUI");
    pf::TypeRegistry::Register<ZuUIP_ItemUsePopUpUI, ZuUIComponent>("ZuUIP_ItemUsePopUpUI");
    pf::TypeRegistry::Register<ZuUIP_CraftPopUpUI, ZuUIComponent>("ZuUIP_CraftPopUpUI");

    // --- map team strip ---
    pf::TypeRegistry::Register<ZuUIP_ExpeditionTeamUI, ZuUIP_TeamUI>(ZuUIP_ExpeditionTeamUI::TYPE_NAME);
    // --- item use popup ---
    pf::RegisterTemplate(ZuUIP_ItemUsePopUpUI::TEMPLATE_NAME, &ZuUIP_ItemUsePopUpUI::BuildTemplate, pf::TemplateRoot::UI);
    // --- card action playback ---
    pf::TypeRegistry::Register<ZuUIP_BattleUI_CardUI_Item, ZuUIComponent>("ZuUIP_BattleUI_CardUI_Item");
    // --- card hand, drag and skill cards ---
    // A finger on a card picks it up (RegisterPressMethod, e2e).
    RegisterPressMethod(RegisterDropTargetMethods(
        pf::TypeRegistry::Register<ZuUIP_BattleUI_CardUI_SkillCardItem, ZuUIP_BattleUI_CardUI_Item>(
            "ZuUIP_BattleUI_CardUI_SkillCardItem")));
    // An item card gets the press method but not the drop target methods, while the skill card
    // above gets both. Each wrapper works on what the registration returns, which is why the skill
    // card's calls are nested.
    RegisterPressMethod(pf::TypeRegistry::Register<ZuUIP_BattleUI_CardUI_ItemCardItem, ZuUIP_BattleUI_CardUI_Item>(
        "ZuUIP_BattleUI_CardUI_ItemCardItem"));
    // The arrow is a separate component from the cursor and is registered without a base or a
    // template.
    pf::TypeRegistry::Register<ZuPvECursorUI_Arrow>("ZuPvECursorUI_Arrow");
    // The two kinds of hand card share the base ZuUIP_BattleUI_CardUI_Item but have separate
    // templates, so a visual change to one kind must be repeated in the other builder if both
    // should have it.
    pf::RegisterTemplate(ZuUIP_BattleUI_CardUI_SkillCardItem::TEMPLATE_NAME,
                         &ZuUIP_BattleUI_CardUI_SkillCardItem::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIP_BattleUI_CardUI_ItemCardItem::TEMPLATE_NAME,
                         &ZuUIP_BattleUI_CardUI_ItemCardItem::BuildTemplate, pf::TemplateRoot::UI);
    // Also serves as the base of the unit popup's card item, registered near the end, so changes
    // to this class reach the lobby's unit popup too.
    pf::TypeRegistry::Register<ZuUIP_InfoPopup_SkillCardItem>("ZuUIP_InfoPopup_SkillCardItem");
    pf::TypeRegistry::Register<ZuUIP_InfoPopup_SkillCardDetailUI>("ZuUIP_InfoPopup_SkillCardDetailUI");
    pf::TypeRegistry::Register<ZuUIP_InfoPopup_SkillCardDetailItem>("ZuUIP_InfoPopup_SkillCardDetailItem");
    // The name belongs to the detail panel and the builder to its entry: the panel holds the name
    // of what it needs, and the entry class knows how to build it. Several list entries below are
    // paired in this way.
    pf::RegisterTemplate(ZuUIP_InfoPopup_SkillCardDetailUI::ITEM_TEMPLATE,
                         &ZuUIP_InfoPopup_SkillCardDetailItem::BuildTemplate, pf::TemplateRoot::UI);
    // --- battle screen ---
    pf::TypeRegistry::Register<ZuUIP_BattleUI_TurnUI, ZuUIComponent>("ZuUIP_BattleUI_TurnUI");
    // The enemy panel's type belongs to the screen's group, but its entries are registered in the
    // enemy panel section, because they also need the drop target methods.
    pf::TypeRegistry::Register<ZuUIP_BattleUI_EnemyUI, ZuUIComponent>("ZuUIP_BattleUI_EnemyUI");
    pf::TypeRegistry::Register<ZuUIP_BattleUI_EnemyUI_InfoPopup, ZuUIComponent>("ZuUIP_BattleUI_EnemyUI_InfoPopup");
    pf::TypeRegistry::Register<ZuUIP_BattleUI_CombatActionUI, ZuUIComponent>("ZuUIP_BattleUI_CombatActionUI");
    pf::TypeRegistry::Register<ZuUIP_BattleUI_ResultUI, ZuUIComponent>("ZuUIP_BattleUI_ResultUI");
    pf::TypeRegistry::Register<ZuUIP_BattleUI_HpUI>("ZuUIP_BattleUI_HpUI");
    pf::TypeRegistry::Register<ZuUIP_BattleUI_EffectUI>("ZuUIP_BattleUI_EffectUI");
    pf::RegisterTemplate(ZuUIP_BattleUI_TurnUI::TEMPLATE_NAME, &ZuUIP_BattleUI_TurnUI::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The effect manager owns the name and the HP bar class owns the builder. Changing
    // HP_UI_TEMPLATE therefore changes the name registered here without any edit to the bar's
    // class.
    pf::RegisterTemplate(ZuPvEEffectManager::HP_UI_TEMPLATE, &ZuUIP_BattleUI_HpUI::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIP_BattleUI_EffectUI::TEMPLATE_NAME, &ZuUIP_BattleUI_EffectUI::BuildTemplate,
                         pf::TemplateRoot::UI);
    // Four names, one for a hit, one for a kill and two for card synthesis, all get the same
    // builder, giving four registrations. A change in BuildParticleTemplate therefore reaches all
    // four effects; giving one its own look means taking its name out of this list.
    for (const char* burst :
         {ZuPvEEffectManager::HIT_TEMPLATE, ZuPvEEffectManager::KILLED_TEMPLATE,
          ZuPvEEffectManager::CARD_SYNTHESIS_2_TEMPLATE, ZuPvEEffectManager::CARD_SYNTHESIS_3_TEMPLATE})
        pf::RegisterTemplate(burst, &ZuPvEEffectManager::BuildParticleTemplate, pf::TemplateRoot::UI);
    // --- battle result popup ---
    pf::TypeRegistry::Register<ZuUIP_BattleUI_ResultUI_Item, ZuUIComponent>("ZuUIP_BattleUI_ResultUI_Item");
    pf::RegisterTemplate(ZuUIP_BattleUI_ResultUI_Item::TEMPLATE_NAME, &ZuUIP_BattleUI_ResultUI_Item::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The level-up effect is a second template built by the result entry's class, under a name
    // that the effect manager holds. It has no component type of its own in this section.
    pf::RegisterTemplate(ZuPvEEffectManager::LEVEL_UP_TEMPLATE, &ZuUIP_BattleUI_ResultUI_Item::BuildLevelUpEffect,
                         pf::TemplateRoot::UI);
    // --- team panel and its entries ---
    // The entries take the hand's cards by the drop calls' names.
    RegisterDropTargetMethods(pf::TypeRegistry::Register<ZuUIP_TeamUI_Item, ZuUIComponent>("ZuUIP_TeamUI_Item"));
    // --- enemy panel, cut-in and effect detail ---
    RegisterDropTargetMethods(pf::TypeRegistry::Register<ZuUIP_BattleUI_EnemyUI_Item>("ZuUIP_BattleUI_EnemyUI_Item"));
    // The info part of an enemy entry has a template, registered below, while the entry itself is
    // registered only as a type and drop target.
    pf::TypeRegistry::Register<ZuUIP_BattleUI_EnemyUI_ItemInfo>("ZuUIP_BattleUI_EnemyUI_ItemInfo");
    pf::TypeRegistry::Register<ZuUIP_BattleUI_EffectDetailPopup_Item>(
        "ZuUIP_BattleUI_EffectDetailPopup_Item");
    pf::RegisterTemplate(ZuUIP_BattleUI_EnemyUI_ItemInfo::TEMPLATE_NAME, &ZuUIP_BattleUI_EnemyUI_ItemInfo::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIP_BattleUI_EffectDetailPopup::TEMPLATE_NAME,
                         &ZuUIP_BattleUI_EffectDetailPopup::BuildTemplate, pf::TemplateRoot::UI);
    // Keeps the popup's entry apart from the popup: ITEM_TEMPLATE names the entry's template,
    // TEMPLATE_NAME the popup's. Swapping the two would build an entry where the popup is wanted.
    pf::RegisterTemplate(ZuUIP_BattleUI_EffectDetailPopup::ITEM_TEMPLATE,
                         &ZuUIP_BattleUI_EffectDetailPopup_Item::BuildTemplate, pf::TemplateRoot::UI);
    // --- unit info popup ---
    pf::TypeRegistry::Register<ZuUIP_TeamUI_InfoPopup_EquipmentItem>("ZuUIP_TeamUI_InfoPopup_EquipmentItem");
    pf::TypeRegistry::Register<ZuUIP_ItemPopup_TopItem, ZuUIScrollViewItem>("ZuUIP_ItemPopup_TopItem");
    // Completes the popup whose type was registered with the scene's screens above.
    pf::RegisterTemplate(ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp::TEMPLATE_NAME,
                         &ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp::BuildTemplate, pf::TemplateRoot::UI);
    // --- item detail popup ---
    // The scene's screen root makes the popup from its template on first use;
    // the higher-rank entries are copies of its "EquipmentItem" child.
    pf::TypeRegistry::Register<ZuUIP_ItemDetailPopUpUI::HighRankItemUI, ZuUIScrollViewItem>(
        "ZuUIP_ItemDetailPopUpUI+HighRankItemUI");
    pf::RegisterTemplate(ZuUIP_ItemDetailPopUpUI::TEMPLATE_NAME, &ZuUIP_ItemDetailPopUpUI::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- run result screens ---
    pf::TypeRegistry::Register<ZuUIP_ResultUI_Message_Win, ZuUIComponent>("ZuUIP_ResultUI_Message_Win");
    // Win, loss and the DDAY loss are three separate message classes, and each has its own
    // template below, so a new kind of ending needs both a type line and a template line.
    pf::TypeRegistry::Register<ZuUIP_ResultUI_Message_Lose, ZuUIComponent>("ZuUIP_ResultUI_Message_Lose");
    pf::TypeRegistry::Register<ZuUIP_ResultUI_Message_Lose_DDAY, ZuUIComponent>("ZuUIP_ResultUI_Message_Lose_DDAY");
    // The win and lose screens have no template here: BuildExpeditionScreenParts lays out both
    // with ZuUIP_ResultUI::BuildLayout, passing true for the win and false for the loss.
    pf::TypeRegistry::Register<ZuUIP_ResultUI_Win, ZuUIComponent>("ZuUIP_ResultUI_Win");
    pf::TypeRegistry::Register<ZuUIP_ResultUI_Lose, ZuUIComponent>("ZuUIP_ResultUI_Lose");
    pf::TypeRegistry::Register<ZuUIP_ResultUI_Lose_EnemyUI_Item, ZuUIComponent>("ZuUIP_ResultUI_Lose_EnemyUI_Item");
    // The step pages are registered by type alone, like the two screens, while the map report's
    // entry after them also has a template.
    pf::TypeRegistry::Register<ZuUIP_ResultUI_Step02, ZuUIComponent>("ZuUIP_ResultUI_Step02");
    pf::TypeRegistry::Register<ZuUIP_ResultUI_Step03, ZuUIComponent>("ZuUIP_ResultUI_Step03");
    pf::TypeRegistry::Register<ZuUIP_ResultUI_MapReportViewItem, ZuUIComponent>("ZuUIP_ResultUI_MapReportViewItem");
    pf::RegisterTemplate(ZuUIP_ResultUI_Message_Win::TEMPLATE_NAME, &ZuUIP_ResultUI_Message_Win::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIP_ResultUI_Message_Lose::TEMPLATE_NAME, &ZuUIP_ResultUI_Message_Lose::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIP_ResultUI_Message_Lose_DDAY::TEMPLATE_NAME,
                         &ZuUIP_ResultUI_Message_Lose_DDAY::BuildTemplate, pf::TemplateRoot::UI);
    // Only the lose screen has an enemy entry among these registrations; the win screen has no
    // counterpart.
    pf::RegisterTemplate(ZuUIP_ResultUI_Lose_EnemyUI_Item::TEMPLATE_NAME,
                         &ZuUIP_ResultUI_Lose_EnemyUI_Item::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIP_ResultUI_MapReportViewItem::TEMPLATE_NAME,
                         &ZuUIP_ResultUI_MapReportViewItem::BuildTemplate, pf::TemplateRoot::UI);
    // --- unitpopup ---
    pf::TypeRegistry::Register<ZuUIL_GameReadyPart_PvE_Popup>("ZuUIL_GameReadyPart_PvE_Popup");
    // The popup's rows are scroll view items, but the thumbnail entry that follows names no base,
    // although both have templates below.
    pf::TypeRegistry::Register<ZuUIL_GameReadyPart_PvE_Popup_Item, ZuUIScrollViewItem>(
        "ZuUIL_GameReadyPart_PvE_Popup_Item");
    pf::TypeRegistry::Register<ZuUIL_GameReadyPart_PvE_Popup_ThumbItem>("ZuUIL_GameReadyPart_PvE_Popup_ThumbItem");
    pf::TypeRegistry::Register<ZuUIL_GameReadyPart_PvE_Popup_Detail>("ZuUIL_GameReadyPart_PvE_Popup_Detail");
    pf::TypeRegistry::Register<ZuUIL_GameReadyPart_PvE_Popup_Detail_Status>(
        "ZuUIL_GameReadyPart_PvE_Popup_Detail_Status");
    // Card item and card detail extend the expedition's own info popup classes, so the lobby's
    // unit popup shares their behaviour and must be checked when those bases change.
    pf::TypeRegistry::Register<ZuUIL_GameReadyPart_PvE_Popup_Detail_CardItem, ZuUIP_InfoPopup_SkillCardItem>(
        "ZuUIL_GameReadyPart_PvE_Popup_Detail_CardItem");
    pf::TypeRegistry::Register<ZuUIL_GameReadyPart_PvE_Popup_SkillCardDetail, ZuUIP_InfoPopup_SkillCardDetailUI>(
        "ZuUIL_GameReadyPart_PvE_Popup_SkillCardDetail");
    pf::TypeRegistry::Register<ZuUIL_CharacterDetail_Mastery_Item>("ZuUIL_CharacterDetail_Mastery_Item");
    // The expedition tab reaches its help panel by name and starts it with
    // the message "Init".
    pf::TypeRegistry::Register<ZuUIL_GameReadyPart_PvE_Help>("ZuUIL_GameReadyPart_PvE_Help")
        .Method("Init", &ZuUIL_GameReadyPart_PvE_Help::Init);
    // The help panel has two lists, an index and the help entries, both of scroll view items.
    // Their templates are registered below under names that the help panel holds, not the entries.
    pf::TypeRegistry::Register<ZuUIL_GameReadyPart_PvE_IndexItem, ZuUIScrollViewItem>(
        "ZuUIL_GameReadyPart_PvE_IndexItem");
    pf::TypeRegistry::Register<ZuUIL_GameReadyPart_PvE_HelpItem, ZuUIScrollViewItem>(
        "ZuUIL_GameReadyPart_PvE_HelpItem");
    // Only the popup, its row and its thumbnail have templates in this group; the detail page, its
    // status part and its cards are registered as types alone.
    pf::RegisterTemplate(ZuUIL_GameReadyPart_PvE_Popup::TEMPLATE_NAME, &ZuUIL_GameReadyPart_PvE_Popup::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_GameReadyPart_PvE_Popup_Item::TEMPLATE_NAME,
                         &ZuUIL_GameReadyPart_PvE_Popup_Item::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_GameReadyPart_PvE_Popup_ThumbItem::TEMPLATE_NAME,
                         &ZuUIL_GameReadyPart_PvE_Popup_ThumbItem::BuildTemplate, pf::TemplateRoot::UI);
    // INDEX_ITEM_TEMPLATE and HELP_ITEM_TEMPLATE must each keep the matching builder: exchanged,
    // the code would still compile, but each list would get the other's entry.
    pf::RegisterTemplate(ZuUIL_GameReadyPart_PvE_Help::INDEX_ITEM_TEMPLATE,
                         &ZuUIL_GameReadyPart_PvE_IndexItem::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_GameReadyPart_PvE_Help::HELP_ITEM_TEMPLATE,
                         &ZuUIL_GameReadyPart_PvE_HelpItem::BuildTemplate, pf::TemplateRoot::UI);
    // --- craft popup ---
    // The scene's screen root makes the popup from its template.
    pf::RegisterTemplate(ZuUIP_CraftPopUpUI::TEMPLATE_NAME, &ZuUIP_CraftPopUpUI::BuildTemplate, pf::TemplateRoot::UI);
    // --- team item craft ---
    // The preparation screen makes its member choice from the template.
    pf::TypeRegistry::Register<ZuUIP_BattlePreparationUI_TeamItemCraft, ZuUIComponent>(
        "ZuUIP_BattlePreparationUI_TeamItemCraft");
    pf::RegisterTemplate(ZuUIP_BattlePreparationUI_TeamItemCraft::TEMPLATE_NAME,
                         &ZuUIP_BattlePreparationUI_TeamItemCraft::BuildTemplate, pf::TemplateRoot::UI);
    // --- preparation lists and layout ---
    pf::TypeRegistry::Register<ZuUIP_BattlePreparation_BagItemUI, ZuUIScrollViewItem>(
        ZuUIP_BattlePreparation_BagItemUI::TYPE_NAME);
    pf::RegisterTemplate(ZuUIP_BattlePreparation_BagItemUI::TEMPLATE_NAME,
                         &ZuUIP_BattlePreparation_BagItemUI::BuildTemplate, pf::TemplateRoot::UI);
    // The name "OnPress" is bound to the method OnPressByName, so a search for the string alone
    // does not lead to the code that runs. The string is what callers by name depend on.
    pf::TypeRegistry::Register<ZuUIP_FieldItemUI, ZuUIComponent>(ZuUIP_FieldItemUI::TYPE_NAME)
        .Method("OnPress", &ZuUIP_FieldItemUI::OnPressByName);
    // --- item dictionary ---
    // The scene's screen root makes the dictionary from its template on first
    // use; the dictionary makes its sub-tabs and entries from theirs.
    pf::TypeRegistry::Register<ZuUIP_DictionaryPopup_ItemUI, ZuUIComponent>("ZuUIP_DictionaryPopup_ItemUI");
    pf::RegisterTemplate(ZuUIP_ItemDictionaryPopUpUI::TEMPLATE_NAME, &ZuUIP_ItemDictionaryPopUpUI::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The dictionary class builds two templates, itself and its sub-tab, while the entry's builder
    // below lies in the entry's own class. All three names are constants of the dictionary.
    pf::RegisterTemplate(ZuUIP_ItemDictionaryPopUpUI::SUB_TAB_TEMPLATE,
                         &ZuUIP_ItemDictionaryPopUpUI::BuildSubTabTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIP_ItemDictionaryPopUpUI::ITEM_TEMPLATE, &ZuUIP_DictionaryPopup_ItemUI::BuildTemplate,
                         pf::TemplateRoot::UI);
}
