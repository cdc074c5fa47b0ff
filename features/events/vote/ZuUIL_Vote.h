#pragma once
// The vote's main screen (L_Vote, "UIL_Vote"): the current phase's title and
// dates, the situation board, the vote button (dimmed while voting is
// closed: counting time and the vote's end) and, during a live cumulative
// window after the board's opening wait, the seconds to the board's next
// refresh. Its buttons lead to the schedule panel, the voting screen, the
// shop, the ranking and privilege screens and the guide. Shown, it starts
// the vote-end watch and refreshes itself at once and then once a second.
//
// Decided: an instant in which no timeline row is current keeps the title
// and the dates as they were; without any current row voting counts as
// closed (the dimmed button refuses with "VOTE_BTN_DISABLE_POPUP"), the
// board keeps its last row and the countdown hides.
#include <optional>

#include "features/events/vote/ZuVoteManager.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIScene.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
} // namespace ui
} // namespace pf
class ZuUIL_Vote_SituationBoard;

class ZuUIL_Vote : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Vote";
    static constexpr float REFRESH_PERIOD = 1.f;

    static void BuildTemplate(pf::SceneObject& root);

    void OnClick_Btn_Schedule();
    void OnClick_Btn_Shop();
    void OnClick_Btn_Privilege();
    void OnClick_Btn_Ranking();
    void OnClick_Btn_Help();
    void OnClick_Btn_Vote();

    // One refresh from the rows current now.
    void Refresh();

    ZuUIL_Vote_SituationBoard* p_situationBoard() const { return _situationBoard.Get(); }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::ui::Label* p_scheduleLabel() const { return _scheduleLabel.Get(); }
    pf::SceneObject* p_renewalTimeObj() const { return _renewalTimeObj.Get(); }
    pf::ui::Label* p_renewalTimeLabel() const { return _renewalTimeLabel.Get(); }
    pf::SceneObject* p_voteNormalBtn() const { return _voteNormalBtn.Get(); }
    pf::SceneObject* p_voteDimdBtn() const { return _voteDimdBtn.Get(); }
    pf::SceneObject* p_schedulePanel() const { return _schedulePanel.Get(); }

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART partType) override;
    void _CloseScene() override;
    bool _OnBack() override;

private:
    pf::Routine UpdateUI();
    void SetUI(const std::optional<ZuVotePhase>& cur, const std::optional<ZuVotePhase>& detail);
    void SetRenewalTimeUI(const std::optional<ZuVotePhase>& detail);

    pf::Ref<pf::ui::Label> _titleLabel, _scheduleLabel, _renewalTimeLabel;
    pf::Ref<pf::SceneObject> _renewalTimeObj, _voteNormalBtn, _voteDimdBtn, _schedulePanel;
    pf::Ref<ZuUIL_Vote_SituationBoard> _situationBoard;
};
