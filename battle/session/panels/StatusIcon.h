#pragma once
// The widgets of the battle HUD's status strip: one small icon
// (StatusIcon) with a filling mask and a number for its running duration or
// cooldown and its stack count, the grid that orders the icons
// (StatusIconGrid) and the tooltip an icon shows when tapped
// (StatusIconTooltip). PanelStatusIcon decides which icons exist.
//
// Decided:
// - A countdown runs on the engine's frame (scaled time) and ends on the
//   frame its run time reaches its length. The seconds shown are the time
//   left rounded up, never below 0.
// - The end callback is taken off the icon before it runs; when it destroys
//   the icon, nothing more is done to it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"
#include "platform/ui/Grid.h"
#include "battle/session/skills/StatusEffectContext.h"

namespace pf::ui {
class Atlas;
class Label;
class Sprite;
} // namespace pf::ui

class CharacterSkillContext;
class StatusIconTooltip;
struct SkillData;
enum class ZuE_ATLAS_TYPE : std::int32_t;
namespace Duskwarden::Model {
class FieldStatusSet;
enum class StackType : std::int32_t;
}

class StatusIcon : public pf::ScriptBehaviour {
public:
    // How a new countdown treats a running one: NewIcon restarts it,
    // KeepIcon only lengthens it so that the new full time remains.
    using RenewType = StatusEffectContext::RenewType;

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

    // The icon's own parts under its object: "icon", "frame", "mask" (a
    // radial fill), "label", "coverlight" and "backlight".
    static void BuildTemplate(pf::SceneObject& root);

    // Finds the parts.
    void Init();
    // The icon sprite takes the PotentialIcons atlas when that is asked for,
    // else StatusIcons; an atlas of the asked name is kept.
    void InitAtlas(ZuE_ATLAS_TYPE atlas);
    // Explicit values; coolTime in whole seconds gives the cooldown text.
    void SetData(const std::string& spriteName, int group, const std::string& name, int coolTime,
                 const std::string& desc, const std::string& descAdd, pf::Color frameColor,
                 StatusIconTooltip* tooltip, int index, RenewType renew = RenewType::NewIcon);
    void SetData(const SkillData& row, int group, StatusIconTooltip* tooltip, int index);
    void SetData(CharacterSkillContext& context, int group, StatusIconTooltip* tooltip, int index);
    void SetData(StatusEffectContext& context, int group, StatusIconTooltip* tooltip, int index);
    void SetData(const Duskwarden::Model::FieldStatusSet& set, int group, StatusIconTooltip* tooltip, int index);
    // The context's present icon sprite.
    void SetAppearance(CharacterSkillContext& context);
    void SetStack(int stack, int maxStack);
    int Stack() const { return stackCount; }
    void ShowStack();
    void StartDuration(float time, float maxTime, std::function<void()> callback = {});
    void StartCoolTime(float time, float maxTime, std::function<void()> callback = {});
    // Ends a running countdown now: the mask goes to its end value and the
    // end callback runs.
    void ResetProgress();
    // Ends the countdown without its callback, uncovers the icon and flashes.
    void Enable();
    // Ends the countdown without its callback and covers the icon.
    void Disable();
    // The short flash of the two lights (only while the icon is shown); a
    // new flash first stops a running one.
    void ShowEffect();
    // A tap: the shared tooltip shows this icon's texts.
    void OnClick();
    void SetAlpha(float alpha);

    RenewType renewType = RenewType::NewIcon;
    int sortingGroup = 0;
    int iconIndex = 0;
    int stackCount = 0;
    int maxStackCount = 0;

    // ---- what the icon shows ----
    const Data& data() const { return data_; }
    bool TimerRunning() const { return isProgress_; }
    bool CoolTimeRunning() const { return isProgress_ && toEnable_; }
    bool DurationRunning() const { return isProgress_ && !toEnable_; }
    float RemainingTime() const { return std::max(0.f, durationFillAmount_ - progressTick_); }
    float RunLength() const { return durationFillAmount_; }
    float MaskFill() const { return fill_; }
    // What the label shows: the seconds left while a countdown runs (unless
    // the stack is shown), else the stack by the skill's stack kind.
    std::string LabelText() const;
    // The seconds left while a countdown runs and the stack is not shown,
    // else empty.
    std::string TimeText() const;
    // The bare stack when maxStackCount is 99999 or more, empty when it is
    // below 1, else "{stack}/{max}".
    std::string StackText() const;
    bool StackShown() const { return showStack_; }
    // Flashes started.
    int HighlightCount() const { return highlightCount_; }
    float Alpha() const;
    std::string SpriteName() const;

    void Update() override;

private:
    void StartProgress(bool toEnable, float duration, float maxDuration, std::function<void()> callback);
    void SetFill(float fill);
    std::string SecondsLeft() const;
    pf::Routine FlashRoutine();
    void Redraw();
    void Apply(Data data, int group, StatusIconTooltip* tooltip, int index);

    Data data_;
    pf::Ref<StatusIconTooltip> tooltip_;
    pf::Ref<pf::ui::Sprite> icon_, frame_, mask_, coverLight_, backLight_;
    pf::Ref<pf::ui::Label> label_;
    bool isProgress_ = false;
    bool toEnable_ = false; // a cool-down: the mask empties
    float progressTick_ = 0;
    float progressStartValue_ = 0;
    float progressTarget_ = 0;
    float durationFillAmount_ = 0;
    float maxDuration_ = 0; // the skill's full duration
    Duskwarden::Model::StackType bindStackType_{}; // NONE
    float fill_ = 0;
    bool showStack_ = false;
    int highlightCount_ = 0;
    std::function<void()> onEnd_;
};

// Lays the icons out by sorting group, then creation index, both ascending,
// in rows that fill left to right and grow upwards from the grid's origin;
// an icon away from its cell springs there.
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
    void ResetPosition(std::vector<pf::Transform*>& list) override;
};

// The tooltip the icons share: "name_condition" holds the name in orange and
// the cool-down note in grey; "desc" and "desc_add" show only with text; the
// "table" stacks them; the alpha tween fades the box in on every Show.
class StatusIconTooltip : public pf::ScriptBehaviour {
public:
    StatusIconTooltip() = default;
    StatusIconTooltip(const StatusIconTooltip& other) = default;

    static void BuildTemplate(pf::SceneObject& root);
    void Show(const std::string& name, const std::string& coolTime, const std::string& desc,
              const std::string& descAdd);
    void Hide();
    bool IsShown() const;
};
