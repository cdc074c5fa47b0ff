#pragma once
// The notification receiver of solo play: the table of battle notification
// names (which names it knows and the record each param carries) and the
// handlers of the match flow: the start, the waiting room's users and chat,
// server errors and shutdown, restricted areas and hacking, deaths and the
// win. The team and observer receivers derive from it and build their tables
// from SoloTable().
//
// Decided:
// - Only the rows of the table are reachable by name (plus the facade's own
//   table): a server method that names any other member reaches nothing.
// - A handler that needs its param and gets none logs its line and changes
//   nothing; a param that does not decode reaches it as none.
// - "dead" and "win" are held by the pump; their handlers here run whenever
//   the held queue hands them on.
// - What the handlers change above the battle connection goes through
//   dw::IngameSocketHooks (empty slot: that part is not there, step skipped).
#include <string>
#include <string_view>

#include "battle/connection/NotificationTable.h"
#include "battle/connection/notifications/Socket_Notification.h"

namespace Duskwarden::Model {
struct ChangeCharacter;
struct ChatModel;
struct DeathInfoClass;
struct ExceptionResult;
struct GameEndNotice;
struct GameInfoResult;
struct InformationAllNoti;
struct MyInfoData;
struct RestrictFieldInfo;
struct StartWaitngTime;
struct SupplyInfo;
struct SystemShutDownInfo;
} // namespace Duskwarden::Model

class Ingame_Socket_Notification : public Socket_Notification {
public:
    // The handlers by name; a derived receiver copies it and replaces rows.
    static const NotificationTable<Ingame_Socket_Notification>& SoloTable();
    // The notification names whose param the solo receiver decodes.
    static bool IsSoloName(std::string_view method);

    // The param's JSON text for a name of the table; none, after the error
    // "Unknown Notification method = {0}", for any other name
    // ("readyTeamGame" and "userBaned" without a line). The notification is
    // still delivered by name.
    std::string DeserializeParam(const WebSocketMessage& webSocketMsg) override;
    // Runs this receiver's handler of that name; false when it has none.
    bool AnswerNotification(std::string_view handlerName, std::string_view paramJson) override;

    // --- Match flow ---
    void StartGame(const Duskwarden::Model::MyInfoData* data);
    virtual void ReadyGame(const Duskwarden::Model::StartWaitngTime* time);
    void UserJoin(const Duskwarden::Model::ChangeCharacter* user);
    virtual void UserLeft(const Duskwarden::Model::ChangeCharacter* user);
    virtual void UserChat(const Duskwarden::Model::ChatModel* chat);
    void ExitBan();
    virtual void Exception(const Duskwarden::Model::ExceptionResult* error);
    void SystemShutdown(const Duskwarden::Model::SystemShutDownInfo* info);
    void GameInfo(const Duskwarden::Model::GameInfoResult* info);
    virtual void InformationAll(const Duskwarden::Model::InformationAllNoti* info);
    void InGameSupplies(const Duskwarden::Model::SupplyInfo* info);
    void RestrictField(const Duskwarden::Model::RestrictFieldInfo* info);
    void Hacked(const Duskwarden::Model::RestrictFieldInfo* info);
    virtual void Dead(const Duskwarden::Model::DeathInfoClass* info);
    void Win(const Duskwarden::Model::GameEndNotice* notice);

    // Marks the nickname dead, adds the survivors to `result` and logs it,
    // and plays the survivors' announcement for another player's death.
    void SendDeadNotice(const std::string& nickName, std::string result);
    // The survivors' announcement variant for `survivors` left of
    // `knownEnemies`; -1: none.
    static int SurvivorAnnounceVariant(int survivors, int knownEnemies);

    // A plain action-log line, only while the battle scene is loaded.
    static void MakeActionLog(const std::string& message);

protected:
    // Closes the connection after a match that never started.
    void CloseConnection();
    void WinEnd(const std::string& userNick);
};
