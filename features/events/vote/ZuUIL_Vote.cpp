/*
 * Runs the vote's main screen, with one static table describing the buttons for both the template
 * and the click wiring. _ChangeScene starts a named routine that calls Refresh in a loop until
 * _CloseScene stops it. Refresh reads two rows from ZuVoteManager: the current phase feeds the
 * title and dates, while the detail row decides the vote button, the board and the countdown. The
 * click handlers read the detail row anew or ask the server, and the screens that need data are
 * opened only from the reply.
 */
#include "features/events/vote/ZuUIL_Vote.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "features/events/vote/ZuUIL_Vote_Privilege.h"
#include "features/events/vote/ZuUIL_Vote_Ranking.h"
#include "features/events/vote/ZuUIL_Vote_Schedule.h"
#include "features/events/vote/ZuUIL_Vote_SituationBoard.h"
#include "features/events/vote/ZuUIL_Vote_Voting.h"
#include "net/api/VoteApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/popup/ZuUIL_Guide_Popup.h"

using Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;
using Duskwarden::Model::ZuE_VOTE_SCHEDULE_TYPE;

namespace {

// One row serves both BuildTemplate, which makes the button, and _OnCreate, which finds it by the
// same name and attaches the click. A new main button therefore needs just a row here, unless it
// must stand outside the left column.
struct VoteMainButton {
    const char* name;
    const char* labelKey; // none: the button keeps its own label
    void (ZuUIL_Vote::*click)();
};

// The normal and the dimmed vote button share one handler, so the handler itself has to decide
// whether voting is open.
constexpr VoteMainButton kVoteMainButtons[] = {
    {"Button_Schedule", nullptr, &ZuUIL_Vote::OnClick_Btn_Schedule},
    {"Button_Shop", "VOTE_MAIN_STORE", &ZuUIL_Vote::OnClick_Btn_Shop},
    {"Button_Privilege", "VOTE_MAIN_PRIVILEGE", &ZuUIL_Vote::OnClick_Btn_Privilege},
    {"Button_Ranking", "VOTE_MAIN_RANKING", &ZuUIL_Vote::OnClick_Btn_Ranking},
    {"Button_Help", "VOTE_MAIN_HELP", &ZuUIL_Vote::OnClick_Btn_Help},
    {"Button_Vote_Normal", "VOTE_MAIN_VOTING", &ZuUIL_Vote::OnClick_Btn_Vote},
    {"Button_Vote_Dimd", "VOTE_MAIN_VOTING", &ZuUIL_Vote::OnClick_Btn_Vote},
};

// Without a message box the message is dropped silently; callers return right after it either way.
void VoteMainShowOk(const char* key) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, {});
}

// The rows hold both types as plain 32-bit integers. The enum passed in picks the overload and so
// the field compared: a phase type checks phaseType, a schedule type checks voteScheduleType.
bool VoteMainIs(const ZuVotePhase& row, ZuE_VOTE_PHASE_TYPE type) { return row.phaseType == static_cast<std::int32_t>(type); }
bool VoteMainIs(const ZuVotePhase& row, ZuE_VOTE_SCHEDULE_TYPE type) {
    return row.voteScheduleType == static_cast<std::int32_t>(type);
}

// Voting is open on a current row that is neither the vote's end nor a counting window.
bool VoteMainIsOpen(const std::optional<ZuVotePhase>& detail) {
    // The test for a row comes first because both checks after it dereference the optional; no row
    // gives false.
    return detail && !VoteMainIs(*detail, ZuE_VOTE_PHASE_TYPE::VOTE_END) &&
           !VoteMainIs(*detail, ZuE_VOTE_SCHEDULE_TYPE::CALCULATE_TIME);
}

} // namespace

// The object names given here are the ones _OnCreate searches for, so a rename must be made in
// both places.
void ZuUIL_Vote::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    Caption(root, "Label_Title", -400, 300, 8);
    Caption(root, "Label_Schedule", -400, 260, 8);
    Caption(*Place(root, "RenewalTime", 300, 260), "Label_RenewalTime", 0, 0, 8);
    // The five left-hand buttons take y = 200, 100, 0, -100 and -200 in table order, so moving a
    // table row moves its button.
    float y = 200;
    for (const VoteMainButton& button : kVoteMainButtons) {
        const std::string name = button.name;
        // Skipped before y is lowered, so the two vote buttons leave no gap in the column.
        if (name == "Button_Vote_Normal" || name == "Button_Vote_Dimd") continue;
        Button(root, button.name, -500, y, 10, button.labelKey != nullptr);
        y -= 100;
    }
    // Both vote buttons sit on the same spot, which works because SetUI shows exactly one of them
    // at a time.
    Button(root, "Button_Vote_Normal", 400, -280, 10);
    Button(root, "Button_Vote_Dimd", 400, -280, 10);
    pf::SceneObject* board = Place(root, "SituationBoard", 100, 0);
    ZuUIL_Vote_SituationBoard::BuildTemplate(*board);
    board->AddComponent<ZuUIL_Vote_SituationBoard>();
    ZuUIL_Vote_Schedule::BuildTemplate(*Place(root, ZuUIL_Vote_Schedule::OBJECT_NAME, 0, 0));
    root.AddComponent<ZuUIL_Vote>();
}

void ZuUIL_Vote::_OnCreate() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Schedule", _scheduleLabel, false);
    _renewalTimeObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "RenewalTime"));
    // The countdown label is searched for beneath its own parent, and only if that parent was
    // found; otherwise the reference stays empty.
    if (pf::SceneObject* renewal = _renewalTimeObj.Get())
        ZuObjectFinder::FindComponent(renewal, "Label_RenewalTime", _renewalTimeLabel, false);
    _schedulePanel = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "UIL_Vote_Schedule"));
    ZuObjectFinder::FindComponent(go, "SituationBoard", _situationBoard, false);

    ZuUIManager& ui = ZuUIManager::Instance();
    // Each handler holds a pf::Ref and tests it before calling, instead of relying on a bare this.
    pf::Ref<ZuUIL_Vote> self(this);
    for (const VoteMainButton& button : kVoteMainButtons) {
        pf::SceneObject* made = ZuUIButton::EventClick(go, button.name, [self, click = button.click] {
            if (self) (self.Get()->*click)();
        });
        if (made && button.labelKey) ui.SetUILabel(made, "Label", button.labelKey, true);
        const std::string name = button.name;
        // These two are kept because SetUI swaps them on each refresh; the other buttons need no
        // later access.
        if (name == "Button_Vote_Normal") _voteNormalBtn = pf::Ref<pf::SceneObject>(made);
        if (name == "Button_Vote_Dimd") _voteDimdBtn = pf::Ref<pf::SceneObject>(made);
    }
}

void ZuUIL_Vote::_OnBegin() { ZuUIComponent::SetActive(_schedulePanel.Get(), false); }

// Stopping the routine by name before starting it keeps a second call from leaving two refresh
// loops running side by side.
void ZuUIL_Vote::_ChangeScene(ZuE_UI_PART) {
    ZuVoteManager::Instance()->StartCheckingExpireVote();
    StopRoutine("UpdateUI");
    StartRoutine(UpdateUI(), "UpdateUI");
}

// The loop has to stop along with the clearing, or its next pass would fill the board again from
// the current row.
void ZuUIL_Vote::_CloseScene() {
    StopAllRoutines();
    ZuUIComponent::SetActive(_schedulePanel.Get(), false);
    if (ZuUIL_Vote_SituationBoard* board = _situationBoard.Get()) board->Clear();
}

// Returns true only when it closed an open schedule panel; with the panel missing or already
// hidden it returns false and changes nothing.
bool ZuUIL_Vote::_OnBack() {
    pf::SceneObject* panel = _schedulePanel.Get();
    if (!panel || !panel->ActiveSelf()) return false;
    panel->SetActive(false);
    return true;
}

// ---------------------------------------------------------------- the refresh

pf::Routine ZuUIL_Vote::UpdateUI() {
    // The loop has no exit of its own; it ends when _ChangeScene or _CloseScene stops the routine.
    while (true) {
        Refresh();
        co_await pf::WaitForSeconds(REFRESH_PERIOD);
    }
}

void ZuUIL_Vote::Refresh() {
    const ZuVoteManager& vote = *ZuVoteManager::Instance();
    const std::optional<ZuVotePhase> cur = vote.GetCurVotePhase();
    const std::optional<ZuVotePhase> detail = vote.GetCurVotePhaseDetail();
    // SetUI goes first because it hands the row to the board, and SetRenewalTimeUI then asks that
    // board whether it is still aggregating.
    SetUI(cur, detail);
    SetRenewalTimeUI(detail);
}

void ZuUIL_Vote::SetUI(const std::optional<ZuVotePhase>& cur, const std::optional<ZuVotePhase>& detail) {
    if (cur) {
        const bool ended = VoteMainIs(*cur, ZuE_VOTE_PHASE_TYPE::VOTE_END);
        ZuUIComponent::SetLabel(_titleLabel.Get(),
                                ZuVoteManager::GetPhaseTitle(static_cast<ZuVoteManager::PhaseType>(cur->phaseType)));
        // The text key is built from the phase number: number 2 gives "VOTE_PHASE_DATE_2_MAIN_2".
        // The vote's end shows a dash instead of dates.
        ZuUIComponent::SetLabel(_scheduleLabel.Get(),
                                ended ? std::string("-")
                                      : LocalizationDB::Dynamic("VOTE_PHASE_DATE_" + std::to_string(cur->GetPhaseNum()) +
                                                                "_MAIN_2"));
    }
    // Kept outside the check on cur, so the buttons are set even when no phase is current.
    const bool open = VoteMainIsOpen(detail);
    ZuUIComponent::SetActive(_voteNormalBtn.Get(), open);
    ZuUIComponent::SetActive(_voteDimdBtn.Get(), !open);
    if (detail)
        if (ZuUIL_Vote_SituationBoard* board = _situationBoard.Get()) board->SetData(*detail);
}

void ZuUIL_Vote::SetRenewalTimeUI(const std::optional<ZuVotePhase>& detail) {
    const ZuUIL_Vote_SituationBoard* board = _situationBoard.Get();
    // The order matters: the row and the board are tested before they are dereferenced. A missing
    // board hides the countdown.
    const bool shown = detail && VoteMainIs(*detail, ZuE_VOTE_SCHEDULE_TYPE::OPEN_LIVE_CUMULATIVE_VOTE) && board &&
                       !board->IsProgressAggregation();
    ZuUIComponent::SetActive(_renewalTimeObj.Get(), shown);
    if (shown)
        ZuUIComponent::SetLabel(_renewalTimeLabel.Get(),
                                LocalizationDB::StringFormat("VOTE_MAIN_REFRESH",
                                                             ZuVoteManager::Instance()->GetRemainTimeForUpdateSituationBoard()));
}

// ---------------------------------------------------------------- the buttons

void ZuUIL_Vote::OnClick_Btn_Schedule() { ZuUIComponent::SetActive(_schedulePanel.Get(), true); }

void ZuUIL_Vote::OnClick_Btn_Shop() {
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.SetReservationScene();
    ui.ChangeScene(ZuE_UI_SCENE::L_Vote_Shop, ZuE_UI_PART::None);
}

// The scene changes inside the reply, so an empty rank list leaves the player on this screen. The
// privilege screen is fetched after ChangeScene and filled only if it exists.
void ZuUIL_Vote::OnClick_Btn_Privilege() {
    VoteApi::RequestVoteMyRankList([](const VoteApi::ZuVoteMyRankResult& reply) {
        if (reply.voteMyRank.empty()) return;
        ZuUIManager& ui = ZuUIManager::Instance();
        ui.SetReservationScene();
        ui.ChangeScene(ZuE_UI_SCENE::L_Vote_Privilege, ZuE_UI_PART::None);
        if (ZuUIL_Vote_Privilege* privilege = ui.p_votePrivilege()) privilege->SetData(reply);
    });
}

void ZuUIL_Vote::OnClick_Btn_Ranking() {
    const ZuVoteManager& vote = *ZuVoteManager::Instance();
    const std::optional<ZuVotePhase> detail = vote.GetCurVotePhaseDetail();
    // The ranking shown belongs to the phase before the current one; without a detail row, REST is
    // the starting point for PrevPhase.
    const ZuVoteManager::PhaseType phase = ZuUIL_Vote_SituationBoard::PrevPhase(
        detail ? static_cast<ZuVoteManager::PhaseType>(detail->phaseType) : ZuVoteManager::PhaseType::REST);
    // Checked before any request is sent, so an uncounted phase costs only a message.
    if (!vote.IsCompleteVoteCounting(phase)) {
        VoteMainShowOk("VOTE_RANKING_DISABLE_POPUP");
        return;
    }
    // The phase is captured by value because the reply can arrive after this method has returned;
    // the ranking screen thus gets the phase that was asked for.
    VoteApi::RequestPhaseResult(phase, [phase](const VoteApi::ZuVotePhaseResult& reply) {
        if (reply.votePhaseResult.empty()) return;
        ZuUIManager& ui = ZuUIManager::Instance();
        ui.SetReservationScene();
        ui.ChangeScene(ZuE_UI_SCENE::L_Vote_Ranking, ZuE_UI_PART::None);
        if (ZuUIL_Vote_Ranking* ranking = ui.p_voteRanking()) ranking->SetData(phase, reply.votePhaseResult);
    });
}

void ZuUIL_Vote::OnClick_Btn_Help() {
    if (auto* guide = ZuUIPopupManager::Instance().p_guide())
        guide->SetData(std::any(ZuUIL_Guide_Popup::ZuE_GUIDE_TYPE::VoteGuide));
}

// Reads the row again at the click, since the visible button may date from a refresh up to about a
// second earlier. The vote's end is tested before counting time, so a row that is both gives the
// "disabled" message.
void ZuUIL_Vote::OnClick_Btn_Vote() {
    const std::optional<ZuVotePhase> detail = ZuVoteManager::Instance()->GetCurVotePhaseDetail();
    if (!detail || VoteMainIs(*detail, ZuE_VOTE_PHASE_TYPE::VOTE_END)) {
        VoteMainShowOk("VOTE_BTN_DISABLE_POPUP");
        return;
    }
    if (VoteMainIs(*detail, ZuE_VOTE_SCHEDULE_TYPE::CALCULATE_TIME)) {
        VoteMainShowOk("VOTE_BTN_AGGREGATION_POPUP");
        return;
    }
    VoteApi::RequestVotableCharactersList(static_cast<ZuVoteManager::PhaseType>(detail->phaseType),
                                          [](const VoteApi::ZuVotableCharacterListResult& reply) {
                                              // An empty character list opens nothing; the scene
                                              // change and the data both wait for a usable reply.
                                              if (reply.characterList.empty()) return;
                                              ZuUIManager& ui = ZuUIManager::Instance();
                                              ui.SetReservationScene();
                                              ui.ChangeScene(ZuE_UI_SCENE::L_Vote_Voting, ZuE_UI_PART::None);
                                              if (ZuUIL_Vote_Voting* screen = ui.p_voteVoting()) screen->SetData(reply);
                                          });
}
