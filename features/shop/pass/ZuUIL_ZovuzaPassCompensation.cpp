/*
 * Runs the reward track of an episode: SetData joins the table's rows with the claimed rewards
 * into one scroll item per step and sets the buttons, timer and progress bar to match the status.
 * It also starts a polling routine that previews the next special reward beyond the visible steps.
 * SetStepUp animates a rise in level, measured from the record that SetData bound last.
 * _bindProgress and _currentStatus are shared state that the button handlers read, and OnDisable
 * drops both routines so that the next SetData can start afresh.
 */
#include "features/shop/pass/ZuUIL_ZovuzaPassCompensation.h"

#include <any>
#include <cmath>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuConstants.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/GameDB.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassPaidReward.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassReward.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/DateTime.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUIWrapContent.h"

namespace {

using Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;
using Status = ZuE_ZOVUZA_PASS_STATUS;

// Statuses reach SetData and are kept in _currentStatus as integers, so each comparison goes
// through this cast.
constexpr std::int32_t TrackCode(Status status) { return static_cast<std::int32_t>(status); }

const ZovuzaPassDB* TrackTable() { return GameDB::zovuzaPass(); }

// A missing row and a row without goods both count as not special.
bool IsSpecialRow(const std::optional<ZovuzaPassData>& row) {
    return row && row->goods && row->goods->IsZovuzaPassSpecialReward();
}

// The result can be null, and callers test it before showing a message.
dw::IMessageBox* TrackBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

void SetTrackLabel(pf::SceneObject* parent, const char* child, const std::string& key) {
    // A missing parent or label is passed over, which lets Init hand in lookup results unchecked.
    if (!parent) return;
    if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(parent, child, false))
        label->SetText(LocalizationDB::Dynamic(key));
}

} // namespace

// ---------------------------------------------------------------- template

void ZuUIL_ZovuzaPassCompensation::BuildLevelAnimator(pf::SceneObject& panel) {
    // One controller is built on first use and shared by later panels; each panel still gets an
    // animator of its own.
    static pf::Ref<pf::AnimatorController> cached;
    if (!cached) {
        auto* controller = pf::AnimatorController::Create("zovuzapass_level");
        auto& layer = controller->Layer(0);
        layer.AddState("Default", pf::AnimationClip::Create("zovuzapass_level_default", 0.f)).defaultState = true;
        // The clip lasts STEP_UP_ANIMATION_TIME, the same constant RunStepUpAnimation waits for in
        // each round, so one step's clip ends as the next begins.
        layer.AddState(STEP_UP_ANIMATION_STATUS,
                       pf::AnimationClip::Create("zovuzapass_level_start", STEP_UP_ANIMATION_TIME));
        layer.AddState("DefaultStop", pf::AnimationClip::Create("zovuzapass_level_stop", 0.f));
        cached = pf::Ref<pf::AnimatorController>(controller);
    }
    panel.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(cached.Get());
}

void ZuUIL_ZovuzaPassCompensation::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    constexpr int depth = 20;

    pf::SceneObject* level = Place(root, "Panel_Level", -480, 200);
    BuildLevelAnimator(*level);
    Caption(*level, "Label_CurrentLv", -30, 0, depth);
    Caption(*level, "Label_NextLv", 30, 0, depth);

    // The preview's buttons are reward buttons of their own (no track).
    pf::SceneObject* special = Place(root, "Special", 480, 0);
    Caption(*special, "Label_Lv", 0, 120, depth);
    pf::SceneObject* free = Place(*special, "Btn_FreeItem", 0, 60);
    ZuUIL_ZovuzaPassReward::BuildChildren(*free);
    free->AddComponent<ZuUIL_ZovuzaPassReward>();
    pf::SceneObject* paid = Place(*special, "Btn_YVItem", 0, -60);
    ZuUIL_ZovuzaPassPaidReward::BuildChildren(*paid);
    paid->AddComponent<ZuUIL_ZovuzaPassPaidReward>();

    pf::SceneObject* info = Place(root, "IsmpassInfo", -200, 200);
    Hit<pf::ui::Sprite>(*info, "Sprite_Condition", 0, 0, 600, 120, depth - 1);
    Place(*info, "Label_Time", 0, 40)->AddComponent<ZuUIL_ExpiredTimeLabel>();
    Caption(*info, "Label_Desc", 0, 0, depth);
    pf::SceneObject* bar = Place(*info, "Slider_Progress", 0, -30);
    auto* background = bar->AddComponent<pf::ui::Sprite>();
    background->SetDepth(depth);
    pf::SceneObject* fill = Place(*bar, "Sprite_Fill", 0, 0);
    auto* foreground = fill->AddComponent<pf::ui::Sprite>();
    foreground->SetDepth(depth + 1);
    // The slider comes after its two sprites because it has to be given both of them.
    auto* slider = bar->AddComponent<pf::ui::Slider>();
    slider->backgroundWidget = pf::Ref<pf::ui::Widget>(background);
    slider->foregroundWidget = pf::Ref<pf::ui::Widget>(foreground);
    // Depths are relative to 20: these backgrounds lie at 18, the condition sprite at 19, the bar
    // at 20, its fill at 21 and the flash at 22.
    Place(*info, "Bg_01", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth - 2);
    Place(*info, "Bg_02", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth - 2);
    Button(*info, "Btn_Point", 200, -30, depth);
    Button(*info, "Btn_ReceiveAll", 200, 30, depth);
    pf::SceneObject* flash = Place(*info, STEP_UP_EFFECT, 0, -30);
    flash->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 2);
    // Hidden until RunPointSliderAnimation shows it for a moment.
    flash->SetActive(false);

    Button(root, "Button_YV", 480, 200, depth);

    pf::SceneObject* view = Place(root, "ScrollView", -60, -100);
    auto* panel = view->AddComponent<pf::ui::Panel>();
    panel->SetDepth(depth - 5);
    panel->SetClipping(pf::ui::Clipping::SoftClip);
    panel->SetBaseClipRegion({0.f, 0.f, 900.f, 320.f});
    pf::SceneObject* content = Place(*view, "WrapContent", -375, 0);
    // Init reads this size back as _itemWidth, and RunCheckCurrentStep divides by it to turn a
    // scroll distance into a step.
    content->AddComponent<ZuUIWrapContent>()->itemSize = static_cast<int>(ITEM_WIDTH);
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Horizontal;

    for (const char* header : {"Sprite_FreeBg", "Sprite_YVBg"}) {
        // Index 7 is the first character after "Sprite_": 'F' puts the free header at -40, 'Y'
        // puts the other one at -160.
        pf::SceneObject* bg = Place(root, header, -560, header[7] == 'F' ? -40.f : -160.f);
        bg->AddComponent<pf::ui::Sprite>()->SetDepth(depth);
        Caption(*bg, "Label", 0, 0, depth + 1);
    }
}

// ---------------------------------------------------------------- set-up

void ZuUIL_ZovuzaPassCompensation::Init() {
    pf::SceneObject* go = gameObject();
    if (pf::SceneObject* level = ZuObjectFinder::FindChild(go, "Panel_Level")) {
        _stepAnimator = pf::Ref<pf::Animator>(level->GetComponent<pf::Animator>());
        ZuObjectFinder::FindComponent(level, "Label_CurrentLv", _currentLevelLabel, false);
        ZuObjectFinder::FindComponent(level, "Label_NextLv", _nextLevelLabel, false);
    }
    if (pf::SceneObject* special = ZuObjectFinder::FindChild(go, "Special")) {
        ZuObjectFinder::FindComponent(special, "Label_Lv", _specialLevelLabel, false);
        _specialReward = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(special, "Btn_FreeItem"));
        _specialPaidReward = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(special, "Btn_YVItem"));
        if (ZuUIL_ZovuzaPassReward* free = p_specialReward()) free->Init(nullptr);
        if (ZuUIL_ZovuzaPassPaidReward* paid = p_specialPaidReward()) paid->Init(nullptr);
    }
    pf::Ref<ZuUIL_ZovuzaPassCompensation> self(this);
    if (pf::SceneObject* info = ZuObjectFinder::FindChild(go, "IsmpassInfo")) {
        _infoObject = pf::Ref<pf::SceneObject>(info);
        ZuObjectFinder::FindComponent(info, "Sprite_Condition", _conditionSprite, false);
        // Label_Time is looked up twice: here for the timer component, and on the next line for
        // the label into which SetData writes the expired text.
        ZuObjectFinder::FindComponent(info, "Label_Time", _expiredTimeLabel, false);
        ZuObjectFinder::FindComponent(info, "Label_Time", _timeLabel, true);
        ZuObjectFinder::FindComponent(info, "Label_Desc", _descLabel, false);
        ZuObjectFinder::FindComponent(info, "Slider_Progress", _progressSlider, false);
        _shortBackground = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(info, "Bg_01"));
        _longBackground = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(info, "Bg_02"));
        _pointSliderEffect = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(info, STEP_UP_EFFECT));
        // The click handler's return value is the button object, so the reference and caption are
        // set just when the button exists. The handler holds a reference that it checks, not a
        // bare this.
        if (pf::SceneObject* point = ZuUIButton::EventClick(info, "Btn_Point", [self] {
                if (self) self->OnClickZovuzaQuestButton();
            })) {
            _paidPointButton = pf::Ref<ZuUIButton>(point->GetComponent<ZuUIButton>());
            SetTrackLabel(point, "Label", "SB_IP_12");
        }
        if (pf::SceneObject* all = ZuUIButton::EventClick(info, "Btn_ReceiveAll", [self] {
                if (self) self->OnClickAllRewardButton();
            })) {
            _receiveAllButton = pf::Ref<ZuUIButton>(all->GetComponent<ZuUIButton>());
            SetTrackLabel(all, "Label", "Clear All");
        }
    }
    if (pf::SceneObject* buy = ZuUIButton::EventClick(go, "Button_YV", [self] {
            if (self) self->OnClickBuyPassButton();
        })) {
        _yvPassButton = pf::Ref<pf::SceneObject>(buy);
        ZuObjectFinder::FindComponent(buy, "Label", _yvPassButtonLabel, false);
    }
    if (ZuUIScrollView* view = ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false)) {
        view->SetTemplate(ITEM_TEMPLATE);
        if (auto* wrap = ZuObjectFinder::FindComponent<ZuUIWrapContent>(view->gameObject(), "WrapContent", false))
            _itemWidth = static_cast<float>(wrap->itemSize);
        // The view's resting position, from which RunCheckCurrentStep measures the scroll
        // distance. It has to be read before the view is scrolled.
        _scrollViewMinX = view->transform()->LocalPosition().x;
    }
    for (const auto& [header, key] : {std::pair{"Sprite_FreeBg", "ZOVUZAPASS_FREE_01"},
                                      std::pair{"Sprite_YVBg", "ZOVUZAPASS_PURCHASE_YVPASS_01"}})
        SetTrackLabel(ZuObjectFinder::FindChild(go, header), "Label", key);
}

ZuUIL_ZovuzaPassReward* ZuUIL_ZovuzaPassCompensation::p_specialReward() const {
    // Looked up on each call; the result is null when the button object is gone or lacks the
    // component, and callers check for that.
    pf::SceneObject* go = _specialReward.Get();
    return go ? go->GetComponent<ZuUIL_ZovuzaPassReward>() : nullptr;
}

ZuUIL_ZovuzaPassPaidReward* ZuUIL_ZovuzaPassCompensation::p_specialPaidReward() const {
    pf::SceneObject* go = _specialPaidReward.Get();
    return go ? go->GetComponent<ZuUIL_ZovuzaPassPaidReward>() : nullptr;
}

// ---------------------------------------------------------------- data

const Duskwarden::Model::ZovuzaPassReward* ZuUIL_ZovuzaPassCompensation::FindReward(
    const std::vector<ZovuzaPassReward>& rewards, std::int32_t step, bool paid) {
    // Several records of one step and track: the last in list order stands.
    const ZovuzaPassReward* found = nullptr;
    for (const ZovuzaPassReward& reward : rewards)
        if (reward.step == step && reward.paid == paid) found = &reward;
    // Null means the reward is not claimed yet. The pointer leads into the given list, so callers
    // copy the record if it has to outlive that list.
    return found;
}

void ZuUIL_ZovuzaPassCompensation::SetData(const ZovuzaPassProgress& progress,
                                           const std::vector<ZovuzaPassReward>& rewardList, std::int32_t status,
                                           bool isGoLastStep) {
    const ZovuzaPassDB* table = TrackTable();
    const std::vector<ZovuzaPassData> rows = table ? table->GetEpisodeData(progress.episode)
                                                   : std::vector<ZovuzaPassData>{};
    std::vector<ZovuzaPassData> freeRows, paidRows;
    // The free rows decide which items exist; the paid rows are then looked up by step. A paid
    // step without a free row therefore gets no item.
    for (const ZovuzaPassData& row : rows) (row.paid ? paidRows : freeRows).push_back(row);
    // Decided: a step's paid row is the paid row of the same step, not the
    // one at the same position: with a row missing from one track (a table
    // fault the table logs) positions would hand every later step the paid
    // reward of another step, and a touch would claim that other step.
    const auto paidRowOf = [&paidRows](std::int32_t step) -> const ZovuzaPassData* {
        for (const ZovuzaPassData& row : paidRows)
            if (row.step == step) return &row;
        return nullptr;
    };
    // Without a table the reached step is 0, and there are no rows either.
    const std::int32_t reachedStep = table ? table->GetStep(progress.episode, progress.point) : 0;
    // A range test over the enum's values: it depends on their order, so a status inserted between
    // these two would count as unlocked too.
    const bool unlock = status >= TrackCode(Status::DISABLE_PAID_EPISODE) &&
                        status <= TrackCode(Status::PREMIUM_PAID_EPISODE);

    // Holds the raw status for now; the switch below folds it into CLEAR or EXPIRED where that
    // applies. Code in this function that needs the exact status reads the parameter, while the
    // click handlers read the folded member.
    _currentStatus = status;
    _itemInfoList.clear();
    for (const ZovuzaPassData& row : freeRows) {
        ZuZovuzaPassItemInfo info;
        info.step = row.step;
        if (const ZovuzaPassReward* reward = FindReward(rewardList, row.step, false)) info.normalReward = *reward;
        if (const ZovuzaPassReward* reward = FindReward(rewardList, row.step, true)) info.paidReward = *reward;
        info.normalData = row;
        // Without a paid row the paid data stays a row without goods.
        if (const ZovuzaPassData* paid = paidRowOf(row.step)) info.paidData = *paid;
        // A cleared episode opens each step whatever its points. Otherwise, with step 4 reached,
        // steps 1 to 4 are open and step 5 is the selected one; once the last step is reached,
        // none is selected.
        info.isRewardOpen = status == TrackCode(Status::CLEAR) || row.step <= reachedStep;
        info.isSelected = row.step == reachedStep + 1;
        info.isProgressPaid = progress.paid;
        info.isUnlock = unlock;
        _itemInfoList.push_back(std::move(info));
    }
    if (ZuUIScrollView* view = _scrollView.Get()) view->SetData(_itemInfoList, isGoLastStep, false);

    // Counts rows of both tracks that are reached and have no claim record, paid rows just for a
    // paid pass. With steps 1 and 2 reached and the free reward of step 1 claimed, that is 3 for a
    // paid pass and 1 for a free one.
    int claimable = 0;
    for (const ZovuzaPassData& row : rows)
        if (row.point <= progress.point && (!row.paid || progress.paid) && !FindReward(rewardList, row.step, row.paid))
            ++claimable;
    // From this count on the claim-all button appears, together with the background that goes with
    // it.
    const bool many = claimable >= MIN_AVAILABLE_REWARD_COUNT;
    if (_infoObject) _infoObject->SetActive(true);
    if (_longBackground) _longBackground->SetActive(many);
    if (_shortBackground) _shortBackground->SetActive(!many);
    if (_receiveAllButton) _receiveAllButton->gameObject()->SetActive(many);
    // Undoes an earlier graying first, because the switch below can gray the button but does not
    // restore it.
    if (_paidPointButton) _paidPointButton->GrayScale(false);

    // A paid pass with status CLEAR keeps the old caption, as the switch below hides the button in
    // that case.
    if (_yvPassButtonLabel) {
        if (!progress.paid)
            _yvPassButtonLabel->SetText(LocalizationDB::Dynamic("ZOVUZAPASS_MAIN_01"));
        else if (status != TrackCode(Status::CLEAR))
            _yvPassButtonLabel->SetText(LocalizationDB::Dynamic("ZOVUZAPASS_MAIN_02"));
    }
    // During a paid step-up the current level is left alone: RunStepUpAnimation counts it up from
    // the old value, and writing the reached step here would show the result too early.
    const bool steppingUp =
        status == TrackCode(Status::DISABLE_PAID_STEP_LEVEL) || status == TrackCode(Status::PAID_STEP_LEVEL);
    if (!steppingUp && _currentLevelLabel) _currentLevelLabel->SetText(std::to_string(reachedStep));
    PlayLevelState("DefaultStop", false);

    switch (static_cast<Status>(_currentStatus)) {
    case Status::CLEAR:
    case Status::CLEAR_PAID_STEP_LABEL:
        // After clearing, the info block is of use just while rewards are still waiting to be
        // claimed.
        if (_infoObject) _infoObject->SetActive(claimable > 0);
        if (_paidPointButton) _paidPointButton->GrayScale(true);
        if (_yvPassButton) _yvPassButton->SetActive(!progress.paid);
        // Both clear statuses end as CLEAR, so the click handlers have a single value to test.
        _currentStatus = TrackCode(Status::CLEAR);
        break;
    case Status::DISABLE:
    case Status::EXPIRED:
    case Status::DISABLE_PAID_STEP_LEVEL:
    case Status::DISABLE_PAID_EPISODE:
    case Status::DISABLE_PREMIUM_PAID_EPISODE:
        if (_paidPointButton) _paidPointButton->GrayScale(true);
        // The five statuses of this group end as EXPIRED; the timer code below and the quest
        // button's message depend on that.
        _currentStatus = TrackCode(Status::EXPIRED);
        // Buying stays possible after the expiry until the points reach CLEAR_POINT.
        if (_yvPassButton) _yvPassButton->SetActive(progress.point < CLEAR_POINT);
        break;
    default:
        if (_yvPassButton) _yvPassButton->SetActive(true);
        break;
    }

    if (_conditionSprite) _conditionSprite->SetSpriteName(progress.paid ? "AP_YVBg" : "AP_FreeBg");
    if (ZuUIL_ExpiredTimeLabel* timer = _expiredTimeLabel.Get()) {
        timer->gameObject()->SetActive(true);
        if (_currentStatus == TrackCode(Status::EXPIRED)) {
            // The timer is stopped before the text is set, so that a countdown from an earlier
            // call does not go on under the expired text.
            timer->StopTimer();
            if (_timeLabel) _timeLabel->SetText(LocalizationDB::Dynamic("ZOVUZAPASS_MAIN_EXPIRE_02"));
        } else if (progress.expireDtm > pf::DateTime::Now()) {
            timer->SetTimer(progress.expireDtm, false, true);
        }
    }
    // A negative count (never sent) shows as no points towards the step.
    SetProgressPoint(progress.point > 0 ? progress.point % PAID_PRICE : 0, progress.paid);
    // At most one check loop runs at a time, and it is started just on an active object, since
    // deactivation ends routines.
    if (!_checkStepRoutine.IsRunning() && gameObject()->ActiveInHierarchy())
        _checkStepRoutine = StartRoutine(RunCheckCurrentStep(rows, rewardList));
    // SetStepUp compares the new points with this record, so for a rise to be seen it has to be
    // called before SetData binds the new progress.
    _bindProgress = progress;
    if (isGoLastStep) GoStep(reachedStep);
}

// Expects the points gained within the current step, from 0 up to but not including PAID_PRICE. If
// the price were 100, a total of 250 would arrive as 50, the text would name 50 points left and
// the bar would stand at 0.5.
void ZuUIL_ZovuzaPassCompensation::SetProgressPoint(std::int32_t nextPoint, bool isPaid) {
    if (_descLabel) {
        _descLabel->SetColor32(isPaid ? ZuConstants::Colors::ZOVUZA_PAID_PROGRESS
                                      : ZuConstants::Colors::ZOVUZA_DEFAULT_PROGRESS);
        _descLabel->SetText(LocalizationDB::StringFormat("ZOVUZAPASS_MAIN_POINT_01", PAID_PRICE - nextPoint));
    }
    // The cast comes before the division; dividing the integers would give 0 for each value below
    // the price.
    if (_progressSlider) _progressSlider->SetValue(static_cast<float>(nextPoint) / PAID_PRICE);
}

void ZuUIL_ZovuzaPassCompensation::GoStep(std::int32_t step) {
    // Steps count from 1 and list positions from 0, so step 5 is at position 4. This holds as long
    // as the free rows run from step 1 without gaps.
    if (ZuUIScrollView* view = _scrollView.Get()) view->MoveToItemPos(step - 1, true, 4.f, false);
}

// ---------------------------------------------------------------- step-up

void ZuUIL_ZovuzaPassCompensation::SetStepUp(const ZovuzaPassProgress& progress) {
    if (!_bindProgress) return;
    // Each side is divided before subtracting, so this counts the step borders crossed, not the
    // points gained. With a price of 100, going from 180 to 210 is one step up, and going from 110
    // to 190 is none.
    const std::int32_t upCount = progress.point / PAID_PRICE - _bindProgress->point / PAID_PRICE;
    if (upCount < 1) return;
    // An animation still running would write to the same labels and bar as the new one.
    StopRoutine(_stepUpRoutine);
    _stepUpRoutine = {};
    if (!gameObject()->ActiveInHierarchy()) return;
    _stepUpRoutine = StartRoutine(RunStepUpAnimation(upCount));
}

pf::Routine ZuUIL_ZovuzaPassCompensation::RunStepUpAnimation(std::int32_t upCount) {
    // The old level, from the record bound before the rise. Starting at 1 with two steps to go,
    // the labels show 1 and 2 in the first round, then 2 and 3 in the second.
    std::int32_t startCount = _bindProgress ? _bindProgress->point / PAID_PRICE : 0;
    pf::Ref<ZuUIL_ZovuzaPassCompensation> self(this);
    while (upCount >= 1) {
        if (_stepAnimator) {
            if (pf::ui::Slider* slider = _progressSlider.Get()) {
                // The tween can outlast this round and even the widget, so its functions hold a
                // checked reference instead of the raw pointer.
                pf::Ref<pf::ui::Slider> bar(slider);
                pf::tween::To([bar] { return bar ? bar->Value() : 0.f; },
                              [bar](float v) {
                                  if (bar) bar->SetValue(v);
                              },
                              1.f, POINT_SLIDER_TIME)
                    ->SetTarget(slider)
                    ->OnComplete([self, bar] {
                        // OnDisable stops the routines but not this tween, so the component may be
                        // gone or inactive when the bar is full. The bar then goes back to 0,
                        // ready to fill again for the next step.
                        if (!self) return;
                        if (self->gameObject()->ActiveInHierarchy()) self->StartRoutine(self->RunPointSliderAnimation());
                        if (bar) bar->SetValue(0.f);
                    });
            }
            if (_currentLevelLabel) _currentLevelLabel->SetText(std::to_string(startCount));
            PlayLevelState(STEP_UP_ANIMATION_STATUS, true);
            ++startCount;
            if (_nextLevelLabel) _nextLevelLabel->SetText(std::to_string(startCount));
        }
        // Waiting and counting down lie outside the animator check, so the loop ends after the
        // same number of rounds even when there is nothing to animate.
        co_await pf::WaitForSeconds(STEP_UP_ANIMATION_TIME);
        --upCount;
    }
    _stepUpRoutine = {};
}

pf::Routine ZuUIL_ZovuzaPassCompensation::RunPointSliderAnimation() {
    if (!_pointSliderEffect) co_return;
    _pointSliderEffect->SetActive(true);
    co_await pf::WaitForSeconds(POINT_UP_ANIMATION_TIME);
    // Checked again because the effect may have been destroyed during the wait.
    if (_pointSliderEffect) _pointSliderEffect->SetActive(false);
}

void ZuUIL_ZovuzaPassCompensation::PlayLevelState(const char* state, bool fromStart) {
    pf::Animator* animator = _stepAnimator.Get();
    if (!animator || !animator->gameObject()->ActiveInHierarchy()) return;
    // Starting at time 0 matters when several steps follow one another: the same state is played
    // again and has to begin anew each time.
    if (fromStart)
        animator->Play(state, -1, 0.f);
    else
        animator->Play(state);
}

// ---------------------------------------------------------------- special preview

std::vector<ZuUIL_ZovuzaPassCompensation::SpecialStep> ZuUIL_ZovuzaPassCompensation::BuildSpecialSteps(
    const std::vector<ZovuzaPassData>& rows) {
    // Collects one entry for each step with a special reward on either track and completes it with
    // the row of the other track. Entries keep the order of the rows, and SetSpecialStep takes the
    // first that fits, so the rows need to be in ascending step order.
    std::vector<SpecialStep> steps;
    const auto partner = [&rows](std::int32_t step, bool paid) -> std::optional<ZovuzaPassData> {
        for (const ZovuzaPassData& row : rows)
            if (row.step == step && row.paid == paid) return row;
        return std::nullopt;
    };
    for (const ZovuzaPassData& row : rows) {
        // Step 1 is left out of the preview even if its reward is special.
        if (row.step == 1 || !row.goods || !row.goods->IsZovuzaPassSpecialReward()) continue;
        SpecialStep entry;
        entry.step = row.step;
        // If just the paid reward of step 10 is special, the entry still gets the plain free row
        // of step 10; a missing partner stays empty.
        entry.normalData = row.paid ? partner(row.step, false) : std::optional<ZovuzaPassData>(row);
        entry.paidData = row.paid ? std::optional<ZovuzaPassData>(row) : partner(row.step, true);
        // A step that is special on both tracks comes by twice; the second pass replaces the first
        // entry in place, so no step is listed twice.
        auto at = std::find_if(steps.begin(), steps.end(), [&](const SpecialStep& s) { return s.step == row.step; });
        if (at != steps.end())
            *at = std::move(entry);
        else
            steps.push_back(std::move(entry));
    }
    return steps;
}

pf::Routine ZuUIL_ZovuzaPassCompensation::RunCheckCurrentStep(std::vector<ZovuzaPassData> dataList,
                                                                std::vector<ZovuzaPassReward> rewardList) {
    // Both lists are taken by value because the routine lives on after SetData returns, whose rows
    // are a local variable.
    const std::vector<SpecialStep> specials = BuildSpecialSteps(dataList);
    if (specials.empty()) {
        ZuLogger::LogError("[ZuUIL_ZovuzaPassCompensation.RunCheckCurrentStep] specialItemDic Count is Zero");
        // The handle is emptied before leaving, so a later SetData with other rows can start the
        // check again.
        _checkStepRoutine = {};
        co_return;
    }
    for (;;) {
        // Fetched anew in each round, as the view can disappear during the wait.
        ZuUIScrollView* view = _scrollView.Get();
        if (!view) break;
        // The track's items: the container holds one per item the view made.
        const ZuUIWrapContent* wrap = view->WrapContents();
        const int children = wrap ? wrap->transform()->ChildCount() : 0;
        // The right edge of the visible part of the track.
        const float checkPoint = _scrollViewMinX + _itemWidth * static_cast<float>(children);
        // Scrolling forward moves the view to smaller x, so the distance to checkPoint grows. With
        // a resting x of -60, items 150 wide and 6 of them, checkPoint is 840: at rest (840 + 60)
        // / 150 gives step 6, and at x = -510 it gives step 9.
        const float x = view->transform()->LocalPosition().x;
        const auto currentStep =
            _itemWidth > 0.f ? static_cast<std::int32_t>(std::ceil((checkPoint - x) / _itemWidth)) : 0;
        SetSpecialStep(currentStep, specials, rewardList);
        co_await pf::WaitForSeconds(CURRENT_STEP_CHECK_TIME);
    }
    _checkStepRoutine = {};
}

void ZuUIL_ZovuzaPassCompensation::SetSpecialStep(std::int32_t currentStep, const std::vector<SpecialStep>& dataDic,
                                                  const std::vector<ZovuzaPassReward>& rewardList) {
    // Takes the first special step at or after the current one. With specials at 5, 10 and 20,
    // step 9 shows 10 and step 11 shows 20.
    const auto chosen = std::find_if(dataDic.begin(), dataDic.end(), [currentStep](const SpecialStep& s) {
        return s.step >= currentStep && (IsSpecialRow(s.normalData) || IsSpecialRow(s.paidData));
    });
    // Past the last special step nothing is found and the preview stays as it is. A step already
    // on show is not set again, since this runs on each round of the check.
    if (chosen == dataDic.end() || !chosen->normalData || chosen->step == _currentShowStep) return;
    const bool paid = _bindProgress && _bindProgress->paid;
    // Copies the claim record for one track of the chosen step; an empty result means it is not
    // claimed.
    const auto claimOf = [&rewardList, step = chosen->step](bool track) -> std::optional<ZovuzaPassReward> {
        const ZovuzaPassReward* found = FindReward(rewardList, step, track);
        return found ? std::optional<ZovuzaPassReward>(*found) : std::nullopt;
    };
    if (ZuUIL_ZovuzaPassReward* free = p_specialReward())
        free->SetData(claimOf(false), &*chosen->normalData, chosen->normalData->step < currentStep, paid);
    if (ZuUIL_ZovuzaPassPaidReward* paidButton = p_specialPaidReward(); paidButton && chosen->paidData)
        paidButton->SetData(claimOf(true), &*chosen->paidData, chosen->paidData->step < currentStep, paid);
    if (_specialLevelLabel)
        _specialLevelLabel->SetText(LocalizationDB::StringFormat("ZOVUZAPASS_MAIN_03", chosen->step));
    _currentShowStep = chosen->step;
}

// ---------------------------------------------------------------- buttons

void ZuUIL_ZovuzaPassCompensation::OnClickBuyPassButton() {
    // Before the first SetData there is no progress to hand to a popup.
    if (!_bindProgress) return;
    ZuUIPopupManager& popups = ZuUIPopupManager::Instance();
    // A paid pass that is not cleared opens one popup, and an unpaid or cleared one the other. The
    // folded status is used, so CLEAR_PAID_STEP_LABEL counts as cleared here.
    if (_bindProgress->paid && _currentStatus != TrackCode(Status::CLEAR)) {
        if (auto* popup = popups.p_zovuzaPassPaid<ZuUIPopup>()) popup->SetData(std::any(*_bindProgress));
    } else if (auto* popup = popups.p_zovuzaPassYVPass<ZuUIPopup>()) {
        popup->SetData(std::any(*_bindProgress));
    }
}

void ZuUIL_ZovuzaPassCompensation::OnClickZovuzaQuestButton() {
    // A gray button still receives clicks, and this branch answers them with the reason instead of
    // opening the quests. SetData grays it for cleared and expired episodes, which are the two
    // cases with a text.
    if (_paidPointButton && _paidPointButton->IsGrayScale()) {
        const char* key = _currentStatus == TrackCode(Status::EXPIRED) ? "ZOVUZAPASS_SP_07"
                          : _currentStatus == TrackCode(Status::CLEAR) ? "ZOVUZAPASS_SP_08"
                                                                  : nullptr;
        if (key)
            if (dw::IMessageBox* box = TrackBox()) box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        return;
    }
    ZuUIManager& ui = ZuUIManager::Instance();
    // Called before the scene change, while the pass screen is still the current one.
    ui.SetReservationScene();
    ui.ChangeScene(ZuE_UI_SCENE::L_Quest, ZuE_UI_PART::L_Quest_Zovuza);
}

void ZuUIL_ZovuzaPassCompensation::OnClickAllRewardButton() {
    if (!_bindProgress) return;
    // The callback captures nothing and touches no member, so it can run after this component is
    // gone.
    ZuZovuzaPassManager::Instance().RequestRewardAvailable(
        _bindProgress->episode, *_bindProgress,
        [](const std::vector<ZovuzaPassReward>* claimed, const RequestDelegateError* error) {
            // Only a claim that went through is announced.
            if (error || !claimed) return;
            if (dw::IMessageBox* box = TrackBox())
                box->ShowMessageFromGameText("ZOVUZAPASS_SP_05", ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        });
}

// ---------------------------------------------------------------- lifecycle

void ZuUIL_ZovuzaPassCompensation::OnDisable() {
    // Deactivation has ended both routines already; only the handles remain.
    StopRoutine(_checkStepRoutine);
    StopRoutine(_stepUpRoutine);
    // Empty handles let SetData and SetStepUp start new routines once the object is active again.
    _checkStepRoutine = {};
    _stepUpRoutine = {};
    // Leaves the step-up state, so the panel does not come back in the middle of a level
    // animation.
    if (_stepAnimator) _stepAnimator->Play("Default");
}
