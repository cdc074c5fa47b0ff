#pragma once
// What the scripted lobby tutorials share: the step change by member
// function, the speech box placed at the bottom of the screen, the lobby
// screens' objects as roots of name searches, and the two ways a focus copy
// waits for its messages (held until a message shows, pinned box).
//
// Decided: a screen that is not loaded when a step needs its object ends
// the tutorial as a missing control does (it counts as done); the whole
// scene is never searched in its place.
#include <string>
#include <utility>
#include <vector>

#include "core/app/Callbacks.h"
#include "core/ui/ZuUITypes.h"
#include "platform/engine/Object.h"
#include "tutorial/manager/ZuTutorialUI.h"
#include "tutorial/manager/ZuTutorialUI_Dialogue.h"

namespace pf {
class SceneObject;
}
namespace dw {
class TutorialLobbyScreens;
}

class ZuTutorialUI_LobbyGuide : public ZuTutorialUI {
public:
    // Speaker and face of the guides' messages.
    static constexpr const char* kSpeaker = "나쟈";
    static constexpr const char* kFace = "GoodsTex_Thum_Zuzed";

    // NextStep to a member function of the tutorial, no per-frame action.
    template <class T>
    void GoTo(void (T::*step)(), float delay) {
        pf::Ref<ZuTutorialUI> self(this);
        NextStep(
            [self, step] {
                if (auto* tutorial = dynamic_cast<T*>(self.Get())) (tutorial->*step)();
            },
            nullptr, delay);
    }
    // A callback that runs GoTo later, while the tutorial still lives.
    template <class T>
    Callback Then(void (T::*step)(), float delay) {
        pf::Ref<ZuTutorialUI> self(this);
        return [self, step, delay] {
            if (auto* tutorial = dynamic_cast<ZuTutorialUI_LobbyGuide*>(self.Get())) tutorial->GoTo(step, delay);
        };
    }
    // A callback that ends the tutorial as completed.
    Callback Finish();
    // A callback that runs the action while the tutorial still lives.
    Callback Guarded(std::function<void(ZuTutorialUI_LobbyGuide&)> action);

    // A message of the guides' speaker; the show callback runs when it shows.
    static MessageInfo Message(const std::string& key, Callback onShow = nullptr);
    // The box at side `side`, given the messages with the end action.
    void Say(std::vector<MessageInfo> messages, Callback onEnd = nullptr, E_DIRECTION side = E_DIRECTION::Bottom);
    // The show callback that pins the box (the player reads the message and
    // then has to press the focused copy).
    Callback Pin();
    // The show callback that pins the box and makes the held copy pressable.
    Callback Release();

    // The object of a lobby screen; none (with a log) while it is not loaded.
    pf::SceneObject* ScreenObject(ZuE_UI_SCENE screen);
    // FindUI under a root that must exist: a missing root ends the tutorial
    // as a missing control does.
    pf::SceneObject* FindUnder(pf::SceneObject* root, const std::string& name);
    // The role the lobby plays; none ends the tutorial (logged).
    dw::TutorialLobbyScreens* LobbyScreens();
    // Logs why and ends the tutorial as completed.
    void Abandon(const std::string& why);
    // The focus copy of `target` with the arrow placed by a separate call,
    // made unpressable until Release shows. None when target is none.
    pf::SceneObject* FocusHeld(pf::SceneObject* target, Callback onPress, E_DIRECTION arrow, float x, float y);
};
