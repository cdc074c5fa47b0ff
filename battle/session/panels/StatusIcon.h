#pragma once
// The widgets of the battle HUD's status strip: one small icon
// (StatusIcon) with a filling mask and a number for its running duration or
// cooldown and its stack count, the grid that orders the icons
// (StatusIconGrid) and the tooltip an icon shows when tapped
// (StatusIconTooltip). PanelStatusIcon decides which icons exist.
//
// Decided:
// - An icon counts its timer down on the engine's frame (scaled time); a
//   timer ends on the frame it goes below zero, as the skill contexts'
//   timers do, and its end callback runs last, so the callback may destroy
//   the icon.
// - The number shows the whole seconds left rounded up while a timer runs
//   (never below 0); with ShowStack, or without a timer, it shows the stack.
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"
#include "platform/ui/Grid.h"

namespace pf::ui {
class Atlas;
class Label;
class Sprite;
} // namespace pf::ui

class CharacterSkillContext;
class StatusEffectContext;
class StatusIconTooltip;
struct SkillData;
namespace Duskwarden::Model {
class FieldStatusSet;
}

class StatusIcon : public pf::ScriptBehaviour {
public:
    StatusIcon() = default;
    StatusIcon(const StatusIcon& other);

    // The texts and look an icon carries; the tooltip shows the texts.
    struct Data {
        std::string spriteName;
        std::string name;
        std::string coolTimeText; // "(쿨타임 {0}초)", empty without a cooldown
        std::string desc;
        std::string descAdd;
        pf::Color frameColor{1, 1, 1, 1};
    };

    // The icon's own parts under its object ("Sprite_Icon", "Sprite_Frame",
    // "Sprite_Mask", "Label_Time", "Label_Stack", "Effect_Highlight").
    static void BuildTemplate(pf::SceneObject& root);

    // Finds the parts.
    void Init();
    void InitAtlas(pf::ui::Atlas* atlas);
    // Explicit values; coolTime in whole seconds gives the cooldown text.
    void SetData(const std::string& spriteName, int group, const std::string& name, int coolTime,
                 const std::string& desc, const std::string& descAdd, pf::Color frameColor,
                 StatusIconTooltip* tooltip, int index);
    void SetData(const SkillData& row, int group, StatusIconTooltip* tooltip, int index);
    void SetData(CharacterSkillContext& context, int group, StatusIconTooltip* tooltip, int index);
    void SetData(StatusEffectContext& context, int group, StatusIconTooltip* tooltip, int index);
    void SetData(const Duskwarden::Model::FieldStatusSet& set, int group, StatusIconTooltip* tooltip, int index);
    // The context's present icon sprite.
    void SetAppearance(CharacterSkillContext& context);
    // The plain count when maxStack is above 99998, empty when it is below
    // 1, else "{stack}/{maxStack}".
    void SetStack(int stack, int maxStack);
    void ShowStack();
    void StartDuration(float time, float maxTime, std::function<void()> callback = {});
    void StartCoolTime(float time, float maxTime, std::function<void()> callback = {});
    // Stops the timer, empties the mask and plays the highlight.
    void Enable();
    // Stops the timer and fills the mask.
    void Disable();
    // A tap: the shared tooltip shows this icon's texts.
    void OnClick();
    void SetAlpha(float alpha);

    int sortingGroup = 0;
    int iconIndex = 0;
    int stackCount = 0;
    int maxStackCount = 0;

    // ---- what the icon shows ----
    const Data& data() const { return data_; }
    bool TimerRunning() const { return timer_ != Timer::None; }
    bool CoolTimeRunning() const { return timer_ == Timer::CoolTime; }
    bool DurationRunning() const { return timer_ == Timer::Duration; }
    float RemainingTime() const { return time_; }
    float MaskFill() const;
    std::string TimeText() const;
    std::string StackText() const;
    bool StackShown() const { return showStack_; }
    int HighlightCount() const { return highlightCount_; }
    float Alpha() const;
    std::string SpriteName() const;

    void Update() override;

private:
    enum class Timer { None, Duration, CoolTime };
    void StartTimer(Timer kind, float time, float maxTime, std::function<void()> callback);
    void StopTimer();
    void Redraw();
    void Apply(Data data, int group, StatusIconTooltip* tooltip, int index);

    Data data_;
    pf::Ref<StatusIconTooltip> tooltip_;
    pf::Ref<pf::ui::Sprite> icon_, frame_, mask_;
    pf::Ref<pf::ui::Label> timeLabel_, stackLabel_;
    pf::Ref<pf::SceneObject> highlight_;
    Timer timer_ = Timer::None;
    float time_ = 0;
    float maxTime_ = 0;
    float fill_ = 0;
    bool showStack_ = false;
    int highlightCount_ = 0;
    std::function<void()> onEnd_;
};

// Lays the icons out by sorting group, then creation index, both ascending.
class StatusIconGrid : public pf::ui::Grid {
public:
    StatusIconGrid() = default;
    StatusIconGrid(const StatusIconGrid& other) = default;

    // (ceil(children / maxPerLine) - 1) * cellHeight + local y + cellHeight
    // * 0.5; the row term is 0 when maxPerLine is below 1.
    float GetTopPosition();
    std::unique_ptr<pf::Component> CloneComponent() const override;

protected:
    void Sort(std::vector<pf::Transform*>& list) override;
};

// The tooltip the icons share: the tapped icon's name, cooldown and
// descriptions ("Label_Name", "Label_Desc").
class StatusIconTooltip : public pf::ScriptBehaviour {
public:
    StatusIconTooltip() = default;
    StatusIconTooltip(const StatusIconTooltip& other) = default;

    static void BuildTemplate(pf::SceneObject& root);
    void Show(const StatusIcon::Data& data);
    void Hide();
    bool IsShown() const;
    const StatusIcon::Data& Shown() const { return shown_; }

private:
    StatusIcon::Data shown_;
};
