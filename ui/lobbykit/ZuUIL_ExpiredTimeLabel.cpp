#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

#include <exception>
#include <utility>

#include "core/app/ZuTimer.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"

namespace {

// Whether the text of `now` may differ from that of `before`: a change of
// days or hours always; with no day left, every step below an hour and a
// change of minutes above it. Seconds alone change the text only below an
// hour, so the label is not rewritten sixty times a minute for nothing.
bool NeedsRewrite(const pf::TimeSpan& before, const pf::TimeSpan& now) {
    if (before.Days() != now.Days() || before.Hours() != now.Hours()) return true;
    if (now.Days() != 0) return false;
    return now.Hours() == 0 || before.Minutes() != now.Minutes();
}

} // namespace

void ZuUIL_ExpiredTimeLabel::Awake() {
    _timeLabel = pf::Ref<pf::ui::Label>(GetComponent<pf::ui::Label>());
    if (!_timeLabel) _timeLabel = pf::Ref<pf::ui::Label>(gameObject()->AddComponent<pf::ui::Label>());
    FindShadow();
}

void ZuUIL_ExpiredTimeLabel::OnDisable() { StopTimer(); }

void ZuUIL_ExpiredTimeLabel::FindShadow() {
    // Decided: the own label is not its own shadow; the shadow is the first
    // label below the object, so a label with no such child has none.
    for (pf::ui::Label* label : gameObject()->GetComponentsInChildren<pf::ui::Label>()) {
        if (label->gameObject() == gameObject()) continue;
        _timeShadowLabel = pf::Ref<pf::ui::Label>(label);
        return;
    }
}

pf::DateTime ZuUIL_ExpiredTimeLabel::Now(Clock clock) {
    const pf::DateTime local = pf::DateTime::Now();
    if (clock == Clock::Local) return local;
    return local - pf::TimeSpan::FromMinutes(ZuTimer::GetUtcTotalMinutesGap());
}

void ZuUIL_ExpiredTimeLabel::SetTimer(const pf::DateTime& expireTime, bool isShadow, bool isAddRemainText,
                                      Callback endCallback) {
    StartTimer(Clock::Local, expireTime, isShadow, isAddRemainText, std::move(endCallback));
}

void ZuUIL_ExpiredTimeLabel::SetTimer(const pf::TimeSpan& timeSpan, bool isShadow, bool isAddRemainText,
                                      Callback endCallback) {
    const pf::DateTime now = pf::DateTime::Now();
    pf::DateTime expireTime = now;
    try {
        expireTime = now + timeSpan;
    } catch (const std::exception&) {
        // Decided: a span beyond the calendar counts to its end (or its start
        // for a huge negative span) rather than throwing into the screen.
        expireTime = timeSpan > pf::TimeSpan::Zero ? pf::DateTime::MaxValue : pf::DateTime::MinValue;
    }
    StartTimer(Clock::Local, expireTime, isShadow, isAddRemainText, std::move(endCallback));
}

void ZuUIL_ExpiredTimeLabel::SetUtcTimer(const pf::DateTime& expireTime, bool isShadow, bool isAddRemainText,
                                         Callback endCallback) {
    StartTimer(Clock::Utc, expireTime, isShadow, isAddRemainText, std::move(endCallback));
}

void ZuUIL_ExpiredTimeLabel::StartTimer(Clock clock, const pf::DateTime& expireTime, bool isShadow,
                                        bool isAddRemainText, Callback endCallback) {
    gameObject()->SetActive(true);
    if (isShadow && !_timeShadowLabel) FindShadow();
    if (expireTime - Now(clock) <= pf::TimeSpan::Zero) {
        Clear(true);
        return;
    }
    StopTimer();
    _timerRoutine = StartRoutine(RunTimer(clock, expireTime, isShadow, isAddRemainText, std::move(endCallback)),
                                 "RunTimer");
}

pf::Routine ZuUIL_ExpiredTimeLabel::RunTimer(Clock clock, pf::DateTime expireTime, bool isShadow, bool isAddRemainText,
                                             Callback endCallback) {
    pf::TimeSpan before = expireTime - Now(clock);
    bool write = true;
    for (;;) {
        // Decided: a clock that jumps past the expiry shows the zero time,
        // never a negative count.
        const bool ended = before <= pf::TimeSpan::Zero;
        if (write) SetTimeLabel(ended ? pf::TimeSpan::Zero : before, isShadow, isAddRemainText);
        if (ended) {
            // The callback may start the next countdown on this label or
            // remove it: nothing of this object is touched after it.
            Callback call = std::move(endCallback);
            if (call) call();
            co_return;
        }
        co_await pf::WaitForEndOfFrame{};
        const pf::TimeSpan now = expireTime - Now(clock);
        write = now <= pf::TimeSpan::Zero || NeedsRewrite(before, now);
        before = now;
    }
}

void ZuUIL_ExpiredTimeLabel::SetLabel(const std::string& text) {
    gameObject()->SetActive(true);
    if (_timeLabel) _timeLabel->SetText(text);
}

void ZuUIL_ExpiredTimeLabel::StopTimer() {
    if (_timerRoutine.IsRunning()) StopRoutine(_timerRoutine);
    _timerRoutine = {};
}

void ZuUIL_ExpiredTimeLabel::Clear(bool isLabelClear) {
    if (isLabelClear) {
        if (_timeLabel) _timeLabel->SetText("");
        if (_timeShadowLabel) _timeShadowLabel->SetText("");
    }
    StopTimer();
    gameObject()->SetActive(false);
}

void ZuUIL_ExpiredTimeLabel::SetTimeLabel(const pf::TimeSpan& remainTime, bool isShadow, bool isAddRemainText) {
    std::string text = ZuTimer::GetTimeToString_AutoUseTwoUnit(remainTime, false);
    if (isAddRemainText) text = LocalizationDB::StringFormat("{0} 남음", text);
    if (_timeLabel) _timeLabel->SetText(text);
    if (isShadow && _timeShadowLabel) _timeShadowLabel->SetText(text);
}
