/*
 * Shows tournament information that comes from two sides: SetData pulls title, mode texts and the
 * player's result through dw::LobbyEvents, while UpdateTournamentInfo is handed the entrant count
 * and prize total. Awake binds the template's children by name and has to run before either has
 * labels to write to. SetData blanks the panel, stores the mode, then lets the Update methods
 * write one label each. The state label and the tooltip button both read the previous stage's
 * entry, fetched anew at each use, so a click reflects the summary of that moment.
 */
#include "lobby/shell/ZuUIL_Lobby_TournamentInfo.h"

#include <string>

#include "core/app/Roles.h"
#include "core/app/SlotCalls.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIManager.h"
#include "lobby/LobbyEvents.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::TournamentEntry;
using Duskwarden::Model::ZuTournamentMode;

dw::LobbyEvents* LobbyTournamentInfoEvents() { return dw::RoleOf<dw::LobbyEvents>(); }

// Without the events role the result is the same as without a summary, so callers have one empty
// case to handle.
std::optional<TournamentApi::TournamentSummary> Summary() {
    dw::LobbyEvents* events = LobbyTournamentInfoEvents();
    return events ? events->TournamentSummary() : std::nullopt;
}

void SetText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace

void ZuUIL_Lobby_TournamentInfo::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int depth = 12;
    const char* labels[] = {"Label_Title",       "Label_ModeTitle",         "Label_ModeReward",
                            "Label_UserState",   "Label_Participant",       "Label_Participant_Count",
                            "Label_PrizeMoney",  "Label_PrizeMoney_Count"};
    // Rows step down by 16 from 60, so the eighth label, Label_PrizeMoney_Count, sits at 60 - 7 *
    // 16 = -52.
    float y = 60.f;
    for (const char* name : labels) {
        Caption(root, name, 0.f, y, depth);
        y -= 16.f;
    }
    // All four share one spot and start hidden; SetMode switches on the one that belongs to the
    // mode.
    for (const char* name : CHARACTER_OBJECT_NAMES) Place(root, name, -80.f, 0.f)->SetActive(false);
    // A small mark at the panel's right, inside the home screen's cell the panel takes.
    dw::templates::Button(root, "Btn_Tooltip", 80.f, 20.f, depth, false, 50, 50);
}

void ZuUIL_Lobby_TournamentInfo::Awake() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_ModeTitle", _modeLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_ModeReward", _rewardLabel, false);
    // Slot i holds the object named by CHARACTER_OBJECT_NAMES[i]. SetMode relies on this order
    // when it indexes with mode - 1.
    for (std::size_t i = 0; i < _characterObjs.size(); ++i)
        _characterObjs[i] = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, CHARACTER_OBJECT_NAMES[i]));
    ZuObjectFinder::FindComponent(go, "Label_UserState", _userStateLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Participant_Count", _participantLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_PrizeMoney_Count", _prizeLabel, false);
    pf::Ref<ZuUIL_Lobby_TournamentInfo> self(this);
    _tooltipBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Btn_Tooltip", [self] {
        if (self) self->OnClick_Btn_ToolTip();
    }));
    // The two captions are fixed text, so they are written once here and not kept as members;
    // Clear leaves them alone.
    if (auto* caption = ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Label_Participant", false))
        caption->SetText(LocalizationDB::Dynamic("TOURNAMENT_09"));
    if (auto* caption = ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Label_PrizeMoney", false))
        caption->SetText(LocalizationDB::Dynamic("TOURNAMENT_10"));
}

// The order matters: Clear resets _mode and hides the characters, so it has to precede SetMode,
// and the mode title and reward read the _mode that SetMode stores.
void ZuUIL_Lobby_TournamentInfo::SetData(std::int32_t mode) {
    Clear();
    SetMode(mode);
    UpdateTitle();
    UpdateModeTitle();
    UpdateModeReward();
    UpdateUserState();
}

// This also empties the entrant count and prize, so figures passed to UpdateTournamentInfo before
// a SetData are lost.
void ZuUIL_Lobby_TournamentInfo::Clear() {
    for (auto* label : {&_titleLabel, &_modeLabel, &_rewardLabel, &_userStateLabel, &_participantLabel, &_prizeLabel})
        SetText(*label, "");
    for (auto& object : _characterObjs)
        if (object) object->SetActive(false);
    _mode = Mode::None;
}

// Mode 3 shows slot 2, "Texture_Mage". A value outside 1 to 4 is still stored but shows no
// character. Nothing is hidden here, so changing modes without Clear would leave two characters
// visible.
void ZuUIL_Lobby_TournamentInfo::SetMode(std::int32_t mode) {
    _mode = static_cast<Mode>(mode);
    if (mode >= 1 && mode <= 4 && _characterObjs[mode - 1]) _characterObjs[mode - 1]->SetActive(true);
}

// Without the events role the title falls back to the preliminary stage and an empty league name.
void ZuUIL_Lobby_TournamentInfo::UpdateTitle() {
    dw::LobbyEvents* events = LobbyTournamentInfoEvents();
    const bool finalStage = events && events->IsTournamentFinalStage();
    const std::string stage = LocalizationDB::Dynamic(finalStage ? "TOURNAMENT_FINAL" : "TOURNAMENT_PRELIMINARY");
    const std::string border = events ? events->TournamentSelectedLeagueBorderName() : std::string();
    SetText(_titleLabel, LocalizationDB::StringFormat("TOURNAMENT_08", border, stage));
}

void ZuUIL_Lobby_TournamentInfo::UpdateModeTitle() { SetText(_modeLabel, ZuTournamentMode::GetModeTitle(_mode)); }

void ZuUIL_Lobby_TournamentInfo::UpdateModeReward() { SetText(_rewardLabel, ZuTournamentMode::GetModeReward(_mode)); }

bool ZuUIL_Lobby_TournamentInfo::IsParticipated() {
    const auto summary = Summary();
    return summary && summary->IsParticipated();
}

// Returns a copy, because the summary it searches is a local that ends with the call. With the
// summary at stage 3, the first entry whose stage is 2 is returned.
std::optional<TournamentEntry> ZuUIL_Lobby_TournamentInfo::PreviousStageEntry() {
    const auto summary = Summary();
    if (!summary || !summary->IsParticipated()) return std::nullopt;
    for (const TournamentEntry& entry : summary->userEntryList)
        if (entry.stage == summary->stage - 1) return entry;
    return std::nullopt;
}

void ZuUIL_Lobby_TournamentInfo::UpdateUserState() {
    // A missing summary also counts as not taking part, so it gets this text too.
    if (!IsParticipated()) {
        SetText(_userStateLabel, LocalizationDB::Dynamic("TOURNAMENT_USER_STATE_04"));
        return;
    }
    const auto entry = PreviousStageEntry();
    // From here on, returning without a write keeps whatever the label held; it is empty only
    // because SetData cleared it first.
    if (!entry) return;
    switch (entry->ranking) {
    case 1:
        SetText(_userStateLabel, LocalizationDB::StringFormat("TOURNAMENT_USER_STATE_01",
                                                              LocalizationDB::Dynamic("TOURNAMENT_PRELIMINARY")));
        return;
    case 2: SetText(_userStateLabel, LocalizationDB::Dynamic("TOURNAMENT_USER_STATE_02")); return;
    case 3: SetText(_userStateLabel, LocalizationDB::Dynamic("TOURNAMENT_USER_STATE_03")); return;
    default: return;
    }
}

void ZuUIL_Lobby_TournamentInfo::UpdateTournamentInfo(std::int32_t count, std::int64_t totalReward) {
    // Both labels or neither: with one of them unbound, the other keeps its old figure too.
    if (!_participantLabel || !_prizeLabel) return;
    _participantLabel->SetText(StringUtil::GetNumberToDigit(count));
    _prizeLabel->SetText(StringUtil::GetNumberToDigit(totalReward));
}

void ZuUIL_Lobby_TournamentInfo::OnClick_Btn_ToolTip() {
    ZuUIG_ToolTipBox* tooltip = ZuUIManager::Instance().p_tooltipBox();
    if (!tooltip) return;
    if (!IsParticipated()) {
        tooltip->ShowMessageFromGameText("TOURNAMENT_TOOLTIP_07");
        return;
    }
    const auto entry = PreviousStageEntry();
    if (!entry) return;
    const char* keys[] = {"TOURNAMENT_TOOLTIP_04", "TOURNAMENT_TOOLTIP_05", "TOURNAMENT_TOOLTIP_06"};
    // The range check guards the array index below: ranking 1 picks TOURNAMENT_TOOLTIP_04 and
    // ranking 3 picks TOURNAMENT_TOOLTIP_06.
    if (entry->ranking < 1 || entry->ranking > 3) return;
    tooltip->ShowMessageFromGameText(keys[entry->ranking - 1], _tooltipBtnObj.Get(), E_DIRECTION::BottomLeft, 0.f,
                                     0.f);
}
