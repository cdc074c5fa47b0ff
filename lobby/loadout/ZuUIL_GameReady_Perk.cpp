/*
 * Draws the selected perk preset into widgets that Init finds by child name. The selection itself
 * lives in ZuPlayerInfo: OnEnable writes it from the preset list, and UpdateData reads it back and
 * turns its perk ids into sprite names through the perk table. OnEnable does not redraw, so
 * UpdateData has to be called after it, and Init before either can show anything. The change
 * button hands the preset list on to the popup.
 */
#include "lobby/loadout/ZuUIL_GameReady_Perk.h"

#include <any>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"

namespace {

// The member pointer picks which icon name is read, so one helper serves the main, special and
// normal icons. A null perk sets an empty name instead of leaving the previous preset's icon in
// place.
void ShowIcon(const pf::Ref<pf::ui::Sprite>& sprite, const PerkData* perk, std::string (PerkData::*icon)() const) {
    if (sprite) sprite->SetSpriteName(perk ? (perk->*icon)() : std::string());
}

} // namespace

void ZuUIL_GameReady_Perk::Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_Name", _selectedPerkNameLabel, false);
    _mainNameLabel = _selectedPerkNameLabel;
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Sprite_MainPerkIcon", _mainIconSprite, false);
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Tab_Perk_Special", _specialPerkIconSprite, false);
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Tab_Perk_Normal_01", _normalPerkIconSprites[0], false);
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Tab_Perk_Normal_02", _normalPerkIconSprites[1], false);
    ZuUIButton::EventClick(self, "Btn_Change", [this] { OnClick_Btn_Change(); });
}

void ZuUIL_GameReady_Perk::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(_selectedPerkNameLabel, remap);
    pf::RemapClonedRef(_mainNameLabel, remap);
    pf::RemapClonedRef(_mainIconSprite, remap);
    pf::RemapClonedRef(_specialPerkIconSprite, remap);
    for (auto& sprite : _normalPerkIconSprites) pf::RemapClonedRef(sprite, remap);
}

void ZuUIL_GameReady_Perk::OnEnable() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_perkPresetList) return;
    for (const PerkApi::PerkPreset& preset : *player->p_perkPresetList) {
        // The first activated preset ends the search. With no list or no activated preset the
        // earlier selection stays as it was.
        if (preset.activated) {
            player->SetSelectPerkPreset(preset);
            return;
        }
    }
}

void ZuUIL_GameReady_Perk::UpdateData() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const PerkDB* perks = GameDB::perk();
    // Nothing is cleared on this path: the slot keeps what it last showed.
    if (!player || !player->p_selectPerkPreset() || !perks) return;
    const PerkApi::PerkPreset& preset = *player->p_selectPerkPreset();
    SetSelectedPerkName(preset.GetName());
    // The category's perk feeds two icons, the main and the special one; the two base perks feed
    // one normal icon each.
    const PerkData* main = perks->GetPerkData(preset.category);
    ShowIcon(_mainIconSprite, main, &PerkData::GetPerkIconName_Main);
    ShowIcon(_specialPerkIconSprite, main, &PerkData::GetPerkIconName_Speical);
    ShowIcon(_normalPerkIconSprites[0], perks->GetPerkData(preset.baseFirst), &PerkData::GetPerkIconName_Normal);
    ShowIcon(_normalPerkIconSprites[1], perks->GetPerkData(preset.baseSecond), &PerkData::GetPerkIconName_Normal);
}

void ZuUIL_GameReady_Perk::OnClick_Btn_Change() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player) return;
    // The any holds a copy of the list as a plain vector, not as an optional. An absent list
    // arrives as an empty vector, and the receiver has to cast to exactly that vector type.
    if (auto* popup = ZuUIPopupManager::Instance().p_gameReadySettingPerk<ZuUIPopup>())
        popup->SetData(std::any(player->p_perkPresetList.value_or(std::vector<PerkApi::PerkPreset>{})));
}

void ZuUIL_GameReady_Perk::SetSelectedPerkName(const std::string& text) {
    if (_selectedPerkNameLabel) _selectedPerkNameLabel->SetText(text);
}
