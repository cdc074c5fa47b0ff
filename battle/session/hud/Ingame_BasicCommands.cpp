/*
 * Builds, binds and runs the two rows of command buttons, one for the field and one for a fight.
 * BuildCommandWidgets creates the objects by name, and InitCommands finds them again by the same
 * paths and ties their taps to the OnClick and OnUse methods. A tap passes its guards (game
 * status, running fight, search readiness or action lock) and then calls the facade or opens a
 * panel; without a facade, the stance change and the first attack are played on the client.
 * OnStartBattle copies the target and swaps the rows, and OnEndBattle swaps them back, frees the
 * lock and drops the target. The skill buttons depend on the skill data that
 * InitCharacterSpecialty copies from the player.
 */
#include "battle/session/hud/Ingame_Basic.h"

#include "battle/connection/records/BattleUserInfo.h"
#include "battle/facade/BattleTutorial.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/FieldSkillPanel.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuUIB_StartingSetPanel.h"
#include "battle/presentation/IntroEffect.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/HudWidgets.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "battle/session/skills/ButtonCoolDownControl.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/skills/SkillButton.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/ScenarioGameContext.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/model/BattleNotifications.h"
#include "data/model/ItemTypeExtension.h"
#include "data/model/WorldRecords.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/NumberFormat.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/OvikTweenButton.h"

using Duskwarden::Model::CharacterStance;
using Duskwarden::Model::SkillActivateType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Duskwarden::Model::WeaponTypeExtension;
using Status = GameContext::IngameStatus;

namespace {
using dw::hud::ComponentAt;
using dw::hud::ObjectAt;

// Skill ids of the game data that block buttons.
constexpr int kTrappedEffect = 12306;     // move blocked for 5 s
constexpr int kSnaredEffect = 13003;      // move blocked for 3 s
constexpr int kSilencedEffect = 12506;    // combat skill blocked
constexpr int kNoRestAreaStatus = 13503;  // rest blocked in the area
constexpr int kBlackoutSkill = 13504;     // field skill blocked in the area
// Using this potential makes the next inventory refill keep the quick inventory; see
// OnUsePotential.
constexpr int kFindBulletPotential = 6006;
// The location kinds ViewMap asks the facade for: 10 in tutorial 301, 4 in any other game.
constexpr int kLocationKindAi = 10;
constexpr int kLocationKindPublicMark = 4;
constexpr int kCombatTutorial = 301;

void PlayFx(ZuE_SOUND_FX_TYPE type) { ZuSoundManager::Instance().PlayFx(type); }

// The session is looked up again at each call and may be absent. The helpers below pass that on as
// null, or as Status::None, so callers test one result instead of the whole chain.
Ingame* HudSession() { return Ingame::inst(); }
PlayerContext* Player() { return HudSession() ? HudSession()->player.get() : nullptr; }
GameContext* Game() { return HudSession() ? HudSession()->game.get() : nullptr; }
Status GameStatus() { return Game() ? Game()->gameStatus : Status::None; }

// Text for the debug line of OnUsePotential. The switch has no default, so a compiler can warn
// about a status without a case; the return below it covers values outside the enum.
const char* StatusName(Status status) {
    switch (status) {
    case Status::None: return "None";
    case Status::Idle: return "Idle";
    case Status::Searching: return "Searching";
    case Status::Battle: return "Battle";
    case Status::FieldCasting: return "FieldCasting";
    case Status::WaitingResponse: return "WaitingResponse";
    }
    return "None";
}

// Live() may return null, and no fight manager counts as no fight.
bool FightPlaying() {
    const BattleManager* fight = BattleManager::Live();
    return fight && fight->IsBattle();
}

void ForceEndFight() {
    if (BattleManager* fight = BattleManager::Live()) fight->ForceEndBattle();
}

// Decides whether the rest button ends something or opens the rest panel, and whether UseSkill
// must end a rest first. Without a casting UI nothing counts as running.
bool SomethingCast() {
    CastingUI* casting = CastingUI::Instance();
    return casting && casting->GetRestStatus(false);
}

// The HUD's command buttons keep to the screen's bottom right corner, in one
// row; the combat row takes the field row's places, as only one of them
// shows at a time.
constexpr int kCommandSize = 110;
constexpr float kCommandRowY = -295.f;
constexpr float kCommandRightX = 575.f;
// Ten more than a button's width of 110, which leaves a gap of 10 between neighbours.
constexpr float kCommandStep = 120.f;
constexpr int kCommandDepth = 5;
// Places are counted from the right, starting at 0: place 0 is x 575, place 3 is 575 - 360 = 215,
// and place 4 is 95.
float CommandX(int fromRight) { return kCommandRightX - kCommandStep * static_cast<float>(fromRight); }

pf::SceneObject* CommandSprite(pf::SceneObject& parent, const char* name, float x, float y, int w, int h) {
    return dw::templates::Hit<pf::ui::Sprite>(parent, name, x, y, w, h, kCommandDepth, pf::TemplateRoot::UI)
        ->gameObject();
}

// A skill button object: its sprite, collider, tap and parts.
pf::SceneObject* MakeSkillButton(pf::SceneObject& parent, const char* name, int fromRight) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    pf::SceneObject* object = CommandSprite(parent, name, CommandX(fromRight), kCommandRowY, kCommandSize,
                                            kCommandSize);
    // OnTap looks for this component on the button object; an object without it gets no tap.
    object->AddComponent<OvikTweenButton>();
    CreateChild(*object, "Icon", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    CreateChild(*object, "Cover", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    CreateChild(*object, "CoolTime", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    CreateChild(*object, "Name", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    object->AddComponent<SkillButton>();
    return object;
}

// For buttons that are not skills. The size defaults to that of the rows, and the small inventory
// buttons pass their own.
pf::SceneObject* MakeButton(pf::SceneObject& parent, const char* name, float x, float y, int w = kCommandSize,
                            int h = kCommandSize) {
    pf::SceneObject* object = CommandSprite(parent, name, x, y, w, h);
    object->AddComponent<OvikTweenButton>();
    return object;
}

pf::SceneObject* MakeCommand(pf::SceneObject& parent, const char* name, int fromRight) {
    return MakeButton(parent, name, CommandX(fromRight), kCommandRowY);
}

// A null object, or one without an OvikTweenButton, is skipped without a message, so InitCommands
// can bind each widget without testing whether the scene has it.
void OnTap(pf::SceneObject* object, std::function<void()> action) {
    if (OvikTweenButton* button = object ? object->GetComponent<OvikTweenButton>() : nullptr)
        button->SetClickCallback(pf::ui::EventDelegate(std::move(action)));
}

void SetCollider(pf::SceneObject* object, bool enabled) {
    if (pf::Collider* collider = object ? object->GetComponent<pf::Collider>() : nullptr) collider->SetEnabled(enabled);
}
} // namespace

// The names used here are the paths InitCommands looks up. A name changed in one place alone
// raises no error: the widget is simply not found and its button stays without effect.
void Ingame_Basic::BuildCommandWidgets(pf::SceneObject& root) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    // Each row is a widget with an alpha fade from hidden (0) to shown (1). The tween starts
    // disabled, so nothing fades until FieldBtnActive or CombatBtnActive plays it.
    auto panel = [&](const char* name) {
        pf::SceneObject* object = CreateChild(root, name, TemplateRoot::UI);
        object->AddComponent<pf::ui::Widget>();
        pf::ui::TweenAlpha* tween = object->AddComponent<pf::ui::TweenAlpha>();
        tween->from = 0.f;
        tween->to = 1.f;
        tween->SetEnabled(false);
        return object;
    };
    pf::SceneObject* field = panel("FieldCommand");
    // The field row from the right: move at place 0, rest 1, stance 2, skill 3 and potential 4, so
    // x runs from 575 down to 95.
    MakeSkillButton(*field, "Skill", 3);
    // The potential's inner face is what tutorials point at and copy.
    pf::SceneObject* potential = MakeSkillButton(*field, "Potential", 4);
    CreateChild(*potential, "PotentialBtn", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* move = MakeCommand(*field, "Button_01", 0);
    CreateChild(*move, "Cover", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    CreateChild(*move, "Block", TemplateRoot::UI)->AddComponent<pf::BoxCollider>();
    CreateChild(*move, "Desc", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    // InitCommands takes this control for the move button unless the scene has already supplied
    // another.
    move->AddComponent<ButtonCoolDownControl>();
    MakeCommand(*field, "Button_02", 1);
    pf::SceneObject* stance = MakeCommand(*field, "Button_03", 2);
    CreateChild(*stance, "Spr_Icon", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    // The inventory's two small buttons above the ring.
    pf::SceneObject* small = CreateChild(*field, "Buttons", TemplateRoot::UI);
    // The two small buttons have fixed coordinates instead of a place in the row: centres at 300
    // and 395 with a width of 80 leave 15 between them.
    pf::SceneObject* remember = MakeButton(*small, "Button_Remember", 300.f, 280.f, 80, 60);
    CreateChild(*remember, "Remember_Count", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    CreateChild(*small, "Sprite_Line", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* quick = MakeButton(*small, "Button_Quick", 395.f, 280.f, 80, 60);
    CreateChild(*quick, "Sprite_State", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    CreateChild(*quick, "Label", TemplateRoot::UI)->AddComponent<pf::ui::Label>();

    pf::SceneObject* combat = panel("CombatCommand");
    MakeSkillButton(*combat, "Skill", 3);
    // The combat row from the right: first attack, second attack and run away at x 575, 455 and
    // 335. The combat skill at place 3 lands on x 215, exactly where the field skill sits.
    int fromRight = 0;
    for (const char* name : {"Button_01", "Button_02", "Button_03"}) {
        pf::SceneObject* button = MakeCommand(*combat, name, fromRight++);
        // The string_view makes this a comparison of the text; comparing the two char pointers
        // would not be reliable. The run-away label has its own name, which InitCommands expects.
        const bool runAway = std::string_view(name) == "Button_03";
        CreateChild(*button, runAway ? "Label_RunAway" : "Label_Atk", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        CreateChild(*button, "Spr_Icon", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    }

    // The start item's button at the left edge, below the character's status.
    pf::SceneObject* startItem = CommandSprite(root, "UIB_ChangeStartItem", -530.f, -120.f, 190, 70);
    // This is a ZuUIButton and not an OvikTweenButton, so OnTap would not find it; InitCommands
    // binds it with SetButtonUI.
    startItem->AddComponent<ZuUIButton>();
    CreateChild(*startItem, "Label", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
}

// Needs the object tree to be built, and searchCollider to be found beforehand: the last step
// binds the search tap on it, and this method does not look it up itself. Widgets that are missing
// stay null and are tested wherever they are used.
void Ingame_Basic::InitCommands() {
    pf::SceneObject* root = gameObject();

    FieldCommand = ObjectAt(root, "FieldCommand");
    FieldCommandTween = ComponentAt<pf::ui::TweenAlpha>(root, "FieldCommand");
    fieldSkillButton = ComponentAt<SkillButton>(root, "FieldCommand/Skill");
    potentialButton = ComponentAt<SkillButton>(root, "FieldCommand/Potential");
    FieldBtn1 = ObjectAt(root, "FieldCommand/Button_01");
    FieldBtn2 = ObjectAt(root, "FieldCommand/Button_02");
    // The rest button is kept three ways because its parts change separately: the object carries
    // the tap, the sprite is greyed, and the collider is switched off in areas that forbid
    // resting.
    restButton = ComponentAt<pf::ui::Sprite>(root, "FieldCommand/Button_02");
    restCollider = ComponentAt<pf::Collider>(root, "FieldCommand/Button_02");
    FieldBtn3 = ObjectAt(root, "FieldCommand/Button_03");
    quick_and_remember_parent_obj = ObjectAt(root, "FieldCommand/Buttons");
    remember_box_obj = ObjectAt(root, "FieldCommand/Buttons/Button_Remember");
    remember_count_label = ComponentAt<pf::ui::Label>(root, "FieldCommand/Buttons/Button_Remember/Remember_Count");
    quickButton = ComponentAt<OvikTweenButton>(root, "FieldCommand/Buttons/Button_Quick");
    quickBtnState_sprite = ComponentAt<pf::ui::Sprite>(root, "FieldCommand/Buttons/Button_Quick/Sprite_State");
    if (auto* label = ComponentAt<pf::ui::Label>(root, "FieldCommand/Buttons/Button_Quick/Label"))
        label->SetText(LocalizationDB::Dynamic("change_inven/label"));
    // A control handed over earlier through SetMoveButtonCoolDown is kept and not overwritten by
    // the one in the tree.
    if (!moveButtonCoolDown) moveButtonCoolDown = ComponentAt<ButtonCoolDownControl>(root, "FieldCommand/Button_01");

    CombatCommand = ObjectAt(root, "CombatCommand");
    CombatCommandTween = ComponentAt<pf::ui::TweenAlpha>(root, "CombatCommand");
    combatSkillButton = ComponentAt<SkillButton>(root, "CombatCommand/Skill");
    FirstAttackBtn = ObjectAt(root, "CombatCommand/Button_01");
    lbFirstAttackBtn = ComponentAt<pf::ui::Label>(root, "CombatCommand/Button_01/Label_Atk");
    FirstAttackBtnIcon = ComponentAt<pf::ui::Sprite>(root, "CombatCommand/Button_01/Spr_Icon");
    SecondAttackBtn = ObjectAt(root, "CombatCommand/Button_02");
    lbSecondAttackBtn = ComponentAt<pf::ui::Label>(root, "CombatCommand/Button_02/Label_Atk");
    SecondAttackBtnIcon = ComponentAt<pf::ui::Sprite>(root, "CombatCommand/Button_02/Spr_Icon");
    RunAwayBtn = ObjectAt(root, "CombatCommand/Button_03");
    lbRunAwayBtn = ComponentAt<pf::ui::Label>(root, "CombatCommand/Button_03/Label_RunAway");
    sprRunAwayIcon = ComponentAt<pf::ui::Sprite>(root, "CombatCommand/Button_03/Spr_Icon");

    _startItemChangeButton = ObjectAt(root, "UIB_ChangeStartItem");
    if (_startItemChangeButton) {
        if (auto* label = ComponentAt<pf::ui::Label>(_startItemChangeButton.Get(), "Label"))
            label->SetText(LocalizationDB::Dynamic("INGAME_START_ITEM_BTN_LABEL_01"));
        if (auto* button = _startItemChangeButton->GetComponent<ZuUIButton>())
            button->SetButtonUI([this] { OnClickStartItemChange(); }, nullptr, ZuE_SOUND_FX_TYPE::UI_BTN);
        // Hidden from the start; SetActiveStartItemChangeButton shows it when the start item may
        // be changed.
        _startItemChangeButton->SetActive(false);
    }

    // The HUD's own taps; the scene's bindings (skills, attacks, run away)
    // are made here too, each object calling the operation of its name.
    OnTap(FieldBtn1.Get(), [this] { OnClickMoveBtn(); });
    OnTap(FieldBtn2.Get(), [this] { OnClickRestBtn(); });
    OnTap(FieldBtn3.Get(), [this] { OnClickChangeStanceBtn(); });
    OnTap(remember_box_obj.Get(), [this] { OnClickRememberButton(); });
    OnTap(quickButton ? quickButton->gameObject() : nullptr, [this] { OnClickQuickButton(); });
    // A skill button that shows its skill as unusable swallows the tap.
    auto skillTap = [](const pf::Ref<SkillButton>& button, std::function<void()> use) {
        // The button is tested twice: here, so that a missing one is not bound, and again through
        // the captured Ref when the tap arrives. IsTappable is read at the tap, so a block or
        // cooldown that began after the binding counts.
        if (!button) return;
        OnTap(button->gameObject(), [button, use = std::move(use)] {
            if (button && button->IsTappable()) use();
        });
    };
    skillTap(fieldSkillButton, [this] { OnUseFieldSkill(); });
    skillTap(potentialButton, [this] { OnUsePotential(); });
    skillTap(combatSkillButton, [this] { OnUseCombatSkill(); });
    OnTap(FirstAttackBtn.Get(), [this] { OnClickAttack1(); });
    OnTap(SecondAttackBtn.Get(), [this] { OnClickAttack2(SecondAttackBtn.Get()); });
    OnTap(RunAwayBtn.Get(), [this] { OnClickRunAway(); });
    // A touch anywhere on the area picture searches it.
    if (pf::ui::EventListener* area = pf::ui::EventListener::Get(searchCollider.Get()))
        area->onClick = [this](pf::SceneObject*) { OnClickSearch(); };
}

// May be called before InitCommands, which then leaves this control in place. With null the move
// button has no cooldown, and MoveCoolDownRunning answers false.
void Ingame_Basic::SetMoveButtonCoolDown(ButtonCoolDownControl* control) { moveButtonCoolDown = control; }

const BattleUserInfo* Ingame_Basic::p_attackTargetInfo() const { return attackTargetInfo.get(); }

// --- the search area and the two panels ---

bool Ingame_Basic::IsReadySearch() const {
    // Both tests are needed. In a fight that the opponent opened, isBattleStatus is false, and it
    // is the inactive search collider that makes this answer false.
    return !isBattleStatus && searchCollider && searchCollider->ActiveSelf();
}

void Ingame_Basic::ActiveSearchCollider(bool active) {
    if (searchCollider) searchCollider->SetActive(active);
}

// Fades the whole row, but enables or disables the field skill button alone. Move, rest and stance
// refuse taps during a fight by testing FightPlaying themselves.
void Ingame_Basic::FieldBtnActive(bool flag) {
    if (fieldSkillButton) fieldSkillButton->EnableButton(flag);
    if (FieldCommandTween) FieldCommandTween->Play(flag);
}

void Ingame_Basic::CombatBtnActive(bool flag) {
    if (CombatCommandTween) CombatCommandTween->Play(flag);
}

// Changes the flag and the two fades and nothing else. The target, the search area and the
// inventory are handled by OnStartBattle and OnEndBattle.
void Ingame_Basic::SetBtnStatusBattle(bool isBattle) {
    isBattleStatus = isBattle;
    FieldBtnActive(!isBattle);
    CombatBtnActive(isBattle);
}

void Ingame_Basic::OnStartBattle(BattleMode battleMode, const BattleUserInfo* target) {
    // The target is copied, so the caller's record need not outlive this call. Without a target
    // the weapon attacks and the combat skill request are refused later.
    attackTargetInfo = target ? std::make_shared<const BattleUserInfo>(*target) : nullptr;
    // The equipped weapon is read again at each fight start, so the attack button shows the weapon
    // held now.
    ReplaceAttackButtons();
    // This also turns IsReadySearch false for the whole fight, which blocks the field skill, the
    // remembered boxes and the character info.
    ActiveSearchCollider(false);
    SetActiveInventory(false);
    if (sprRunAwayIcon) sprRunAwayIcon->SetSpriteName("Ingame_Battle_Icon_Run");
    // The lookup key is the Korean text itself, so a change of its spelling is a change of key.
    if (lbRunAwayBtn) lbRunAwayBtn->SetText(LocalizationDB::Dynamic("도망가기"));
    FieldBtnActive(false);
    // Values 1 and 2 are the fights opened by the opponent; any other mode lets the player choose
    // a command.
    constexpr int kSurpriseAttack = 1, kCounterAttack = 2;
    const int mode = static_cast<int>(battleMode);
    if (mode == kSurpriseAttack || mode == kCounterAttack) {
        // The opponent struck first: the fight plays out from the results
        // already received, without a choice for the player.
        SetActiveFieldBtn(2);
        // Here isBattleStatus says that the player has a command to choose, not that a fight is
        // on. The field row is faded in, but its object was made inactive just above, so neither
        // row is seen until OnEndBattle activates it again.
        isBattleStatus = false;
        FieldBtnActive(true);
        CombatBtnActive(false);
    } else {
        isBattleStatus = true;
        FieldBtnActive(false);
        CombatBtnActive(true);
    }
}

// Undoes OnStartBattle for both kinds of fight, so it need not know which kind has ended.
void Ingame_Basic::OnEndBattle() {
    ZuLogger::Debug("[Ingame_Basic] OnEndBattle");
    ActiveSearchCollider(true);
    SetActiveInventory(true);
    // 0 takes the branch that activates the field panel, which a fight opened by the opponent had
    // hidden.
    SetActiveFieldBtn(0);
    isBattleStatus = false;
    FieldBtnActive(true);
    CombatBtnActive(false);
    // Hiding the skill casting bar releases the action lock; without the
    // bar the lock is released here, or no attack could ever go out again.
    if (IngameUIManager* ui = IngameUIManager::Instance(); ui && ui->panelSkillCasting())
        ui->HideCastingUI();
    else
        SetActiveAction(false);
    // The target belongs to one fight. A late attack, or a cast that finishes after this point,
    // finds no target and sends nothing.
    attackTargetInfo.reset();
}

// Works on the objects' active state, while FieldBtnActive works on the fade; the row is seen only
// when both allow it.
void Ingame_Basic::SetActiveFieldBtn(std::uint8_t activeBtnNum) {
    if (activeBtnNum == 1 || activeBtnNum == 2) {
        if (FieldCommand) FieldCommand->SetActive(false);
        return;
    }
    for (auto* button : {FieldBtn1.Get(), FieldBtn2.Get(), FieldBtn3.Get()})
        if (button) button->SetActive(true);
    if (FieldCommand) FieldCommand->SetActive(true);
    // A character without a field skill gets no button for it. The data comes from
    // InitCharacterSpecialty or OnChangeSkillButton, so a call made before either of them hides
    // the button.
    if (fieldSkillButton) fieldSkillButton->SetActive(fieldSkillData != nullptr);
    if (potentialButton) potentialButton->SetActive(true);
}

void Ingame_Basic::SetMoveBtnColliderEnabled(bool enabled) { SetCollider(FieldBtn1.Get(), enabled); }

// Also serves as the block for effects that forbid moving: 5 or 3 seconds when one starts, 0 when
// it ends.
void Ingame_Basic::StartMoveCoolDown(float seconds) {
    if (moveButtonCoolDown) moveButtonCoolDown->StartCoolDown(seconds);
}

// Without a cooldown control nothing is running, so the move button and the map skills stay
// usable.
bool Ingame_Basic::MoveCoolDownRunning() const { return moveButtonCoolDown && moveButtonCoolDown->IsDuration(); }

// The weapon attacks, running away and the combat skill each test the lock, drop the tap if it is
// held, and otherwise take it here. OnEndBattle sees to its release, directly or by hiding the
// casting bar.
void Ingame_Basic::SetActiveAction(bool flag) {
    ZuLogger::Debug(std::string("[Ingame_Basic.SetActiveAction] _flag = ") + pf::ToString(flag));
    ActiveAction = flag;
}

// --- attack buttons ---

void Ingame_Basic::ReplaceAttackButtons() {
    PlayerContext* player = Player();
    firstWeaponType = player ? player->GetEquipFamiliarity() : ZuE_WEAPON_TYPE::NONE;
    secondWeaponType = ZuE_WEAPON_TYPE::NONE;
    SetFirstAttackType(firstWeaponType);
    SetSecondAttackType(secondWeaponType);
    // Must come last. SetFirstAttackType hides the first button when the weapon type is NONE, and
    // this call shows it again, so the player can attack without a weapon type; it also settles
    // the other three buttons.
    SetCombatBtn();
}

namespace {
// NONE hides the button and leaves its old label and icon. For any other type the texts are set
// before the button is shown, so it does not appear with the previous weapon.
void ShowAttackType(pf::SceneObject* button, pf::ui::Label* label, pf::ui::Sprite* icon, ZuE_WEAPON_TYPE type) {
    if (!button) return;
    if (type == ZuE_WEAPON_TYPE::NONE) {
        button->SetActive(false);
        return;
    }
    if (label) label->SetText(WeaponTypeExtension::GetName(type));
    if (icon) icon->SetSpriteName(WeaponTypeExtension::GetIconName(type));
    button->SetActive(true);
}
} // namespace

void Ingame_Basic::SetFirstAttackType(ZuE_WEAPON_TYPE type) {
    ShowAttackType(FirstAttackBtn.Get(), lbFirstAttackBtn.Get(), FirstAttackBtnIcon.Get(), type);
}

void Ingame_Basic::SetSecondAttackType(ZuE_WEAPON_TYPE type) {
    ShowAttackType(SecondAttackBtn.Get(), lbSecondAttackBtn.Get(), SecondAttackBtnIcon.Get(), type);
}

// Decides which combat buttons exist for this character: the skill button needs combat skill data,
// while the first attack and running away are always offered.
void Ingame_Basic::SetCombatBtn() {
    if (combatSkillButton) combatSkillButton->SetActive(combatSkillData != nullptr);
    if (FirstAttackBtn) FirstAttackBtn->SetActive(true);
    if (SecondAttackBtn) SecondAttackBtn->SetActive(false);
    if (RunAwayBtn) RunAwayBtn->SetActive(true);
}

// --- skill buttons ---

SkillButton* Ingame_Basic::ButtonOf(const SkillData& data) const {
    // Finds the button by how the skill is activated and not by its id, so there is one button for
    // each of the three kinds.
    switch (data.skillActivateType()) {
    case SkillActivateType::Potential: return potentialButton.Get();
    case SkillActivateType::Combat: return combatSkillButton.Get();
    case SkillActivateType::Field: return fieldSkillButton.Get();
    // Passive skills end here, as they have no button; callers test for null.
    default: return nullptr;
    }
}

// Works in two passes. The first copies the skill data and initialises the buttons; the second
// hands each skill's status and cooldown to them, which needs initialised buttons. If two skills
// have the same activation type, the later one in the list takes the button.
void Ingame_Basic::InitCharacterSpecialty() {
    PlayerContext* player = Player();
    if (!player) return;
    for (const auto& context : player->characterSkillContextList) {
        if (!context) continue;
        // A copy owned by the HUD, so taps do not depend on the context staying alive.
        // OnChangeSkillButton replaces it when the field skill or the potential changes.
        auto data = std::make_shared<const SkillData>(context->skillData);
        switch (context->GetActivateType()) {
        case SkillActivateType::Passive:
            passiveSkillData = data;
            ZuLogger::LogTrace("Ingame_Basic", "InitCharacterSpecialty", "SetPassiveSkill " + data->GetName(false));
            break;
        case SkillActivateType::Field:
            fieldSkillData = data;
            if (fieldSkillButton) fieldSkillButton->Init(*context);
            ZuLogger::LogTrace("Ingame_Basic", "InitCharacterSpecialty", "SetFieldSkill " + data->GetName(false));
            break;
        case SkillActivateType::Combat:
            combatSkillData = data;
            if (combatSkillButton) combatSkillButton->Init(*context);
            break;
        case SkillActivateType::Potential:
            potentialData = data;
            if (potentialButton) potentialButton->Init(*context);
            break;
        default:
            break;
        }
    }
    for (const auto& context : player->characterSkillContextList)
        if (context) OnUpdateSkillStatus(*context);
}

// Serves the hub's event and the second pass of InitCharacterSpecialty. A passive skill has no
// button, so both steps pass it over.
void Ingame_Basic::OnUpdateSkillStatus(CharacterSkillContext& context) {
    if (SkillButton* button = ButtonOf(context.skillData))
        button->OnUpdateSkillStatus(context.skillStatus, context.CheckStatusStackType());
    OnStartButtonCooltime(context.skillData, context.cooltime, context.initialCooltime, context.stack,
                          context.maxStack);
}

void Ingame_Basic::OnStartButtonCooltime(const SkillData& data, float cooltime, float initCooltime, int stack,
                                         int maxStack) {
    if (SkillButton* button = ButtonOf(data)) button->StartCoolTime(cooltime, initCooltime, stack, maxStack, data.stackType);
}

// Swaps a button to another skill. For the field skill and the potential the stored data is
// replaced too, so the next tap requests the new skill and not the old one.
void Ingame_Basic::OnChangeSkillButton(const SkillData& data, const std::string& name, const std::string& icon) {
    SkillButton* button = nullptr;
    switch (data.skillActivateType()) {
    case SkillActivateType::Potential:
        button = potentialButton.Get();
        potentialData = std::make_shared<const SkillData>(data);
        break;
    case SkillActivateType::Combat:
        button = combatSkillButton.Get();
        break;
    case SkillActivateType::Field:
        button = fieldSkillButton.Get();
        fieldSkillData = std::make_shared<const SkillData>(data);
        FieldSkillName = name;
        break;
    default:
        // A skill of any other activation type has no button here, and nothing is changed.
        return;
    }
    if (button) button->OnChangeSkillButton(name, icon);
}

// Changes the name and the icon alone; the stored data stays, so a tap still requests the same
// skill.
void Ingame_Basic::OnChangeSkillButtonAppearance(CharacterSkillContext& context) {
    if (SkillButton* button = ButtonOf(context.skillData))
        button->OnChangeSkillButton(context.GetSkillName(), context.GetSkillIcon());
}

// The result points into the HUD's own data and is good until that skill is replaced, so callers
// should not keep it. The potential is not searched: its id ends in the error log and null.
const SkillData* Ingame_Basic::GetCurrentSkillData(int skillId) const {
    for (const auto* data : {combatSkillData.get(), passiveSkillData.get(), fieldSkillData.get()})
        if (data && data->skillId == skillId) return data;
    ZuLogger::LogError("[IngameBasic.getSpecialtyDataBySpecialty] failed to find specialty data by specialty " +
                       std::to_string(skillId));
    return nullptr;
}

// --- blocks from status effects and area statuses ---

void Ingame_Basic::OnDisableBtn(StatusEffectContext& effect) {
    // An effect without data blocks nothing, whatever its skill id.
    if (!effect.data) return;
    switch (effect.skillId) {
    // Move blocks use the move button's own cooldown, so everything that asks MoveCoolDownRunning
    // is blocked with it, including field skills that use the map.
    case kTrappedEffect: StartMoveCoolDown(5); break;
    case kSnaredEffect: StartMoveCoolDown(3); break;
    case kSilencedEffect:
        if (combatSkillButton) combatSkillButton->SetBlockButton();
        break;
    default: break;
    }
}

void Ingame_Basic::OnEnableBtn(int statusEffectType) {
    if (statusEffectType == kTrappedEffect || statusEffectType == kSnaredEffect) {
        // Restarts the cooldown with 0 seconds in place of what is left of the 5 or 3.
        StartMoveCoolDown(0);
    } else if (statusEffectType == kSilencedEffect) {
        if (combatSkillButton) combatSkillButton->SetEnableButton();
        // Lifting the block is not enough, because the skill may still be cooling down. The button
        // is brought up to date from the live context, so that it does not look ready too early.
        if (combatSkillData)
            if (PlayerContext* player = Player())
                player->FindSkillContext(combatSkillData->skillId,
                                         [this](CharacterSkillContext& context) { OnUpdateSkillStatus(context); });
    }
}

// Handles two separate area statuses: 13503 takes away resting, and 13504 blocks the field skill
// button. A notice without a status set is ignored.
void Ingame_Basic::DisableRestButton(const Duskwarden::Model::FieldStatusNoti& notice) {
    if (!notice.fieldStatusSet) return;
    const int skill = notice.fieldStatusSet->skillId;
    if (skill == kNoRestAreaStatus) {
        // The grey look and the collider change together; the sprite shows the block, and the
        // collider is what keeps taps out.
        if (restButton) restButton->SetGray(true);
        if (restCollider) restCollider->SetEnabled(false);
    }
    PlayerContext* player = Player();
    // This area status blocks the button just for a player whose own skills include 13504; for
    // others the button stays as it is.
    if (skill == kBlackoutSkill && player && player->FindSkillContext(kBlackoutSkill) && fieldSkillButton)
        fieldSkillButton->SetBlockBlackButton();
}

void Ingame_Basic::EnableRestButton(const Duskwarden::Model::FieldStatusNoti& /*notice*/) { EnableForceRestButton(); }

// Gives back the look and the taps of the rest button, each tested first, so a call without a
// running block changes nothing.
void Ingame_Basic::EnableForceRestButton() {
    if (restButton && restButton->IsGray()) restButton->SetGray(false);
    if (restCollider && !restCollider->Enabled()) restCollider->SetEnabled(true);
}

// --- field panel ---

void Ingame_Basic::OnClickMoveBtn() {
    // Until the intro has ended the tap is dropped without a sound; a scene without an intro
    // counts as ended.
    if (const IntroEffect* intro = IntroEffect::Instance(); intro && !intro->isEnd()) return;
    PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_WEAK);
    // Tested after the sound, so a tap refused by a cooldown or a fight is still heard.
    if (!MoveCoolDownRunning() && !FightPlaying()) ViewMap();
}

void Ingame_Basic::ViewMap() {
    Ingame_Socket* socket = Ingame_Socket::instance();
    // A potential still being cast is ended before the map opens.
    if (CastingUI* casting = CastingUI::Instance(); casting && casting->IsPotentialCast() && socket) socket->EndCast();
    // When the match is over but the status is still Battle, the tap closes that fight and opens
    // no map.
    if (ZuGameManager::Instance().p_modeStatus() == ZuE_GAME_MODE::PLAYEND && GameStatus() == Status::Battle) {
        ForceEndFight();
        return;
    }
    Ingame_MiniMap* map = Ingame_MiniMap::inst();
    if (!map) return;
    if (socket) {
        const bool combatTutorial = dw::BattleTutorialCode() == kCombatTutorial;
        // The facade is asked for the locations before the popup opens, so the request is already
        // on its way when the map appears.
        socket->FindEverythingLocation(static_cast<Duskwarden::Model::VarietyLocation>(
            combatTutorial ? kLocationKindAi : kLocationKindPublicMark));
        // If one of the player's skills reveals locations, its own kind is requested in addition
        // to the general one.
        if (PlayerContext* player = Player())
            player->FindSkillContextByEverythingLocation([socket](CharacterSkillContext& context) {
                socket->ViewFieldSkill(context.GetVarietyLocation());
            });
    }
    if (Ingame* session = HudSession()) session->eventManager->UpdateField();
    map->openPopup();
    // Needs the facade; without it the map still opens, but without the safety effect.
    if (socket) map->SetSafetyEffect(map->Time);
}

// The button is a toggle: with nothing running it opens the rest panel, otherwise it asks the
// server to end the rest.
void Ingame_Basic::OnClickRestBtn() {
    if (FightPlaying()) return;
    PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_WEAK);
    if (!SomethingCast()) {
        // A second test beside FightPlaying: that one asks the fight manager, this one the game
        // status.
        if (GameStatus() == Status::Battle) {
            ZuLogger::LogWarning("[Ingame_Basic.OnClickRestBtn] game status is battle");
            return;
        }
        if (Ingame_Rest* rest = Ingame_Rest::inst()) rest->openPopup();
        return;
    }
    if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->EndRest();
}

// Switches between two stances: from BATTLE to AVOID, and from any other stance to BATTLE. A
// missing player counts as not being in BATTLE.
void Ingame_Basic::OnClickChangeStanceBtn() {
    if (FightPlaying()) return;
    PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_WEAK);
    PlayerContext* player = Player();
    const bool inBattleStance = player && player->fieldCharacter->characterStance == CharacterStance::BATTLE;
    const CharacterStance stance = inBattleStance ? CharacterStance::AVOID : CharacterStance::BATTLE;
    if (Ingame_Socket* socket = Ingame_Socket::instance()) {
        // With a facade the HUD is not redrawn here; the shown stance follows the hub's stance
        // event, and the answer is used just to log a failure.
        socket->SendChangeStance(static_cast<int>(stance), [](bool ok) {
            if (!ok) ZuLogger::LogError("[Ingame_Basic.OnClickChangeStanceBtn] result is null");
        });
        return;
    }
    // A scripted battle without a server: the stance changes on the client.
    SetStance(stance);
    if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->Close();
}

void Ingame_Basic::OnClickMyInfo() {
    if (!IsReadySearch()) return;
    PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_WEAK);
    if (IngameUIManager* manager = IngameUIManager::Instance()) manager->OpenCharInfo();
}

void Ingame_Basic::OnClickRememberButton() {
    // The collider is the mark SetRememberButton leaves for whether the button is enabled, so it
    // is asked here as well and a call that does not come from a touch is refused too.
    if (!IsReadySearch() || !remember_box_obj) return;
    pf::Collider* collider = remember_box_obj->GetComponent<pf::Collider>();
    if (!collider || !collider->Enabled()) return;
    PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_WEAK);
    if (Ingame_RememberBox* box = Ingame_RememberBox::inst()) box->openPopup();
}

// The look, the taps and the count label follow the same flag, so a disabled button is grey, dead
// and without a number.
void Ingame_Basic::SetRememberButton(bool isEnabled, int count) {
    if (remember_box_obj) {
        if (auto* sprite = remember_box_obj->GetComponent<pf::ui::Sprite>()) sprite->SetGray(!isEnabled);
        SetCollider(remember_box_obj.Get(), isEnabled);
    }
    if (remember_count_label) {
        remember_count_label->gameObject()->SetActive(isEnabled);
        // The number stops at 4: a count of 3 shows 3, and a count of 7 shows 4.
        remember_count_label->SetText(count > 4 ? "4" : std::to_string(count));
    }
}

// Type 0 is the normal inventory; any other value shows the quick slot icon.
void Ingame_Basic::ChangeInvenTypeSprite(int type) {
    if (quickBtnState_sprite) quickBtnState_sprite->SetSpriteName(type != 0 ? "Ingame_Quickslot_Icon" : "Ingame_Normal_Icon");
}

void Ingame_Basic::OnClickQuickButton() {
    if (InventoryRotate* ring = InventoryRotate::Instance()) ring->PowerChangeInventoryType();
}

void Ingame_Basic::SetActiveStartItemChangeButton(bool active) {
    if (_startItemChangeButton) _startItemChangeButton->SetActive(active);
}

void Ingame_Basic::OnClickStartItemChange() {
    if (ZuBattleUIService* service = ZuBattleUIService::inst()) service->OpenUI<ZuUIB_StartingSetPanel>();
}

// Tests nothing itself. It is bound to the search collider, which OnStartBattle deactivates, so
// touches do not arrive here during a fight.
void Ingame_Basic::OnClickSearch() {
    ZuLogger::Debug("[OnClickServer]");
    if (SearchManager* search = SearchManager::Instance()) search->Search();
}

// Looks up the live context for the stored skill id, because the panel and map rules are kept
// there; without a context the tap does nothing.
void Ingame_Basic::OnUseFieldSkill() {
    if (!IsReadySearch() || !fieldSkillData) return;
    PlayerContext* player = Player();
    CharacterSkillContext* context = player ? player->FindSkillContext(fieldSkillData->skillId) : nullptr;
    if (!context) return;
    // A skill that uses the map is refused while the move button cools down, so an effect that
    // blocks moving blocks these skills as well.
    if (context->isUsingMap && MoveCoolDownRunning()) return;
    // A skill without a panel, or one whose panel belongs to its result, goes out at once. The
    // others open their panel first, and nothing is sent from here.
    if (!context->IsUsePanel() || context->IsResultUsePanel()) {
        UseSkill(fieldSkillData.get());
        return;
    }
    if (FieldSkillPanel* panel = FieldSkillPanel::inst()) panel->OpenForSkill(fieldSkillData->skillId);
}

// Stricter than the field skill: the status must be exactly Idle, so searching, casting or waiting
// for an answer refuses the tap.
void Ingame_Basic::OnUsePotential() {
    const Status status = GameStatus();
    if (status != Status::Idle) {
        ZuLogger::Debug(std::string("[Ingame_basic.OnUsePotential] return : Ingame.inst.game.gameStatus  = ") +
                        StatusName(status));
        return;
    }
    // Set before the request, because the refill that reads this flag can come with the answer.
    if (potentialData && potentialData->skillId == kFindBulletPotential) LockChangeInventoryTypeForSetItem();
    // The potential may be unset; UseSkill tests for null after the tap sound.
    UseSkill(potentialData.get());
}

// The common path of the field skill and the potential: refuse during a fight, end a running rest,
// then send the request at once or after a cast.
void Ingame_Basic::UseSkill(const SkillData* data) {
    if (FightPlaying()) return;
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket) {
        ZuLogger::LogError("[Ingame_Basic.OnUseFieldSkill] Ingame_Socket null");
        return;
    }
    PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_WEAK);
    if (!data) return;
    if (SomethingCast()) {
        ZuLogger::Debug("[Ingame_Basic.UseSkill] End rest");
        // The rest is ended before the skill is requested, so the two do not run together.
        socket->EndRest();
    }
    // The cast's callback owns this copy. The HUD's own data may be replaced by
    // OnChangeSkillButton while the cast runs, and the plain pointer passed in would then dangle.
    auto skill = std::make_shared<const SkillData>(*data);
    // A casting time of 0 goes out immediately; 1 or more runs the casting bar first.
    if (skill->castingTime < 1) {
        socket->RequestUseFieldSkill(skill.get());
        return;
    }
    // The voice is played for field skills with a casting time; potentials and instant skills have
    // returned or are passed over.
    if (skill->skillActivateType() == SkillActivateType::Field)
        if (PlayerContext* player = Player())
            ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, player->SkinType(),
                                                 ZuE_CHARACTER_SITUATION::SKILL_FIELD_1);
    // The facade is looked up again when the cast ends, since the pointer held now may no longer
    // be valid by then.
    socket->StartCasting(*skill, [skill] {
        if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->RequestUseFieldSkill(skill.get());
    }, false);
}

// --- combat panel ---

bool Ingame_Basic::CombatButtonGuard(const char* warning) const {
    // True lets the tap through. On refusal the caller's own text is logged, so the log tells
    // which button was pressed outside a fight.
    if (GameStatus() == Status::Battle) return true;
    ZuLogger::LogWarning(warning);
    return false;
}

void Ingame_Basic::OnClickAttack1() {
    // The prologue plays its own fights from its steps: this button is only
    // the place its focus shows, and a tap on it must not lock the next one.
    if (ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::PrologueTutorial)) return;
    WeaponAttack(false);
}

void Ingame_Basic::OnClickAttack2(pf::SceneObject* /*button*/) { WeaponAttack(true); }

// The order of the tests matters: status, target and lock come first, and the lock is taken after
// all three have passed, so a tap refused by them leaves it untouched.
void Ingame_Basic::WeaponAttack(bool second) {
    if (!CombatButtonGuard(second ? "[OnClickAttack2] status is not battle" : "[OnClickAttack1] status is not battle"))
        return;
    if (!attackTargetInfo) {
        ZuLogger::Log(second ? "[Ingame_Basic.OnClickAttack2] attackTargetInfo is null"
                             : "[Ingame_Basic.OnClickAttack1] attackTargetInfo is null");
        return;
    }
    if (!second) ZuLogger::Debug(std::string("OnClickAttack1 :: GetActiveAction() = ") + pf::ToString(ActiveAction));
    if (ActiveAction) return;
    SetActiveAction(true);
    PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_WEAK);
    // The weapon type sent is the one ReplaceAttackButtons stored, the same that the button shows,
    // and not one read again at the tap.
    if (Ingame_Socket* socket = Ingame_Socket::instance())
        socket->StartAttack(attackTargetInfo->monsterClass, attackTargetInfo->BattleTargetName(),
                            second ? secondWeaponType : firstWeaponType);
    else
        LocalAttack(second);
}

void Ingame_Basic::LocalAttack(bool second) {
    if (second) {
        ZuLogger::LogError("아직 추가타입 로컬 전투가 미구현입니다.");
        return;
    }
    if (ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::PrologueTutorial)) return;
    Ingame* session = HudSession();
    // Without a server the outcome has to come from a script, so a session that is not a scenario
    // has no fight to play.
    if (!session || !session->p_isScenario()) {
        ZuLogger::LogError("시나리오 모드가 아닌 로컬 전투는 구현되지 않았습니다.");
        return;
    }
    // A scripted battle plays the fights its script reserved, one per attack.
    auto* game = session->game ? session->game->Casting<ScenarioGameContext>() : nullptr;
    // With nothing reserved there is no outcome to show, so the fight is closed instead of leaving
    // the player inside it.
    if (!game || game->actionResultStack.empty()) {
        ZuLogger::LogError("[Ingame_Basic] 연출로 예약된 ActionResult가 존재하지 않습니다.");
        ForceEndFight();
        return;
    }
    // The result is copied out before the pop removes the stack's own entry. As this is a stack,
    // the result reserved last is fought first.
    const std::shared_ptr<Duskwarden::Model::ActionResult> result = game->actionResultStack.top();
    game->actionResultStack.pop();
    if (!result) {
        ZuLogger::LogError("[Ingame_Basic] 연출로 예약된 ActionResult가 존재하지 않습니다.");
        ForceEndFight();
        return;
    }
    BattleUserInfo opponent;
    // A class that is set to 0 means that the opponent is a player. A class that is unset, or not
    // 0, takes the monster branch, where unset becomes class 0.
    if (result->monsterClass && *result->monsterClass == 0) {
        if (const auto* enemy = game->GetEnemyInfomation(result->enemyNickname)) {
            opponent = BattleUserInfo(*enemy);
        } else {
            // Fought by name only: the fight still plays, without the
            // opponent's look.
            ZuLogger::LogError("[Ingame_Basic] no record of the scripted enemy " + result->enemyNickname);
            opponent.nickname = result->enemyNickname;
        }
    } else {
        // Before a monster fight the player's health is set from the result, provided the result
        // carries the player's ability values.
        if (PlayerContext* player = session->player.get(); player && result->me && result->me->characterAbility) {
            const auto& ability = *result->me->characterAbility;
            player->UpdateCharacterHealth(ability.health, ability.maxHealth);
        }
        Duskwarden::Model::MonsterInfomation monster;
        monster.monsterClass = result->monsterClass.value_or(0);
        monster.health = result->monsterHealth;
        monster.sigendHealth = result->monsterSignedHealth;
        monster.maxHealth = result->monsterMaxHealth;
        monster.dropItemInfo = Duskwarden::Model::DropItemInfo(result->monsterDropItems, result->monsterRandomDropCount);
        opponent = BattleUserInfo(std::move(monster));
    }
    BattleManager* fight = BattleManager::Instance();
    // Must be set before StartBattle, which gets the fight's results but not the opponent as an
    // argument.
    fight->enemyInfo = std::move(opponent);
    fight->StartBattle(result->fightInfoList, result->myFightResult(), result->enemyFightResult(), result->items,
                       firstWeaponType);
}

// Shares the action lock with the attacks, so a tap on run away after an attack has gone out is
// dropped, and the other way round.
void Ingame_Basic::OnClickRunAway() {
    if (!CombatButtonGuard("[OnClickRunAway] status is not battle")) return;
    if (ActiveAction) return;
    SetActiveAction(true);
    PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_WEAK);
    PlayFx(ZuE_SOUND_FX_TYPE::SEARCH_MEET_RUNAWAY);
    // The fight is closed on the client at once, without waiting for an answer.
    ForceEndFight();
    // Only a watched game tells the server; otherwise the fight just ends on
    // the client.
    GameContext* game = Game();
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (game && game->ExistObserver && socket) socket->SendRunaway();
}

// Uses the same status test and lock as the weapon attacks, so a skill and an attack cannot both
// go out.
void Ingame_Basic::OnUseCombatSkill() {
    if (!CombatButtonGuard("[OnUseCombatSkill] status is not battle")) return;
    if (ActiveAction) return;
    SetActiveAction(true);
    PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_WEAK);
    if (!combatSkillData) return;
    // As in UseSkill, a casting time of 0 sends the request at once, and 1 or more casts first.
    if (combatSkillData->castingTime < 1) {
        RequestUseCombatSkill();
        return;
    }
    Ingame_Socket* socket = Ingame_Socket::instance();
    // The target is announced before the cast begins, and for a player opponent only; a monster
    // gets no such message.
    if (socket && attackTargetInfo && !attackTargetInfo->isMonster)
        socket->TargetingEnemy(attackTargetInfo->BattleTargetName());
    // The callback holds a Ref and tests it, as the HUD may be gone when the cast ends. It passes
    // no target along: RequestUseCombatSkill reads the current one, so if the fight ended during
    // the cast nothing is sent.
    if (socket)
        socket->StartCasting(*combatSkillData, [hud = pf::Ref<Ingame_Basic>(this)] {
            if (hud) hud->RequestUseCombatSkill();
        }, false);
}

// Runs directly for an instant skill and from the callback after a cast, so target, facade and
// skill are tested again here.
void Ingame_Basic::RequestUseCombatSkill() {
    if (!attackTargetInfo) {
        ZuLogger::Log("[Ingame_Basic.OnUseCombatSkill] attackTargetInfo is null");
        return;
    }
    Ingame_Socket* socket = Ingame_Socket::instance();
    PlayerContext* player = Player();
    if (!socket || !combatSkillData) return;
    // The weapon type is read from the player at this moment, unlike the weapon attacks, which
    // send the stored one; without a player it is NONE.
    socket->UseCombatAbility(attackTargetInfo->monsterClass, attackTargetInfo->BattleTargetName(),
                             player ? player->GetEquipFamiliarity() : ZuE_WEAPON_TYPE::NONE, combatSkillData->skillId);
}
