#pragma once
// The expedition scene's whole exchange with the server's expedition service
// during a visit: the run, its upload, the areas, the districts and the
// reward. Each OnSend_ builds its request with LabyrinthApi and hands it to
// the request runner; its reply handler applies the reply, then runs the
// continuation the caller passed (the latest one: a second send before the
// reply replaces it) and clears it.
//
// The state is static and shared by every caller of the mode; the scene
// makes a new protocol at every start, which empties the continuations.
//
// Decided:
// - The scene, its screens and its run are held only while the scene lives
//   (the scene unbinds them when it goes), so a reply that comes after the
//   player left finds none and changes nothing.
// - The start time goes to the reward request as the exact 64-bit number
//   the server issued (a 32-bit float there loses about two minutes).
// - A clear reply for a missing or complete field still runs the search's
//   end (the continuation) so the player is not held in the district; only
//   the experience is withheld, and that is logged.
// - An upload of a record without a user number sends nothing; in the start
//   chain (nothing on screen yet) it is logged and the run leaves for the
//   lobby as a missing record does.
// - The run record reaches only the debug log.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuScriptObject.h"
#include "core/config/ModelEnums.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "expedition/session/api/LabyrinthRecords.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "net/api/RequestDelegateError.h"

namespace Duskwarden::PvE {

class ZuPvEGameManager;
class ZuPvEScene;
class ZuUIP_SceneUI;

class ZuPvESceneProtocol : public Duskwarden::Interface::AProtocol {
public:
    using Action = std::function<void()>;
    using SelectAction = std::function<void(std::int32_t fieldType, const ExpeditionAreaData& areaData)>;
    using OpenAction = std::function<void(std::int32_t fieldType)>;
    using RewardAction = std::function<void(const LabyrinthRewardResult&)>;
    using AreaList = std::vector<Duskwarden::Model::UserLabyrinthArea>;

    static constexpr std::int32_t kObjId = 1031; // SCENE_PROTOCOL
    static constexpr std::int32_t kLaboratoryField = 211;
    // Cleared districts that do not count toward an area's exploration.
    static constexpr std::int32_t kUncountedDistrictA = 50001;
    static constexpr std::int32_t kUncountedDistrictB = 50002;
    // Play mode of the expedition in a ban's mode list.
    static constexpr std::int32_t kLabyrinthPlayMode = 70;
    static constexpr const char* kTutorialKey = "PVE_TUTORIAL_EXPEDITION";

    // Binds the statics to the scene, its screens and its run; empties the
    // room key, the continuations and the reward flag (the start time stays
    // until the run is fetched).
    explicit ZuPvESceneProtocol(ZuPvEScene& scene);
    ~ZuPvESceneProtocol() override;

    std::int32_t objId() const { return kObjId; }

    // The scene is gone: its screens and run go with it.
    static void Unbind();

    // --- requests ---
    // Starts the start chain: run, manager, bans, areas, upload, then the
    // continue check or the map.
    void OnSend_Info();
    void OnSend_Update(Action callback);
    void OnSend_OpenAllArea(Action callback);
    void OnSend_OpenArea(std::int32_t fieldType, std::int32_t openFieldType, OpenAction callback);
    void OnSend_SelectDistrict(std::int32_t fieldType, const ExpeditionAreaData* areaData, SelectAction callback);
    void OnSend_ClearDistrict(Action callback);
    void OnSend_Reward(bool isWin, std::int32_t loseCase, RewardAction callback);

    // Rebuilds the run's areas from the server's district entries.
    static void UpdateAreaData(const std::optional<AreaList>& areaList);

    // A connection failure the runner offers to retry: the handler then
    // waits for the retried reply instead of leaving.
    static bool IsNetError(const std::optional<RequestDelegateError>& error);

    // --- state of the visit ---
    inline static ZuPvEScene* sScene = nullptr;
    inline static ZuUIP_SceneUI* sSceneUI = nullptr;
    inline static ZuPvEGameManager* sGameManager = nullptr;
    inline static std::string roomKey;
    inline static std::int64_t startDtm = 0;
    inline static Action cbUpdate;
    inline static SelectAction cbSelectDistrict;
    inline static Action cbClearDistrict;
    inline static OpenAction cbOpenArea;
    inline static Action cbOpenAllArea;
    inline static RewardAction cbReward;
    inline static bool isAlreadyReward = false;

    // The new run's record for a difficulty; ZuPvEGameData's own by default.
    inline static std::function<std::optional<Duskwarden::Model::ZuPvEGameData>(ZuE_EXPEDITION_DIFFICULTY)> newGameData;

private:
    // The steps read only the statics: a reply may come after a new scene
    // replaced this protocol.
    static void OnRecv_Info(const LabyrinthResult& result);
    static void RequestBanList();
    static void AfterStartUpload();
    static void ShowMap();
    static void SendUpdate(Action callback, bool inStartChain);
};

} // namespace Duskwarden::PvE
