/*
 * Binds the widgets of the loadout panel and redraws them for the player's current play mode. Init
 * comes first: it finds the title, its buttons and the loadout widgets by name, with the host
 * scene deciding which buttons exist. UpdateData then sets the title and button visibility, passes
 * the refresh on to each widget and ends with the goods in the navigation bar. Whatever Init did
 * not find stays an empty reference, which the later methods skip. The play mode and league are
 * read from ZuPlayerInfo at each call, so a change of mode shows only after another UpdateData.
 */
#include "lobby/loadout/ZuUIL_GameReadySetting.h"

#include <any>
#include <string>

#include "core/app/Roles.h"
#include "core/app/SlotCalls.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LeagueRecords.h"
#include "data/records/PlayModeExtension.h"
#include "lobby/LobbyEvents.h"
#include "lobby/LobbyHooks.h"
#include "lobby/gameready/NormalMatchingModeExt.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/popup/ZuUIL_Guide_Popup.h"

namespace {

using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::PlayModeExtension;

// Skips an empty reference, so UpdateData can set both title buttons without asking which of them
// the host scene has.
void SetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Does nothing while the lobby overlay or its navigation bar is missing.
void RefreshGoods() {
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) bar->GoodsListRefresh();
}

// The title key of a promotion series towards the next carnivorous league;
// none for a league that starts no such series.
const char* PromotionTitleKey(League league) {
    switch (league) {
    case League::FOX1: return "Promotion_System_Division_Wolf";
    case League::WOLF1: return "Promotion_System_Division_Lion";
    case League::LION1: return "Promotion_System_Division_Vorn";
    case League::BEAR1: return "Promotion_System_Division_Dragon"; // the bear league's top tier, 45
    default: return nullptr;
    }
}

} // namespace

void ZuUIL_GameReadySetting::Init(ZuE_UI_SCENE scene) {
    _scene = scene;
    pf::SceneObject* self = gameObject();
    _modeInfoTitleObj = ZuObjectFinder::FindChild(self, "Title");
    pf::SceneObject* title = _modeInfoTitleObj.Get();
    // The label is looked up under the title, so a panel without "Title" has no mode text and
    // UpdateModeTitle returns at once.
    if (title) ZuObjectFinder::FindComponent<pf::ui::Label>(title, "Label_Title", _modeInfoTitleLabel, false);
    // The tournament host has its buttons directly under the title, the game-ready host under the
    // label. Any other scene binds none, and the help button stays unbound in the tournament.
    if (scene == ZuE_UI_SCENE::L_Tournament) {
        if (title) {
            _modeInfoTipBtnObj = ZuUIButton::EventClick(title, "Btn_Tip", [this] { OnClick_Btn_Tip(); });
            ZuUIButton::EventClick(title, "Btn_Close", [this] { OnClick_Btn_Close(); });
        }
    } else if (scene == ZuE_UI_SCENE::L_GameReady) {
        if (pf::ui::Label* label = _modeInfoTitleLabel.Get()) {
            _modeInfoHelpBtnObj = ZuUIButton::EventClick(label->gameObject(), "Btn_Help", [this] { OnClick_Btn_Help(); });
            _modeInfoTipBtnObj = ZuUIButton::EventClick(label->gameObject(), "Btn_Tip", [this] { OnClick_Btn_Tip(); });
        }
    }
    _matchingSettingObj = ZuObjectFinder::FindChild(self, "MatchingSetting");
    pf::SceneObject* setting = _matchingSettingObj.Get();
    // Without this node none of the six loadout widgets is bound, yet the title and its buttons go
    // on working.
    if (!setting) return;
    // Weapon and armour share one component type, and the set type given to Init is what tells
    // them apart. Each widget is initialised only when found.
    if (ZuObjectFinder::FindComponent<ZuUIL_GameReady_StartingSet>(setting, "Weapon", _weaponSet, true))
        _weaponSet->Init(ZuE_StartingSetType::WEAPON);
    if (ZuObjectFinder::FindComponent<ZuUIL_GameReady_StartingSet>(setting, "Armor", _armorSet, true))
        _armorSet->Init(ZuE_StartingSetType::ARMOR);
    if (ZuObjectFinder::FindComponent<ZuUIL_GameReady_Perk>(setting, "Perk", _perk, true)) _perk->Init();
    if (ZuObjectFinder::FindComponent<ZuUIL_GameReady_Potential>(setting, "Potential", _potential, true))
        _potential->Init();
    // --- boosters and supply boxes ---
    if (ZuObjectFinder::FindComponent<ZuUIL_GameReady_Booster>(setting, "Booster", _booster, true)) _booster->Init();
    if (ZuObjectFinder::FindComponent<ZuUIL_GameReady_SupplyBox>(setting, "SupplyBox", _supplyBox, true))
        _supplyBox->Init();
}

void ZuUIL_GameReadySetting::Show(bool show) { gameObject()->SetActive(show); }

void ZuUIL_GameReadySetting::UpdateData() {
    UpdateModeTitle();
    const PlayMode mode = ZuPlayerInfo::Get().p_PlayMode;
    // Help belongs to the team modes. The tip shows in just the two modes OnClick_Btn_Tip has a
    // text for, so a new mode with a tip needs a change in both places.
    SetActive(_modeInfoHelpBtnObj, PlayModeExtension::IsTeamMode(mode));
    SetActive(_modeInfoTipBtnObj, mode == PlayMode::NORMAL || mode == PlayMode::TOURNURMENT);
    if (_weaponSet) _weaponSet->UpdateData();
    if (_armorSet) _armorSet->UpdateData();
    if (_perk) _perk->UpdateData();
    if (_potential) _potential->UpdateData();
    // --- boosters and supply boxes ---
    if (_booster) _booster->UpdateData(this);
    // Both lists are given the panel itself, through which each finds the other when it adds up
    // the ticked prices.
    if (_supplyBox) _supplyBox->UpdateData(this);
    // Comes last, once both lists have been rebuilt without ticks, so the goods shown no longer
    // follow the former ones.
    RefreshGoods();
}

// --- boosters and supply boxes ---
void ZuUIL_GameReadySetting::RegisterBoosters() {
    if (_booster) _booster->RegisterBoosters();
}

void ZuUIL_GameReadySetting::RegisterSupplyBoxs() {
    if (_supplyBox) _supplyBox->RegisterSupplyBoxs();
}

// Runs whenever the panel is hidden, including through Show(false). The overlay is tested because
// the panel can be disabled while no lobby overlay is there.
void ZuUIL_GameReadySetting::OnDisable() {
    if (ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>()) RefreshGoods();
}

void ZuUIL_GameReadySetting::UpdateModeTitle() {
    pf::ui::Label* label = _modeInfoTitleLabel.Get();
    if (!label) return;
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    const PlayMode mode = player.p_PlayMode;
    switch (mode) {
    case PlayMode::HIDDEN: label->SetText(LocalizationDB::Dynamic("LOBBY_START_STATUS_03")); return;
    case PlayMode::AI: label->SetText(LocalizationDB::Dynamic("LOBBY_START_STATUS_06")); return;
    case PlayMode::NORMAL: label->SetText(LocalizationDB::Dynamic("LOBBY_START_STATUS_02")); return;
    case PlayMode::RANK: {
        // Without a promotion series the ranked title is the plain one. With a series the league
        // picks the key: FOX1 gives "Promotion_System_Division_Wolf", while a league such as FOX5
        // gives no key and the label is left alone.
        if (!player.p_upgradeLeagueInfo) {
            label->SetText(LocalizationDB::Dynamic("LOBBY_START_STATUS_01"));
            return;
        }
        const League league = player.p_user() ? player.p_user()->league : League::NONE;
        // Any other league keeps what the title showed.
        if (const char* key = PromotionTitleKey(league)) label->SetText(LocalizationDB::Dynamic(key));
        return;
    }
    case PlayMode::TEAM: label->SetText(LocalizationDB::Dynamic("LOBBY_START_STATUS_04")); return;
    case PlayMode::TEAM_PRIVATE: label->SetText(LocalizationDB::Dynamic("LOBBY_START_STATUS_05")); return;
    case PlayMode::TOURNURMENT: {
        dw::LobbyEvents* events = dw::RoleOf<dw::LobbyEvents>();
        // When no LobbyEvents role is there, the title falls back to the preliminary stage with an
        // empty league border name.
        const bool finalStage = events && events->IsTournamentFinalStage();
        const std::string stage = LocalizationDB::Dynamic(finalStage ? "TOURNAMENT_FINAL" : "TOURNAMENT_PRELIMINARY");
        const std::string border = events ? events->TournamentSelectedLeagueBorderName() : std::string();
        // The order of the arguments matters: the stage fills the first placeholder of the
        // localized text and the border name the second.
        label->SetText(LocalizationDB::StringFormat("TOURNAMENT_READY_LABEL_01", stage, border));
        return;
    }
    default: label->SetText(PlayModeExtension::GetName(mode)); return;
    }
}

void ZuUIL_GameReadySetting::OnClick_Btn_Help() {
    if (auto* guide = ZuUIPopupManager::Instance().p_guide<ZuUIL_Guide_Popup>())
        guide->SetData(std::any(ZuUIL_Guide_Popup::ZuE_GUIDE_TYPE::TeamGuide));
}

void ZuUIL_GameReadySetting::OnClick_Btn_Tip() {
    auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>();
    if (!tooltip) return;
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    std::string text;
    if (player.p_PlayMode == PlayMode::NORMAL) {
        const League league = player.p_user() ? player.p_user()->league : League::NONE;
        const auto modes = LeagueExtension::GetDifficulty(league);
        // Calling back() on an empty vector is undefined, so a league without matching modes shows
        // no tooltip.
        if (modes.empty()) return;
        // Of the modes open to the league, the tooltip describes the last one listed.
        const auto last = modes.back();
        // With the name A, the description B and the league text C, the first line reads "A: B"
        // and the second holds C between the colour markers.
        text = pf::Format("{0}: {1}\n[4BAFEFFF]{2}[-]", NormalMatchingModeExt::GetName(last),
                          NormalMatchingModeExt::GetModeDesc(last), NormalMatchingModeExt::GetLeagueDesc(last));
    } else if (player.p_PlayMode == PlayMode::TOURNURMENT) {
        text = LocalizationDB::Dynamic("TOURNAMENT_TOOLTIP_03");
    } else {
        return;
    }
    tooltip->ShowMessage(std::string(), text, _modeInfoTipBtnObj.Get(), E_DIRECTION::BottomLeft, 0, 0);
}

void ZuUIL_GameReadySetting::OnClick_Btn_Close() {
    // The panel is hidden, and the goods bar refreshed through OnDisable, before the tournament
    // screen hears of the closing.
    Show(false);
    dw::Call(dw::LobbyHooks::Get().zuUIL_TournamentClosedGameReadySetting);
}
