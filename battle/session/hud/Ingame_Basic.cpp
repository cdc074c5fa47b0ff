/*
 * Builds the battle HUD's widget tree, finds its parts again by path, and keeps them in step with
 * the running match. The template step and the creation step meet through child paths and anchor
 * names, so a renamed widget must change in both. Creation finds and binds the widgets, OnInit
 * fills them from the session and subscribes to its event hub, and removal takes the subscriptions
 * back. Play begins with the socket's ready reply, which starts a routine that waits for the intro
 * to end. Giving up and the prison camp check also go through the socket, and giving up has a
 * local ending for when there is none.
 */
#include "battle/session/hud/Ingame_Basic.h"

#include "battle/facade/BattleTutorial.h"
#include "battle/session/hud/HudWidgets.h"

#include <array>
#include <string_view>
#include <utility>

#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/facade/BattleTutorial.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/ActionLogUI.h"
#include "battle/panels/ChattingManager.h"
#include "battle/panels/Ingame_AliveList.h"
#include "battle/panels/Ingame_Emoji.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/PanelAllTeamPlayers.h"
#include "battle/panels/TeamScore.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/IntroEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/skills/SkillEffectManager.h"
#include "battle/session/hud/BattleKeyControl.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/panels/StatusIconPanel.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/TeamContexts.h"
#include "core/app/BackKeyControl.h"
#include "core/app/BackKeyStatus.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/PopupStyles.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/EnemyRecords.h"
#include "data/records/PlayModeExtension.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "ui/TemplateParts.h"
#include "ui/lobbykit/LobbyCustomAnchor.h"
#include "ui/popup/PopUpControl.h"
#include "ui/studio/OvikTweenButton.h"

using Duskwarden::Model::DeadReasonResult;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::PlayModeExtension;

namespace {

// StartCheckNoMove and the loop in CheckMoveRoutine both compare against this value, so the check
// stops once the player's field type differs.
constexpr int kPrisonCampFieldType = 23; // RIZERAD
// Seconds between two requests. The field is tested again only after this wait, so the routine can
// run on for up to 3 seconds after the player has left the camp.
constexpr float kCheckNoMoveInterval = 3.0f;

bool BasicIsTeamMode(int mode) { return PlayModeExtension::IsTeamMode(static_cast<PlayMode>(mode)); }
// Asked when the chat and emoji buttons are bound and again at a tap on chat, because the buttons
// are also bound when no session exists yet.
bool IsChatlessMode(int mode) {
    return mode == static_cast<int>(PlayMode::TUTORIAL) || mode == static_cast<int>(PlayMode::AI);
}
// The start routine and the no-move check ask this again after their waits, since the match can
// end while they are suspended.
bool GameEnded() { return ZuGameManager::Instance().p_modeStatus() == ZuE_GAME_MODE::PLAYEND; }
int TutorialCode() { return dw::BattleTutorialCode(); }

// The cutout-safe anchors: both horizontal sides re-attached to the same
// relative point of their target (0 left edge, 1 right edge) at these offsets.
struct CutoutAnchor {
    // Compared for exact equality with LobbyCustomAnchor::AnchorType, so case and odd spellings
    // count.
    std::string_view type;
    float relative;
    // Both sides hang on the same point, so right minus left is the width: battleAttack, from -104
    // to -4, is 100 wide.
    int left;
    int right;
};
// The size must follow the rows: one row too many does not compile, one too few leaves an empty
// row at the end. A widget whose type has no row, such as "Alive", keeps the place the template
// gave it. ActionLog is missing on purpose, as ChangeAnchors treats it apart.
constexpr std::array<CutoutAnchor, 53> kCutoutAnchors{{
    {"AliveList", 0, 560, 860},          {"battleAttack", 1, -104, -4},     {"Btn_Navi", 0, -510, -398},
    {"Btn_Team", 0, -396, -266},         {"CharacterStatus", 0, 660, 760},  {"Chatting", 0, 660, 760},
    {"CombatCommand", 1, -251, -149},    {"corpseGet", 0, 378, 478},        {"corpseItem", 0, 386, 486},
    {"EventEffect", 0, 215, 355},        {"Exhaust", 0, -165, 265},         {"fieldBtn", 1, 313, 413},
    {"fullInven", 1, 85, 185},           {"hotWater", 0, 158, 258},         {"hp", 0, -377, 277},
    {"invenCenter", 1, 414, 514},        {"invenSlot1", 1, 363, 464},       {"invenSlot2", 1, 310, 410},
    {"Inventory", 1, -250, -150},        {"LevelUp", 0, 122, 378},          {"make", 0, 176, 276},
    {"makeItemCreate", 0, -325, -225},   {"makeItemSlot", 0, -46, 60},      {"mastery", 0, -328, 228},
    {"MoveButton", 1, 283, 398},         {"navi", 0, -423, -323},           {"naviClose", 0, 431, 531},
    {"naviEn", 0, -347, -247},           {"naviInfo", 0, -387, -287},       {"naviKo", 0, -396, -296},
    {"naviOpen", 0, -178, -128},         {"PotentialButton", 1, 137, 252},  {"ProfileObject", 0, -726, -626},
    {"Rest_HP", 0, 161, 261},            {"Rest_ST", 0, 158, 258},          {"RestButton", 1, 137, 252},
    {"SkillButton", 1, -7, 108},         {"SkinShare_Capture", 0, 88, 158}, {"SkinShare_Share", 0, 88, 158},
    {"sta", 0, -244, -144},              {"StanceButton", 1, 283, 398},     {"stat", 0, -404, 304},
    {"StatAtkArrow", 0, 147, 169},       {"StatAtkLight", 0, 143, 201},     {"StatDfnArrow", 0, 201, 213},
    {"StatDfnLight", 0, 208, 266},       {"StatTwinkle", 0, 165, 239},      {"StatusIcon", 0, 768, 868},
    {"TeamPlayers", 0, -156, -1},        {"TreetNavigator", 0, 170, 270},   {"WarningWeaponMastery", 0, -244, -144},
    {"weapon", 0, -430, -330},           {"wound", 1, 80, 180},
}};

// The give-up question of each tutorial: not yet cleared, cleared.
std::pair<std::string_view, std::string_view> GiveUpMessageKeys(int tutorialCode) {
    // The Korean sentence is itself the key that OnPopupGiveup hands to LocalizationDB::Dynamic,
    // just like the at1_ names below. The returned views point at string literals, which live as
    // long as the program.
    constexpr std::string_view quitGame = "게임을 종료하시겠습니까?";
    switch (tutorialCode) {
    case 101:
        // The doubled backslash puts a backslash and an n into the key, not a line break. Once
        // this tutorial is cleared the reward offer is dropped and the plain quit question is
        // asked.
        return {"튜토리얼을 포기하시겠습니까? \\n튜토리얼을 클리어하면 [00A0FF]50다이아[-]를 받을 수 있습니다.", quitGame};
    case 201:
        return {"at1_mission_popup_quit1", "at1_mission_popup_quit2"};
    case 202:
        return {"at2_mission_popup_quit1", "at2_mission_popup_quit2"};
    case 301:
        return {"wt_mission_popup_quit1", "wt_mission_popup_quit2"};
    default:
        // Any other code gets the same question whether a tutorial was cleared or not.
        return {quitGame, quitGame};
    }
}

using dw::hud::ComponentAt;
using dw::hud::ObjectAt;
void SetActive(pf::SceneObject* object, bool active) {
    // A missing widget means nothing to do, so callers can pass lookup results straight in.
    if (object) object->SetActive(active);
}
void SetGray(pf::ui::Sprite* sprite, bool gray) {
    if (sprite) sprite->SetGray(gray);
}

// --- the template's widgets ---
pf::SceneObject* Child(pf::SceneObject& parent, std::string name) {
    return pf::CreateChild(parent, std::move(name), pf::TemplateRoot::UI);
}
// Walks the path one name at a time, reusing a child that exists and creating one that does not,
// where ObjectAt would return null. With Btn_Alive already built,
// "InfoCommand/Buttons/Btn_Alive/label" adds just the label. An empty path gives the root itself.
pf::SceneObject* Path(pf::SceneObject& root, std::string_view path) {
    pf::SceneObject* at = &root;
    while (!path.empty()) {
        // On the last name there is no slash: find gives npos, and substr(0, npos) takes all that
        // is left.
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        pf::Transform* existing = at->transform()->Find(name);
        at = existing ? existing->gameObject() : Child(*at, std::string(name));
        // The npos case must be told apart: npos + 1 wraps to 0, so substr would return the same
        // name again and the loop would never end.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}
// The top bar's buttons stand in a row along the screen's top left edge,
// `slot` places from the corner (their parents stay at the HUD's middle).
pf::SceneObject* TopBarButton(pf::SceneObject& root, std::string_view parent, const char* name, int slot) {
    // Slot 0 lies at x = -585 and each further slot 100 to the right, so slot 4 lies at -585 + 400
    // = -185.
    constexpr float kLeftX = -585.f;
    constexpr float kStep = 100.f;
    constexpr float kRowY = 320.f;
    pf::SceneObject* button = dw::templates::Hit<pf::ui::Sprite>(*Path(root, parent), name,
                                                                 kLeftX + kStep * static_cast<float>(slot), kRowY, 90,
                                                                 60, 5, pf::TemplateRoot::UI)
                                  ->gameObject();
    // The bind helper in FindPanelWidgets looks for this component; a button without it would get
    // no click callback.
    button->AddComponent<OvikTweenButton>();
    return button;
}

} // namespace

// --- the template ---

void Ingame_Basic::BuildTemplate(pf::SceneObject& root) {
    // _OnCreate reads this panel back from the root as BasicPanel.
    root.AddComponent<pf::ui::Panel>();
    BuildPanelWidgets(root);
    BuildStatusWidgets(root);
    BuildInventoryWidgets(root);
    BuildCommandWidgets(root);
    BuildMessageWidgets(root);
    auto* hud = root.AddComponent<Ingame_Basic>();
    // Engages the optional even when no anchor is found. ChangeAnchors takes an unset list as an
    // error and an empty one as nothing to move.
    hud->customAnchors.emplace();
    // Runs after all the build steps, because an anchor added later would not be in the list and
    // would stay put on a cutout display.
    for (LobbyCustomAnchor* anchor : root.GetComponentsInChildren<LobbyCustomAnchor>(true))
        hud->customAnchors->emplace_back(anchor);
}

void Ingame_Basic::AddCustomAnchor(pf::SceneObject& widget, std::string anchorType) {
    // The type is the key into kCutoutAnchors; it has no effect until ChangeAnchors runs on a
    // display with a cutout.
    widget.AddComponent<LobbyCustomAnchor>()->AnchorType = std::move(anchorType);
}

void Ingame_Basic::BuildPanelWidgets(pf::SceneObject& root) {
    // This widget carries the alpha that SetAlphaInfoCommandPanel sets, and the siren icon is
    // looked up from it.
    Path(root, "InfoCommand")->AddComponent<pf::ui::Widget>();
    AddCustomAnchor(*TopBarButton(root, "InfoCommand/Buttons", "Btn_Alive", 0), "Alive");
    Path(root, "InfoCommand/Buttons/Btn_Alive/label")->AddComponent<pf::ui::Label>();
    AddCustomAnchor(*TopBarButton(root, "InfoCommand/Buttons", "Btn_Chat", 1), "Chat");
    // The button sits one level deeper than the chat button, under the Emoji object that
    // Ingame_Emoji::BuildContent fills further down.
    AddCustomAnchor(*TopBarButton(root, "InfoCommand/Buttons/Emoji", "Btn_Emoji", 2), "Emoji");
    AddCustomAnchor(*TopBarButton(root, "InfoCommand", "Btn_Team", 3), "Btn_Team");
    AddCustomAnchor(*TopBarButton(root, "InfoCommand", "Btn_Navi", 4), "Btn_Navi");
    Path(root, "InfoCommand/LeftTime/SrirenIcon")->AddComponent<pf::ui::Sprite>();
    // The field's picture between the status at the left and the inventory
    // ring at the right: a tap on it searches the area. It lies under every
    // control (no widget of its own).
    dw::templates::Place(root, "SearchCollider", -110.f, 10.f, pf::TemplateRoot::UI)
        ->AddComponent<pf::BoxCollider>()
        ->SetSize({560.f, 300.f, 0.f});
    Path(root, "TeamScore");
    Path(root, "TeamBuff/desc")->AddComponent<pf::ui::Label>();
    Path(root, "TeamBuff/atk/desc")->AddComponent<pf::ui::Label>();
    Path(root, "TeamBuff/def/desc")->AddComponent<pf::ui::Label>();
    Path(root, "TeamDesc/desc")->AddComponent<pf::ui::Label>();
    Path(root, "TeamTagSlayer")->SetActive(false);
    // Each name serves as child path and anchor type at once. "TreetNavigator" is spelled the same
    // way in kCutoutAnchors and FindPanelWidgets, so correcting it in one place alone would break
    // the lookup or the cutout shift.
    for (const char* view : {"TeamPlayers", "TreetNavigator", "ActionLog"}) {
        pf::SceneObject* object = Path(root, view);
        object->AddComponent<pf::ui::Widget>();
        AddCustomAnchor(*object, view);
    }
    Path(root, "ActionLog/ActionLog");
    // _OnCreate looks for the inner object of this pair and sets up the skill cut-in on it.
    Path(root, "SkillEffect/SkillEffect");
    ActionLogUI::BuildHudFeeds(*Path(root, "ActionLog"));
    // The kinds of the default emoticon set's pictures.
    Ingame_Emoji::BuildContent(*Path(root, "InfoCommand/Buttons/Emoji"), {"Hello", "Thanks", "Sorry", "Angry", "Comeon"});
    TeamScore::Build(*Path(root, "TeamScore"));
}

// --- creation, initialisation, opening, removal ---

void Ingame_Basic::_OnCreate() {
    ZuUIManager::Instance().CreateSceneUI();
    SetOption(Options::Static);
    // Back key calls reach the HUD through IsBackKeyActive and OnBackKey.
    BackKeyControl::RegisterTarget(dw::BackKeyTarget::Basic, this, this);
    // A PLAYEND left over from the previous match would make GameEnded true, and then neither the
    // opening of the panels nor the give-up question would go ahead.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    trBasicPanel = gameObject();
    BasicPanel = gameObject()->GetComponent<pf::ui::Panel>();
    FindPanelWidgets();
    InitInventory();
    FindStatusWidgets();
    InitCommands();
    isBattleStatus = false;
    FieldBtnActive(true);
    CombatBtnActive(false);

    FindMessageWidgets();

    // The popup is a sibling of the HUD, not a child, so the search goes through the parent. A HUD
    // with no parent or no such sibling is still created, without this popup being set up.
    if (pf::Transform* parent = gameObject()->transform()->parent()) {
        if (pf::Transform* popupAt = parent->Find("PopUp")) {
            if (auto* popup = popupAt->gameObject()->GetComponent<PopUpControl>()) {
                // The instance is set before its objects are connected, and OnPopupGiveup later
                // asks through PopUpControl::inst().
                PopUpControl::SetInstance(popup);
                popup->InitConnectObject();
            }
        }
    }
    skillEffectManager = ObjectAt(gameObject(), "SkillEffect/SkillEffect");
    // OnInit and SkillEffectPlay later fetch the SkillEffectManager component from this same
    // object.
    if (skillEffectManager) SkillEffectManager::InitOn(*skillEffectManager);
    ChangeAnchors();
}

void Ingame_Basic::FindPanelWidgets() {
    pf::SceneObject* root = gameObject();
    InfoCommand = ComponentAt<pf::ui::Widget>(root, "InfoCommand");
    const Ingame* session = Ingame::inst();
    // With no session or no game the mode is unknown, and chat counts as allowed; OnClickChat
    // checks the mode again at the tap.
    const bool chatAllowed = !session || !session->game || !IsChatlessMode(session->game->mode);
    // Ties a button to a member function. A path without an OvikTweenButton is passed over
    // silently, and the callback keeps a plain pointer to the HUD.
    const auto bind = [root](std::string_view path, void (Ingame_Basic::*method)(), Ingame_Basic* self) {
        if (auto* button = ComponentAt<OvikTweenButton>(root, path))
            button->SetClickCallback(pf::ui::EventDelegate([self, method] { (self->*method)(); }));
    };
    bind("InfoCommand/Buttons/Btn_Alive", &Ingame_Basic::OnClickAliveList, this);
    aliveCount = ComponentAt<pf::ui::Label>(root, "InfoCommand/Buttons/Btn_Alive/label");
    // In the tutorial and AI modes both buttons stay on the bar but do nothing when tapped.
    if (chatAllowed) {
        bind("InfoCommand/Buttons/Btn_Chat", &Ingame_Basic::OnClickChat, this);
        bind("InfoCommand/Buttons/Emoji/Btn_Emoji", &Ingame_Basic::OnClickEmoji, this);
    }
    teamViewButton = ComponentAt<pf::ui::Sprite>(root, "InfoCommand/Btn_Team");
    bind("InfoCommand/Btn_Team", &Ingame_Basic::OnClickTeamPlayers, this);
    navigatorViewButton = ComponentAt<pf::ui::Sprite>(root, "InfoCommand/Btn_Navi");
    bind("InfoCommand/Btn_Navi", &Ingame_Basic::OnClickNavigator, this);
    if (InfoCommand) sirenIcon = ComponentAt<pf::ui::Sprite>(InfoCommand->gameObject(), "LeftTime/SrirenIcon");
    searchCollider = ObjectAt(root, "SearchCollider");
    teamScore = ObjectAt(root, "TeamScore");
    teamBuff = ObjectAt(root, "TeamBuff");
    // If TeamBuff itself is missing, ComponentAt gets a null root and gives null, so these three
    // lookups need no test of their own.
    teamBuffDesc = ComponentAt<pf::ui::Label>(teamBuff.Get(), "desc");
    teamBuffAtkDesc = ComponentAt<pf::ui::Label>(teamBuff.Get(), "atk/desc");
    teamBuffDefDesc = ComponentAt<pf::ui::Label>(teamBuff.Get(), "def/desc");
    teamDesc = ComponentAt<pf::ui::Label>(root, "TeamDesc/desc");
    tagSlayer = ObjectAt(root, "TeamTagSlayer");
    teamView = ObjectAt(root, "TeamPlayers");
    navigatorView = ObjectAt(root, "TreetNavigator");
    actionLogUI = ObjectAt(root, "ActionLog/ActionLog");
}

void Ingame_Basic::OnInit() {
    IngamePanelManager::Instance().deactiveAllPopupPanel();
    dw::BackKeyStatusInScence() = BackKeyStatus::NONE;
    if (InventoryRotate* ring = InventoryRotate::Instance()) ring->isRotateOn = true;
    SetGray(sirenIcon.Get(), true);
    SetRememberButton(false, 0);

    Ingame* session = Ingame::inst();
    PlayerContext* player = session ? session->player.get() : nullptr;
    // While a tutorial is running, the inventory, equipment, character and health status are not
    // filled from the session here.
    const bool showCharacter = player && player->fieldCharacter && !dw::TutorialRunning();
    if (showCharacter) FillInventorySlots(*player);
    if (EffectManager* effects = EffectManager::inst()) {
        effects->StopLantern();
        effects->StopAttackEffect();
    }
    if (Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::inst()) navigator->Init();
    // Stands for "no match" and goes on to InitButtons and the team test below when there is no
    // session or no game.
    int mode = static_cast<int>(PlayMode::NONE);
    if (session && session->game) {
        mode = session->game->mode;
        if (showCharacter) {
            FillInventorySlots(*player);
            UpdateEquipments(player->equipments.get());
            InitFieldCharacter(*player->fieldCharacter);
            if (SkillEffectManager* cutIn = skillEffectManager ? skillEffectManager->GetComponent<SkillEffectManager>()
                                                               : nullptr)
                cutIn->SetCharacter(player->SkinType());
            SetStatus(static_cast<int>(player->fieldCharacter->characterHealthStatus));
        }
        SetAliveCount(session->game->GetAliveCount());
        // The hub is kept here before subscribing, because UnsubscribeAll relies on this member
        // and not on the session, which may be gone by then.
        subscribedHub_ = session->eventManager;
        SubscribeSessionEvents(*subscribedHub_);
    } else {
        // Without a match the HUD stays up as a solo HUD with nothing to show.
        ZuLogger::LogError("[Ingame_Basic.OnInit] no battle session: the HUD shows no match");
    }

    if (teamDesc) teamDesc->SetText("");
    InitButtons(mode);
    // Without a team there is just the navigator view: the score and slayer mark are hidden, and
    // so is the navigator's button, as there is no other view to switch to.
    if (!BasicIsTeamMode(mode)) {
        SetActive(teamScore.Get(), false);
        SetButtonTeamNavi(false);
        SetActive(tagSlayer.Get(), false);
        if (navigatorViewButton) SetActive(navigatorViewButton->gameObject(), false);
        return;
    }
    SetSlayer();
    // Team modes open on the team list, with the navigator one tap away.
    SetButtonTeamNavi(true);
    // The mode number alone does not give access to the scores, so the score board and team
    // inventory are filled only if the game really is a TeamGameContext.
    if (auto* team = dynamic_cast<TeamGameContext*>(session->game.get())) {
        SetActive(teamScore.Get(), true);
        if (TeamScore* score = teamScore ? teamScore->GetComponent<TeamScore>() : nullptr)
            score->Init(team->GetTeamNumber(), team->GetOtherTeamNumber(), TeamScore::DefaultGoalScore,
                        team->GetMyTeamScore(), team->GetOtherTeamScore());
        if (PanelAllTeamPlayers* view = PanelAllTeamPlayers::Built("UpdateTeamInventory"))
            view->UpdateTeamInventory(team->teamInventory.items);
    }
}

void Ingame_Basic::FillInventorySlots(const PlayerContext& player) {
    // With no inventory the slots are left as they are. Otherwise the capacity is passed on before
    // the items.
    if (!player.inventory) return;
    initInventoryItems(player.inventory->capacity);
    SetItem(player.inventory->FieldItems);
}

// The first 23 rows of the event table, in table order.
void Ingame_Basic::SubscribeSessionEvents(IngameEventManager& hub) {
    // The handlers below capture this HUD as a plain pointer, so they must be off the hub before
    // the HUD goes away.
    SubscribeStatusEvents(hub);
    Listen(hub.OnUpdateInventory, [this](const Duskwarden::Model::Inventory& inventory) { UpdateInventory(inventory); });
    Listen(hub.OnUpdateSkillStatus, [this](CharacterSkillContext& context) { OnUpdateSkillStatus(context); });
    Listen(hub.OnStartSkillCooltime, [this](const SkillData& data, float cooltime, float initial, int stack, int max) {
        OnStartButtonCooltime(data, cooltime, initial, stack, max);
    });
    Listen(hub.OnChangeSkillButton, [this](const SkillData& data, const std::string& name, const std::string& icon) {
        OnChangeSkillButton(data, name, icon);
    });
    Listen(hub.OnUpdateSkillAppearance, [this](CharacterSkillContext& context) { OnChangeSkillButtonAppearance(context); });
    Listen(hub.OnUseItem, [this](const ItemData* item, float health, float stamina) { ResultUseItem(item, health, stamina); });
    Listen(hub.OnUpdateBattle, [this] { ReplaceAttackButtons(); });
    Listen(hub.OnFieldStatusActivated, [this](const Duskwarden::Model::FieldStatusNoti& n) { DisableRestButton(n); });
    Listen(hub.OnFieldStatusDeactivated, [this](const Duskwarden::Model::FieldStatusNoti& n) { EnableRestButton(n); });
    Listen(hub.OnFieldEffectForceDeactivated, [this] { EnableForceRestButton(); });
    Listen(hub.OnStatusEffectActivated, [this](StatusEffectContext& effect) { OnDisableBtn(effect); });
    Listen(hub.OnStatusEffectDeactivated, [this](int type) { OnEnableBtn(type); });
    // OnInit also calls SetSlayer directly in team modes, so the mark does not have to wait for
    // the first enemy update.
    Listen(hub.OnEnemyUpdated, [this] { SetSlayer(); });
    InitDebuffEffect(hub);
}

void Ingame_Basic::OnOpened() {
    if (PanelStatusIcon* strip = PanelStatusIcon::inst()) strip->Reposition();
}

// Without this the hub would go on calling handlers that point to a removed HUD.
void Ingame_Basic::_OnRemove() { UnsubscribeAll(); }

void Ingame_Basic::UnsubscribeAll() {
    // The hub outlives its session, so the handlers can be taken back even
    // when the session has already ended.
    if (subscribedHub_)
        for (auto& unsubscribe : unsubscribers_) unsubscribe();
    // Emptying the list and dropping the hub makes a second call harmless and lets a later OnInit
    // start from an empty list.
    unsubscribers_.clear();
    subscribedHub_.reset();
}

// --- the display cutout ---

void Ingame_Basic::ChangeAnchors() {
    // Without the cutout setting, every widget keeps the anchors of the template.
    if (!ZuUserConfig::Instance().GetDisplayCutout()) return;
    if (!customAnchors) {
        ZuLogger::LogError("[Ingame_Basic.ChangeAnchors] customAnchors is null");
        return;
    }
    for (const pf::Ref<LobbyCustomAnchor>& entry : *customAnchors) {
        LobbyCustomAnchor* anchor = entry.Get();
        // An entry can outlive its widget and then gives null.
        if (!anchor) continue;
        // The action log needs the eight-value form of SetAnchor, while a table row holds one
        // relative point and two offsets, so it is placed here by hand.
        if (anchor->AnchorType == "ActionLog") {
            anchor->SetAnchor(0.5f, 0.5f, 0.f, 0.f, -50, 50, 80, 180);
            continue;
        }
        for (const CutoutAnchor& row : kCutoutAnchors) {
            if (row.type != anchor->AnchorType) continue;
            // The same relative point is passed for both sides. MoveButton gives SetAnchor(1, 1,
            // 283, 398): both sides hang on the target's right edge, 115 apart.
            anchor->SetAnchor(row.relative, row.relative, row.left, row.right);
            break;
        }
    }
}

// --- the top bar ---

void Ingame_Basic::InitButtons(int mode) {
    if (teamViewButton) SetActive(teamViewButton->gameObject(), BasicIsTeamMode(mode));
    // The guided practice match shows neither the quick inventory nor the remembered boxes.
    if (mode == static_cast<int>(PlayMode::TUTORIAL) && dw::TutorialRunning())
        SetActive(quick_and_remember_parent_obj.Get(), false);
}

// Shows exactly one of the two views and grays the button of the hidden one. With true, the team
// list is active and its button coloured, while the navigator is off and its button gray.
void Ingame_Basic::SetButtonTeamNavi(bool isTeamView) {
    SetActive(teamView.Get(), isTeamView);
    SetGray(teamViewButton.Get(), !isTeamView);
    SetActive(navigatorView.Get(), !isTeamView);
    SetGray(navigatorViewButton.Get(), isTeamView);
}

void Ingame_Basic::OnClickTeamPlayers() {
    ZuLogger::Debug("[Ingame_Basic] OnClickTeamPlayer");
    SetButtonTeamNavi(true);
}

void Ingame_Basic::OnClickNavigator() {
    ZuLogger::Debug("[Ingame_Basic] OnClickNavigator");
    const Ingame* session = Ingame::inst();
    // Only team modes have the team list, so only there is its log cleared when the player
    // switches away from it.
    if (session && session->game && BasicIsTeamMode(session->game->mode))
        if (PanelAllTeamPlayers* view = PanelAllTeamPlayers::Built("ClearLog")) view->ClearLog();
    SetButtonTeamNavi(false);
}

void Ingame_Basic::OnClickAliveList() {
    // The test comes before the click sound, so a refused tap is silent.
    if (!IsReadySearch()) return;
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_WEAK);
    if (Ingame_AliveList* list = Ingame_AliveList::inst()) list->openPopup();
}

void Ingame_Basic::OnClickChat() {
    if (!IsReadySearch() || dw::TutorialRunning()) return;
    const Ingame* session = Ingame::inst();
    // Catches a chatless match whose session was not there yet when the buttons were bound.
    if (session && session->game && IsChatlessMode(session->game->mode)) return;
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_WEAK);
    if (ChattingManager* chat = ChattingManager::inst()) chat->openPopup();
}

void Ingame_Basic::OnClickEmoji() {
    if (Ingame_Emoji* emoji = Ingame_Emoji::inst()) emoji->OpenSelectEmoji();
}

void Ingame_Basic::SetAlphaInfoCommandPanel(float alpha) {
    if (InfoCommand) InfoCommand->SetAlpha(alpha);
}

void Ingame_Basic::SkillEffectPlay(const std::string& skillName) {
    // The component is fetched at each call; if the object or the component is missing, the skill
    // simply has no cut-in.
    if (SkillEffectManager* cutIn = skillEffectManager ? skillEffectManager->GetComponent<SkillEffectManager>() : nullptr)
        cutIn->Play(skillName);
}

// --- the start of the game ---

void Ingame_Basic::ReadyGame() {
    Ingame_Socket* socket = Ingame_Socket::instance();
    // Without a socket there is no ready reply, so the game is not started from here.
    if (!socket) return;
    // The reply may come after the HUD is destroyed. The reference then gives null, while the key
    // control, which does not belong to the HUD, is still set up.
    pf::Ref<Ingame_Basic> self(this);
    socket->Ready([self](bool wasStarted) {
        if (!wasStarted) return;
        if (auto* keys = dw::RoleOf<dw::BattleKeyControl>()) keys->InitKeyControl();
        if (Ingame_Basic* hud = self.Get()) hud->StartGame(false);
    });
}

void Ingame_Basic::StartGame(bool fromTitle) {
    if (wasStartGame) {
        ZuLogger::Debug("already was started game");
        return;
    }
    // Set before the routine runs, so a second ready reply during the intro wait does not start a
    // second routine.
    wasStartGame = true;
    ZuLogger::Debug("StartGame");
    StartRoutine(StartGameRoutine(fromTitle), "StartGame");
}

pf::Routine Ingame_Basic::StartGameRoutine(bool fromTitle) {
    if (Ingame* session = Ingame::inst(); session && session->game)
        session->game->gameStatus = GameContext::IngameStatus::Idle;
    // The intro may end with its object while the HUD waits: it is looked up anew each frame.
    while (IntroEffect* intro = IntroEffect::Instance()) {
        // The wait ends in two ways: the intro is gone, or it still exists but has stopped
        // playing. In the second case it is cleared below.
        if (!intro->isPlaying()) break;
        co_await pf::NextFrame{};
    }
    if (IntroEffect* intro = IntroEffect::Instance()) intro->Clear(fromTitle);
    // The match may have ended during the intro; then no panels open and no log line is written.
    if (GameEnded()) co_return;
    if (!dw::TutorialRunning()) IngamePanelManager::Instance().openAllStaticPanel();

    // Looked up again, because the session found at the top may have been replaced or ended while
    // the routine waited.
    Ingame* session = Ingame::inst();
    if (!fromTitle) {
        // A fresh start logs that the passages have opened; a player who joins later skips this
        // line.
        if (session) session->eventManager->MakeActionLog(AllLogType::LOG, LocalizationDB::Dynamic("통로가 개방되었습니다."), "");
        co_return;
    }
    // Joined a game already running: the prison camp may be holding the player.
    if (session && session->player)
        StartCheckNoMove(session->player->currentFieldType, session->player->fieldCharacter->deadCount);
}

// --- giving up ---

bool Ingame_Basic::IsBackKeyActive(dw::BackKeyTarget /*kind*/) const { return IsOpened(); }
// The kind is ignored, as the HUD registers itself for the Basic target alone.
void Ingame_Basic::OnBackKey(dw::BackKeyTarget /*kind*/) { OnPopupGiveup(); }

void Ingame_Basic::OnPopupGiveup() {
    if (GameEnded()) return;
    PopUpControl* popup = PopUpControl::inst();
    if (!popup) {
        ZuLogger::LogError("[Ingame_Basic.OnPopupGiveup] no popup to ask with");
        return;
    }
    // Read once and captured, so the answer is handled for the tutorial the question was about,
    // even if the code changes while the popup is open.
    const int code = TutorialCode();
    const auto* tutorial = dw::RoleOf<dw::BattleTutorial>();
    // The names follow the order of the returned pair. For code 201 an uncleared tutorial asks
    // with at1_mission_popup_quit1 and a cleared one with at1_mission_popup_quit2; with no
    // tutorial at all, the uncleared text is used.
    const auto [notCleared, whenCleared] = GiveUpMessageKeys(code);
    const std::string message =
        LocalizationDB::Dynamic(tutorial && tutorial->IsIngameTutorialCleared() ? whenCleared : notCleared);
    pf::Ref<Ingame_Basic> self(this);
    popup->CustomSimplePopup(PopUpControl::ButtonCountType::TWO, PopUpControl::PopupTitleType::DEFAULT, LocalizationDB::Dynamic("알림"),
                             message, "예", "아니오",
                             [self, code] {
                                 // These two tutorials hide their own UI first, and do so even if
                                 // the HUD has gone in the meantime.
                                 if (code == 201 || code == 202)
                                     if (auto* guide = dw::RoleOf<dw::BattleTutorial>()) guide->HideTutorialUI();
                                 if (Ingame_Basic* hud = self.Get()) hud->OnClickGiveUp();
                             },
                             {});
}

void Ingame_Basic::OnClickGiveUp() {
    // The scenario is released on both routes, before the game is left through the socket or ended
    // locally.
    if (auto* tutorial = dw::RoleOf<dw::BattleTutorial>()) tutorial->ReleaseScenario();
    ZuLogger::Debug("[OnClickGiveUp]");
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN_WEAK);
    const DeadReasonResult reason(DeadReasonResult::Type::GiveUp);
    if (Ingame_Socket* socket = Ingame_Socket::instance()) {
        // With a socket, nothing is closed here and PLAYEND is not set; those steps belong to the
        // local ending below.
        socket->ExitGame(reason, {});
        return;
    }
    // A local tutorial battle: no server to tell, the client ends the game.
    SetActive(searchCollider.Get(), false);
    ZuLogger::Debug("[ExitRoom SUCCESS]");
    // A rest still in progress is ended before the defeat is shown.
    if (CastingUI* casting = CastingUI::Instance(); casting && casting->GetRestStatus(false)) casting->OnEventEndRest();
    if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->Close();
    GameOverEffect::ShowDefeat(reason);
    // From here on GameEnded is true, which stops the waiting routines and keeps the give-up
    // question from opening again.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
}

// Leaves at once, without a question. Unlike OnClickGiveUp it has no local ending, so without a
// socket nothing happens.
void Ingame_Basic::OnExitGame() {
    if (Ingame_Socket* socket = Ingame_Socket::instance())
        socket->ExitGame(DeadReasonResult(DeadReasonResult::Type::GiveUp), {});
}

// --- the prison camp's no-move check ---

void Ingame_Basic::StartCheckNoMove(int fieldType, int DeadCount) {
    // A player who has not died yet is not checked: a count of 0 returns here, 1 or more goes on.
    if (DeadCount < 1) return;
    const Ingame* session = Ingame::inst();
    if (session && (!session->game || !BasicIsTeamMode(session->game->mode))) return;
    if (fieldType != kPrisonCampFieldType) return;
    // Ends a check that is still running, so that only one sends requests; the new one starts with
    // both warnings unshown.
    StopCheckMove();
    coCheckMove = StartRoutine(CheckMoveRoutine(), "CheckMove");
}

void Ingame_Basic::StopCheckMove() {
    if (coCheckMove.IsRunning()) StopRoutine(coCheckMove);
    // Drops the handle as well, so a later call finds nothing to stop.
    coCheckMove = {};
}

pf::Routine Ingame_Basic::CheckMoveRoutine() {
    // Each warning shows at most once per check.
    auto shown = std::make_shared<std::pair<bool, bool>>(false, false);
    // A reply may arrive after the routine or the HUD has ended. The callback therefore holds a
    // checked reference to the HUD and shares ownership of the two flags.
    pf::Ref<Ingame_Basic> self(this);
    for (;;) {
        // The request goes out before the first wait, so the first check happens at once. With no
        // socket this round is skipped and the loop carries on.
        if (Ingame_Socket* socket = Ingame_Socket::instance())
            socket->SendCheckNoMove([self, shown](int remainCount) {
                Ingame_Basic* hud = self.Get();
                // Counts above 4 are ignored. Replies of 5, 4, 3, 2 give nothing, the first
                // warning, nothing, then the second; a first reply of 1 shows both in a row.
                if (!hud || remainCount > 4) return;
                if (!shown->first) {
                    hud->SetWarnningMsg("메이지가 당신을 지켜보고 있습니다.");
                    shown->first = true;
                }
                if (remainCount <= 2 && !shown->second) {
                    hud->SetWarnningMsg("당장 지하통로에서 벗어나세요!");
                    shown->second = true;
                }
            });
        co_await pf::WaitForSeconds(kCheckNoMoveInterval);
        // The session is fetched anew after each wait, as it may have ended meanwhile. A finished
        // match, a missing player or another field type ends the check.
        const Ingame* session = Ingame::inst();
        if (GameEnded() || !session || !session->player || session->player->currentFieldType != kPrisonCampFieldType)
            break;
    }
}
