#pragma once
// The main battle HUD: the screen that stays over the area picture for the
// whole match. One per battle scene, reached through
// Ingame_Panel<Ingame_Basic>::inst(); its options are exactly Static.
//
// The class is written in four files, one per concern, each with its own
// block below: the panel as a whole (Ingame_Basic.cpp), the status bars
// (Ingame_BasicStatus.cpp), the inventory slots (Ingame_BasicInventory.cpp)
// and the command panels (Ingame_BasicCommands.cpp).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Inventory slots and command panels
#include "core/config/ModelEnums.h"
#include "data/model/Inventory.h"
#include "platform/engine/Object.h"

namespace pf {
class Collider;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
class TweenAlpha;
} // namespace ui
} // namespace pf
class BattleUserInfo;
class ButtonCoolDownControl;
class CharacterSkillContext;
class ItemData;
class OvikTweenButton;
class SkillButton;
class StatusEffectContext;
struct SkillData;
enum class BattleMode : std::int32_t;
namespace Duskwarden::Model {
struct FieldStatusNoti;
}

#include "battle/session/hud/HudGaugeBar.h"
#include "battle/session/panels/Ingame_Panel.h"
#include "core/Hooks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class IngameEventManager;
class PlayerContext;
class LobbyCustomAnchor;
class MasteryUI;
namespace Duskwarden::Model {
enum class ZuE_WEAPON_TYPE : std::int32_t;
enum class CharacterStance : std::int32_t;
struct Equipments;
struct FieldCharacter;
} // namespace Duskwarden::Model
namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Panel;
class ProgressBar;
class Sprite;
class TweenAlpha;
class Widget;
} // namespace pf::ui

// The start-item warnings' end time (messages and timers).
namespace pf {
class DateTime;
} // namespace pf

class Ingame_Basic : public Ingame_Panel<Ingame_Basic>, public dw::IBackKeyTarget {
public:
    // The HUD's object tree ("UI/Ingame_Basic"), one builder per concern.
    static void BuildTemplate(pf::SceneObject& root);
    static void BuildStatusWidgets(pf::SceneObject& root);
    static void BuildInventoryWidgets(pf::SceneObject& root);
    static void BuildCommandWidgets(pf::SceneObject& root);

    // --- The panel as a whole ---
    // Widgets are found once, in _OnCreate, by path under the HUD's own
    // object; each may be missing from a scene, and a missing one is skipped.
    // The game mode status and the session are read at each call, not kept.

    // The display-cutout layout adjustment: with the user's "DisplayCutout"
    // setting on, every listed anchor of `customAnchors` is moved to its
    // cutout-safe offsets; unknown types and missing entries are skipped.
    void ChangeAnchors();

    // --- the top bar ---
    // The team tab button shows only in a team mode.
    void InitButtons(int mode);
    // The team and navigator views are tabs: exactly one is shown, and the
    // tab of the shown view is the one not greyed.
    void SetButtonTeamNavi(bool isTeamView);
    void OnClickTeamPlayers();
    void OnClickNavigator();
    // Open the survivor list / the battle chat as popups; ignored unless the
    // HUD is ready to search (the chat also not in TUTORIAL or AI games, nor
    // in a guided tutorial).
    void OnClickAliveList();
    void OnClickChat();
    void OnClickEmoji();
    void SetAlphaInfoCommandPanel(float alpha);
    void SetAlphaNavigator(float alpha) { (void)alpha; }

    // --- the start of the game ---
    // Tells the server that the intro is over; its answer starts the game
    // when the match was already running.
    void ReadyGame();
    // Runs the start routine once per HUD; a second call is ignored.
    void StartGame(bool fromTitle);
    bool p_wasStartGame() const { return wasStartGame; }

    // --- giving up ---
    // Asks for confirmation (not once the game has ended), with the running
    // tutorial's wording.
    void OnPopupGiveup();
    // Gives up without asking: through the facade when there is one, else
    // the local tutorial battle ends on the client with the defeat screen.
    void OnClickGiveUp();
    void OnExitGame();

    // --- the prison camp's no-move check ---
    // Polls the server every 3 s while the player, who has died before,
    // stays in the prison camp of a team game; a new check replaces a
    // running one.
    void StartCheckNoMove(int fieldType, int DeadCount);
    void StopCheckMove();
    bool p_isCheckingNoMove() const { return coCheckMove.IsRunning(); }

    void SkillEffectPlay(const std::string& skillName);

    // --- dw::IBackKeyTarget (Basic): while the HUD is open the back key
    // asks to give up ---
    bool IsBackKeyActive(dw::BackKeyTarget kind) const override;
    void OnBackKey(dw::BackKeyTarget kind) override;

    // The HUD's object tree for the parts above (the top bar, the team
    // views, the search area, the action log, the skill cut-in, the message
    // line), with the cutout anchors of those widgets.
    static void BuildPanelWidgets(pf::SceneObject& root);
    // Tags a widget for the cutout layout; the template gathers every tag
    // under the HUD into `customAnchors` once all builders ran.
    static void AddCustomAnchor(pf::SceneObject& widget, std::string anchorType);

    // Set by the scene; none is an error the layout adjustment reports.
    std::optional<std::vector<pf::Ref<LobbyCustomAnchor>>> customAnchors;

    // --- Status bars ---
    // Finds the status area's widgets under the HUD root (at creation).
    void FindStatusWidgets();
    // Subscribes the status area's handlers to the hub's character events
    // (equipment, health, stamina, level, stance, battle ability, weapon
    // mastery, health look, portrait motion and trigger); they are taken back
    // with the HUD's other subscriptions.
    void SubscribeStatusEvents(IngameEventManager& hub);
    // Fills the whole area from the character record.
    void InitFieldCharacter(const Duskwarden::Model::FieldCharacter& fieldCharacter);
    void SetHealth(float current, float max);
    void SetStamina(float current, float max);
    // SetHealth with the shown health and the player's maximum.
    void UpdateInfo();
    // The fill of the health back bar's sprite; waited on until the health
    // animation has finished.
    float GetHealthEffectProgress() const;
    void SetLevel(int level);
    void SetExpPercent(float exp, bool isLevelUp);
    void ShowCurrentLevel();
    void SetTotalAtkValue(float value);
    void SetTotalDfnValue(float value);
    void UpdateBattleAbility(float offence, float defence);
    void SetFamiliarity(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, float familiarity);
    // None: the warning "[Ingame.OnEquipmentsUpdated] equipments data null".
    void UpdateEquipments(const Duskwarden::Model::Equipments* equipments);
    void SetStance(Duskwarden::Model::CharacterStance changedStance);
    void UpdateCharacterStance(Duskwarden::Model::CharacterStance stance) { SetStance(stance); }
    static std::string GetStancePercentText(float rate);
    void SetProfile(int skinCode, bool isRig);
    void SetStatus(int healthStatus);
    void PlayMotion(const std::string& clipName);
    void PlayTrigger(const std::string& triggerName);
    // The hub's health, stamina and level events.
    void OnUpdateCharacterHealth(float delta, float current, float max);
    void OnUpdateCharacterStamina(float delta, float current, float max);
    void OnUpdateCharacterLevelAndExp(int level, float expPercent, bool isLevelUp);

    float p_CurrentHealthPoint() const { return CurrentHealthPoint; }
    float p_totalMaxHealthPoint() const { return totalMaxHealthPoint; }
    float p_hpPercent() const { return hpPercent; }
    bool p_isChangeHp() const { return isChangeHp; }
    float p_CurrentStaminaPoint() const { return CurrentStaminaPoint; }
    float p_MaxStaminaPoint() const { return MaxStaminaPoint; }
    float p_fStaminaPercent() const { return fStaminaPercent; }
    bool p_isChangeST() const { return isChangeST; }
    const HudGaugeBar& healthBar() const { return healthBar_; }
    const HudGaugeBar& staminaBar() const { return staminaBar_; }
    int p_characterLevel() const { return characterLevel; }
    bool p_isPlayingExp() const { return isPlayingExp; }
    int p_CharTotalAttack() const { return CharTotalAttack; }
    int p_CharTotalDefense() const { return CharTotalDefense; }
    static constexpr float gagePerTic = 0.025f;

    // --- Inventory slots ---
    // The six slots of the inventory ring ("Inventory/InvenScroll/Inven_01"
    // to "_06"): icon, full name, point text and the almost-broken mark. In
    // the quick inventory food and drinks come first and only they can be
    // tapped; a tap uses them at once. In the normal inventory a tap opens
    // the item popup.
    struct BasicInventoryInfo {
        // Finds "Tx_Icon", "Label_Name", "Label_Point" and "BrokenMark" under
        // the slot and shows it empty.
        explicit BasicInventoryInfo(pf::SceneObject* slot);
        // Shows the item (none: an empty slot). Only food and drinks can be
        // tapped in the quick inventory; every other item is greyed there.
        void SetItemInfo(const Duskwarden::Model::FieldItem* item, bool quickInventory);

        pf::Ref<pf::SceneObject> slot;
        pf::Ref<pf::Collider> coll;
        pf::Ref<pf::ui::TextureWidget> Icon;
        pf::Ref<pf::ui::Label> Name;
        pf::Ref<pf::ui::Label> Point;
        pf::Ref<pf::SceneObject> broken_mark;
        std::int32_t CurrentItem = 0; // item code shown, 0 = empty
    };
    static constexpr int maxInventoryCount = 6;

    // Finds the slots and the filled marks, hides the marks.
    void InitInventory();
    // New slot entries of that length, each empty.
    void initInventoryItems(int count);
    // Refills the slots from the list; may switch the ring back to the
    // normal inventory first (the "InvenTypeAutoChange" setting) unless a
    // lock asked to keep the quick one.
    void SetItem(const std::vector<Duskwarden::Model::FieldItem>& list);
    void UpdateInventory(const Duskwarden::Model::Inventory& inventory);
    // Empties the slots of that item at once (the next refill corrects the
    // filled marks).
    void RemoveInventoryItem(const std::string& fieldItemCode);
    // The first entry with that item code, or none.
    const Duskwarden::Model::FieldItem* GetSelectItem(std::int32_t item) const;
    // Index of the last entry with that item code, -1 when none.
    int GetSelectItemNumber(std::int32_t item) const;
    // In the player's inventory; in the inventory or the equipment.
    bool HaveItem(std::int32_t itemCode) const;
    bool HaveItemAll(std::int32_t itemCode) const;
    // A high-rank item of the current map whose two materials are held (in
    // the inventory; with `flag` also in the equipment).
    bool HaveItemMaterialInInventory(const ItemData& itemData, bool flag) const;
    // One of the two materials is not the hand item and is held.
    bool HaveItemMaterialInHand(const ItemData& itemData, const ItemData& handIteamData) const;
    void SetActiveInventory(bool flagOn);
    // The next refill keeps the quick inventory.
    void LockChangeInventoryTypeForSetItem() { wantChangeInventoryTypeForSetItem = false; }
    // A slot tap: by the slot object ("Inven_03" is slot 3) or by number 1-6.
    void OnClickHaveItem(pf::SceneObject* slot);
    void OnClickHaveItem(int index);
    // What the HUD shows after an item was used: effects, sounds, advice and
    // the action-log line.
    void ResultUseItem(const ItemData* itemData, float health, float stamina);
    // The sound of the item itself, by its code.
    static void PlayItemEquip(std::int32_t itemCode);

    const std::vector<BasicInventoryInfo>& p_InventoryInfo() const { return InventoryInfo; }
    const std::vector<Duskwarden::Model::FieldItem>& p_InventoryItems() const { return InventoryItems; }
    const std::optional<Duskwarden::Model::FieldItem>& p_selectedHaveItem() const { return selectedHaveItem; }
    bool p_wantChangeInventoryTypeForSetItem() const { return wantChangeInventoryTypeForSetItem; }
    pf::SceneObject* p_inventoryFilledMark(int index) const;
    pf::SceneObject* p_InfoInventory() const { return InfoInventory.Get(); }

    // --- Command panels ---
    // The field commands (move, rest, stance, field skill, potential,
    // remembered boxes, quick inventory) and the combat commands (two
    // attacks, run away, combat skill), swapped when a fight starts and
    // ends. Every button tests its guards and starts one facade operation or
    // opens one panel; a refusal sends nothing.

    // Finds the widgets of both panels and binds the field buttons.
    void InitCommands();
    bool IsReadySearch() const;
    void ActiveSearchCollider(bool active);
    void FieldBtnActive(bool flag);
    void CombatBtnActive(bool flag);
    void SetBtnStatusBattle(bool isBattle);
    void OnStartBattle(BattleMode battleMode, const BattleUserInfo* target);
    void OnEndBattle();
    // 1 or 2 hides the field panel; any other value shows it.
    void SetActiveFieldBtn(std::uint8_t activeBtnNum);
    void SetMoveBtnColliderEnabled(bool enabled);
    void StartMoveCoolDown(float seconds);
    // The action lock that keeps two fight actions from going out at once.
    void SetActiveAction(bool flag);
    bool GetActiveAction() const { return ActiveAction; }
    void InitCharacterSpecialty();
    // The combat, passive or field skill with that id, in that order; none
    // with an error log.
    const SkillData* GetCurrentSkillData(int skillId) const;
    void SetRememberButton(bool isEnabled, int count);
    void ChangeInvenTypeSprite(int type);
    void SetActiveStartItemChangeButton(bool active);
    void ViewMap();

    // Taps.
    void OnClickMoveBtn();
    void OnClickRestBtn();
    void OnClickChangeStanceBtn();
    void OnClickMyInfo();
    void OnClickRememberButton();
    void OnClickQuickButton();
    void OnClickStartItemChange();
    void OnUseFieldSkill();
    void OnUsePotential();
    void OnUseCombatSkill();
    void OnClickAttack1();
    void OnClickAttack2(pf::SceneObject* button);
    void OnClickRunAway();
    void OnClickSearch();

    // Handlers of the event hub.
    void ReplaceAttackButtons(); // OnUpdateBattle
    void OnUpdateSkillStatus(CharacterSkillContext& context);
    void OnStartButtonCooltime(const SkillData& data, float cooltime, float initCooltime, int stack, int maxStack);
    void OnChangeSkillButton(const SkillData& data, const std::string& name, const std::string& icon);
    void OnChangeSkillButtonAppearance(CharacterSkillContext& context);
    void OnDisableBtn(StatusEffectContext& effect);  // OnStatusEffectActivated
    void OnEnableBtn(int statusEffectType);          // OnStatusEffectDeactivated
    void DisableRestButton(const Duskwarden::Model::FieldStatusNoti& notice); // OnFieldStatusActivated
    void EnableRestButton(const Duskwarden::Model::FieldStatusNoti& notice);  // OnFieldStatusDeactivated
    void EnableForceRestButton();                    // OnFieldEffectForceDeactivated

    bool p_isBattleStatus() const { return isBattleStatus; }
    const BattleUserInfo* p_attackTargetInfo() const;
    Duskwarden::Model::ZuE_WEAPON_TYPE p_firstWeaponType() const { return firstWeaponType; }
    Duskwarden::Model::ZuE_WEAPON_TYPE p_secondWeaponType() const { return secondWeaponType; }
    const std::string& p_FieldSkillName() const { return FieldSkillName; }
    SkillButton* p_fieldSkillButton() const { return fieldSkillButton.Get(); }
    SkillButton* p_potentialButton() const { return potentialButton.Get(); }
    SkillButton* p_combatSkillButton() const { return combatSkillButton.Get(); }
    ButtonCoolDownControl* p_moveButtonCoolDown() const { return moveButtonCoolDown.Get(); }
    // The scene may supply its own cooldown control for the move button.
    void SetMoveButtonCoolDown(ButtonCoolDownControl* control);

    // --- Skill, cooldown and stance buttons ---

    // --- Messages and timers ---
    // The message line ("DebuffMsg") under the top bar shows one text at a
    // time: a debuff of the player or of the player's area, or a warning. An
    // area debuff text is not replaced by a personal one, and a warning never
    // hides a debuff text that replaced it. The top bar's countdown box
    // ("InfoCommand/LeftTime") shows the seconds to the next restricted-area
    // step, the current area's name and, with the survivor button, the count.
    enum class DebuffType : std::int32_t { None = 0, Slow, Bleeding, FieldBurn, Groggy, Memory, DeadlyPoison };
    enum class DebuffStatus : std::int32_t { None = 0, Debuff, FieldDebuff };
    enum class MINIMAP_STATE : std::int32_t { Safe = 0, Warning, Danger };

    static void BuildMessageWidgets(pf::SceneObject& root);
    // Subscribes the message line's handlers and catches up with the
    // player's running status effects and area statuses.
    void InitDebuffEffect(IngameEventManager& hub);
    void CheckDebugEffect(StatusEffectContext* context);
    void RemoveDebufMsg(int statusEffectStatus);
    void CheckFieldDebugEffect(const Duskwarden::Model::FieldStatusNoti& notice);
    void RemoveFieldDebufMsg(const Duskwarden::Model::FieldStatusNoti& notice);
    void RemoveForceFieldDebufMsg();
    void RemoveMsgAll();
    // The status skill ids with a text; any other id is None.
    static DebuffType GetDebuffType(int id);
    void SetDebuffMsg(DebuffType type);
    // A warning on the message line (looked up, faded in); RemoveWarnningMsg
    // hides it unless a debuff text has replaced it.
    void SetWarnningMsg(const std::string& msg);
    void RemoveWarnningMsg();
    bool p_isWarnningMsg() const { return isWarnningMsg; }
    DebuffType p_lastEffect() const { return lastEffect; }
    DebuffStatus p_debuffStatus() const { return debuffStatus; }

    // Once a second with the seconds left to the next restricted-area step:
    // the text "m:ss", the map's danger state, one announcement line when
    // 15 s or less remain (if a further reduction follows) and one siren when
    // the countdown passes from above 10 s to 10 s or less.
    void ShowTime(int timeForSec);
    void SetTimer(const std::string& time);
    int GetTimer() const { return realLeftTime; }
    MINIMAP_STATE p_minimapState() const { return minimapState; }
    // The countdown tutorials fake: one step a second from leftTime down,
    // ending at 0 (the box hidden), at the game's end, when the top bar is not
    // fully shown, or at StopFakeTimer.
    void ShowFakeTime(int leftTime);
    void StopFakeTimer();
    // The three start-item warnings before a delayed start (endTime in the
    // device's local time), then the game-start monologue.
    pf::Routine SetWaitingTime(pf::DateTime endTime);
    // A delayed start's wait: the start-item warnings run and the start
    // item change button shows.
    void WaitForDelayedStart(pf::DateTime endTime);

    void SetAliveCount(int aliveCount);
    // Tutorials: the survivor label is emptied, whatever the flag.
    void SetGrayScaleAliveBtn(bool flagGray);
    // Team modes only: the tag follows the player's own enemy-book entry;
    // without one it is left as it is.
    void SetSlayer();
    void SetCurMapPlace(int map_place);

    // --- Item taps ---
    // An item tap may open the item popup: not while a timed action other
    // than the cures and the bandage runs, a search cannot start, or a
    // fight is on (each refusal leaves a debug line). The inventory slots
    // and the team box entries ask it.
    static bool MayOpenItemPopup();

private:
    // --- The panel as a whole ---
    void _OnCreate() override;
    void _OnRemove() override;
    void OnInit() override;
    void OnOpened() override;

    void FindPanelWidgets();
    // Subscribes one handler of the HUD and keeps how to take it back.
    template <class Event, class Handler>
    void Listen(Event& event, Handler handler) {
        const auto token = event.Subscribe(this, std::move(handler));
        unsubscribers_.push_back([&event, token] { event.Unsubscribe(token); });
    }
    void UnsubscribeAll();
    // Creates the slot items for the inventory's capacity and fills them.
    void FillInventorySlots(const PlayerContext& player);
    void SubscribeSessionEvents(IngameEventManager& hub);
    pf::Routine StartGameRoutine(bool fromTitle);
    pf::Routine CheckMoveRoutine();
    void OnCheckNoMove(int remainCount);

    pf::Ref<pf::SceneObject> trBasicPanel;
    pf::Ref<pf::ui::Panel> BasicPanel;
    pf::Ref<pf::ui::Widget> InfoCommand;
    pf::Ref<pf::ui::Label> aliveCount;
    pf::Ref<pf::SceneObject> searchCollider;
    pf::Ref<pf::ui::Sprite> sirenIcon;
    pf::Ref<pf::SceneObject> actionLogUI;
    pf::Ref<pf::SceneObject> skillEffectManager;
    pf::Ref<pf::SceneObject> teamScore;
    pf::Ref<pf::SceneObject> teamBuff;
    pf::Ref<pf::ui::Label> teamBuffDesc, teamBuffAtkDesc, teamBuffDefDesc;
    pf::Ref<pf::ui::Label> teamDesc;
    pf::Ref<pf::SceneObject> tagSlayer;
    pf::Ref<pf::SceneObject> teamView, navigatorView;
    pf::Ref<pf::ui::Sprite> teamViewButton, navigatorViewButton;
    bool wasStartGame = false;
    pf::RoutineHandle coCheckMove;
    // The hub the handlers were subscribed on, kept so they can be taken
    // back even after the session has ended.
    std::shared_ptr<IngameEventManager> subscribedHub_;
    std::vector<std::function<void()>> unsubscribers_;


    // --- Status bars ---
    pf::Routine PlayExpAnimation();
    pf::Routine ExpAnimation(float exp, bool isLevelUp);
    void MoveHealthBar(float x);
    void MoveStaminaBar(float x);

    pf::Ref<pf::ui::Widget> InfoStatus;
    pf::Ref<pf::ui::TweenAlpha> InfoStatusTween;
    pf::Ref<pf::SceneObject> myCharacter; // the character picture's object
    pf::Ref<pf::ui::Label> lbLevel;
    pf::Ref<pf::ui::ProgressBar> ExpProgress;
    pf::Ref<pf::ui::Label> lbAttackValue;
    pf::Ref<pf::ui::Label> lbDefenseValue;
    pf::Ref<pf::ui::Sprite> sprMasteryType;
    pf::Ref<MasteryUI> masteryUI;
    pf::Ref<pf::ui::ProgressBar> masteryExpProgress;
    pf::Ref<pf::ui::Label> lbHealthValue;
    pf::Ref<pf::ui::Label> lbStaminaValue;
    // The stance button's icon of the field commands, which a stance change
    // redraws.
    pf::Ref<pf::ui::Sprite> statusStanceIcon;

    float CurrentHealthPoint = 0;
    float totalMaxHealthPoint = 0;
    float beforeHealthPoint = 0;
    float hpPercent = 0;
    bool isChangeHp = false;
    float CurrentStaminaPoint = 0;
    float MaxStaminaPoint = 0;
    float beforeStaminaPoint = 0;
    float fStaminaPercent = 0;
    bool isChangeST = false;
    HudGaugeBar healthBar_{{{165, 46, 42, 255}, {243, 249, 154, 255}, {156, 239, 136, 255}, 0.f}};
    HudGaugeBar staminaBar_{{{165, 46, 42, 255}, {182, 234, 255, 255}, {181, 218, 238, 255}, 0.2f}};
    int characterLevel = 1;
    std::deque<std::pair<float, bool>> expAnimations;
    bool isPlayingExp = false;
    int CharTotalAttack = 0;
    int CharTotalDefense = 0;

    // --- Inventory slots ---
    bool IsQuickInventory() const;
    void SetItemsByInventoryItems();

    pf::Ref<pf::SceneObject> InfoInventory;
    pf::Ref<pf::ui::TweenAlpha> InfoInventoryTween;
    std::vector<BasicInventoryInfo> InventoryInfo;
    std::vector<pf::Ref<pf::SceneObject>> inven_slot;
    std::vector<Duskwarden::Model::FieldItem> InventoryItems;
    bool wantChangeInventoryTypeForSetItem = true;
    std::optional<Duskwarden::Model::FieldItem> selectedHaveItem;

    // --- Command panels ---
    void SetFirstAttackType(Duskwarden::Model::ZuE_WEAPON_TYPE type);
    void SetSecondAttackType(Duskwarden::Model::ZuE_WEAPON_TYPE type);
    void SetCombatBtn();
    SkillButton* ButtonOf(const SkillData& data) const;
    void UseSkill(const SkillData* data);
    void RequestUseCombatSkill();
    // The first or the second attack; without a facade, the scripted one.
    void WeaponAttack(bool second);
    void LocalAttack(bool second);
    bool MoveCoolDownRunning() const;
    bool CombatButtonGuard(const char* warning) const;

    pf::Ref<pf::SceneObject> FieldCommand;
    pf::Ref<pf::ui::TweenAlpha> FieldCommandTween;
    pf::Ref<SkillButton> fieldSkillButton;
    pf::Ref<SkillButton> potentialButton;
    pf::Ref<pf::SceneObject> FieldBtn1;
    pf::Ref<pf::SceneObject> FieldBtn2;
    pf::Ref<pf::ui::Sprite> restButton;
    pf::Ref<pf::Collider> restCollider;
    pf::Ref<pf::SceneObject> FieldBtn3;
    pf::Ref<pf::SceneObject> quick_and_remember_parent_obj;
    pf::Ref<pf::SceneObject> remember_box_obj;
    pf::Ref<pf::ui::Label> remember_count_label;
    pf::Ref<OvikTweenButton> quickButton;
    pf::Ref<pf::ui::Sprite> quickBtnState_sprite;
    pf::Ref<ButtonCoolDownControl> moveButtonCoolDown;
    pf::Ref<pf::SceneObject> CombatCommand;
    pf::Ref<pf::ui::TweenAlpha> CombatCommandTween;
    pf::Ref<SkillButton> combatSkillButton;
    pf::Ref<pf::SceneObject> FirstAttackBtn, SecondAttackBtn, RunAwayBtn;
    pf::Ref<pf::ui::Label> lbFirstAttackBtn, lbSecondAttackBtn, lbRunAwayBtn;
    pf::Ref<pf::ui::Sprite> FirstAttackBtnIcon, SecondAttackBtnIcon, sprRunAwayIcon;
    pf::Ref<pf::SceneObject> _startItemChangeButton;
    Duskwarden::Model::ZuE_WEAPON_TYPE firstWeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::NONE;
    Duskwarden::Model::ZuE_WEAPON_TYPE secondWeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::NONE;
    std::shared_ptr<const BattleUserInfo> attackTargetInfo;
    bool isBattleStatus = false;
    bool ActiveAction = false;
    std::shared_ptr<const SkillData> passiveSkillData, fieldSkillData, combatSkillData, potentialData;
    std::string FieldSkillName, PassiveSkillName;

    // --- Skill, cooldown and stance buttons ---

    // --- Messages and timers ---
    void FindMessageWidgets();
    // Shows the looked-up text and fades the line in; empty fades it out
    // and keeps the old text.
    void SetDebuffLabel(const std::string& text);
    pf::Routine StartFakeTimer();

    pf::Ref<pf::ui::Widget> debuffMsg;
    pf::Ref<pf::ui::Label> debuffMsgLabel;
    DebuffType lastEffect = DebuffType::None;
    DebuffStatus debuffStatus = DebuffStatus::None;
    bool isWarnningMsg = false;
    pf::Ref<pf::SceneObject> objLeftTime;
    pf::Ref<pf::ui::Label> TimeLeft;
    pf::Ref<pf::ui::Label> lbCurrentPlace;
    int realLeftTime = 0;
    MINIMAP_STATE minimapState = MINIMAP_STATE::Danger;
    int fakeLeftTime = 0;
};
