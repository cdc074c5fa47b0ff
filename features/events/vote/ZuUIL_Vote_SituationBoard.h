#pragma once
// The board of the vote's main screen: where the character vote stands now.
// The main screen hands it the current schedule row once a second; by the
// row's schedule and phase type it shows one of four sub-views: nothing yet
// (the first phase's timeline row), the counting wait (a counting row, and
// the first 10 s of an open row), the last phase's results behind a button
// (the other timeline rows), or the live ranking with each character's share
// (an open row after its wait). The ranking is fetched at most once per 30 s,
// paced by the vote manager's cool-down.
//
// Decided:
// - A share of a list whose votes sum to 0 reads 0.
// - The request runner calls nothing back for a failed ranking request, so
//   a request without a reply frees the board again once one cool-down has
//   passed since it was sent: the board asks again instead of showing the
//   last ranking for the rest of the row.
// - A row with no next row to count to (GetNextSchedule finds none) shows no
//   countdown; a timeline row then has an empty description.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/records/TournamentRecords.h"
#include "features/events/vote/ZuVoteManager.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/DateTime.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
} // namespace ui
} // namespace pf
class ZuUIL_ExpiredTimeLabel;
class ZuUIScrollView;

class ZuUIL_Vote_SituationBoard : public pf::ScriptBehaviour {
public:
    using PhaseType = Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;
    using ScheduleType = Duskwarden::Model::ZuE_VOTE_SCHEDULE_TYPE;
    using Standings = ZuVoteManager::Standings;

    // Seconds after an open row's begin during which the counting wait shows.
    static constexpr int _AGGREGATION_WAIT_TIME = 10;
    static constexpr const char* ITEM_TEMPLATE = "UIL_Vote_Item";

    // The board's children under `root` (the component is added by the caller).
    static void BuildTemplate(pf::SceneObject& root);

    // Shows the board for the row (once a second from the main screen).
    void SetData(const ZuVotePhase& row);
    // Fills the ranking list from the standings (the manager's own list: the
    // removal of a dead-line row's hidden ranks stays in it).
    void SetData(const std::shared_ptr<Standings>& characters, ScheduleType scheduleType, std::int32_t safeRank);
    void Clear();
    // Now is before GetAggregationEndTime().
    bool IsProgressAggregation() const;
    // The shown row's begin plus the wait; the latest date without a row.
    pf::DateTime GetAggregationEndTime() const;
    void OnClick_Btn_Situation03_Result();
    // The phase before the given one along REST, PHASE_1 ... PHASE_6,
    // VOTE_END; REST stays REST (so does a value outside that list).
    static PhaseType PrevPhase(PhaseType phase);

    // The sub-view shown (1 to 4); 0 for none.
    int p_shownSituation() const;
    const std::optional<ZuVotePhase>& p_curPhaseDetail() const { return _curPhasaeDetail; }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::ui::Label* p_timeDescLabel() const { return _timeDescLabel.Get(); }
    ZuUIL_ExpiredTimeLabel* p_timeLabel() const { return _timeLabel.Get(); }
    ZuUIScrollView* p_scrollView() const { return _situation04ScrollView.Get(); }

    void Awake() override;

private:
    void ShowSituation(int index);
    void SetTitle(const std::string& text);
    void SetDesc(const std::string& text);
    void ClearTimer();
    void CountTo(const std::optional<ZuVotePhase>& next);
    void RequestRanking(const ZuVotePhase& row);

    pf::Ref<pf::ui::Label> _timeDescLabel;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _timeLabel;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::SceneObject> _situation01Obj, _situation02Obj, _situation03Obj, _situation04Obj;
    pf::Ref<ZuUIScrollView> _situation04ScrollView;
    std::optional<ZuVotePhase> _curPhasaeDetail;
    bool _needRequestApi = true;
    bool _needUpdateScrollView = true;
    pf::DateTime _requestSentAt = pf::DateTime::MinValue;
    // Counts the Clear calls, so a reply to a request of an earlier row does
    // not fill the list of the row shown now.
    std::uint32_t _shownGeneration = 0;
};
