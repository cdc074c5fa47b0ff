// The battle facade's chat, team alerts, mute, last words, the restriction
// announcer, the team revival, the players' status list, the reconnaissance
// and the skill cut-in.
//
// Chat lines of other players are not shown here: they arrive as "userChat"
// notices. Only the sender's own line is shown, and only once the server has
// accepted it, so a refused line never looks sent.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/BattleWaitingRoom.h"
#include "battle/facade/IngameSocketReplies.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/records/TeamAlertType.h"
#include "battle/panels/ChattingManager.h"
#include "battle/panels/PanelAllTeamPlayers.h"
#include "battle/panels/TeamAlert.h"
#include "battle/presentation/result/Ingame_Result_Players.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUITypes.h"
#include "data/model/ActionResults.h"
#include "data/model/FieldCharacter.h"
#include "data/model/DataBattleSession.h"
#include "data/model/MatchSideRecords.h"
#include "data/player/ZuPlayerInfo.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"

using namespace Duskwarden::Model;

using dw::facade::Act;
using dw::facade::Call;

namespace {

// The last words go out this long after the defeat screen asked for them.
constexpr float kDeadMessageDelay = 2.0f;

// Gives an empty string when there is no player info or no user record, so callers can use the
// result without a check of their own.
std::string SignedInNickname() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->p_user() ? player->p_user()->nickname : std::string();
}

bool SessionExists() { return dw::RunningBattle::Exists(); }

} // namespace

// The two lambdas hold the text differently on purpose. The send lambda refers to the caller's
// string, which is valid only if it runs before this method returns. The reply lambda runs later,
// when that string may be gone, so it keeps its own copy. Capturing by reference there would leave
// it dangling.
void Ingame_Socket::SendChatMessage(const std::string& msg, ChatType chatType, int chatSubType) {
    Act<pf::JsonValue>(
        this, "SendChatMessage",
        [&msg, chatType, chatSubType](IngameClient& client, auto reply) {
            client.SendChatMessage(msg, chatType, chatSubType, std::move(reply));
        },
        [msg, chatType, chatSubType](Ingame_Socket& self, std::shared_ptr<pf::JsonValue>) {
            self.OnChatAccepted(msg, chatType, chatSubType);
        });
}

void Ingame_Socket::OnChatAccepted(const std::string& msg, ChatType chatType, int chatSubType) {
    // Both conditions are needed to pick the waiting room: the lobby scene must be loaded and its
    // current UI scene must be the game waiting one. This is judged when the reply arrives, so a
    // line sent just before a scene change goes to the chat that is current by then.
    const bool waitingRoom = ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene) &&
                             ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_GameWaiting;
    if (waitingRoom) {
        // The waiting room's chat takes just a name and the text, so the chat type and subtype are
        // dropped. The return below applies even when no room is found, which keeps the line from
        // falling through to the battle chat.
        if (auto* room = dw::RoleOf<dw::BattleWaitingRoom>()) room->Chat(SignedInNickname(), msg);
        return;
    }
    if (ChattingManager* chat = ChattingManager::inst())
        chat->ChatTextAdd(dw::RunningBattle::MyNickname(), msg, chatType, chatSubType);
}

// Outside team mode nothing is sent or shown. In team mode the sender's own entry is built from
// the reply, not at the call, and option2 is copied for that later step while the send lambda just
// refers to it.
void Ingame_Socket::SendTeamAlert(TeamAlertType alertType, int option1, const std::string& option2) {
    if (!isTeamMode()) return;
    ZuLogger::Debug(pf::Format("[SendTeamAlert] alertType = {0}", PfEnumTable(alertType).ToString(alertType)));
    Act<pf::JsonValue>(
        this, "SendTeamAlert",
        [alertType, option1, &option2](IngameClient& client, auto reply) {
            client.SendTeamAlert(alertType, option1, option2, std::move(reply));
        },
        [alertType, option1, option2](Ingame_Socket&, std::shared_ptr<pf::JsonValue>) {
            TeamPlayerLog log;
            log.alertType = alertType;
            log.desc = TeamAlertTypeExtension::GetDesc(alertType, option1, option2);
            log.nickName = SignedInNickname();
            // Skin and field are read at reply time, so the entry shows where the player is then,
            // not where the alert was sent. With no live player the skin type falls back to 0.
            const PlayerContext* player = Ingame::LivePlayer();
            log.actvieSkinType = player ? player->SkinType() : 0;
            log.fieldType = dw::RunningBattle::CurrentFieldType();
            if (PanelAllTeamPlayers* view = PanelAllTeamPlayers::Built("ShowMyLog")) view->ShowMyLog(log);
        });
}

// The local mute state changes in the reply handler, so it follows the server's answer. Type 1
// passes true to Mute and every other value passes false; with no live player the local step is
// skipped.
void Ingame_Socket::MuteChat(const std::string& nickname, int type) {
    Act<ActionResult>(
        this, "MuteChat",
        [&nickname, type](IngameClient& client, auto reply) { client.MuteChat(nickname, type, std::move(reply)); },
        [nickname, type](Ingame_Socket&, std::shared_ptr<ActionResult>) {
            if (PlayerContext* player = Ingame::LivePlayer()) player->Mute(nickname, type == 1);
        });
}

void Ingame_Socket::ShoutDeadMessage() { StartRoutine(ShoutDeadMessageRoutine(), "ShoutDeadMessage"); }

pf::Routine Ingame_Socket::ShoutDeadMessageRoutine() {
    // Runs on the facade, so a facade destroyed meanwhile sends nothing.
    co_await pf::WaitForSeconds(kDeadMessageDelay);
    // The player is looked up after the wait, not before it, because a pointer taken earlier could
    // be stale two seconds later. A missing player, a missing field character or an empty last
    // word all end the routine without sending.
    const PlayerContext* player = Ingame::LivePlayer();
    const std::string lastWord = player && player->fieldCharacter ? player->GetLastWord() : std::string();
    if (!lastWord.empty()) SendChatMessage(lastWord, ChatType::DEADWORD, 0);
}

// Steps count from one while the announcement index counts from zero, so step 3 checks and plays
// index 2. The enum serves purely as the range check: a step whose index has no defined value,
// such as one past the end, plays nothing.
void Ingame_Socket::PlayAnnounceBan(int step) {
    if (!PfEnumTable(ZuE_BAN_KEY{}).IsDefinedNumber(step - 1)) return;
    ZuSoundManager::Instance().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_megaphone_ban, step - 1);
}

// The callback receives the server's isSuccess, so false means an answered request that did not
// revive. Unlike SendBattleStatus, no failure handler is passed here.
void Ingame_Socket::ReviveTeam(int teamPlayer, std::function<void(bool)> callback) {
    ZuLogger::Debug(pf::Format("[Ingame_Socket.ReviveTeamPlayer] teamPlayerUserNumber = {0}", teamPlayer));
    Act<ReviveTeamPlayerReusult>(
        this, "reviveTeamPlayer",
        [teamPlayer](IngameClient& client, auto reply) { client.ReviveTeam(teamPlayer, std::move(reply)); },
        [callback = std::move(callback)](Ingame_Socket&, std::shared_ptr<ReviveTeamPlayerReusult> result) {
            if (callback) callback(result->isSuccess);
        });
}

void Ingame_Socket::BattleStatus(BattleStatusCallback callback) { SendBattleStatus(std::move(callback), false); }

void Ingame_Socket::BattleStatusObserver(BattleStatusCallback callback) { SendBattleStatus(std::move(callback), true); }

// Both variants send the same request; the observer flag just picks which update method of the
// result list receives the answer. The callback is copied into both handlers, since either may be
// the one that runs, so it must not be moved into the first.
void Ingame_Socket::SendBattleStatus(BattleStatusCallback callback, bool observer) {
    // Both ends of the result screens wait on this answer, so a failure
    // still calls back (with none).
    auto onFailure = [callback](Ingame_Socket&) {
        if (callback) callback(nullptr);
    };
    Act<BattleStatusResult>(
        this, "BattleStatus", [](IngameClient& client, auto reply) { client.ShowBattleStatus(std::move(reply)); },
        [callback, observer](Ingame_Socket&, std::shared_ptr<BattleStatusResult> result) {
            // The list is null either when the answer has no status or when the result screen is
            // absent. Both cases skip the update but still reach the callback.
            Ingame_Result_Players* list = result->fieldCharacterStatus ? Ingame_Result_Players::inst() : nullptr;
            if (list) {
                if (observer)
                    list->UpdatePlayerStatusObserver(*result->fieldCharacterStatus);
                else
                    list->UpdatePlayerStatus(*result->fieldCharacterStatus);
            }
            // Called after the list is updated, so the caller can rely on the screen already
            // holding the new status when one exists.
            if (callback) callback(result);
        },
        std::move(onFailure));
}

void Ingame_Socket::Reconnoiter(std::function<void(int, const std::vector<SilenceSet>&)> callback) {
    Act<ReconResult>(
        this, "Ready", [](IngameClient& client, auto reply) { client.Reconnoiter(std::move(reply)); },
        [callback = std::move(callback)](Ingame_Socket&, std::shared_ptr<ReconResult> result) {
            // An answer without enemies stops here, before the mute list and the callback, so a
            // caller should not wait on the callback for completion.
            if (result->enemyInformations.empty()) return;
            // The battle may have ended before the answer came, so the session is checked again
            // here, and its game and player separately. Without a session the updates are skipped,
            // yet the callback still gets the count and the silence list.
            if (Ingame* session = Ingame::inst(); SessionExists() && session) {
                if (session->game) session->game->EnemyUpdatedbyRecon(result->enemyInformations);
                if (session->player) session->player->UpdateMuteList(result->silenceSet);
            }
            if (callback) callback(result->reconCount, result->silenceSet);
        });
}

// Purely local: no request is sent, and without a battle HUD the call does nothing.
void Ingame_Socket::ShowSkillEffect(const std::string& skillName) {
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SkillEffectPlay(skillName);
}
