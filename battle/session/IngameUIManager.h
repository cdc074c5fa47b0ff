#pragma once
// The battle scene's overlay controller, as far as the timed-action bars
// need it: it runs the skill casting bar and the hacking bar, which it holds
// as children (found hidden ones included when it wakes).
#include <functional>
#include <string>

#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"

class PanelSkillCasting;
class PanelHacking;

class IngameUIManager : public ComponentInstance<IngameUIManager> {
public:
    // The controller with its two bars ("UI/IngameUIManager").
    static void BuildTemplate(pf::SceneObject& root);

    // The skill casting bar; onEnd runs when the cast completes.
    void ShowCastingUI(int skillId, float castingTime, const std::string& icon, const std::string& text,
                       std::function<void()> onEnd, bool isActiveDelayCall);
    // Cuts the cast short (the bar then releases the HUD's action lock).
    void HideCastingUI();
    // The hacking bar with the match mode's hacking and warning times, the
    // warning text of day or night and the player's area; onEnd runs when
    // the hacking completes.
    void ShowHackingUI(std::function<void()> onEnd);
    void HideHackingUI(bool isShowActionLog);

    PanelSkillCasting* panelSkillCasting() const { return panelSkillCasting_.Get(); }
    PanelHacking* panelHacking() const { return panelHacking_.Get(); }

protected:
    void _OnCreate() override;

private:
    pf::Ref<PanelSkillCasting> panelSkillCasting_;
    pf::Ref<PanelHacking> panelHacking_;
};
