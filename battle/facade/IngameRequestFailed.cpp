/*
 * Routes a failed reply by loaded scene and code range, then runs the steps chosen for that code.
 * DebugIngameRequestFailed unpacks the reply and Handle bundles it into a Failure, the short-lived
 * context that the rows and helpers share. Outside the battle scene OtherScene switches on the
 * code; inside it, codes 4000 to 8999 are looked up in BattleTable, and higher codes get a box
 * only for two values. Message boxes and the notification routine finish after Handle has
 * returned, so their callbacks keep a pointer to the effects object, which must outlive them, and
 * never the Failure itself.
 */
#include "battle/facade/IngameRequestFailed.h"

#include <map>
#include <utility>

#include "battle/connection/records/BattleActionErrorType.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"

namespace {

using Panel = IngameFailureEffects::Panel;
using Widget = IngameFailureEffects::Widget;
using BoxType = IngameFailureEffects::BoxType;

constexpr int SoundUiChat = 8;   // ZuE_SOUND_FX_TYPE.UI_CHAT
constexpr int SoundItemFull = 51; // ZuE_SOUND_FX_TYPE.ITEM_FULL
constexpr int FieldSkill2035 = 2035;

// One failed reply being handled.
struct Failure {
    // Callbacks copy the address of this object rather than the Failure, since the Failure lives
    // on Handle's stack.
    IngameFailureEffects& fx;
    // May be null. Only row 4006 needs it, and that row checks first.
    pf::ScriptBehaviour* runner;
    std::int32_t code;
    // Refers to the caller's string, as operation does, so a callback that runs after Handle
    // returns must not use either of them.
    const std::string& msg;
    const std::string& operation;

    // Writes to the player's action log after a text lookup; fx.Log is the debug log and takes its
    // line as it is.
    void Log(const std::string& key) { fx.ActionLog(fx.Text(key)); }
    void Shake(Panel panel, const std::string& key) { fx.Vibrate(panel, fx.Text(key)); }
    // Shows the text in exactly one place: on the item popup when it is open, otherwise in the
    // action log, so that it is not lost on a closed panel.
    void ShakeOpenElseLog(const std::string& key) {
        if (fx.IsPanelOpen(Panel::ItemPopup))
            Shake(Panel::ItemPopup, key);
        else
            Log(key);
    }
    // For rows that can also arrive outside a fight. Rows such as 4016 and 4018 call
    // ForceEndBattle without this check.
    void EndFightIfPlaying() {
        if (fx.IsBattlePlaying()) fx.ForceEndBattle();
    }
    void ButtonsOff() { fx.SetActiveAction(false); }
    // Cancels only while the sequence is exactly 1. Without a search manager the sequence reads 0,
    // so nothing is cancelled; a search at 2 or later is left running too.
    void CancelSearchAtFirstStep() {
        if (fx.SearchSequence() == 1) fx.CancelSearch();
    }
    std::string Short() const { return IngameRequestFailed::ShortErrorTitle(code); }
    std::string Long() const { return IngameRequestFailed::LongErrorTitle(code, operation); }
    // A box whose OK changes to `scene`.
    void BoxTo(const std::string& message, const std::string& title, ZuE_GAMESCENE_TYPE scene) {
        // The box is answered after this Failure is gone, so the callback holds the effects
        // pointer and a copy of the scene, not `this`.
        IngameFailureEffects* effects = &fx;
        fx.ShowMessage(message, title, BoxType::ERROR_OK, [effects, scene] { effects->ChangeScene(scene); });
    }
    // The ready-room popup closed, or the lobby UI back to the lobby screen.
    void LeaveReadyRoom() {
        if (fx.IsReadyRoomProgress())
            fx.CloseBigPopup();
        else
            fx.ChangeToLobbyScreen();
    }
};

using Row = void (*)(Failure&);

// Codes 4000 to 8999 in the battle scene; a code without a row does nothing
// more than the sound and the debug line.
const std::map<std::int32_t, Row>& BattleTable() {
    // Built once, on the first call. The rows are plain function pointers, so their lambdas cannot
    // capture; everything about the reply has to come in through the Failure. An empty row has the
    // same effect as no row: 4027 (empty) and 4041 (absent) both end with the sound and the debug
    // line.
    static const std::map<std::int32_t, Row> table = {
        {4000,
         [](Failure& f) {
             // The fight is ended before the play-end check, so it closes even when the match is
             // already over. In that case only a debug line follows, and no box sends the player
             // to the start scene.
             f.EndFightIfPlaying();
             if (f.fx.IsPlayEnd()) {
                 f.fx.Log("========== 경기 종료 ==========");
                 return;
             }
             f.BoxTo(f.Short(), f.fx.Text("심각한 오류가 발생했습니다.\\n게임을 재접속합니다."),
                     ZuE_GAMESCENE_TYPE::StartScene);
         }},
        {4001, [](Failure& f) { f.Shake(Panel::ItemPopup, "이미 해킹이 되었어"); }},
        {4002, [](Failure& f) { f.Log("참가중입니다"); }},
        {4003,
         [](Failure& f) {
             // Both panels are shaken without asking which is open, because shaking a closed panel
             // does nothing.
             f.Shake(Panel::ItemPopup, "배불러서 더 먹을수 없어");
             f.Shake(Panel::Rest, "치료할게 없어");
         }},
        {4004,
         [](Failure& f) {
             f.Shake(Panel::ItemPopup, "목마르지 않아");
             f.Shake(Panel::Rest, "아직 팔팔해");
         }},
        {4005, [](Failure& f) { f.Log("이미 휴식중이야"); }},
        {4006,
         [](Failure& f) {
             // Without a runner the wait cannot run, and the steps behind it are dropped rather
             // than done at once: no result request, no lose effect, no action-log line.
             if (!f.runner) {
                 f.fx.Log("[Ingame_Socket.Debug] no component to wait for the held notifications on");
                 return;
             }
             IngameFailureEffects* fx = &f.fx;
             // Held death or win notifications are delivered first; the result is requested only
             // once none are left.
             f.runner->StartRoutine(IngameRequestFailed::WaitDequeNotifications(*fx, [fx] {
                 // Asked after the wait, because the match may have reached its end meanwhile. The
                 // result request and the action-log line are then both skipped.
                 if (fx->IsPlayEnd()) return;
                 // The lose effect waits for the result and is left out in team modes, while the
                 // action-log line below is written without waiting for either.
                 fx->GetGameResult([fx] {
                     if (!fx->IsTeamMode()) fx->GameLose();
                 });
                 fx->ActionLog(fx->Text("이미 난 죽었어"));
             }),
                                    "WaitDequeNotifications");
         }},
        {4007, [](Failure& f) { f.Log("등급이 부족해"); }},
        {4008,
         [](Failure& f) {
             // Comes on top of the chat sound that Handle has already played for this code.
             f.fx.PlayFx(SoundItemFull);
             for (Panel panel : {Panel::MakeItem, Panel::ItemPopup, Panel::Corpse, Panel::CharInfo})
                 f.Shake(panel, "인벤토리가 가득 찼어");
             // A field skill can fail with none of these panels open, where the shakes show
             // nothing, so this operation also gets an action-log line. The name must match
             // exactly.
             if (f.operation == "UseFieldSkill") f.Log("인벤토리가 가득 차서 가져올 수 없어...");
         }},
        {4009,
         [](Failure& f) {
             f.ButtonsOff();
             f.Log("개수가 부족해");
         }},
        {4010,
         [](Failure& f) {
             f.Log("스테미너가 부족해");
             f.Shake(Panel::ItemPopup, "스테미너가 부족해");
         }},
        {4011, [](Failure& f) { f.Log("배터리가 없어"); }},
        {4012, [](Failure& f) { f.Log("게임이 사라졌어"); }},
        {4013, [](Failure& f) { f.Log("기다리는 게임이 없어"); }},
        {4014,
         [](Failure& f) {
             f.Log("유저 시체가 없어졌어");
             if (f.fx.IsPanelOpen(Panel::Corpse)) f.fx.ClosePanel(Panel::Corpse);
         }},
        {4015,
         [](Failure& f) {
             f.Log("몬스터 시체가 없어졌어");
             if (f.fx.IsPanelOpen(Panel::Corpse)) f.fx.ClosePanel(Panel::Corpse);
         }},
        {4016,
         [](Failure& f) {
             f.fx.ForceEndBattle();
             f.fx.AnimationUpdate("E_failed");
             f.Log("쳇 도망갔군.");
         }},
        {4017,
         [](Failure& f) {
             f.Log("아이템이 존재하지 않습니다.");
             // An open panel for this skill keeps the other open panels from being closed; in
             // every other case they close as on an outside tap.
             if (!f.fx.IsFieldSkillPanelActive(FieldSkill2035)) f.fx.CloseMainCollider();
         }},
        {4018,
         [](Failure& f) {
             f.fx.ForceEndBattle();
             f.Log("몬스터가 사라졌다");
         }},
        {4019, [](Failure& f) { f.Log("암호코드가 필요해"); }},
        {4020, [](Failure& f) { f.Log("레이더가 없어"); }},
        {4021, [](Failure& f) { f.BoxTo(f.fx.Text("방이 존재하지 않습니다."), f.Long(), ZuE_GAMESCENE_TYPE::LobbyScene); }},
        {4022,
         [](Failure& f) {
             f.Shake(Panel::ItemPopup, "배터리가 필요해");
             f.Log("스킬이 없는것 같은데..");
         }},
        {4023, [](Failure& f) { f.Log("플레이어가 존재하지 않습니다."); }},
        {4024, [](Failure& f) { f.Log("이동할수 있는곳이 아냐"); }},
        {4025, [](Failure& f) { f.Shake(Panel::Rest, "부상상태가 아냐."); }},
        {4026, [](Failure& f) { f.Log("연구소에서만 할수 있어"); }},
        {4027, [](Failure&) {}},
        {4028, [](Failure& f) { f.Log("금지구역이야"); }},
        {4029, [](Failure&) {}},
        {4030,
         [](Failure& f) { f.BoxTo(f.fx.Text("플레이 가능한 방이 없어"), f.Short(), ZuE_GAMESCENE_TYPE::StartScene); }},
        {4031,
         [](Failure& f) {
             f.Log("게임 시작 실패");
             f.BoxTo(f.Short(), f.fx.Text("게임 시작에 실패했습니다.\\n다시 시도해주시요."),
                     ZuE_GAMESCENE_TYPE::StartScene);
         }},
        {4032, [](Failure& f) { f.Shake(Panel::ItemPopup, "이걸로는 강화할수 없어"); }},
        {4033, [](Failure& f) { f.Log("조합할수 없어"); }},
        {4034,
         [](Failure& f) {
             f.ButtonsOff();
             f.Log("아직 쓸수 없어.");
         }},
        {4035,
         [](Failure& f) {
             f.ButtonsOff();
             f.Log("던질수 없어");
         }},
        {4036,
         [](Failure& f) {
             f.fx.ForceEndBattle();
             f.Log("이미 죽어있군.");
         }},
        {4037,
         [](Failure& f) {
             f.fx.ForceEndBattle();
             f.Log("이미 죽어있군.");
         }},
        {4038, [](Failure& f) { f.Log("치유할 수 없어"); }},
        {4039,
         [](Failure& f) {
             f.Log("아이템을 누군가 주워갔어");
             f.CancelSearchAtFirstStep();
         }},
        {4040, [](Failure& f) { f.Shake(Panel::ItemPopup, "장전할 수 없어"); }},
        {4042, [](Failure& f) { f.Log("탐색할 수 없어..."); }},
        {4043,
         [](Failure& f) {
             f.Log("이 상대에게 더는 쓸 수 없어");
             f.ButtonsOff();
         }},
        {4044,
         [](Failure& f) {
             f.Log("마지막에 만난 상대가 아니야..");
             f.ButtonsOff();
         }},
        {4045, [](Failure&) {}},
        {4046, [](Failure& f) { f.Log("태세를 바꿀 수 없어..."); }},
        {4047, [](Failure& f) { f.Log("아직 준비가 되지 않았어"); }},
        {4048, [](Failure& f) { f.ShakeOpenElseLog("해킹을 시도하기엔 늦어버렸다"); }},
        {4049,
         [](Failure& f) {
             f.ButtonsOff();
             f.Log("피스존인데공격");
         }},
        {4050, [](Failure& f) { f.Log("스피드 모드에서는 사용할 수 없습니다."); }},
        {4051, [](Failure& f) { f.Log("이미 시작 아이템을 지급 받았어"); }},
        {4052, [](Failure& f) { f.Log("여기에서는 휴식할 수 없어."); }},
        {4053, [](Failure& f) { f.Log("이곳은 낚시할 수 없어"); }},
        {4098, [](Failure&) {}},
        {4099, [](Failure&) {}},
        {4100, [](Failure& f) { f.Log("여기서는 어드민기능이 안돼"); }},
        {4101,
         [](Failure& f) {
             f.BoxTo(f.Short(), f.fx.Text("AI 초대가 실패했습니다.\\n잠시 후 다시 시도해주세요."),
                     ZuE_GAMESCENE_TYPE::StartScene);
         }},
        {4102, [](Failure& f) { f.Shake(Panel::ItemPopup, "더 이상 강화할 수 없어"); }},
        {4103,
         [](Failure& f) {
             // The failed animation belongs to a running fight, so it plays only together with
             // ending one. The action-log line is written either way.
             if (f.fx.IsBattlePlaying()) {
                 f.fx.ForceEndBattle();
                 f.fx.AnimationUpdate("E_failed");
             }
             f.Log("체력이 충분하지 않아.");
         }},
        {4104, [](Failure& f) { f.Log("아직 쓸수 없어."); }},
        {4105, [](Failure& f) { f.Log("스택이 부족해서 쓸 수 없어."); }},
        {4106, [](Failure&) {}},
        {4107, [](Failure&) {}},
        {4108, [](Failure&) {}},
        {4112,
         [](Failure& f) {
             f.Log("탐색할 수 없어");
             f.CancelSearchAtFirstStep();
         }},
        {4114, [](Failure& f) { f.ShakeOpenElseLog("popup_title/attempt_to_equip_ranged_weapons"); }},
        {4115, [](Failure&) {}},
        {4116,
         [](Failure& f) {
             // The character panel takes precedence: if it and the item popup are both open, only
             // the box appears. With neither open, nothing more is shown.
             if (f.fx.IsPanelOpen(Panel::CharInfo))
                 f.fx.ShowMessage(f.fx.Text("Popup_text_impossible/2030"), "", BoxType::OK, {});
             else if (f.fx.IsPanelOpen(Panel::ItemPopup))
                 f.Shake(Panel::ItemPopup, "Popup_title_impossible/2030");
         }},
        {4118, [](Failure& f) { f.Log("INVALID_INGAME_SUPPLIES_TYPE"); }},
        {4119,
         [](Failure& f) {
             f.fx.CloseWidget(Widget::SupplyDrone);
             f.Log("NOT_INGAME_SUPPLIES_TIME");
         }},
        {4120,
         [](Failure& f) {
             f.fx.CloseWidget(Widget::SupplyDrone);
             f.Log("ALREADY_TAKEN_INGAME_SUPPLIES");
         }},
        {4121,
         [](Failure& f) {
             f.fx.ForceEndBattle();
             f.Log("피스존인데공격");
         }},
        {4123, [](Failure& f) { f.Log("STILL_WAITING_TIME"); }},
        {4124,
         [](Failure& f) {
             f.fx.CloseWidget(Widget::StartingSet);
             f.Log("NOT_EXIST_STARTING_ITEM");
         }},
        {4125,
         [](Failure& f) {
             f.fx.CloseWidget(Widget::StartingSet);
             f.Log("CANNOT_CHANGE_STARTING_ITEM");
         }},
        {4126,
         [](Failure& f) {
             f.fx.CloseWidget(Widget::StartingSet);
             f.fx.ErrorPopup(f.fx.Text("NO_EQUIPED_ITEM_STARTING_ITEM"));
         }},
        {4127, [](Failure& f) { f.fx.ErrorPopup(f.fx.Text("CANNOT_RIZERAD_ACTION_STARTING_ITEM")); }},
        {4128, [](Failure& f) { f.fx.ErrorPopup(f.fx.Text("CANNOT_RIZERAD_ACTION_STARTING_ITEM")); }},
        {4129, [](Failure& f) { f.fx.ErrorPopup(f.fx.Text("CANNOT_RIZERAD_UNEQUIP_STARTING_ITEM")); }},
        {5001, [](Failure& f) { f.Log("이미 부활한 팀원입니다."); }},
        {5002, [](Failure& f) { f.Log("더 이상 부활할 수 없습니다."); }},
        {5003,
         [](Failure& f) {
             // Unlike ShakeOpenElseLog, this writes the action-log line even when the popup is
             // open and shaking.
             f.Shake(Panel::ItemPopup, "팀 인벤토리가 가득 찼어");
             f.Log("팀 인벤토리가 가득 찼어");
         }},
        {5004, [](Failure& f) { f.Log("이미 팀원이 아이템을 가져갔군요."); }},
    };
    return table;
}

// Every scene but the battle scene.
void OtherScene(Failure& f) {
    IngameFailureEffects* fx = &f.fx;
    const std::int32_t code = f.code;
    // Must come before the switch, whose default would show the same box but leave the socket
    // open. Here the socket is closed only when the player answers.
    if (code >= 9000) {
        fx->ShowMessage(f.msg, f.Short(), BoxType::ERROR_OK, [fx] { fx->CloseSocket(); });
        return;
    }
    switch (code) {
    case 4006:
    case 4021:
        fx->ShowMessage(fx->Text("방이 존재하지 않습니다."), f.Long(), BoxType::ERROR_OK, [fx] {
            fx->CloseSocket();
            // The scene is asked when the box is answered, not when it opens, since it may have
            // changed in between.
            if (fx->IsLoadedScene(ZuE_GAMESCENE_TYPE::StartScene))
                fx->RestartStartScene();
            else if (fx->IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene))
                fx->ChangeToLobbyScreen();
            else
                fx->ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
        });
        return;
    case 4012:
        fx->ShowMessage(fx->Text("게임이 사라졌어"), f.Long(), BoxType::ERROR_OK, [fx] {
            fx->CloseSocket();
            // Differs from 4006 and 4021 in the lobby: a vanished game leads back to the start
            // scene instead of the lobby screen.
            if (fx->IsLoadedScene(ZuE_GAMESCENE_TYPE::StartScene))
                fx->RestartStartScene();
            else if (fx->IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene))
                fx->ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
            else
                fx->ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
        });
        return;
    case 4029:
        // Outside the lobby this code is dropped silently; it does not fall back to the default
        // box.
        if (!fx->IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) return;
        // The socket is closed and the room left right away, without waiting for the answer. OK
        // only cancels a matchmaking wait that is still running at that moment.
        fx->CloseSocket();
        fx->ShowMessage(fx->Text("대기방이 가득 찼습니다"), "", BoxType::ERROR_OK, [fx] {
            if (fx->IsMatchingWaiting()) fx->CancelMatch();
        });
        f.LeaveReadyRoom();
        return;
    case 4031:
        f.BoxTo(f.Short(), fx->Text("게임 시작에 실패했습니다.\\n다시 시도해주시요."), ZuE_GAMESCENE_TYPE::StartScene);
        return;
    case 4098:
        if (!fx->IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) return;
        fx->CloseSocket();
        fx->ClearSecretRoomKey();
        fx->ShowMessage(fx->Text("강퇴당한 방입니다."), "", BoxType::ERROR_OK, {});
        f.LeaveReadyRoom();
        return;
    case 4101:
        // Only informs: OK has no follow-up here, whereas the same code in the battle scene leads
        // to the start scene.
        fx->ShowMessage(fx->Text("AI 초대가 실패했습니다.\\n잠시 후 다시 시도해주세요."), f.Short(), BoxType::ERROR_OK,
                        {});
        return;
    case 4106:
    case 4107:
        fx->ShowMessage(fx->Text("알 수 없는 오류로 인해 방에 입장할 수 없습니다."), f.Long(), BoxType::ERROR_OK, [fx] {
            fx->CloseSocket();
            fx->ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
        });
        // Logged as soon as the box is requested, not when it is answered.
        fx->LogMatchingSocketError(BattleActionErrorName(code));
        return;
    case 4108:
        // On the start scene the battle can be rejoined at once. From any other scene the box
        // first takes the player there.
        if (fx->IsLoadedScene(ZuE_GAMESCENE_TYPE::StartScene)) {
            fx->ReJoinRoom(fx->IsChatRestricted());
            return;
        }
        fx->Log("----------On Error PopUp");
        f.BoxTo(fx->Text("이미 방이 시작되었습니다.\\n접속을 위해 타이틀로 돌아갑니다."), "ROOM_IS_PLAYING",
                ZuE_GAMESCENE_TYPE::StartScene);
        return;
    default:
        // Also catches codes below 4000, which the battle scene ignores. For example, 4003 has no
        // case here, so the server's text appears under "ERROR (4003)".
        fx->ShowMessage(f.msg, f.Short(), BoxType::ERROR_OK, {});
        return;
    }
}

} // namespace

// For example, 4021 gives "ERROR (4021)".
std::string IngameRequestFailed::ShortErrorTitle(std::int32_t code) { return pf::Format("ERROR ({0})", code); }

std::string IngameRequestFailed::LongErrorTitle(std::int32_t code, const std::string& operation) {
    return pf::Format("ERROR ({0}:{1})|{2}", code, BattleActionErrorName(code), operation);
}

void IngameRequestFailed::DebugIngameRequestFailed(pf::ScriptBehaviour* runner, const IngameRequest* request,
                                                   const std::string& operation) {
    // A request refused before sending has no reply, and nothing to show.
    if (!request || !request->Response()) return;
    // The message is handed on by reference, so the reply has to stay valid until Handle returns.
    const WebSocketMessage& reply = *request->Response();
    Handle(DefaultEffects(), runner, reply.code, reply.msg, operation);
}

void IngameRequestFailed::Handle(IngameFailureEffects& effects, pf::ScriptBehaviour* runner, std::int32_t code,
                                 const std::string& msg, const std::string& operation) {
    Failure failure{effects, runner, code, msg, operation};
    // Written before any branch, so codes that show the player nothing still leave a trace.
    effects.Log(pf::Format("[Ingame_Socket.Debug] ErrorCode: {0}", code));
    if (!effects.IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame)) {
        OtherScene(failure);
        return;
    }
    // In battle these codes end with the debug line above: no sound, no box.
    if (code < 4000) return;
    if (code < 9000) {
        // Sound and debug line come before the lookup, so codes without a row get them too.
        effects.PlayFx(SoundUiChat);
        effects.Log(pf::Format("{0}_{1}", operation, msg));
        const auto& table = BattleTable();
        if (const auto row = table.find(code); row != table.end()) row->second(failure);
        return;
    }
    // Other codes from 9000 up, such as 9000 itself, show nothing in battle. These two use a fixed
    // text instead of the server's and lead to the lobby.
    if (code == 9998 || code == 9999)
        failure.BoxTo(effects.Text("네트워크 연결 실패"), failure.Short(), ZuE_GAMESCENE_TYPE::LobbyScene);
}

void IngameRequestFailed::MakeActionLog(const std::string& text) {
    if (!ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame)) return;
    // With no running session the text is dropped.
    if (Ingame* session = Ingame::inst()) session->eventManager->MakeActionLog(AllLogType::LOG, text);
}

// The callback is taken by value and so lives in the coroutine, but effects remains a reference:
// its object must exist until the routine ends.
pf::Routine IngameRequestFailed::WaitDequeNotifications(IngameFailureEffects& effects, std::function<void()> callback) {
    // There is no time limit; the callback is held back for as long as any notification is held.
    // If none is held at the start, no frame is waited.
    while (effects.HasHeldNotifications()) {
        // Requested again each frame, so delivery keeps being driven until the queue reports
        // empty.
        effects.ExecuteNotification();
        co_await pf::NextFrame{};
    }
    if (callback) callback();
}
