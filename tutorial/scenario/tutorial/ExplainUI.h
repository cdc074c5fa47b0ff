#pragma once
// The tutorial battle's speech-bubble boxes: a text in a frame with a small
// bouncing arrow that points at a HUD control. ExplainUI is the shared
// explanation box the `explain` steps drive (template "Explain"); AdviceUI
// is a situational hint (template "Advice", one per `advice` job) that waits
// for its trigger in the battle state, shows while the situation lasts and
// is over once it is resolved or its time is up.
//
// A box's visibility rule (`state`) follows the open battle panels every
// frame: Basic shows it only while no popup panel is open, no fight runs and
// the rest panel is closed; Item only while the item popup is open; Craft
// only while the crafting panel is open; None leaves it alone.
//
// Decided:
// - A hint counts as started by its own flag, so one that starts at the
//   clock's zero is not taken for unstarted again.
// - The callbacks a low-mastery hint hands to the item popup's warning and
//   to the battle request facade hold the box weakly: once the box is gone
//   they do nothing.
// - A pivot, trigger or state name must match its enumeration exactly.
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/Widget.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class Panel;
class Sprite;
class TweenPosition;
} // namespace pf::ui

namespace Scenario {

class ExplainUI : public pf::ScriptBehaviour {
public:
    enum class UIState { None = 0, Basic = 1, Item = 2, Craft = 3 };
    static constexpr const char* kTemplate = "Explain";
    static constexpr float kFadeSeconds = 0.1f;

    ExplainUI() = default;
    // A clone finds its own parts.
    ExplainUI(const ExplainUI& other) : pf::ScriptBehaviour(other) {}

    // The template: a panel (alpha 0) with "Position" holding "Spr_Bg"
    // (the frame, holding the arrow "Spr_Arrow") and "Label_Text".
    static void BuildTemplate(pf::SceneObject& root);

    static std::optional<UIState> ParseState(std::string_view name);
    static std::optional<pf::ui::Pivot> ParsePivot(std::string_view name);

    void Awake() override;
    // Applies the visibility rule.
    void Update() override;

    void Show();
    // Fades out and stops following the panels (state None).
    void Hide();
    // Fades out when shown; the state stays.
    void InternalHide();
    // Shows the text key at the local (x, y), the frame fitted round it.
    void SetText(const std::string& text, float x, float y);
    // Places the frame's pivot and the arrow (hidden for Center).
    void SetPivot(pf::ui::Pivot pivot);
    // The label starts at the frame's left edge.
    void SetLeftPivot(float x, float y);
    void SetUIState(UIState value) { state = value; }
    // The rule's answer for the panels open now: true show, false hide,
    // none for the state None.
    std::optional<bool> RuleShows() const;

    pf::Ref<pf::SceneObject> position;
    pf::Ref<pf::ui::Label> label;
    pf::Ref<pf::ui::Sprite> bg;
    pf::Ref<pf::ui::Sprite> arrow;
    pf::Ref<pf::ui::TweenPosition> arrowTween;
    UIState state = UIState::None;
    bool show = false;
    float arrowOffset = 0.f;

protected:
    void Bind();
    void ApplyRule();
    void FadeTo(float alpha);

private:
    bool bound_ = false;
};

class AdviceUI : public ExplainUI {
public:
    enum class AdviceTrigger {
        None = 0,
        LowHP = 1,
        LowStamina = 2,
        BrokenWeapon = 3,
        WarningField = 4,
        Wound = 5,
        FullInven = 6,
        AbandonItem = 7,
        WarningWeaponMastery = 8,
    };
    static constexpr const char* kTemplate = "Advice";
    // The battle screen's remaining area time below which a soon-restricted
    // area counts as a warning.
    static constexpr int kWarningFieldSeconds = 20;
    static constexpr float kWarningMastery = 55.f;

    AdviceUI() = default;
    AdviceUI(const AdviceUI& other) : ExplainUI(other) {}

    static void BuildTemplate(pf::SceneObject& root);
    static std::optional<AdviceTrigger> ParseTrigger(std::string_view name);
    // The label's wrapping width for the trigger, or none to keep it.
    static std::optional<int> MaxWidth(AdviceTrigger trigger);

    void Update() override;

    // Lays the hint out hidden and arms it: nothing shows until its trigger
    // holds.
    void SetAdviceUI(const std::string& text, float x, float y, float duration, pf::ui::Pivot pivot,
                     AdviceTrigger trigger, float arrowOffset);
    void SetMaxWidth(AdviceTrigger trigger);
    // Ends the hint at once.
    void Finish();
    bool Finished() const { return finished; }
    bool Started() const { return started_; }

    // The weapon-mastery update that follows an equip from the warning popup.
    void OnMasteryUpdate();

    AdviceTrigger trigger = AdviceTrigger::None;
    float duration = 0.f;
    float startedTime = 0.f;
    bool finished = false;
    bool isEquipedWarningWeaponFromVeteranAlertPopup = false;
    bool isExecuteAction = false;

private:
    bool StartHolds() const;
    bool EndHolds();
    bool started_ = false;
};

} // namespace Scenario
