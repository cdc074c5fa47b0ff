// The field skills: the casting bar, the use of a field or potential skill
// and its rich reply, the robot placement, the map's location views, the
// end of a duration, the early end of a potential; and the item choices some
// field skills ask for first (evolution, transformation, paint, an item for
// a skill).
//
// Decided:
// - The reply handlers keep the skill's id, not its context: the context is
//   looked up again when the reply arrives, so a reply that comes after the
//   session was replaced reaches no destroyed context. A reply for a skill
//   the skill table does not know is logged and dropped.
// - The status a field skill set to WaitingResponse goes back to Idle on
//   every failure, including a request the socket dropped (the client fails
//   those) and a request that could not be sent at all; otherwise no command
//   needing Idle would work again.
// - A skill casting bar that cannot be shown (no overlay) is logged and
//   leaves the status alone: its end would never come.
// - The robot placement, the evolution check and the transformation report
//   no failure to the player, as the server's answer to them has no text of
//   its own; each refusal is logged with the operation's name so it is never
//   silent.
// - The evolution item's child list comes from the item table, where a
//   missing list and an empty one are the same: both log "Count is Zero".
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameRequestFailed.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/IngameSocketReplies.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/connection/records/IngameStatusValues.h"
#include "battle/panels/FieldSkillPanel.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/CharacterSkillContext_Special.h"
#include "battle/session/skills/PanelSkillCasting.h"
#include "battle/session/skills/PassiveAndFieldSkillActionLogger.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/model/FieldCharacter.h"
#include "data/model/FightRecords.h"
#include "data/model/DataBattleSession.h"
#include "data/model/Inventory.h"
#include "data/model/WorldRecords.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"
#include "platform/lib/MathUtil.h"

using namespace Duskwarden::Model;

namespace {

using dw::ingame_status::StatusIdle;
using dw::ingame_status::StatusBattle;
using dw::ingame_status::StatusFieldCasting;
using dw::ingame_status::StatusWaitingResponse;

// The dress skill whose line names the chest protector's added defence.
constexpr int HauteCoutureSkill = 2022;
// The one character class whose gun transforms.
constexpr int TransformingClass = 48;
constexpr int PublicChatType = 8; // ChatType.Public

// The same colour tag is written out a second time where the fight lines of a field skill reply
// are logged, so a change of colour has to be made in both places.
constexpr const char* LogColour = "[C9C9C9]{0}[-]";

using dw::facade::Act;
using dw::facade::Call;
using dw::facade::Reply;
using dw::facade::SendOn;

// A status still at `from` becomes `to`; one that changed meanwhile stays.
void ReturnStatus(int from, int to) {
    // The test on the old status keeps a late end or reply from undoing a newer state. If a battle
    // starts while a reply is awaited, the status is no longer `from` and stays at battle.
    if (Ingame::LiveGameStatus() == from) Ingame::SetLiveGameStatus(to);
}

// Gives null both for an id without a row and for a table that is not there, so callers need a
// single test.
const SkillData* FindSkill(int skillId) {
    const SkillDB* table = GameDB::skill();
    return table ? table->Find(skillId) : nullptr;
}

const ItemData* FindItem(int code) {
    const ItemDB* table = GameDB::item();
    const ItemData* row = nullptr;
    // The row is handed out only when TryFind reports success; whatever it left in `row` on a miss
    // is ignored.
    return table && table->TryFind(code, row) ? row : nullptr;
}

// An unknown area code gives an empty name, so a log line built from it still appears, with a
// blank in that place.
std::string AreaName(int code) {
    const FieldTypeDB* table = GameDB::fieldType();
    const FieldTypeData* row = table ? table->Find(code) : nullptr;
    return row ? row->Name() : std::string();
}

int SkillsCurrentFieldType() {
    return dw::RunningBattle::CurrentFieldType();
}

GameContext* SkillsGame() {
    Ingame* session = Ingame::inst();
    return session ? session->game.get() : nullptr;
}

// The player's context of that skill; none without one.
CharacterSkillContext* ContextOf(int skillId) {
    // Both the player and the context may be gone by the time a reply or a cast end asks, so the
    // result has to be tested at each use and not kept across replies.
    PlayerContext* player = Ingame::LivePlayer();
    return player ? player->FindSkillContext(skillId) : nullptr;
}

int SkinType() {
    const PlayerContext* player = Ingame::LivePlayer();
    return player ? player->SkinType() : 0;
}

void PlayFieldVoice(ZuE_CHARACTER_SITUATION situation) {
    ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, SkinType(), situation);
}

std::string Coloured(const std::string& text) { return pf::Format(LogColour, text); }

std::string ColouredName(const FieldItem& item) {
    const ::ItemData* row = item.GetItemData();
    return row ? row->GetItemColorName() : std::string();
}

// The player's character in a reply says it is dead: nothing is applied.
template <class Reply>
bool ReportsDeath(const Reply& result, const char* line) {
    // A reply that carries no character counts as alive. On true the callers return before
    // UpdateMe and before their callback, so whoever waits on that callback hears nothing.
    if (!result.me || !result.me->isDead) return false;
    ZuLogger::Log(line);
    return true;
}

// The mother item's child list allows `child`; the logs name the operation.
bool ChildAllowed(int mother, int child, const char* operation) {
    const ItemData* motherItem = FindItem(mother);
    if (!motherItem) {
        ZuLogger::Log(pf::Format("[Ingame_Socket.{0}] motherItem is Null", operation));
        return false;
    }
    if (motherItem->childItemList.empty()) {
        ZuLogger::Debug(pf::Format("[Inamge_Socket.{0}] childItemList Count is Zero", operation));
        return false;
    }
    // The list holds plain item codes and is searched from the front. With a list of 101, 102 and
    // a child of 102 the second step matches; a child of 103 runs off the end and is refused.
    for (std::int32_t code : motherItem->childItemList)
        if (code == child) return true;
    return false;
}

// The reply of a request whose failure the player is not told of: a missing
// result only logs `missing`.
template <class T, class F>
IngameClient::Response<T> LogIfMissing(Ingame_Socket* self, const char* missing, F onResult) {
    // `onResult` is reached with a result that is not null, so the handlers passed in here
    // dereference it without a test of their own. `missing` is kept as a bare pointer until the
    // reply comes, so it must be a string literal or live as long.
    return Reply<T>(self, [missing, onResult = std::move(onResult)](Ingame_Socket& facade,
                                                                    const std::shared_ptr<IngameRequest>&,
                                                                    std::shared_ptr<T> result) {
        if (!result) {
            ZuLogger::LogWarning(missing);
            return;
        }
        onResult(facade, std::move(result));
    });
}

// The transformation is for class 48 holding a gun only.
bool MayTransform() {
    const PlayerContext* player = Ingame::LivePlayer();
    // Without a player the class reads as 0, which differs from 48, so the function has returned
    // before the equipment is read through `player` below.
    const int characterClass = player ? player->fieldCharacter->characterClass : 0;
    if (characterClass != TransformingClass) {
        ZuLogger::Log("characterClass is Not Derozi");
        return false;
    }
    // A character of the right class without equipment data is refused as well, as the weapon type
    // cannot be read.
    return player->equipments && player->equipments->GetEquipFixWeaponType() == ZuE_WEAPON_TYPE::GUN;
}

} // namespace

// --- Casting ---

void Ingame_Socket::StartCasting(int skillId, Callback callback, bool isActiveDelayCall) {
    // An id without a row starts no cast and the callback is not run, so the action waiting behind
    // the cast does not happen.
    if (const SkillData* data = FindSkill(skillId)) StartCasting(*data, std::move(callback), isActiveDelayCall);
}

void Ingame_Socket::StartCasting(const SkillData& data, Callback callback, bool isActiveDelayCall) {
    // A skill without a casting time runs its callback before this call returns and leaves the
    // status as it was. Callers must therefore be ready for the action to happen inside their own
    // call, not later. A missing callback is accepted here, unlike below.
    if (data.castingTime <= 0) {
        if (callback) callback();
        return;
    }
    IngameUIManager* manager = IngameUIManager::Instance();
    if (!callback || !manager) {
        ZuLogger::LogError(pf::Format("[Ingame_Socket.StartCasting] skill {0}: no callback or no casting bar",
                                      data.skillId));
        return;
    }
    // A cast begun in battle keeps the battle status. The end of the bar only turns field casting
    // into idle, so such a cast also ends with battle still set, whereas a cast begun at idle goes
    // from idle to field casting and back.
    if (Ingame::LiveGameStatus() != StatusBattle) Ingame::SetLiveGameStatus(StatusFieldCasting);
    manager->ShowCastingUI(
        data.skillId, static_cast<float>(data.castingTime), data.GetIconSprite(), data.GetName(false),
        [callback = std::move(callback)] {
            // The status has to return to idle before the callback runs. The callback may send the
            // skill's request, and UseFieldSkill moves to waiting for a response only from idle.
            // In the other order the request would go out under the casting status, and this line
            // would then set idle while the reply is still due.
            ReturnStatus(StatusFieldCasting, StatusIdle);
            callback();
        },
        isActiveDelayCall);
}

// --- Using a field skill ---

void Ingame_Socket::RequestUseFieldSkill(const SkillData* data) {
    // Checks what can be known before sending, then hands on the id alone. `data` is not kept
    // after the call, so callers may pass the address of a copy held in their own lambda.
    if (!data) {
        ZuLogger::LogWarning("[Ingame_Basic.RequestUseFieldSkill] Field skill data is null");
        return;
    }
    const SkillActivateType type = data->skillActivateType();
    if (type != SkillActivateType::Field && type != SkillActivateType::Potential) {
        ZuLogger::LogWarning("[Ingame_Basic.RequestUseFieldSkill] not a");
        return;
    }
    CharacterSkillContext* context = ContextOf(data->skillId);
    // A skill the player has no context for is not requested. The reply handler is more lenient
    // and still applies a reply whose context has gone in the meantime.
    if (!context) return;
    if (data->skillActiveNotiType == SkillActiveNotiType::Activated ||
        data->skillActiveNotiType == SkillActiveNotiType::Activated_UseUI)
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SkillEffectPlay(data->GetCaseByCaseName());
    // The block condition is asked just for skills that show their result in the sub-panel; when
    // it holds, no request is sent and the status stays untouched.
    if (context->IsResultUsePanel() && context->CheckBlockCondition()) return;
    UseFieldSkill(data->skillId);
}

// Sends the request and remembers the weapon held at that moment. From idle the status becomes
// waiting for a response; from battle it is left alone, and the two returns below then change
// nothing either.
void Ingame_Socket::UseFieldSkill(int skillId) {
    if (Ingame::LiveGameStatus() == StatusIdle) Ingame::SetLiveGameStatus(StatusWaitingResponse);
    // Kept as a copy, not as a pointer into the player's equipment, because the equipment may be
    // replaced before the reply arrives and the old weapon's name is still needed then.
    std::optional<FieldItem> weaponBefore;
    if (const PlayerContext* player = Ingame::LivePlayer())
        if (const FieldItem* weapon = player->GetEquipedFieldItem(ItemType::WEAPON)) weaponBefore = *weapon;
    Act<UseFieldSkillResult>(
        this, "UseFieldSkill",
        [skillId](IngameClient& client, auto reply) { client.UseFieldSkill(skillId, std::move(reply)); },
        [skillId, weaponBefore](Ingame_Socket& self, std::shared_ptr<UseFieldSkillResult> result) {
            // Done before the reply is applied, so that the early return for an unknown skill
            // cannot leave the status waiting, and so that steps of the handler which depend on
            // the status see idle.
            ReturnStatus(StatusWaitingResponse, StatusIdle);
            self.OnUseFieldSkillReply(skillId, weaponBefore, result);
        },
        [](Ingame_Socket&) { ReturnStatus(StatusWaitingResponse, StatusIdle); });
}

// Applies the reply part by part: displays first, then the map, the inventory and the skill's
// status, then the log lines, and last the general action result. The parts are optional and
// tested one by one, but `result` itself must not be null.
void Ingame_Socket::OnUseFieldSkillReply(int skillId, std::optional<FieldItem> weaponBefore,
                                         const std::shared_ptr<UseFieldSkillResult>& result) {
    const SkillData* data = FindSkill(skillId);
    if (!data) {
        ZuLogger::LogWarning(pf::Format("[Ingame_Socket.UseFieldSkill] skill {0} is not in the skill table: reply dropped",
                                        skillId));
        return;
    }
    // What the player's context of the skill says of it; a reply for a skill
    // without one is applied as for a plain skill.
    CharacterSkillContext* context = ContextOf(skillId);
    // These answers are read now because the context pointer is not used again after the panel
    // step. The later steps activate contexts and look them up afresh, while the voice and the
    // chat message at the end still need what the skill said here.
    const bool resultUsePanel = context && context->IsResultUsePanel();
    const bool specialSound = context && context->IsSpecialSound();
    const VarietyLocation varietyLocation = context ? context->GetVarietyLocation() : VarietyLocation::None;
    GameContext* game = SkillsGame();

    if (data->skillActiveNotiType == SkillActiveNotiType::Activated_UseUI) {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SkillEffectPlay(data->GetCaseByCaseName());
        CastingUI* casting = CastingUI::Instance();
        // The potential's bar needs time left to count down; a status with a remaining duration of
        // 0 shows none.
        if (casting && result->skillStatus && result->skillStatus->remainDuration() > 0)
            casting->ShowPotentialUI(result->skillStatus->remainDuration(), data->GetIconSprite());
    }
    if (resultUsePanel)
        if (FieldSkillPanel* panel = FieldSkillPanel::inst()) {
            // The context boxes the reply's part the sub-panel reads.
            panel->SetSkillId(skillId);
            // `context` is not null here, since `resultUsePanel` can be true only with a context.
            // The id and the data are set before the panel opens, so that it does not open on
            // those of the skill used before.
            panel->SetResultData(context->GetSkillResultData(*result));
            panel->openPopup();
        }
    PassiveAndFieldSkillActionLogger fieldSkillLog;
    // The last argument tells whether the reply brought fight records. The lines are gathered
    // first and written by the flush that follows.
    fieldSkillLog.MakeFieldSkillLog(*result, skillId, !result->fightInfoList.empty());
    fieldSkillLog.FlushAll();
    if (!result->eyeOfAzraelResult.empty() && isTeamMode() && game)
        game->EnableMinimapAzaelTeam(&result->eyeOfAzraelResult);
    if (!result->charLocation.empty() && game) game->UseFieldRader(&result->charLocation);
    if (result->openMap)
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->ViewMap();
    // The entries are handed over one at a time, so an empty list changes nothing about the
    // enemies already known.
    if (game)
        for (const EnemyInfomation& enemy : result->enemyInformations) game->EnemyFindUpdated(enemy);
    if (result->inventory)
        if (PlayerContext* player = Ingame::LivePlayer()) {
            // The pointer shares ownership with the whole reply while pointing at the inventory
            // inside it. Nothing is copied, and the reply stays in memory for as long as the
            // player holds this inventory.
            player->inventory = std::shared_ptr<Inventory>(result, &*result->inventory);
            if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetItem(player->inventory->FieldItems);
        }
    // Activation needs the reply's character to carry a status for this very skill. The context is
    // fetched again after ActivateSkillContext, so OnActivate runs on the one the player holds
    // now, not on the pointer taken at the top.
    if (result->me)
        if (SkillStatus* status = result->me->FindSkillStatus(data->skillId)) {
            if (PlayerContext* player = Ingame::LivePlayer()) player->ActivateSkillContext(data->skillId, *status);
            if (CharacterSkillContext* activated = ContextOf(data->skillId)) activated->OnActivate();
        }

    if (result->releaseDamage) {
        // Missing ability data counts as having survived. The death line takes the released damage
        // alone, while the other line takes the released damage and the resulting damage, in that
        // order.
        const bool died = result->me && result->me->characterAbility && result->me->characterAbility->isDead();
        const auto damage = pf::TruncateToLong(*result->releaseDamage);
        MakeActionLog(Coloured(died ? LocalizationDB::StringFormat("시셀라자살", damage)
                                    : LocalizationDB::StringFormat("시셀라해방", damage,
                                                                   pf::TruncateToLong(result->releaseResultDamage))));
    }
    if (result->equipments) {
        const FieldItem* chest = result->equipments->GetEquipItem(ItemType::CHEST_PROTECTOR);
        // The line needs added defence above 0 and a player who has the dress skill's context. The
        // reply's own skill id is not compared with it; that skill only supplies the name at the
        // end of the line.
        if (chest && chest->defenceAdd > 0 && ContextOf(HauteCoutureSkill))
            MakeActionLog(LocalizationDB::StringFormat("오트쿠튀르사용", ColouredName(*chest),
                                                       pf::TruncateToLong(chest->defenceAdd), data->GetName(false)));
        const FieldItem* weapon = result->equipments->GetEquipItem(ItemType::WEAPON);
        // Item codes are compared, so a weapon that went from code 501 to 502 is logged with both
        // names, while one that keeps its code but changes in other values is not. Without a
        // weapon before or after there is nothing to compare.
        if (weapon && weaponBefore && weaponBefore->item != weapon->item)
            MakeActionLog(
                Coloured(LocalizationDB::StringFormat("아델라프로모션", ColouredName(*weaponBefore), ColouredName(*weapon))));
    }
    // Three cases are told apart: no value means the skill does not track and logs nothing, 0
    // means the tracking failed, and another value is the area found, logged after the player's
    // current area.
    if (result->lastMoveLocation) {
        if (*result->lastMoveLocation != 0)
            MakeActionLog(LocalizationDB::StringFormat("추적성공", AreaName(SkillsCurrentFieldType()),
                                                       AreaName(*result->lastMoveLocation)));
        else
            MakeActionLog(LocalizationDB::Dynamic("추적실패"));
    }
    // The cast gives null both for a missing context and for one of another kind, so the areas are
    // logged just for a context that can word its own end line.
    if (const std::string areas = result->activeFieldName(); !areas.empty())
        if (auto* useItem = dynamic_cast<CharacterSkillContext_UseItem*>(ContextOf(skillId)))
            MakeActionLog(useItem->GetCastingEndLog(areas));
    // Fight lines go to the action log directly, also outside the battle scene.
    for (const FightInfo& fight : result->fightInfoList)
        if (const std::string text = fight.GetActionLog(); !text.empty())
            if (Ingame* session = Ingame::inst())
                session->eventManager->MakeActionLog(AllLogType::LOG, "[C9C9C9]" + text + "[-]");
    // Skills with a casting time get their voice when the cast starts, as in the robot and
    // evolution paths. With a casting time of 3 nothing is played here; with 0 this is where the
    // voice comes from.
    if (data->skillActivateType() == SkillActivateType::Field && data->castingTime < 1)
        PlayFieldVoice(specialSound ? ZuE_CHARACTER_SITUATION::SKILL_FIELD_2 : ZuE_CHARACTER_SITUATION::SKILL_FIELD_1);
    ProcessActionResult(result);
    // The mark is shared through public chat: the text sent is the enum name that belongs to the
    // skill id, along with the player's current area. ViewFieldSkill leaves this kind out, so it
    // makes no location request.
    if (varietyLocation == VarietyLocation::PublicMark)
        SendChatMessage(PfEnumTable(Skill{}).ToString(static_cast<Skill>(skillId)),
                        static_cast<Duskwarden::Model::ChatType>(PublicChatType), SkillsCurrentFieldType());
}

// --- The robot ---

void Ingame_Socket::UseRobotFieldSkill(const SkillData& skillData, int fieldType, const std::string& fieldItemCode) {
    // Works in two requests: the first places the robot, and the second, after the cast, uses the
    // skill. The skill is copied into the reply handler because the caller's reference may be gone
    // when the answer comes.
    SendOn<SelectRobotFieldResult>(
        ingameClientComp(), "UseRobotFieldSkill",
        LogIfMissing<SelectRobotFieldResult>(
            this, "[Ingame_Socket.UseRobotFieldSkill] the robot was not placed",
            [skill = skillData](Ingame_Socket& self, std::shared_ptr<SelectRobotFieldResult> result) {
                self.UpdateMe(MeOf(result));
                // The rest is ended before the cast or the use that follows, so the two do not run
                // at once. This waits for the reply, so a refused placement leaves the player
                // resting.
                if (CastingUI::LiveRestStatus(false)) {
                    ZuLogger::Log("[Ingame_Basic.UseSkill] End rest");
                    self.EndRest();
                }
                // Without a casting time the placed turret is used at once;
                // returning here would leave it placed but never used.
                if (skill.castingTime <= 0) {
                    self.RequestUseFieldSkill(&skill);
                    return;
                }
                if (skill.skillActivateType() == SkillActivateType::Field)
                    PlayFieldVoice(ZuE_CHARACTER_SITUATION::SKILL_FIELD_1);
                // The cast outlasts this reply, so the lambda holds its own copy of the skill and
                // a reference to the facade that it tests before use. If the facade has gone by
                // the end of the cast, nothing is sent.
                self.StartCasting(skill, [facade = pf::Ref<Ingame_Socket>(&self), skill] {
                    if (facade) facade->RequestUseFieldSkill(&skill);
                }, false);
            }),
        [fieldType, fieldItemCode](IngameClient& client, auto reply) {
            client.SelectRobotField(static_cast<FieldType>(fieldType), fieldItemCode, std::move(reply));
        });
}

// --- Location views ---

void Ingame_Socket::ViewFieldSkill(VarietyLocation location) {
    if (location != VarietyLocation::PublicMark) FindEverythingLocation(location);
}

void Ingame_Socket::FindEverythingLocation(VarietyLocation varietyLocation) {
    // None is the value a missing context also yields in the reply handler, so it stands for
    // nothing to look up and sends no request.
    if (varietyLocation == VarietyLocation::None) return;
    Act<EverythingLocation>(
        this, "EverythingLocation",
        [varietyLocation](IngameClient& client, auto reply) {
            client.EverythingLocation(static_cast<int>(varietyLocation), std::move(reply));
        },
        [](Ingame_Socket&, std::shared_ptr<EverythingLocation> result) {
            // The game and the mini map are tested separately, so the one that exists is still
            // updated when the other is missing.
            if (GameContext* game = SkillsGame()) game->UpdateEverythingLocations(*result);
            if (Ingame_MiniMap* map = Ingame_MiniMap::inst()) map->SetAiPosition(result->enemyInformations);
        });
}

// --- Durations ---

void Ingame_Socket::FinishSkillDuration(int skillId, std::function<void(const SkillStatus*)> callback) {
    const ZuE_GAME_MODE mode = ZuGameManager::Instance().p_modeStatus();
    if (mode == ZuE_GAME_MODE::PLAYEND || mode == ZuE_GAME_MODE::PASSCODE) return;
    // The type is written with its namespace because inside this method the bare name
    // FinishSkillDuration means the method itself.
    SendOn<Duskwarden::Model::FinishSkillDuration>(
        ingameClientComp(), "FinishSkillDuration",
        Reply<Duskwarden::Model::FinishSkillDuration>(
            this, [callback = std::move(callback)](Ingame_Socket& self, const std::shared_ptr<IngameRequest>& request,
                                                   std::shared_ptr<Duskwarden::Model::FinishSkillDuration> result) {
                if (!result) {
                    IngameRequestFailed::DebugIngameRequestFailed(&self, request.get(), "FinishSkillDuration");
                    if (callback) callback(nullptr);
                    return;
                }
                // The status passed on lies inside the reply, so a callback that wants it later
                // must copy it. The callback runs before UpdateMe and thus still sees the player
                // as before this reply.
                if (callback) callback(result->skillStatus ? &*result->skillStatus : nullptr);
                if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->LockChangeInventoryTypeForSetItem();
                self.UpdateMe(MeOf(result));
            }),
        [skillId](IngameClient& client, auto reply) { client.FinishSkillDuration(skillId, std::move(reply)); });
}

void Ingame_Socket::PotentialCancel() {
    Act<ActionResult>(
        this, "potentialDeactivate",
        [](IngameClient& client, auto reply) { client.PotentialDeactivate(std::move(reply)); },
        [](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            // The lock on the inventory type comes before the new character state is applied, in
            // the same order as at the end of a duration.
            if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->LockChangeInventoryTypeForSetItem();
            self.ProcessActionResult(result);
        });
}

// --- Item choices: evolution ---

void Ingame_Socket::CheckEvolutionCondition(int motherItemCode, int childItemCode, Callback callback) {
    // The item table is asked first, so a pairing it does not allow costs no request. After that
    // the callback runs just for a reply that says the evolution is possible; on a refusal or a
    // missing reply it is not called.
    if (!ChildAllowed(motherItemCode, childItemCode, "CheckEvolutionFieldItem")) return;
    SendOn<EvolutionFieldItemResult>(
        ingameClientComp(), "CheckEvolutionFieldItem",
        LogIfMissing<EvolutionFieldItemResult>(
            this, "[Ingame_Socket.CheckEvolutionFieldItem] res is Null",
            [callback = std::move(callback)](Ingame_Socket&, std::shared_ptr<EvolutionFieldItemResult> result) {
                if (result->isEvolution && callback) callback();
            }),
        [motherItemCode, childItemCode](IngameClient& client, auto reply) {
            client.CheckEvolutionCondition(motherItemCode, childItemCode, std::move(reply));
        });
}

void Ingame_Socket::EvolutionFieldItem(int motherItemCode, int childItemCode, const SkillData* skillData,
                                       Callback callback) {
    // Resting has to end before the cast starts, and also before the request that goes out at once
    // when no skill data is given.
    if (CastingUI::LiveRestStatus(false)) {
        ZuLogger::Debug("[Ingame_Basic.UseSpartoyWeaponFieldSkill] End rest");
        EndRest();
    }
    if (!skillData) {
        SendEvolution(motherItemCode, childItemCode, nullptr);
        return;
    }
    if (skillData->skillActivateType() == SkillActivateType::Field) PlayFieldVoice(ZuE_CHARACTER_SITUATION::SKILL_FIELD_1);
    StartCasting(*skillData,
                 [facade = pf::Ref<Ingame_Socket>(this), motherItemCode, childItemCode, callback = std::move(callback)] {
                     // The pairing is checked when the cast ends, right before sending, so this
                     // path does not rely on CheckEvolutionCondition having been called first. A
                     // refusal here ends the use after the bar has already run.
                     if (!facade || !ChildAllowed(motherItemCode, childItemCode, "EvolutionFieldItem")) return;
                     facade->SendEvolution(motherItemCode, childItemCode, callback);
                 },
                 false);
}

// The request carries the name UseFieldSkill, the same as a plain use and as the item chosen for a
// skill, so a change tied to that name reaches these three paths.
void Ingame_Socket::SendEvolution(int motherItemCode, int childItemCode, Callback callback) {
    Act<EvolutionFieldItemResult>(
        this, "UseFieldSkill",
        [motherItemCode, childItemCode](IngameClient& client, auto reply) {
            client.EvolutionFiledItem(motherItemCode, childItemCode, std::move(reply));
        },
        [callback = std::move(callback)](Ingame_Socket& self, std::shared_ptr<EvolutionFieldItemResult> result) {
            if (ReportsDeath(*result, "[Ingame_Socket.EvolutionFieldItem] user is Dead")) return;
            self.UpdateMe(MeOf(result));
            if (callback) callback();
        });
}

// --- Item choices: transformation ---

void Ingame_Socket::CheckTransmogItemList(ItemCodesCallback callback) {
    // The class and weapon test comes before the request; when it fails the callback is not run,
    // so a caller must not wait for an empty list as its answer.
    if (!MayTransform()) return;
    SendOn<CheckTransmogItemListResult>(
        ingameClientComp(), "CheckTransmogItemList",
        LogIfMissing<CheckTransmogItemListResult>(
            this, "res is Null",
            [callback = std::move(callback)](Ingame_Socket&, std::shared_ptr<CheckTransmogItemListResult> result) {
                if (callback) callback(result->itemList);
            }),
        [](IngameClient& client, auto reply) { client.CheckTransmogItemList(std::move(reply)); });
}

void Ingame_Socket::TransmogItem(int skill, int transmogTarget, ItemCodesCallback callback) {
    if (!MayTransform()) return;
    // The cast is started by skill id, so an id without a row ends the use here. The request
    // itself is built when the bar ends and needs the facade to be there still.
    StartCasting(skill, [facade = pf::Ref<Ingame_Socket>(this), transmogTarget, callback = std::move(callback)] {
        if (!facade) return;
        SendOn<TransmogItemResult>(
            facade->ingameClientComp(), "TransmogItem",
            LogIfMissing<TransmogItemResult>(
                facade.Get(), "res is Null", [callback](Ingame_Socket& self, std::shared_ptr<TransmogItemResult> result) {
                    if (ReportsDeath(*result, "user is Dead")) return;
                    // The choices come back with the changed character; a
                    // reply without them is not applied.
                    if (result->itemList.empty()) {
                        ZuLogger::Log("itemList is Null");
                        return;
                    }
                    // The character is updated before the callback gets the new choices, so a
                    // panel that redraws in it reads the changed equipment along with the list.
                    self.UpdateMe(MeOf(result));
                    if (callback) callback(result->itemList);
                }),
            [transmogTarget](IngameClient& client, auto reply) { client.TransmogItem(transmogTarget, std::move(reply)); });
    }, false);
}

// --- Item choices: paint and an item for a skill ---

void Ingame_Socket::SelectPaintItem(int itemId, std::function<void(std::shared_ptr<SelectPaintItemResult>)> callback) {
    // Ids of 0 and below are refused before sending, and the callback is not run. An id of 1 is
    // the lowest that goes out.
    if (itemId <= 0) {
        ZuLogger::Log(pf::Format("{0} is Invalid || {1}", "itemId", itemId));
        return;
    }
    Act<SelectPaintItemResult>(
        this, "selectPaintItem",
        [itemId](IngameClient& client, auto reply) { client.SelectPaintItem(itemId, std::move(reply)); },
        [callback = std::move(callback)](Ingame_Socket& self, std::shared_ptr<SelectPaintItemResult> result) {
            if (ReportsDeath(*result, "User is Dead")) return;
            self.UpdateMe(MeOf(result));
            // The callback shares ownership of the reply and may keep it. It runs after the
            // player's state has been updated.
            if (callback) callback(result);
        });
}

// A chain of cast, item request and skill request. The row is copied into the lambdas because the
// skill is needed again when the item's reply arrives. Unlike the robot, evolution and
// transformation casts, this one passes true for the delay argument.
void Ingame_Socket::SelectUseItemForSkill(int typeCode, int skillCode, const std::string& itemCode, Callback callback) {
    EndCastFirst();
    const SkillData* row = FindSkill(skillCode);
    if (!row) return;
    StartCasting(*row, [facade = pf::Ref<Ingame_Socket>(this), typeCode, skillCode, itemCode, skill = *row,
                          callback = std::move(callback)] {
        if (!facade) return;
        Act<UseItemForSkillResult>(
            facade.Get(), "UseFieldSkill",
            [typeCode, skillCode, itemCode](IngameClient& client, auto reply) {
                client.SelectUseItemForSkill(typeCode, skillCode, itemCode, std::move(reply));
            },
            [skillCode, skill, callback](Ingame_Socket& self, std::shared_ptr<UseItemForSkillResult> result) {
                if (ReportsDeath(*result, "[Ingame_Socket.SelectUseItemForSkill] user is Dead")) return;
                // The panel gets the upgraded equipment before the skill is requested below, so
                // the option is in place by the time the skill's own reply fills and opens that
                // panel.
                if (FieldSkillPanel* panel = FieldSkillPanel::inst())
                    panel->AddOptionParam(skillCode, result->upgradeEquipment);
                self.UpdateMe(MeOf(result));
                IngameUIManager* manager = IngameUIManager::Instance();
                // The end delay is set ahead of the second request, while the item's reply is
                // being handled. Without a manager or a casting panel this step is skipped and the
                // skill is still requested.
                if (PanelSkillCasting* casting = manager ? manager->panelSkillCasting() : nullptr)
                    casting->SetEndDelay(true);
                self.RequestUseFieldSkill(&skill);
                // Runs straight after the skill's request is handed over, not after its reply, so
                // the callback must not count on the skill's effect being there yet.
                if (callback) callback();
            });
    }, true);
}
