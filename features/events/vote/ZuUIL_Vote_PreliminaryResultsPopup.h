#pragma once
// A phase's counted standings ("UIL_Vote_PreliminaryResultsPopup"), revealed
// one row after another from rank 1 down, each row dropping in with its
// animation and a sound and marked in (rank within the phase's safe ranks)
// or out. The drops speed up from 2 to 5 towards the cut line; the rows out
// drop at 5. The skip button completes the reveal at once; while it plays,
// neither the close nor the back key closes the popup. The music pauses
// while the popup shows.
//
// Decided:
// - A share of a list whose votes sum to 0 reads 0.
// - Without the schedule row that gives the safe rank the safe rank is 0:
//   every row is out.
// - The reveal walks the list's item objects by position; rows past the
//   last item object are left out of the reveal.
#include <any>
#include <cstdint>
#include <vector>

#include "data/records/TournamentRecords.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIPopup.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class BoxCollider2D;
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuAnimator;
class ZuUIScrollView;
class ZuUISlider;

class ZuUIL_Vote_PreliminaryResultsPopup_Item : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_PreliminaryResultsPopup_Item";
    static constexpr const char* ANIM_STATE = "Ani_Vote_PreliminaryResults_Item";
    static constexpr float ANIM_LENGTH = 0.5f;

    struct ItemData {
        bool isSafe = false;
        Duskwarden::Model::ZuVoteResultCharacter resultCharacter;
        float voteRate = 0.f;
    };

    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    void SetData(const std::any& data) override;
    void PlayAnim(float speed, bool playToEnd);
    float GetPlayingAnimTime() const;
    void EnableCollider(bool enabled);
    pf::Vector2 GetItemSize() const;
    bool IsSafe() const { return _data && _data->isSafe; }

    // The speed the last PlayAnim set; 0 before any.
    float p_lastSpeed() const { return _lastSpeed; }
    bool p_lastPlayedToEnd() const { return _lastPlayedToEnd; }
    int p_playCount() const { return _playCount; }
    pf::ui::Label* p_rankingLabel() const { return _rankingLabel.Get(); }
    pf::ui::Sprite* p_resultSprite() const { return _resultSprite.Get(); }
    pf::ui::Sprite* p_resultLightSprite() const { return _resultLightSprite.Get(); }
    pf::ui::Label* p_votesLabel() const { return _votesLabel.Get(); }
    ZuUISlider* p_slider() const { return _slider.Get(); }

protected:
    void _Init() override;
    void _Clear() override;

private:
    pf::Ref<ZuAnimator> _animator;
    pf::Ref<pf::BoxCollider2D> _collider;
    pf::Ref<pf::ui::TextureWidget> _characterTexture;
    pf::Ref<pf::ui::Label> _rankingLabel, _nameLabel, _votesLabel;
    pf::Ref<pf::ui::Sprite> _resultLightSprite, _resultSprite;
    pf::Ref<ZuUISlider> _slider;
    std::optional<ItemData> _data;
    float _lastSpeed = 0.f;
    bool _lastPlayedToEnd = false;
    int _playCount = 0;
};

class ZuUIL_Vote_PreliminaryResultsPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_PreliminaryResultsPopup";
    static constexpr const char* TITLE_KEY = "VOTE_DROPOUT_RESULT_TITLE";
    static constexpr float MIN_SPEED = 2.f;
    static constexpr float MAX_SPEED = 5.f;
    static constexpr float SKIP_SPRING = 25.f;

    struct PopupData {
        Duskwarden::Model::ZuE_VOTE_PHASE_TYPE phaseType = Duskwarden::Model::ZuE_VOTE_PHASE_TYPE::NONE;
        Duskwarden::Model::ZuE_VOTE_SCHEDULE_TYPE scheduleType = Duskwarden::Model::ZuE_VOTE_SCHEDULE_TYPE::NONE;
        std::vector<Duskwarden::Model::ZuVoteResultCharacter> votePhaseResult;
    };

    static void BuildTemplate(pf::SceneObject& root);

    // The popup's close, only while the reveal is not playing.
    void Close() override;
    void OnClick_Btn_Skip() { _isSkipClicked = true; }

    bool p_isPlaying() const { return _isPlaying; }
    pf::SceneObject* p_skipButton() const { return _skipBtn.Get(); }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    // The visible count of the running reveal.
    int p_visibleCount() const { return _visibleCount; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void _OnCreate() override;
    bool _OnBack() override { return _isPlaying; }
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    pf::Routine PlayItemsAnim(int dataCount, std::int32_t safeRank);
    void EnableTouches(bool enabled);

    pf::Ref<pf::SceneObject> _skipBtn;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<pf::BoxCollider2D> _dragCollider;
    bool _isSkipClicked = false;
    bool _isPlaying = false;
    int _visibleCount = 0;
};
