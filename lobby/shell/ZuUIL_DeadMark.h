#pragma once
// The revival countdown of a dead character: the time left until a UTC
// moment, on the server's clock (the device's UTC clock less the whole
// minutes of its gap to the server, ZuTimer), as "hh:mm:ss", redrawn once a
// frame. Used by the lobby's character view and the character screens.
//
// - Two states: hidden (no routine) and counting (shown, one routine).
//   SetUtcTimer counts unless the moment has passed, which hides the mark
//   without calling back. Reaching zero calls the end callback, then
//   clears; Clear or hiding the mark ends the count.
#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/DateTime.h"

namespace pf::ui {
class Label;
}

class ZuUIL_DeadMark : public pf::ScriptBehaviour {
public:
    static constexpr const char* DEAD_KEY = "사망";
    static constexpr const char* REVIVAL_GUIDE_KEY = "LOBBY_DEAD_GUIDE_01";

    void SetUtcTimer(const pf::DateTime& expireTime, Callback endCallback);
    void Clear();

    // The time left on the server's clock.
    static pf::TimeSpan RemainTime(const pf::DateTime& expireTime);
    // "{0:00}:{1:00}:{2:00}": whole hours (a day or more stays in the
    // hours), minutes and seconds.
    static std::string FormatRemain(const pf::TimeSpan& remain);

    bool p_isCounting() const { return _counting; }
    pf::ui::Label* p_lblTime() const { return _lblTime.Get(); }

    // The children "Label_Time", "Label_Dead" and "Revival" with its label.
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void OnDisable() override;

private:
    pf::Routine TimerRoutine(pf::DateTime expireTime, Callback endCallback);

    pf::Ref<pf::ui::Label> _lblTime;
    pf::Ref<pf::ui::Label> _lblDead;
    pf::RoutineHandle _timerRoutine;
    bool _counting = false;
};
