#pragma once
// The reward track of the season pass's detail screen (its child
// "Compensation"): one step item per step of the episode on a horizontal
// track, the reached step and the points towards the next one, a preview of
// the next special reward beyond the visible part of the track, and the
// claim-all, pass-quest and purchase buttons. After points were bought it
// counts the level panel up one step per 1.5 s.
//
// - Init once when the detail screen starts; SetData on every load or
//   refresh. The detail screen calls SetStepUp before SetData, so the step-up
//   starts from the progress still bound here.
// - The step check (every 0.7 s) and the step-up run while the panel shows;
//   hiding the panel stops both and plays "Default" on the level panel.
// - The panel never changes the pass itself: the claim-all, the quests and
//   the purchases go through the pass manager and its popups, whose refresh
//   reloads the detail screen.
//
// Decided: a claim-all whose request fails shows no "ZOVUZAPASS_SP_05" (its
// success message): the manager logs the failure and the request runner
// reports it; the track keeps its state, as no refresh follows.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/ZovuzaPassRecords.h"
#include "data/records/ZovuzaPassReward.h"
#include "data/tables/ZovuzaPassDB.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animator;
class SceneObject;
namespace ui {
class Label;
class Slider;
class Sprite;
} // namespace ui
} // namespace pf
class ZuUIButton;
class ZuUIScrollView;
class ZuUIL_ExpiredTimeLabel;
class ZuUIL_ZovuzaPassReward;
class ZuUIL_ZovuzaPassPaidReward;

class ZuUIL_ZovuzaPassCompensation : public pf::ScriptBehaviour {
public:
    using ZovuzaPassProgress = Duskwarden::Model::ZovuzaPassProgress;
    using ZovuzaPassReward = Duskwarden::Model::ZovuzaPassReward;

    static constexpr std::int32_t PAID_PRICE = 100; // points per step
    static constexpr float STEP_UP_ANIMATION_TIME = 1.5f;
    static constexpr float POINT_UP_ANIMATION_TIME = 0.3f;
    static constexpr float POINT_SLIDER_TIME = 0.5f;
    static constexpr int MIN_AVAILABLE_REWARD_COUNT = 2;
    static constexpr float CURRENT_STEP_CHECK_TIME = 0.7f;
    static constexpr std::int32_t CLEAR_POINT = 6000; // an episode's last step
    static constexpr const char* STEP_UP_ANIMATION_STATUS = "DefaultStart";
    static constexpr const char* ITEM_TEMPLATE = "UIL_ZovuzaPass_Item";
    static constexpr const char* STEP_UP_EFFECT = "UIL_ZovuzaPass_StepUpEffect";
    static constexpr float ITEM_WIDTH = 150.f;

    // A step of the special preview: the free and the paid row of the step.
    struct SpecialStep {
        std::int32_t step = 0;
        std::optional<ZovuzaPassData> normalData;
        std::optional<ZovuzaPassData> paidData;
    };

    // The panel's children under `root` (the detail screen's "Compensation").
    static void BuildTemplate(pf::SceneObject& root);
    // The level panel's states "Default", "DefaultStart" and "DefaultStop".
    static void BuildLevelAnimator(pf::SceneObject& panel);

    void Init();
    void SetData(const ZovuzaPassProgress& progress, const std::vector<ZovuzaPassReward>& rewardList,
                 std::int32_t status, bool isGoLastStep);
    void SetStepUp(const ZovuzaPassProgress& progress);
    void SetProgressPoint(std::int32_t nextPoint, bool isPaid);
    void GoStep(std::int32_t step);
    void SetSpecialStep(std::int32_t currentStep, const std::vector<SpecialStep>& dataDic,
                        const std::vector<ZovuzaPassReward>& rewardList);
    // The special steps of the rows: step 1 and rows without a special reward
    // left out, in order of first appearance, a later row of a step
    // replacing its entry where it stands.
    static std::vector<SpecialStep> BuildSpecialSteps(const std::vector<ZovuzaPassData>& rows);

    void OnClickBuyPassButton();
    void ShowYVPassPopup() { OnClickBuyPassButton(); }
    void OnClickZovuzaQuestButton();
    void OnClickAllRewardButton();

    // --- what the screen and its tests read ---
    const std::optional<ZovuzaPassProgress>& p_bindProgress() const { return _bindProgress; }
    std::int32_t p_currentStatus() const { return _currentStatus; }
    const std::vector<ZuZovuzaPassItemInfo>& p_itemInfoList() const { return _itemInfoList; }
    std::int32_t p_currentShowStep() const { return _currentShowStep; }
    bool p_isStepUpRunning() const { return _stepUpRoutine.IsRunning(); }
    bool p_isStepCheckRunning() const { return _checkStepRoutine.IsRunning(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    ZuUIL_ZovuzaPassReward* p_specialReward() const;
    ZuUIL_ZovuzaPassPaidReward* p_specialPaidReward() const;

    void OnDisable() override;

private:
    pf::Routine RunCheckCurrentStep(std::vector<ZovuzaPassData> dataList, std::vector<ZovuzaPassReward> rewardList);
    pf::Routine RunStepUpAnimation(std::int32_t upCount);
    pf::Routine RunPointSliderAnimation();
    void PlayLevelState(const char* state, bool fromStart);
    static const ZovuzaPassReward* FindReward(const std::vector<ZovuzaPassReward>& rewards, std::int32_t step,
                                              bool paid);

    pf::Ref<pf::Animator> _stepAnimator;
    pf::Ref<pf::ui::Label> _currentLevelLabel;
    pf::Ref<pf::ui::Label> _nextLevelLabel;
    pf::Ref<pf::ui::Label> _specialLevelLabel;
    pf::Ref<pf::SceneObject> _specialReward;
    pf::Ref<pf::SceneObject> _specialPaidReward;
    pf::Ref<pf::ui::Sprite> _conditionSprite;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _expiredTimeLabel;
    pf::Ref<pf::ui::Label> _timeLabel;
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::ui::Slider> _progressSlider;
    pf::Ref<pf::SceneObject> _infoObject;
    pf::Ref<pf::SceneObject> _shortBackground;
    pf::Ref<pf::SceneObject> _longBackground;
    pf::Ref<ZuUIButton> _paidPointButton;
    pf::Ref<ZuUIButton> _receiveAllButton;
    pf::Ref<pf::SceneObject> _yvPassButton;
    pf::Ref<pf::ui::Label> _yvPassButtonLabel;
    pf::Ref<pf::SceneObject> _pointSliderEffect;
    pf::Ref<ZuUIScrollView> _scrollView;

    std::vector<ZuZovuzaPassItemInfo> _itemInfoList;
    std::optional<ZovuzaPassProgress> _bindProgress;
    std::int32_t _currentStatus = 0;
    float _itemWidth = ITEM_WIDTH;
    float _scrollViewMinX = 0.f;
    std::int32_t _currentShowStep = 0;
    pf::RoutineHandle _checkStepRoutine;
    pf::RoutineHandle _stepUpRoutine;
};
