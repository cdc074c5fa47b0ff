#pragma once
// The story screen's controller on "UIContent" below the engine's root
// object: the log, double-speed, auto-play and skip buttons, the skip
// confirmation with the full-screen back panel behind it, and the two story
// popups. ZuKestrovaManager finds it and is the only way other code reaches
// it. The screen is the template "ZovuzaStory/UIContent" (RegisterTemplate),
// which the story UI's configuration lists among the UI manager's custom
// templates, so every story shows it.
//
// Speed, auto-play and skip do nothing while the backlog shows or a choice
// is on screen; each button refuses a second click for a second of game
// time. A confirmed skip stops the script player, fades every character,
// background and printer out and ends the story (the music plays on).
//
// Decided:
// - Made during the engine's start-up (as the UI manager builds its
//   templates), the controller sets itself up once the start-up has
//   completed: then every service and panel, the backlog included, exists
//   and the settings (the print speed) are loaded.
// - A missing service is logged with its class name and left empty; the
//   set-up goes on to the end, and only then, at the end of the frame, is
//   the lobby loaded (once), rather than a scene change pulling the screen
//   away while it is being set up.
// - Double speed takes the print speed of the moment it is switched on and
//   gives it back when switched off, so a speed a story set after the
//   screen was made (a tutorial's 0.8) survives, and a speed of 0 read
//   before the settings loaded is never taken. From a speed of 0 it speeds
//   up from the default speed (0.5); the result is at most 1. Switched off
//   after something else changed the speed, it leaves that speed alone.
// - The log button's skin and highlight follow the backlog, also when it
//   opens or closes by its own button or key.
// - A confirmed skip ends the story once: a second apply, the back panel
//   and further skips do nothing while the story ends. The end runs from a
//   routine of the game's global object, since it destroys this screen.
// - A confirmed skip stops the script player (skip and auto-play off)
//   instead of tearing its service state down, so a kept engine's next
//   story still has its continue, skip and auto-play inputs; with a kept
//   engine the screen closes its confirmation once the story has ended.
// - Buttons blocked by a click when the screen is switched off are given
//   back at once (their routine ends with it).
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Task.h"
#include "platform/lib/Event.h"

namespace pf {
class Component;
class SceneObject;
} // namespace pf
namespace Kestrova {
class BackgroundManager;
class CharacterManager;
class ChoiceHandlerManager;
class IBacklogUI;
class InputManager;
class ScriptPlayer;
class TextPrinterManager;
class UIManager;
} // namespace Kestrova

namespace ZovuzaPass::Story {

class KestoCustomPopup;
class KestoCustomUIButton;
class ZuUIT_NickChangePopup;
class ZuUIT_SimplePopup;

class KestoCustomUIController : public pf::ScriptBehaviour {
public:
    static constexpr const char* DEFAULT_FOCUS_TEXTURE = "Button_Active";
    static constexpr const char* TEMPLATE_PATH = "ZovuzaStory/UIContent";
    // The skip confirmation's text.
    static constexpr const char* SKIP_MESSAGE_KEY = "SB_APS_3";
    // The tutorial script that cannot be skipped.
    static constexpr const char* UNSKIPPABLE_SCRIPT = "Tutorial_3";
    static constexpr float CLICK_BLOCK_SECONDS = 1.f;

    // The story screen's template (the buttons, the skip popup, the back
    // panel and the two story popups).
    static void RegisterTemplate();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowPopup(const std::string& message, std::function<void()> applyCallback,
                   std::function<void()> cancelCallback);
    void ShowNickChangePopup();
    void ActiveSkipButton(bool isActive);

    void OnClickLogButton();
    void OnClickX2Button();
    void OnClickAutoButton();
    void OnClickSkipButton();
    void OnClickBackKey();
    void HandleAutoModeChange(bool enable);

    bool p_isCreated() const { return created_; }
    bool p_isSkip() const { return isSkip; }
    bool p_isEnding() const { return isEnding_; }
    // The speed double speed gives back.
    float p_defaultTextSpeed() const { return defaultTextSpeed; }
    // What the story mode last asked of the skip button.
    bool p_isSkipButtonActive = true;

private:
    void Create();
    void WaitForEngine();
    void StopWaitingForEngine();
    template <class T>
    T* LoadService();
    void Subscribe();
    void Unsubscribe();

    bool IsBacklogVisible() const;
    bool IsActiveChoiceHandler() const;
    bool IsGuarded() const;
    void PopupSetting(bool isEnable);
    void OnClickBackPanel();
    void FollowBacklog(bool isVisible);
    void ApplySkip();
    pf::Task<void> AllDisable();
    static pf::Routine EndStoryAfter(pf::Task<void> fades, pf::Ref<KestoCustomUIController> screen);
    void FinishSkip();
    pf::Routine OnClickBlock(pf::Ref<KestoCustomUIButton> target, float time);
    void BlockClicks(KestoCustomUIButton* target);

    pf::Ref<KestoCustomUIButton> _logButton;
    pf::Ref<KestoCustomUIButton> _x2Button;
    pf::Ref<KestoCustomUIButton> _autoPlayButton;
    pf::Ref<KestoCustomUIButton> _skipButton;
    pf::Ref<KestoCustomPopup> _popup;
    pf::Ref<ZuUIT_SimplePopup> _simplePopup;
    pf::Ref<ZuUIT_NickChangePopup> _nickChangePopup;
    pf::Ref<pf::SceneObject> _backPanel;
    Kestrova::ScriptPlayer* _scriptPlayer = nullptr;
    Kestrova::UIManager* _uiManager = nullptr;
    Kestrova::TextPrinterManager* _printerManager = nullptr;
    Kestrova::CharacterManager* _characterManager = nullptr;
    Kestrova::BackgroundManager* _backgroundManager = nullptr;
    Kestrova::InputManager* _inputManager = nullptr;
    Kestrova::ChoiceHandlerManager* _choiceHandlerManager = nullptr;
    float defaultTextSpeed = 0;
    Kestrova::IBacklogUI* logUI = nullptr;
    bool isSkip = false;

    // The backlog's component, so a backlog destroyed first is not touched.
    pf::Ref<pf::Component> logComponent_;
    // The speed double speed set, to tell whether someone changed it since.
    float x2Speed_ = 0;
    bool created_ = false;
    bool isEnding_ = false;
    bool missingService_ = false;
    bool waitingForEngine_ = false;
    pf::EventToken engineToken_{};
    bool subscribed_ = false;
    bool autoBound_ = false;
    pf::EventToken autoToken_{};
    bool backBound_ = false;
    pf::EventToken backToken_{};
    bool logBound_ = false;
    pf::EventToken logToken_{};
};

} // namespace ZovuzaPass::Story
