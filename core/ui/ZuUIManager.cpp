/*
 * Drives which screen the player sees: it moves between screens and tabs, routes the back key, and
 * loads, registers and destroys screens. Two registries keyed by ZuE_UI_SCENE hold the state:
 * scene screens, which CreateSceneUI resets for the scene being entered, and global screens, which
 * live under "UI_Global". Requests pass through ChangeScene, which may refuse or correct them
 * before it touches any screen, and which reads the current screen and part until its last steps.
 * CreateSceneUI has to run early in a scene, since it makes the root and camera that later loads
 * attach to. Registry slots can go empty when a screen is destroyed, so lookups test the slot as
 * well as the key.
 */
#include "core/ui/ZuUIManager.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "core/app/CoreResources.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/TechnologyDrawEvents.h"
#include "core/ui/ZuUIPopupManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/OrderedMap.h"
#include "platform/ui/Anchor.h"
#include "core/app/CoreBattleSockets.h"
#include "core/app/CorePlayerData.h"
#include "core/app/CoreStoryMode.h"
#include "core/app/CoreTutorial.h"
#include "core/app/Roles.h"

namespace {

using Scene = ZuE_UI_SCENE;
using Part = ZuE_UI_PART;

struct ScreenTemplate {
    Scene id;
    std::string_view name;
};

// The shared list passes four arguments per screen and only the first two are used here. The
// header expands the same list into the typed accessors, so a screen added to the list gets its
// template row and its accessor together.
#define DW_UI_SCREEN_TEMPLATE_(id, templateName, accessor, cls) ScreenTemplate{Scene::id, templateName},
constexpr ScreenTemplate kScreenTemplates[] = {
    ScreenTemplate{Scene::S_StartSceneUI, "UIS_StartSceneUI"},
    DW_UI_LOBBY_SCREENS(DW_UI_SCREEN_TEMPLATE_)};
#undef DW_UI_SCREEN_TEMPLATE_

// A global screen can have a different template in the start scene; LoadUIGlobal picks one of the
// two names at the moment it loads.
struct GlobalTemplate {
    Scene id;
    std::string_view name;
    std::string_view startSceneName;
};

#define DW_UI_GLOBAL_TEMPLATE_(id, templateName, startTemplate, accessor, cls) \
    GlobalTemplate{Scene::id, templateName, startTemplate},
constexpr GlobalTemplate kGlobalTemplates[] = {DW_UI_GLOBAL_SCREENS(DW_UI_GLOBAL_TEMPLATE_)};
#undef DW_UI_GLOBAL_TEMPLATE_

// Entering the start or lobby scene rebuilds these on first use; a battle
// scene keeps the loading overlay and the door (they cover the load).
constexpr std::initializer_list<Scene> kGlobalsRebuiltOnEntry = {
    Scene::G_MessageBox, Scene::G_MessageBox_Input, Scene::G_MessageBox_Input_Purchase, Scene::G_Loading,
    Scene::G_FadeInOut,  Scene::G_Door,             Scene::G_TooltipBox,                Scene::G_LobbyGlobalUI};
constexpr std::initializer_list<Scene> kGlobalsDroppedForBattle = {
    Scene::G_MessageBox, Scene::G_MessageBox_Input, Scene::G_MessageBox_Input_Purchase,
    Scene::G_TooltipBox, Scene::G_FadeInOut,        Scene::G_LobbyGlobalUI};

// Loaded with the lobby scene, in this order.
constexpr Scene kLobbyScreensLoadedAtOnce[] = {Scene::L_Lobby, Scene::L_GameWaiting, Scene::L_ZovuzaPass_Archive};

// The technology screen's draw tabs, in the order a request searches them.
constexpr Part kTechnologyTabs[] = {Part::L_Technology_Event, Part::L_Technology_ConfirmedPickUp,
                                    Part::L_Technology_Season, Part::L_Technology_Zovuza};
constexpr int kSeasonRoulette = 1;
constexpr int kZovuzaRoulette = 2;

// The first two strings are display text and go through LocalizationDB::Dynamic. The two below
// them are game text keys and go to ShowMessageFromGameText.
const char kQuitMessage[] = "게임을 종료하시겠습니까?";
const char kQuitTitle[] = "종료";
const char kTeamRoomToLobbyKey[] = "LOBBY_START_READY_TEAM_SP_01";
const char kTeamRoomElsewhereKey[] = "LOBBY_START_READY_TEAM_SP_02";

// Null means the id cannot be loaded from a template. ChangeScene tests this first, because LoadUI
// throws for such an id.
const ScreenTemplate* FindScreenTemplate(Scene id) {
    for (const ScreenTemplate& row : kScreenTemplates)
        if (row.id == id) return &row;
    return nullptr;
}

// The two tests below compare this index with the numeric value of ZuE_GAMESCENE_TYPE, so they
// hold only while the enum values equal the scenes' build indexes.
int ActiveBuildIndex() {
    pf::Scene* active = pf::SceneManager::GetActiveScene();
    return active ? active->BuildIndex() : -1;
}

bool InStartScene() { return ActiveBuildIndex() == static_cast<int>(ZuE_GAMESCENE_TYPE::StartScene); }
bool InLobbyScene() { return ActiveBuildIndex() == static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene); }

// A slot's owner may be a component or the scene object itself, as SetStartSceneUI allows both. An
// empty owner fails both casts and gives null.
template <class I>
pf::SceneObject* ObjectOf(const dw::LiveSlot<I>& slot) {
    auto* component = dynamic_cast<pf::Component*>(slot.Owner());
    if (component) return component->gameObject();
    return dynamic_cast<pf::SceneObject*>(slot.Owner());
}

void DestroyObjectOf(pf::Object* owner) {
    // Destroying only the component would leave its object in the scene, so the owner is first
    // widened to the whole object. A null owner does nothing.
    if (auto* component = dynamic_cast<pf::Component*>(owner)) owner = component->gameObject();
    if (owner) pf::Destroy(owner);
}

void Place(pf::SceneObject* object, pf::SceneObject* parent) {
    object->transform()->SetParent(parent ? parent->transform() : nullptr, false);
    object->transform()->SetLocalPosition(pf::Vector3{0.0f, 0.0f, 0.0f});
}

// Calling an empty std::function throws, so an unset hook answers with the caller's default
// instead.
bool Hook(const std::function<bool()>& hook, bool whenEmpty) { return hook ? hook() : whenEmpty; }

} // namespace

struct ZuUIManager::Registries {
    // In insertion order: the order global screens are told and asked.
    pf::OrderedMap<int, dw::LiveSlot<dw::IUIGlobal>> globals;
    // A key may stand with an empty slot: known to the scene, not loaded.
    pf::OrderedMap<int, dw::LiveSlot<dw::IUIScene>> scenes;
};

ZuUIManager::ZuUIManager() : registries_(std::make_unique<Registries>()), uiScreenSize_{0.0f, 0.0f} {}

// Defined here because Registries is complete only in this file, and unique_ptr cannot delete an
// incomplete type.
ZuUIManager::~ZuUIManager() = default;

// --- screen flow ---

void ZuUIManager::ChangeScene(ZuE_UI_SCENE type, ZuE_UI_PART part) {
    // The refusal comes before any screen is hidden or told, so a refused request leaves the
    // current screen as it was.
    if (!CheckChangeScene(type)) return;
    // Corrected before the comparison with the current tab. Example: the season tab is showing,
    // the two tabs before it are closed, and the technology screen is requested with None; the
    // part becomes L_Technology_Season, equals the current one, and nothing happens.
    part = CheckChangePart(type, part);

    if (type != curUIScene_) {
        // This hides every loaded screen, the target included if it is already loaded; the target
        // is shown again further down. A change of tab on the same screen skips both the hiding
        // and the closing.
        for (auto& [id, slot] : registries_->scenes)
            if (pf::SceneObject* object = ObjectOf(slot); object && slot.Get()) object->SetActive(false);
        if (dw::IUIScene* current = GetSceneUI(curUIScene_)) current->CloseScene();
    } else if (part == curUIPart_) {
        return;
    }

    // A global screen may remove or load others while it reacts.
    std::vector<dw::LiveSlot<dw::IUIGlobal>> globals;
    for (auto& [id, slot] : registries_->globals) globals.push_back(slot);
    // Each copied slot is read when its turn comes, so a screen that has gone by then is skipped.
    // A screen registered during the loop is not told of this change.
    for (auto& slot : globals)
        if (dw::IUIGlobal* global = slot.Get()) global->ChangeScene(type, part);

    dw::IUIScene* screen = GetSceneUI(type);
    if (!screen && FindScreenTemplate(type)) {
        screen = LoadUI(type);
        if (screen) RegisterSceneUI(type, screen);
    }
    if (screen) {
        if (pf::SceneObject* object = ObjectOf(dw::LiveSlotOf(screen))) object->SetActive(true);
        // When the screen changes, the first argument is the part of the screen being left, not
        // one of this screen's own tabs.
        screen->ChangeScene(curUIPart_, part);
    }

    curUIScene_ = type;
    curUIPart_ = part;
    // Called after both fields are set, so an observer that asks the manager gets the new screen
    // and part.
    if (changeSceneCallBack_) changeSceneCallBack_(static_cast<int>(type));
    pf::Screen::SetSleepTimeout(pf::SleepTimeout::NeverSleep);
}

// Returns true when the move may go on. Each early return is a state in which leaving is free: an
// empty team room, a signed-in user who is not in it, another screen or tab showing, matching
// already started, or a target that is the game-ready screen itself. Otherwise the move is
// refused.
bool ZuUIManager::CheckChangeScene(ZuE_UI_SCENE type) {
    if (ZuNetworkManager::Instance().p_teamRoomUserList().empty()) return true;
    const auto* data = dw::RoleOf<dw::CorePlayerData>();
    if (!data || !data->TeamRoomHoldsSignedInUser()) return true;
    if (curUIScene_ != Scene::L_GameReady || curUIPart_ != Part::L_GameReady_TeamRoom) return true;
    if (const auto* sockets = dw::RoleOf<dw::CoreBattleSockets>(); sockets && sockets->TeamMatchingStarted()) return true;
    if (type == Scene::L_GameReady) return true;

    dw::IMessageBox* box = p_messageBox<dw::IMessageBox>();
    // Without a box the move is still refused, only without a message.
    if (!box) return false;
    if (type == Scene::L_Lobby) {
        // The answer comes through a callback, so it captures nothing and looks the screens up
        // again when it runs. OK does not repeat the scene change here: it sets the exit flag on
        // the game-ready screen and cancels a match that is waiting.
        box->ShowMessageFromGameText(kTeamRoomToLobbyKey, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                                     [](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                                         if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
                                         ZuUIManager& ui = ZuUIManager::Instance();
                                         if (auto* ready = ui.p_gameReadyUI<dw::IGameReadyScreen>())
                                             ready->SetTeamRoomExit(true);
                                         auto* lobby = ui.p_lobbyGlobalUI<dw::ILobbyGlobalUI>();
                                         dw::IMatchingUI* matching = lobby ? lobby->p_matchingUI() : nullptr;
                                         if (matching && matching->IsWaiting(false)) matching->CancelMatch();
                                     });
    } else {
        box->ShowMessageFromGameText(kTeamRoomElsewhereKey, ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
    }
    return false;
}

ZuE_UI_PART ZuUIManager::CheckChangePart(ZuE_UI_SCENE scene, ZuE_UI_PART part) const {
    const dw::CoreHooks& hooks = dw::CoreHooks::Get();
    // The requested tournament part is ignored. A player who took part in a running tournament
    // gets the final tab, unless they are in stage 1 and dropped out of the stage before. With no
    // hooks set, "ended" defaults to true and the result is the preliminary tab.
    if (scene == Scene::L_Tournament) {
        const bool ended = Hook(hooks.tournamentIsEnd, true);
        const bool participated = Hook(hooks.tournamentIsParticipated, false);
        const bool inFirstStage = hooks.tournamentIsParticipatedInStage && hooks.tournamentIsParticipatedInStage(1);
        const bool droppedOut = Hook(hooks.tournamentIsDropOutForPrevStage, false);
        if (ended || !participated || (inFirstStage && droppedOut)) return Part::L_Tournament_Preliminary;
        return Part::L_Tournament_Final;
    }
    if (scene == Scene::L_Technology) {
        const dw::TechnologyDrawEvents* events = dw::RoleOf<dw::TechnologyDrawEvents>();
        const auto* data = dw::RoleOf<dw::CorePlayerData>();
        if (part == Part::None) part = Part::L_Technology_Event;
        const auto* start = std::find(std::begin(kTechnologyTabs), std::end(kTechnologyTabs), part);
        // A part outside the searched tabs, such as L_Technology_VornPoint, is passed through
        // unchanged.
        if (start == std::end(kTechnologyTabs)) return part;
        // The search runs forward from the requested tab and does not wrap. With only the Zovuza
        // roulette on schedule, a request for the event tab ends at L_Technology_Zovuza; with only
        // the event open, a request for the season tab finds nothing and falls to
        // L_Technology_VornPoint.
        for (const Part* tab = start; tab != std::end(kTechnologyTabs); ++tab) {
            bool open = false;
            switch (*tab) {
            case Part::L_Technology_Event: open = events && events->IsActiveEventGacha(); break;
            case Part::L_Technology_ConfirmedPickUp: open = events && events->IsActiveConfirmedPickUpEvent(); break;
            case Part::L_Technology_Season:
                open = data && data->RouletteOnSchedule(kSeasonRoulette);
                break;
            default: open = data && data->RouletteOnSchedule(kZovuzaRoulette); break;
            }
            if (open) return *tab;
        }
        return Part::L_Technology_VornPoint;
    }
    return part;
}

// The order of the checks is the priority of the layers: the first handler that returns true uses
// up the press and nothing below it hears of it.
void ZuUIManager::OnBack() {
    ZuGameManager& game = ZuGameManager::Instance();
    if (game.IsLoadedBattleScene() || game.IsLoadedScene(ZuE_GAMESCENE_TYPE::ZovuzaStory)) return;
    if (dw::IUIGlobal* box = p_messageBox<dw::IUIGlobal>(); box && box->OnBack()) return;
    if (dw::IUIGlobal* tooltip = p_tooltipBox<dw::IUIGlobal>(); tooltip && tooltip->OnBack()) return;
    // Placed after the two boxes, so a message shown during loading can still take the back key.
    if (auto* loading = p_loading<dw::ILoadingOverlay>(); loading && loading->p_isLoading()) return;
    if (const auto* tutorial = dw::RoleOf<dw::CoreTutorial>(); tutorial && tutorial->IsOnBackLock()) return;
    if (const auto* story = dw::RoleOf<dw::CoreStoryMode>(); story && story->IsInitialized()) return;

    if (game.IsLoadedScene(ZuE_GAMESCENE_TYPE::StartScene)) {
        dw::IStartScreen* start = startUI_.Get();
        // The start scene ends here either way; popups, registered globals and MovePrevScene are
        // not reached from it.
        if (!start || !start->OnBack()) QuitApplicationMessageBox();
        return;
    }

    if (ZuUIPopupManager::Instance().OnBack()) return;

    // Copied because a handler may change the registry. The message box and tooltip box can be in
    // it too, so after declining above they may be asked a second time in the same press.
    std::vector<dw::LiveSlot<dw::IUIGlobal>> globals;
    for (auto& [id, slot] : registries_->globals) globals.push_back(slot);
    for (auto& slot : globals)
        if (dw::IUIGlobal* global = slot.Get(); global && global->OnBack()) return;

    if (dw::IUIScene* current = GetSceneUI(curUIScene_); current && current->OnBack()) return;

    MovePrevScene();
}

// The return target is used once. With one reserved, the first press goes to it, the next to
// L_Lobby, and a further press there opens the quit box, provided nothing reserves a new target in
// between.
void ZuUIManager::MovePrevScene() {
    if (!ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) return;
    if (reservationScene_ == Scene::None) {
        if (curUIScene_ == Scene::L_Lobby) QuitApplicationMessageBox();
        else ChangeScene(Scene::L_Lobby, Part::None);
        return;
    }
    ChangeScene(reservationScene_, reservationPart_);
    ResetPrevScene();
}

void ZuUIManager::SetReservationScene() { SetReservationScene(curUIScene_, curUIPart_); }

void ZuUIManager::SetReservationScene(ZuE_UI_SCENE type, ZuE_UI_PART part) {
    // The guard tests the current screen, not the argument; a given type of None is stored and
    // simply means no return target.
    if (curUIScene_ == Scene::None) return;
    reservationScene_ = type;
    reservationPart_ = part;
}

void ZuUIManager::ResetPrevScene() {
    reservationScene_ = Scene::None;
    reservationPart_ = Part::None;
}

void ZuUIManager::QuitApplicationMessageBox() {
    dw::IMessageBox* box = p_messageBox<dw::IMessageBox>();
    if (!box) return;
    box->ShowMessage(LocalizationDB::Dynamic(kQuitMessage), LocalizationDB::Dynamic(kQuitTitle),
                     ZuE_MESSAGE_BOX_TYPE::YES_NO, [](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                         // The yes answer of a YES_NO box is reported as OK.
                         if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) ZuGameManager::Instance().QuitApplication();
                     });
}

// The registries and the return target stay as they are. With the current screen at None, the next
// ChangeScene to a real screen takes the full screen-change path even for the screen just closed.
// Observers dropped here have to be set again.
void ZuUIManager::CloseUI() {
    if (dw::IUIScene* current = GetSceneUI(curUIScene_)) current->CloseScene();
    curUIScene_ = Scene::None;
    curUIPart_ = Part::None;
    changeSceneCallBack_ = nullptr;
    updateNotchCallBack_.Clear();
}

// --- registries ---

dw::IUIScene* ZuUIManager::GetSceneUI(ZuE_UI_SCENE type) const {
    const auto* slot = registries_->scenes.Find(static_cast<int>(type));
    return slot ? slot->Get() : nullptr;
}

dw::IUIGlobal* ZuUIManager::GetGlobalUI(ZuE_UI_SCENE eType) {
    auto& globals = registries_->globals;
    const int key = static_cast<int>(eType);
    // Only a missing key is loaded here; a key whose screen has been destroyed is handled below.
    if (!globals.ContainsKey(key)) LoadUIGlobal(eType);
    const auto* slot = globals.Find(key);
    if (!slot) return nullptr;
    if (!slot->Get()) {
        // LoadUIGlobal loads only when the key is absent, so the dead entry has to go first. The
        // slot is then looked up again, since the old pointer referred to the removed entry.
        globals.Remove(key);
        LoadUIGlobal(eType);
        slot = globals.Find(key);
        if (!slot) return nullptr;
    }
    return slot->Get();
}

// In the start scene these three ids come from the start screen's own slots and are never loaded
// from a template, even when the slot is empty. Those slots are not in the registry, so the loops
// over globals in ChangeScene and OnBack do not reach them.
dw::IUIGlobal* ZuUIManager::GlobalAccessor(ZuE_UI_SCENE type) {
    switch (type) {
    case Scene::G_MessageBox:
        if (InStartScene()) return sMessageBox_.Get();
        break;
    case Scene::G_Loading:
        if (InStartScene()) return sLoading_.Get();
        break;
    case Scene::G_FadeInOut:
        if (InStartScene()) return sFadeInOut_.Get();
        break;
    case Scene::G_LobbyGlobalUI:
        // Returning before GetGlobalUI also keeps a mere access from loading the lobby UI in
        // another scene.
        if (!InLobbyScene()) return nullptr;
        break;
    default: break;
    }
    return GetGlobalUI(type);
}

// The result is not registered; ChangeScene and CreateSceneUI do that themselves. Each call makes
// a new instance.
dw::IUIScene* ZuUIManager::LoadUI(ZuE_UI_SCENE type) {
    const ScreenTemplate* row = FindScreenTemplate(type);
    if (!row)
        throw pf::ArgumentException("[ZuUIManager.LoadUI] no screen template for " + PfEnumTable(type).ToString(type));
    dw::IUIScene* screen = LoadSceneUI<dw::IUIScene>(std::string(row->name), false);
    if (screen) screen->sceneType = type;
    return screen;
}

dw::IUIGlobal* ZuUIManager::LoadUIGlobal(ZuE_UI_SCENE type) {
    std::string_view name;
    for (const GlobalTemplate& row : kGlobalTemplates)
        if (row.id == type) name = InStartScene() ? row.startSceneName : row.name;
    // Without "UI_Global" there is no parent to place the screen under. CreateGlobalUI does not
    // make it in the start scene.
    if (!goUIGlobal_) return nullptr;
    auto& globals = registries_->globals;
    const int key = static_cast<int>(type);
    // The test is on the key, not on the screen: an entry whose screen is gone is returned as
    // null, not reloaded. GetGlobalUI removes such an entry before calling.
    if (!globals.ContainsKey(key))
        if (dw::IUIGlobal* screen = LoadSceneUI<dw::IUIGlobal>(std::string(name), true)) RegisterGlobalUI(type, screen);
    const auto* slot = globals.Find(key);
    return slot ? slot->Get() : nullptr;
}

pf::SceneObject* ZuUIManager::InstantiateScreen(const std::string& templateName, bool isGlobal) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::SceneObject* object = nullptr;
    if (resources)
        object = isGlobal ? resources->LoadGlobalInstantiate(templateName) : resources->LoadInstantiate(templateName);
    if (!object) return nullptr;
    Place(object, isGlobal ? goUIGlobal_.Get() : goUIRoot_.Get());
    RefreshUIAnchor(object, isGlobal);
    return object;
}

// Keeping this out of the LoadSceneUI template means the header needs neither the logger nor the
// definition of SceneObject.
void ZuUIManager::DropScreenWithoutComponent(pf::SceneObject* object, const std::string& templateName) {
    ZuLogger::LogError("[ZuUIManager.LoadSceneUI] the template carries no screen component : " + templateName);
    pf::Destroy(object);
}

void ZuUIManager::DeleteGlobalUI(std::initializer_list<ZuE_UI_SCENE> types) {
    auto& globals = registries_->globals;
    for (ZuE_UI_SCENE type : types) {
        const int key = static_cast<int>(type);
        const auto* slot = globals.Find(key);
        // An entry whose screen is already gone stays in the registry; GetGlobalUI replaces it on
        // the next access.
        if (!slot || !slot->Get()) continue;
        // The owner is read before Remove, because the slot lies inside the entry being removed.
        // Removing first also means that nothing can find the screen in the registry while it is
        // being destroyed.
        pf::Object* owner = slot->Owner();
        globals.Remove(key);
        DestroyObjectOf(owner);
    }
}

void ZuUIManager::RefreshUIAnchor(pf::SceneObject* root, bool isGlobal) {
    if (!root) return;
    pf::Camera* camera = isGlobal ? nullptr : p_uiRootCamera();
    for (pf::ui::Anchor* anchor : root->GetComponentsInChildren<pf::ui::Anchor>(true)) {
        anchor->SetUiCamera(camera);
        anchor->SetEnabled(true);
    }
}

void ZuUIManager::RegisterGlobalUI(ZuE_UI_SCENE type, dw::IUIGlobal* screen) {
    dw::LiveSlot<dw::IUIGlobal> slot = dw::LiveSlotOf(screen);
    // An empty slot is not stored, so the key stays absent and the next access tries to load.
    // RegisterSceneUI does store empty slots, to mark an id as known but not loaded. Neither
    // destroys a screen already registered under the id.
    if (!slot.Get()) return;
    registries_->globals.Set(static_cast<int>(type), slot);
}

void ZuUIManager::RegisterSceneUI(ZuE_UI_SCENE type, dw::IUIScene* screen) {
    registries_->scenes.Set(static_cast<int>(type), dw::LiveSlotOf(screen));
}

// --- scene set-up and clearing ---

void ZuUIManager::CreateSceneUI() {
    CreateGlobalUI();
    // This only forgets the screens; it destroys none of their objects.
    registries_->scenes.clear();
    // A root that is already set is kept.
    if (!goUIRoot_) {
        auto* resources = dw::RoleOf<dw::CoreResources>();
        if (pf::Template* rootTemplate = resources ? resources->LoadTemplate("UI_Root") : nullptr) {
            if (pf::SceneObject* root = pf::Instantiate(rootTemplate)) {
                root->SetName("UI_Root");
                goUIRoot_ = root;
            }
        }
    }
    // Must come before any LoadUI, because RefreshUIAnchor hands the current UI camera to each new
    // screen's anchors.
    SetScreenCamera();
    ResetPrevScene();
    if (InStartScene()) {
        RegisterSceneUI(Scene::S_StartSceneUI, nullptr);
    } else if (InLobbyScene()) {
        // Relies on the lobby ids being contiguous from L_Lobby to L_PvE_Ranking. An id outside
        // that range has no entry until something registers it, as ChangeScene does on its first
        // load.
        for (int id = static_cast<int>(Scene::L_Lobby); id <= static_cast<int>(Scene::L_PvE_Ranking); ++id)
            RegisterSceneUI(static_cast<Scene>(id), nullptr);
        // Each id listed needs a template row, or LoadUI throws. A load that fails leaves an empty
        // slot, and ChangeScene tries again when the screen is requested.
        for (Scene id : kLobbyScreensLoadedAtOnce) RegisterSceneUI(id, LoadUI(id));
    }
}

void ZuUIManager::CreateGlobalUI() {
    if (!InStartScene() && !goUIGlobal_) {
        auto* resources = dw::RoleOf<dw::CoreResources>();
        if (pf::SceneObject* global = resources ? resources->LoadGlobalInstantiate("UI_Global") : nullptr) {
            global->SetName("UI_Global");
            // Keeps the object through scene loads, so the check on goUIGlobal_ above makes it
            // only once.
            pf::DontDestroyOnLoad(global);
            goUIGlobal_ = global;
            SetScreenCamera();
        }
    }
    // The template name is chosen by scene at load time, so a screen kept across the switch would
    // still be the one made for the other scene. Dropping the entry makes the next access choose
    // again.
    if (InStartScene() || InLobbyScene()) DeleteGlobalUI(kGlobalsRebuiltOnEntry);
}

void ZuUIManager::SetStartSceneUI(pf::Object* owner, dw::IStartScreen* startUI) {
    startUI_ = dw::LiveSlot<dw::IStartScreen>(owner, startUI);
    pf::SceneObject* root = ObjectOf(startUI_);
    // A missing root, child or component gives null, and the matching overlay slot is then left
    // empty.
    auto find = [root](std::string_view name) -> dw::IUIGlobal* {
        pf::SceneObject* child = root ? ZuObjectFinder::FindChild(root, name) : nullptr;
        return child ? child->GetComponent<dw::IUIGlobal>() : nullptr;
    };
    set_p_s_loading(find("UIS_Loading"));
    set_p_s_messageBox(find("UIS_MessageBox"));
    set_p_s_fadeInOut(find("UIS_FadeInOut"));
}

void ZuUIManager::ClearGlobalUIWhenStartBattle() {
    DeleteGlobalUI(kGlobalsDroppedForBattle);
    pf::Resources::UnloadUnusedAssets();
}

// Clears what belongs to the scene being left: the battle loading screen, the cut-scene player and
// the popups. The other scene screens stay registered.
void ZuUIManager::ClearUIWhenStartBattle() {
    auto& scenes = registries_->scenes;
    if (const auto* slot = scenes.Find(static_cast<int>(Scene::B_Loading))) {
        // Read before Remove, which drops the slot. Unlike in DeleteGlobalUI, the entry goes even
        // when its screen is already gone; the owner is then null and nothing is destroyed.
        pf::Object* owner = slot->Owner();
        scenes.Remove(static_cast<int>(Scene::B_Loading));
        DestroyObjectOf(owner);
    }
    if (cutScene_) {
        DestroyObjectOf(cutScene_.Get());
        // With the reference empty, p_cutScene makes a new player on its next use.
        cutScene_.Reset();
    }
    ZuUIPopupManager::Instance().Clear();
    pf::Resources::UnloadUnusedAssets();
}
