#pragma once
// One small status icon of the detail view: a skill, status effect, wound,
// weapon-wear or area-effect picture with a coloured frame, a label for the
// stack or the seconds left, a progress mask over the picture and a tooltip.
// The followed player's panel shows its main skills with these, and the
// status-icon strip (SpectatorStatusIconPanel) the rest.
//
// Decided:
// - A running span advances on the engine's frame (scaled time) and ends on
//   the frame its elapsed time reaches its length; the seconds shown are the
//   time left rounded up.
// - The end callback is taken off the icon before it runs; when it destroys
//   the icon, nothing more is done to it.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"

namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui
class OvikTooltip;
struct OvikSprite;
struct SkillData;

class Spectator_StatusIcon : public pf::ScriptBehaviour {
public:
    // At or above it the label shows the bare stack.
    static constexpr int BARE_STACK_MAX = 99999;

    Spectator_StatusIcon() = default;
    Spectator_StatusIcon(const Spectator_StatusIcon& other);

    // The icon's parts: "icon", "frame", "mask" (a radial fill, empty) and
    // "label" under `root`, then this component.
    static void BuildTemplate(pf::SceneObject& root);

    // Tooltip, picture and skill id from the row.
    void Init(const SkillData& row);
    void Init(int group, int index, pf::Color frameColor, const SkillData& row);
    void Init(int group, int index, pf::Color frameColor, const std::string& name, const std::string& desc,
              const OvikSprite& sprite);
    void SetStack(int stack, int maxStack, bool showStack);
    void StartDuration(float left, float full, std::function<void()> callback = {});
    void StartCooltime(float left, float full, std::function<void()> callback = {});
    // Ends a running span now: the mask at its end, the callback run.
    void ResetProgress();
    // Forgets the callback, ends the span and empties the mask.
    void Reset();
    void UpdateLabel();

    bool isShowStack = false;
    int stackCount = 0;
    int maxStackCount = 0;
    pf::Ref<pf::ui::Sprite> iconSprite;
    pf::Ref<pf::ui::Label> label;
    pf::Ref<pf::ui::Sprite> mask;
    pf::Ref<pf::ui::Sprite> frame;
    pf::Ref<OvikTooltip> tooltip;
    int sortingGroup = 0;
    int iconIndex = 0;

    int p_skillId() const { return _skillId; }
    bool IsProgress() const { return isProgress; }
    float MaskFill() const;
    // The label's text as UpdateLabel writes it.
    std::string LabelText() const;
    const std::string& TooltipText() const { return tooltipText_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void FindParts();
    void StartProgress(bool toEnable, float left, float full, std::function<void()> callback);
    void SetFill(float fill);
    void SetTooltip(std::string text);

    int _skillId = 0;
    bool isProgress = false;
    float progressTick = 0;
    float progressStartValue = 0;
    float progressTarget = 0;
    float durationFillAmount = 0;
    std::function<void()> progressCallback;
    std::string tooltipText_;
    bool partsFound_ = false;
};
