/*
 * Shows one perk preset as a row of the perk popup and makes it the player's choice when tapped.
 * SetData copies the preset, draws its name and icons and ticks the row if its number is that of
 * the selected preset. A tap goes to ChangeInWaitingRoom or ChangeOnServer, depending on the
 * current screen. On both roads the tick, the closing of the popup and the redraw wait for the
 * server's answer, so a failed request leaves the row as it was. BuildTemplate makes the widget
 * tree whose names _Init looks up.
 */
#include "lobby/loadout/ZuUIL_GameReadySetting_Perk_Item.h"

#include <exception>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "lobby/loadout/GameReadySettingTemplate.h"
#include "lobby/loadout/LoadoutPick.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_Perk_Popup.h"
#include "lobby/waiting/ZuUIL_GameWaiting.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_TeamRoom.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

constexpr const char* kClickLog = "[ZuUIL_GameReadySetting_Perk_Item.OnClick_Btn]";

// The member pointer picks which of a perk's icon names to show. A null perk sets an empty name,
// so a row given another preset does not keep the former icon.
void ShowIcon(const pf::Ref<pf::ui::Sprite>& sprite, const PerkData* perk, std::string (PerkData::*icon)() const) {
    if (sprite) sprite->SetSpriteName(perk ? (perk->*icon)() : std::string());
}

// The pick is made: the popup goes.
void ClosePopup() {
    if (auto* popup = ZuUIPopupManager::Instance().p_gameReadySettingPerk()) popup->Close();
}

} // namespace

void ZuUIL_GameReadySetting_Perk_Item::_Init() {
    pf::SceneObject* self = gameObject();
    ZuUIButton::EventClick(self, [this] { OnClick_Btn(); });
    _selectedObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Sprite_Selected"));
    ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_Name", _nameLabel, false);
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Sprite_Icon", _perkMainIconSprite, false);
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Sprite_Skill_01", _perkSpecialIconSprite, false);
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Sprite_Skill_02", _perkNormalIconSprites[0], false);
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Sprite_Skill_03", _perkNormalIconSprites[1], false);
    // Needs no field, since its text is set once and shows and hides with the tick it sits under.
    if (auto* selected = ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_Selected", false))
        selected->SetText(LocalizationDB::Dynamic("장착중"));
}

void ZuUIL_GameReadySetting_Perk_Item::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing; the row then keeps what it showed.
    const auto* preset = std::any_cast<PerkApi::PerkPreset>(&data);
    if (!preset) return;
    _perkPreset = *preset;
    if (_nameLabel) _nameLabel->SetText(preset->GetName());
    const PerkDB* perks = GameDB::perk();
    // The main perk supplies two icons, the main and the special one, while the two normal perks
    // supply one each. Without the perk table all four are cleared.
    const PerkData* main = perks ? perks->GetPerkData(preset->category) : nullptr;
    ShowIcon(_perkMainIconSprite, main, &PerkData::GetPerkIconName_Main);
    ShowIcon(_perkSpecialIconSprite, main, &PerkData::GetPerkIconName_Speical);
    ShowIcon(_perkNormalIconSprites[0], perks ? perks->GetPerkData(preset->baseFirst) : nullptr,
             &PerkData::GetPerkIconName_Normal);
    ShowIcon(_perkNormalIconSprites[1], perks ? perks->GetPerkData(preset->baseSecond) : nullptr,
             &PerkData::GetPerkIconName_Normal);
    const auto& selected = ZuPlayerInfo::Get().p_selectPerkPreset();
    // Compares preset numbers, not perks, so two presets with the same perks are not both ticked.
    ShowTick(selected && selected->num == preset->num);
}

// The tick object's active flag is the only record of the tick; a row without that object reads as
// unticked.
bool ZuUIL_GameReadySetting_Perk_Item::p_isTicked() const { return _selectedObj && _selectedObj->ActiveSelf(); }

void ZuUIL_GameReadySetting_Perk_Item::ShowTick(bool show) {
    if (_selectedObj) _selectedObj->SetActive(show);
}

void ZuUIL_GameReadySetting_Perk_Item::_OnClick_Btn() {
    if (!_perkPreset) return;
    // Works on a copy, so the pick stays the same even if the row is given another preset on the
    // way.
    const PerkApi::PerkPreset preset = *_perkPreset;
    if (dw::loadout::InWaitingRoom())
        ChangeInWaitingRoom(preset);
    else
        ChangeOnServer(preset);
}

void ZuUIL_GameReadySetting_Perk_Item::ChangeOnServer(const PerkApi::PerkPreset& preset) {
    std::vector<std::int32_t> ids;
    try {
        ids = preset.GetPerkIdList();
    } catch (const std::exception& e) {
        // A preset naming a perk the table lacks cannot be sent whole.
        ZuLogger::LogError(std::string(kClickLog) + " " + e.what());
        // Nothing has been sent at this point, so the popup stays open and the selection is
        // unchanged.
        return;
    }
    const pf::Ref<ZuUIL_GameReadySetting_Perk_Item> self(this);
    // The request stores the reply's preset as the selected one.
    PerkApi::RequestChangePerk(PerkApi::PerkList{preset.num, std::move(ids)}, [self](const PerkApi::PerkPresetResult&) {
        // The row may be gone by the time the reply comes, so only its tick depends on it; closing
        // the popup and redrawing the panel go ahead regardless.
        if (self) self->ShowTick(true);
        ClosePopup();
        // Looked up at reply time, because the player may have moved to a screen with another
        // loadout panel or none.
        if (ZuUIL_GameReadySetting* panel = dw::loadout::ShownPanel())
            if (ZuUIL_GameReady_Perk* perk = panel->p_perk()) perk->UpdateData();
    });
}

void ZuUIL_GameReadySetting_Perk_Item::ChangeInWaitingRoom(const PerkApi::PerkPreset& preset) {
    const std::optional<dw::loadout::RoomPick> pick = dw::loadout::FindRoomPick(kClickLog);
    // FindRoomPick has already logged the reason.
    if (!pick) return;
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    const pf::Ref<ZuUIL_GameReadySetting_Perk_Item> self(this);
    // The message carries the whole pick, so the current potential goes along with the new perks.
    // The callback takes its own copies of the preset and the pick, as both locals are gone when
    // it runs.
    dw::loadout::SendRoomPick(
        *pick, player.p_selectPotentialSkillId, {preset.category, preset.baseFirst, preset.baseSecond},
        [self, preset, pick = *pick] {
            if (self) self->ShowTick(true);
            ZuPlayerInfo& now = ZuPlayerInfo::Get();
            // On this road no REST request stores the preset, so it is done here, before the
            // player's perk list is read for the team room.
            now.SetSelectPerkPreset(preset);
            ClosePopup();
            if (ZuUIL_GameWaitingPart_TeamRoom* room = dw::loadout::TeamRoom())
                room->SetData_Player(now.p_user() ? now.p_user()->userNum : 0, pick.characterClass, pick.skinCode,
                                     now.p_selectPotentialSkillId, now.p_perkList());
            // The room and its team part are looked up again after the reply and skipped if the
            // player has left.
            if (ZuUIL_GameWaiting* room = dw::loadout::WaitingRoom()) room->SetPerk(preset);
        });
}

// The child names must match those _Init searches for, or the row comes up without that widget.
void ZuUIL_GameReadySetting_Perk_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    pf::SceneObject* tick = BuildLoadoutChoiceItemTemplate(root);
    Caption(*tick, "Label_Selected", 200, 30, 6);
    Caption(root, "Label_Name", -60, 0, 4);
    const struct {
        const char* name;
        // The three skill icons stand 70 apart and are 60 wide, which leaves a gap of 10; the main
        // icon stands apart, left of the name.
        float x;
    } icons[] = {{"Sprite_Icon", -260}, {"Sprite_Skill_01", 100}, {"Sprite_Skill_02", 170}, {"Sprite_Skill_03", 240}};
    for (const auto& icon : icons) {
        auto* sprite = Place(root, icon.name, icon.x, 0)->AddComponent<pf::ui::Sprite>();
        sprite->SetDimensions(60, 60);
        sprite->SetDepth(3);
    }
    root.AddComponent<ZuUIL_GameReadySetting_Perk_Item>();
}
