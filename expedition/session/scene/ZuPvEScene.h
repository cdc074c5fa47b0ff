#pragma once
// The root of the expedition scene (scene 8): it owns one visit's run
// manager, event bus and server protocol, delivers the bus once per fixed
// step, routes the events addressed to it (SCENE, 1000) to its handlers, and
// once a frame advances the run and turns the back key into the screens' back
// action.
//
// The three services are statics so that every class of the mode reaches
// them without a reference to the scene; there is at most one expedition
// scene at a time. The scene makes the run manager and the protocol itself;
// it finds the screen manager (ZuUIP_SceneUI, "PvESceneUI") below its root as
// it starts, initialises it for a signed-in player and hands it the back key.
//
// Decided:
// - A post, receiver change or removal while no scene runs (the bus is gone)
//   is dropped with a warning naming the event, never a crash.
// - The fixed step and the frame work hold their own reference to the bus and
//   the run while they run, so a handler that leaves the scene (the scene
//   change destroys this root) does not pull them away mid-dispatch.
// - A message to the scene whose event id is not routed is ignored; a routed
//   id whose handler is not built yet logs "[ZuPvEScene] <handler> is not
//   handled yet." at the log level.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "core/app/ZuSceneObject.h"
#include "core/app/ZuScriptObject.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "platform/lib/Box.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Event.h"
#include "platform/lib/TimeSpan.h"

namespace Duskwarden::PvE {

class ZuPvEGameManager;
class ZuPvESceneProtocol;
class ZuPvETeam;
class ZuUIP_SceneUI;

class ZuPvEScene : public ZuSceneObject, public Duskwarden::IScene, public Duskwarden::Event::IEventReceiver {
public:
    using ZuEventMessage = Duskwarden::Event::ZuEventMessage;
    using ZuEventManager = Duskwarden::Event::ZuEventManager;
    using IEventReceiver = Duskwarden::Event::IEventReceiver;
    using Handler = void (ZuPvEScene::*)(const ZuEventMessage&);

    // One line of the routing table.
    struct Route {
        ZuE_EVENT_MESSAGE_ID eventId;
        Handler handler;
    };

    static constexpr std::int32_t kObjId = static_cast<std::int32_t>(ZuE_OBJECT_ID::SCENE);

    // None before the first scene starts and after a scene is removed.
    static ZuPvEGameManager* p_sGameManager();
    static ZuEventManager* p_sEventMgr();
    // Kept from one scene to the next start, which replaces it.
    static ZuPvESceneProtocol* p_Protocol();
    // The screen manager found at start; none without one.
    ZuUIP_SceneUI* p_SceneUI() const { return sceneUI_; }
    // Raised as a battle's screen comes up, just before the battle begins (a
    // seeded run starts every battle from its seed). Handlers remove
    // themselves.
    static pf::Event<>& BattleScreenShowing();

    // Stamped now, no delay.
    static void RegistEvent(std::int32_t eventId, std::int32_t senderId, std::int32_t receiverId,
                            std::vector<pf::Box> param = {});
    static void RegistEvent(ZuE_EVENT_MESSAGE_ID eventId, ZuE_OBJECT_ID senderId, ZuE_OBJECT_ID receiverId,
                            std::vector<pf::Box> param = {});
    static void RegistEvent(std::int32_t eventId, std::int32_t senderId, std::int32_t receiverId,
                            pf::DateTime eventTime, pf::TimeSpan delayTime, std::vector<pf::Box> param = {});
    // Stamped now, due once the delay has passed.
    static void RegistEvent(std::int32_t eventId, std::int32_t senderId, std::int32_t receiverId,
                            pf::TimeSpan delayTime, std::vector<pf::Box> param = {});
    static void RegistEvent(const ZuEventMessage& message);

    static void AddReceiver(IEventReceiver* receiver);
    static void RemoveReceiver(IEventReceiver* receiver);
    static void RemoveAllReceiver(std::int32_t objId);

    // The events the scene handles, in the order of their ids.
    static std::span<const Route> Routes();

    void OnEvent(ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }

    // --- handlers of the routed events ---
    void OnRecv_SHOW_TUTORIAL_GUIDE_UI(const ZuEventMessage& message);
    void OnRecv_EXPEDITION(const ZuEventMessage& message);
    void OnRecv_EXPEDITION_SELECT_FIELD(const ZuEventMessage& message);
    void OnRecv_EXPEDITION_UNLOCKSPOT(const ZuEventMessage& message);
    void OnRecv_EXPEDITION_UNLOCKSPOT_SELECT_FIELD(const ZuEventMessage& message);
    void OnRecv_EXPEDITION_UNLOCKSPOT_OPEN_FIELD(const ZuEventMessage& message);
    void OnRecv_EXPEDITION_ITEM_DETAIL_POPUP(const ZuEventMessage& message);
    void OnRecv_BATTLE_PREPARATION(const ZuEventMessage& message);
    void OnRecv_SEARCH_SEARCHING_START(const ZuEventMessage& message);
    void OnRecv_SEARCH_SEARCHING_END(const ZuEventMessage& message);
    void OnRecv_SEARCH_ENTER_BATTLE(const ZuEventMessage& message);
    // What entering a battle does on screen and in the search, up to the
    // banner whose finish starts the battle; the continue saves are the
    // caller's. The developer panel starts its battles through it too.
    void BeginBattle(const std::shared_ptr<ZuPvETeam>& enemy, bool isEnemyAttack);
    void OnRecv_SEARCH_END_BATTLE(const ZuEventMessage& message);
    void OnRecv_SEARCH_CHANGE_STANCE(const ZuEventMessage& message);
    void OnRecv_SEARCH_ITEM_SELECT(const ZuEventMessage& message);
    void OnRecv_SEARCH_ALLY_POPUP_OPEN(const ZuEventMessage& message);
    void OnRecv_SEARCH_ALLY_POPUP_CLOSE(const ZuEventMessage& message);
    void OnRecv_UPDATE_TEAMINFO_UI(const ZuEventMessage& message);
    void OnRecv_SEARCH_CHANGE_ITEM_POPUP_OPEN(const ZuEventMessage& message);
    void OnRecv_SEARCH_BAG_ITEM_POPUP_OPEN(const ZuEventMessage& message);
    void OnRecv_SEARCH_BAG_REMOVE_ITEM(const ZuEventMessage& message);
    void OnRecv_SEARCH_WAIT_FOR_MOVE_ENEMIES(const ZuEventMessage& message);
    void OnRecv_SEARCH_CREATE_WILD_ANIMAL(const ZuEventMessage& message);
    void OnRecv_SEARCH_CREATE_SUBJECT(const ZuEventMessage& message);
    void OnRecv_SEARCH_ENTER_SEARCHING(const ZuEventMessage& message);
    void OnRecv_SEARCH_EXIT_SEARCHING(const ZuEventMessage& message);
    void OnRecv_SEARCH_CHANGE_STATE_READY2ACTION(const ZuEventMessage& message);
    void OnRecv_SEARCH_CHANGE_STATE_SEARCHING(const ZuEventMessage& message);
    void OnRecv_CONTINUE(const ZuEventMessage& message);

    // --- continue restore (ZuPvESceneContinue.cpp) ---
    // Gives up a continue: logs the reason, shows the map, ends the door and
    // deletes the whole continue save; the run goes on from the map.
    void OnError_Continue(const std::string& msg);

protected:
    void Start() override;
    void FixedUpdate() override;
    // After the frame's other per-frame work.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    ZuUIP_SceneUI* sceneUI_ = nullptr;
    bool pushed_ = false;
};

} // namespace Duskwarden::PvE
