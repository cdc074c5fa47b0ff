/*
 * Keeps two separate kinds of state for one button: whether a tap counts, and how far a cooldown
 * has run. Init copies the skill's charges, StartCoolTime or StartProgress begins a cooldown, and
 * Update advances it until ResetProgress ends it. These steps redraw through UpdateCooltimeLabel,
 * which rebuilds the text from the stored charges and times. The tap state is spread over several
 * flags and the collider, and IsTappable combines them.
 */
#include "battle/session/skills/SkillButton.h"

#include <fmt/format.h>

#include "battle/facade/Ingame_Socket.h"
#include "battle/session/hud/HudWidgets.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

using Duskwarden::Model::StackType;

namespace {
// The charge text of a charge skill: the count alone when unlimited, empty
// without a limit, else "count/limit".
std::string ChargeText(int stack, int maxStack) {
    // The comparison is strict: a limit of 99998 still prints as "2/99998", while 99999 prints
    // just "2".
    if (maxStack > SkillButton::UnlimitedStack) return std::to_string(stack);
    if (maxStack < 1) return {};
    return fmt::format("{}/{}", stack, maxStack);
}
} // namespace

void SkillButton::Awake() {
    pf::SceneObject* owner = gameObject();
    // A part that is already set is kept; the lookup only fills the gaps.
    if (!button) button = owner->GetComponent<pf::ui::Sprite>();
    if (!buttonCollider) buttonCollider = owner->GetComponent<pf::Collider>();
    if (!icon) icon = dw::hud::ComponentAt<pf::ui::Sprite>(owner, "Icon");
    if (!cover) cover = dw::hud::ComponentAt<pf::ui::Sprite>(owner, "Cover");
    if (!cooltime) cooltime = dw::hud::ComponentAt<pf::ui::Label>(owner, "CoolTime");
    if (!skillName) skillName = dw::hud::ComponentAt<pf::ui::Label>(owner, "Name");
}

void SkillButton::Init(CharacterSkillContext& ctx) {
    if (skillName) skillName->SetText(ctx.GetSkillName());
    if (icon) icon->SetSpriteName(ctx.GetSkillIcon());
    SetActive(true);
    if (cover) {
        cover->gameObject()->SetActive(true);
        cover->SetFillAmount(0);
    }
    stack = ctx.stack;
    maxStack = ctx.maxStack;
    stackType = ctx.GetStackType();
    if (cooltime) cooltime->SetText(stackType == StackType::CHARGE ? ChargeText(stack, maxStack) : std::string());
}

bool SkillButton::ChackEnable(ZuE_SkillStatus status, bool buttonEnable) {
    return Ingame_Socket::instance() != nullptr && buttonEnable &&
           (status == ZuE_SkillStatus::Enable || status == ZuE_SkillStatus::RemainStack);
}

// The button and the icon grey by different rules. With status Enable but buttonEnable false, the
// button turns grey and stops taking taps while the icon keeps its colour.
void SkillButton::OnUpdateSkillStatus(ZuE_SkillStatus status, bool buttonEnable) {
    // Returning here also leaves inputBlocked_ at its last value, so it can be out of date until
    // the next update after the block is lifted.
    if (forceBlock) return;
    const bool usable = ChackEnable(status, buttonEnable);
    inputBlocked_ = !usable;
    if (button) button->SetGray(!usable);
    if (icon) icon->SetGray(status == ZuE_SkillStatus::Disable || status == ZuE_SkillStatus::Activate);
    UpdateCooltimeLabel();
}

void SkillButton::StartCoolTime(float time, float maxTime, int newStack, int newMaxStack, StackType type) {
    // Only a countable limit, 1 to 99998, replaces the stored charges; with any other limit the
    // earlier count and limit stay.
    if (newMaxStack >= 1 && newMaxStack <= UnlimitedStack) {
        stack = newStack;
        maxStack = newMaxStack;
    }
    StartProgress(time, maxTime, type);
}

void SkillButton::StartProgress(float cooltimeLeft, float maxCooltime, StackType type) {
    // Time is stored as elapsed, not left, so a cooldown may start part way. With 4 s left of 10,
    // progressTick starts at 6; the next Update draws the cover at about 0.4 and the label reads
    // 4.
    progressTick = maxCooltime - cooltimeLeft;
    progressStartValue = 1;
    progressTarget = 0;
    if (cover) cover->SetFillAmount(1);
    fillAmount = maxCooltime;
    stackType = type;
    UpdateCooltimeLabel();
    // Nothing left to wait for: the cover is emptied at once, and the label is rebuilt after
    // isProgress is cleared, because the text depends on that flag.
    if (cooltimeLeft <= 0) {
        if (cover) cover->SetFillAmount(progressTarget);
        isProgress = false;
        UpdateCooltimeLabel();
        return;
    }
    isProgress = true;
}

void SkillButton::Update() {
    if (!isProgress) return;
    progressTick += pf::Time::DeltaTime();
    // A length of 0 or less is over at once (and never divides by zero).
    const float t = fillAmount > 0 ? progressTick / fillAmount : 1.f;
    if (cover) cover->SetFillAmount(pf::Mathf::Lerp(progressStartValue, progressTarget, t));
    UpdateCooltimeLabel();
    // Tested after drawing, so a frame that overshoots the end still finishes with the cover
    // exactly at its target and the label in its idle form.
    if (progressTick >= fillAmount) ResetProgress();
}

void SkillButton::ResetProgress() {
    if (!isProgress) return;
    if (cover) cover->SetFillAmount(progressTarget);
    isProgress = false;
    UpdateCooltimeLabel();
}

void SkillButton::UpdateCooltimeLabel() {
    if (!cooltime) return;
    cooltime->SetText(p_cooltimeText());
}

std::string SkillButton::p_cooltimeText() const {
    // No charges and no cooldown: the label is blank. A skill with a charge limit goes on, so its
    // count stays visible while idle.
    if (maxStack <= 0 && !isProgress) return {};
    // Rounded up, so 2.1 s left shows 3, and 0 appears only once no time is left.
    const std::string secondsLeft = std::to_string(pf::Mathf::CeilToInt(fillAmount - progressTick));
    if (stackType == StackType::CHARGE) {
        if (maxStack > UnlimitedStack) return std::to_string(stack);
        // A charge skill without a limit reaches this only during a cooldown, since the first
        // check has already returned when idle.
        if (maxStack < 1) return secondsLeft;
        return fmt::format("{}/{}", stack, maxStack);
    }
    return isProgress ? secondsLeft : std::string();
}

void SkillButton::OnChangeSkillButton(const std::string& name, const std::string& iconName) {
    if (skillName) skillName->SetText(name);
    if (icon) icon->SetSpriteName(iconName);
}

void SkillButton::SetActive(bool active) { gameObject()->SetActive(active); }

void SkillButton::EnableButton(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
}

// Sets the flag as well as the collider and the grey, because the flag is what keeps
// OnUpdateSkillStatus from redrawing the button as usable.
void SkillButton::SetBlockButton() {
    forceBlock = true;
    if (buttonCollider) buttonCollider->SetEnabled(false);
    if (button) button->SetGray(true);
}

void SkillButton::SetEnableButton() {
    if (!forceBlock) return;
    forceBlock = false;
    if (buttonCollider) buttonCollider->SetEnabled(true);
    if (button) button->SetGray(false);
}

// Unlike SetBlockButton this leaves forceBlock alone, so later status updates still redraw the
// grey, and SetEnableButton does nothing unless a forced block is also on.
void SkillButton::SetBlockBlackButton() {
    if (buttonCollider) buttonCollider->SetEnabled(false);
    if (button) button->SetGray(true);
}

void SkillButton::SetButttonOpen() {
    if (button) button->SetGray(false);
}

// Each condition has its own setter, so clearing one does not make the button tappable while
// another still holds. A button without a collider is judged by the flags and its visibility
// alone.
bool SkillButton::IsTappable() const {
    return enabled_ && !forceBlock && !inputBlocked_ && (!buttonCollider || buttonCollider->Enabled()) &&
           gameObject()->ActiveInHierarchy();
}

float SkillButton::p_coverFill() const { return cover ? cover->FillAmount() : 0.f; }
std::string SkillButton::p_skillName() const { return skillName ? skillName->Text() : std::string(); }
std::string SkillButton::p_iconName() const { return icon ? icon->SpriteName() : std::string(); }
bool SkillButton::p_buttonGray() const { return button && button->IsGray(); }
bool SkillButton::p_iconGray() const { return icon && icon->IsGray(); }
