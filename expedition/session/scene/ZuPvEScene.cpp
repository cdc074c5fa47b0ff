/*
 * Runs one visit to the expedition around a shared set of services that Start fills and the static
 * functions read. A post goes through those statics to the bus and is delivered when FixedUpdate
 * dispatches; OnEvent then finds the handler for its id in a fixed table. LateUpdate steps the run
 * in a set order, then looks at the back key. OnDestroy undoes Start, and its order matters
 * because a dispatch or a server reply may still be under way.
 */
#include "expedition/session/scene/ZuPvEScene.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "core/app/EngineReset.h"
#include "core/app/ZuSceneManager.h"
#include "core/log/ZuLogger.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/player/ZuTimeCacheService.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Event::ZuEventManager;
using Duskwarden::Event::ZuEventMessage;

// The visit's services. Shared so that a dispatch or a frame's work in
// progress keeps what it is using while a handler leaves the scene.
struct SceneStatics {
    std::shared_ptr<ZuPvEGameManager> gameManager;
    std::shared_ptr<ZuEventManager> eventMgr;
    std::shared_ptr<ZuPvESceneProtocol> protocol;
};

// Start fills these slots and OnDestroy empties the first two; the other functions here only read
// them.
SceneStatics& Statics() { return dw::ResetWithEngineInstance<SceneStatics>(); }

// The bus for a post, or none with a warning that names what was dropped.
ZuEventManager* BusFor(std::string_view what) {
    ZuEventManager* bus = Statics().eventMgr.get();
    if (!bus) ZuLogger::LogWarning(pf::Format("[ZuPvEScene] {0}: the expedition scene is not running.", what));
    return bus;
}

// The text is made only when the post is dropped.
ZuEventManager* BusForEvent(std::int32_t eventId) {
    if (ZuEventManager* bus = Statics().eventMgr.get()) return bus;
    const auto id = static_cast<ZuE_EVENT_MESSAGE_ID>(eventId);
    // BusFor looks the bus up again, finds none, logs the warning and returns the null that makes
    // the caller skip its post.
    return BusFor("RegistEvent " + PfEnumTable(id).ToString(id));
}

using Id = ZuE_EVENT_MESSAGE_ID;
using S = ZuPvEScene;

// The size is written out, so a new row needs the 28 raised too: a 29th row alone does not
// compile, while a size larger than the list would add rows with id 0 and a null handler, which
// OnEvent would call for a message with id 0.
constexpr std::array<ZuPvEScene::Route, 28> kRoutes{{
    {Id::SHOW_TUTORIAL_GUIDE_UI, &S::OnRecv_SHOW_TUTORIAL_GUIDE_UI},
    {Id::EXPEDITION, &S::OnRecv_EXPEDITION},
    {Id::EXPEDITION_SELECT_FIELD, &S::OnRecv_EXPEDITION_SELECT_FIELD},
    {Id::EXPEDITION_UNLOCKSPOT, &S::OnRecv_EXPEDITION_UNLOCKSPOT},
    {Id::EXPEDITION_UNLOCKSPOT_SELECT_FIELD, &S::OnRecv_EXPEDITION_UNLOCKSPOT_SELECT_FIELD},
    {Id::EXPEDITION_UNLOCKSPOT_OPEN_FIELD, &S::OnRecv_EXPEDITION_UNLOCKSPOT_OPEN_FIELD},
    {Id::EXPEDITION_ITEM_DETAIL_POPUP, &S::OnRecv_EXPEDITION_ITEM_DETAIL_POPUP},
    {Id::BATTLE_PREPARATION, &S::OnRecv_BATTLE_PREPARATION},
    {Id::SEARCH_SEARCHING_START, &S::OnRecv_SEARCH_SEARCHING_START},
    {Id::SEARCH_SEARCHING_END, &S::OnRecv_SEARCH_SEARCHING_END},
    {Id::SEARCH_ENTER_BATTLE, &S::OnRecv_SEARCH_ENTER_BATTLE},
    {Id::SEARCH_END_BATTLE, &S::OnRecv_SEARCH_END_BATTLE},
    {Id::SEARCH_CHANGE_STANCE, &S::OnRecv_SEARCH_CHANGE_STANCE},
    {Id::SEARCH_ITEM_SELECT, &S::OnRecv_SEARCH_ITEM_SELECT},
    {Id::SEARCH_ALLY_POPUP_OPEN, &S::OnRecv_SEARCH_ALLY_POPUP_OPEN},
    {Id::SEARCH_ALLY_POPUP_CLOSE, &S::OnRecv_SEARCH_ALLY_POPUP_CLOSE},
    {Id::SEARCH_UPDATA_TEAMINFO_UI, &S::OnRecv_UPDATE_TEAMINFO_UI},
    {Id::SEARCH_CHANGE_ITEM_POPUP_OPEN, &S::OnRecv_SEARCH_CHANGE_ITEM_POPUP_OPEN},
    {Id::SEARCH_BAG_ITEM_POPUP_OPEN, &S::OnRecv_SEARCH_BAG_ITEM_POPUP_OPEN},
    {Id::SEARCH_BAG_REMOVE_ITEM, &S::OnRecv_SEARCH_BAG_REMOVE_ITEM},
    {Id::SEARCH_WAIT_FOR_MOVE_ENEMIES, &S::OnRecv_SEARCH_WAIT_FOR_MOVE_ENEMIES},
    {Id::SEARCH_CREATE_WILD_ANIMAL, &S::OnRecv_SEARCH_CREATE_WILD_ANIMAL},
    {Id::SEARCH_CREATE_SUBJECT, &S::OnRecv_SEARCH_CREATE_SUBJECT},
    {Id::SEARCH_ENTER_SEARCHING, &S::OnRecv_SEARCH_ENTER_SEARCHING},
    {Id::SEARCH_EXIT_SEARCHING, &S::OnRecv_SEARCH_EXIT_SEARCHING},
    {Id::SEARCH_CHANGE_STATE_READY2ACTION, &S::OnRecv_SEARCH_CHANGE_STATE_READY2ACTION},
    {Id::SEARCH_CHANGE_STATE_SEARCHING, &S::OnRecv_SEARCH_CHANGE_STATE_SEARCHING},
    {Id::CONTINUE, &S::OnRecv_CONTINUE},
}};

} // namespace

// The pointer is borrowed: it can dangle once OnDestroy or the next Start drops the run, so ask
// for it each time instead of storing it.
ZuPvEGameManager* ZuPvEScene::p_sGameManager() { return Statics().gameManager.get(); }

// Lives outside the visit's statics and is not cleared by OnDestroy, so a handler left on it would
// still be called for a later scene's battles.
pf::Event<>& ZuPvEScene::BattleScreenShowing() {
    static pf::Event<> showing;
    return showing;
}
ZuPvEScene::ZuEventManager* ZuPvEScene::p_sEventMgr() { return Statics().eventMgr.get(); }
ZuPvESceneProtocol* ZuPvEScene::p_Protocol() { return Statics().protocol.get(); }

void ZuPvEScene::RegistEvent(std::int32_t eventId, std::int32_t senderId, std::int32_t receiverId,
                             std::vector<pf::Box> param) {
    if (ZuEventManager* bus = BusForEvent(eventId)) bus->Regist(eventId, senderId, receiverId, std::move(param));
}

// Casts the three ids and goes on to the integer form, so both share one path for posting and for
// the dropped-post warning.
void ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID eventId, ZuE_OBJECT_ID senderId, ZuE_OBJECT_ID receiverId,
                             std::vector<pf::Box> param) {
    RegistEvent(static_cast<std::int32_t>(eventId), static_cast<std::int32_t>(senderId),
                static_cast<std::int32_t>(receiverId), std::move(param));
}

void ZuPvEScene::RegistEvent(std::int32_t eventId, std::int32_t senderId, std::int32_t receiverId,
                             pf::DateTime eventTime, pf::TimeSpan delayTime, std::vector<pf::Box> param) {
    if (ZuEventManager* bus = BusForEvent(eventId))
        bus->Regist(eventId, senderId, receiverId, eventTime, delayTime, std::move(param));
}

void ZuPvEScene::RegistEvent(std::int32_t eventId, std::int32_t senderId, std::int32_t receiverId,
                             pf::TimeSpan delayTime, std::vector<pf::Box> param) {
    if (ZuEventManager* bus = BusForEvent(eventId))
        bus->Regist(eventId, senderId, receiverId, delayTime, std::move(param));
}

void ZuPvEScene::RegistEvent(const ZuEventMessage& message) {
    if (ZuEventManager* bus = BusForEvent(message.eventId)) bus->Regist(message);
}

void ZuPvEScene::AddReceiver(IEventReceiver* receiver) {
    if (ZuEventManager* bus = BusFor("AddReceiver")) bus->AddReceiver(receiver);
}

void ZuPvEScene::RemoveReceiver(IEventReceiver* receiver) {
    if (ZuEventManager* bus = BusFor("RemoveReceiver")) bus->RemoveReceiver(receiver);
}

void ZuPvEScene::RemoveAllReceiver(std::int32_t objId) {
    if (ZuEventManager* bus = BusFor("RemoveAllReceiver")) bus->RemoveAll(objId);
}

std::span<const ZuPvEScene::Route> ZuPvEScene::Routes() { return kRoutes; }

// The message comes by value, so the reference a handler receives stays valid for the whole call,
// whatever the handler does to the bus.
void ZuPvEScene::OnEvent(ZuEventMessage eventMessage) {
    for (const Route& route : kRoutes) {
        if (static_cast<std::int32_t>(route.eventId) == eventMessage.eventId) {
            (this->*route.handler)(eventMessage);
            // Returns without touching the object again, since the handler may have left the
            // scene. It also means that of two rows with the same id only the first would run.
            return;
        }
    }
}

void ZuPvEScene::Start() {
    ZuSceneManager::Instance().Push(this);
    // Lets OnDestroy pop only what this scene pushed, also when Start never ran.
    pushed_ = true;

    SceneStatics& statics = Statics();
    // The run and the bus come first, because the static accessors and posts answer from these
    // slots as soon as they are set.
    statics.gameManager = std::make_shared<ZuPvEGameManager>();
    statics.eventMgr = std::make_shared<ZuEventManager>();

    // Stays null when the scene was built without a screen root, so the uses below test it first.
    sceneUI_ = ZuUIComponent::FindComponent<ZuUIP_SceneUI>(transform(), ZuUIP_SceneUI::OBJECT_NAME, true);

    // After the run and the screens: the protocol takes both as its own.
    statics.protocol = std::make_shared<ZuPvESceneProtocol>(*this);
    // The scene starts to receive only once the run, bus and protocol its handlers may reach are
    // all in place.
    statics.eventMgr->AddReceiver(this);

    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_user()) {
        // Opened straight from a development build: nothing is asked of the
        // server and no run starts.
        ZuLogger::LogWarning("[ZuPvEScene] No player is signed in: the expedition does not start.");
        // The run, bus and protocol stay in their slots, so posts and the per-frame steps go on;
        // the constants, the screens' initialisation and the server request are what is left out.
        return;
    }
    statics.gameManager->Initialize_ConstantData();
    if (sceneUI_) {
        sceneUI_->Initialize();
        sceneUI_->SetActive(false);
    }
    // Asked last, so that whatever the reply sets off finds the run's constants loaded and the
    // screens initialised.
    statics.protocol->OnSend_Info();
}

void ZuPvEScene::FixedUpdate() {
    // The copy is a second reference: if a handler destroys the scene, OnDestroy's reset drops one
    // and the bus lives on until this function returns.
    const std::shared_ptr<ZuEventManager> bus = Statics().eventMgr;
    if (!bus) return;
    try {
        bus->Dispatch();
    } catch (const std::exception& error) {
        // An exception that leaves Dispatch ends the delivery of this step only; the next fixed
        // step dispatches again.
        ZuLogger::LogException(error);
    }
}

void ZuPvEScene::LateUpdate() {
    // One try covers the whole frame: if Update_Search throws, the enemies, the battle, the
    // commands and the back key all wait for the next frame.
    try {
        if (const std::shared_ptr<ZuPvEGameManager> run = Statics().gameManager) {
            // What the search posts here, such as a new wild animal, reaches its handler in a
            // later fixed step and not within this frame's work.
            run->Update_Search();
            run->Update_Enemies();
            run->Update_Battle();
            // --- input contexts ---
            // After the battle's step, so a key acts on the state the battle is in.
            run->Update_Command();
        }
        // Stands outside the run's block because going back needs the screens, not a run.
        if (sceneUI_ && OnKey_Escape()) sceneUI_->OnBack();
    } catch (const std::exception& error) {
        ZuLogger::LogException(error);
    } catch (...) {
        // A catch-all has no exception object to pass on, so a fixed text is wrapped in one for
        // the log.
        ZuLogger::LogException(pf::Exception("[ZuPvEScene.LateUpdate] the frame's work raised a non-standard error"));
    }
}

void ZuPvEScene::OnDestroy() {
    SceneStatics& statics = Statics();
    // A dispatch still running on this bus must not reach the destroyed scene.
    if (statics.eventMgr) statics.eventMgr->RemoveReceiver(this);
    // A reply that comes later must not reach this scene, its screens or run.
    if (ZuPvESceneProtocol::sScene == this) ZuPvESceneProtocol::Unbind();
    // The protocol's slot is left filled on purpose of the order above: it is already unbound if
    // it was bound to this scene, and the next Start replaces it.
    statics.gameManager.reset();
    statics.eventMgr.reset();
    sceneUI_ = nullptr;
    if (pushed_) {
        // Cleared before the pop, so a second call cannot take another scene's entry off the
        // stack.
        pushed_ = false;
        ZuSceneManager& scenes = ZuSceneManager::Instance();
        // Pop names no scene, so the stack is first checked for having an entry at all.
        if (!scenes.p_Scenes().empty()) scenes.Pop();
    }
    // The lobby's next expedition refresh goes to the server.
    ZuTimeCacheService::Instance().Clear(ZuE_TimeCacheType::PVE_REFRESH_CALL);
}

} // namespace Duskwarden::PvE
