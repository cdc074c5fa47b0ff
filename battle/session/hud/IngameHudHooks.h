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

#include <functional>

namespace dw {

struct IngameHudHooks {
    // --- The panel as a whole ---

    // --- Status bars ---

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
    // CastingUI.IsPotentialCast, IngameUIManager.HideCastingUI (which also
    // releases the action lock). The casting bar's state is read through
    // IngameActionHooks' casting slots.
    std::function<bool()> castingIsPotentialCast;
    std::function<void()> ingameUIManagerHideCastingUI;
    // IntroEffect exists and has not ended (IntroEffect.isEnd false).
    std::function<bool()> introEffectIsRunning;
    // BattleManager.IsBattle, ForceEndBattle, and the local scripted fight
    // (enemyInfo = opponent, then StartBattle with the reserved result).
    std::function<bool()> battleManagerIsBattle;
    std::function<void()> battleManagerForceEndBattle;
    // Ingame_MiniMap exists; opened as a popup; SetSafetyEffect(Time) with
    // the countdown the map shows.
    std::function<bool()> miniMapExists;
    std::function<void()> miniMapOpen;
    std::function<void()> miniMapSetSafetyEffect;
    // Ingame_Rest and Ingame_RememberBox opened as popups.
    std::function<void()> ingameRestOpen;
    std::function<void()> rememberBoxOpen;
    // ZuBattleUIService.OpenUI of ZuUIB_StartingSetPanel.
    std::function<void()> startingSetPanelOpen;
    // FieldSkillPanel.SetSkillId(id), then opened as a popup.
    std::function<void(int skillId)> fieldSkillPanelOpen;
    // IngameUIManager.OpenCharInfo: the own character panel.
    std::function<void()> ingameUIManagerOpenCharInfo;
    // The field-skill operations of the battle facade:
    // Ingame_Socket.RequestUseFieldSkill(data), StartCasting(data, onEnd,
    // false), FindEverythingLocation(kind), ViewFieldSkill(location). Called
    // only while a facade exists.
    std::function<void(const SkillData& data)> ingameSocketRequestUseFieldSkill;
    std::function<void(const SkillData& data, std::function<void()> onEnd, bool)> ingameSocketStartCasting;
    std::function<void(int kind)> ingameSocketFindEverythingLocation;
    std::function<void(int varietyLocation)> ingameSocketViewFieldSkill;

    static IngameHudHooks& Get();
};

} // namespace dw
