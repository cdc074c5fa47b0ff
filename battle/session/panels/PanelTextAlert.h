#pragma once
// The centred text of the battle screen: a line with an optional shade
// behind it, an optional button, shown for a number of seconds or counted
// down second by second. One alert runs at a time; a new one replaces the
// running one (its callback never runs). It may open after the match has
// ended, so end-of-match notices use it too.
//
// The text is shown with the widget kit's mark-up on: callers hand it texts
// of the text database or texts they have escaped
// (pf::ui::Markup::EscapeSymbols) when they come from the server or other
// players.
#include <functional>
#include <string>

#include "battle/session/panels/Ingame_Panel.h"
#include "platform/engine/Routine.h"

namespace pf::ui {
class Label;
} // namespace pf::ui

class PanelTextAlert : public Ingame_Panel<PanelTextAlert> {
public:
    // The panel's object tree ("UI/PanelTextAlert"): the shade "BackShade",
    // the text "Label_Desc", the button "Button" with its label "Label". The
    // object starts shown; its creation hides it.
    static void BuildTemplate(pf::SceneObject& root);

    // With duration > 0 the alert closes after that many seconds, running
    // callback first; with 0 it stays until closed. Positions are the text's
    // local position.
    void ShowTextAlert(const std::string& desc, float duration, bool isBlock, float position_x, float position_y,
                       std::function<void()> callback = {});
    // As ShowTextAlert, with the button shown when buttonCallback is given;
    // the end of the duration runs buttonCallback as well.
    void ShowTextAlertButton(const std::string& desc, float duration, bool isBlock, float position_x, float position_y,
                             std::function<void()> buttonCallback, const std::string& buttonDesc);
    // "{desc} {n}초" from count down to 0, one step every countingPerDuration
    // seconds, the number in red below 5; 0.5 s after 0 the callback runs
    // and the panel closes.
    void ShowTextCounting(const std::string& desc, int count, float countingPerDuration, bool isBlock,
                          std::function<void()> callback, float position_x, float position_y,
                          std::function<void()> buttonCallback, const std::string& buttonDesc);

    // The tap on the button.
    void OnClickButton();

    pf::SceneObject* p_backShade() const { return backShade.Get(); }
    pf::ui::Label* p_desc() const { return desc.Get(); }
    pf::SceneObject* p_button() const { return button.Get(); }
    pf::ui::Label* p_buttonDesc() const { return buttonDesc.Get(); }

protected:
    void _OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnClosed() override;

private:
    static constexpr const char* kRoutineName = "TextAlert";

    // What every alert does first: open, the shade, the text's place.
    void Prepare(bool isBlock, float position_x, float position_y);
    void SetButton(std::function<void()> buttonCallback, const std::string& text);
    pf::Routine CloseAfter(float duration, std::function<void()> onEnd);
    pf::Routine CountDown(std::string text, int count, float countingPerDuration, std::function<void()> onEnd);
    void ShowCount(const std::string& text, int count);

    pf::Ref<pf::SceneObject> backShade;
    pf::Ref<pf::ui::Label> desc;
    pf::Ref<pf::SceneObject> button;
    pf::Ref<pf::ui::Label> buttonDesc;
    std::function<void()> buttonAction;
    // Between the start of a close and its end: a new alert then ends the
    // close at once, or the close's end would hide the new alert.
    bool closing = false;
};
