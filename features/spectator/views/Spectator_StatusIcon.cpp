/*
 * Runs one status icon: it finds its child widgets by name, takes picture and tooltip from an Init
 * call, and shows a stack or a countdown. StartDuration and StartCooltime both go through
 * StartProgress, which sets where the mask starts and ends; Update then moves the elapsed time
 * forward, and ResetProgress closes the span and runs the callback. Init and StartProgress look
 * the parts up themselves, so they may be called before Awake.
 */
#include "features/spectator/views/Spectator_StatusIcon.h"

#include <algorithm>
#include <utility>

#include "core/log/ZuLogger.h"
#include "data/records/ZuAtlasType.h"
#include "data/tables/SkillDB.h"
#include "features/spectator/views/SpectatorViewResources.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"
#include "platform/lib/MathUtil.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "ui/studio/OvikSprite.h"
#include "ui/studio/OvikTooltip.h"

namespace {
template <class T>
pf::Ref<T> Spectator_StatusIconPart(pf::SceneObject* root, std::string_view path) {
    pf::Transform* at = root ? root->transform()->Find(path) : nullptr;
    return pf::Ref<T>(at ? at->gameObject()->GetComponent<T>() : nullptr);
}
} // namespace

// Copies the stack and the sort keys. Part references, the skill id and a running span start at
// their defaults, so FindParts on the copy looks up the copy's own children.
Spectator_StatusIcon::Spectator_StatusIcon(const Spectator_StatusIcon& other)
    : pf::ScriptBehaviour(other), isShowStack(other.isShowStack), stackCount(other.stackCount),
      maxStackCount(other.maxStackCount), sortingGroup(other.sortingGroup), iconIndex(other.iconIndex) {}

void Spectator_StatusIcon::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Widget>();
    const auto child = [&root](const char* name) { return pf::CreateChild(root, name, pf::TemplateRoot::UI); };
    child("icon")->AddComponent<pf::ui::Sprite>();
    child("frame")->AddComponent<pf::ui::Sprite>();
    auto* mask = child("mask")->AddComponent<pf::ui::Sprite>();
    mask->SetType(pf::ui::SpriteType::Filled);
    mask->SetFillDirection(pf::ui::BasicSprite::FillDirection::Radial360);
    mask->SetFillAmount(0.f);
    child("label")->AddComponent<pf::ui::Label>();
    root.AddComponent<Spectator_StatusIcon>();
}

void Spectator_StatusIcon::Awake() { FindParts(); }

// Does its lookup once, guarded by partsFound_; a later call returns at once and so cannot clear
// isProgress in the middle of a span.
void Spectator_StatusIcon::FindParts() {
    if (partsFound_) return;
    partsFound_ = true;
    isProgress = false;
    pf::SceneObject* root = gameObject();
    iconSprite = Spectator_StatusIconPart<pf::ui::Sprite>(root, "icon");
    label = Spectator_StatusIconPart<pf::ui::Label>(root, "label");
    mask = Spectator_StatusIconPart<pf::ui::Sprite>(root, "mask");
    frame = Spectator_StatusIconPart<pf::ui::Sprite>(root, "frame");
    if (tooltip) return;
    // The tooltip sits on the picture's object, or on the root when there is no picture. One
    // already there is used with its own settings.
    pf::SceneObject* owner = iconSprite ? iconSprite->gameObject() : root;
    OvikTooltip* made = owner->GetComponent<OvikTooltip>();
    if (!made) {
        made = owner->AddComponent<OvikTooltip>();
        made->autoSize = true;
        made->fontSize = 18;
        made->limitWidth = 400;
        made->localization = false;
        made->pivot = pf::ui::Pivot::BottomLeft;
        made->alignment = pf::ui::LabelAlignment::Left;
    }
    tooltip = pf::Ref<OvikTooltip>(made);
}

// ---- what it shows ----

void Spectator_StatusIcon::SetTooltip(std::string text) {
    tooltipText_ = std::move(text);
    if (tooltip) tooltip->SetText(tooltipText_);
}

void Spectator_StatusIcon::Init(const SkillData& row) {
    FindParts();
    std::string text = row.GetColorName() + " " + row.GetCoolTimeTooltipLabel() + "\n\n" + row.GetDesc(false);
    if (std::string extra = row.GetDescAdd(false); !extra.empty()) text += "\n\n" + extra;
    SetTooltip(std::move(text));
    if (iconSprite) {
        const SkillSprite sprite = row.GetOvikSprite();
        iconSprite->SetAtlas(spectator_views::LoadKitAtlas(PfEnumTable(sprite.atlas).ToString(sprite.atlas)));
        iconSprite->SetSpriteName(sprite.spriteName);
    }
    _skillId = row.id;
}

void Spectator_StatusIcon::Init(int group, int index, pf::Color frameColor, const SkillData& row) {
    FindParts();
    sortingGroup = group;
    iconIndex = index;
    if (frame) frame->SetColor(frameColor);
    Init(row);
}

void Spectator_StatusIcon::Init(int group, int index, pf::Color frameColor, const std::string& name,
                                const std::string& desc, const OvikSprite& sprite) {
    FindParts();
    sortingGroup = group;
    iconIndex = index;
    if (frame) frame->SetColor(frameColor);
    SetTooltip(name + "\n\n" + desc);
    if (iconSprite) {
        iconSprite->SetAtlas(sprite.atlas.Get());
        iconSprite->SetSpriteName(sprite.spriteName);
    }
    // Clears the id of a skill shown earlier, since this content has no skill row.
    _skillId = 0;
}

void Spectator_StatusIcon::SetStack(int stack, int maxStack, bool showStack) {
    stackCount = stack;
    maxStackCount = maxStack;
    isShowStack = showStack;
    UpdateLabel();
}

// An idle icon shows its stack whatever isShowStack says; during a span the flag puts the stack
// before the seconds. Stack 2 gives "2/3" with maximum 3, "2" with maximum 99999 and an empty text
// with maximum 0. With 3.5 seconds left the countdown reads 4.
std::string Spectator_StatusIcon::LabelText() const {
    if (!isProgress || isShowStack) {
        if (maxStackCount >= BARE_STACK_MAX) return std::to_string(stackCount);
        if (maxStackCount < 1) return {};
        return pf::Format("{0}/{1}", stackCount, maxStackCount);
    }
    return std::to_string(pf::CeilToInt(static_cast<double>(durationFillAmount - progressTick)));
}

void Spectator_StatusIcon::UpdateLabel() {
    if (!label) return;
    std::string text = LabelText();
    // Update comes here on each frame of a span, while the text changes far less often, so the
    // label is written just when it differs.
    if (text != label->Text()) label->SetText(std::move(text));
}

// ---- spans ----

void Spectator_StatusIcon::StartDuration(float left, float full, std::function<void()> callback) {
    StartProgress(false, left, full, std::move(callback));
}

void Spectator_StatusIcon::StartCooltime(float left, float full, std::function<void()> callback) {
    ZuLogger::Log("Start Cooltime");
    StartProgress(true, left, full, std::move(callback));
}

// Works in elapsed time: 4 left of 10 starts progressTick at 6. After another 0.5 seconds Update
// sets the fill to 0.65 for a duration, which runs from 0 to 1, or to 0.35 for a cooldown, which
// runs from 1 to 0.
void Spectator_StatusIcon::StartProgress(bool toEnable, float left, float full, std::function<void()> callback) {
    FindParts();
    progressTick = full - left;
    progressStartValue = toEnable ? 1.f : 0.f;
    progressTarget = toEnable ? 0.f : 1.f;
    SetFill(progressStartValue);
    if (mask) mask->SetInvert(!toEnable);
    durationFillAmount = full;
    if (left == 0) {
        SetFill(progressTarget);
        isProgress = false;
    } else {
        isProgress = true;
        UpdateLabel();
    }
    progressCallback = std::move(callback);
}

void Spectator_StatusIcon::Update() {
    if (!isProgress) return;
    progressTick += pf::Time::DeltaTime();
    // A length of zero counts as finished, which avoids the division, and the clamp below cuts off
    // the overshoot of the last frame.
    const float t = durationFillAmount > 0 ? progressTick / durationFillAmount : 1.f;
    SetFill(pf::Mathf::Lerp(progressStartValue, progressTarget, std::clamp(t, 0.f, 1.f)));
    UpdateLabel();
    if (progressTick >= durationFillAmount) ResetProgress();
}

void Spectator_StatusIcon::ResetProgress() {
    if (!isProgress) return;
    SetFill(progressTarget);
    isProgress = false;
    // isProgress is already false and the callback already taken out, so the callback may start a
    // new span on this icon without it being wiped afterwards.
    if (std::function<void()> end = std::exchange(progressCallback, nullptr)) {
        const pf::Ref<Spectator_StatusIcon> self(this);
        end();
        if (!self) return;
    }
    UpdateLabel();
}

void Spectator_StatusIcon::Reset() {
    // Dropped first, or ResetProgress would run it. The fill is set to 0 afterwards because a
    // duration that ends leaves it at 1.
    progressCallback = nullptr;
    ResetProgress();
    SetFill(0);
}

void Spectator_StatusIcon::SetFill(float fill) {
    if (mask) mask->SetFillAmount(fill);
}

float Spectator_StatusIcon::MaskFill() const { return mask ? mask->FillAmount() : 0.f; }
