/*
 * Runs a countdown on a label and hides the whole object when it ends. SetUtcTimer shows the mark
 * and starts one routine, which recomputes the time left from the clock each frame instead of
 * subtracting frame times, so slow frames add no drift. The flag _counting tells the routine,
 * after the end callback, whether a new count has begun.
 */
#include "lobby/shell/ZuUIL_DeadMark.h"

#include <cstdio>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/app/ZuTimer.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Wait.h"
#include "platform/lib/TimeSpan.h"
#include "platform/ui/Label.h"

void ZuUIL_DeadMark::BuildTemplate(pf::SceneObject& root) {
    pf::CreateChild(root, "Label_Time")->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Label_Dead")->AddComponent<pf::ui::Label>();
    pf::SceneObject* revival = pf::CreateChild(root, "Revival");
    pf::CreateChild(*revival, "Label")->AddComponent<pf::ui::Label>();
}

void ZuUIL_DeadMark::Awake() {
    ZuObjectFinder::FindComponent(gameObject(), "Label_Time", _lblTime, false);
    ZuObjectFinder::FindComponent(gameObject(), "Label_Dead", _lblDead, false);
    if (_lblDead) _lblDead->SetText(LocalizationDB::Label(DEAD_KEY));
    if (pf::SceneObject* revival = ZuObjectFinder::FindChild(gameObject(), "Revival")) {
        // The search starts at "Revival" and takes the first label in it, so the label's own name
        // does not matter.
        if (auto* guide = revival->GetComponentInChildren<pf::ui::Label>(true))
            guide->SetText(LocalizationDB::Label(REVIVAL_GUIDE_KEY));
    }
}

pf::TimeSpan ZuUIL_DeadMark::RemainTime(const pf::DateTime& expireTime) {
    // A positive gap means the device is ahead: at 12:05 device UTC with a gap of 5, the server
    // reads 12:00, and an expiry of 12:30 leaves 30 minutes.
    const pf::DateTime serverNow = pf::DateTime::UtcNow().AddMinutes(-ZuTimer::GetUtcTotalMinutesGap());
    return expireTime - serverNow;
}

std::string ZuUIL_DeadMark::FormatRemain(const pf::TimeSpan& remain) {
    // Whole hours, so a span of a day or more does not wrap to its hours part.
    const long long hours = static_cast<long long>(remain.TotalHours());
    char text[48];
    // One day, 2 hours, 3 minutes and 4 seconds gives "26:03:04".
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", hours, remain.Minutes(), remain.Seconds());
    return text;
}

void ZuUIL_DeadMark::SetUtcTimer(const pf::DateTime& expireTime, Callback endCallback) {
    // An earlier Clear may have hidden the object, and a hidden object cannot keep a routine
    // running, so it is shown first.
    gameObject()->SetActive(true);
    if (RemainTime(expireTime).TotalSeconds() <= 0) {
        Clear();
        return;
    }
    // A count already running is stopped, so two routines do not write to the same label; its end
    // callback is not called.
    StopRoutine(_timerRoutine);
    _counting = true;
    _timerRoutine = StartRoutine(TimerRoutine(expireTime, std::move(endCallback)), "TimerRoutine");
}

// Both parameters are taken by value because the routine lives on across frames, after the
// caller's arguments are gone.
pf::Routine ZuUIL_DeadMark::TimerRoutine(pf::DateTime expireTime, Callback endCallback) {
    for (;;) {
        const pf::TimeSpan remain = RemainTime(expireTime);
        if (_lblTime) _lblTime->SetText(FormatRemain(remain));
        if (remain.TotalSeconds() <= 0) {
            // The mark is cleared after the callback, which may start a new count.
            _counting = false;
            if (endCallback) endCallback();
            // If the callback started a new count, clearing here would stop it and hide the mark.
            if (!_counting) Clear();
            co_return;
        }
        co_await pf::NextFrame{};
    }
}

void ZuUIL_DeadMark::Clear() {
    StopRoutine(_timerRoutine);
    // The handle is emptied so that a later call does not stop a routine that has already gone.
    _timerRoutine = {};
    _counting = false;
    if (_lblTime) _lblTime->SetText("");
    gameObject()->SetActive(false);
}

void ZuUIL_DeadMark::OnDisable() {
    // Hiding ends the routine (the engine's rule); the mark forgets it.
    _timerRoutine = {};
    _counting = false;
}
