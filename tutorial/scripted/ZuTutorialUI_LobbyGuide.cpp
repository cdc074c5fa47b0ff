/*
 * Gives the lobby guides their common tools: callbacks that survive the end of a guide, messages
 * in the dialogue box, and lookups that end the tutorial when a screen or role is missing. A
 * typical step focuses a control with FocusHeld, talks through Say and lets a message's Release
 * make the control pressable. After a null from ScreenObject or LobbyScreens the caller has only
 * to return, because Abandon has already run.
 */
#include "tutorial/scripted/ZuTutorialUI_LobbyGuide.h"

#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "tutorial/scripted/TutorialLobbyScreens.h"
#include "ui/ZuUIScene.h"

Callback ZuTutorialUI_LobbyGuide::Finish() {
    return Guarded([](ZuTutorialUI_LobbyGuide& self) { self.EndTutorial(nullptr); });
}

// The callback can outlive the guide in a message list or a focus copy, so it keeps a reference
// and checks it on each call. The action receives the object that made the callback, which is why
// a guide may static_cast it to its own class.
Callback ZuTutorialUI_LobbyGuide::Guarded(std::function<void(ZuTutorialUI_LobbyGuide&)> action) {
    pf::Ref<ZuTutorialUI> self(this);
    return [self, action = std::move(action)] {
        if (auto* tutorial = dynamic_cast<ZuTutorialUI_LobbyGuide*>(self.Get())) action(*tutorial);
    };
}

MessageInfo ZuTutorialUI_LobbyGuide::Message(const std::string& key, Callback onShow) {
    return MessageInfo(key, kSpeaker, kFace, std::move(onShow));
}

void ZuTutorialUI_LobbyGuide::Say(std::vector<MessageInfo> messages, Callback onEnd, E_DIRECTION side) {
    ZuTutorialUI_Dialogue* box = p_messageBox();
    if (!box) {
        // Without the box nothing would ever end the messages: go on at once.
        ZuLogger::LogError("[ZuTutorialUI_LobbyGuide] no dialogue box; its messages are passed over");
        if (onEnd) onEnd();
        return;
    }
    // A new list puts the box back in the middle: it is placed after.
    box->AddMessage(messages, std::move(onEnd));
    box->SetPositionSide(side);
}

// Blocks touches on the box only; Release does the same and also turns the focused copy's collider
// on.
Callback ZuTutorialUI_LobbyGuide::Pin() {
    return Guarded([](ZuTutorialUI_LobbyGuide& self) {
        if (ZuTutorialUI_Dialogue* box = self.p_messageBox()) box->DontTouch(true);
    });
}

Callback ZuTutorialUI_LobbyGuide::Release() {
    return Guarded([](ZuTutorialUI_LobbyGuide& self) {
        if (ZuTutorialUI_Dialogue* box = self.p_messageBox()) box->DontTouch(true);
        self.SetActiveColliderFocusUI(true);
    });
}

// A screen that is absent or is no ZuUIScene ends the tutorial here.
pf::SceneObject* ZuTutorialUI_LobbyGuide::ScreenObject(ZuE_UI_SCENE screen) {
    auto* scene = dynamic_cast<ZuUIScene*>(ZuUIManager::Instance().GetSceneUI(screen));
    if (scene) return scene->gameObject();
    Abandon("the screen " + PfEnumTable(screen).ToString(screen) + " is not loaded");
    return nullptr;
}

// A null root must not reach FindUI, which would take it as a search without a starting object and
// could find a namesake on another screen.
pf::SceneObject* ZuTutorialUI_LobbyGuide::FindUnder(pf::SceneObject* root, const std::string& name) {
    if (root) return FindUI(root, name);
    // The tutorial has already ended when the root was missing.
    return nullptr;
}

dw::TutorialLobbyScreens* ZuTutorialUI_LobbyGuide::LobbyScreens() {
    auto* screens = dw::RoleOf<dw::TutorialLobbyScreens>();
    if (!screens) Abandon("no player of dw::TutorialLobbyScreens");
    return screens;
}

void ZuTutorialUI_LobbyGuide::Abandon(const std::string& why) {
    ZuLogger::LogError("[" + std::string(gameObject() ? gameObject()->Name() : "Tutorial") + "] " + why +
                       "; the tutorial ends");
    EndTutorial(nullptr);
}

// The copy is made without an arrow, which is then placed on it, and its collider is switched off
// last. It stays unpressable until Release runs, so a caller must have a message that does so.
// Null means nothing was focused.
pf::SceneObject* ZuTutorialUI_LobbyGuide::FocusHeld(pf::SceneObject* target, Callback onPress, E_DIRECTION arrow,
                                                    float x, float y) {
    if (!target) return nullptr;
    pf::SceneObject* copy = FocusUI(target, std::move(onPress), E_DIRECTION::None);
    if (!copy) return nullptr;
    LocateGuideArrow(copy, arrow, x, y);
    SetActiveColliderFocusUI(false);
    return copy;
}
