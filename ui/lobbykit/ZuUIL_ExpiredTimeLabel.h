#pragma once
// The countdown label of the lobby screens: the time left until an expiry,
// in two units ("2일 5시간", "12분 30초"), rewritten as the units change,
// with an end callback at zero.
//
// - The label is the kit's label on the component's own object (added when
//   missing); the shadow label, when asked for, is the first label among the
//   object's descendants and gets a copy of every text.
// - A countdown to a time already reached clears and hides the label and
//   never calls the end callback. Otherwise the text is written at once and
//   then, at the end of each frame, only when it would change: each hour
//   while a day or more is left, each minute while an hour or more is left,
//   every frame below an hour. At zero the zero time is written, the end
//   callback runs once and the label stays shown with that text.
// - One countdown per label: a new one replaces the running one, whose end
//   callback is then never called. Deactivating the object stops it for
//   good (showing it again keeps the last text, without countdown).
// - SetTimer counts on the device's local clock; SetUtcTimer takes "now" as
//   the local clock minus the minutes by which the device's UTC clock runs
//   ahead of the server (ZuTimer::GetUtcTotalMinutesGap), read at every step.
#include <string>

#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"

namespace pf::ui {
class Label;
}

class ZuUIL_ExpiredTimeLabel : public pf::ScriptBehaviour {
public:
    void SetTimer(const pf::DateTime& expireTime, bool isShadow = false, bool isAddRemainText = false,
                  Callback endCallback = {});
    void SetTimer(const pf::TimeSpan& timeSpan, bool isShadow = false, bool isAddRemainText = false,
                  Callback endCallback = {});
    void SetUtcTimer(const pf::DateTime& expireTime, bool isShadow = false, bool isAddRemainText = false,
                     Callback endCallback = {});
    // Shows a fixed text on the activated object; a running countdown goes on.
    void SetLabel(const std::string& text);
    // Stops the countdown; text and object stay as they are.
    void StopTimer();
    // Empties both labels when asked, stops the countdown, hides the object.
    void Clear(bool isLabelClear);
    // Writes one remaining time (whole seconds, truncated toward zero).
    void SetTimeLabel(const pf::TimeSpan& remainTime, bool isShadow, bool isAddRemainText);

    bool IsRunning() const { return _timerRoutine.IsRunning(); }

    void Awake() override;
    void OnDisable() override;

    pf::Ref<pf::ui::Label> _timeLabel;
    pf::Ref<pf::ui::Label> _timeShadowLabel;

private:
    enum class Clock { Local, Utc };
    void StartTimer(Clock clock, const pf::DateTime& expireTime, bool isShadow, bool isAddRemainText,
                    Callback endCallback);
    pf::Routine RunTimer(Clock clock, pf::DateTime expireTime, bool isShadow, bool isAddRemainText,
                         Callback endCallback);
    static pf::DateTime Now(Clock clock);
    void FindShadow();

    pf::RoutineHandle _timerRoutine;
};
