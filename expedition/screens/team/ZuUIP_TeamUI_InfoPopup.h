#pragma once
// The unit info popup (TEAM_UI_INFO_POPUP 1020): one unit of the user's team
// in full — portrait, name, attack and defence, weapon mastery with the
// current and next rank and a tooltip of all seven kinds, the six equipment
// slots and the passive and combat skill cards with their detail popup.
// From it the player opens a worn item's details and, while the run is in
// preparation, dismisses a unit other than the leading one.
//
// It opens on OPEN_INFO_POPUP (a unit) or OPEN_INFO_POPUP_SELECT_SKILL (a
// unit and the card kind to select), shown 0.1 s after its data is set, and
// takes the input context (None) until it closes.
//
// Decided:
// - The 0.1 s wait runs on the nearest active ancestor that hosts routines
//   (the closed popup itself cannot); without one the popup shows at once.
//   Closing before then cancels the pending show.
// - The dismissal's answer comes later than the click: it acts on the unit
//   shown at the click, and only while that unit still holds its slot in the
//   user's team (a closed popup or a second answer removes nobody else).
// - The input context is returned only by a close that follows an opening,
//   so a close of a popup that is already closed leaves it alone.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "core/config/ModelEnums.h"
#include "data/model/Inventory.h"
#include "data/tables/ExpeditionCardDB.h"
#include "expedition/screens/team/ZuUIP_TeamUI_InfoPopup_EquipmentItem.h"
#include "expedition/screens/team/ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp.h"
#include "expedition/screens/team/ZuUIP_TeamUI_InfoPopup_Mastery.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

class ZuUIButton;
class ZuUISlider;
namespace pf {
class Component;
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuPvECharacter;
class ZuUIP_InfoPopup_SkillCardDetailUI;
class ZuUIP_InfoPopup_SkillCardItem;

class ZuUIP_TeamUI_InfoPopup : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    using ZuEventMessage = Duskwarden::Event::ZuEventMessage;
    using FieldItem = Duskwarden::Model::FieldItem;
    using ItemType = Duskwarden::Model::ItemType;

    // The popup's object below the scene's screen root.
    static constexpr const char* OBJECT_NAME = "UIP_TeamUI_InfoPopup";
    static constexpr float SHOW_DELAY = 0.1f;
    static constexpr int PANEL_DEPTH = 40;
    static constexpr const char* EXPULSION_SPRITE = "PvE_Expulsion";
    static constexpr const char* EXPULSION_SPRITE_GRAY = "PvE_Expulsion_Gray";

    // The popup's layout: the labels, portrait, six equipment slots, mastery
    // area with its rank boxes and tooltip, the two skill card entries, the
    // skill card detail popup and the buttons; it starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    ZuUIP_TeamUI_InfoPopup() = default;
    ZuUIP_TeamUI_InfoPopup(const ZuUIP_TeamUI_InfoPopup& other);
    ~ZuUIP_TeamUI_InfoPopup() override;

    bool OnBack() override;
    void Initialize() override;
    void OnEvent(ZuEventMessage eventMessage) override;
    std::int32_t objId() const override;

    void SetData(std::shared_ptr<ZuPvECharacter> character, ZuE_CARD_TYPE selectType);
    void Close();
    void ShowSkillCardDataDetailUI(const ExpeditionCardData& card);
    void ShowItemDetailPopup(const FieldItem& item);
    void OnClick_Btn_MasteryTip();
    void OnClick_Btn_Expulsion();
    void OnClick_Btn_SkillCardDetail_Back();
    void ShowPopup();

    const std::shared_ptr<ZuPvECharacter>& p_character() const { return _character; }
    const std::vector<pf::Ref<ZuUIP_TeamUI_InfoPopup_EquipmentItem>>& p_equipmentItemList() const {
        return _equipmentItemList;
    }
    const std::vector<ItemType>& p_itemTypeSortList() const { return _itemTypeSortList; }
    ZuUIP_TeamUI_InfoPopup_MasteryToolTip& p_masteryToolTip() { return _masteryToolTip; }
    ZuUIP_InfoPopup_SkillCardItem* p_combatSkillCardItem() const { return _combatSkillCardItem.Get(); }
    ZuUIP_InfoPopup_SkillCardItem* p_passiveSkillCardItem() const { return _passiveSkillCardItem.Get(); }
    ZuUIP_InfoPopup_SkillCardDetailUI* p_skillCardDetailUI() const { return _skillCardDetailUI.Get(); }

protected:
    void OnDestroy() override;

private:
    void Clear();
    void SetMastery(const ZuPvECharacter& character);
    void SetSkillCards(const ZuPvECharacter& character);
    void SetExpulsion(const ZuPvECharacter& character);
    void ShowLater();
    bool SkillCardDetailShowing() const;
    void CloseSkillCardDetail();

    pf::Ref<pf::ui::Label> _titleLabel;
    // The still portrait's renderer component (an ISkinCameraRenderer).
    pf::Ref<pf::Component> _skinRenderer;
    pf::Ref<pf::ui::TextureWidget> _texSkin;
    std::vector<pf::Ref<ZuUIP_TeamUI_InfoPopup_EquipmentItem>> _equipmentItemList;
    pf::Ref<pf::ui::Label> _defLabel;
    pf::Ref<pf::ui::Label> _atkLabel;
    pf::Ref<pf::ui::Sprite> _masteryIconSprite;
    pf::Ref<pf::ui::Label> _masteryLabel;
    pf::Ref<ZuUISlider> _masteryExpSlider;
    ZuUIP_TeamUI_InfoPopup_MasteryRank _curMasteryRank;
    ZuUIP_TeamUI_InfoPopup_MasteryRank _nextMasteryRank;
    ZuUIP_TeamUI_InfoPopup_MasteryToolTip _masteryToolTip;
    pf::Ref<ZuUIP_InfoPopup_SkillCardItem> _combatSkillCardItem;
    pf::Ref<ZuUIP_InfoPopup_SkillCardItem> _passiveSkillCardItem;
    pf::Ref<ZuUIP_InfoPopup_SkillCardDetailUI> _skillCardDetailUI;
    std::shared_ptr<ZuPvECharacter> _character;
    pf::Ref<ZuUIButton> _btnExpulsion;
    pf::Ref<pf::ui::Sprite> _sprExpulsion;
    std::vector<ItemType> _itemTypeSortList{ItemType::WEAPON,          ItemType::HEAD_PROTECTOR,
                                            ItemType::ARM_PROTECTOR,   ItemType::CHEST_PROTECTOR,
                                            ItemType::TRINKET,         ItemType::LEG_PROTECTOR};
    // Each opening and each close takes the next number; a pending show runs
    // only for the opening it was scheduled by.
    std::uint32_t _openSerial = 0;
    bool _inputContextTaken = false;
    bool _initialized = false;
    bool _registered = false;
};

} // namespace Duskwarden::PvE
