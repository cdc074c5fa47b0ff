/*
 * Draws the status strip: icons with a countdown mask and label, their grid and their shared
 * tooltip. An icon needs Init to find its parts; the SetData forms then gather texts and look into
 * one Data and pass it to Apply. StartDuration and StartCoolTime both go through StartProgress,
 * Update advances the run each frame, and ResetProgress ends it and runs the callback. Changes to
 * the stack or the countdown end in Redraw, which takes the label from LabelText. The grid orders
 * icons by the group and index that Apply stored.
 */
#include "battle/session/panels/StatusIcon.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "data/model/WorldRecords.h"
#include "core/Hooks.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/records/ZuAtlasType.h"
#include "data/tables/SkillDB.h"
#include "ui/popup/EffectControl.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Wait.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/lib/MathUtil.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Widget.h"

namespace {

template <class T>
T* Part(pf::SceneObject* root, std::string_view path) {
    pf::Transform* at = root ? root->transform()->Find(path) : nullptr;
    return at ? at->gameObject()->GetComponent<T>() : nullptr;
}

// Fills a temporary row with just the cool-down, so explicit values get the same wording as a
// skill row. Below 1 second there is no text.
std::string CoolTimeText(int coolTime) {
    if (coolTime < 1) return {};
    SkillData row;
    row.coolTime = coolTime;
    return row.GetCoolTimeTooltipLabel();
}

} // namespace

// A copy takes the data, sorting keys and stack numbers only. Part references, tooltip, countdown
// and callback start at their defaults, so the copy needs its own Init before it can draw and does
// not run the original's callback.
StatusIcon::StatusIcon(const StatusIcon& other)
    : pf::ScriptBehaviour(other), sortingGroup(other.sortingGroup), iconIndex(other.iconIndex),
      stackCount(other.stackCount), maxStackCount(other.maxStackCount), data_(other.data_) {}

void StatusIcon::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Widget>();
    const auto child = [&root](const char* name) { return pf::CreateChild(root, name, pf::TemplateRoot::UI); };
    // Both lights start inactive; FlashRoutine switches them on for the length of a flash.
    child("backlight")->AddComponent<pf::ui::Sprite>()->gameObject()->SetActive(false);
    child("icon")->AddComponent<pf::ui::Sprite>();
    child("frame")->AddComponent<pf::ui::Sprite>();
    auto* mask = child("mask")->AddComponent<pf::ui::Sprite>();
    mask->SetType(pf::ui::SpriteType::Filled);
    mask->SetFillDirection(pf::ui::BasicSprite::FillDirection::Radial360);
    mask->SetFillAmount(0.f);
    child("label")->AddComponent<pf::ui::Label>();
    child("coverlight")->AddComponent<pf::ui::Sprite>()->gameObject()->SetActive(false);
    root.AddComponent<StatusIcon>();
}

void StatusIcon::Init() {
    // Drops a running countdown without calling its callback.
    isProgress_ = false;
    pf::SceneObject* root = gameObject();
    icon_ = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(root, "icon"));
    label_ = pf::Ref<pf::ui::Label>(Part<pf::ui::Label>(root, "label"));
    mask_ = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(root, "mask"));
    frame_ = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(root, "frame"));
    coverLight_ = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(root, "coverlight"));
    backLight_ = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(root, "backlight"));
}

void StatusIcon::InitAtlas(ZuE_ATLAS_TYPE atlas) {
    if (!icon_) {
        ZuLogger::LogError("[StatusIcon.InitAtlas] iconSprite is Null");
        return;
    }
    const pf::ui::Atlas* current = icon_->GetAtlas();
    // Compares with the name asked for, before the fallback below. A name other than
    // PotentialIcons or StatusIcons therefore still loads StatusIcons.
    if (current && current->gameObject()->Name() == PfEnumTable(atlas).ToString(atlas)) return;
    const ZuE_ATLAS_TYPE kind = atlas == ZuE_ATLAS_TYPE::PotentialIcons ? atlas : ZuE_ATLAS_TYPE::StatusIcons;
    auto* resources = dw::RoleOf<dw::CoreResources>();
    icon_->SetAtlas(resources ? resources->LoadAtlas(PfEnumTable(kind).ToString(kind)) : nullptr);
}

// ---- data ----

void StatusIcon::Apply(Data data, int group, StatusIconTooltip* tooltip, int index) {
    data_ = std::move(data);
    sortingGroup = group;
    iconIndex = index;
    tooltip_ = pf::Ref<StatusIconTooltip>(tooltip);
    // The sprite name is also kept in data_, so SpriteName answers even when the icon part is
    // missing.
    if (icon_) icon_->SetSpriteName(data_.spriteName);
    if (frame_) frame_->SetColor(data_.frameColor);
    Redraw();
}

void StatusIcon::SetData(const std::string& spriteName, int group, const std::string& name, int coolTime,
                         const std::string& desc, const std::string& descAdd, pf::Color frameColor,
                         StatusIconTooltip* tooltip, int index, RenewType renew) {
    // Must be set before a countdown starts, since StartProgress reads it to choose between
    // restarting and lengthening.
    renewType = renew;
    Apply(Data{spriteName, name, CoolTimeText(coolTime), desc, descAdd, frameColor}, group, tooltip, index);
}

void StatusIcon::SetData(const SkillData& row, int group, StatusIconTooltip* tooltip, int index) {
    // The full duration and the stack kind go in before Apply, because its Redraw reads both
    // through LabelText.
    maxDuration_ = static_cast<float>(row.duration);
    bindStackType_ = row.stackType;
    Apply(Data{row.GetIconSprite(), row.GetName(false), CoolTimeText(row.coolTime), row.GetDesc(false),
               row.GetDescAdd(false), row.GetFrameColor()},
          group, tooltip, index);
}

void StatusIcon::SetData(CharacterSkillContext& context, int group, StatusIconTooltip* tooltip, int index) {
    maxDuration_ = context.duration;
    bindStackType_ = context.GetStackType();
    // The context's present cool-down, which may hold a fraction.
    std::string coolTimeText;
    if (context.cooltime > 0) coolTimeText = "(" + LocalizationDB::StringFormat("쿨타임 {0}초", context.cooltime) + ")";
    Apply(Data{context.GetSkillIcon(), context.GetSkillName(), std::move(coolTimeText),
               context.GetSkillDesc(), context.GetSkillDescAdd(), context.GetSkillFrameColor()},
          group, tooltip, index);
}

void StatusIcon::SetData(StatusEffectContext& context, int group, StatusIconTooltip* tooltip, int index) {
    // An effect without skill data blanks the icon's texts and sprite name but still takes its
    // group and index, so the grid can place it.
    if (!context.data) {
        Apply(Data{}, group, tooltip, index);
        return;
    }
    renewType = context.GetRenewType();
    SetData(*context.data, group, tooltip, index);
    // Comes after the row form, which has just stored the table's duration; the effect's own
    // initial duration replaces it.
    maxDuration_ = context.initialDuration;
}

void StatusIcon::SetData(const Duskwarden::Model::FieldStatusSet& set, int group, StatusIconTooltip* tooltip,
                         int index) {
    Apply(Data{set.GetIconSprite(), set.GetName(), std::string(), set.GetDesc(),
               set.GetDescAdd(), set.GetFrameColor()},
          group, tooltip, index);
}

void StatusIcon::SetAppearance(CharacterSkillContext& context) {
    // Changes the sprite only; name, texts and frame colour stay as the last SetData left them.
    data_.spriteName = context.GetSkillIcon();
    if (icon_) icon_->SetSpriteName(data_.spriteName);
}

void StatusIcon::SetStack(int stack, int maxStack) {
    stackCount = stack;
    maxStackCount = maxStack;
    Redraw();
}

void StatusIcon::ShowStack() {
    showStack_ = true;
    Redraw();
}

// ---- countdowns ----

void StatusIcon::StartDuration(float time, float maxTime, std::function<void()> callback) {
    StartProgress(false, time, maxTime, std::move(callback));
}

void StatusIcon::StartCoolTime(float time, float maxTime, std::function<void()> callback) {
    StartProgress(true, time, maxTime, std::move(callback));
}

// Shared start of both countdown kinds: `duration` is the time left and `maxDuration` the full
// length. The callback replaces an earlier one, which then never runs, even when the running
// countdown is only lengthened.
void StatusIcon::StartProgress(bool toEnable, float duration, float maxDuration, std::function<void()> callback) {
    onEnd_ = std::move(callback);
    toEnable_ = toEnable;
    // A cool-down empties the mask; a duration fills it, drawn the other way.
    progressStartValue_ = toEnable ? 1.f : 0.f;
    progressTarget_ = toEnable ? 0.f : 1.f;
    if (mask_) mask_->SetInvert(!toEnable);
    // Lengthens the run without moving the elapsed time. With length 10 and 4 s elapsed, 6 s
    // remain; a new full time of 8 adds 2, giving length 12 and 8 s left. A new full time of 6 or
    // less changes nothing.
    if (renewType == RenewType::KeepIcon && isProgress_) {
        const float remaining = durationFillAmount_ - progressTick_;
        if (maxDuration > remaining) durationFillAmount_ += maxDuration - remaining;
    } else {
        // A countdown can start part of the way through: 3 s left of 10 gives 7 s elapsed, and the
        // next Update draws the mask at that point. Only a full run sets the mask to its start
        // value at once.
        progressTick_ = maxDuration - duration;
        durationFillAmount_ = maxDuration;
        if (duration == maxDuration) SetFill(progressStartValue_);
    }
    // With no time left the mask goes straight to its end value and no countdown is started here.
    if (duration == 0) {
        SetFill(progressTarget_);
        Redraw();
        return;
    }
    isProgress_ = true;
    Redraw();
}

void StatusIcon::Update() {
    if (!isProgress_) return;
    progressTick_ += pf::Time::DeltaTime();
    // A run of length 0 counts as complete, which also avoids a division by zero. A cool-down 2.5
    // s into 10 gives t = 0.25 and a mask fill of 0.75; a duration at the same point gives 0.25.
    // The clamp holds the last frame, where t can pass 1.
    const float t = durationFillAmount_ > 0 ? progressTick_ / durationFillAmount_ : 1.f;
    SetFill(std::clamp(pf::Mathf::Lerp(progressStartValue_, progressTarget_, t), 0.f, 1.f));
    Redraw();
    if (progressTick_ >= durationFillAmount_) ResetProgress();
}

void StatusIcon::ResetProgress() {
    // Makes a second call harmless, including one made from inside the end callback, since the
    // flag is cleared before the callback runs.
    if (!isProgress_) return;
    SetFill(progressTarget_);
    isProgress_ = false;
    // The callback is moved into a local first. It can then start a new countdown with its own
    // callback, and it stays alive while it runs even if it destroys the icon.
    if (std::function<void()> end = std::exchange(onEnd_, nullptr)) {
        const pf::Ref<StatusIcon> self(this);
        end();
        // The reference turns empty when the callback destroyed this icon; touching a member after
        // that would use freed memory.
        if (!self) return;
    }
    using Duskwarden::Model::StackType;
    // For these kinds the end of a countdown means a stack is ready, so the mask is cleared and
    // the icon flashes, whichever end value the mask had.
    if (bindStackType_ == StackType::STACK_AVAILABLE || bindStackType_ == StackType::AUTO_INCREASE_STACK_AVAILABLE) {
        SetFill(0);
        ShowEffect();
    }
    Redraw();
}

void StatusIcon::Enable() {
    // Cleared first, because ResetProgress would otherwise run it. The fill is set after
    // ResetProgress for the same reason of order: that call puts the mask at the countdown's end
    // value.
    onEnd_ = nullptr;
    ResetProgress();
    SetFill(0);
    ShowEffect();
    Redraw();
}

void StatusIcon::Disable() {
    onEnd_ = nullptr;
    ResetProgress();
    SetFill(1);
    Redraw();
}

void StatusIcon::SetFill(float fill) {
    // Kept apart from the sprite, so MaskFill reports the value even when the mask part is
    // missing.
    fill_ = fill;
    if (mask_) mask_->SetFillAmount(fill_);
}

void StatusIcon::ShowEffect() {
    // A hidden icon neither flashes nor adds to the highlight count.
    if (!gameObject()->ActiveInHierarchy()) return;
    // The routine is stopped by the name it is started with below, so the two strings must match.
    // Its tweens run on their own and have to be killed as well, or an old scale or turn would
    // work against the new flash.
    StopRoutine("ShowEffect");
    if (backLight_) pf::tween::DOKill(backLight_->transform());
    pf::tween::DOKill(transform());
    ++highlightCount_;
    StartRoutine(FlashRoutine(), "ShowEffect");
}

// The flash in steps of 0.1 s: the back light fades in while the icon grows to 1.2; the cover
// light fades in and the back light starts turning; the cover light fades out; the turn stops and
// the back light fades out. At 0.4 s the icon starts shrinking back to 1 and both lights go off.
// Missing lights are skipped.
pf::Routine StatusIcon::FlashRoutine() {
    const auto light = [](const pf::Ref<pf::ui::Sprite>& sprite) { return sprite ? sprite->gameObject() : nullptr; };
    const auto fade = [&light](const pf::Ref<pf::ui::Sprite>& sprite, float time, float from, float to) {
        if (pf::SceneObject* object = light(sprite)) EffectControl::Play_Alpha_From_To(object, time, from, to);
    };
    for (pf::SceneObject* object : {light(coverLight_), light(backLight_)})
        if (object) object->SetActive(true);
    fade(backLight_, 0.1f, 0.f, 1.f);
    pf::tween::DOScale(transform(), 1.2f, 0.1f);
    co_await pf::WaitForSeconds(0.1f);

    fade(coverLight_, 0.1f, 0.f, 1.f);
    pf::tween::TweenPtr turn;
    if (backLight_) turn = pf::tween::DOLocalRotate(backLight_->transform(), pf::Vector3{0, 0, -90}, 2.f);
    co_await pf::WaitForSeconds(0.1f);

    fade(coverLight_, 0.8f, 1.f, 0.f);
    co_await pf::WaitForSeconds(0.1f);

    // The turn is set for 2 s, far longer than the flash, so it has to be stopped by hand.
    if (turn) turn->Kill();
    fade(backLight_, 0.8f, 1.f, 0.f);
    co_await pf::WaitForSeconds(0.1f);

    pf::tween::DOScale(transform(), 1.f, 0.3f);
    for (pf::SceneObject* object : {light(coverLight_), light(backLight_)})
        if (object) object->SetActive(false);
}

// ---- what it shows ----

std::string StatusIcon::TimeText() const {
    if (!isProgress_ || showStack_) return {};
    return SecondsLeft();
}

std::string StatusIcon::SecondsLeft() const {
    // Rounding up keeps the number above 0 until the time is really over: 2.1 s left shows 3, and
    // 0.2 s shows 1. The lower bound covers a frame that ran past the end.
    return std::to_string(std::max(0, pf::CeilToInt(durationFillAmount_ - progressTick_)));
}

std::string StatusIcon::StackText() const {
    // Tested first, so a maximum this high shows as a bare count: 5 of 99999 gives "5", while 2 of
    // 3 gives "2/3".
    if (maxStackCount >= 99999) return std::to_string(stackCount);
    if (maxStackCount < 1) return {};
    return pf::Format("{0}/{1}", stackCount, maxStackCount);
}

std::string StatusIcon::LabelText() const {
    if (isProgress_ && !showStack_) return TimeText();
    using Duskwarden::Model::StackType;
    switch (bindStackType_) {
    case StackType::CHARGE:
    case StackType::STACK_AVAILABLE:
    case StackType::AUTO_INCREASE_STACK_AVAILABLE:
        // With a maximum of 3, a stack of 2 shows "2/3" and a stack of 0 shows the seconds left,
        // even when ShowStack has turned the plain countdown text off. Without a maximum or a full
        // duration these kinds fall through to StackText.
        if (maxStackCount > 0 && maxDuration_ > 0)
            return stackCount < 1 ? SecondsLeft() : pf::Format("{0}/{1}", stackCount, maxStackCount);
        break;
    case StackType::INVISIBLE:
    case StackType::EXAUST_CHARGE_APPEARANCE_STACK_INVISIBLE: return {};
    default: break;
    }
    return StackText();
}

float StatusIcon::Alpha() const {
    const auto* widget = gameObject()->GetComponent<pf::ui::Widget>();
    // Without a widget the icon counts as fully opaque.
    return widget ? widget->Alpha() : 1.f;
}

void StatusIcon::SetAlpha(float alpha) {
    if (auto* widget = gameObject()->GetComponent<pf::ui::Widget>()) widget->SetAlpha(alpha);
}

std::string StatusIcon::SpriteName() const { return data_.spriteName; }

void StatusIcon::Redraw() {
    // The seconds change once a second while the mask moves every frame:
    // the label is set only when its text changes.
    if (!label_) return;
    std::string text = LabelText();
    if (text != label_->Text()) label_->SetText(std::move(text));
}

void StatusIcon::OnClick() {
    if (tooltip_) tooltip_->Show(data_.name, data_.coolTimeText, data_.desc, data_.descAdd);
}

// ---- the grid ----

float StatusIconGrid::GetTopPosition() {
    const int children = static_cast<int>(GetChildList().size());
    // Counts the rows above the first. With 7 children and 5 per line, ceil(1.4) - 1 = 1; at a
    // cell height of 40 the top is then 40 + 20 above the grid's own y. The cast to double keeps
    // the division from dropping the fraction. An empty grid gives -1 row, so half a cell below y.
    const float rows =
        maxPerLine < 1 ? 0.f : static_cast<float>(pf::CeilToInt(static_cast<double>(children) / maxPerLine) - 1);
    return rows * cellHeight + transform()->LocalPosition().y + cellHeight * 0.5f;
}

std::unique_ptr<pf::Component> StatusIconGrid::CloneComponent() const {
    return std::make_unique<StatusIconGrid>(*this);
}

void StatusIconGrid::Sort(std::vector<pf::Transform*>& list) {
    // Pairs compare by group first and by index second: (1, 9) comes before (2, 0). A child
    // without a StatusIcon sorts as (0, 0), and the stable sort keeps equal keys in their present
    // order.
    const auto key = [](pf::Transform* t) {
        const StatusIcon* icon = t->gameObject()->GetComponent<StatusIcon>();
        return icon ? std::pair{icon->sortingGroup, icon->iconIndex} : std::pair{0, 0};
    };
    std::stable_sort(list.begin(), list.end(), [&key](pf::Transform* a, pf::Transform* b) { return key(a) < key(b); });
}

void StatusIconGrid::ResetPosition(std::vector<pf::Transform*>& list) {
    repositionNow = false;
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (pf::Transform* t : list) {
        const pf::Vector3 target{cellWidth * float(x), cellHeight * float(y), t->LocalPosition().z};
        // The squared distance 0.0001 stands for 0.01 units: an icon farther away springs to its
        // cell, a nearer one is put there exactly. The spring ignores the time scale, so icons
        // still settle while the game is slowed or paused.
        if ((target - t->LocalPosition()).SqrMagnitude() >= 0.0001f) {
            pf::ui::SpringPosition* spring = pf::ui::SpringPosition::Begin(t->gameObject(), target, 15.f);
            spring->updateScrollView = true;
            spring->ignoreTimeScale = true;
        } else {
            t->SetLocalPosition(target);
        }
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        // A new row starts once maxPerLine icons are placed; with 0 or less the icons stay in a
        // single row.
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    // The TopLeft pivot keeps the cells where the loop put them.
    if (pivot == pf::ui::Pivot::TopLeft) return;
    const pf::Vector2 offset = pf::ui::PivotOffset(pivot);
    const bool horizontal = arrangement == Arrangement::Horizontal;
    const float columns = float(horizontal ? maxX : maxY), rows = float(horizontal ? maxY : maxX);
    const float fx = pf::Mathf::Lerp(0.f, cellWidth * columns, offset.x);
    const float fy = pf::Mathf::Lerp(-cellHeight * rows, 0.f, offset.y);
    for (int i = 0; i < transform()->ChildCount(); ++i) pf::ui::ShiftLaidOutChild(transform()->GetChild(i), fx, fy);
}

// ---- the tooltip ----

void StatusIconTooltip::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Widget>();
    auto* tween = root.AddComponent<pf::ui::TweenAlpha>();
    tween->from = 0.f;
    tween->to = 1.f;
    tween->duration = 0.2f;
    // Left disabled so that the fade starts only when Show plays it.
    tween->SetEnabled(false);
    pf::SceneObject* table = pf::CreateChild(root, "table", pf::TemplateRoot::UI);
    table->AddComponent<pf::ui::Table>()->columns = 1;
    for (const char* name : {"name_condition", "desc", "desc_add"})
        pf::CreateChild(*table, name, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    root.AddComponent<StatusIconTooltip>();
    root.SetActive(false);
}

void StatusIconTooltip::Show(const std::string& name, const std::string& coolTime, const std::string& desc,
                             const std::string& descAdd) {
    pf::SceneObject* root = gameObject();
    // Activated before anything else, so the labels, table and tween work on a live object.
    root->SetActive(true);
    if (auto* label = Part<pf::ui::Label>(root, "table/name_condition"))
        label->SetText("[E46820FF]" + name + "[-] " + "[88837BFF]" + coolTime + "[-] ");
    for (auto [path, text] : {std::pair{"table/desc", &desc}, std::pair{"table/desc_add", &descAdd}}) {
        if (auto* label = Part<pf::ui::Label>(root, path)) {
            label->SetText(*text);
            // An empty text hides its label, and text in a later Show brings it back.
            label->gameObject()->SetActive(!text->empty());
        }
    }
    // The layout comes after the texts and visibility are set, since both decide how much room the
    // rows take.
    if (auto* table = Part<pf::ui::Table>(root, "table")) table->Reposition();
    if (auto* tween = root->GetComponent<pf::ui::TweenAlpha>()) {
        // Rewinds first, so a Show on an already visible tooltip fades in from 0 again.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void StatusIconTooltip::Hide() { gameObject()->SetActive(false); }

bool StatusIconTooltip::IsShown() const { return gameObject()->ActiveSelf(); }
