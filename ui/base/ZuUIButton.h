#pragma once
// The button behaviour of the game's own screens. Put on any object the UI
// camera hits, it turns the kit's OnClick into a click callback guarded
// against double clicks, or the kit's OnPress into a hold callback that
// repeats faster and faster while the finger stays down.
//
// - Click: accepted when at least _delayTime seconds of wall-clock time have
//   passed since the last accepted click (the first is always accepted); the
//   sound plays, then the callback runs. Clicks inside the interval drop.
//   Decided: a wall clock that stepped back before the last accepted click
//   also accepts the click, so setting the device clock back does not lock
//   every button of the game for as long as it was set back.
// - Hold (only while no click callback is set): touch-down plays the sound
//   and starts the repeat; the callback gets true at once, then after 0.5,
//   0.475, 0.45 ... s of game time (never faster than every 0.05 s), and
//   false at the first wake-up after the release.
// - Enable, GrayScale and IsGrayScale go through the object's
//   ZuUIButton_Util, adding and initialising one when missing.
#include <functional>
#include <string_view>

#include "core/sound/SoundEnums.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/DateTime.h"
#include "platform/ui/UiEvents.h"

class ZuUIButton_Util;

class ZuUIButton : public pf::ScriptBehaviour, public pf::ui::UiEvents {
public:
    using ClickCallback = std::function<void()>;
    using PressCallback = std::function<void(bool)>;

    // --- attaching from code ---
    // The button of `go` (childName empty) or of its descendant of that name
    // (`go` itself when its name matches; depth first, inactive objects
    // included), added when missing. A name that matches nothing logs
    // "Not found child in <go> : <name>" and gives none.
    static ZuUIButton* AddComponent(pf::SceneObject* go, std::string_view childName);
    // Attach and set the click callback; the button's object, none when the
    // child is not found.
    static pf::SceneObject* EventClick(pf::SceneObject* go, std::string_view childName, ClickCallback onClick,
                                       ZuE_SOUND_FX_TYPE sound = ZuE_SOUND_FX_TYPE::UI_BTN);
    static pf::SceneObject* EventClick(pf::SceneObject* go, ClickCallback onClick,
                                       ZuE_SOUND_FX_TYPE sound = ZuE_SOUND_FX_TYPE::UI_BTN);
    // Attach with a hold callback and no click callback.
    static pf::SceneObject* EventPress(pf::SceneObject* go, PressCallback onPress,
                                       ZuE_SOUND_FX_TYPE sound = ZuE_SOUND_FX_TYPE::UI_BTN);
    static pf::SceneObject* EventPress(pf::SceneObject* go, std::string_view childName, PressCallback onPress,
                                       ZuE_SOUND_FX_TYPE sound = ZuE_SOUND_FX_TYPE::UI_BTN);

    pf::SceneObject* EventClick(ClickCallback onClick, ZuE_SOUND_FX_TYPE sound = ZuE_SOUND_FX_TYPE::UI_BTN);
    // Stores the three values and gives the object the kit's press-scale
    // (hover scale 1, so it does not grow on hover) and press-colour (hover
    // colour white) behaviours as the two flags ask.
    void SetButtonUI(ClickCallback onClick, PressCallback onPress, ZuE_SOUND_FX_TYPE sound);

    // --- looks ---
    void Enable(bool enable);
    void GrayScale(bool gray);
    bool IsGrayScale();

    // Whether a click now would be dropped by the double-click guard: one
    // was accepted less than _delayTime seconds ago.
    bool GuardsAgainstClick() const;

    // --- the kit's notifications ---
    void OnClick() override;
    void OnPress(bool isPressed) override;

    bool p_onClickTweenScale() const { return _OnClickTweenScale; }
    void set_p_onClickTweenScale(bool value) { _OnClickTweenScale = value; }
    bool p_onClickTweenColor() const { return _OnClickTweenColor; }
    void set_p_onClickTweenColor(bool value) { _OnClickTweenColor = value; }
    ZuE_SOUND_FX_TYPE p_sound() const { return _sound; }
    bool p_isPress() const { return _isPress; }

    pf::DateTime _time = pf::DateTime::MinValue;
    float _delayTime = 0.5f;

protected:
    void PlaySound() const;
    ZuUIButton_Util* Util();

    bool _OnClickTweenScale = true;
    bool _OnClickTweenColor = false;
    ZuE_SOUND_FX_TYPE _sound = ZuE_SOUND_FX_TYPE::UI_BTN;
    ClickCallback _onClick;
    bool _isPress = false;
    PressCallback _onPress;

private:
    pf::Routine PressRoutine();
};
