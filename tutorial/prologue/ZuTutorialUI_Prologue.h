#pragma once
// The prologue: a new player's guided first battle in the PrologueTutorial
// scene, on the real battle HUD with no game server behind it. The prologue
// writes the battle state itself (the scripted character, the areas, what
// each search finds, the fights) and walks the player through one control
// at a time: the opening cut-scene, the story "Tutorial_1", a first match
// (steps 1 to 56), the story "Tutorial_2", a second match (57 to 70), the
// story "Tutorial_3", the clear request and the lobby.
//
// - Start-up runs when the component wakes: the scripted character and
//   battle state, then the start request and the opening. The manager's
//   first step is empty; the opening's end registers Step_1, so the
//   prologue's step n runs in the base's step object n + 1. Each step names
//   its successor.
// - While anything is shown the dimmer catches every touch but those on the
//   step's focus copy, the dialogue box and the search area; with nothing
//   to dim it stays at DEFAULT_ALPHA (invisible, still catching touches).
// - Waits on the player have no time limit: a map that never opens or a
//   health that never reaches 60 leaves the prologue waiting, because the
//   player has to do the thing being taught.
// - Steps 56 and 70 stop every routine on this component, which ends the
//   repeating noise and gun-shot notices.
//
// Decided:
// - The start and clear replies do not decide anything: an error reply goes
//   on as a success would (the request runner shows its own error box), so a
//   failed clear still ends the tutorial and loads the lobby. A failure is
//   logged once, so it is not lost.
// - The opening's end starts "Tutorial_1" once per prologue, whatever the
//   opening reports afterwards; the third story's end sends one clear.
// - The HUD's move, rest and first attack buttons are found at their places
//   in the HUD; a panel's children are found under that panel, also while it
//   was never shown (its object waits under the main camera). Without the
//   panel the tutorial ends, as for a missing control; the scene is never
//   searched for a child of the same name.
// - The search copy hands its tap to the search area when the HUD bound the
//   area in code (a copy keeps no such binding).
// - The starting bag holds each item as one bundle of the item table.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/player/ZuPluginLogManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "tutorial/manager/ZuTutorialUI.h"
#include "tutorial/prologue/ZuTutorialUI_InGameJob.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
} // namespace ui
} // namespace pf
class MessageInfo;
class ZuTutorialOpening;

class ZuTutorialUI_Prologue : public ZuTutorialUI {
public:
    using ZuE_EVENT_LOG_TYPE = ZuPluginLogManager::ZuE_EVENT_LOG_TYPE;
    // The kind of a scripted search.
    enum class ZuE_SEARCH_TYPE { FristItem = 0, Item = 1, Enemy = 2 };

    static constexpr float DEFAULT_ALPHA = 0.01f;
    static constexpr const char* MY_NAME = "14M-RFT04";
    static constexpr const char* ENEMY_NAME = "14M-RFT02";
    // The tutorial the start and clear requests name (ZuE_TUTORIAL_CODE::Basic).
    static constexpr int kTutorialNum = 101;

    // The template "TutorialUI_Prologue": the component and a panel on the
    // root; "SystemMessageUI" holding "Label_SystemMessage", "BlackScreenUI"
    // (both hidden) and the step root "StepObject".
    static void BuildTemplate(pf::SceneObject& root);

    // --- ZuTutorialUI ---
    void _Awake() override;
    bool _IsRun(int /*key*/) override { return true; }
    bool _SkipCondition() override { return false; }

    // --- start-up ---
    void Step_SetCharacterSetting();
    void Step_SetGameSetting();
    void Step_StartPrologueOpening();

    // --- guide operations ---
    // An empty key hides the guide line.
    void SetSystemMessage(const std::string& key);
    // A tappable copy of the HUD's search area; the tap also runs the HUD's
    // own search, which plays what the job placed.
    void SetSearchUI(ZuE_SEARCH_TYPE type, Callback endCall, const std::string& key);
    // The focus copy of a control; touchPanelEndActive keeps the dimmer dark
    // after the tap.
    pf::SceneObject* SetTargetFocusUI(pf::SceneObject* target, Callback onClickCall, const std::string& key,
                                      bool touchPanelEndActive);
    // Inventory slot 1 to 6 of the ring.
    void SetInvenTargetFocusUI(int slot, Callback onClickCall, const std::string& key);
    void SetItemPopupMakeButtonTarget(Callback onClickCall, const std::string& key, bool touchPanelEndActive);
    // Entry n (from 1) of the crafting panel's higher-rank list.
    void SetItemMakePopupHighRankButtonTaget(int n, Callback onClickCall, const std::string& key,
                                             bool touchPanelEndActive);
    void SetItemMakePopupMakeButtonTarget(Callback onClickCall, const std::string& key, bool touchPanelEndActive);
    // The dialogue box beside the player's portrait, at the place computed at
    // its first use.
    void SetMessageBoxUI(const std::vector<MessageInfo>& messages, Callback endCall);
    void SetProfileMessageBoxUI(const std::vector<MessageInfo>& messages, Callback endCall, bool touchPanelEndActive);
    void ShowEnemyAttack(int damage);
    void SetHealth(float value);
    void SetStamina(float value);
    // Polls at once and every 0.3 s; then, for an object with a UI panel,
    // until the panel is fully opaque.
    pf::Routine WaitActive(pf::SceneObject* target, bool active, Callback callback);
    void WaitActiveSceneObject(pf::SceneObject* target, bool active, Callback callback);
    pf::Routine WaitHeali(int health, Callback callback);
    // At once and every 4 s until the routines of the prologue are stopped.
    pf::Routine StartNoisyUI();
    pf::Routine StartGunShotUI();
    void SetTrackEvent(ZuE_EVENT_LOG_TYPE type);

    // The cached lookups.
    pf::SceneObject* p_goSearchCollider();
    pf::SceneObject* p_goItemInfo();
    ZuTutorialOpening* p_tutorialOpening();

    // What a test or the headless view reads.
    pf::SceneObject* p_goSystemMessage() const { return _goSystemMessage.Get(); }
    pf::SceneObject* p_goBlackScreen() const { return _goBlackScreen.Get(); }
    pf::ui::Label* p_lblSystemMessage() const { return _lblSystemMessage.Get(); }
    bool p_isSearching() const { return _isSearching; }
    bool p_setMessageBoxPos() const { return _setMessageBoxPos; }
    const pf::Vector3& p_messageBoxPos() const { return _messageBoxPos; }
    ZuTutorialUI_InGameJob& p_job() { return _job; }
    // The milestones reported so far, oldest first.
    const std::vector<ZuE_EVENT_LOG_TYPE>& p_reportedEvents() const { return _reportedEvents; }
    // The last prologue step started (0 before Step_1).
    int p_prologueStep() const { return _prologueStep; }

    // --- the steps ---
    void Step_1();
    void Step_2();
    void Step_3();
    void Step_4();
    void Step_5();
    void Step_6();
    void Step_7();
    void Step_8();
    void Step_9();
    void Step_10();
    void Step_11();
    void Step_12();
    void Step_13();
    void Step_14();
    void Step_15();
    void Step_16();
    void Step_17();
    void Step_18();
    void Step_19();
    void Step_20();
    void Step_21();
    void Step_22();
    void Step_23();
    void Step_24();
    void Step_25();
    void Step_26();
    void Step_27();
    void Step_28();
    void Step_29();
    void Step_30();
    void Step_31();
    void Step_32();
    void Step_33();
    void Step_34();
    void Step_35();
    void Step_36();
    void Step_37();
    void Step_38();
    void Step_39();
    void Step_40();
    void Step_41();
    void Step_42();
    void Step_43();
    void Step_44();
    void Step_45();
    void Step_46();
    void Step_47();
    void Step_48();
    void Step_49();
    void Step_50();
    void Step_51();
    void Step_52();
    void Step_53();
    void Step_54();
    void Step_55();
    void Step_56();
    void Step_57();
    void Step_58();
    void Step_59();
    void Step_60();
    void Step_61();
    void Step_62();
    void Step_63();
    void Step_64();
    void Step_65();
    void Step_66();
    void Step_67();
    void Step_68();
    void Step_69();
    void Step_70();
    void Step_71();

private:
    using StepFn = void (ZuTutorialUI_Prologue::*)();
    // NextStep with the step's method, no per-frame action and the delay.
    void GoTo(StepFn step, float delay);
    // Notes the step being started.
    void Enter(int step);
    // FindUI under a panel; a missing panel ends the tutorial as a missing control does.
    pf::SceneObject* FindUnder(pf::SceneObject* parent, const std::string& name);
    // A control of the HUD at its path; a missing one ends the tutorial.
    pf::SceneObject* HudControl(const char* path);
    // The messages "speechbubble_char_zuzozad_<nnn>" of the numbers.
    static std::vector<MessageInfo> Dialogue(std::initializer_list<int> numbers);
    // A copy of the item popup's "Btn_01" (take, use or equip).
    void FocusItemPopupButton(const char* button, const std::string& key, bool keepDim, Callback then);
    // Opens the popup of inventory slot n and waits until it is fully shown.
    void OpenSlot(int slot, Callback whenShown);
    // The player's offence and defence as the HUD shows them.
    void SetOffenceAndDefence(float offence, float defence);
    // The equipped weapon's own offence.
    void SetEquippedWeaponOffence(float offence);
    // A copy without colliders of the crafting panel's "MakeTree", its "Box" hidden.
    void FocusMakeTreeCopy();
    // The map from the move button: the step object goes at the tap, the next
    // step begins once the map is fully shown.
    void WaitForMap(StepFn next);
    pf::Routine RepeatNotice(int area, const char* key, int banner);
    // The end: the milestone, the clear request and, on any reply, the lobby.
    void FinishPrologue();
    void OnOpeningEnd();

    pf::Ref<pf::SceneObject> _goSystemMessage;
    pf::Ref<pf::SceneObject> _goBlackScreen;
    pf::Ref<pf::ui::Label> _lblSystemMessage;
    bool _setMessageBoxPos = false;
    pf::Vector3 _messageBoxPos;
    bool _isSearching = false;
    ZuTutorialUI_InGameJob _job;
    pf::Ref<pf::SceneObject> _goSearchCollider;
    pf::Ref<pf::SceneObject> _goItemInfo;
    pf::Ref<ZuTutorialOpening> _tutorialOpening;

    std::vector<ZuE_EVENT_LOG_TYPE> _reportedEvents;
    int _prologueStep = 0;
    bool _openingEnded = false;
    bool _finishing = false;
};
