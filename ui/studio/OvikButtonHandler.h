#pragma once
// The one place through which code learns that some studio button was
// clicked: every click of an OvikTweenButton (and every push of a tab) is
// reported to the shared handler with the clicked button, or none when the
// push came from code. Subscriptions are tokens; removing one during a
// report still lets that report reach it (pf::Event's snapshot rule).
#include <functional>

#include "platform/lib/Event.h"

class ButtonProperty;
class OvikTweenButton;

using HandlerDelegate = std::function<void(OvikTweenButton*)>;
// The callback popup and lobby guide buttons hand their ButtonProperty to.
using OvikButtonClickEvent = std::function<void(ButtonProperty*)>;

class OvikButtonHandler {
public:
    pf::EventToken Add(HandlerDelegate callback) { return OnHandle.Add(std::move(callback)); }
    bool Remove(pf::EventToken token) { return OnHandle.Remove(token); }
    // Reports the button to every subscriber; nothing when there is none.
    void Excute(OvikTweenButton* button) {
        if (!OnHandle.Empty()) OnHandle.Raise(button);
    }

    pf::Event<OvikTweenButton*> OnHandle;
};
