/*
 * Plays the reveal of a phase's preliminary standings, row by row, and shows which ranks are safe.
 * _SetData sorts the standings, works out each row's share and safety, fills the scroll view and
 * starts PlayItemsAnim, which walks the created rows, scrolls along and waits for each animation.
 * The routine and the rest of the popup share _isPlaying, which holds off Close, and
 * _isSkipClicked, which cuts the reveal short. _Close resets both, as a stopped routine cannot do
 * so itself.
 */
#include "features/events/vote/ZuUIL_Vote_PreliminaryResultsPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/events/vote/ZuVoteManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Color.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/ZuAnimator.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUISlider.h"

namespace {

using PreliminaryItem = ZuUIL_Vote_PreliminaryResultsPopup_Item;

// The last byte is alpha: the rank text is opaque, while both lights use 0x4C, 76 of 255, or about
// 30 %.
constexpr pf::Color32 kPreliminaryOutRank{0xFF, 0x5D, 0x5D, 0xFF};
constexpr pf::Color32 kPreliminarySafeLight{0x0F, 0xBF, 0xAA, 0x4C};
constexpr pf::Color32 kPreliminaryOutLight{0xBF, 0x0F, 0x14, 0x4C};
// A view of 450 over rows of 90 shows five rows; PlayItemsAnim derives its scroll offset from
// these sizes, not from a fixed row count.
constexpr float kPreliminaryItemHeight = 90.f;
constexpr float kPreliminaryViewHeight = 450.f;

// Built on first use and then shared by the rows through the static reference; it is built anew
// only if that reference has become empty.
pf::AnimatorController* PreliminaryItemController() {
    static pf::Ref<pf::AnimatorController> cached;
    if (!cached) {
        auto* controller = pf::AnimatorController::Create("UIL_Vote_PreliminaryResultsPopup_Item");
        controller->AddParameter("Speed", pf::AnimatorControllerParameterType::Float);
        // PlayAnim sets this parameter by the same name, and the reveal state takes its playback
        // speed from it.
        auto& layer = controller->Layer(0);
        // Idle is the default state, so a new row does not run its reveal until PlayAnim asks for
        // it.
        layer.AddState("Idle").defaultState = true;
        layer.AddState(PreliminaryItem::ANIM_STATE,
                       pf::AnimationClip::Create(PreliminaryItem::ANIM_STATE, PreliminaryItem::ANIM_LENGTH))
            .speedParameter = "Speed";
        cached = pf::Ref<pf::AnimatorController>(controller);
    }
    return cached.Get();
}

} // namespace

// ---------------------------------------------------------------- one row

void ZuUIL_Vote_PreliminaryResultsPopup_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(700, static_cast<int>(kPreliminaryItemHeight));
    back->SetDepth(6);
    // Besides taking touches, this collider is the source of GetItemSize, so its height must
    // follow the row height or the reveal will scroll by a wrong offset.
    root.AddComponent<pf::BoxCollider2D>()->SetSize({700.f, kPreliminaryItemHeight});
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(PreliminaryItemController());
    root.AddComponent<ZuAnimator>();
    Place(root, "Texture_Character", -280, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(7);
    Caption(root, "Label_Ranking", -330, 0, 8);
    Caption(root, "Label_Name", -150, 20, 8);
    Caption(root, "Label_Votes", 150, 20, 8);
    Place(root, "Sprite_Result_Light", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    Place(root, "Sprite_Result", 300, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(8);
    Place(root, "Slider_Progress", 0, -25)->AddComponent<ZuUISlider>();
    root.AddComponent<ZuUIL_Vote_PreliminaryResultsPopup_Item>();
}

void ZuUIL_Vote_PreliminaryResultsPopup_Item::_Init() {
    pf::SceneObject* go = gameObject();
    // The animator and the collider sit on the row itself, the other parts on named children.
    _animator = pf::Ref<ZuAnimator>(go->GetComponent<ZuAnimator>());
    _collider = pf::Ref<pf::BoxCollider2D>(go->GetComponent<pf::BoxCollider2D>());
    ZuObjectFinder::FindComponent(go, "Texture_Character", _characterTexture, false);
    ZuObjectFinder::FindComponent(go, "Label_Ranking", _rankingLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Name", _nameLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Votes", _votesLabel, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Result_Light", _resultLightSprite, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Result", _resultSprite, false);
    ZuObjectFinder::FindComponent(go, "Slider_Progress", _slider, false);
}

void ZuUIL_Vote_PreliminaryResultsPopup_Item::SetData(const std::any& data) {
    // A value of another type leaves both the row and its stored data as they were.
    const ItemData* item = std::any_cast<ItemData>(&data);
    if (!item) return;
    _data = *item;
    const auto& standing = item->resultCharacter;
    if (const CharacterDB* characters = GameDB::character()) {
        if (pf::ui::TextureWidget* texture = _characterTexture.Get())
            texture->SetMainTexture(characters->GetDefaultProfileSprite(standing.characterClass));
        ZuUIComponent::SetLabel(_nameLabel.Get(), characters->GetCharacterName(standing.characterClass));
    }
    if (pf::ui::Label* rank = _rankingLabel.Get()) {
        rank->SetText(LocalizationDB::StringFormat("VOTE_COMMON_01", standing.rank));
        // The rank's colour is set in both cases, because a reused row may still be red from a
        // character who was out.
        rank->SetColor(item->isSafe ? pf::Color{1.f, 1.f, 1.f, 1.f} : pf::Color::FromColor32(kPreliminaryOutRank));
    }
    if (pf::ui::Sprite* light = _resultLightSprite.Get())
        light->SetColor32(item->isSafe ? kPreliminarySafeLight : kPreliminaryOutLight);
    if (pf::ui::Sprite* result = _resultSprite.Get()) result->SetSpriteName(item->isSafe ? "Vote_In" : "Vote_Out");
    // The votes appear here as plain digits, without grouping: 1234567 stays "1234567".
    ZuUIComponent::SetLabel(_votesLabel.Get(), LocalizationDB::StringFormat("VOTE_COMMON_02", std::to_string(standing.voteCount)));
    if (ZuUISlider* slider = _slider.Get()) slider->SetValue(item->voteRate);
}

// The collider goes off too, so a row takes no touches until EnableTouches(true) switches it on.
// Dropping _data last leaves the row without a standing.
void ZuUIL_Vote_PreliminaryResultsPopup_Item::_Clear() {
    if (pf::ui::TextureWidget* texture = _characterTexture.Get()) texture->SetMainTexture(nullptr);
    ZuUIComponent::SetLabel(_nameLabel.Get(), "");
    ZuUIComponent::SetLabel(_rankingLabel.Get(), "");
    ZuUIComponent::SetLabel(_votesLabel.Get(), "");
    if (ZuUISlider* slider = _slider.Get()) slider->SetValue(0.f);
    EnableCollider(false);
    if (ZuAnimator* animator = _animator.Get()) animator->Clear();
    _data.reset();
}

// The speed, the mode and the play count are recorded even when there is no animator. With
// playToEnd the state is set to play time 1 rather than started; the skip path uses this.
void ZuUIL_Vote_PreliminaryResultsPopup_Item::PlayAnim(float speed, bool playToEnd) {
    _lastSpeed = speed;
    _lastPlayedToEnd = playToEnd;
    ++_playCount;
    ZuAnimator* animator = _animator.Get();
    if (!animator) return;
    animator->SetFloat("Speed", speed);
    if (playToEnd)
        animator->SetPlayTime(ANIM_STATE, 1.f);
    else
        animator->Play(ANIM_STATE, {});
}

// Returns 0 without an animator, so the reveal goes on without waiting for that row.
float ZuUIL_Vote_PreliminaryResultsPopup_Item::GetPlayingAnimTime() const {
    const ZuAnimator* animator = _animator.Get();
    return animator ? animator->GetPlayingAnimTime() : 0.f;
}

void ZuUIL_Vote_PreliminaryResultsPopup_Item::EnableCollider(bool enabled) {
    if (pf::BoxCollider2D* collider = _collider.Get()) collider->SetEnabled(enabled);
}

// Without a collider the size is zero, which PlayItemsAnim tests for before dividing by the
// height.
pf::Vector2 ZuUIL_Vote_PreliminaryResultsPopup_Item::GetItemSize() const {
    const pf::BoxCollider2D* collider = _collider.Get();
    return collider ? collider->Size() : pf::Vector2{};
}

// ---------------------------------------------------------------- the popup

void ZuUIL_Vote_PreliminaryResultsPopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    Caption(root, "Label_Title", 0, 300, 8);
    Button(root, "Button_Skip", 300, -300, 20);
    Button(root, "Button_Close", 380, 300, 20, false);
    pf::SceneObject* list = Place(root, "ScrollView", 0, 0);
    auto* clip = list->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    // The clip region is 720 wide against rows of 700, and its height is what the reveal compares
    // with the row height.
    clip->SetBaseClipRegion({0.f, 0.f, 720.f, kPreliminaryViewHeight});
    // A grid of one row per line: the reveal springs the list row by row.
    auto* grid = Place(*list, "Grid", 0, 180)->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 700.f;
    grid->cellHeight = kPreliminaryItemHeight;
    grid->maxPerLine = 1;
    auto* view = list->AddComponent<ZuUIScrollView>();
    view->movement = pf::ui::ScrollView::Movement::Vertical;
    view->p_findAlreadyItem(false);
    // A separate touch area over the whole view; EnableTouches switches it together with the rows'
    // own colliders.
    Place(root, "DragScrollView", 0, 0)->AddComponent<pf::BoxCollider2D>()->SetSize({720.f, kPreliminaryViewHeight});
    root.AddComponent<ZuUIL_Vote_PreliminaryResultsPopup>();
}

void ZuUIL_Vote_PreliminaryResultsPopup::_OnCreate() {
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_Vote_PreliminaryResultsPopup> self(this);
    _skipBtn = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Button_Skip", [self] {
        if (self) self->OnClick_Btn_Skip();
    }));
    SetCloseButton("Button_Close");
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
    // The list needs the row template's name before _SetData fills it; the assignment runs only if
    // the list was found.
    if (ZuUIScrollView* list = ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false))
        list->SetTemplate(ZuUIL_Vote_PreliminaryResultsPopup_Item::TEMPLATE_NAME);
    ZuObjectFinder::FindComponent(go, "DragScrollView", _dragCollider, false);
}

// The background music pauses for as long as the popup is enabled; OnDisable is the matching half,
// so the two must stay paired.
void ZuUIL_Vote_PreliminaryResultsPopup::OnEnable() { ZuSoundManager::Instance().PauseBgm(); }
void ZuUIL_Vote_PreliminaryResultsPopup::OnDisable() { ZuSoundManager::Instance().ResumeBgm(); }

// Ignored during the reveal: the player has to let it end or skip it first.
void ZuUIL_Vote_PreliminaryResultsPopup::Close() {
    if (_isPlaying) return;
    ZuUIPopup::Close();
}

void ZuUIL_Vote_PreliminaryResultsPopup::_SetData(const std::any& data) {
    const PopupData* popup = std::any_cast<PopupData>(&data);
    // Data of another type changes nothing and starts no reveal.
    if (!popup) return;
    ZuUIComponent::SetLabel(_titleLabel.Get(),
                            LocalizationDB::StringFormat(TITLE_KEY, ZuVoteManager::GetPhaseTitleFormat(popup->phaseType)));
    const std::optional<ZuVotePhase> row = ZuVoteManager::Instance()->GetVotePhase(popup->phaseType, popup->scheduleType);
    // Without a timeline row the safe rank is 0, so ranks from 1 upwards all count as out.
    const std::int32_t safeRank = row ? row->safeRank : 0;
    // Sorting needs a copy because the popup's data is const.
    std::vector<Duskwarden::Model::ZuVoteResultCharacter> standings = popup->votePhaseResult;
    // The sort is stable, so characters sharing a rank keep the order in which they arrived.
    std::stable_sort(standings.begin(), standings.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
    // Summed in 64 bits before any division, so the shares refer to all listed votes.
    std::int64_t total = 0;
    for (const auto& s : standings) total += s.voteCount;
    std::vector<PreliminaryItem::ItemData> rows;
    rows.reserve(standings.size());
    for (const auto& s : standings) {
        PreliminaryItem::ItemData item;
        // The limit is inclusive: with a safe rank of 10, rank 10 is in and rank 11 is out.
        item.isSafe = s.rank <= safeRank;
        item.resultCharacter = s;
        // 300 votes of 1200 give 0.25. With no votes at all the share is 0, which avoids dividing
        // by zero.
        item.voteRate = total > 0 ? static_cast<float>(s.voteCount) / static_cast<float>(total) : 0.f;
        rows.push_back(item);
    }
    // The list must be filled before the routine starts, since PlayItemsAnim collects its row
    // objects from it.
    if (ZuUIScrollView* list = _scrollView.Get()) list->SetData(rows, false, false);
    // Ends an earlier reveal, so that two routines never drive the same rows and flags.
    StopAllRoutines();
    StartRoutine(PlayItemsAnim(static_cast<int>(rows.size()), safeRank), "PlayItemsAnim");
}

void ZuUIL_Vote_PreliminaryResultsPopup::EnableTouches(bool enabled) {
    if (pf::BoxCollider2D* drag = _dragCollider.Get()) drag->SetEnabled(enabled);
    ZuUIScrollView* list = _scrollView.Get();
    if (!list) return;
    // The list may yield no items, so the result is tested before the loop; the drag area has
    // already been switched by then.
    if (auto items = list->GetItemList<PreliminaryItem>(false))
        for (PreliminaryItem* item : *items) item->EnableCollider(enabled);
}

pf::Routine ZuUIL_Vote_PreliminaryResultsPopup::PlayItemsAnim(int dataCount, std::int32_t safeRank) {
    _isPlaying = true;
    ZuUIComponent::SetActive(_skipBtn.Get(), true);
    ZuUIScrollView* list = _scrollView.Get();
    std::vector<PreliminaryItem*> items;
    if (list)
        if (auto found = list->GetItemList<PreliminaryItem>(false)) items = *found;
    // The smaller of the two counts guards the index below if the list holds fewer or more row
    // objects than there are standings.
    const int count = std::min<int>(dataCount, static_cast<int>(items.size()));
    _visibleCount = 0;
    if (!items.empty() && list) {
        const auto* panel = list->gameObject()->GetComponent<pf::ui::Panel>();
        const float itemHeight = items.front()->GetItemSize().y;
        // Holds the index of the last row that fits, not a count: 450 / 90 = 5, less 1 gives 4. It
        // stays 0 if there is no panel or the row height is zero.
        if (panel && itemHeight > 0.f) _visibleCount = static_cast<int>(std::floor(panel->Height() / itemHeight)) - 1;
    }
    const int visible = _visibleCount;
    // Touches stay off until the end, so the player cannot drag the list while the routine scrolls
    // it.
    EnableTouches(false);
    co_await pf::WaitForEndOfFrame{};

    bool skipped = false;
    for (int i = 0; i < count; ++i) {
        PreliminaryItem* item = items[static_cast<std::size_t>(i)];
        // Skip is read once per row, after the running animation has been waited out. The
        // remaining rows then jump to their end without any wait, all in the same pass.
        if (_isSkipClicked) {
            skipped = true;
            item->PlayAnim(MIN_SPEED, true);
            continue;
        }
        float speed = MAX_SPEED;
        if (item->IsSafe()) {
            // Safe rows speed up down the list: with a safe rank of 10, index 0 plays at MIN_SPEED
            // and index 3 at 30 % of the way to MAX_SPEED. Rows that are out keep MAX_SPEED.
            const float fraction = safeRank > 0 ? std::clamp(static_cast<float>(i) / static_cast<float>(safeRank), 0.f, 1.f) : 1.f;
            speed = MIN_SPEED + (MAX_SPEED - MIN_SPEED) * fraction;
        }
        // Scrolling starts with the first row below the view: with visible at 4, index 5 moves the
        // list to item 1. The spring strength rises with the row's speed.
        if (i > visible && list) list->MoveToItemPos(i - visible, true, speed * 5.f);
        item->PlayAnim(speed, false);
        // One frame passes before the play time is read, so that the animator can enter the state
        // just started.
        co_await pf::WaitForEndOfFrame{};
        co_await pf::WaitForSeconds(item->GetPlayingAnimTime());
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::VOTE_RESULT_BOX_DROP);
    }
    // One move replaces those the skipped rows left out and ends where a full reveal does: 20 rows
    // with visible at 4 go to item 15, as 19 - 4 does above. A skip during the last row sets
    // nothing here, since its scrolling is already done.
    if (skipped && list) list->MoveToItemPos(dataCount - visible - 1, true, SKIP_SPRING);
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::VOTE_RESULT_BOX_DROP_FINISH);
    EnableTouches(true);
    ZuUIComponent::SetActive(_skipBtn.Get(), false);
    // Reset here so that a skip belongs to one reveal only and the next one starts unskipped.
    _isSkipClicked = false;
    _isPlaying = false;
}

// Clears the list and stops the routine, then resets both flags by hand: a reveal stopped midway
// never reaches its own last lines, and a leftover _isPlaying would make Close ignore the player.
void ZuUIL_Vote_PreliminaryResultsPopup::_Close() {
    ZuUIComponent::SetActive(_skipBtn.Get(), false);
    ZuUIComponent::SetLabel(_titleLabel.Get(), "");
    if (pf::BoxCollider2D* drag = _dragCollider.Get()) drag->SetEnabled(false);
    if (ZuUIScrollView* list = _scrollView.Get()) list->Clear(true);
    StopAllRoutines();
    _isSkipClicked = false;
    _isPlaying = false;
}
