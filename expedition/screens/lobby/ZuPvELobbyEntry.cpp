/*
 * Takes the player from the lobby into the expedition through a chain of server requests.
 * RequestInfo fetches the stored run, PvEStartProgress chooses between a new run, a continue box
 * and a deletion box, and StartPvE sends the start request and changes the scene once the reply
 * holds a run. Refresh and PurchaseTicket stand beside that chain and end in a reload of the owned
 * goods. No state is kept here between calls: the difficulty, the ticket flags and the lobby's
 * hooks travel in the Start value, which the box callbacks hold until the player answers.
 */
#include "expedition/screens/lobby/ZuPvELobbyEntry.h"

#include <utility>

#include "core/app/ZuGameManager.h"
#include "core/app/ZuTimer.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/CharacterDB.h"
#include "expedition/session/api/LabyrinthApi.h"
#include "expedition/session/record/LabyrinthRunRecord.h"
#include "net/api/EndpointApi.h"
#include "net/api/InvenApi.h"

namespace {

using Duskwarden::Model::LabyrinthData;

constexpr const char* kNoLivingUnit = "PVE_EXPEDITION_GAME_DATA_EXCEPTION_01";
constexpr const char* kContinueBox = "PVE_CONTINUE_POPUP_01";
constexpr const char* kContinueOk = "PVE_CONTINUE_POPUP_BTN_01";
constexpr const char* kContinueNew = "PVE_CONTINUE_POPUP_BTN_02";

dw::IMessageBox* EntryBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// A stored run the server still keeps: its expiry has not passed.
bool IsValid(const LabyrinthData& run) {
    // The expiry instant itself still counts: a run expiring at 12:00:00 UTC is valid at exactly
    // 12:00:00. A run without an expiry is not valid, so PvEStartProgress starts a new one.
    return run.expiredDtm && ZuTimer::GetUTC() <= run.expiredDtm->ToUniversalTime();
}

// The owned goods again, then the caller.
void ReloadInven(std::function<void()> callback) {
    InvenApi::RequestInven([callback = std::move(callback)](const InvenApi::InvenResult&) {
        if (callback) callback();
    });
}

} // namespace

std::string ZuPvELobbyEntry::RemainText(const pf::TimeSpan& left) {
    return LocalizationDB::StringFormat("{0} 남음", ZuTimer::GetTimeToString_AutoUseTwoUnit(left, false));
}

void ZuPvELobbyEntry::RequestInfo(std::function<void(const std::optional<LabyrinthData>&)> callback) {
    LabyrinthApi::RequestInfoLabyrinth([callback = std::move(callback)](const LabyrinthResult& reply) {
        if (callback) callback(reply.data);
    });
}

void ZuPvELobbyEntry::PvEStartProgress(const std::optional<LabyrinthData>& data, Start start) {
    if (!data || !IsValid(*data)) {
        StartPvE(true, start);
        return;
    }
    LabyrinthData run = *data;
    dw::IMessageBox* box = EntryBox();
    // The unit decides which box appears: its name goes into the continue text, and without one
    // the run can only be offered for deletion.
    if (const CharacterClassData* unit = LabyrinthRunRecord::GetEnterCharacter(run)) {
        const ZuE_EXPEDITION_DIFFICULTY difficulty = LabyrinthRunRecord::GetExpeditionDifficulty(run);
        const std::string message = LocalizationDB::StringFormat(
            kContinueBox, run.updateDtm ? run.updateDtm->ToString() : std::string(),
            PfEnumTable(difficulty).ToString(difficulty), LabyrinthRunRecord::GetExpeditionDateCount(run),
            unit->Name(), RemainText(run.expiredDtm->ToUniversalTime() - ZuTimer::GetUTC()));
        if (!box) return;
        // OK continues the stored run and CANCEL is the new-run button; another answer changes
        // nothing.
        box->ShowCustomMessage(message, std::string(), LocalizationDB::Dynamic(kContinueOk),
                               LocalizationDB::Dynamic(kContinueNew), ZuE_MESSAGE_BOX_TYPE::YES_NO,
                               [start = std::move(start)](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                                   if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) {
                                       StartPvE(false, start);
                                   } else if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL) {
                                       // A new run chosen in this box has its own ticket flag,
                                       // tested before StartPvE tests newRunWithoutTicket.
                                       if (start.continueBoxNewRunWithoutTicket) {
                                           if (start.openTicketEmptyPopup) start.openTicketEmptyPopup();
                                       } else {
                                           StartPvE(true, start);
                                       }
                                   }
                               });
        return;
    }
    // Only OK deletes the run, and no new run is started from here; the hook is handed to the
    // delete request.
    if (box)
        box->ShowMessageFromGameText(kNoLivingUnit, ZuE_MESSAGE_BOX_TYPE::OK,
                                     [deleted = start.storedRunDeleted](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                                         if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK)
                                             LabyrinthApi::RequestDeleteLabyrinth(deleted);
                                     });
}

void ZuPvELobbyEntry::StartPvE(bool isNewGame, const Start& start) {
    const auto difficulty = static_cast<std::int32_t>(start.difficulty);
    // Both kinds of start share this reply handler.
    const auto toScene = [](const LabyrinthAutoStartResult& reply) {
        // The expedition scene plays the run the reply hands over: without
        // it the lobby stays, and the player may press start again.
        if (!reply.data) {
            ZuLogger::LogError("ZuPvELobbyEntry: the start's reply holds no run.");
            dw::endpoint::HideLoading();
            return;
        }
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::PvE);
    };
    // The stored run goes first because continuing it needs neither the ticket check nor the
    // prologue.
    if (!isNewGame) {
        LabyrinthApi::RequestAutoStartLabyrinth(LabyrinthApi::StartStored, difficulty, toScene);
        return;
    }
    if (start.newRunWithoutTicket) {
        if (start.openTicketEmptyPopup) start.openTicketEmptyPopup();
        return;
    }
    // Captured by value: the prologue may call this after StartPvE has returned and its reference
    // to start is gone.
    const auto startNew = [difficulty, toScene] {
        LabyrinthApi::RequestAutoStartLabyrinth(LabyrinthApi::StartNew, difficulty, toScene);
    };
    // The prologue is skipped once the user's setting marks it, or when the lobby gave no hook to
    // play it.
    if (ZuUserConfig::Instance().GetPvEPrologue() || !start.playPrologue) {
        startNew();
        return;
    }
    start.playPrologue(startNew);
}

void ZuPvELobbyEntry::Refresh(std::function<void()> callback) {
    // Without an own user number no request is sent and the callback is not run.
    const auto own = dw::endpoint::OwnUserNum("ZuPvELobbyEntry.Refresh");
    if (!own) return;
    LabyrinthApi::RequestRefresh(*own,
                                 [callback = std::move(callback)]() mutable { ReloadInven(std::move(callback)); });
}

void ZuPvELobbyEntry::PurchaseTicket(std::function<void()> callback) {
    const auto own = dw::endpoint::OwnUserNum("ZuPvELobbyEntry.PurchaseTicket");
    if (!own) return;
    LabyrinthApi::RequestPurchaseTicket(*own,
                                        [callback = std::move(callback)]() mutable { ReloadInven(std::move(callback)); });
}
