#pragma once
// What the player actions of the battle facade (moves, searches, rests,
// fights, items, rooms, rejoin and leaving) reach above the battle
// connection: the session and its event hub, the main HUD, the casting bar,
// the search sequence, the fight view and the battle panels, the
// presentation and the lobby. Each module fills its slots in its
// registration function; an empty slot is a part that is not there: its step
// is skipped, a question answers "no", 0 or none. The slots return to empty
// at every engine static reset.
//
// Slots already held elsewhere are not repeated here: the action-log line and
// the tap-outside collider, the rest panel's state and the search cancel
// (IngameRequestFailedHooks), the HUD's search touch area and start-item
// button and the tutorial code (IngameSocketHooks), the play mode and the
// player's area (IngameHooks).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Duskwarden::Model {
struct CharacterAbility;
struct Equipments;
struct FieldCharacter;
struct FieldItem;
} // namespace Duskwarden::Model

namespace dw {

struct IngameActionHooks {
    // --- The session, its event hub and the shared reply helpers ---
    // PlayerContext.UpdateFieldCharacter: the record is kept, not copied.
    std::function<void(std::shared_ptr<Duskwarden::Model::FieldCharacter> record)> playerUpdateFieldCharacter;
    // PlayerContext.UpdateEquipments.
    std::function<void(std::shared_ptr<Duskwarden::Model::Equipments> equipments)> playerUpdateEquipments;
    // PlayerContext.UpdateCharacterAbility: the record itself, so one applied
    // through a search preview is not applied again with the whole reply.
    std::function<void(std::shared_ptr<Duskwarden::Model::CharacterAbility> ability)> playerUpdateCharacterAbility;
    // PlayerContext.UpdateBattleAbility(offence, defence).
    std::function<void(float offence, float defence)> playerUpdateBattleAbility;
    // PlayerContext.SetCurrentFieldType.
    std::function<void(int fieldType)> playerSetCurrentFieldType;
    // IngameEventManager.FieldEffectForceDeactivated.
    std::function<void()> eventManagerFieldEffectForceDeactivated;
    // IngameEventManager.AnimationSetTrigger.
    std::function<void(const std::string& trigger)> eventManagerAnimationSetTrigger;

    // --- The main HUD ---
    // Ingame_Panel<Ingame_Basic>.inst exists.
    std::function<bool()> hudExists;
    // Ingame_Basic.UpdateInfo.
    std::function<void()> hudUpdateInfo;
    // Ingame_Basic.StartMoveCoolDown(seconds).
    std::function<void(float seconds)> hudStartMoveCoolDown;
    // Ingame_Basic.LockChangeInventoryTypeForSetItem.
    std::function<void()> hudLockChangeInventoryTypeForSetItem;

    // --- The casting bar ---
    // CastingUI.GetRestStatus(bandageIgnore): a timed action runs.
    std::function<bool(bool bandageIgnore)> castingGetRestStatus;
    // CastingUI.getCastingType: a CastingType value, NONE (0) when idle.
    std::function<int()> castingGetCastingType;
    // CastingUI.OnEventEndRest: ends the timed action on the client.
    std::function<void()> castingOnEventEndRest;
    // CastingUI.IsOpened.
    std::function<bool()> castingIsOpened;
    // IngameUIManager.panelHacking is open; IngameUIManager.HideHackingUI.
    std::function<bool()> uiManagerHackingOpened;
    std::function<void(bool isShowActionLog)> uiManagerHideHackingUI;

    // --- The search sequence ---
    // SearchManager.Interrupt(resultType): a BattleSearchResultType value.
    std::function<void(int resultType)> searchManagerInterrupt;

    // --- The fight view, the corpse and the death and win screens ---
    // EffectManager.OnStartExhaust.
    std::function<void()> effectManagerOnStartExhaust;
    // MoveMapEffect.OnStartMoveEffect(fieldType, none).
    std::function<void(int fieldType)> moveMapEffectOnStartMoveEffect;
    // NavigatorTreeListPanel.UpdateCurrentMap on the navigator's list, when
    // the navigator exists.
    std::function<void()> navigatorUpdateCurrentMap;
    // TeamViewParent.UpdateTeamSameField on PanelAllTeamPlayers' team view.
    std::function<void(int fieldType)> teamViewUpdateTeamSameField;

    // --- The item popup and the item panels ---
    // Ingame_ItemPopup.SetPreviewItemData: the items a search found.
    std::function<void(const std::vector<Duskwarden::Model::FieldItem>& items)> itemPopupSetPreviewItemData;
    // Ingame_RememberBox.SetRememberBox and ClearRememberBox, when it exists.
    std::function<void(const std::vector<Duskwarden::Model::FieldItem>& items)> rememberBoxSetRememberBox;
    std::function<void()> rememberBoxClearRememberBox;

    // --- Rooms, rejoin and leaving ---

    static IngameActionHooks& Get();
};

} // namespace dw
