/*
 * Drives the scripted first battle. On waking it gives the live scenario player a fixed character,
 * sets up the HUD, reports the tutorial's start to the server and plays the opening cut-scene,
 * whose end leads through the first story to Step_1. The guide operations put a copy of a HUD
 * object in front with a cursor and a message, and run the step's callback on the tap or once a
 * panel is fully shown. Waiting is done by polling routines, and callbacks that may outlive this
 * object hold a pf::Ref and test it before touching it. Ending sends the clear and loads the lobby
 * whatever the server answers.
 */
#include "tutorial/prologue/ZuTutorialUI_Prologue.h"
#include "tutorial/prologue/ZuTutorialUI_ProloguePanels.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/panels/Ingame_EnemyInfo.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/presentation/EventEffect.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/BloodEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/StatusIconPanel.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/SkillButton.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/ScenarioPlayerContext.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/FieldCharacter.h"
#include "data/model/MatchSideRecords.h"
#include "data/records/BattleOptionParam.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "net/api/RequestDelegate.h"
#include "net/api/TutorialApi.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tutorial/ZuTutorialManager.h"
#include "tutorial/ZuTutorialOpening.h"
#include "tutorial/manager/ZuTutorialUI_Dialogue.h"
#include "tutorial/manager/ZuTutorialUI_TouchBackBG.h"
#include "tutorial/manager/ZuUIT_FadeInOut.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIG_Door.h"

using namespace Duskwarden::Model;

namespace {

constexpr float kPollSeconds = 0.3f;
// Pause after each notice in RepeatNotice; the first one is shown without waiting.
constexpr float kNoticeSeconds = 4.f;
// The error text in Step_SetCharacterSetting spells this number out, so a change here needs one
// there.
constexpr int kCharacterClass = 4;
// Goes to both the background and the HUD's place display, which keeps the two in agreement.
constexpr int kStartArea = 18;
constexpr int kSurvivors = 4;

// Null when there is no live player and also when the live player is another kind of context, so
// callers have to check before use.
ScenarioPlayerContext* ScriptedPlayer() {
    return dynamic_cast<ScenarioPlayerContext*>(Ingame::LivePlayer());
}

// The scripted survivor; none when the character table lacks the class.
std::shared_ptr<FieldCharacter> BuildScriptedCharacter(const char* nickname) {
    const CharacterDB* characters = GameDB::character();
    const CharacterClassData* row = nullptr;
    if (!characters || !characters->TryFind(kCharacterClass, row) || !row) return nullptr;
    // Only the first ability entry is used. An empty list is no failure: stat stays null, and the
    // code below falls back to a default ability and zero familiarity.
    const CharacterStat* stat = row->ability.empty() ? nullptr : &row->ability.front();

    auto character = std::make_shared<FieldCharacter>();
    character->characterClass = kCharacterClass;
    character->characterGrade = static_cast<CharacterGrade>(1);
    character->activeCharacterSkinType = characters->GetDefaultSkinType(kCharacterClass);
    character->userNickname = nickname;
    character->potentialSkillId = 6001;

    // The table entry is only the starting point. The values assigned below win over it, so just
    // the fields not named here still come from the table. Health starts at 110 of 139, which
    // leaves 29 points to heal from the first moment.
    CharacterAbility ability = stat ? stat->CreateCharacterAbility() : CharacterAbility{};
    ability.maxHealth = 139;
    ability.health = 110;
    ability.maxStamina = 104;
    ability.stamina = 104;
    ability.offence = 14;
    ability.defence = 19;
    ability.level = 6;
    character->characterAbility = ability;
    // Separate from the ability's own offence of 14 and defence of 19 set above; changing one pair
    // does not change the other.
    character->CharacterOffence = 19;
    character->CharacterDefence = 82;
    character->characterStance = CharacterStance::BATTLE;
    character->characterHealthStatus = HealthStatus::NORMAL;
    character->myWeaponType = ZuE_WEAPON_TYPE::PUNCH;

    Inventory inventory;
    // The same 6 is passed to initInventoryItems in Step_SetCharacterSetting; keep the two equal
    // so the HUD's slots match the inventory.
    inventory.capacity = 6;
    // Each a bundle as the item table makes one (one when the table lacks it).
    const ItemDB* items = GameDB::item();
    for (const std::int32_t code : {32004, 31007}) {
        FieldItem item;
        item.item = code;
        const ItemData* itemRow = nullptr;
        // A bundle size of zero or less counts as missing too: a table value of 2 gives 2, a value
        // of 0 gives 1. No item enters the inventory with a quantity of zero.
        item.quantity = items && items->TryFind(code, itemRow) && itemRow && itemRow->initialBundleQty > 0
                            ? itemRow->initialBundleQty
                            : 1;
        inventory.FieldItems.push_back(std::move(item));
    }
    character->inventory = std::move(inventory);

    Equipments equipments;
    equipments.AddEquipItem(ItemType::WEAPON, 11001);
    equipments.AddEquipItem(ItemType::HEAD_PROTECTOR, 21008);
    equipments.AddEquipItem(ItemType::CHEST_PROTECTOR, 22017);
    equipments.AddEquipItem(ItemType::ARM_PROTECTOR, 23006);
    equipments.AddEquipItem(ItemType::LEG_PROTECTOR, 24009);
    equipments.AddEquipItem(ItemType::TRINKET, 25008);
    character->equipments = std::move(equipments);
    character->woundTypes.clear();

    // One entry per weapon kind, each from the stat row's base value.
    const auto base = [stat](ZuE_WEAPON_TYPE type) -> float {
        // Without a stat row each kind starts from zero, rather than the whole character failing.
        if (!stat) return 0.f;
        switch (type) {
        case ZuE_WEAPON_TYPE::GUN: return stat->gunFamiliarity;
        case ZuE_WEAPON_TYPE::BLADE: return stat->bladeFamiliarity;
        case ZuE_WEAPON_TYPE::THROW: return stat->throwFamiliarity;
        case ZuE_WEAPON_TYPE::PUNCH: return stat->punchFamiliarity;
        case ZuE_WEAPON_TYPE::BOW: return stat->bowFamiliarity;
        case ZuE_WEAPON_TYPE::BLUNT: return stat->bluntFamiliarity;
        case ZuE_WEAPON_TYPE::STAB: return stat->stabFamiliarity;
        // The loop below asks only for the seven kinds handled above. A kind added to its list
        // without a case here would start at zero.
        default: return 0.f;
        }
    };
    std::vector<FamiliarityStatus> familiarities;
    for (const ZuE_WEAPON_TYPE type : {ZuE_WEAPON_TYPE::GUN, ZuE_WEAPON_TYPE::BLADE, ZuE_WEAPON_TYPE::THROW,
                                       ZuE_WEAPON_TYPE::PUNCH, ZuE_WEAPON_TYPE::BOW, ZuE_WEAPON_TYPE::BLUNT,
                                       ZuE_WEAPON_TYPE::STAB}) {
        FamiliarityStatus entry;
        entry.weaponType = type;
        entry.baseFamiliarity = base(type);
        entry.addFamiliarity = 0;
        familiarities.push_back(entry);
    }
    character->weaponVeteranGrades = std::move(familiarities);
    // Comes after the whole list has been assigned; done earlier, that assignment would overwrite
    // anything this call stored in the list.
    character->SetFamilarityValue(ZuE_WEAPON_TYPE::PUNCH, 70);
    character->perkIdList = {10001, 10101, 10201};
    return character;
}

using prologue_panels::PanelOf;

// What the search copy runs at its tap beside the HUD's own search.
class SearchTap : public pf::ScriptBehaviour, public pf::ui::UiEvents {
public:
    // Belongs to the copy, not to the HUD's search area. SetSearchUI replaces it when it meets the
    // same copy again, so a tap runs only the latest step's work.
    std::function<void()> onTap;
    void OnClick() override {
        if (onTap) onTap();
    }
};

} // namespace

// The child names are a contract with Step_SetCharacterSetting, which finds the message, its label
// and the black screen by name. A name changed on one side only leaves the reference empty, and
// since each use tests the reference first, that element would silently stay unseen.
void ZuTutorialUI_Prologue::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    pf::SceneObject* message = pf::CreateChild(root, "SystemMessageUI", pf::TemplateRoot::UI);
    pf::CreateChild(*message, "Label_SystemMessage", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    // The message and the black screen both start hidden; SetSystemMessage and SetSearchUI switch
    // them on when a step needs them.
    message->SetActive(false);
    pf::SceneObject* black = pf::CreateChild(root, "BlackScreenUI", pf::TemplateRoot::UI);
    black->AddComponent<pf::ui::Sprite>();
    black->SetActive(false);
    pf::CreateChild(root, "StepObject", pf::TemplateRoot::UI);
    // Last: the component wakes (and starts the prologue) once its children exist.
    root.AddComponent<ZuTutorialUI_Prologue>();
}

// --- start-up ---

void ZuTutorialUI_Prologue::_Awake() {
    ZuTutorialManager::Instance().p_TutorialCode = ZuE_TUTORIAL_CODE::Basic;
    if (ZuUIT_FadeInOut* fade = p_fadeInOut()) fade->FadeIn(0, 0, nullptr);
    set_p_maxDepth(2900);
    if (ZuTutorialUI_TouchBackBG* dimmer = p_touchBG()) {
        dimmer->ActiveSkipButton(false);
        dimmer->SetBackgroundAlpha(DEFAULT_ALPHA);
    }
    if (ZuTutorialUI_Dialogue* box = p_messageBox()) box->SetDialougeCloseMode();

    // The order counts: the game setting refreshes the skills and HUD parts of the player that the
    // character setting has just filled. The opening comes last because its request's answer leads
    // into the story and the steps.
    Step_SetCharacterSetting();
    Step_SetGameSetting();
    if (auto* door = ZuUIManager::Instance().GetSceneUI<ZuUIG_Door>(ZuE_UI_SCENE::G_Door))
        if (door->IsActiveDoor()) door->PlayEnd();
    Step_StartPrologueOpening();
}

// Finds the template's children, then gives the same built character to the session's record and
// to the live player. The children are looked up before the battle checks, so messages still work
// when a check fails. Either early return skips the session's Update and Init as well as the job's
// Init, while _Awake goes on with its next step.
void ZuTutorialUI_Prologue::Step_SetCharacterSetting() {
    pf::SceneObject* root = gameObject();
    _goSystemMessage = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "SystemMessageUI"));
    _goBlackScreen = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "BlackScreenUI"));
    if (pf::SceneObject* label = ZuObjectFinder::FindChild(root, "Label_SystemMessage"))
        _lblSystemMessage = pf::Ref<pf::ui::Label>(label->GetComponent<pf::ui::Label>());

    Ingame* session = Ingame::inst();
    ScenarioPlayerContext* player = ScriptedPlayer();
    if (!session || !session->game || !player) {
        ZuLogger::LogError("[ZuTutorialUI_Prologue] no scripted battle to set the character up in");
        return;
    }
    auto record = std::make_shared<MyInfoData>();
    session->game->gameStatus = GameContext::IngameStatus::Idle;
    record->allInformations.clear();

    std::shared_ptr<FieldCharacter> character = BuildScriptedCharacter(MY_NAME);
    if (!character) {
        ZuLogger::LogError("[ZuTutorialUI_Prologue] character class 4 is not in the character table");
        return;
    }
    // The record takes a copy by value, while the player is handed the shared pointer. Assigning a
    // field of the player's character later does not change the record.
    record->fieldCharacter = *character;
    player->SetFieldCharacter(character);

    if (BackGroundMapEffect* background = BackGroundMapEffect::inst())
        background->ChangeBackGround(kStartArea, false);
    Ingame_Basic* hud = Ingame_Basic::inst();
    if (hud) {
        hud->SetCurMapPlace(kStartArea);
        hud->initInventoryItems(6);
    }
    if (EffectManager* effects = EffectManager::inst()) effects->SetMuteSound(true);

    // The finished record goes in before Init runs, and the HUD is given the character only after
    // both. The job comes last because it reads the nickname from the player set up above.
    session->Update(record);
    session->Init();
    if (hud) hud->InitFieldCharacter(*player->fieldCharacter);
    _job.Init();
}

void ZuTutorialUI_Prologue::Step_SetGameSetting() {
    Ingame* session = Ingame::inst();
    if (session && session->game) {
        // The two lists share no area. The start area, 18, is in the warning list, so the battle
        // opens with the player standing in a warned area.
        const std::vector<std::int32_t> restricted{8, 9, 11, 13};
        const std::vector<std::int32_t> warning{16, 18, 20};
        session->game->SetFieldInfo(&restricted, &warning, nullptr, 2);
    }
    Ingame_Basic* hud = Ingame_Basic::inst();
    if (hud) hud->SetAliveCount(kSurvivors);

    IngamePanelManager& panels = IngamePanelManager::Instance();
    // Popups are closed before the wanted panels are opened; the other way round, this call could
    // close one of them again.
    panels.closeAllPopupPanel();
    if (BloodEffect* blood = BloodEffect::inst()) blood->open();
    if (EffectManager* effects = EffectManager::inst()) effects->open();
    if (Ingame_EnemyInfo* enemy = Ingame_EnemyInfo::inst()) enemy->open();

    if (Ingame_MakeItem* crafting = Ingame_MakeItem::inst()) crafting->ScrollActive(true);
    if (hud) {
        hud->SetAlphaInfoCommandPanel(1);
        hud->StopFakeTimer();
        hud->StartGame(false);
    }
    panels.openAllStaticPanel();

    if (PanelStatusIcon* icons = PanelStatusIcon::inst()) icons->InitSkillContext();
    if (PlayerContext* player = Ingame::LivePlayer())
        for (const auto& context : player->characterSkillContextList)
            if (context) context->UpdateStatus();

    if (hud) {
        hud->InitCharacterSpecialty();
        // The ring's own collider is off while the guide offers single slots as copies through
        // SetInvenTargetFocusUI.
        if (InventoryRotate* ring = InventoryRotate::Instance()) ring->ActiveCollider(false);
        // A fixed sign instead of a number. It is written after StartGame, so nothing earlier in
        // this method can replace it.
        hud->SetTimer("∞");
        if (SkillButton* potential = hud->p_potentialButton()) potential->SetButttonOpen();
    }
}

// The cut-scene starts from the request's answer, not from this call. The answer's content is
// ignored and an error is only logged, so a failed request cannot hold the player up.
void ZuTutorialUI_Prologue::Step_StartPrologueOpening() {
    if (ZuUIT_FadeInOut* fade = p_fadeInOut()) fade->FadeIn(0, 0, nullptr);
    ZuSoundManager::Instance().StopBgm();

    // Without a stored battle option the request carries a default one.
    const auto option = ZuNetworkManager::Instance().GetBattleOption();
    pf::Ref<ZuTutorialUI_Prologue> self(this);
    RequestDelegate::request<TutorialApi::Tutorial_Start>(
        TutorialApi::TutorialStartBattle(kTutorialNum, option ? *option : BattleOptionParam{}),
        [self](std::optional<RequestDelegateError> error, std::optional<TutorialApi::Tutorial_Start>) {
            // The answer may come after this object is gone; then nothing is started.
            if (!self) return;
            if (error) ZuLogger::LogWarning("[ZuTutorialUI_Prologue] the tutorial start failed; the prologue goes on");
            ZuTutorialOpening* opening = self->p_tutorialOpening();
            if (!opening) {
                ZuLogger::LogError("[ZuTutorialUI_Prologue] no opening cut-scene; the first story starts at once");
                // Takes the same way on as a cut-scene that has ended, so the prologue does not
                // stall without one.
                self->OnOpeningEnd();
                return;
            }
            ZuTutorialOpening::PlayData data;
            data.playType = ZuTutorialOpening::ZuE_PLAY_TYPE::TutorialOpening;
            data.openSceneNum = 1;
            data.wantRecordEventLog = true;
            data.bindCallback = [self] {
                if (self) self->OnOpeningEnd();
            };
            opening->StartOpening(data);
        });
}

void ZuTutorialUI_Prologue::OnOpeningEnd() {
    // The end can be reported from more than one place and possibly more than once; only the first
    // report starts the story.
    if (_openingEnded) return;
    _openingEnded = true;
    pf::Ref<ZuTutorialUI_Prologue> self(this);
    StartStory(
        "Tutorial_1",
        [self] {
            if (!self) return;
            if (ZuUIT_FadeInOut* fade = self->p_fadeInOut()) fade->FadeOut(0, 0.5f, nullptr);
            self->SetStartFunc([self] { if (self) self->Step_1(); }, nullptr, 1.f);
            self->GoTo(&ZuTutorialUI_Prologue::Step_1, 1.f);
        },
        true, {});
    // Reads the cached reference directly. Going through p_tutorialOpening() would create a
    // cut-scene just to hide it when none exists.
    if (ZuTutorialOpening* opening = _tutorialOpening.Get()) opening->SetActive(false);
}

// --- cached lookups ---

pf::SceneObject* ZuTutorialUI_Prologue::p_goSearchCollider() {
    // Only a successful search is kept. While the reference is empty each call searches again, so
    // asking before the HUD exists does no lasting harm, but callers must expect null.
    if (!_goSearchCollider) _goSearchCollider = pf::Ref<pf::SceneObject>(FindUnder(PanelOf<Ingame_Basic>(), "SearchCollider"));
    return _goSearchCollider.Get();
}

// Serves two uses: SetSearchUI waits for this popup to show, and SetItemPopupMakeButtonTarget
// looks for its parts under it. Null until the popup's panel can be found.
pf::SceneObject* ZuTutorialUI_Prologue::p_goItemInfo() {
    if (!_goItemInfo) _goItemInfo = pf::Ref<pf::SceneObject>(PanelOf<Ingame_ItemPopup>());
    return _goItemInfo.Get();
}

// Unlike the two lookups above, this creates the object on first use, so merely asking for it has
// an effect.
ZuTutorialOpening* ZuTutorialUI_Prologue::p_tutorialOpening() {
    if (!_tutorialOpening)
        _tutorialOpening = pf::Ref<ZuTutorialOpening>(
            ZuUIManager::Instance().CreateUI<ZuTutorialOpening>(gameObject(), "Tutorial_Opening", true));
    return _tutorialOpening.Get();
}

// --- guide operations ---

void ZuTutorialUI_Prologue::SetSystemMessage(const std::string& key) {
    // The text is set before the object is shown, so the previous message does not flash up. An
    // empty key only hides the object; the label keeps its old text.
    if (!key.empty()) {
        if (_lblSystemMessage) _lblSystemMessage->SetText(LocalizationDB::Dynamic(key));
        if (_goSystemMessage) _goSystemMessage->SetActive(true);
    } else if (_goSystemMessage) {
        _goSystemMessage->SetActive(false);
    }
}

// Offers the search area as a tappable copy. A tap runs the HUD's own search, takes 3 stamina,
// hides cursor and message and then moves the step on. The result must be prepared through the job
// before the tap, because the search reads what AddSearchItem or AddSearchEnemy wrote.
void ZuTutorialUI_Prologue::SetSearchUI(ZuE_SEARCH_TYPE type, Callback endCall, const std::string& key) {
    pf::SceneObject* area = p_goSearchCollider();
    if (!area) return;
    pf::SceneObject* copy = FocusUI(area, true);
    if (!copy) return;
    // Its own box answers the tap again, whichever kind the HUD gave it.
    dw::templates::SetTouchable(*copy, true);
    // A tap component already on the copy is reused, so its callback is replaced and one tap
    // cannot run two steps' work.
    auto* tap = copy->GetComponent<SearchTap>();
    if (!tap) tap = copy->AddComponent<SearchTap>();
    pf::Ref<ZuTutorialUI_Prologue> self(this);
    // A copy keeps what the HUD's template binds, but not a binding the HUD
    // made in code: then the tap is handed to the search area itself.
    auto* copied = pf::ui::EventListener::Get(copy);
    // Settled once, when the copy is set up. If the copy has its own click binding, that binding
    // runs the HUD's search and the tap below must not call the source as well, or one tap would
    // search twice. If it has none, the tap forwards the click to the source.
    const bool bindingCopied = copied && copied->onClick;
    pf::Ref<pf::SceneObject> source(area);
    tap->onTap = [self, type, endCall = std::move(endCall), bindingCopied, source] {
        // A second tap while the item popup is still opening is dropped, so it neither costs
        // another 3 stamina nor advances the step twice. The flag is released after endCall has
        // run.
        if (!self || self->_isSearching) return;
        self->_isSearching = true;
        if (!bindingCopied && source)
            if (auto* listener = source->GetComponent<pf::ui::EventListener>()) listener->OnClick();
        self->SetStamina(-3);
        if (pf::SceneObject* cursor = self->_goCusor.Get()) cursor->SetActive(false);
        self->SetSystemMessage({});
        if (!endCall) return;
        // Meeting an enemy is not followed by a wait for the item popup; endCall runs within the
        // tap itself.
        if (type == ZuE_SEARCH_TYPE::Enemy) {
            endCall();
            self->_isSearching = false;
            return;
        }
        // The black screen goes down at the tap, before the wait, so the popup does not open
        // behind it.
        if (type == ZuE_SEARCH_TYPE::FristItem && self->_goBlackScreen) self->_goBlackScreen->SetActive(false);
        self->WaitActiveSceneObject(self->p_goItemInfo(), true, [self, endCall] {
            endCall();
            if (self) self->_isSearching = false;
        });
    };
    // Raised only once the copy exists. The early returns above would otherwise leave a black
    // screen with nothing to tap.
    if (type == ZuE_SEARCH_TYPE::FristItem && _goBlackScreen) _goBlackScreen->SetActive(true);
    SetCursorUI(copy, 0, 0);
    SetSystemMessage(key);
}

// The dimmer takes its own default alpha for the time of the focus, and the tap sets it to
// DEFAULT_ALPHA unless touchPanelEndActive asks to leave it, for instance when another focus
// follows directly. Returns null when FocusUI gives no copy; then there is no cursor or message
// either.
pf::SceneObject* ZuTutorialUI_Prologue::SetTargetFocusUI(pf::SceneObject* target, Callback onClickCall,
                                                       const std::string& key, bool touchPanelEndActive) {
    if (ZuTutorialUI_TouchBackBG* dimmer = p_touchBG()) dimmer->SetDefaultAlpha();
    pf::Ref<ZuTutorialUI_Prologue> self(this);
    pf::SceneObject* copy = FocusUI(
        target,
        [self, onClickCall = std::move(onClickCall), touchPanelEndActive] {
            if (!self) return;
            // Cleared before onClickCall runs. Cleared afterwards, it would wipe the message that
            // the next step sets from inside that callback.
            self->SetSystemMessage({});
            if (!touchPanelEndActive)
                if (ZuTutorialUI_TouchBackBG* dimmer = self->p_touchBG()) dimmer->SetBackgroundAlpha(DEFAULT_ALPHA);
            if (onClickCall) onClickCall();
        },
        E_DIRECTION::None);
    if (!copy) return nullptr;
    SetCursorUI(copy, 0, 0);
    SetSystemMessage(key);
    return copy;
}

void ZuTutorialUI_Prologue::SetInvenTargetFocusUI(int slot, Callback onClickCall, const std::string& key) {
    if (ZuTutorialUI_TouchBackBG* dimmer = p_touchBG()) dimmer->SetDefaultAlpha();
    InventoryRotate* ring = InventoryRotate::Instance();
    // The zero is part of the name, so slot 3 looks for "Inven_03". Only single digits fit: slot
    // 10 would look for "Inven_010".
    pf::SceneObject* target = FindUnder(ring ? ring->gameObject() : nullptr, "Inven_0" + std::to_string(slot));
    if (!target) return;
    pf::Ref<ZuTutorialUI_Prologue> self(this);
    pf::SceneObject* copy = FocusUI(
        target,
        [self, onClickCall = std::move(onClickCall)] {
            if (!self) return;
            if (ZuTutorialUI_TouchBackBG* dimmer = self->p_touchBG()) dimmer->SetBackgroundAlpha(DEFAULT_ALPHA);
            if (onClickCall) onClickCall();
        },
        E_DIRECTION::None);
    if (!copy) return;
    // A slot may be tilted by the ring it sits on; the copy is set straight relative to its new
    // parent.
    copy->transform()->SetLocalRotation(pf::Quaternion::identity);
    SetCursorUI(copy, 0, 0);
    SetSystemMessage(key);
}

void ZuTutorialUI_Prologue::SetItemPopupMakeButtonTarget(Callback onClickCall, const std::string& key,
                                                         bool touchPanelEndActive) {
    pf::SceneObject* popup = p_goItemInfo();
    if (!popup) {
        FindUnder(nullptr, "Btn_02");
        return;
    }
    // The label and the list are brought forward without a callback of their own. Only the button
    // below gets onClickCall, so only a tap there moves the step on.
    FocusUI(FindUI(popup, "Label_MakeItemList"), true);
    if (pf::SceneObject* list = FocusUI(FindUI(popup, "MakeItemList"), true))
        if (auto* panel = list->GetComponent<pf::ui::Panel>()) panel->SetSortingOrder(panel->Depth());
    SetTargetFocusUI(FindUI(popup, "Btn_02"), std::move(onClickCall), key, touchPanelEndActive);
}

void ZuTutorialUI_Prologue::SetItemMakePopupHighRankButtonTaget(int n, Callback onClickCall, const std::string& key,
                                                                bool touchPanelEndActive) {
    pf::SceneObject* crafting = PanelOf<Ingame_MakeItem>();
    // Callers count from 1 and the object names from 0: n = 1 targets "HighRankItem_0".
    SetTargetFocusUI(FindUnder(crafting, "HighRankItem_" + std::to_string(n - 1)), std::move(onClickCall), key,
                     touchPanelEndActive);
    // Has to follow SetTargetFocusUI, which places the cursor with an offset of 0, 0 and would
    // undo the shift.
    SetCursorUIPosition(25, 0);
}

void ZuTutorialUI_Prologue::SetItemMakePopupMakeButtonTarget(Callback onClickCall, const std::string& key,
                                                             bool touchPanelEndActive) {
    FocusMakeTreeCopy();
    SetTargetFocusUI(FindUnder(PanelOf<Ingame_MakeItem>(), "Btn_Make"), std::move(onClickCall), key,
                     touchPanelEndActive);
}

void ZuTutorialUI_Prologue::FocusMakeTreeCopy() {
    // The box is switched off in the copy only; the crafting panel's own tree keeps it.
    if (pf::SceneObject* tree = FocusUI(FindUnder(PanelOf<Ingame_MakeItem>(), "MakeTree"), true))
        ZuUIManager::Instance().SetSceneObjectActive(tree, "Box", false);
}

// Queues the messages and places the box beside the HUD's portrait. The place is worked out on the
// first call and reused, so later calls put the box back at the same spot even if something moved
// it in between.
void ZuTutorialUI_Prologue::SetMessageBoxUI(const std::vector<MessageInfo>& messages, Callback endCall) {
    ZuTutorialUI_Dialogue* box = p_messageBox();
    if (!box) {
        ZuLogger::LogError("[ZuTutorialUI_Prologue] no dialogue box; its messages are skipped");
        // The callback still runs, since the next step usually hangs on it and the prologue would
        // otherwise stop here.
        if (endCall) endCall();
        return;
    }
    box->AddMessage(messages, std::move(endCall));
    if (!_setMessageBoxPos) {
        Ingame_Basic* hud = Ingame_Basic::inst();
        pf::SceneObject* portrait = hud ? ZuObjectFinder::FindChild(hud->gameObject(), "SkinRenderer") : nullptr;
        if (portrait) {
            // Puts the box on the portrait in world space first. Reading its local position
            // afterwards gives the portrait's place in the coordinates of the box's own parent,
            // where the offset below is added.
            box->transform()->SetPosition(portrait->transform()->Position());
            pf::Vector2 size;
            // Either kind of collider can give the portrait's size; only width and height are
            // taken from the 3D one.
            if (auto* box = portrait->GetComponent<pf::BoxCollider2D>()) size = box->Size();
            else if (auto* box3 = portrait->GetComponent<pf::BoxCollider>()) size = {box3->Size().x, box3->Size().y};
            // Half the size reaches the portrait's edge and the constants shift from there. A 100
            // by 120 portrait gives 50 + 70 = 120 across and 60 - 50 = 10 up.
            _messageBoxPos = box->transform()->LocalPosition() +
                             pf::Vector3(size.x * 0.5f + 70.f, size.y * 0.5f - 50.f, 0.f);
        } else {
            ZuLogger::LogWarning("[ZuTutorialUI_Prologue] no portrait to place the dialogue box beside");
            // The box stays where it is, and that place is remembered as well: a portrait
            // appearing later is not looked for.
            _messageBoxPos = box->transform()->LocalPosition();
        }
        _setMessageBoxPos = true;
    }
    box->transform()->SetLocalPosition(_messageBoxPos);
}

// SetMessageBoxUI with the dimmer handling of SetTargetFocusUI around it: the alpha is reset when
// the dialogue ends, not on a tap, unless touchPanelEndActive is set.
void ZuTutorialUI_Prologue::SetProfileMessageBoxUI(const std::vector<MessageInfo>& messages, Callback endCall,
                                                   bool touchPanelEndActive) {
    if (ZuTutorialUI_TouchBackBG* dimmer = p_touchBG()) dimmer->SetDefaultAlpha();
    pf::Ref<ZuTutorialUI_Prologue> self(this);
    SetMessageBoxUI(messages, [self, endCall = std::move(endCall), touchPanelEndActive] {
        if (!self) return;
        if (!touchPanelEndActive)
            if (ZuTutorialUI_TouchBackBG* dimmer = self->p_touchBG()) dimmer->SetBackgroundAlpha(DEFAULT_ALPHA);
        if (endCall) endCall();
    });
    Ingame_Basic* hud = Ingame_Basic::inst();
    // The portrait is shown in front without a callback; the end of the dialogue moves the step
    // on.
    FocusUI(hud ? ZuObjectFinder::FindChild(hud->gameObject(), "SkinRenderer") : nullptr, true);
}

// The job only shows the blow and leaves health alone, so the loss is applied here and then
// written to the action log.
void ZuTutorialUI_Prologue::ShowEnemyAttack(int damage) {
    _job.EnemyAttack(201, ENEMY_NAME, damage);
    SetHealth(static_cast<float>(-damage));
    // The damage is formatted on its own and appended in brackets. Its {0} is the amount and {1}
    // the colour, so 12 damage reads "피해 [FF4500]12[-]" before the label turns the tags into
    // colour.
    const std::string text = LocalizationDB::StringFormat("{0}의 [FF4500]공격![-]",
                                                          "[FEE3AC]" + std::string(ENEMY_NAME) + "[-]") +
                             " (" + LocalizationDB::StringFormat("피해 [{1}]{0}[-]", std::to_string(damage), "FF4500") +
                             ")";
    if (Ingame* session = Ingame::inst()) session->eventManager->MakeActionLog(AllLogType::LOG, text, {});
}

// Adds to the current health rather than setting it: -12 takes 12 points away, a positive value
// heals. Without a live player nothing happens.
void ZuTutorialUI_Prologue::SetHealth(float value) {
    if (PlayerContext* player = Ingame::LivePlayer()) player->AddHealth(value, 0);
}

// A signed change like SetHealth; a search passes -3.
void ZuTutorialUI_Prologue::SetStamina(float value) {
    if (PlayerContext* player = Ingame::LivePlayer()) player->AddStamina(value, 0);
}

// Waits in two stages, first for the active state and then, if the object has a panel, for full
// alpha. Both are tested before the first pause, so a target that is already ready does not cost a
// poll interval.
pf::Routine ZuTutorialUI_Prologue::WaitActive(pf::SceneObject* target, bool active, Callback callback) {
    // The object can disappear between two polls, so it is held by reference and tested on each
    // pass instead of through the raw pointer.
    pf::Ref<pf::SceneObject> watched(target);
    // A missing object never shows; the wait stays, as for one that never opens.
    while (!watched || watched->ActiveSelf() != active) co_await pf::WaitForSeconds(kPollSeconds);
    // A panel can be active while still fading in, and the next step should not begin on a
    // half-visible one. If the panel disappears during the fade, the wait ends and the callback
    // still runs.
    if (auto* panel = watched ? watched->GetComponent<pf::ui::Panel>() : nullptr) {
        pf::Ref<pf::ui::Panel> shown(panel);
        while (shown && shown->Alpha() < 1.f) co_await pf::WaitForSeconds(kPollSeconds);
    }
    if (callback) callback();
}

void ZuTutorialUI_Prologue::WaitActiveSceneObject(pf::SceneObject* target, bool active, Callback callback) {
    // Lets code that is no routine itself, such as the tap in SetSearchUI, wait for a panel
    // without blocking.
    StartRoutine(WaitActive(target, active, std::move(callback)), "WaitActive");
}

// Ends as soon as health reaches the given value or passes it: from the starting 110, a target of
// 120 waits for 10 points of healing.
pf::Routine ZuTutorialUI_Prologue::WaitHeali(int health, Callback callback) {
    for (;;) {
        // Fetched anew on each pass, since the live player may change during a pause. Having none
        // counts as not healed yet.
        const PlayerContext* player = Ingame::LivePlayer();
        if (player && player->GetHealth() >= static_cast<float>(health)) break;
        co_await pf::WaitForSeconds(kPollSeconds);
    }
    if (callback) callback();
}

// Has no end of its own: it repeats until whoever runs it stops it. The key pointer is kept across
// the pauses, so its text must outlive the routine, as the string literals passed below do.
pf::Routine ZuTutorialUI_Prologue::RepeatNotice(int area, const char* key, int banner) {
    for (;;) {
        const FieldTypeDB* areas = GameDB::fieldType();
        // A missing table or area leaves the name blank, but the log line and the banner still
        // appear.
        const FieldTypeData* row = areas ? areas->Find(area) : nullptr;
        const std::string text = LocalizationDB::StringFormat(key, row ? row->Name() : std::string());
        if (Ingame* session = Ingame::inst()) session->eventManager->MakeActionLog(AllLogType::LOG, text);
        if (EventEffect* banners = EventEffect::inst())
            banners->AddNewEventEffect(static_cast<EventEffectType>(banner));
        co_await pf::WaitForSeconds(kNoticeSeconds);
    }
}

pf::Routine ZuTutorialUI_Prologue::StartNoisyUI() {
    return RepeatNotice(4, "actionlog/notice/fuss", static_cast<int>(EventEffectType::NOISY));
}

pf::Routine ZuTutorialUI_Prologue::StartGunShotUI() {
    return RepeatNotice(7, "actionlog/notice/gunshot", static_cast<int>(EventEffectType::GUN_SHOT_SOUND));
}

void ZuTutorialUI_Prologue::SetTrackEvent(ZuE_EVENT_LOG_TYPE type) {
    // Reported events are also kept here in order, repeats included.
    _reportedEvents.push_back(type);
    ZuPluginLogManager::Instance().TrackEvent_NewUser(type);
}

// --- the end ---

void ZuTutorialUI_Prologue::FinishPrologue() {
    // The flag is set before the request goes out. The answer comes later, and a second call in
    // the meantime would report the event and send the clear again.
    if (_finishing) return;
    _finishing = true;
    SetTrackEvent(ZuE_EVENT_LOG_TYPE::TutorialNickname);
    pf::Ref<ZuTutorialUI_Prologue> self(this);
    RequestDelegate::request<TutorialApi::Tutorial_Clear>(
        TutorialApi::TutorialClear(kTutorialNum),
        [self](std::optional<RequestDelegateError> error, std::optional<TutorialApi::Tutorial_Clear>) {
            // Both outcomes lead to the lobby. The scene change goes through the game manager and
            // needs nothing of this object, so it also happens when the object was gone before the
            // answer came.
            if (error) ZuLogger::LogWarning("[ZuTutorialUI_Prologue] the tutorial clear failed; the lobby loads anyway");
            // The end may take this object away: nothing of it is used after.
            if (self) self->EndTutorial(nullptr);
            ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
        });
}
