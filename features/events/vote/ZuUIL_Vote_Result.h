#pragma once
// The vote's final result show (L_Vote_Result, "UIL_Vote_Result"). Shown, it
// asks for the final result ("/vote/finalResult") and a second later plays
// the state "Start", whose clip calls the event methods below. The cards of
// the leading characters count along the winner's day curve over the ten
// days of the final count; a card stops, greyed with a stamp, once the count
// passes its own total; the winner's card ends the count and, 3 s later,
// "End" shows the winner's close-up with the total over all vote phases and
// one bar per phase (full at 500,000 votes). Skip (the button or the back
// key) jumps to "End"; once the close button shows, the back key leaves.
//
// Decided:
// - A skip stops every card's count and "End" plays once a showing: a count
//   still running after a skip would play "End" a second time.
// - Without a card bound to the winner (more characters tied at the top than
//   cards) the show still ends: the count's last day starts the 3 s wait.
// - A winner's card whose count lands exactly on its total on the last day
//   stops as if it had passed it.
// - Counts are kept in 64 bits and shown as doubles: a running total past
//   2^31 neither wraps nor loses whole votes below 2^53.
// - The result of an earlier showing is dropped when a new one is set, so a
//   character absent from the new reply cannot win it.
// - A bar's speed of 0 or less draws the bar at once.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/events/vote/VoteShow.h"
#include "net/api/VoteApi.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"
#include "ui/ZuUIScene.h"

namespace pf {
class Animator;
class ParticleSystem;
class SceneObject;
class Transform;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuUIL_Vote_Result;

using ZuVoteCurve = std::vector<std::int64_t>;

// One card: counts the shared curve day by day and stops once past its own total.
class ZuUIL_Vote_Result_CharacterItem : public pf::ScriptBehaviour {
public:
    static constexpr float DAY_SECONDS = 0.8f;
    static constexpr float GREY_SECONDS = 0.5f;

    void Init();
    void SetTexture(std::int32_t characterClass);
    void Unbind();
    void SetData(std::shared_ptr<const ZuVoteCurve> dayCurve, double total);
    bool IsSameCharacter(std::int32_t characterClass) const { return _bindCharacterClass == characterClass; }
    void StartVote();
    void StopCount();
    void SetLabel(double count);
    void SetLabel(const std::string& text);
    void SetColor(pf::Color color);
    int GetCurrentDay() const { return _days; }

    std::int32_t p_bindCharacterClass() const { return _bindCharacterClass; }
    double p_resultVoteCount() const { return _resultVoteCount; }
    pf::ui::Label* p_label() const { return _label.Get(); }
    pf::ui::TextureWidget* p_texture() const { return _texture.Get(); }
    pf::SceneObject* p_winEffect() const { return _winEffect.Get(); }
    bool p_stopped() const { return _stopped; }

    float fill = 1.f;

    void Update() override;
    void OnDisable() override;

private:
    pf::Routine VoteStart(int day);
    pf::Routine VoteResult();
    ZuUIL_Vote_Result* Screen() const;
    void Report(double value);

    pf::Ref<pf::ui::TextureWidget> _texture;
    pf::Ref<pf::ui::Label> _label;
    pf::Ref<pf::SceneObject> _winEffect;
    std::int32_t _bindCharacterClass = 0;
    double _resultVoteCount = 0.0;
    std::shared_ptr<const ZuVoteCurve> _voteList;
    float _duration = DAY_SECONDS;
    int _days = 1;
    bool _stopped = false;
};

// The day counter: follows the screen's day while it is 1 to 10.
class ZuUIL_Vote_Result_Days : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    pf::Ref<pf::ui::Label> _dayLabel;
};

// The winner's total over all phases, counted up in 3.2 s when shown.
class ZuUIL_Vote_Result_TotalCount : public pf::ScriptBehaviour {
public:
    static constexpr float COUNT_SECONDS = 3.2f;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    pf::Routine TotalValue();
    pf::Ref<pf::ui::Label> totalCountLabel;
};

// One phase's bar: the winner's votes over 500,000, its count and rank.
class ZuUIL_Vote_Result_WinnerGraph : public pf::ScriptBehaviour {
public:
    static constexpr double FULL_VOTES = 500000.0;

    static std::string RankText(int rank);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int award_number = 0;
    float speed = 1.f;

    pf::Transform* p_graph() const { return graph_tr.Get(); }
    pf::ui::Label* p_voteCountLabel() const { return voteCount_label.Get(); }
    pf::ui::Label* p_rankLabel() const { return rank_label.Get(); }

private:
    pf::Routine GraphAnimation();

    std::int64_t _vote_fin = 0;
    double _vote = 0.0;
    double _vote_per = 0.0;
    pf::Ref<pf::Transform> graph_tr;
    pf::Ref<pf::ui::Label> voteCount_label, rank_label;
};

class ZuUIL_Vote_Result : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_Result";
    static constexpr float DAY_DURATION = 0.5f;
    static constexpr float START_DELAY = 1.f;
    static constexpr float RESULT_WAIT = 3.f;
    static constexpr int LAST_DAY = 10;

    static void BuildTemplate(pf::SceneObject& root);

    void SetData(std::vector<VoteResultEffect>& list);
    void SetWinCharacter(std::int32_t characterClass);
    void StartAnimation();
    void PlayAnimation(const std::string& name);
    void OnClickSkipButton();
    void reset();

    std::int64_t GetWinnerPhaseVoteCount(int phaseIndex) const;
    int GetWinnerPhaseAward(int phaseIndex) const;
    std::shared_ptr<const ZuVoteCurve> GetWinnerVote() const;
    double GetWinnerTotalVoteCount() const { return _winnerTotalVoteCount; }
    int GetCurrentDay() const { return _day; }
    void SetVote(std::int32_t characterClass, std::int64_t count) { _characterVoteCountingDic[characterClass] = count; }
    bool IsWinner(std::int32_t characterClass) const { return characterClass != 0 && characterClass == _voteWinner; }
    bool HasWinnerCard() const { return static_cast<bool>(_cacheWinnerItem); }
    // The winner's card stopped (or the count ended without one): after the
    // wait the sounds stop and "End" plays, once a showing.
    void BeginResult();

    // Animation events.
    void votestart();
    void soundfx(int effect);
    void loopfx(int effect) { (void)effect; }
    void playfx();
    void playvoice();
    void ring();
    void ringring();

    std::int32_t p_voteWinner() const { return _voteWinner; }
    bool p_endPlayed() const { return _stage.EndPlayed(); }
    const std::vector<ZuUIL_Vote_Result_CharacterItem*>& p_cards() const { return _awardCharacterList; }
    ZuUIL_Vote_Result_CharacterItem* p_winnerCard() const { return _cacheWinnerItem.Get(); }
    pf::ui::Label* p_totalVoteLabel() const { return _totalVoteLabel.Get(); }
    pf::ui::Label* p_winTextLabel() const { return _winTextLabel.Get(); }
    pf::ui::Label* p_winnerNameLabel() const { return _winnerNameLabel.Get(); }
    pf::SceneObject* p_closeButton() const { return _closeButton.Get(); }
    pf::Animator* p_animator() const { return _animator.Get(); }

    void LateUpdate() override;

protected:
    void _OnCreate() override;
    void _ChangeScene(ZuE_UI_PART partType) override;
    void _CloseScene() override;
    bool _OnBack() override;

private:
    pf::Routine DelayedStart();
    double OwnTotal(std::int32_t characterClass) const;

    std::int32_t _voteWinner = 0;
    int _voteWinnerSkinCode = 0;
    double _winnerTotalVoteCount = 0.0;
    pf::Ref<ZuUIL_Vote_Result_CharacterItem> _cacheWinnerItem;
    int _day = 1;
    // In the order the ranking added them: the winner is chosen by that order.
    std::vector<std::pair<std::int32_t, std::shared_ptr<const ZuVoteCurve>>> _voteResultDic;
    std::map<int, std::int64_t> _winnerVoteDic;
    std::map<int, int> _winnerAwardDic;
    std::map<std::int32_t, std::int64_t> _characterVoteCountingDic;
    std::vector<ZuUIL_Vote_Result_CharacterItem*> _awardCharacterList;
    pf::Ref<pf::ui::Label> _totalVoteLabel, _winTextLabel, _winnerNameLabel;
    pf::Ref<pf::ui::TextureWidget> _winnerTexture;
    pf::Ref<pf::Animator> _animator;
    pf::Ref<pf::ParticleSystem> _particleSystem;
    pf::Ref<pf::SceneObject> _closeButton;
    vote_show::Stage _stage{RESULT_WAIT};
};
