#pragma once
// What the main battle HUD reaches beyond the battle session: the battle
// panels (fight view, item popup, island map, chat, team panels), the
// presentation, the lobby and the desktop input. Each module fills its slots
// in its registration function; an empty slot is a part that is not there:
// its step is skipped, a question answers "no", 0 or none. The slots return
// to empty at every engine static reset.
// Inventory slots and command panels
#include <string>

struct SkillData;
namespace Duskwarden::Model {
struct FieldItem;
} // namespace Duskwarden::Model

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pf {
class SceneObject;
} // namespace pf
namespace Duskwarden::Model {
class DeadReasonResult;
struct TeamInventory;
} // namespace Duskwarden::Model

// The messages and timers' records.
struct ZuWarningMessageInfo;

namespace dw {

struct IngameHudHooks {
    // --- The panel as a whole ---
    // The battle facade's operations the HUD sends (Ingame_Socket.Ready,
    // ExitGame with no callback, SendCheckNoMove); empty: nothing is sent.
    std::function<void(std::function<void(bool wasStarted)> callback)> ingameSocketReady;
    std::function<void(const Duskwarden::Model::DeadReasonResult& reason)> ingameSocketExitGame;
    std::function<void(std::function<void(int remainCount)> callback)> ingameSocketSendCheckNoMove;
    // The battle intro (IntroEffect): exists, isPlaying, Clear(fromTitle).
    std::function<bool()> introEffectExists;
    std::function<bool()> introEffectIsPlaying;
    std::function<void(bool fromTitle)> introEffectClear;
    // The battle effect spawner (EffectManager): StopLantern, StopAttackEffect.
    std::function<void()> effectManagerStopLantern;
    std::function<void()> effectManagerStopAttackEffect;
    // The skill cut-in player found at "SkillEffect/SkillEffect"
    // (SkillEffectManager): Init, SetCharacter(skin), Play(skillName).
    std::function<void(pf::SceneObject& player)> skillEffectManagerInit;
    std::function<void(pf::SceneObject& player, int skinType)> skillEffectManagerSetCharacter;
    std::function<void(pf::SceneObject& player, const std::string& skillName)> skillEffectManagerPlay;
    // Panels the top bar opens as popups: Ingame_AliveList, ChattingManager;
    // and Ingame_Emoji.OpenSelectEmoji.
    std::function<void()> ingameAliveListOpenPopup;
    std::function<void()> chattingManagerOpenPopup;
    std::function<void()> ingameEmojiOpenSelectEmoji;
    // The team panel (PanelAllTeamPlayers): ClearLog, UpdateTeamInventory.
    std::function<void()> panelAllTeamPlayersClearLog;
    std::function<void(const Duskwarden::Model::TeamInventory& inventory)> panelAllTeamPlayersUpdateTeamInventory;
    // The crafting navigator (Ingame_TreeNavigator.Init), when it exists.
    std::function<void()> ingameTreeNavigatorInit;
    // The casting bar: CastingUI.GetRestStatus(false) and OnEventEndRest.
    std::function<bool()> castingUIGetRestStatus;
    std::function<void()> castingUIOnEventEndRest;
    // The scenario interpreter (ScenarioManager.Release) and the tutorial
    // (ZuTutorialManager.ingameTutorialClear; its curTutorial.tutorialUI
    // hidden when it has one).
    std::function<void()> scenarioManagerRelease;
    std::function<bool()> tutorialManagerIngameTutorialClear;
    std::function<void()> tutorialManagerHideTutorialUI;
    // The battle key-control state machine (Ingame_StateMachine.Init).
    std::function<void()> ingameStateMachineInit;

    // --- Status bars ---
    // The character picture of the status area (SkinRenderer, on the object
    // given; its skin is set through dw::ISkinRenderer): UpdateHealthStatus,
    // PlayMotion(name, blend), SetTri(name).
    std::function<void(pf::SceneObject& renderer, float status)> skinRendererUpdateHealthStatus;
    std::function<void(pf::SceneObject& renderer, const std::string& clip, float blend)> skinRendererPlayMotion;
    std::function<void(pf::SceneObject& renderer, const std::string& trigger)> skinRendererSetTri;
    // BloodEffect.SetStatus: the screen's blood overlay, 1 to 5.
    std::function<void(int level)> bloodEffectSetStatus;
    // EffectManager.OnStartLevelUp, StopRestEffect, OnStartSetRestHp(true),
    // OnStartSetRestSt(true): the level-up and the rest effects.
    std::function<void()> effectManagerOnStartLevelUp;
    std::function<void()> effectManagerStopRestEffect;
    std::function<void(bool)> effectManagerOnStartSetRestHp;
    std::function<void(bool)> effectManagerOnStartSetRestSt;
    // BattleManager.ForceEndBattle: a cast cut short during a fight ends it.
    std::function<void()> battleManagerForceEndBattle;
    // The main HUD's actions (the command panels): whether they are active,
    // and their deactivation, which a cast cut short asks for.
    std::function<bool()> hudIsActiveActions;
    std::function<void()> hudDeactivateActions;
    // The battle facade's operations the timed-action bars end with:
    // Ingame_Socket.EndRest, Ingame_Socket.PotentialCancel and
    // Ingame_Socket.SendChatMessage(text, chat type, area). Called only while
    // a facade exists; empty, the bars end on the client alone.
    std::function<void()> ingameSocketEndRest;
    std::function<void()> ingameSocketPotentialCancel;
    std::function<void(const std::string& text, int chatType, int fieldType)> ingameSocketSendChatMessage;

    // --- Inventory slots ---
    // Ingame_ItemPopup: SetItemBasic(item, true), SetItemBtnStatus(Inventory,
    // item), then opened as a popup: the item popup on an inventory item.
    std::function<void(const Duskwarden::Model::FieldItem& item)> itemPopupOpenInventoryItem;
    // EffectManager.PlayEatHP / PlayEatSt: the eating effects.
    std::function<void()> effectManagerPlayEatHP;
    std::function<void()> effectManagerPlayEatSt;
    // IngameUIManager.ShowTooltip(text, x, y, duration, arrow, none) and
    // HideTooltip: the battle scene's tooltip.
    std::function<void(const std::string& text, float x, float y, float duration, int arrow)> ingameUIManagerShowTooltip;
    std::function<void()> ingameUIManagerHideTooltip;

    // --- Command panels ---
    // IntroEffect exists and has not ended (IntroEffect.isEnd false).
    std::function<bool()> introEffectIsRunning;
    // BattleManager.IsBattle (its ForceEndBattle is the status bars' slot).
    std::function<bool()> battleManagerIsBattle;
    // Ingame_MiniMap exists; opened as a popup; SetSafetyEffect(Time) with
    // the countdown the map shows.
    std::function<bool()> miniMapExists;
    std::function<void()> miniMapOpen;
    std::function<void()> miniMapSetSafetyEffect;
    // ZuBattleUIService.OpenUI of ZuUIB_StartingSetPanel.
    std::function<void()> startingSetPanelOpen;
    // FieldSkillPanel.SetSkillId(id), then opened as a popup.
    std::function<void(int skillId)> fieldSkillPanelOpen;
    // IngameUIManager.OpenCharInfo: the own character panel.
    std::function<void()> ingameUIManagerOpenCharInfo;


    // --- Skill, cooldown and stance buttons (hacking) ---

    // --- Messages and timers (chat) ---
    // Ingame_MiniMap.SetSafetyEffect(seconds): the island map's countdown.
    std::function<void(int seconds)> miniMapSetSafetyEffectSeconds;
    // EventEffect.AddNewEventEffect(type) when the banner layer exists (an
    // EventEffectType value: BAN_MAP_SIREN 11).
    std::function<void(int type)> eventEffectAddNewEventEffect;
    // ZuBattleUIService.OpenUI of ZuUIB_WarningMessage with the info.
    std::function<void(const ZuWarningMessageInfo& info)> battleUIServiceOpenWarningMessage;
    // Ingame_GameStartMonologue.Show, when the effect spawner and its
    // game-start monologue exist.
    std::function<void()> gameStartMonologueShow;

    // --- The battle UI manager (uimanager) ---
    // When the battle UI manager goes: ZuTutorialManager's tutorial code
    // None, its in-battle tutorial-clear flag false, its tutorial step 0.
    std::function<void()> tutorialManagerResetBattleTutorial;

    // --- The revive gauge (battlerest) ---
    // PanelReviveGage.StartProgress(duration, no texture, text, onFull), when
    // the battle scene holds the gauge.
    std::function<void(float duration, const std::string& text, std::function<void()> onFull)>
        panelReviveGageStartProgress;

    // --- The HUD's feeds and emoji picker (chat) ---
    // ActionLogUI.BuildContent and ActionNoticeLogUI.BuildContent: the
    // action log's and notice feed's line objects under the HUD's "ActionLog"
    // (the list on its child "ActionLog"), while the HUD's template builds.
    std::function<void(pf::SceneObject& actionLog)> actionLogUIBuildContent;
    // Ingame_Emoji.BuildContent: the emoji picker on the HUD's
    // "InfoCommand/Buttons/Emoji", while the HUD's template builds.
    std::function<void(pf::SceneObject& emoji)> ingameEmojiBuildContent;

    // --- The island map (polish) ---
    // Ingame_MiniMap.SetGrayScaleDeadMonster(areas): the areas that still
    // hold a living wild animal after a monster-observe result.
    std::function<void(const std::vector<std::int32_t>& aliveMonsterAreas)> miniMapSetGrayScaleDeadMonster;

    // --- The team HUD (teamhud) ---
    // TeamScore.Build: the team score widget on the HUD's "TeamScore", while
    // the HUD's template builds.
    std::function<void(pf::SceneObject& teamScore)> teamScoreBuildContent;
    // TeamScore.Init(myTeamNumber, otherTeamNumber, goal, myScore, otherScore)
    // on the HUD's team score widget, in the team modes.
    std::function<void(pf::SceneObject& teamScore, int myTeamNumber, int otherTeamNumber, int myTeamScore,
                       int otherTeamScore)>
        teamScoreInit;

    static IngameHudHooks& Get();
};

} // namespace dw
