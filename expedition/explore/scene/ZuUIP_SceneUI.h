#pragma once
// The expedition scene's one screen root (object id SCENE_UI, 1001): it owns
// every screen of the scene and the popups several screens share, receives
// the search states' announcements, the scene's "back to the map", stance
// and close-all messages and the input contexts' commands, and gives the
// screens their way to each other (the static properties).
//
// - Visible means the object's own active flag; visible in the hierarchy
//   means it and all its parents are active.
// - The root holds the expedition screens' components (preparation, battle,
//   team panel, drag cursor, unit info, item and craft popups, result
//   messages) as ZuUIComponent and finds those it looks up by type through
//   their registered type names; it calls a screen's operations on its own
//   class, and a screen of another class than expected is skipped.
// - The eight statics are cleared when the root is destroyed and at every
//   engine static reset, so a later scene builds new ones.
//
// Decided:
// - The back key is offered to the components on the active objects of the
//   root's subtree, deepest panel first; equal depths keep hierarchy order
//   (a stable sort) and components without a panel come last. A failure
//   inside is logged and reads as "not used".
// - The root asks for nothing of REQUEST_ROOT_OBJECT itself; it answers
//   whoever asks (the command overlay).
// - The skin camera is destroyed at once when the animated-portrait option is
//   off, before the root registers on the bus, so nothing of it answers
//   SKIN_CAMERA_UI.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "core/ui/ZuUITypes.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponentManager.h"

class ItemData;
class ZuNotchAnchor;
class ZuUIG_ToolTipBox;
struct ExpeditionAreaData;

namespace Duskwarden::Model {
struct FieldItem;
}

namespace Duskwarden::PvE {

class ZuPvECharacter;
class ZuPvETeam;
class ZuShakeObject;
class ZuUIP_ExpeditionUI;
class ZuUIP_Expedition_AreaDetailPopUpUI;
class ZuUIP_SearchUI;
class ZuUIP_SkinCameraUI;
class ZuUIP_TutorialGuideUI;

class ZuUIP_SceneUI : public ZuUIComponentManager, public Duskwarden::Event::IEventReceiver {
public:
    using ZuEventMessage = Duskwarden::Event::ZuEventMessage;

    static constexpr std::int32_t kObjId = 1001;
    // The root's object below the scene root.
    static constexpr const char* OBJECT_NAME = "PvESceneUI";
    // The registered type names of the expedition screens' classes it finds.
    static constexpr const char* TYPE_BATTLE_PREPARATION = "ZuUIP_BattlePreparationUI";
    static constexpr const char* TYPE_BATTLE = "ZuUIP_BattleUI";
    static constexpr const char* TYPE_CURSOR = "ZuPvECursorUI";
    static constexpr const char* TYPE_TEAM_INFO_POPUP = "ZuUIP_TeamUI_InfoPopup";
    // Children and templates.
    static constexpr const char* CHILD_TEAM_INFO = "UIP_TeamInfoUI";
    static constexpr const char* CHILD_RESULT_WIN = "UIP_Result_Win";
    static constexpr const char* CHILD_RESULT_LOSE = "UIP_Result_Lose";
    static constexpr const char* TEMPLATE_TOOLTIP = "UIG_TooltipBox";
    static constexpr const char* TEMPLATE_TEAM_INFO_ITEM_DETAIL = "UIP_TeamUI_InfoPopup_ItemDetailPopUp";
    static constexpr const char* TEMPLATE_EFFECT_DETAIL = "UIP_Battle_EffectDetailPopUp";
    static constexpr const char* TEMPLATE_CRAFT = "UIP_CraftPopUp";
    static constexpr const char* TEMPLATE_WIN_MESSAGE = "UIP_Result_WinMessage";
    static constexpr const char* TEMPLATE_LOSE_MESSAGE = "UIP_Result_LoseMessage";
    static constexpr const char* TEMPLATE_AREA_DETAIL = "UIP_Expedition_AreaDetailPopUp";
    static constexpr const char* TEMPLATE_LOSE_MESSAGE_DDAY = "UIP_Result_LoseMessage_DDay";
    static constexpr const char* TEMPLATE_GUIDE = "UIP_Guide";
    static constexpr const char* TEMPLATE_ITEM_DICTIONARY = "UIP_ItemDictionaryPopUp";
    static constexpr const char* TEMPLATE_ITEM_DETAIL = "UIP_ItemDetailPopUp";
    static constexpr const char* GUIDE_KEY_SEARCH = "PVE_TUTORIAL_SEARCH";

    // --- statics: the scene's shared screens (none outside a scene) ---
    static ZuUIP_SceneUI* sceneUI();
    static ZuUIG_ToolTipBox* p_tooltipBox();
    static ZuUIComponent* p_uiItemDicPopup();
    static ZuUIComponent* p_uiItemDetailPopup();
    static ZuUIComponent* p_teamUIInfoPopup();
    static ZuUIComponent* p_teamUIInfoItemDetailPopup();
    static ZuUIComponent* p_effectDetailPopup();
    static ZuUIComponent* p_craftPopup();
    // Clears the eight statics.
    static void ResetStatics();

    // The first component, the root's own or a descendant's (inactive ones
    // included), whose registered type (or a base or interface of it) has
    // that name, as a UI component; none without one.
    static ZuUIComponent* FindByTypeName(const pf::Transform* root, std::string_view typeName);

    // --- instance ---
    ZuUIP_SceneUI();
    ZuUIP_SceneUI(const ZuUIP_SceneUI& other);
    ~ZuUIP_SceneUI() override;

    void Initialize() override;
    bool OnBack() override;
    void OnEvent(ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }

    void RefreshNotchAnchor();
    void RefreshExpeditionUI();
    // The map screen comes up.
    void ShowExpeditionUI();
    void FieldOpen(std::int32_t field);
    void FieldRestrict(std::int32_t field);
    void ShowExplorableSpot(std::int32_t fieldType, const ExpeditionAreaData& data01, const ExpeditionAreaData* data02);
    void ShowBattlePreparation(std::int32_t fieldType, const ExpeditionAreaData& areaData, float preparationTime);
    void OnEnterSearching(std::int32_t fieldType, const ExpeditionAreaData* areaData,
                          std::shared_ptr<ZuPvETeam> userTeam);
    void AllClosePopup();
    void PlayShake();
    // The preparation's item popup when it shows, else the search's, else
    // none.
    ZuUIComponent* GetActiveItemUsePopup() const;
    void SelectTarget(const ZuEventMessage& message);
    std::int32_t GetSelectTargetReceiveID() const;

    // --- static operations ---
    static void ShowTooltip(const std::string& title, const std::string& message, pf::SceneObject* target,
                            E_DIRECTION dir, float addPosX, float addPosY);
    static void Open_ItemDicUI();
    static void Close_ItemDicUI();
    static void Open_ItemDetailUI(const std::vector<const ItemData*>& list, const ItemData* item);
    static void Open_ItemDetailUI(const ItemData* item, bool push);
    static void Back_DetailToDicUI();
    static void Close_ItemDetailUI();
    static void OpenTeamUIItemDetailPopup(const Duskwarden::Model::FieldItem& fieldItem);
    static void OpenCraftPopup(std::int32_t popupType, const ItemData* itemData,
                               const std::shared_ptr<ZuPvECharacter>& target);
    static bool IsActiveSearch();

    // --- the screens (set once by Initialize) ---
    ZuUIP_ExpeditionUI* p_uiExpedition() const { return _uiExpedition.Get(); }
    ZuUIComponent* p_uiBattlePreparation() const { return _uiBattlePreparation.Get(); }
    ZuUIP_SearchUI* p_uiSearch() const { return _uiSearch.Get(); }
    ZuUIComponent* p_uiBattle() const { return _uiBattle.Get(); }
    ZuUIComponent* p_uiBattleTeamInfo() const { return _uiBattleTeamInfo.Get(); }
    ZuUIComponent* p_uiCursor() const { return _uiCursor.Get(); }
    ZuUIP_SkinCameraUI* p_uiSkinCamera() const { return _uiSkinCamera.Get(); }
    ZuUIComponent* p_resultUIMessageWin() const { return _resultUIMessageWin.Get(); }
    ZuUIComponent* p_resultUIMessageLose() const { return _resultUIMessageLose.Get(); }
    ZuUIComponent* p_resultUIMessageLoseDDay() const { return _resultUIMessageLoseDDay.Get(); }
    ZuUIComponent* p_resultUIWin() const { return _resultUIWin.Get(); }
    ZuUIComponent* p_resultUILose() const { return _resultUILose.Get(); }
    ZuUIP_Expedition_AreaDetailPopUpUI* p_ItemDetail() const { return _itemDetail.Get(); }
    ZuUIP_TutorialGuideUI* p_tutorialGuideUI() const { return _tutorialGuideUI.Get(); }
    ZuNotchAnchor* p_notchAnchor() const { return notchAnchor.Get(); }

protected:
    void OnDestroy() override;

private:
    void OnUpdateKey(const ZuEventMessage& message);
    void ItemFound(const ZuEventMessage& message);
    void SetStanceMarkers(std::int32_t stance);
    // The spot choice of the map shows.
    bool SelectSpotShown() const;

    pf::Ref<ZuUIP_ExpeditionUI> _uiExpedition;
    pf::Ref<ZuUIComponent> _uiBattlePreparation;
    pf::Ref<ZuUIP_SearchUI> _uiSearch;
    pf::Ref<ZuUIComponent> _uiBattle;
    pf::Ref<ZuUIComponent> _uiBattleTeamInfo;
    pf::Ref<ZuUIComponent> _uiCursor;
    pf::Ref<ZuUIP_SkinCameraUI> _uiSkinCamera;
    pf::Ref<ZuUIComponent> _resultUIMessageWin;
    pf::Ref<ZuUIComponent> _resultUIMessageLose;
    pf::Ref<ZuUIComponent> _resultUIMessageLoseDDay;
    pf::Ref<ZuUIComponent> _resultUIWin;
    pf::Ref<ZuUIComponent> _resultUILose;
    pf::Ref<ZuUIP_Expedition_AreaDetailPopUpUI> _itemDetail;
    pf::Ref<ZuUIP_TutorialGuideUI> _tutorialGuideUI;
    pf::Ref<ZuNotchAnchor> notchAnchor;
    std::unique_ptr<ZuShakeObject> shake_;
    bool registered_ = false;
};

} // namespace Duskwarden::PvE
