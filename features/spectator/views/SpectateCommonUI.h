#pragma once
// The bar over both spectator views: the play clock, the living players, the
// restriction label, the view switch, a short message line and the way out.
// It starts the spectating when the panel framework initialises it: it opens
// the default view and starts the log poller.
//
// The view switch refuses clicks for a second after each switch.
//
// Decided: a give-up confirmed while no battle socket exists has nothing to
// send the exit through; it leaves as the exit's answer would (the root
// ends) and, with no room to leave, loads the start scene, as the observer
// end does without a socket.
#include <string>

#include "battle/session/panels/Ingame_Panel.h"
#include "data/model/SpectatorRecords.h"
#include "platform/lib/DateTime.h"

namespace pf::ui {
class Label;
class TweenAlpha;
} // namespace pf::ui
class RestrictionTimeLabel;

class SpectateCommonUI : public Ingame_Panel<SpectateCommonUI> {
public:
    enum class CurrentPanelState { NONE = 0, DEFAULT = 1, DETAIL = 2 };

    // The bar's parts: "RestrictionTimeLabel", the labels "AliveLabel" and
    // "PlayTimeLabel", the buttons "Btn_Toggle" (caption "Btn_Toggle/Label"),
    // "Btn_Alive", "Btn_GiveUp", "Btn_Chat", the message line "MessageBox"
    // (alpha tween) with "MessageBox/Label", and "Contents" with the fade-in.
    static void BuildTemplate(pf::SceneObject& root);
    // "mm : ss " of the date-time; hours are dropped.
    static std::string PlayTimeText(pf::DateTime time);

    CurrentPanelState State() const { return state; }

    void OnClickToggle();
    void OnClickAlive();
    void OnClickGiveUp();
    void OnClickChat() {}
    void ShowMessageBox(const std::string& text);
    // Ends the root and leaves the battle room.
    void ExitRoom();
    void UpdateAll();
    void ReceiveMessageAll(const Duskwarden::Model::BattleActionSet& action);
    void UpdateTime(pf::DateTime time);

    void Update() override;

    pf::Ref<RestrictionTimeLabel> restrictionTimeLabel;
    pf::Ref<pf::ui::Label> aliveLabel;
    pf::Ref<pf::ui::Label> playTimeLabel;
    pf::Ref<pf::ui::Label> toggleButtonLabel;
    pf::Ref<pf::ui::TweenAlpha> messageBox;
    pf::Ref<pf::ui::Label> messageLabel;
    pf::Ref<pf::ui::TweenAlpha> fade;
    float _okToggleTime = 0;

protected:
    void _OnCreate() override;
    void OnInit() override;
    void _OnRemove() override;

private:
    CurrentPanelState state = CurrentPanelState::NONE;
    bool subscribed_ = false;
};
