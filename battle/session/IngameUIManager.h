#pragma once
// The battle scene's overlay controller: the front through which the
// connection layer and the HUD reach the reconnect count-down, the
// bad-connection sign, the casting and hacking bars, the tooltip and the
// character panel without knowing the panels. It holds its own parts as
// children (found hidden ones included when it wakes) and reaches the
// panels of the scene through their instances or the panel registry.
//
// - Created: unless the spectator or the prologue tutorial scene is loaded,
//   the door screen is closed, so the battle scene shows once it is built.
// - Once a frame it keeps the battle facade's one-second clock going: while
//   the facade exists and its clock has not ticked yet, a clock routine
//   starts on the manager unless the one it started is still running (it
//   ends with its facade, so a new facade gets one of its own). It shares
//   the facade's tick with the facade's own routine, so the restricted-area
//   count-down loses one second per elapsed second.
// - A missing reconnect control or bad-connection sign is logged and the
//   call does nothing more; the tooltip and character panel calls do
//   nothing without their panels.
#include <functional>
#include <string>

#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class Ingame_Panel_Interface;
class IngameReconnectUIControl;
class PanelSkillCasting;
class PanelHacking;
namespace pf {
class SceneObject;
}

class IngameUIManager : public ComponentInstance<IngameUIManager> {
public:
    // The controller with its two bars ("UI/IngameUIManager").
    static void BuildTemplate(pf::SceneObject& root);
    // The reconnect count-down and the network-quality sign, hidden; the
    // spectator scene's UI root holds the same two.
    static void BuildConnectionIndicators(pf::SceneObject& root);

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
    // The hacking bar is open; its hacking runs. Both false without the bar.
    bool IsHackingOpened() const;
    bool IsHackingRunning() const;

    // The reconnect count-down from startTime seconds (the battle client
    // passes 20 when it starts reconnecting).
    void ShowReconnectUI(float startTime);
    void HideReconnectUI();
    // The bad-connection sign.
    void ShowWifiQualityUI();
    void HideWifiQualityUI();

    // The team match's revive gauge (a panel of the battle panels) filling
    // over `duration` seconds under `text`, without a picture; onFull runs
    // once when it is full. Nothing while the scene has no gauge.
    void ShwoReviveGage(float duration, const std::string& text, std::function<void()> onFull);

    // The scene's tooltip (an arrowDirection of PanelTooltip::ArrowDirection).
    void ShowTooltip(const std::string& desc, float position_x, float position_y, float duration,
                     int arrowDirection, std::function<void()> buttonEvent);
    void HideTooltip();

    // The blocking loading overlay (IngameLoading), when the scene has it.
    void OpenLoading();
    void CloseLoading();

    // The own character panel ("Ingame_CharInfo") as a popup; closing it
    // also closes an open item popup ("Ingame_ItemPopup"), and leaves that
    // alone while the character panel is not open.
    void OpenCharInfo();
    void CloseCharInfo();
    // Through the tap-outside closer while it is shown (which closes the
    // open closable panels unless a blocking one is open); otherwise a
    // warning and the panel's own close.
    void CloseIngamePanel(Ingame_Panel_Interface& panel);

    void Update() override;

    PanelSkillCasting* panelSkillCasting() const { return panelSkillCasting_.Get(); }
    PanelHacking* panelHacking() const { return panelHacking_.Get(); }
    IngameReconnectUIControl* ingameReconnectUIControl() const { return ingameReconnectUIControl_.Get(); }
    pf::SceneObject* ingameWifiQualityCheck() const { return ingameWifiQualityCheck_.Get(); }

protected:
    void _OnCreate() override;
    void _OnRemove() override;

private:
    pf::Ref<PanelSkillCasting> panelSkillCasting_;
    pf::Ref<PanelHacking> panelHacking_;
    pf::Ref<IngameReconnectUIControl> ingameReconnectUIControl_;
    pf::Ref<pf::SceneObject> ingameWifiQualityCheck_;
    pf::RoutineHandle clockRoutine_;
};
