/*
 * Draws one owned potential and turns a tap on it into a change of the selected potential. The
 * selection lives in ZuPlayerInfo and not in the item: CheckingActivated compares the item's skill
 * id with p_selectPotentialSkillId, so moving the tick takes no more than a recheck of the items.
 * A tap goes either to the server or through the waiting room, and on both paths the callback
 * writes the new id first and only then refreshes the views that read it.
 */
#include "lobby/loadout/ZuUIL_GameReadySetting_Potential_Item.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/SkillDB.h"
#include "lobby/loadout/GameReadySettingTemplate.h"
#include "lobby/loadout/LoadoutPick.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_Potential_Popup.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_TeamRoom.h"
#include "net/api/UserApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

// The open potential popup redraws its description and ticks; a closed one
// redraws when it opens.
void RefreshOpenPopup() {
    ZuUIPopupManager& popups = ZuUIPopupManager::Instance();
    if (!popups.GetActivePopup<ZuUIL_GameReadySetting_Potential_Popup>()) return;
    if (auto* popup = popups.p_gameReadySettingPotential()) popup->UpdateData();
}

} // namespace

void ZuUIL_GameReadySetting_Potential_Item::_Init() {
    pf::SceneObject* self = gameObject();
    ZuUIButton::EventClick(self, [this] { OnClick_Btn(); });
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Sprite_Icon", _iconSprite, false);
    _selectedObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Sprite_Selected"));
    _equipLabelObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Label_Equip"));
    if (pf::SceneObject* equip = _equipLabelObj.Get())
        if (auto* label = equip->GetComponent<pf::ui::Label>()) label->SetText(LocalizationDB::Dynamic("장착중"));
}

void ZuUIL_GameReadySetting_Potential_Item::SetData(const std::any& data) {
    const auto* potential = std::any_cast<UserPotentialSkill>(&data);
    if (!potential) return;
    // The item keeps its own copy, because CheckingActivated and a later tap read it after the
    // passed data is gone.
    _userPotentialSkill = *potential;
    const SkillData* skill = potential->GetSkillData();
    // A skill without table data sets an empty sprite name, so the item does not keep the icon of
    // the potential it showed before.
    if (_iconSprite) _iconSprite->SetSpriteName(skill ? skill->GetIconSprite() : std::string());
    CheckingActivated();
}

void ZuUIL_GameReadySetting_Potential_Item::CheckingActivated() {
    // An item without data counts as not selected. With 120 as the selected id, the item of skill
    // 120 gets tick and label, and the item of skill 121 loses both.
    const bool selected =
        _userPotentialSkill && _userPotentialSkill->skillId == ZuPlayerInfo::Get().p_selectPotentialSkillId;
    Select(selected);
    if (_equipLabelObj) _equipLabelObj->SetActive(selected);
}

void ZuUIL_GameReadySetting_Potential_Item::Select(bool is_select) {
    if (_selectedObj) _selectedObj->SetActive(is_select);
}

bool ZuUIL_GameReadySetting_Potential_Item::p_isTicked() const { return _selectedObj && _selectedObj->ActiveSelf(); }
bool ZuUIL_GameReadySetting_Potential_Item::p_isEquipShown() const {
    return _equipLabelObj && _equipLabelObj->ActiveSelf();
}

void ZuUIL_GameReadySetting_Potential_Item::_OnClick_Btn() {
    if (!_userPotentialSkill) return;
    const std::int32_t skillId = _userPotentialSkill->skillId;
    if (dw::loadout::InWaitingRoom())
        ChangeInWaitingRoom(skillId, "[ZuUIL_GameReadySetting_Potential_Item.OnClick_Btn]");
    else
        ChangeOnServer(skillId);
}

// The callback captures the skill id by value and not the item, so it does not depend on this item
// still existing when the answer comes.
void ZuUIL_GameReadySetting_Potential_Item::ChangeOnServer(std::int32_t skillId) {
    // The request stores the activated potential; a refusal shows its box
    // and calls nobody back.
    UserApi::RequestChangePotentialSkill(skillId, [skillId](const UserApi::ChangePotentialSkillResult&) {
        // Has to come before the refreshes: the popup takes its description and its items take
        // their ticks from this id.
        ZuPlayerInfo::Get().p_selectPotentialSkillId = skillId;
        RefreshOpenPopup();
        if (ZuUIL_GameReadySetting* panel = dw::loadout::ShownPanel())
            if (ZuUIL_GameReady_Potential* potential = panel->p_potential()) potential->UpdateData();
    });
}

void ZuUIL_GameReadySetting_Potential_Item::ChangeInWaitingRoom(std::int32_t skillId, std::string_view caller) {
    const std::optional<dw::loadout::RoomPick> pick = dw::loadout::FindRoomPick(caller);
    // Without a pick nothing is sent and the selection stays as it was.
    if (!pick) return;
    dw::loadout::SendRoomPick(*pick, skillId, dw::loadout::CurrentPerkIds(), [skillId, pick = *pick] {
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        player.p_selectPotentialSkillId = skillId;
        // The user record and the entering character each hold their own potential id, so both are
        // set along with the selected one.
        if (player.p_user()) player.p_user()->activatedPotentialSkillId = skillId;
        RefreshOpenPopup();
        // The card is redrawn with the class and skin of the pick that was sent; without a user
        // the user number passed is 0.
        if (ZuUIL_GameWaitingPart_TeamRoom* room = dw::loadout::TeamRoom())
            room->SetData_Player(player.p_user() ? player.p_user()->userNum : 0, pick.characterClass, pick.skinCode,
                                 skillId, player.p_perkList());
        if (player.p_enterCharacter) player.p_enterCharacter->potentialSkillId = skillId;
    });
}

void ZuUIL_GameReadySetting_Potential_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    BuildLoadoutChoiceItemTemplate(root);
    auto* icon = Place(root, "Sprite_Icon", -260, 0)->AddComponent<pf::ui::Sprite>();
    icon->SetDimensions(70, 70);
    icon->SetDepth(3);
    Caption(root, "Label_Equip", 200, 30, 6);
    ZuObjectFinder::FindChild(&root, "Label_Equip")->SetActive(false);
    // Added once the children that _Init looks up by name are in place.
    root.AddComponent<ZuUIL_GameReadySetting_Potential_Item>();
}
