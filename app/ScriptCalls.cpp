#include "app/InputScript.h"

#include <cstdint>
#include <vector>

#include "battle/connection/facade/Ingame_Socket.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "platform/lib/Box.h"

namespace app {

namespace {

// Moves to the area, as the island map's move does.
std::string StartMoveMap(int area) {
    Ingame_Socket* facade = Ingame_Socket::instance();
    if (!facade) return "no battle socket";
    facade->StartMoveMap(area);
    return {};
}

// --- the expedition's steps (e2e) ---

using Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using Duskwarden::PvE::ZuE_OBJECT_ID;
using Duskwarden::PvE::ZuPvEGameManager;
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

} // namespace

ScriptCalls GameScriptCalls() {
    ScriptCalls calls;
    calls.startMoveMap = StartMoveMap;
    calls.expeditionMapShown = ExpeditionMapShown;
    calls.selectDistrict = SelectExpeditionDistrict;
    calls.districtSelected = ExpeditionDistrictSelected;
    calls.enterSearch = EnterExpeditionSearch;
    calls.searchState = ExpeditionSearchState;
    return calls;
}

} // namespace app
