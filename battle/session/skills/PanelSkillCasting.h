#pragma once
// The skill casting bar: a linear bar with the skill's icon and name while a
// field skill with a casting time is cast. It drives the cast visuals
// through three events carrying the skill id: the start effect (for skills
// whose log kind is a cast effect), the end effect once the cast completed
// (held back until SetEndDelay(true) when the cast asked for it) and the
// stop effect when the cast is cut short.
//
// Decided:
// - The bar advances on the per-frame progress service, which is made when
//   missing: a cast whose bar never advanced would keep the player casting.
// - The held end effect waits on that service too, not on the panel's own
//   object, which is hidden once the panel has faded out; a new opening or
//   closing of the panel drops a wait still running.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "battle/session/panels/Ingame_Panel.h"
#include "battle/session/state/IngameEvent.h"
#include "platform/engine/Routine.h"

namespace pf::ui {
class Label;
class ProgressBar;
class Sprite;
} // namespace pf::ui

class PanelSkillCasting : public Ingame_Panel<PanelSkillCasting> {
public:
    // The panel's object tree ("UI/PanelSkillCasting"); the object starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    void StartProgress(int skillId, float duration, const std::string& icon, const std::string& text,
                       std::function<void()> endCallback, bool isActiveDelayCall);
    // A cast cut short: the stop effect, the fight or casting state ended,
    // the HUD's actions released; the end callback is not called.
    void Hide();
    void SetEndDelay(bool isActiveDelay);
    void Reset();
    void SetProgressBar(float value);
    void Progress(float tick);

    dw::battle::IngameEvent<int> OnPlayEffectStart;
    dw::battle::IngameEvent<int> OnPlayEffectEnd;
    dw::battle::IngameEvent<int> OnStopEffect;

    bool p_isEnable() const { return isEnable; }
    float p_progressValue() const { return progressValue; }
    bool p_endDelay() const { return _endDelay; }
    float p_duration() const { return duration; }
    int p_skillId() const { return skillId; }
    float BarValue() const;

protected:
    void _OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void FindParts();
    pf::Routine EndRoutine();

    pf::Ref<pf::ui::ProgressBar> progressBar;
    pf::Ref<pf::ui::Label> label;
    pf::Ref<pf::ui::Sprite> icon;
    std::function<void()> endCallback;
    float duration = 0;
    float progressValue = 0;
    bool isEnable = false;
    int skillId = 0;
    bool _isActiveDelayEffect = false;
    bool _endDelay = false;
    // Set while Hide runs: the fight it ends hides the bar again through the
    // HUD, which must not stop the effect a second time.
    bool hiding_ = false;
    std::optional<std::int64_t> observer_;
    pf::RoutineHandle endRoutine_;
};
