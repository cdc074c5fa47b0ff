#pragma once
// The base of the two class battle tutorials: a tutorial that coaches the
// player through a real match the battle server runs as a tutorial match.
// Beside the scripted tutorial base it gives
// - a system message line ("SystemMsgUI" with "Label_SystemMsg") and a
//   button that skips the rest of a run of lines ("Btn_ShowLastMsg" with
//   "Label_ShowLastMsg"); a run shows each line for 2 s;
// - small timed routines (a wait then an action, an action repeated while a
//   test holds, an action once a test stops holding), all on the tutorial
//   object, so Exit_Step, the end of the match and destruction stop them;
// - the server's AI players, known by the upper-case class name in their
//   nickname: marking them on the map each time the map opens, making one
//   findable ("ready2Find"), and the step save ("saveTutorialStep").
//
// Decided:
// - The player works the real battle screen: the dimmer's full-screen
//   touch box is switched off when the tutorial wakes.
// - An enemy record whose nickname holds two of the asked classes is one
//   mark on the map, not two.
// - A tutorial ends once: the end of the match and the destruction that
//   follows the end do not end it again. Its cursor, which sits under the
//   battle control it points at, goes with it.
// - A missing part of the template (line, its label, the button) is logged
//   and left out; the tutorial runs without it.
// - The nickname tells which AI a request is for, but only the battle
//   server decides whether the target is its AI in this match.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Callbacks.h"
#include "core/app/ZuScriptObject.h"
#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "tutorial/manager/ZuTutorialUI.h"

namespace pf::ui {
class Label;
} // namespace pf::ui
namespace Duskwarden::Model {
class EnemyInfomation;
} // namespace Duskwarden::Model
class ZuUIButton;

class ZuTutorialUI_Advanced : public ZuTutorialUI {
public:
    using ZuE_CharacterClass = Duskwarden::Model::ZuE_CharacterClass;
    // The system message line.
    class SystemMsgUI : public Duskwarden::Interface::ZuScriptObject {
    public:
        explicit SystemMsgUI(pf::SceneObject* root);
        pf::Ref<pf::ui::Label> label_SystemMsg;
    };
    // The button that skips the remaining lines of a run.
    class ShowLastMsgButtonUI : public Duskwarden::Interface::ZuScriptObject {
    public:
        explicit ShowLastMsgButtonUI(pf::SceneObject* root);
        pf::Ref<ZuUIButton> zuBtn;
        pf::Ref<pf::ui::Label> label_ShowLastMsg;
    };

    using Condition = std::function<bool()>;
    // A wait instruction passed as a value: each call makes a fresh wait.
    using Wait = std::function<pf::Routine()>;
    static Wait Seconds(float seconds);
    static Wait EndOfFrame();
    static Wait OneFrame();

    static constexpr float kSystemMessageSeconds = 2.0f;
    // The location kind of the map position request: every location.
    static constexpr int kEverythingLocation = 10;

    // --- the system message line and the last-message button ---
    void ShowSystemMessage(const std::string& key);
    pf::Routine Co_ShowSystemMessage(std::vector<std::string> keys);
    void SetSystemMessageEvent(Callback callback);
    // The button's press: the action set last (when any), then the button hides.
    void OnClickShowLastMsg();

    // --- timed actions ---
    pf::Routine Co_Action(Wait wait, Callback action);
    pf::Routine Co_WhileAction(Condition condition, Wait wait, Callback action);
    pf::Routine Co_WaitAction(Condition condition, Callback action);

    // --- the server's AI players ---
    pf::Routine Co_FindAI(std::vector<ZuE_CharacterClass> aiCharacters);
    pf::Routine Co_WaitOpenMap(std::vector<ZuE_CharacterClass> aiCharacters);
    void FindAI(const std::vector<ZuE_CharacterClass>& aiCharacters);
    void Ready2Find(ZuE_CharacterClass aiCharacter, Callback callback);
    void Ready2Find(const std::string& aiCharacter, Callback callback);
    void SaveTutorialStep(int tutorialCode, int step, Callback callback);
    // Stops every routine, hides the cursor and the line, clears the
    // button's action and saves the step counter on the battle server.
    void Exit_Step();

    // The name a class's AI carries in its nickname ("JP", "ZIVIDU").
    static std::string ClassTag(ZuE_CharacterClass aiCharacter);
    // Case-sensitive: the tag is already upper case.
    static bool IsOfClass(const Duskwarden::Model::EnemyInfomation& enemy, const std::string& tag);
    // The living records of the location reply that belong to one of the
    // classes, each once, in reply order.
    static std::vector<Duskwarden::Model::EnemyInfomation> AiOfClasses(
        const std::vector<Duskwarden::Model::EnemyInfomation>& enemies,
        const std::vector<ZuE_CharacterClass>& aiCharacters);
    // The known enemies of the battle without the player; none when the
    // battle state or its game context is missing.
    static std::optional<std::vector<const Duskwarden::Model::EnemyInfomation*>> KnownEnemies();
    // The first known enemy of that tag; none (logged) when there is none.
    static const Duskwarden::Model::EnemyInfomation* FindKnownEnemy(const std::string& tag);

    SystemMsgUI* p_systemMsg() const { return _uiSystemMsg.get(); }
    ShowLastMsgButtonUI* p_showLastMsgBtn() const { return _uiShowLastMsgBtn.get(); }
    bool p_ended() const { return ended_; }

    // The template's parts: the line (hidden), the button (hidden) and the
    // step root. A class tutorial's builder adds its component after them.
    static void BuildParts(pf::SceneObject& root);

    void _Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // The step routine a saved step resumes at.
    virtual Callback StepOf(int step) = 0;
    // Once before the wait for the battle intro.
    virtual void BeforeIntroWait() {}
    pf::Routine C_StartAdvanced();
    // The dimmer as these tutorials want it: no skip button, a faint shade
    // until the intro has played.
    void SetUpDimmer();

    // Ends the step: Exit_Step, then the next step after the delay (none:
    // the tutorial stays until the match ends).
    void Complete(Callback next, float delay);
    // Completes the step on the first frame `waitWhile` is false.
    void CompleteWhen(Condition waitWhile, Callback next, float delay);
    // The cursor on the target; then at the end of every frame it shows as
    // `shown` says (no answer leaves it as it is).
    void CursorWhile(pf::SceneObject* target, std::function<std::optional<bool>()> shown);
    // "Run K1..Kn" with its last-message action: the button stops the run,
    // shows the last key as a line, then does `skipped`; `ended` follows a
    // run that played out.
    void RunWithLastMessage(std::vector<std::string> keys, Callback ended, Callback skipped);
    // A descendant of the main battle screen by path; none without one.
    static pf::SceneObject* HudChild(const std::string& path);
    // A battle panel counts as open while its object is active in the scene.
    template <class Panel>
    static bool IsOpen() {
        Panel* panel = Panel::inst();
        return panel && panel->gameObject()->ActiveInHierarchy();
    }
    template <class Panel>
    static bool Exists() {
        return Panel::inst() != nullptr;
    }
    // Whether some known enemy (optionally not of the tag) is alive; true
    // when the battle state or its enemy list is missing is the caller's
    // choice, so it gets none then.
    static std::optional<bool> AnyKnownEnemyAlive(const std::string& exceptTag = {});

    // A run of lines; `onEnd` runs only when the run plays to its end.
    pf::RoutineHandle StartRun(std::vector<std::string> keys, Callback onEnd = nullptr);
    pf::Routine Co_RunThen(std::vector<std::string> keys, Callback onEnd);
    void StopRun(const pf::RoutineHandle& run);
    void HideSystemMessage();
    void ShowLastMsgButton(bool show);
    // Ends the tutorial and its routines, once.
    void EndOnce();
    // Hides the cursor; one left under a battle control goes.
    void DropCursor();

    std::unique_ptr<SystemMsgUI> _uiSystemMsg;
    std::unique_ptr<ShowLastMsgButtonUI> _uiShowLastMsgBtn;

private:
    Callback systemMessageEvent_;
    bool ended_ = false;
};
