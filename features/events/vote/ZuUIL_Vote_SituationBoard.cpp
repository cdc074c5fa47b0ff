/*
 * Turns one schedule row into the board's texts, timer and active sub-view, and feeds the ranking
 * list. Awake binds the children BuildTemplate made; after that SetData(row) can run repeatedly: a
 * change of phase or schedule type first goes through Clear, the row is stored, and a branch per
 * schedule type fills the board. For an open row past its wait it either sends RequestRanking,
 * whose reply comes back through the second SetData, or draws the standings the vote manager
 * already holds. ShowSituation only turns a view on, so hiding is left to Clear and to the
 * explicit calls in the open-row branch.
 */
#include "features/events/vote/ZuUIL_Vote_SituationBoard.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "features/events/vote/ZuUIL_Vote_Item.h"
#include "features/events/vote/ZuUIL_Vote_PreliminaryResultsPopup.h"
#include "net/api/VoteApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;
using Duskwarden::Model::ZuE_VOTE_SCHEDULE_TYPE;

namespace {

// The position is the sub-view's number less one; BuildTemplate and Awake both use these names,
// and Awake pairs them by index with the _situation01Obj to _situation04Obj members.
constexpr const char* kSituationNames[] = {"Situation_01", "Situation_02", "Situation_03", "Situation_04"};

// Rows carry the schedule and phase types as plain integers, so both overloads cast the enumerator
// and compare numbers; an unknown value in a row simply matches nothing.
bool SituationBoardIs(const ZuVotePhase& row, ZuE_VOTE_SCHEDULE_TYPE type) {
    return row.voteScheduleType == static_cast<std::int32_t>(type);
}
bool SituationBoardIs(const ZuVotePhase& row, ZuE_VOTE_PHASE_TYPE type) {
    return row.phaseType == static_cast<std::int32_t>(type);
}
// A missing next row answers false for every type, so the description chains in SetData fall
// through without testing the optional themselves.
bool SituationBoardNextIs(const std::optional<ZuVotePhase>& next, ZuE_VOTE_SCHEDULE_TYPE type) {
    return next && SituationBoardIs(*next, type);
}
std::string SituationBoardTitleOf(const ZuVotePhase& row) {
    return ZuVoteManager::GetPhaseTitleFormat(row.GetPhaseNum());
}

} // namespace

// The child names here are the contract with Awake, which looks each one up by string; renaming
// one means changing both places.
void ZuUIL_Vote_SituationBoard::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    Caption(root, "Label_Title", 0, 200, 8);
    Caption(root, "Label_TimeDesc", 0, 160, 8);
    Place(root, "Label_Time", 0, 130)->AddComponent<ZuUIL_ExpiredTimeLabel>();
    for (const char* name : kSituationNames) {
        pf::SceneObject* view = Place(root, name, 0, 0);
        // The fourth view holds the scroll list instead of a caption.
        if (std::string(name) != "Situation_04") Caption(*view, "Label", 0, 0, 8);
    }
    // Needs the loop above to have run, since the parent is looked up by name and dereferenced at
    // once.
    Button(*ZuObjectFinder::FindChild(&root, "Situation_03"), "Button_Result", 0, -80, 9);
    pf::SceneObject* list = Place(*ZuObjectFinder::FindChild(&root, "Situation_04"), "ScrollView", 0, -40);
    auto* clip = list->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 620.f, 360.f});
    Place(*list, "Table", 0, 150)->AddComponent<pf::ui::Table>();
    auto* view = list->AddComponent<ZuUIScrollView>();
    view->movement = pf::ui::ScrollView::Movement::Vertical;
    view->p_findAlreadyItem(false);
}

void ZuUIL_Vote_SituationBoard::Awake() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_TimeDesc", _timeDescLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Time", _timeLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
    ZuUIManager& ui = ZuUIManager::Instance();
    // Same order as kSituationNames, since the loop below fills slot i from name i.
    pf::Ref<pf::SceneObject>* views[] = {&_situation01Obj, &_situation02Obj, &_situation03Obj, &_situation04Obj};
    for (int i = 0; i < 4; ++i) *views[i] = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, kSituationNames[i]));
    // The captions of views 1 to 3 are all named "Label", so each is looked up under its own view,
    // not under the board. A view that was not found is skipped.
    if (pf::SceneObject* empty = _situation01Obj.Get())
        ui.SetUILabel(empty, "Label", "VOTE_MAIN_BOARD_CONTENTS_EMPTY_DESC", true);
    if (pf::SceneObject* counting = _situation02Obj.Get())
        ui.SetUILabel(counting, "Label", "VOTE_MAIN_BOARD_AGGREGATION", true);
    if (pf::SceneObject* result = _situation03Obj.Get()) {
        // The handler holds a reference it can test, so a click arriving after the board is gone
        // does nothing.
        pf::Ref<ZuUIL_Vote_SituationBoard> self(this);
        ZuUIButton::EventClick(result, "Button_Result", [self] {
            if (self) self->OnClick_Btn_Situation03_Result();
        });
        ui.SetUILabel(result, "Label", "VOTE_MAIN_BOARD_RESULT", true);
    }
    if (pf::SceneObject* ranking = _situation04Obj.Get())
        if (ZuUIScrollView* list = ZuObjectFinder::FindComponent(ranking, "ScrollView", _situation04ScrollView, false))
            list->SetTemplate(ITEM_TEMPLATE);
}

// ---------------------------------------------------------------- the sub-views and labels

void ZuUIL_Vote_SituationBoard::ShowSituation(int index) {
    // The index counts from 1, as p_shownSituation reports it. Other views keep their state: a
    // caller that changes view within the same row has to hide the old one itself.
    pf::Ref<pf::SceneObject>* views[] = {&_situation01Obj, &_situation02Obj, &_situation03Obj, &_situation04Obj};
    for (int i = 0; i < 4; ++i)
        if (i + 1 == index) ZuUIComponent::SetActive(views[i]->Get(), true);
}

int ZuUIL_Vote_SituationBoard::p_shownSituation() const {
    const pf::Ref<pf::SceneObject>* views[] = {&_situation01Obj, &_situation02Obj, &_situation03Obj, &_situation04Obj};
    // If more than one view is active, the lowest number is reported.
    for (int i = 0; i < 4; ++i)
        if (const pf::SceneObject* view = views[i]->Get(); view && view->ActiveSelf()) return i + 1;
    return 0;
}

void ZuUIL_Vote_SituationBoard::SetTitle(const std::string& text) { ZuUIComponent::SetLabel(_titleLabel.Get(), text); }
void ZuUIL_Vote_SituationBoard::SetDesc(const std::string& text) { ZuUIComponent::SetLabel(_timeDescLabel.Get(), text); }

void ZuUIL_Vote_SituationBoard::ClearTimer() {
    if (ZuUIL_ExpiredTimeLabel* timer = _timeLabel.Get()) timer->Clear(true);
}

// The countdown's target is the begin of the next row, not the end of the current one.
void ZuUIL_Vote_SituationBoard::CountTo(const std::optional<ZuVotePhase>& next) {
    ZuUIL_ExpiredTimeLabel* timer = _timeLabel.Get();
    if (!timer) return;
    if (!next) {
        timer->Clear(true);
        return;
    }
    timer->SetTimer(next->beginDtm, false, false);
}

// Blanks the board and resets the request state but keeps _curPhasaeDetail; SetData(row)
// overwrites that right after the call.
void ZuUIL_Vote_SituationBoard::Clear() {
    SetTitle("");
    SetDesc("");
    ClearTimer();
    for (pf::Ref<pf::SceneObject>* view : {&_situation01Obj, &_situation02Obj, &_situation03Obj, &_situation04Obj})
        ZuUIComponent::SetActive(view->Get(), false);
    if (ZuUIScrollView* list = _situation04ScrollView.Get()) list->Clear(false);
    // Both flags are raised so that a new open row may ask the server at once or, if the manager's
    // cool-down forbids it, draw the stored standings once.
    _needRequestApi = true;
    _needUpdateScrollView = true;
    ++_shownGeneration;
}

pf::DateTime ZuUIL_Vote_SituationBoard::GetAggregationEndTime() const {
    // With no row the latest date makes IsProgressAggregation true.
    if (!_curPhasaeDetail) return pf::DateTime::MaxValue;
    // A row beginning at 12:00:00 gives 12:00:10; the wait still shows at 12:00:09 and is over at
    // exactly 12:00:10.
    return _curPhasaeDetail->beginDtm.AddSeconds(_AGGREGATION_WAIT_TIME);
}

bool ZuUIL_Vote_SituationBoard::IsProgressAggregation() const { return pf::DateTime::Now() < GetAggregationEndTime(); }

// ---------------------------------------------------------------- the row

void ZuUIL_Vote_SituationBoard::SetData(const ZuVotePhase& row) {
    // Only the two types are compared, so a row with the same types but new dates or safe rank
    // updates the board in place, without blanking it or discarding a pending reply.
    if (!_curPhasaeDetail || _curPhasaeDetail->phaseType != row.phaseType ||
        _curPhasaeDetail->voteScheduleType != row.voteScheduleType)
        Clear();
    // Has to be stored before the open-row branch below, because IsProgressAggregation takes the
    // begin time from this member and not from the parameter.
    _curPhasaeDetail = row;
    ZuVoteManager& vote = *ZuVoteManager::Instance();
    const std::optional<ZuVotePhase> next = vote.GetNextSchedule(row);
    const std::string title = SituationBoardTitleOf(row);

    if (SituationBoardIs(row, ZuE_VOTE_SCHEDULE_TYPE::BASIC_VOTE)) {
        if (SituationBoardIs(row, ZuE_VOTE_PHASE_TYPE::PHASE_1)) {
            ShowSituation(1);
            SetTitle(LocalizationDB::Dynamic("VOTE_MAIN_BOARD_CONTENTS_EMPTY"));
        } else if (SituationBoardIs(row, ZuE_VOTE_PHASE_TYPE::VOTE_END)) {
            // The end of the vote has no next stage to announce: the title names phase 6 and the
            // return skips the description and countdown chosen from the next row.
            ShowSituation(3);
            SetTitle(LocalizationDB::StringFormat("VOTE_MAIN_BOARD_CONTENTS_6", ZuVoteManager::GetPhaseTitleFormat(6)));
            SetDesc(LocalizationDB::Dynamic("VOTE_MAIN_BOARD_TIME_7"));
            ClearTimer();
            return;
        } else {
            // The title names the phase before the row's: for a phase number of 3 it names phase
            // 2, the same phase the result button requests through PrevPhase.
            ShowSituation(3);
            SetTitle(LocalizationDB::StringFormat("VOTE_MAIN_BOARD_CONTENTS_6",
                                                  ZuVoteManager::GetPhaseTitleFormat(row.GetPhaseNum() - 1)));
        }
        // The description says what the countdown leads to, so it is picked by the next row's
        // schedule type, while CountTo uses that same row's begin.
        if (SituationBoardNextIs(next, ZuE_VOTE_SCHEDULE_TYPE::OPEN_LIVE_CUMULATIVE_VOTE))
            SetDesc(LocalizationDB::Dynamic("VOTE_MAIN_BOARD_TIME_3"));
        else if (SituationBoardNextIs(next, ZuE_VOTE_SCHEDULE_TYPE::OPEN_DEAD_LINE))
            SetDesc(LocalizationDB::Dynamic("VOTE_MAIN_BOARD_TIME_1"));
        else if (SituationBoardNextIs(next, ZuE_VOTE_SCHEDULE_TYPE::CALCULATE_TIME))
            SetDesc(LocalizationDB::StringFormat("VOTE_MAIN_BOARD_TIME_5", title));
        else
            SetDesc("");
        CountTo(next);
        return;
    }

    if (SituationBoardIs(row, ZuE_VOTE_SCHEDULE_TYPE::CALCULATE_TIME)) {
        ShowSituation(2);
        SetTitle(LocalizationDB::StringFormat("VOTE_MAIN_BOARD_CONTENTS_5", title));
        SetDesc(LocalizationDB::StringFormat("VOTE_MAIN_BOARD_TIME_6", title));
        // Counts down to this row's own end and passes the remaining span, unlike the other
        // branches, which pass a date; the span is worked out anew at each call.
        if (ZuUIL_ExpiredTimeLabel* timer = _timeLabel.Get()) timer->SetTimer(row.endDtm - pf::DateTime::Now());
        return;
    }

    const bool deadLine = SituationBoardIs(row, ZuE_VOTE_SCHEDULE_TYPE::OPEN_DEAD_LINE);
    // Any other schedule type stops here and leaves the board as Clear blanked it when the type
    // changed.
    if (!deadLine && !SituationBoardIs(row, ZuE_VOTE_SCHEDULE_TYPE::OPEN_LIVE_CUMULATIVE_VOTE)) return;

    // The branch is decided anew at each call, so the same row moves from the wait to the ranking
    // once its begin plus the wait has passed.
    if (IsProgressAggregation()) {
        ShowSituation(2);
        ZuUIComponent::SetActive(_situation04Obj.Get(), false);
        SetTitle(LocalizationDB::StringFormat(deadLine ? "VOTE_MAIN_BOARD_CONTENTS_1" : "VOTE_MAIN_BOARD_CONTENTS_3", title));
        SetDesc(LocalizationDB::Dynamic(deadLine ? "VOTE_MAIN_BOARD_TIME_2" : "VOTE_MAIN_BOARD_TIME_4"));
        if (ZuUIL_ExpiredTimeLabel* timer = _timeLabel.Get()) timer->SetTimer(GetAggregationEndTime(), false, false);
        return;
    }
    // The move from wait to ranking happens within one row, so no Clear runs and the waiting view
    // must be hidden here.
    ZuUIComponent::SetActive(_situation02Obj.Get(), false);
    ShowSituation(4);
    SetTitle(LocalizationDB::StringFormat(deadLine ? "VOTE_MAIN_BOARD_CONTENTS_2" : "VOTE_MAIN_BOARD_CONTENTS_4", title));
    if (SituationBoardNextIs(next, ZuE_VOTE_SCHEDULE_TYPE::OPEN_LIVE_CUMULATIVE_VOTE))
        SetDesc(LocalizationDB::Dynamic("VOTE_MAIN_BOARD_TIME_3"));
    else if (SituationBoardNextIs(next, ZuE_VOTE_SCHEDULE_TYPE::CALCULATE_TIME))
        SetDesc(LocalizationDB::StringFormat("VOTE_MAIN_BOARD_TIME_5", title));
    CountTo(next);

    // A request that never answered (the runner calls nothing back on a
    // failure) stops blocking after one cool-down.
    if (!_needRequestApi &&
        pf::DateTime::Now() - _requestSentAt >= pf::TimeSpan::FromSeconds(ZuVoteManager::UPDATE_SITUATION_BOARD_COOLTIME))
        _needRequestApi = true;
    // The manager is asked only when no request of this board is pending. When it refuses, the
    // stored standings may still be drawn below.
    if (_needRequestApi && vote.NeedUpdateSituationBoard()) {
        _needRequestApi = false;
        // The reply will fill the list itself, so the stored standings need not be drawn
        // meanwhile.
        _needUpdateScrollView = false;
        RequestRanking(row);
    } else if (_needUpdateScrollView) {
        // Lowered before drawing, so the stored list is laid out once after a Clear and not at
        // every call.
        _needUpdateScrollView = false;
        if (const auto& stored = vote.p_votePhaseCharacter())
            SetData(stored, static_cast<ScheduleType>(row.voteScheduleType), row.safeRank);
    }
}

void ZuUIL_Vote_SituationBoard::RequestRanking(const ZuVotePhase& row) {
    // The cool-down that frees an unanswered request is measured from this moment, so it is set
    // before sending.
    _requestSentAt = pf::DateTime::Now();
    pf::Ref<ZuUIL_Vote_SituationBoard> self(this);
    // Copied by value into the callback; any Clear before the reply raises the member and makes
    // the two differ.
    const std::uint32_t generation = _shownGeneration;
    VoteApi::RequestPhaseSchedule(
        static_cast<PhaseType>(row.phaseType), static_cast<ScheduleType>(row.voteScheduleType),
        [self, generation](const VoteApi::ZuVotePhaseCastResult& reply) {
            auto standings = std::make_shared<Standings>(reply.votePhaseCast);
            // Stored ahead of the checks below, so the standings are kept for later use even if
            // the board is gone or shows another row.
            ZuVoteManager::Instance()->SetVotePhaseCharacter(standings);
            if (!self) return;
            // Lowered by SetData when the request was sent; any reply raises it again, even one
            // whose standings are not drawn.
            self->_needRequestApi = true;
            if (generation != self->_shownGeneration || !self->_curPhasaeDetail) return;
            // An unchanged generation means the same phase and schedule type, but the safe rank
            // may have been updated since sending, so it is read from the row shown now.
            const ZuVotePhase& shown = *self->_curPhasaeDetail;
            self->SetData(standings, static_cast<ScheduleType>(shown.voteScheduleType), shown.safeRank);
        });
}

// ---------------------------------------------------------------- the ranking

void ZuUIL_Vote_SituationBoard::SetData(const std::shared_ptr<Standings>& characters, ScheduleType scheduleType,
                                        std::int32_t safeRank) {
    if (!characters) return;
    Standings& list = *characters;
    bool hideCutLine = false;
    if (scheduleType == ScheduleType::OPEN_DEAD_LINE) {
        // Ranks better than the safe rank are taken out of the shared list itself. Running this
        // again with the same safe rank removes nothing more.
        std::erase_if(list, [safeRank](const auto& c) { return c.rank < safeRank; });
        hideCutLine = true;
    } else if (scheduleType != ScheduleType::OPEN_LIVE_CUMULATIVE_VOTE) {
        return;
    }
    // Characters of equal rank keep the order they had in the list.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
    std::int64_t total = 0;
    // Summed after the removal, so the shares describe only the rows that are listed.
    for (const auto& c : list) total += c.voteCount;
    std::vector<ZuUIL_Vote_Item::ItemData> rows;
    rows.reserve(list.size());
    for (const auto& c : list) {
        ZuUIL_Vote_Item::ItemData row;
        // With a safe rank of 3 in a dead-line row, ranks 1 and 2 are gone, rank 3 is listed as
        // unknown and rank 4 onwards is shown openly.
        row.isUnknownCharacter = hideCutLine && c.rank == safeRank;
        row.voteResultCharacter = c;
        // A fraction from 0 to 1 for non-negative counts, not a number out of 100: remaining votes
        // of 120 and 80 give 0.6 and 0.4.
        row.voteCountPercent = total > 0 ? static_cast<float>(c.voteCount) / static_cast<float>(total) : 0.f;
        rows.push_back(row);
    }
    if (ZuUIScrollView* view = _situation04ScrollView.Get()) view->SetData(rows, true, false);
}

// ---------------------------------------------------------------- the results button

ZuUIL_Vote_SituationBoard::PhaseType ZuUIL_Vote_SituationBoard::PrevPhase(PhaseType phase) {
    // The enumeration also declares NONE below REST, which is no phase.
    if (phase == PhaseType::VOTE_END) return PhaseType::PHASE_6;
    // Subtracting one relies on PHASE_1 to PHASE_6 having consecutive values. PHASE_3 gives
    // PHASE_2; PHASE_1 is kept out of the range and falls through to REST.
    if (phase > PhaseType::PHASE_1 && phase <= PhaseType::PHASE_6) return static_cast<PhaseType>(static_cast<std::int32_t>(phase) - 1);
    return PhaseType::REST;
}

void ZuUIL_Vote_SituationBoard::OnClick_Btn_Situation03_Result() {
    // The button belongs to the view that only timeline rows show, so a click under any other row,
    // or before the first one, is ignored.
    if (!_curPhasaeDetail || !SituationBoardIs(*_curPhasaeDetail, ZuE_VOTE_SCHEDULE_TYPE::BASIC_VOTE)) return;
    // The finished vote has its own result scene, so PrevPhase's VOTE_END case is not reached from
    // here.
    if (SituationBoardIs(*_curPhasaeDetail, ZuE_VOTE_PHASE_TYPE::VOTE_END)) {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Vote_Result, ZuE_UI_PART::None);
        return;
    }
    const PhaseType phase = PrevPhase(static_cast<PhaseType>(_curPhasaeDetail->phaseType));
    // Only the phase is captured, so the popup can open even if the board has changed row or gone
    // by the time of the reply.
    VoteApi::RequestPhaseResult(phase, [phase](const VoteApi::ZuVotePhaseResult& reply) {
        // A phase without results opens nothing.
        if (reply.votePhaseResult.empty()) return;
        auto* popup = ZuUIPopupManager::Instance().p_votePreliminaryResults();
        if (!popup) return;
        ZuUIL_Vote_PreliminaryResultsPopup::PopupData data;
        data.phaseType = phase;
        data.scheduleType = ScheduleType::CALCULATE_TIME;
        data.votePhaseResult = reply.votePhaseResult;
        popup->SetData(std::any(data));
    });
}
