#pragma once
// The UI objects the UI manager and the popup manager call. Their classes
// live in the modules above the core (the screen and popup bases in ui/, the
// lobby's screens in lobby/); each implements the interface here on a
// component, and the managers hold them in dw::LiveSlot, which reads as none
// once the component is destroyed.
#include "core/app/Callbacks.h"
#include "core/app/LiveSlot.h"
#include "core/ui/ZuUITypes.h"
#include "platform/engine/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pf {
class SceneObject;
}
class BackgroundType; // a row of the product table's backgrounds (data)

namespace dw {

// A full-screen screen (ZuUIScene, ui): one per ZuE_UI_SCENE id, holding
// tabs (parts).
class IUIScene {
public:
    virtual ~IUIScene() = default;

    // Its id, stored by the UI manager when it loads the screen.
    ZuE_UI_SCENE sceneType = ZuE_UI_SCENE::None;

    // Closes the previous part when it differs and is its own, hides all
    // parts, shows and starts the new one. Runs while the manager's current
    // screen is still the one being left: the screen tells a real screen
    // change (scene-change hook, notch, fade-in) from a tab change by it.
    virtual void ChangeScene(ZuE_UI_PART iPrevPartType, ZuE_UI_PART iPartType) = 0;
    // Hides and closes every part and runs the screen's close hook.
    virtual void CloseScene() = 0;
    // Its own hook first, then its current part's; true when handled.
    virtual bool OnBack() = 0;
};

// A global screen (ZuUIGlobal, ui): message boxes, overlays, the door, the
// lobby's persistent overlay. Both calls do nothing in the base.
class IUIGlobal {
public:
    virtual ~IUIGlobal() = default;
    // Told of every screen change, after the tab correction.
    virtual void ChangeScene(ZuE_UI_SCENE /*type*/, ZuE_UI_PART /*part*/) {}
    // True when it took the back key (while it shows, closing itself where
    // it allows it).
    virtual bool OnBack() { return false; }
};

// The global message box (ZuUIG_BoxBase, ui). A box asked for while one is
// open waits in a queue; the handler, when given, gets the answer.
class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual void ShowMessage(const std::string& message, const std::string& titleMessage, ZuE_MESSAGE_BOX_TYPE type,
                             Callback_MESSAGE_BOX handler) = 0;
    // The message looked up in the text database as a key.
    virtual void ShowMessageFromGameText(const std::string& messageKey, ZuE_MESSAGE_BOX_TYPE type,
                                         Callback_MESSAGE_BOX handler) = 0;
    // The message and the title looked up as keys.
    virtual void ShowMessageFromGameText(const std::string& messageKey, const std::string& titleKey,
                                         ZuE_MESSAGE_BOX_TYPE type, Callback_MESSAGE_BOX handler) = 0;
    // ShowMessage with the two button texts given as well (texts, not keys).
    virtual void ShowCustomMessage(const std::string& message, const std::string& title, const std::string& okText,
                                   const std::string& cancelText, ZuE_MESSAGE_BOX_TYPE type,
                                   Callback_MESSAGE_BOX handler) = 0;
};

// A lobby popup (ZuUIPopup, ui). Showing (SetData) pushes it on the popup
// manager's stack with ActivePopup(popup, true) and takes its panel depths
// from p_depth; Close pops it with ActivePopup(popup, false) and gives the
// depths back.
class IUIPopup {
public:
    virtual ~IUIPopup() = default;
    // Once, when the popup manager has made it: finds its fade control and
    // close buttons and runs its creation hook.
    virtual void Initialize() = 0;
    // Its own hook first; otherwise a showing popup closes and answers true,
    // a hidden one answers false.
    virtual bool OnBack() = 0;
};

// The lobby's matchmaking control (ZuUIL_MatchingUI, lobby), reached through
// the lobby's persistent overlay.
class IMatchingUI {
public:
    virtual ~IMatchingUI() = default;
    // Whether matchmaking is running; shows the blocking message when asked.
    virtual bool IsWaiting(bool isShowPopup) = 0;
    // Leaves matchmaking.
    virtual void CancelMatch() = 0;
};

// The lobby's theme background behind every lobby screen
// (ZuUIL_LobbyBackground, lobby): the theme lab's picture and its furniture.
class ILobbyBackground {
public:
    virtual ~ILobbyBackground() = default;
    // The child "Furnitures" under which the theme lab's furniture is drawn;
    // none without it.
    virtual pf::SceneObject* p_furnitureHolder() const = 0;
    // The row of the room theme shown; none before the theme lab is known.
    virtual const BackgroundType* GetRoomBackgroundType() const = 0;
    // Shows that theme and saves it as the theme lab's bgSubType.
    virtual void SetRoomBackgroundType(const BackgroundType& backgroundType) = 0;
    // Run after each newly chosen theme was saved, for as long as the
    // background lives.
    virtual void AddBackgroundChanged(std::function<void()> listener) = 0;
    // Applies the blur setting again while the blur shows (the settings'
    // slider changed it); a background without a blur has nothing to apply.
    virtual void SetLobbyBlur() {}
};

// The lobby's navigation bar (ZuUIL_LobbyGlobalUI_NaviBar, lobby).
class ILobbyNaviBar {
public:
    virtual ~ILobbyNaviBar() = default;
    // Shows or hides the bar.
    virtual void UIActive(bool active) = 0;
};

// The lobby's persistent overlay (ZuUIL_LobbyGlobalUI, lobby).
class ILobbyGlobalUI {
public:
    virtual ~ILobbyGlobalUI() = default;
    // None while the overlay has no matching control.
    virtual IMatchingUI* p_matchingUI() = 0;
    // None while the overlay has no background or bar (an overlay that
    // carries only the matching control).
    virtual ILobbyBackground* p_roomBackground() { return nullptr; }
    virtual ILobbyNaviBar* p_naviBar() { return nullptr; }
};

// The game-ready screen (ZuUIL_GameReady, lobby).
class IGameReadyScreen {
public:
    virtual ~IGameReadyScreen() = default;
    // p_partTeamRoom.p_isExit: tells the team-room part to leave its room.
    virtual void SetTeamRoomExit(bool isExit) = 0;
};

// The lobby's waiting room (ZuUIL_GameWaiting, lobby): the network session
// manager asks its state before a match request.
class IGameWaitingScreen {
public:
    // ZuUIL_GameWaiting.ZuE_STATE.
    PF_ENUM_IN_CLASS(ZuE_STATE, std::int32_t, (NONE, 0), (WAIT, 1), (COUNT_DOWN, 2), (SELECT_CHARACTER, 3),
                     (EXIT_BAN, 4), (START, 5));

    virtual ~IGameWaitingScreen() = default;
    virtual ZuE_STATE p_waitRoomStatus() const = 0;
};

// The character picture of the battle presentation (SkinRenderer,
// battle_presentation), which lobby views place on their templates.
class ISkinRenderer {
public:
    virtual ~ISkinRenderer() = default;
    // Shows the skin: as the animated character rig when isLive2D and the
    // player's animated-picture option are both on, else as its texture
    // (with its overlay in transform mode where the renderer allows one).
    virtual void SetSkin(int skinCode, bool isLive2D, bool transformMode, bool fullTexture) = 0;
    // Plays the rig's motion state; a renderer drawing a flat picture plays
    // nothing.
    virtual void PlayMotion(const std::string& /*stateName*/, float /*blend*/) {}
    // It draws the skin as a skeletal rig (not the layered rig whose optional
    // parts the room screens switch).
    virtual bool IsSkeletalRig() const { return false; }

    // While set, touching any renderer's character plays no touch motion
    // (the motion viewers set it while they are open).
    inline static bool clickCallbackBlock = false;
};

// The optional parts switch of a layered character rig (Live2D_Effect,
// features_characters), found under a rig's holder.
class ILive2DPartsSwitch {
public:
    virtual ~ILive2DPartsSwitch() = default;
    // The rig has optional parts to switch.
    virtual bool HasOptionalParts() const = 0;
    // The optional parts show now.
    virtual bool PartsShown() const = 0;
    // The choice stored for the rig: "On", "Off", or "" when none.
    virtual std::string StoredPartsChoice() const = 0;
    // Flips the parts and stores the new choice.
    virtual void SwitchParts() = 0;
    // The names of the optional parts, each shown by the rig's child
    // "Drawables/" + name; none for a rig without a list.
    virtual std::vector<std::string> OptionalPartNames() const { return {}; }
};

// The 2D character-rig runtime's render controller on an animated lobby
// icon (the matching strip's): RigRenderController (battle_presentation), a
// component over the rig kit (platform/rig).
class IRigRenderController {
public:
    virtual ~IRigRenderController() = default;
    // The sorting order its drawables are drawn from, in the back-to-front
    // order mode.
    virtual void SetBackToFrontSorting(int sortingOrder) = 0;
    // Frees the render texture of the rig's mask texture.
    virtual void ReleaseMaskTexture() = 0;
};

// A slot for an interface implemented by an engine object (a component):
// the object itself is the owner whose liveness the slot reads. A target that
// is no engine object gives an empty slot.
template <class I>
LiveSlot<I> LiveSlotOf(I* target) {
    return LiveSlot<I>(dynamic_cast<pf::Object*>(target), target);
}

} // namespace dw
