// The facade's area moves, searches, prison-camp check and rests, and the
// helpers with which every player action applies its reply.
#include <cmath>
#include <utility>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameRequestFailed.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/IngameSocketReplies.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/panels/PanelAllTeamPlayers.h"
#include "battle/panels/TeamViews.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/model/BattleTableNames.h"
#include "data/model/DataBattleSession.h"
#include "data/records/PlayModeExtension.h"
#include "platform/engine/Time.h"
#include "platform/lib/Format.h"

using Duskwarden::Model::ActionResult;
using Duskwarden::Model::BattleSearchResultType;
using Duskwarden::Model::CastingType;
using Duskwarden::Model::FieldCharacter;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::SearchResult;

namespace {

// FieldType.RIZERAD: the prison camp in which a match starts.
constexpr int PrisonCampField = 23;

using dw::facade::Call;
using dw::facade::Hooks;
using dw::facade::Reply;
using dw::facade::SendOn;

// SettleSearchResult asks this before it writes its log lines: without a HUD they are left out.
bool HudExists() { return Ingame_Basic::inst() != nullptr; }

// Drops the text silently when no session exists. The member MakeActionLog goes through
// IngameRequestFailed instead.
void ActionLog(const std::string& text) {
    if (Ingame* session = Ingame::inst()) session->eventManager->MakeActionLog(AllLogType::LOG, text);
}

// Read afresh at each call. A reply handler must not rely on the value from when its request was
// sent, since another cast may have started since.
int CastingTypeNow() { return static_cast<int>(CastingUI::LiveCastingType()); }
// Something is being cast.
bool IsCasting() { return CastingUI::LiveRestStatus(false); }
// The rest kinds (below BULLET_LOAD) end by asking the server.
bool IsCancelType(int type) { return type < static_cast<int>(CastingType::BULLET_LOAD); }
// This kind needs its own test because RequestEndRest ends it through the casting bar and sends no
// request for it.
bool IsPotentialCast(int type) { return type == static_cast<int>(CastingType::DURATION_POTENTIAL); }

int CurrentFieldType() {
    return dw::RunningBattle::CurrentFieldType();
}

// NONE is passed as the fallback value, so comparisons with TUTORIAL fail when the fallback is
// used.
PlayMode SessionMode() {
    return static_cast<PlayMode>(dw::RunningBattle::PlayMode(static_cast<int>(PlayMode::NONE)));
}

// A reply handler that reports a missing result with the operation's tag and
// hands a result to `onResult`.
template <class T, class F>
IngameClient::Response<T> OrReportFailure(Ingame_Socket* self, const char* tag, F onResult) {
    // `onResult` therefore never sees a null result and needs no check of its own. The tag is kept
    // as a bare pointer until the reply arrives, so it has to be a string literal or something
    // that lives as long.
    return Reply<T>(self, [tag, onResult = std::move(onResult)](Ingame_Socket& facade,
                                                                const std::shared_ptr<IngameRequest>& request,
                                                                std::shared_ptr<T> result) {
        if (!result) {
            IngameRequestFailed::DebugIngameRequestFailed(&facade, request.get(), tag);
            return;
        }
        onResult(facade, std::move(result));
    });
}

} // namespace

// While the flag is set, StartMoveMap drops new moves. Whoever sets it must see that each way a
// request can end clears it, or the player stays where he is.
void Ingame_Socket::SetMovingMap(bool moving) {
    ZuLogger::Log(pf::Format("[Ingame_Socket.SetMovingMap] flag = {0}", moving));
    isMovingMap = moving;
}

// --- The shared reply helpers ---

void Ingame_Socket::ProcessActionResult(const std::shared_ptr<ActionResult>& result) {
    ApplyActionResult(result, false);
}

// The overload is picked by the pointer's declared type. A field skill's reply held as a plain
// ActionResult pointer would take the other overload and miss the inventory lock.
void Ingame_Socket::ProcessActionResult(const std::shared_ptr<Duskwarden::Model::UseFieldSkillResult>& result) {
    ApplyActionResult(result, true);
}

// Applies one reply in a fixed order: sounds and messages, the remembered item, the inventory
// lock, the character, and last the equipment. Each part is optional, and a part the reply lacks
// leaves the present state alone.
void Ingame_Socket::ApplyActionResult(const std::shared_ptr<ActionResult>& result, bool fieldSkillReply) {
    if (!result) {
        ZuLogger::LogError("[Ingame_Socket.ProcessActionResult] result is null");
        return;
    }
    // Only FAILED and SUCCEED have a sound; any other value is passed over silently.
    if (result->weaponEnhanceResult) {
        using Duskwarden::Model::WeaponEnhanceResult;
        if (*result->weaponEnhanceResult == WeaponEnhanceResult::FAILED)
            ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::USE_BLACKIRON_FAIL);
        else if (*result->weaponEnhanceResult == WeaponEnhanceResult::SUCCEED)
            ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::USE_BLACKIRON);
    }
    if (result->exhaust) {
        if (EffectManager* effects = EffectManager::inst()) effects->OnStartExhaust();
        // Rounded down for the message, so 12.7 is reported as 12. The Korean text says that,
        // being exhausted, the player lost health instead of stamina.
        const auto damage = static_cast<long long>(std::floor(result->exhaustDamage));
        ActionLog(LocalizationDB::StringFormat("탈진하여 스태미너 대신 체력이 {0} 감소하였다.", damage));
    }
    // An empty item leaves the box as it is. Clearing it is a separate act, done on an area move
    // and on the practice revival.
    if (result->me && !result->me->memoryFieldItem.empty())
        if (Ingame_RememberBox* box = Ingame_RememberBox::inst()) box->SetRememberBox(result->me->memoryFieldItem);
    // The lock applies to field skill replies that bring no inventory. Other replies leave the
    // HUD's inventory type alone here.
    if (Ingame_Basic* hud = Ingame_Basic::inst(); hud && fieldSkillReply && !result->inventory)
        hud->LockChangeInventoryTypeForSetItem();
    UpdateMe(MeOf(result));
    // The pointer shares ownership with the whole reply while pointing at the equipment inside it,
    // so the equipment stays valid as long as the player holds it, and nothing is copied here.
    if (PlayerContext* player = Ingame::LivePlayer(); player && result->equipments)
        player->UpdateEquipments(std::shared_ptr<Duskwarden::Model::Equipments>(result, &*result->equipments));
}

void Ingame_Socket::UpdateMe(std::shared_ptr<FieldCharacter> me) {
    // Runs before the checks below, so the tutorial's weapon check is triggered even by a reply
    // that brings no character.
    if (SessionMode() == PlayMode::TUTORIAL && warningWeaponMastery_updateCallback)
        warningWeaponMastery_updateCallback();
    // After the game has ended, replies no longer change the character.
    if (ZuGameManager::Instance().p_modeStatus() == ZuE_GAME_MODE::PLAYEND) return;
    // A reply without a character is normal and changes nothing.
    if (!me) return;
    if (PlayerContext* player = Ingame::LivePlayer()) player->UpdateFieldCharacter(std::move(me));
}

void Ingame_Socket::MakeActionLog(const std::string& message) { IngameRequestFailed::MakeActionLog(message); }

// --- Area moves ---

void Ingame_Socket::StartMoveMap(int fieldType) {
    // Checks the request, clears away what would clash with a move, sets the moving flag and
    // sends. The flag is set after the last early return, so a move that is turned away never
    // leaves it set.
    if (fieldType == 0) {
        ZuLogger::LogError("[Ingame_Socket.StartMoveMap] fieldType is NONE");
        return;
    }
    // Choosing the area the player already stands in just closes the view: in area 23, a move to
    // 23 sends nothing and leaves the moving flag alone.
    if (fieldType == CurrentFieldType()) {
        CloseMainCollider();
        return;
    }
    // A rest or cast cannot go on through a move, so it is ended before the move is sent.
    if (IsCasting()) EndRest();
    // One move at a time: a second request is dropped, not queued, and the player has to choose
    // again.
    if (isMovingMap) {
        ZuLogger::LogWarning(pf::Format("[Ingame_Socket.StartMoveMap] already moving: {0} dropped", fieldType));
        return;
    }
    if (IngameUIManager* manager = IngameUIManager::Instance(); manager && manager->IsHackingOpened()) {
        // The server is told before the view is hidden. The move does not wait for the answer, and
        // a failed cancel is merely reported.
        CancelHackingForMove();
        manager->HideHackingUI(true);
    }
    // Searching is blocked while the move is under way. OnMoveMapReply unblocks it when the move
    // fails.
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->ActiveSearchCollider(false);
    SetMovingMap(true);
    if (Ingame* session = Ingame::inst()) session->eventManager->FieldEffectForceDeactivated();
    SendOn<ActionResult>(
        ingameClientComp(), "StartMoveMap",
        Reply<ActionResult>(this,
                            [fieldType](Ingame_Socket& self, const std::shared_ptr<IngameRequest>& request,
                                        std::shared_ptr<ActionResult> result) {
                                // The request goes along with the result because a failure report
                                // needs it when the result is null.
                                self.OnMoveMapReply(fieldType, std::move(result), request);
                            }),
        [fieldType](IngameClient& client, IngameClient::Response<ActionResult> reply) {
            client.MoveMap(static_cast<Duskwarden::Model::FieldType>(fieldType), std::move(reply));
        });
}

void Ingame_Socket::OnMoveMapReply(int fieldType, std::shared_ptr<ActionResult> result,
                                   const std::shared_ptr<IngameRequest>& request) {
    // The HUD is refreshed and the rest panel closed for both outcomes, before success and failure
    // part ways.
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->UpdateInfo();
    DefaultEffects().ClosePanel(IngameFailureEffects::Panel::Rest);
    if (!result) {
        // Undoes what StartMoveMap set up: the moving flag and the blocked search. The success
        // path below does neither itself.
        SetMovingMap(false);
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->ActiveSearchCollider(true);
        IngameRequestFailed::DebugIngameRequestFailed(this, request.get(), "StartMoveMap");
        return;
    }
    // Asked before SetCurrentFieldType below, so it still names the area being left: the start
    // item button disappears when the player leaves the prison camp.
    if (CurrentFieldType() == PrisonCampField)
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetActiveStartItemChangeButton(false);
    // The server's count is 64-bit; the countdown keeps a 32-bit one.
    SetLeftTime(static_cast<std::int32_t>(result->restrictRemainSec));
    // Must come before UpdateCurrentMap further down, which is given no area and has to find the
    // new one already set.
    if (PlayerContext* player = Ingame::LivePlayer()) player->SetCurrentFieldType(fieldType);
    MoveMapEffect::Instance()->OnStartMoveEffect(fieldType, nullptr);
    // Cleared before the reply is applied: if the reply carries a remembered item,
    // ProcessActionResult fills the box again, and the opposite order would wipe it.
    if (Ingame_RememberBox* box = Ingame_RememberBox::inst()) box->ClearRememberBox();
    ProcessActionResult(result);
    if (Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::inst()) navigator->UpdateCurrentMap();
    // A cool time of 0 or less means no wait, and the countdown is not started.
    if (Ingame_Basic* hud = Ingame_Basic::inst(); hud && result->shiftFieldCoolTime > 0)
        hud->StartMoveCoolDown(result->shiftFieldCoolTime);
    // Just the team modes have mates whose shared area needs updating, and just if their panel has
    // been built.
    if (Duskwarden::Model::PlayModeExtension::IsTeamMode(SessionMode()))
        if (PanelAllTeamPlayers* view = PanelAllTeamPlayers::Built("UpdateTeamSameField"))
            view->GetView()->UpdateTeamSameField(fieldType);
}

// Shared by the area move and the practice revival. Neither waits for it: a success needs no
// further step, and a failure is reported without stopping the move.
void Ingame_Socket::CancelHackingForMove() {
    SendOn<pf::JsonValue>(
        ingameClientComp(), "CancelHackingProgress",
        OrReportFailure<pf::JsonValue>(this, "CancelHackingProgress",
                                       [](Ingame_Socket&, std::shared_ptr<pf::JsonValue>) {}),
        [](IngameClient& client, IngameClient::Untyped reply) { client.CancelHackingProgress(std::move(reply)); });
}

// --- Searches ---

void Ingame_Socket::StartSearch() {
    // The reply ends in OnSearchReply, which queues a result or ends the walk. The false marks a
    // plain search and affects nothing but the extra error log there.
    SendOn<SearchResult>(
        ingameClientComp(), "StartSearch",
        Reply<SearchResult>(
            this, [](Ingame_Socket& self, const std::shared_ptr<IngameRequest>& request,
                     std::shared_ptr<SearchResult> result) { self.OnSearchReply(std::move(result), request, false); }),
        [](IngameClient& client, IngameClient::Response<SearchResult> reply) { client.StartSearch(std::move(reply)); });
}

// Like StartSearch, but aimed at one item. The item is captured by reference for sending, so that
// lambda has to run before this method returns; the reply handler keeps nothing of it.
void Ingame_Socket::StartItemSearch(const Duskwarden::Model::FieldItem& fieldItem) {
    SendOn<SearchResult>(
        ingameClientComp(), "StartItemSearch",
        Reply<SearchResult>(
            this, [](Ingame_Socket& self, const std::shared_ptr<IngameRequest>& request,
                     std::shared_ptr<SearchResult> result) { self.OnSearchReply(std::move(result), request, true); }),
        [&fieldItem](IngameClient& client, IngameClient::Response<SearchResult> reply) {
            client.StartItemSearch(fieldItem, std::move(reply));
        });
}

void Ingame_Socket::OnSearchReply(std::shared_ptr<SearchResult> result, const std::shared_ptr<IngameRequest>& request,
                                  bool itemSearch) {
    if (result) {
        EnqueueSearchResult(std::move(result));
        return;
    }
    // Item searches are reported under the same tag as plain ones.
    IngameRequestFailed::DebugIngameRequestFailed(this, request.get(), "StartSearch");
    // Both searches play the walk, which waits for a reply: a failed one of
    // either kind must end it, or the walk would repeat for ever.
    if (SearchManager* search = SearchManager::Instance()) search->CancelSearch();
    // A request with a response that held no usable result is covered by the report above; this
    // line marks a plain search that got no response at all.
    if (!itemSearch && (!request || !request->Response()))
        ZuLogger::LogError("[Error] StartSearch :  response is null");
}

// Takes over a fresh result and keeps it until GetSearchResult fetches it. Both ways through add
// to an empty queue, so after this method exactly one result is waiting.
void Ingame_Socket::EnqueueSearchResult(std::shared_ptr<SearchResult> result) {
    if (!result) {
        ZuLogger::LogError("[Ingame_Socket.EnqueueSearchResult] result is null");
        return;
    }
    // The queue is created with the first result, so the other methods must allow for its absence.
    if (!searchResults_) searchResults_ = std::make_unique<std::deque<std::shared_ptr<SearchResult>>>();
    auto& queue = *searchResults_;
    result->receiveTime = pf::Time::TimeSinceStart();
    // Copied out because the result is moved into the queue before Interrupt needs its type.
    const BattleSearchResultType type = result->searchResultType;
    // A surprise is an encounter in which the enemy struck first and the reply already holds his
    // fight entry. An encounter without that is queued the ordinary way.
    const bool surprise = type == BattleSearchResultType::ENCOUNTER_ENEMY && result->enemyFightResult() &&
                          result->EnemyFirstAttck();
    // A surprise or a trap cuts the search walk short. It is queued first, so it can be fetched as
    // soon as Interrupt runs. The item preview and the ability update below are skipped on this
    // way.
    if (queue.empty() && (surprise || type == BattleSearchResultType::TRAP)) {
        queue.push_back(std::move(result));
        if (SearchManager* search = SearchManager::Instance()) search->Interrupt(type);
        return;
    }
    // Results nobody fetched are settled before the new one goes in. If a dead monster was found
    // and never shown, it is abandoned on the server now. Each one leaves the queue before it is
    // settled, so it cannot be fetched as well.
    while (!queue.empty()) {
        const std::shared_ptr<SearchResult> leftover = std::move(queue.front());
        queue.pop_front();
        SettleSearchResult(*leftover);
    }
    if (Ingame_ItemPopup* popup = Ingame_ItemPopup::inst()) popup->SetPreviewItemData(result->itemList);
    if (PlayerContext* player = Ingame::LivePlayer(); player && result->me) {
        FieldCharacter& me = *result->me;
        // The shared pointer points at the ability inside the reply and keeps the whole reply
        // alive for as long as the player holds it.
        if (me.characterAbility)
            player->UpdateCharacterAbility(
                std::shared_ptr<Duskwarden::Model::CharacterAbility>(result, &*me.characterAbility));
        player->UpdateBattleAbility(me.CharacterOffence, me.CharacterDefence);
    }
    // Has to stay last: the move empties `result`, and the lines above still read from it.
    queue.push_back(std::move(result));
}

// Makes up for a result that was never shown, doing just what must not get lost: a message for a
// trap or for experience, and for a corpse the notice to the server. Other kinds are dropped
// without a trace.
void Ingame_Socket::SettleSearchResult(const SearchResult& result) {
    switch (result.searchResultType) {
    case BattleSearchResultType::TRAP:
        if (HudExists()) {
            // Without trap details the name stays empty but the damage is still told. A trap
            // "Snare" with damage 30 gives a line saying that Snare caused 30 damage.
            const std::string name = result.trap ? dw::battle_names::ItemName(result.trap->trap) : std::string();
            ActionLog(pf::Format("[트랩] {0}에 의해 {1}의 피해를 입었습니다", name, result.damage));
        }
        break;
    case BattleSearchResultType::FIND_DEAD_ENEMY: AbandonLeftoverCorpse(true); break;
    case BattleSearchResultType::FIND_DEAD_MONSTER: AbandonLeftoverCorpse(false); break;
    case BattleSearchResultType::EXP_ACQUISITION:
        if (HudExists()) ActionLog(LocalizationDB::Dynamic("[C9C9C9][FFFFFF]경험치[-]를 획득했습니다"));
        break;
    default: break;
    }
}

// Sends the same requests as AbandonDeadEnemy and AbandonDeadMonster, but does not go through
// OnCorpseReply. The corpse popup and the main collider may by now belong to a newer result and
// must not be closed.
void Ingame_Socket::AbandonLeftoverCorpse(bool enemy) {
    const char* tag = enemy ? "AbandonDeadEnemy" : "AbandonDeadMonster";
    SendOn<ActionResult>(ingameClientComp(), tag,
                         OrReportFailure<ActionResult>(this, tag, [](Ingame_Socket&, std::shared_ptr<ActionResult>) {}),
                         [enemy](IngameClient& client, IngameClient::Response<ActionResult> reply) {
                             if (enemy)
                                 client.AbandonDeadEnemy(std::move(reply));
                             else
                                 client.AbandonDeadMonster(std::move(reply));
                         });
}

// Hands the oldest result over and removes it, so each can be fetched once, and a fetched one is
// no longer settled by the next search. Null means that nothing is waiting.
std::shared_ptr<SearchResult> Ingame_Socket::GetSearchResult() {
    if (!searchResults_ || searchResults_->empty()) return nullptr;
    std::shared_ptr<SearchResult> oldest = std::move(searchResults_->front());
    searchResults_->pop_front();
    return oldest;
}

// Throws the waiting results away with a warning for each. Unlike EnqueueSearchResult it does not
// settle them: no message is shown and no corpse is abandoned on the server.
void Ingame_Socket::RemoveSearchResult() {
    if (!searchResults_) return;
    int position = 0;
    for (const auto& result : *searchResults_)
        ZuLogger::LogWarning(
            pf::Format("Clear remaining searchResults[{0}] type = {1}", position++, result->searchResultType));
    searchResults_->clear();
}

// --- The prison camp ---

void Ingame_Socket::SendCheckNoMove(std::function<void(int remainCount)> callback) {
    using Duskwarden::Model::CheckNoMoveResult;
    // The callback hears the remaining count on success only. After a failure it is not called, so
    // a caller must not wait for it.
    SendOn<CheckNoMoveResult>(
        ingameClientComp(), "CheckNoMove",
        OrReportFailure<CheckNoMoveResult>(
            this, "CheckNoMove",
            [callback = std::move(callback)](Ingame_Socket&, std::shared_ptr<CheckNoMoveResult> result) {
                if (callback) callback(result->remainCount);
            }),
        [](IngameClient& client, IngameClient::Response<CheckNoMoveResult> reply) {
            client.CheckNoMove(std::move(reply));
        });
}

// --- Rests ---

void Ingame_Socket::GetRestInfomation(std::function<void(std::shared_ptr<Duskwarden::Model::RestResult>)> callback) {
    using Duskwarden::Model::RestResult;
    // During a cast nothing is sent and the callback is not called, so the caller gets no sign of
    // it.
    if (IsCasting()) return;
    SendOn<RestResult>(ingameClientComp(), "GetRestInfomation",
                       OrReportFailure<RestResult>(
                           this, "GetRestInfomation",
                           [callback = std::move(callback)](Ingame_Socket&, std::shared_ptr<RestResult> result) {
                               if (callback) callback(std::move(result));
                           }),
                       [](IngameClient& client, IngameClient::Response<RestResult> reply) {
                           client.GetRestInfomation(std::move(reply));
                       });
}

void Ingame_Socket::StartRest(int restTypeCode, std::function<void()> callback) {
    using Duskwarden::Model::RestResult;
    // A second rest cannot start over a running cast; the call is dropped without the callback.
    if (IsCasting()) return;
    SendOn<RestResult>(
        ingameClientComp(), "StartRest",
        OrReportFailure<RestResult>(this, "StartRest",
                                    [callback = std::move(callback)](Ingame_Socket&, std::shared_ptr<RestResult>) {
                                        // Called once the server has accepted the rest. The result
                                        // itself is not passed on, so a caller that needs its
                                        // values uses GetRestInfomation.
                                        if (callback) callback();
                                    }),
        [restTypeCode](IngameClient& client, IngameClient::Response<RestResult> reply) {
            client.StartRest(static_cast<CastingType>(restTypeCode), std::move(reply));
        });
}

// Ends whatever is being cast. Kinds below BULLET_LOAD go through RequestEndRest, and the others
// are ended in the casting bar alone, with no request from here.
void Ingame_Socket::EndRest() {
    if (IsCancelType(CastingTypeNow()))
        RequestEndRest();
    else
        CastingUI::EndLiveRest();
}

// The narrower form of EndRest: kinds from BULLET_LOAD upwards are left running.
void Ingame_Socket::EndCast() {
    if (IsCancelType(CastingTypeNow())) RequestEndRest();
}

// Ends a rest in two steps: the server is asked first, and the casting bar stops when the reply
// confirms it. If the request fails, the bar is left as it is.
void Ingame_Socket::RequestEndRest() {
    if (IsPotentialCast(CastingTypeNow())) {
        // The casting bar itself tells the server while time remains.
        CastingUI::EndLiveRest();
        return;
    }
    SendOn<ActionResult>(
        ingameClientComp(), "EndRest",
        Reply<ActionResult>(this,
                            [](Ingame_Socket& self, const std::shared_ptr<IngameRequest>& request,
                               std::shared_ptr<ActionResult> result) {
                                // The character returns to its idle pose whether or not the server
                                // agreed.
                                if (Ingame* session = Ingame::inst())
                                    session->eventManager->AnimationSetTrigger("idle");
                                if (!result) {
                                    IngameRequestFailed::DebugIngameRequestFailed(&self, request.get(), "EndRest");
                                    return;
                                }
                                self.ProcessActionResult(result);
                                // Asked again because the reply comes later and a different cast
                                // may be running by then. If the player has begun loading bullets
                                // meanwhile, the type is no longer below BULLET_LOAD and that cast
                                // is left alone; a potential is spared in the same way.
                                const int type = CastingTypeNow();
                                if (IsCancelType(type) && !IsPotentialCast(type)) CastingUI::EndLiveRest();
                            }),
        [](IngameClient& client, IngameClient::Response<ActionResult> reply) { client.EndRest(std::move(reply)); });
}
