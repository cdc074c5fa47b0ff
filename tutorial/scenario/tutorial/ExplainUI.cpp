/*
 * Shows, places and hides the explanation box, and runs the advice hint built on top of it.
 * SetText and SetPivot lay out frame, label and arrow; a visibility rule, checked at each update,
 * then fades the box in or out as battle panels open and close. A hint goes through three stages:
 * SetAdviceUI prepares it hidden, Update waits for StartHolds, and then the rule governs it until
 * EndHolds or the time limit calls Finish. The fields show and state link these parts: show keeps
 * a fade from restarting, and state picks the rule.
 */
#include "tutorial/scenario/tutorial/ExplainUI.h"

#include <array>
#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/Ingame_AliveList.h"
#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/items/Item_VeteranAlertPopup.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace Scenario {

namespace {

using ExplainPivot = pf::ui::Pivot;
using ExplainTrigger = AdviceUI::AdviceTrigger;

// Over the battle screen's panels, below the tutorial cursor.
constexpr int kExplainPanelDepth = 85;
// Added once to the width and once to the height, so it is the sum of both margins, not the margin
// on one side.
constexpr int kExplainFramePadding = 25;
// The wrap width for each box unless AdviceUI::MaxWidth names another for its trigger.
constexpr int kExplainWrapWidth = 360;

// The start stamp and the time limit of a hint both read this clock, so they can be compared
// directly.
float ExplainNow() { return static_cast<float>(pf::Time::TimeAsDouble()); }

// A panel that has no instance counts as closed, and so does one whose parent is inactive.
template <class T>
bool ExplainPanelOpen() {
    T* panel = T::inst();
    return panel && panel->gameObject()->ActiveInHierarchy();
}

// Accepts a null root, so when "Position" is missing the parts below it just stay unset.
template <class T>
T* ExplainPart(pf::SceneObject* root, const char* path) {
    pf::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

// Both templates share this tree, so Bind serves either class. The panel starts transparent; the
// box is first seen when Show fades it in.
void BuildExplainBox(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetDepth(kExplainPanelDepth);
    root.GetComponent<pf::ui::Panel>()->SetAlpha(0.f);
    pf::SceneObject* at = pf::CreateChild(root, "Position", pf::TemplateRoot::UI);
    pf::SceneObject* frame = pf::CreateChild(*at, "Spr_Bg", pf::TemplateRoot::UI);
    auto* bg = frame->AddComponent<pf::ui::Sprite>();
    bg->SetType(pf::ui::SpriteType::Sliced);
    bg->SetDimensions(200, 80);
    // The arrow is a child of the frame, so the bounce that SetPivot sets up is relative to the
    // frame and moves with it.
    pf::SceneObject* point = pf::CreateChild(*frame, "Spr_Arrow", pf::TemplateRoot::UI);
    point->AddComponent<pf::ui::Sprite>()->SetDimensions(24, 16);
    point->GetComponent<pf::ui::Sprite>()->SetDepth(1);
    auto* bounce = point->AddComponent<pf::ui::TweenPosition>();
    bounce->style = pf::ui::TweenStyle::PingPong;
    bounce->duration = 0.4f;
    pf::SceneObject* text = pf::CreateChild(*at, "Label_Text", pf::TemplateRoot::UI);
    auto* label = text->AddComponent<pf::ui::Label>();
    // The label takes its size from its text and wraps at the overflow width. SetText depends on
    // this when it reads the label's size for the frame.
    label->SetOverflow(pf::ui::LabelOverflow::ResizeFreely);
    label->SetOverflowWidth(kExplainWrapWidth);
    label->SetDepth(2);
}

constexpr std::array<std::pair<std::string_view, ExplainPivot>, 9> kExplainPivots{{
    {"TopLeft", ExplainPivot::TopLeft},
    {"Top", ExplainPivot::Top},
    {"TopRight", ExplainPivot::TopRight},
    {"Left", ExplainPivot::Left},
    {"Center", ExplainPivot::Center},
    {"Right", ExplainPivot::Right},
    {"BottomLeft", ExplainPivot::BottomLeft},
    {"Bottom", ExplainPivot::Bottom},
    {"BottomRight", ExplainPivot::BottomRight},
}};

} // namespace

// --- ExplainUI ---

void ExplainUI::BuildTemplate(pf::SceneObject& root) {
    BuildExplainBox(root);
    root.AddComponent<ExplainUI>();
}

// Matches the exact spelling. "None" is a valid state, meaning no rule, while an empty result
// means the name is unknown.
std::optional<ExplainUI::UIState> ExplainUI::ParseState(std::string_view name) {
    if (name == "None") return UIState::None;
    if (name == "Basic") return UIState::Basic;
    if (name == "Item") return UIState::Item;
    if (name == "Craft") return UIState::Craft;
    return std::nullopt;
}

// Names are compared exactly, so "top" finds nothing although "Top" does.
std::optional<ExplainPivot> ExplainUI::ParsePivot(std::string_view name) {
    for (const auto& [text, pivot] : kExplainPivots)
        if (text == name) return pivot;
    return std::nullopt;
}

void ExplainUI::Awake() { Bind(); }

// "Position" must be found first, because the other parts are looked up beneath it.
void ExplainUI::Bind() {
    if (bound_) return;
    bound_ = true;
    pf::SceneObject* root = gameObject();
    if (pf::Transform* at = root->transform()->Find("Position")) position = pf::Ref<pf::SceneObject>(at->gameObject());
    label = pf::Ref<pf::ui::Label>(ExplainPart<pf::ui::Label>(position.Get(), "Label_Text"));
    bg = pf::Ref<pf::ui::Sprite>(ExplainPart<pf::ui::Sprite>(position.Get(), "Spr_Bg"));
    arrow = pf::Ref<pf::ui::Sprite>(ExplainPart<pf::ui::Sprite>(position.Get(), "Spr_Bg/Spr_Arrow"));
    arrowTween = pf::Ref<pf::ui::TweenPosition>(ExplainPart<pf::ui::TweenPosition>(position.Get(), "Spr_Bg/Spr_Arrow"));
}

// With a rule set, an explicit Show lasts only until the rule disagrees: under Item it is undone
// at the next update while the item popup is closed.
void ExplainUI::Update() { ApplyRule(); }

// An empty result means that no rule applies and the box stays as it was last put; true or false
// asks for it to be shown or hidden.
std::optional<bool> ExplainUI::RuleShows() const {
    switch (state) {
    case UIState::None: return std::nullopt;
    // Basic shows the box only on the bare battle screen: none of the five panels open, no rest
    // panel and no fight going on.
    case UIState::Basic: {
        const bool panelOpen = ExplainPanelOpen<Ingame_ItemPopup>() || ExplainPanelOpen<Ingame_MakeItem>() || ExplainPanelOpen<Ingame_MiniMap>() ||
                               ExplainPanelOpen<Ingame_CharInfo>() || ExplainPanelOpen<Ingame_AliveList>();
        const bool fighting =
            Ingame::LiveGameStatus() == static_cast<int>(GameContext::IngameStatus::Battle);
        return !panelOpen && !fighting && !ExplainPanelOpen<Ingame_Rest>();
    }
    case UIState::Item: return ExplainPanelOpen<Ingame_ItemPopup>();
    case UIState::Craft: return ExplainPanelOpen<Ingame_MakeItem>();
    }
    return std::nullopt;
}

void ExplainUI::ApplyRule() {
    const std::optional<bool> shows = RuleShows();
    if (!shows) return;
    if (*shows)
        Show();
    else
        InternalHide();
}

void ExplainUI::FadeTo(float alpha) { pf::ui::TweenAlpha::Begin(gameObject(), kFadeSeconds, alpha); }

// The fade begins only on a change from hidden to shown. ApplyRule calls this at each update, and
// beginning it anew every time would keep the fade from getting anywhere.
void ExplainUI::Show() {
    if (!show) FadeTo(1.f);
    show = true;
}

// Ends the rule as well, so the box stays hidden until something shows it again or sets a new
// state.
void ExplainUI::Hide() {
    FadeTo(0.f);
    show = false;
    state = UIState::None;
}

void ExplainUI::InternalHide() {
    if (!show) return;
    FadeTo(0.f);
    show = false;
}

// Places the box, sizes the frame to the text and shows it. The text is a key for LocalizationDB,
// so the size follows the translated words.
void ExplainUI::SetText(const std::string& text, float x, float y) {
    Bind();
    pf::ui::Sprite* frame = bg.Get();
    pf::ui::Label* words = label.Get();
    const ExplainPivot kept = frame ? frame->GetPivot() : ExplainPivot::Center;
    // The frame is resized about its centre, then gets back the pivot an earlier step chose.
    if (frame) frame->SetPivot(ExplainPivot::Center);
    if (pf::SceneObject* at = position.Get()) at->transform()->SetLocalPosition({x, y, 0.f});
    if (words) words->SetText(LocalizationDB::Dynamic(text));
    // Must follow the label's new text, or the frame would fit the old one. A label of 200 by 40
    // gives a frame of 225 by 65.
    if (frame && words) frame->SetDimensions(words->Width() + kExplainFramePadding, words->Height() + kExplainFramePadding);
    if (frame) frame->SetPivot(kept);
    Show();
}

// Sets the frame's pivot and turns, mirrors and bounces the arrow to match. It reads arrowOffset,
// so a new offset shows only after another call.
void ExplainUI::SetPivot(ExplainPivot pivot) {
    Bind();
    if (pf::ui::Sprite* frame = bg.Get()) frame->SetPivot(pivot);
    pf::ui::Sprite* point = arrow.Get();
    if (!point) return;
    pf::Transform* at = point->transform();
    // Takes back what an earlier call may have left: the hidden arrow of Center and the quarter
    // turn of Left and Right.
    point->SetAlpha(1.f);
    at->SetLocalRotation(pf::Quaternion::identity);
    // The default bounce is vertical: with an arrowOffset of 10 it runs between y -10 and y -15.
    pf::Vector3 from{0.f, -arrowOffset, 0.f};
    pf::Vector3 to{0.f, -(arrowOffset + 5.f), 0.f};
    switch (pivot) {
    case ExplainPivot::TopLeft:
    case ExplainPivot::Top:
    case ExplainPivot::TopRight:
    case ExplainPivot::BottomLeft:
    case ExplainPivot::Bottom:
    case ExplainPivot::BottomRight: {
        const bool top = pivot == ExplainPivot::TopLeft || pivot == ExplainPivot::Top || pivot == ExplainPivot::TopRight;
        // The arrow uses only top pivots; the mirroring below tells top from bottom. BottomRight,
        // for example, gives the arrow TopRight with scale y 1, and TopRight gives the same pivot
        // with scale y -1.
        const ExplainPivot side = (pivot == ExplainPivot::TopLeft || pivot == ExplainPivot::BottomLeft)    ? ExplainPivot::TopLeft
                           : (pivot == ExplainPivot::TopRight || pivot == ExplainPivot::BottomRight) ? ExplainPivot::TopRight
                                                                                        : ExplainPivot::Top;
        point->SetRawPivot(side);
        at->SetLocalScale({1.f, top ? -1.f : 1.f, 1.f});
        break;
    }
    case ExplainPivot::Left:
    case ExplainPivot::Right:
        point->SetRawPivot(ExplainPivot::Top);
        // The same sprite serves the sides after a quarter turn, with Left mirrored against Right.
        // The bounce then runs along x: an arrowOffset of 10 gives 10 to 15.
        at->SetLocalRotation(pf::Quaternion::Euler({0.f, 0.f, 90.f}));
        at->SetLocalScale({1.f, pivot == ExplainPivot::Left ? -1.f : 1.f, 1.f});
        from = {arrowOffset, 0.f, 0.f};
        to = {arrowOffset + 5.f, 0.f, 0.f};
        break;
    // Returns before the tween is restarted, since a centred box shows no arrow.
    case ExplainPivot::Center: point->SetAlpha(0.f); return;
    }
    if (pf::ui::TweenPosition* bounce = arrowTween.Get()) {
        // New end points are set before the rewind, so the bounce starts from the new place.
        bounce->from = from;
        bounce->to = to;
        bounce->ResetToBeginning();
        bounce->PlayForward();
    }
}

// Lays the text out from its left edge instead of its middle. Both parts keep their y; only x is
// set.
void ExplainUI::SetLeftPivot(float x, float y) {
    Bind();
    if (pf::SceneObject* at = position.Get()) at->transform()->SetLocalPosition({x, y, 0.f});
    if (pf::ui::Label* words = label.Get()) {
        words->SetRawPivot(ExplainPivot::Left);
        pf::Transform* t = words->transform();
        // 12.5 is half of kExplainFramePadding, the share of the padding on one side.
        t->SetLocalPosition({12.5f, t->LocalPosition().y, 0.f});
    }
    if (pf::ui::Sprite* frame = bg.Get()) {
        pf::Transform* t = frame->transform();
        t->SetLocalPosition({0.f, t->LocalPosition().y, 0.f});
    }
}

// --- AdviceUI ---

void AdviceUI::BuildTemplate(pf::SceneObject& root) {
    BuildExplainBox(root);
    root.AddComponent<AdviceUI>();
}

// "None" is accepted as a name, but StartHolds is false for it, so such a hint never begins.
std::optional<ExplainTrigger> AdviceUI::ParseTrigger(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, ExplainTrigger>, 9> kTriggers{{
        {"None", ExplainTrigger::None},
        {"LowHP", ExplainTrigger::LowHP},
        {"LowStamina", ExplainTrigger::LowStamina},
        {"BrokenWeapon", ExplainTrigger::BrokenWeapon},
        {"WarningField", ExplainTrigger::WarningField},
        {"Wound", ExplainTrigger::Wound},
        {"FullInven", ExplainTrigger::FullInven},
        {"AbandonItem", ExplainTrigger::AbandonItem},
        {"WarningWeaponMastery", ExplainTrigger::WarningWeaponMastery},
    }};
    for (const auto& [text, value] : kTriggers)
        if (text == name) return value;
    return std::nullopt;
}

// An empty result leaves the label's wrap width as it is, 360 from the template.
std::optional<int> AdviceUI::MaxWidth(ExplainTrigger trigger) {
    switch (trigger) {
    case ExplainTrigger::LowHP: return 226;
    case ExplainTrigger::WarningField: return 368;
    case ExplainTrigger::Wound: return 350;
    case ExplainTrigger::AbandonItem: return 342;
    default: return std::nullopt;
    }
}

void AdviceUI::SetMaxWidth(ExplainTrigger value) {
    Bind();
    if (const std::optional<int> width = MaxWidth(value))
        if (pf::ui::Label* words = label.Get()) words->SetOverflowWidth(*width);
}

// Prepares the hint without letting it be seen; from here on Update decides when it starts. The
// order of the calls matters, as noted at the steps below.
void AdviceUI::SetAdviceUI(const std::string& text, float x, float y, float seconds, ExplainPivot pivot, ExplainTrigger value,
                           float offset) {
    // Comes before SetText, because the wrap width decides the label's size and with it the
    // frame's.
    SetMaxWidth(value);
    SetText(text, x, y);
    // SetText has just shown the box, so it is hidden again until the trigger's situation arises.
    InternalHide();
    // Must be stored before SetPivot, which works out the arrow's bounce from it.
    arrowOffset = offset;
    duration = seconds;
    trigger = value;
    SetPivot(pivot);
    startedTime = 0.f;
    started_ = false;
    // Takes effect only once the hint has started, as Update does not apply the rule before that.
    state = UIState::Basic;
    finished = false;
    if (trigger != ExplainTrigger::WarningWeaponMastery) return;
    SetLeftPivot(x, y);
    Ingame_ItemPopup* popup = Ingame_ItemPopup::inst();
    if (Item_VeteranAlertPopup* warning = popup ? popup->p_veteranAlert() : nullptr) {
        // The callback holds a Ref instead of the bare pointer, so a call made after the box was
        // destroyed finds null and does nothing.
        pf::Ref<AdviceUI> self(this);
        warning->SetBattlePracticeWarningMasteryCallback([self] {
            if (AdviceUI* box = self.Get()) box->isEquipedWarningWeaponFromVeteranAlertPopup = true;
        });
    }
}

// The first update after the weapon was equipped from the popup only clears that flag; the next
// one counts as the player's action. With the flag set, call one clears it, call two sets
// isExecuteAction, and EndHolds then ends the hint.
void AdviceUI::OnMasteryUpdate() {
    if (isEquipedWarningWeaponFromVeteranAlertPopup)
        isEquipedWarningWeaponFromVeteranAlertPopup = false;
    else
        isExecuteAction = true;
}

// Sets the flag that the advice job polls, and disables the component so that no further updates
// run.
void AdviceUI::Finish() {
    Hide();
    startedTime = 0.f;
    finished = true;
    SetEnabled(false);
}

// Expects a live player with equipments, which Update checks before calling; the references here
// are used without a test.
bool AdviceUI::StartHolds() const {
    const PlayerContext& player = *Ingame::LivePlayer();
    switch (trigger) {
    case ExplainTrigger::None: return false;
    // The cast drops the fraction, so 29.9 counts as 29 and starts the hint, while 30.0 does not.
    // EndHolds casts in the same way, so the two conditions never hold at once.
    case ExplainTrigger::LowHP: return static_cast<int>(player.GetHealth()) <= 29;
    case ExplainTrigger::LowStamina: return player.GetStamina() < 20.f;
    case ExplainTrigger::BrokenWeapon:
        return player.equipments->GetEquipItem(Duskwarden::Model::ItemType::WEAPON) &&
               player.equipments->IsWeaponAlmostBroken();
    case ExplainTrigger::WarningField: {
        Ingame_Basic* hud = Ingame_Basic::inst();
        // Being in the field is not enough: the HUD must exist and its timer must be below the
        // limit. EndHolds looks only at the field, so a later change of the timer does not end the
        // hint.
        return player.IsInWarningField() && hud && hud->GetTimer() < kWarningFieldSeconds;
    }
    case ExplainTrigger::Wound: return !player.woundTypes.empty();
    case ExplainTrigger::FullInven:
        // Full includes the exact limit: 10 items with a capacity of 10 start the hint, 9 do not.
        return player.inventory && static_cast<int>(player.inventory->FieldItems.size()) >= player.inventory->capacity;
    case ExplainTrigger::AbandonItem: {
        Ingame_RememberBox* box = Ingame_RememberBox::inst();
        return box && box->curCount == 1;
    }
    case ExplainTrigger::WarningWeaponMastery:
        // All three must hold: the weapon came through the alert popup, one is still equipped, and
        // its familiarity is exactly the warning value.
        return isEquipedWarningWeaponFromVeteranAlertPopup &&
               player.equipments->GetEquipItem(Duskwarden::Model::ItemType::WEAPON) &&
               player.GetFamiliarity(player.GetEquipedWeaponType()) == kWarningMastery;
    }
    return false;
}

// Not const, because the mastery case uses up isExecuteAction. It has the same preconditions as
// StartHolds.
bool AdviceUI::EndHolds() {
    const PlayerContext& player = *Ingame::LivePlayer();
    switch (trigger) {
    case ExplainTrigger::None: return false;
    case ExplainTrigger::LowHP: return static_cast<int>(player.GetHealth()) >= 30;
    case ExplainTrigger::LowStamina: return player.GetStamina() >= 20.f;
    case ExplainTrigger::BrokenWeapon:
        return !player.equipments->GetEquipItem(Duskwarden::Model::ItemType::WEAPON) ||
               !player.equipments->IsWeaponAlmostBroken();
    case ExplainTrigger::WarningField: return !player.IsInWarningField();
    case ExplainTrigger::Wound: return player.woundTypes.empty();
    case ExplainTrigger::FullInven:
        // A missing inventory ends the hint, whereas in StartHolds it prevents the start.
        return !player.inventory || static_cast<int>(player.inventory->FieldItems.size()) < player.inventory->capacity;
    case ExplainTrigger::AbandonItem: {
        Ingame_RememberBox* box = Ingame_RememberBox::inst();
        // Without the box instance neither the start nor the end holds, so a running hint is then
        // ended by its time limit.
        return box && box->curCount != 1;
    }
    case ExplainTrigger::WarningWeaponMastery:
        // The action is consumed here, so it ends one hint only.
        if (isExecuteAction) {
            isExecuteAction = false;
            return true;
        }
        return !player.equipments->GetEquipItem(Duskwarden::Model::ItemType::WEAPON) ||
               player.GetFamiliarity(player.GetEquipedWeaponType()) != kWarningMastery;
    }
    return false;
}

void AdviceUI::Update() {
    if (finished) return;
    const PlayerContext* player = Ingame::inst() ? Ingame::LivePlayer() : nullptr;
    // The trigger checks read through these pointers, so nothing is tested until all of them are
    // there. The hint waits meanwhile.
    if (!player || !player->ability || !player->equipments) return;
    // The update in which the situation arises only stamps the time; the box is first shown by
    // ApplyRule in the next one.
    if (!started_) {
        if (!StartHolds()) return;
        started_ = true;
        startedTime = ExplainNow();
        if (trigger == ExplainTrigger::WarningWeaponMastery)
            if (Ingame_Socket* socket = Ingame_Socket::Instance()) {
                pf::Ref<AdviceUI> self(this);
                socket->SetWarningWeaponMasteryCallback([self] {
                    if (AdviceUI* box = self.Get()) box->OnMasteryUpdate();
                });
            }
        return;
    }
    ApplyRule();
    // The limit counts from the start whether or not the rule lets the box be seen: started at
    // 12.0 with a duration of 3, the hint ends at the first update after 15.0, even if an open
    // panel hid it throughout.
    if (EndHolds() || ExplainNow() > startedTime + duration) Finish();
}

} // namespace Scenario
