#include "expedition/screens/lobby/ZuPvELobbyEntry.h"

#include "core/app/ZuGameManager.h"
#include "core/app/ZuTimer.h"
#include "core/ui/ZuUIManager.h"
#include "expedition/session/api/LabyrinthApi.h"
#include "expedition/session/record/LabyrinthRunRecord.h"

namespace {

using Duskwarden::Model::LabyrinthData;

constexpr const char* kNoLivingUnit = "PVE_EXPEDITION_GAME_DATA_EXCEPTION_01";

// A stored run the server still keeps: its expiry has not passed.
bool IsValid(const LabyrinthData& run) {
    return run.expiredDtm && ZuTimer::GetUTC() <= run.expiredDtm->ToUniversalTime();
}

} // namespace

void ZuPvELobbyEntry::Start(ZuE_EXPEDITION_DIFFICULTY difficulty) {
    LabyrinthApi::RequestInfoLabyrinth(
        [difficulty](const LabyrinthResult& reply) { PvEStartProgress(reply.data, difficulty); });
}

void ZuPvELobbyEntry::PvEStartProgress(const std::optional<LabyrinthData>& data, ZuE_EXPEDITION_DIFFICULTY difficulty) {
    if (!data || !IsValid(*data)) {
        StartPvE(true, difficulty);
        return;
    }
    LabyrinthData run = *data;
    if (LabyrinthRunRecord::GetEnterCharacter(run)) {
        StartPvE(false, difficulty);
        return;
    }
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(kNoLivingUnit, ZuE_MESSAGE_BOX_TYPE::OK, [](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
            if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) LabyrinthApi::RequestDeleteLabyrinth({});
        });
}

void ZuPvELobbyEntry::StartPvE(bool isNewGame, ZuE_EXPEDITION_DIFFICULTY difficulty) {
    LabyrinthApi::RequestAutoStartLabyrinth(
        isNewGame ? LabyrinthApi::StartNew : LabyrinthApi::StartStored, static_cast<std::int32_t>(difficulty),
        [](const LabyrinthAutoStartResult&) { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::PvE); });
}
