#include "app/InputScript.h"

#include <cstdint>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "platform/lib/Box.h"
// --- a card dragged onto a unit ---
#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI_Item.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_EnemyUI.h"
#include "expedition/screens/team/ZuUIP_TeamUI_Item.h"
#include "platform/engine/Finding.h"
#include "platform/engine/SceneObject.h"
// --- the season pass's stories ---
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/Hooks.h"
#include "lobby/LobbyStories.h"
#include "story/commands/mode/ZuCollectionStoryManager.h"
#include "tutorial/scenario/methods/FlowMethods.h"

namespace app {

namespace {

// Moves to the area, as the island map's move does.
std::string StartMoveMap(int area) {
    Ingame_Socket* facade = Ingame_Socket::instance();
    if (!facade) return "no battle socket";
    facade->StartMoveMap(area);
    return {};
}

// --- the expedition's steps ---

using Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using Duskwarden::PvE::ZuE_OBJECT_ID;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuE_PVE_BATTLE_STATE;
using Duskwarden::PvE::ZuPvEBattleController;
using Duskwarden::PvE::ZuPvEBattleData;
using Duskwarden::PvE::ZuPvESimpleUseCardInfo;
using Duskwarden::PvE::ZuPvETeam;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESceneProtocol;

// The start chain ends with the answer to its upload: the run is set up and
// no upload waits for its answer.
bool ExpeditionMapShown() {
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return run && run->p_InitComplete && ZuPvEScene::p_Protocol() && !ZuPvESceneProtocol::cbUpdate;
}

// The spot screen's ready button: a path district leads on to the unlock
// screen, a search district to the preparation, once the server confirms the
// district it entered (which need not be the one asked for).
std::string SelectExpeditionDistrict(int fieldType, int district) {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    ZuPvESceneProtocol* protocol = ZuPvEScene::p_Protocol();
    if (!run || !protocol) return "no expedition run";
    const ExpeditionData* field = run->GetField(fieldType);
    if (!field) return "no field " + std::to_string(fieldType) + " in the run";
    if (!field->p_IsExplorable()) return "field " + std::to_string(fieldType) + " is closed or explored";
    const ExpeditionAreaData* chosen = nullptr;
    for (const ExpeditionAreaData& offered : field->p_Districts)
        if (offered.district == district) chosen = &offered;
    if (!chosen) return "field " + std::to_string(fieldType) + " offers no district " + std::to_string(district);
    ZuE_EVENT_MESSAGE_ID next;
    switch (chosen->districtType) {
    case ZuE_AREA_FIELD_TYPE::PATH: next = ZuE_EVENT_MESSAGE_ID::EXPEDITION_UNLOCKSPOT; break;
    case ZuE_AREA_FIELD_TYPE::SPECIAL:
    case ZuE_AREA_FIELD_TYPE::NORMAL:
    case ZuE_AREA_FIELD_TYPE::ALLY: next = ZuE_EVENT_MESSAGE_ID::BATTLE_PREPARATION; break;
    default: return "Invalid DistrictType";
    }
    protocol->OnSend_SelectDistrict(
        fieldType, chosen, [next](std::int32_t confirmedField, const ExpeditionAreaData& confirmed) {
            ZuPvEScene::RegistEvent(next, ZuE_OBJECT_ID::SCENE_UI, ZuE_OBJECT_ID::SCENE,
                                    std::vector<pf::Box>{pf::Box(confirmedField), pf::Box(confirmed)});
        });
    return {};
}

bool ExpeditionDistrictSelected() {
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return run && run->p_AreaData.has_value();
}

// The preparation screen's start.
std::string EnterExpeditionSearch() {
    if (!ZuPvEScene::p_sGameManager()) return "no expedition run";
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SEARCH_ENTER_SEARCHING, ZuE_OBJECT_ID::SCENE_UI,
                            ZuE_OBJECT_ID::SCENE);
    return {};
}

std::string ExpeditionSearchState() {
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return run ? run->p_CurSearchStateKey() : std::string();
}

// --- the app's input script ---
const ZuPvEBattleController* ScriptBattle() {
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const auto* battle = run ? dynamic_cast<const ZuPvEBattleController*>(run->p_battleController.get()) : nullptr;
    return battle && battle->p_battleData() ? battle : nullptr;
}

// The battle's own objects, from its controller to its result screen: what
// plays a card, lays out the hand and shows the turn.
bool ForTheBattle(std::int32_t receiver) {
    return receiver >= static_cast<std::int32_t>(ZuE_OBJECT_ID::BATTLE_CONTROLLER) &&
           receiver <= static_cast<std::int32_t>(ZuE_OBJECT_ID::BATTLE_RESULT_UI);
}

// The hand takes a card as a player's would: in the player's turn, in the
// state that waits for a card, and with the last card or turn end settled.
// A play goes through several queued hand-overs (the drop to the controller,
// the controller to the waiting state, the state to the card's action) and
// the state still reads "waiting for a card" until the last; a turn end in
// that gap reaches the controller while the card acts and is dropped, and a
// card behind a queued turn end is refused. So nothing may wait in the queue
// for the battle's objects, nor for every receiver.
bool ExpeditionChoosingCard() {
    const ZuPvEBattleController* battle = ScriptBattle();
    if (!battle || battle->p_curBattleStateType() != ZuE_PVE_BATTLE_STATE::UseCardOrItem ||
        !battle->p_battleData()->IsUserTurn())
        return false;
    const auto* events = ZuPvEScene::p_sEventMgr();
    if (!events) return true;
    for (const auto& message : events->EventMessages())
        if (message.receiverId == 0 || ForTheBattle(message.receiverId)) return false;
    return true;
}

std::string DropExpeditionCard(int card, bool enemy, int unit) {
    const ZuPvEBattleController* battle = ScriptBattle();
    if (!battle) return "no expedition battle";
    const ZuPvEBattleData& data = *battle->p_battleData();
    const auto& hand = data.p_listCard();
    if (card < 0 || static_cast<std::size_t>(card) >= hand.size())
        return "no hand card " + std::to_string(card + 1) + " (" + std::to_string(hand.size()) + " in the hand)";
    const auto team = data.GetTeam(enemy ? ZuPvEBattleData::GetEnemyTeamID(data.p_userTeam()) : data.p_userTeam());
    const auto units = team ? team->GetCharacters() : std::vector<ZuPvETeam::Unit>{};
    if (unit < 0 || static_cast<std::size_t>(unit) >= units.size())
        return "no unit " + std::to_string(unit + 1) + " on the " + (enemy ? "enemy" : "ally") + " side";
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_USE_CARD, ZuE_OBJECT_ID::BATTLE_CARD_UI,
                            ZuE_OBJECT_ID::BATTLE_CONTROLLER,
                            {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(hand[card], units[unit]))});
    return {};
}

// --- the battle's result ---
// The end state holds whether the player won as its first parameter; a lost
// battle shows the run's end instead, which this does not close.
bool ExpeditionBattleResultShown() {
    const ZuPvEBattleController* battle = ScriptBattle();
    if (!battle || battle->p_curBattleStateType() != ZuE_PVE_BATTLE_STATE::End) return false;
    const auto& param = battle->p_battleData()->p_curParam();
    const bool* won = param.empty() ? nullptr : param.front().TryValue<bool>();
    return won && *won;
}

std::string ConfirmExpeditionBattleResult() {
    if (!ExpeditionBattleResultShown()) return "no expedition battle result waits";
    for (ZuE_EVENT_MESSAGE_ID id :
         {ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_FINISH_BATTLE, ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_INITIALIZE})
        ZuPvEScene::RegistEvent(id, ZuE_OBJECT_ID::BATTLE_RESULT_UI, ZuE_OBJECT_ID::BATTLE_CONTROLLER);
    return {};
}

std::string EndExpeditionTurn() {
    if (!ExpeditionChoosingCard()) return "the battle does not wait for the player's card";
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_TURN_END, ZuE_OBJECT_ID::BATTLE_BATTLE_UI,
                            ZuE_OBJECT_ID::BATTLE_CONTROLLER, {pf::Box(ScriptBattle()->p_battleData()->p_userTeam())});
    return {};
}

// --- a card dragged onto a unit ---
// The first shown object carrying a component of type T for which `is` holds.
template <class T, class Is>
pf::SceneObject* ShownWith(Is is) {
    pf::SceneObject* found = nullptr;
    pf::VisitLoadedObjects(false, [&](pf::SceneObject* o) {
        const T* component = o->ActiveInHierarchy() ? o->GetComponent<T>() : nullptr;
        if (component && is(*component)) found = o;
        return found == nullptr;
    });
    return found;
}

pf::SceneObject* HandCardObject(int card) {
    const ZuPvEBattleController* battle = ScriptBattle();
    if (!battle || card < 0) return nullptr;
    const auto& hand = battle->p_battleData()->p_listCard();
    if (static_cast<std::size_t>(card) >= hand.size() || !hand[card]) return nullptr;
    const std::int32_t number = hand[card]->p_cardNum();
    return ShownWith<Duskwarden::PvE::ZuUIP_BattleUI_CardUI_Item>(
        [number](const Duskwarden::PvE::ZuUIP_BattleUI_CardUI_Item& item) {
            return item.p_data() && item.p_data()->p_cardNum() == number;
        });
}

pf::SceneObject* UnitObject(bool enemy, int unit) {
    const ZuPvEBattleController* battle = ScriptBattle();
    if (!battle || unit < 0) return nullptr;
    const ZuPvEBattleData& data = *battle->p_battleData();
    const auto team = data.GetTeam(enemy ? ZuPvEBattleData::GetEnemyTeamID(data.p_userTeam()) : data.p_userTeam());
    const auto units = team ? team->GetCharacters() : std::vector<ZuPvETeam::Unit>{};
    if (static_cast<std::size_t>(unit) >= units.size() || !units[unit]) return nullptr;
    const auto* wanted = units[unit].get();
    if (enemy)
        return ShownWith<Duskwarden::PvE::ZuUIP_BattleUI_EnemyUI_Item>(
            [wanted](const Duskwarden::PvE::ZuUIP_BattleUI_EnemyUI_Item& item) {
                return item.p_character().get() == wanted;
            });
    return ShownWith<Duskwarden::PvE::ZuUIP_TeamUI_Item>(
        [wanted](const Duskwarden::PvE::ZuUIP_TeamUI_Item& item) { return item.p_Character().get() == wanted; });
}

// --- the season pass's stories ---
// The pass screens' play button; while matchmaking waits the button shows
// its blocking message instead, and so does this.
std::string StartPassStory(int episode, int step) {
    if (ZuGameManager::Instance().p_currentGameScene() == ZuE_GAMESCENE_TYPE::LobbyScene) {
        dw::ILobbyGlobalUI* lobby = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>();
        dw::IMatchingUI* matching = lobby ? lobby->p_matchingUI() : nullptr;
        if (matching && matching->IsWaiting(true)) return "matchmaking waits";
    }
    auto* stories = dw::RoleOf<dw::LobbyStories>();
    if (!stories) return "no story mode";
    stories->StartZovuzaStory(episode, step);
    return {};
}

// --- the skin collection's stories ---
// The theme item's story button: a story that is not downloaded shows
// nothing (the info's check logs it); otherwise the screen fades out, the
// story plays over the lobby, and its end fades the screen in again.
std::string StartCollectionStory(int code) {
    auto* stories = dw::RoleOf<dw::LobbyStories>();
    if (!stories) return "no story mode";
    if (!stories->IsValidCollectionStory(code)) return {};
    auto start = [stories, code] {
        stories->StartCollectionStory(code, [] {
            if (auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>())
                fade->FadeIn(0, ZuCollectionStoryManager::kCollectionFadeSeconds, nullptr);
        });
    };
    if (auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>())
        fade->FadeOut(0, ZuCollectionStoryManager::kCollectionFadeSeconds, start);
    else
        start();
    return {};
}

// --- the scenarios ---
std::string StartScenario(int scenarioId) {
    Scenario::ScenarioMethods::SceneLoad::Load(ZuE_GAMESCENE_TYPE::Ingame, scenarioId);
    return {};
}

} // namespace

ScriptCalls GameScriptCalls() {
    ScriptCalls calls;
    calls.startMoveMap = StartMoveMap;
    calls.expeditionMapShown = ExpeditionMapShown;
    calls.selectDistrict = SelectExpeditionDistrict;
    calls.districtSelected = ExpeditionDistrictSelected;
    calls.enterSearch = EnterExpeditionSearch;
    calls.searchState = ExpeditionSearchState;
    calls.choosingCard = ExpeditionChoosingCard;
    calls.dropCard = DropExpeditionCard;
    calls.battleResultShown = ExpeditionBattleResultShown;
    calls.confirmBattleResult = ConfirmExpeditionBattleResult;
    calls.endTurn = EndExpeditionTurn;
    calls.handCardObject = HandCardObject;
    calls.unitObject = UnitObject;
    calls.startStory = StartPassStory;
    calls.startCollectionStory = StartCollectionStory;
    calls.startScenario = StartScenario;
    return calls;
}

} // namespace app
