#include "battle/session/panels/StatusIcon.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "data/model/WorldRecords.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/lib/MathUtil.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace {

template <class T>
T* Part(pf::SceneObject* root, std::string_view path) {
    pf::Transform* at = root ? root->transform()->Find(path) : nullptr;
    return at ? at->gameObject()->GetComponent<T>() : nullptr;
}

std::string CoolTimeText(int coolTime) {
    if (coolTime < 1) return {};
    SkillData row;
    row.coolTime = coolTime;
    return row.GetCoolTimeTooltipLabel();
}

} // namespace

StatusIcon::StatusIcon(const StatusIcon& other)
    : pf::ScriptBehaviour(other), sortingGroup(other.sortingGroup), iconIndex(other.iconIndex),
      stackCount(other.stackCount), maxStackCount(other.maxStackCount), data_(other.data_) {}

void StatusIcon::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Widget>();
    const auto child = [&root](const char* name) { return pf::CreateChild(root, name, pf::TemplateRoot::UI); };
    child("Sprite_Icon")->AddComponent<pf::ui::Sprite>();
    child("Sprite_Frame")->AddComponent<pf::ui::Sprite>();
    auto* mask = child("Sprite_Mask")->AddComponent<pf::ui::Sprite>();
    mask->SetType(pf::ui::SpriteType::Filled);
    mask->SetFillDirection(pf::ui::BasicSprite::FillDirection::Radial360);
    mask->SetFillAmount(0.f);
    child("Label_Time")->AddComponent<pf::ui::Label>();
    child("Label_Stack")->AddComponent<pf::ui::Label>();
    child("Effect_Highlight")->SetActive(false);
    root.AddComponent<StatusIcon>();
}

void StatusIcon::Init() {
    pf::SceneObject* root = gameObject();
    icon_ = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(root, "Sprite_Icon"));
    frame_ = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(root, "Sprite_Frame"));
    mask_ = pf::Ref<pf::ui::Sprite>(Part<pf::ui::Sprite>(root, "Sprite_Mask"));
    timeLabel_ = pf::Ref<pf::ui::Label>(Part<pf::ui::Label>(root, "Label_Time"));
    stackLabel_ = pf::Ref<pf::ui::Label>(Part<pf::ui::Label>(root, "Label_Stack"));
    if (pf::Transform* effect = root->transform()->Find("Effect_Highlight"))
        highlight_ = pf::Ref<pf::SceneObject>(effect->gameObject());
}

void StatusIcon::InitAtlas(pf::ui::Atlas* atlas) {
    if (icon_) icon_->SetAtlas(atlas);
}

// ---- data ----

void StatusIcon::Apply(Data data, int group, StatusIconTooltip* tooltip, int index) {
    data_ = std::move(data);
    sortingGroup = group;
    iconIndex = index;
    tooltip_ = pf::Ref<StatusIconTooltip>(tooltip);
    if (icon_) icon_->SetSpriteName(data_.spriteName);
    if (frame_) frame_->SetColor(data_.frameColor);
    Redraw();
}

void StatusIcon::SetData(const std::string& spriteName, int group, const std::string& name, int coolTime,
                         const std::string& desc, const std::string& descAdd, pf::Color frameColor,
                         StatusIconTooltip* tooltip, int index) {
    Apply(Data{spriteName, name, CoolTimeText(coolTime), desc, descAdd, frameColor}, group, tooltip, index);
}

void StatusIcon::SetData(const SkillData& row, int group, StatusIconTooltip* tooltip, int index) {
    Apply(Data{row.GetIconSprite(), row.GetName(false), CoolTimeText(row.coolTime), row.GetDesc(false),
               row.GetDescAdd(false), row.GetFrameColor()},
          group, tooltip, index);
}

void StatusIcon::SetData(CharacterSkillContext& context, int group, StatusIconTooltip* tooltip, int index) {
    Apply(Data{context.GetSkillIcon(), context.GetSkillName(), CoolTimeText(context.skillData.coolTime),
               context.GetSkillDesc(), context.GetSkillDescAdd(), context.GetSkillFrameColor()},
          group, tooltip, index);
}

void StatusIcon::SetData(StatusEffectContext& context, int group, StatusIconTooltip* tooltip, int index) {
    if (!context.data) {
        Apply(Data{}, group, tooltip, index);
        return;
    }
    SetData(*context.data, group, tooltip, index);
}

void StatusIcon::SetData(const Duskwarden::Model::FieldStatusSet& set, int group, StatusIconTooltip* tooltip,
                         int index) {
    const SkillData* row = set.skillData();
    Apply(Data{set.GetIconSprite(), set.GetName(), CoolTimeText(row ? row->coolTime : 0), set.GetDesc(),
               set.GetDescAdd(), set.GetFrameColor()},
          group, tooltip, index);
}

void StatusIcon::SetAppearance(CharacterSkillContext& context) {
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

// ---- timers ----

void StatusIcon::StartDuration(float time, float maxTime, std::function<void()> callback) {
    StartTimer(Timer::Duration, time, maxTime, std::move(callback));
}

void StatusIcon::StartCoolTime(float time, float maxTime, std::function<void()> callback) {
    StartTimer(Timer::CoolTime, time, maxTime, std::move(callback));
}

void StatusIcon::StartTimer(Timer kind, float time, float maxTime, std::function<void()> callback) {
    timer_ = kind;
    time_ = time;
    maxTime_ = maxTime;
    onEnd_ = std::move(callback);
    fill_ = maxTime_ > 0 ? std::clamp(time_ / maxTime_, 0.f, 1.f) : 0.f;
    Redraw();
}

void StatusIcon::StopTimer() {
    timer_ = Timer::None;
    time_ = 0;
    onEnd_ = nullptr;
}

void StatusIcon::Enable() {
    StopTimer();
    fill_ = 0;
    ++highlightCount_;
    if (highlight_) highlight_->SetActive(true);
    Redraw();
}

void StatusIcon::Disable() {
    StopTimer();
    fill_ = 1;
    Redraw();
}

void StatusIcon::Update() {
    if (timer_ == Timer::None) return;
    const int before = pf::CeilToInt(time_);
    time_ -= pf::Time::DeltaTime();
    if (time_ >= 0) {
        fill_ = maxTime_ > 0 ? std::clamp(time_ / maxTime_, 0.f, 1.f) : 0.f;
        if (mask_) mask_->SetFillAmount(fill_);
        // The number changes once a second; the mask on every frame.
        if (pf::CeilToInt(time_) != before) Redraw();
        return;
    }
    std::function<void()> end = std::move(onEnd_);
    StopTimer();
    fill_ = 0;
    Redraw();
    // Last: the callback may destroy this icon.
    if (end) end();
}

// ---- what it shows ----

float StatusIcon::MaskFill() const { return fill_; }

std::string StatusIcon::TimeText() const {
    if (timer_ == Timer::None || showStack_) return {};
    return std::to_string(std::max(0, pf::CeilToInt(time_)));
}

std::string StatusIcon::StackText() const {
    if (maxStackCount > 99998) return std::to_string(stackCount);
    if (maxStackCount < 1) return {};
    return pf::Format("{0}/{1}", stackCount, maxStackCount);
}

float StatusIcon::Alpha() const {
    const auto* widget = gameObject()->GetComponent<pf::ui::Widget>();
    return widget ? widget->Alpha() : 1.f;
}

void StatusIcon::SetAlpha(float alpha) {
    if (auto* widget = gameObject()->GetComponent<pf::ui::Widget>()) widget->SetAlpha(alpha);
}

std::string StatusIcon::SpriteName() const { return data_.spriteName; }

void StatusIcon::Redraw() {
    if (mask_) mask_->SetFillAmount(fill_);
    // The number changes once a second while the mask moves every frame:
    // the labels are set only when their text changes.
    if (timeLabel_) {
        std::string text = TimeText();
        if (text != timeLabel_->Text()) timeLabel_->SetText(std::move(text));
    }
    if (stackLabel_) {
        std::string text = timer_ == Timer::None || showStack_ ? StackText() : std::string();
        if (text != stackLabel_->Text()) stackLabel_->SetText(std::move(text));
    }
}

void StatusIcon::OnClick() {
    if (tooltip_) tooltip_->Show(data_);
}

// ---- the grid ----

float StatusIconGrid::GetTopPosition() {
    const int children = static_cast<int>(GetChildList().size());
    const float rows =
        maxPerLine < 1 ? 0.f : static_cast<float>(pf::CeilToInt(static_cast<double>(children) / maxPerLine) - 1);
    return rows * cellHeight + transform()->LocalPosition().y + cellHeight * 0.5f;
}

std::unique_ptr<pf::Component> StatusIconGrid::CloneComponent() const {
    return std::make_unique<StatusIconGrid>(*this);
}

void StatusIconGrid::Sort(std::vector<pf::Transform*>& list) {
    const auto key = [](pf::Transform* t) {
        const StatusIcon* icon = t->gameObject()->GetComponent<StatusIcon>();
        return icon ? std::pair{icon->sortingGroup, icon->iconIndex} : std::pair{0, 0};
    };
    std::stable_sort(list.begin(), list.end(), [&key](pf::Transform* a, pf::Transform* b) { return key(a) < key(b); });
}

// ---- the tooltip ----

void StatusIconTooltip::BuildTemplate(pf::SceneObject& root) {
    pf::CreateChild(root, "Label_Name", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Label_Desc", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    root.AddComponent<StatusIconTooltip>();
    root.SetActive(false);
}

void StatusIconTooltip::Show(const StatusIcon::Data& data) {
    shown_ = data;
    pf::SceneObject* root = gameObject();
    if (auto* name = Part<pf::ui::Label>(root, "Label_Name"))
        name->SetText(data.coolTimeText.empty() ? data.name : data.name + " " + data.coolTimeText);
    if (auto* desc = Part<pf::ui::Label>(root, "Label_Desc"))
        desc->SetText(data.descAdd.empty() ? data.desc : data.desc + "\n" + data.descAdd);
    root->SetActive(true);
}

void StatusIconTooltip::Hide() { gameObject()->SetActive(false); }

bool StatusIconTooltip::IsShown() const { return gameObject()->ActiveSelf(); }
