/*
 * Drives a labyrinth run's traffic with the server: each OnSend method shows the loading overlay,
 * sends through Send, and the reply is applied to the run manager before the caller's continuation
 * runs. Continuations wait in one slot per kind of request, so a slot holds a single pending
 * action at a time. The start is a chain: run info, manager initialisation, opening of all areas,
 * upload of the record, then either a resumed district or the map. Replies work on state shared
 * beyond one instance (manager, scene UI, room key, slots), so they check the manager or UI
 * pointer before using it.
 */
#include "expedition/session/scene/ZuPvESceneProtocol.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"
#include "expedition/session/ZuPvEStatisticsManager.h"
#include "expedition/session/api/LabyrinthApi.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "net/api/CharacterApi.h"
#include "net/api/CharacterBanListResult.h"
#include "net/api/EndpointApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/lib/Box.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "ui/ZuUIG_Door.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::AreaStatus;
using Duskwarden::Model::UserLabyrinthArea;
using Duskwarden::Model::ZuPvEGameData;
using P = ZuPvESceneProtocol;

void LogException(const std::string& message) { ZuLogger::LogException(pf::Exception(message)); }

void ToLobby() { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene); }

// The handler's own failure: logged as an exception, then the lobby.
void Fail(const std::string& message) {
    LogException(message);
    ToLobby();
}

// The signed-in user's number; none before sign-in.
std::optional<std::int64_t> SignedInUserNum() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_user()) return std::nullopt;
    return player->p_user()->userNum;
}

// Falls back to 0 when no run manager is bound, so a request can still be built.
std::int32_t Difficulty() { return P::sGameManager ? static_cast<std::int32_t>(P::sGameManager->difficulty) : 0; }

// Runs a slot's action and clears the slot. The action is taken out before
// it runs, so a request it sends again keeps its own new continuation; when
// it throws, the slot gets it back (unless a new one was stored meanwhile).
template <class F, class... Args>
void RunSlot(F& slot, Args&&... args) {
    // A moved-from function object may still hold something, so the slot is set to null
    // explicitly. Without that, the check before putting the action back could not tell an old
    // action from a newly stored one.
    F action = std::move(slot);
    slot = nullptr;
    if (!action) return;
    try {
        action(std::forward<Args>(args)...);
    } catch (...) {
        if (!slot) slot = std::move(action);
        // Rethrown so that Send's catch around apply logs it; the restored action then waits for
        // the next reply of the same kind.
        throw;
    }
}

// Hands a request to the runner with its HTTP error handling on; the reply
// hides the overlay, logs an error with the handler's prefix and leaves for
// the lobby (unless the runner retries a connection failure), or applies the
// result. A failure while applying is logged.
template <class T>
void Send(LabyrinthApi::RequestPtr req, std::string errorPrefix, std::function<void(const T&)> apply) {
    RequestDelegate::request<T>(std::move(req), true,
                                [errorPrefix = std::move(errorPrefix), apply = std::move(apply)](
                                    std::optional<RequestDelegateError> error, std::optional<T> result) {
                                    // Comes before the error check, so the overlay goes away for
                                    // every outcome, the retried connection failure included.
                                    dw::endpoint::HideLoading();
                                    if (error) {
                                        LogException(errorPrefix + error->message);
                                        // The error is already logged here; returning keeps the
                                        // player in the scene and leaves the waiting slot
                                        // untouched for a later reply.
                                        if (P::IsNetError(error)) return;
                                        ToLobby();
                                        return;
                                    }
                                    try {
                                        // A reply without a result reaches the handler as a
                                        // default-constructed T. Handlers therefore test the
                                        // optional members inside it, not the result itself.
                                        apply(result ? *result : T{});
                                    } catch (const std::exception& e) {
                                        // The failure stops here: the scene stays as it is and the
                                        // lobby is not entered, unlike an error reported by the
                                        // server.
                                        ZuLogger::LogException(e);
                                    }
                                });
}

// The area-table row of a district entry; none without the table or row.
const ExpeditionAreaData* RowOf(const UserLabyrinthArea& entry) {
    // A special entry is looked up by its district value alone, an ordinary one by area and
    // district together. The server's entry and the local table are joined only here for the
    // normal rebuild and for selection.
    const ExpeditionAreaDB* table = GameDB::expeditionArea();
    if (!table) return nullptr;
    return entry.special >= 1 ? table->FindSpecialArea(entry.district)
                              : table->FindAreaData(entry.area, entry.district);
}

// A district that is currently selected still counts as live, so entering one does not take it off
// its field's list.
bool IsLive(AreaStatus status) { return status == AreaStatus::OPEN || status == AreaStatus::SELECT; }

} // namespace

// Binds the shared pointers to the new scene and drops what an earlier scene left behind: waiting
// continuations must not run in this one, and the reward may be requested again.
ZuPvESceneProtocol::ZuPvESceneProtocol(ZuPvEScene& scene) : AProtocol(&scene) {
    sScene = &scene;
    sSceneUI = scene.p_SceneUI();
    sGameManager = ZuPvEScene::p_sGameManager();
    roomKey.clear();
    cbUpdate = nullptr;
    cbSelectDistrict = nullptr;
    cbClearDistrict = nullptr;
    cbOpenArea = nullptr;
    cbOpenAllArea = nullptr;
    cbReward = nullptr;
    isAlreadyReward = false;
}

ZuPvESceneProtocol::~ZuPvESceneProtocol() = default;

// Clears the shared pointers so that replies arriving afterwards find null and skip their work on
// the manager or UI. The slots are not cleared here; the next constructor does that.
void ZuPvESceneProtocol::Unbind() {
    sScene = nullptr;
    sSceneUI = nullptr;
    sGameManager = nullptr;
}

// True only when a player exists, its retry popup flag is set and the message contains
// "ConnectFailure". In each other case, Send treats the error as final and leaves for the lobby.
bool ZuPvESceneProtocol::IsNetError(const std::optional<RequestDelegateError>& error) {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->IsRetryRequestPopup && error && error->message.find("ConnectFailure") != std::string::npos;
}

// ---- the start chain ----

void ZuPvESceneProtocol::OnSend_Info() {
    const std::optional<std::int64_t> userNum = SignedInUserNum();
    if (!userNum) {
        ZuLogger::LogError("[ZuPvESceneProtocol - OnSend_Info] no signed-in user");
        return;
    }
    try {
        dw::endpoint::ShowLoading();
        Send<LabyrinthResult>(LabyrinthApi::InfoLabyrinth(*userNum), "[ZuPvESceneProtocol - OnRecv_Start] Error : ",
                              [](const LabyrinthResult& result) { OnRecv_Info(result); });
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
    }
}

// Continues the stored run when the reply carries data, otherwise creates a new one. The steps
// after that are ordered: the manager needs its record before the areas are rebuilt, and the areas
// must be rebuilt before the record is uploaded.
void ZuPvESceneProtocol::OnRecv_Info(const LabyrinthResult& result) {
    ZuPvEGameManager* run = sGameManager;
    if (!run) return; // the scene is gone
    std::optional<ZuPvEGameData> record;
    if (result.data) {
        record = ZuPvEGameData::FromServerJson(result.data->data);
        if (record) {
            // Kept outside the record because each later upload sends the key and start time back,
            // and AfterStartUpload compares the key with the saved district selection.
            roomKey = record->roomKey;
            startDtm = record->startDtm;
            // Counts this entry before the manager takes the record over: a stored count of 2 is
            // initialised as 3.
            record->continueCount += 1;
        }
    } else {
        const ZuE_EXPEDITION_DIFFICULTY difficulty = ZuPlayerInfo::Instance()
                                                         ? ZuPlayerInfo::Instance()->p_selectPvEDifficulty
                                                         : ZuE_EXPEDITION_DIFFICULTY::None;
        // A newGameData function, when set, replaces the standard creation. Either may yield no
        // record, which the check below handles.
        record = newGameData ? newGameData(difficulty) : ZuPvEGameData::CreateNewGameData(difficulty);
        if (record) {
            record->roomKey = result.roomKey;
            roomKey = result.roomKey;
            startDtm = result.startDtm;
            // Clears the manager before Initialize fills it with the new run. A continued run
            // skips this step.
            run->DeleteAll();
        }
    }
    // Without a record the manager leaves for the lobby.
    run->Initialize(record ? &*record : nullptr);
    // Reached with no record when stored data could not be read or a new run could not be created;
    // the rest of the chain must not start then.
    if (!record) return;

    // Not waited for: the ban list arrives independently of the area request sent just below, so
    // neither may rely on the other having finished.
    RequestBanList();
    ZuLogger::Debug(pf::Format("Continue Count : {0}", run->continueCount));
    ZuPvESceneProtocol* protocol = ZuPvEScene::p_Protocol();
    if (!protocol) return;
    protocol->OnSend_OpenAllArea([] {
        // The scene may have been unbound between the request and its reply; the chain then ends
        // quietly.
        if (!sGameManager) return;
        // Set only after the first area reply has been applied. While it is false, UpdateAreaData
        // neither reports the laboratory as newly opened nor opens a field automatically, so
        // restoring a run is not taken for progress in it.
        sGameManager->p_InitComplete = true;
        SendUpdate([] { AfterStartUpload(); }, true);
    });
}

void ZuPvESceneProtocol::RequestBanList() {
    RequestDelegate::request<CharacterBanListResult>(
        CharacterApi::characterBanList(), true,
        [](std::optional<RequestDelegateError> error, std::optional<CharacterBanListResult> result) {
            // This request bypasses Send, so a connection failure also leads to the lobby instead
            // of being left to the retry popup.
            if (error) {
                Fail(error->message);
                return;
            }
            ZuPvEGameManager* run = sGameManager;
            if (!run || !result) return;
            for (const auto& ban : result->characterBanList) {
                const auto& modes = ban.battleModeList;
                // A class is banned here only if the labyrinth's play mode is among the modes of
                // its ban; bans for other modes are ignored.
                if (std::find(modes.begin(), modes.end(), kLabyrinthPlayMode) != modes.end())
                    run->p_banUnitClasses.push_back(ban.characterClass);
            }
            for (std::int32_t unitClass : run->p_banUnitClasses)
                ZuLogger::Debug(pf::Format("[ZuPvESceneProtocol - OnRecv_Start] Ban[{0}]", unitClass));
        });
}

// Decides how the start chain ends. A saved district selection is resumed only if its room key is
// non-empty and equal to the current one, and its survival day matches: a save from day 3 is
// passed over once the run is on day 4, and the map opens instead.
void ZuPvESceneProtocol::AfterStartUpload() {
    ZuPvEGameManager* run = sGameManager;
    if (!run) return;
    const std::optional<ZuPvEGameManager::SelectedDistrictData> save = run->Load_SelectDistrict();
    if (save && !save->roomkey.empty() && save->roomkey == roomKey && save->survivalDay == run->p_SurvivalDay) {
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::CONTINUE, ZuE_OBJECT_ID::SCENE_PROTOCOL, ZuE_OBJECT_ID::SCENE,
                                {pf::Box(*save)});
        return;
    }
    ShowMap();
}

// Brings up the expedition map; a missing UI or door is skipped. The READY music starts only
// together with the closing of an active door, while the tutorial call is made in either case.
void ZuPvESceneProtocol::ShowMap() {
    if (ZuUIP_SceneUI* ui = sSceneUI) {
        ui->RefreshExpeditionUI();
        ui->SetActive(true);
        ui->ShowExpeditionUI();
        ui->RefreshNotchAnchor();
    }
    if (auto* door = ZuUIManager::Instance().GetGlobalUI<ZuUIG_Door>(ZuE_UI_SCENE::G_Door);
        door && door->IsActiveDoor()) {
        door->PlayEnd();
        ZuSoundManager::Instance().PlayBgm(ZuE_PvEBgmType::READY);
    }
    ZuUIP_TutorialGuideUI::Show(kTutorialKey, nullptr);
}

// ---- the run record's upload ----

void ZuPvESceneProtocol::OnSend_Update(Action callback) { SendUpdate(std::move(callback), false); }

// Builds a full record from the manager's current state and uploads it. The callback runs only
// after the server has answered with a record that can be read back; without a signed-in user it
// is dropped. The flag matters in one case only: an invalid user number during the start leads to
// the lobby.
void ZuPvESceneProtocol::SendUpdate(Action callback, bool inStartChain) {
    const std::optional<std::int64_t> userNum = SignedInUserNum();
    if (!userNum) return;
    try {
        if (!sGameManager) {
            Fail("[ZuPvESceneProtocol - OnSend_Update] ZuPvEGameData is null.");
            return;
        }
        ZuPvEGameData record = ZuPvEGameData::CreateGameData(*userNum, roomKey, startDtm, *sGameManager);
        // A user number of 0 marks a record that could not be built for this user, so nothing is
        // sent.
        if (record.userNum == 0) {
            ZuLogger::LogError("[ZuPvESceneProtocol - OnSend_Update] Invalid userNum");
            // Nothing is on screen yet in the start chain: the player would be
            // held there.
            if (inStartChain) ToLobby();
            return;
        }
        // The damage logs and taken items are copied onto the record separately, and this has to
        // happen before it is turned into JSON.
        record.atkDamageLog = sGameManager->atkDamageLog;
        record.defDamageLog = sGameManager->defDamageLog;
        record.takenItems = sGameManager->takenItems;

        dw::endpoint::ShowLoading();
        const std::string json = pf::ToJson(record);
        ZuLogger::Debug("[ZuPvEGameData - json]\n" + json);
        Send<LabyrinthResult>(LabyrinthApi::UpdateLabyrinth(*userNum, json),
                              "[ZuPvESceneProtocol - OnRecv_Update] Error : ", [](const LabyrinthResult& result) {
                                  if (!result.data) {
                                      Fail("[ZuPvESceneProtocol - OnRecv_Update] LabyrinthResult is null.");
                                      return;
                                  }
                                  // The returned record is parsed only as a check; the manager
                                  // keeps its own state and nothing is read back into it.
                                  if (!ZuPvEGameData::FromServerJson(result.data->data)) {
                                      Fail("[ZuPvESceneProtocol - OnRecv_Update] ZuPvEGameData is null.");
                                      return;
                                  }
                                  RunSlot(cbUpdate);
                              });
        // Stored after Send returns, so an exception while building or sending leaves the earlier
        // slot content alone. This relies on the reply running later than this line, since the
        // reply takes its action from the slot.
        cbUpdate = std::move(callback);
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
    }
}

// ---- areas ----

void ZuPvESceneProtocol::OnSend_OpenAllArea(Action callback) {
    const std::optional<std::int64_t> userNum = SignedInUserNum();
    if (!userNum) return;
    try {
        dw::endpoint::ShowLoading();
        Send<LabyrinthOpenAllAreaResult>(
            LabyrinthApi::AllAreaOpen(*userNum, Difficulty()),
            "[ZuPvESceneProtocol - OnRecv_OpenAllArea] Error : ", [](const LabyrinthOpenAllAreaResult& result) {
                // An opening of all areas must return at least one entry. An empty list ends in
                // the lobby, and the continuation, which would mark the start as complete, is not
                // run.
                if (!result.areaList || result.areaList->empty()) {
                    Fail("[ZuPvESceneProtocol - OnRecv_OpenAllArea] "
                         "LabyrinthOpenAllAreaResult is null.");
                    return;
                }
                // Fields are rebuilt before the continuation, because in the start chain that
                // continuation uploads a record made from them.
                UpdateAreaData(result.areaList);
                RunSlot(cbOpenAllArea);
            });
        cbOpenAllArea = std::move(callback);
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
    }
}

void ZuPvESceneProtocol::OnSend_OpenArea(std::int32_t fieldType, std::int32_t openFieldType, OpenAction callback) {
    const std::optional<std::int64_t> userNum = SignedInUserNum();
    if (!userNum) return;
    try {
        dw::endpoint::ShowLoading();
        Send<LabyrinthOpenAreaResult>(
            LabyrinthApi::OpenTargetArea(*userNum, fieldType, openFieldType),
            "[ZuPvESceneProtocol - OnRecv_OpenArea] Error : ", [](const LabyrinthOpenAreaResult& result) {
                // Unlike the opening of all areas, a missing or empty list is only logged by
                // UpdateAreaData; the UI refresh and the callback still follow.
                UpdateAreaData(result.areaData);
                if (sSceneUI) sSceneUI->RefreshExpeditionUI();
                // The callback receives the field type named in the reply, not the one passed to
                // the request.
                RunSlot(cbOpenArea, result.selectedFieldType);
            });
        ZuLogger::Debug(
            pf::Format("[ZuPvESceneProtocol - OnSend_OpenArea] Selected[{0}] / Open[{1}]", fieldType, openFieldType));
        cbOpenArea = std::move(callback);
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
    }
}

// ---- districts ----

void ZuPvESceneProtocol::OnSend_SelectDistrict(std::int32_t fieldType, const ExpeditionAreaData* areaData,
                                               SelectAction callback) {
    // Checked before the sign-in, because the offline branch below dereferences the area data too.
    if (!areaData) {
        Fail("[ZuPvESceneProtocol - OnSend_SelectDistrict] ExpeditionAreaData is null.");
        return;
    }
    const std::optional<std::int64_t> userNum = SignedInUserNum();
    if (!userNum) {
        // Started straight from a development build: the preparation opens
        // without the server.
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_PREPARATION, ZuE_OBJECT_ID::SCENE_UI, ZuE_OBJECT_ID::SCENE,
                                {pf::Box(fieldType), pf::Box(*areaData)});
        return;
    }
    // Path and special districts go by their code, the others by their number.
    const bool byCode = areaData->districtType == ZuE_AREA_FIELD_TYPE::PATH ||
                        areaData->districtType == ZuE_AREA_FIELD_TYPE::SPECIAL;
    // With code 205 and number 3, for example, a path or special district sends 205 and any other
    // sends 3.
    const std::int32_t district = byCode ? areaData->code : areaData->district;
    try {
        dw::endpoint::ShowLoading();
        Send<LabyrinthSelectResult>(
            LabyrinthApi::SelectLabyrinthAreaDistrict(*userNum, fieldType, district),
            "[ZuPvESceneProtocol - OnRecv_SelectDistrict] Error : ", [](const LabyrinthSelectResult& result) {
                if (!result.areaData || result.areaData->empty()) {
                    Fail("[ZuPvESceneProtocol - OnRecv_SelectDistrict] LabyrinthSelectResult is null.");
                    return;
                }
                const auto& entries = *result.areaData;
                const auto selected = std::find_if(entries.begin(), entries.end(), [](const UserLabyrinthArea& e) {
                    return e.status == AreaStatus::SELECT;
                });
                // The reply lists several districts; the first one marked SELECT is the one
                // entered. Without it there is nothing to enter, so the run cannot go on from
                // here.
                if (selected == entries.end()) {
                    Fail("[ZuPvESceneProtocol - OnRecv_SelectDistrict] UserLabyrinthArea is null.");
                    return;
                }
                const ExpeditionAreaData* row = RowOf(*selected);
                if (!row) {
                    Fail("[ZuPvESceneProtocol - OnRecv_SelectDistrict] ExpeditionAreaData is null.");
                    return;
                }
                // The server's choice wins: it need not be the district sent.
                const ExpeditionAreaData entered = *row;
                // The manager learns the selection before the continuation runs, so code started
                // by the callback already sees the entered district.
                if (sGameManager) sGameManager->SetSelectedFieldData(selected->area, entered);
                RunSlot(cbSelectDistrict, selected->area, entered);
            });
        cbSelectDistrict = std::move(callback);
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
    }
}

void ZuPvESceneProtocol::OnSend_ClearDistrict(Action callback) {
    const std::optional<std::int64_t> userNum = SignedInUserNum();
    if (!userNum) return;
    try {
        dw::endpoint::ShowLoading();
        // Read when sending and captured by the reply, so the experience is judged against the
        // field that was cleared even if the selection changes in between.
        const std::int32_t fieldType = sGameManager ? sGameManager->p_SelectedFieldType : 0;
        // The reply's result is not read.
        Send<LabyrinthSelectResult>(
            LabyrinthApi::ClearLabyrinthAreaDistrict(*userNum, fieldType, Difficulty()),
            "[ZuPvESceneProtocol - OnRecv_ClearDistrict] Error : ", [fieldType](const LabyrinthSelectResult&) {
                ZuPvEGameManager* run = sGameManager;
                if (!run) return;
                const ExpeditionData* field = run->GetField(fieldType);
                // Completion is checked before the experience is added, and this handler does not
                // rebuild the areas, so the field is judged by the state it had before any later
                // area reply.
                if (field && !field->p_ExpeditionComplete()) {
                    const float exp = ZuPvEGlobalConstantDB::Instance().FindContantData(
                        ZuPvEGlobalConstantDB::ZuE_PVE_CONSTANT::SEARCH_COMPLETE_EXP);
                    // The cast through an integer drops the fraction: a constant of 12.7 adds 12.
                    run->AddGlobalExp(static_cast<float>(static_cast<std::int32_t>(exp)));
                } else {
                    // The search's end still runs, or the player stays in the
                    // district; a complete field earns nothing more.
                    ZuLogger::LogWarning(pf::Format(
                        "[ZuPvESceneProtocol - OnRecv_ClearDistrict] Field[{0}] is missing or complete: no experience.",
                        fieldType));
                }
                RunSlot(cbClearDistrict);
            });
        cbClearDistrict = std::move(callback);
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
    }
}

// ---- the reward ----

void ZuPvESceneProtocol::OnSend_Reward(bool isWin, std::int32_t loseCase, RewardAction callback) {
    const std::optional<std::int64_t> userNum = SignedInUserNum();
    if (!userNum) return;
    // The flag is raised only after Send has returned, so an exception while preparing the request
    // leaves a new attempt possible. Once the request is out, further calls are refused, and an
    // error reply does not lift that; the next scene's constructor does.
    if (isAlreadyReward) {
        ZuLogger::Debug("Already requested to reward.");
        return;
    }
    try {
        ZuLogger::Debug(pf::Format("[승/패 타입] : {0}", loseCase));
        dw::endpoint::ShowLoading();
        LabyrinthResultParam param;
        param.isWin = isWin;
        if (const ZuPvEGameManager* run = sGameManager) {
            param.difficulty = static_cast<std::int32_t>(run->difficulty);
            param.day = run->p_SurvivalDay;
            param.totalAreaCount = run->GetExpeditionCount();
            param.labyrinthCharInfoList = run->GetLabyrinthCharaInfo();
            param.continueCount = run->continueCount;
        }
        param.totalKillCount = ZuPvEStatisticsManager::Instance().CalculateKillScore();
        if (const ExpeditionAreaDB* areas = GameDB::expeditionArea()) {
            // Both laboratory values depend on the difficulty, so this must stay below the block
            // that copies it from the manager.
            param.laboratoryDays = areas->GetOpenLabDay(param.difficulty);
            param.gracePeriod = areas->GetLabDefeatDay(param.difficulty);
        }
        param.loseCase = loseCase;
        param.startDtm = static_cast<double>(startDtm);
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        param.booster = player && player->p_invenManager && player->p_invenManager->isActivePvEBooster();

        Send<LabyrinthRewardResult>(
            LabyrinthApi::GetReward(*userNum, param),
            "[ZuPvESceneProtocol - OnRecv_Reward] Error : ", [](const LabyrinthRewardResult& result) {
                // Stored on the manager before the callback, so whatever the callback opens can
                // read the result from there.
                if (sGameManager) sGameManager->p_gameRewardResult = result;
                RunSlot(cbReward, result);
            });
        cbReward = std::move(callback);
        isAlreadyReward = true;
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
    }
}

// ---- the areas' rebuild ----

void ZuPvESceneProtocol::UpdateAreaData(const std::optional<AreaList>& areaList) {
    if (!areaList || areaList->empty()) {
        LogException("List<UserLabyrinthArea> is invalid data.");
        return;
    }
    ZuPvEGameManager* run = sGameManager;
    if (!run) return;
    const AreaList& entries = *areaList;

    // The laboratory's deadline: only one district is still open, and it is
    // the laboratory's.
    std::vector<const UserLabyrinthArea*> live;
    for (const UserLabyrinthArea& entry : entries)
        if (IsLive(entry.status)) live.push_back(&entry);
    // With one OPEN entry in the laboratory and all others CLEARED, this branch is taken; a second
    // live district anywhere, even in the laboratory, leads to the normal rebuild.
    if (live.size() == 1 && live.front()->area == kLaboratoryField) {
        for (ExpeditionData& field : run->p_ExpeditionDatas) {
            field.ClearExpeditionCount();
            // Opens the laboratory and closes every other field in a single pass.
            field.SetFieldOpen(field.fieldType == kLaboratoryField);
        }
        if (ExpeditionData* lab = run->GetField(kLaboratoryField)) {
            const ExpeditionAreaDB* table = GameDB::expeditionArea();
            const ExpeditionAreaData* row = table ? table->FindAreaData(live.front()->area, live.front()->district)
                                                  : nullptr;
            std::vector<ExpeditionAreaData> only;
            if (row) only.push_back(*row);
            // Without a matching table row the laboratory gets an empty district list but stays
            // open.
            lab->SetDistrict(only);
        }
        // Runs after all counts were cleared in the loop above; each cleared entry adds one to its
        // own field, and entries of unknown fields are skipped.
        for (const UserLabyrinthArea& entry : entries)
            if (entry.status == AreaStatus::CLEARED)
                if (ExpeditionData* field = run->GetField(entry.area)) field->AddExpeditionCount();
        run->RefreshSurvivalDay();
        ZuLogger::Debug("연구소 D-Day 만료. 연구소 외 필드는 금지구역으로 설정됩니다.");
        return;
    }

    // The laboratory opens.
    if (run->p_InitComplete) {
        // Must run before the rebuild below, which overwrites the field's open state: the flag is
        // raised on the change from closed to OPEN, so the old state is still needed.
        const auto labEntry = std::find_if(entries.begin(), entries.end(),
                                           [](const UserLabyrinthArea& e) { return e.area == kLaboratoryField; });
        const ExpeditionData* lab = run->GetField(kLaboratoryField);
        if (labEntry != entries.end() && lab && !lab->p_IsOpen && labEntry->status == AreaStatus::OPEN) {
            run->p_OpenLab = true;
            ZuLogger::Debug(pf::Format("Open Lab. SurvivalDay[{0}]", run->p_SurvivalDay));
        }
    }

    for (ExpeditionData& field : run->p_ExpeditionDatas) {
        std::vector<const UserLabyrinthArea*> own;
        for (const UserLabyrinthArea& entry : entries)
            if (entry.area == field.fieldType) own.push_back(&entry);
        // A reply about other areas (an opening answers with its target's
        // districts only) leaves this one as it is, its explorations too.
        if (own.empty()) continue;
        // Cleared only now that the reply is known to concern this field; its entries below
        // rebuild the count from zero.
        field.ClearExpeditionCount();

        std::vector<ExpeditionAreaData> districts;
        for (const UserLabyrinthArea* entry : own) {
            // For entries OPEN, SELECT and CLEARED, the first two become the field's districts, if
            // the table has their rows, and the third adds one exploration. The two uncounted
            // districts never add to the count in this loop.
            if (IsLive(entry->status)) {
                if (const ExpeditionAreaData* row = RowOf(*entry)) districts.push_back(*row);
            } else if (entry->status == AreaStatus::CLEARED && entry->district != kUncountedDistrictA &&
                       entry->district != kUncountedDistrictB) {
                field.AddExpeditionCount();
            }
        }
        field.SetDistrict(districts);
        // A completed field stays open although no district is left in it. The count and districts
        // are set first, so completion is asked of the rebuilt field.
        field.SetFieldOpen(!districts.empty() || field.p_ExpeditionComplete());
        // After the start, a field whose listed districts are all cleared, but which is not
        // complete, would close here; it is opened again and noted for automatic opening. If
        // several fields qualify in one reply, the last one is noted. The laboratory is left out
        // and stays closed until the server opens it.
        if (run->p_InitComplete && !field.p_IsOpen && field.fieldType != kLaboratoryField) {
            run->p_AutoOpenFieldType = field.fieldType;
            field.SetFieldOpen(true);
            ZuLogger::Debug(pf::Format("Field[{0}] auto open.", field.fieldType));
        }
        ZuLogger::Debug(pf::Format("[ExpeditionData] FieldType[{0}], ExpeditionCount[{1}]", field.fieldType,
                                   field.p_ExpeditionCount));
    }
    // Done once after the loop, when every field has its new count; the deadline branch does the
    // same before its early return.
    run->RefreshSurvivalDay();
}

} // namespace Duskwarden::PvE
