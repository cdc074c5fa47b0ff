// The player's fights: stance, attacks, targets, flight, corpses, being hit,
// death, the practice revival and the win.
//
// Decided:
// - A failed practice revival clears the moving flag again, as a failed area
//   move does: otherwise the player could not change area for the rest of
//   the match.
// - A hit notice that carries only a cast entry shows that entry's own hit
//   flag.
// - An attack on a survivor of whom neither the reply nor the enemy book
//   has a record still plays, against the bare nickname.
#include <memory>
#include <string>
#include <utility>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/IngameRequestFailed.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/IngameSocketReplies.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/connection/records/BattleUserInfo.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/presentation/EventEffect.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/GameWinEffect.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/model/FightRecords.h"
#include "data/model/DataBattleSession.h"
#include "data/records/BattleRecords.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"

using namespace Duskwarden::Model;

namespace {

// The kinds of hit banner (EventEffectType).

constexpr float WinDelay = 1.1f;
// Korean for "from now on, restricted areas will not reopen". OnRevivedForPractice passes it to
// LocalizationDB::StringFormat and logs it when the match stands exactly at the reopen step.
constexpr const char* NoReopenKey = "지금부터 금지구역은 재개방되지 않는다.";
// Korean for "{0} has won". WinStart fills {0} with the winner's nickname, so a nickname "Ann"
// takes the place of {0} at the head of the sentence.
constexpr const char* WinKey = "{0}(이)가 승리했습니다";

using dw::facade::Act;
using dw::facade::Call;
using dw::facade::CloseMainCollider;

// A take the server refused (any code) gives the corpse back to its popup,
// before the refusal's own effects, which may close the popup: closed, it
// then leaves the corpse instead of forgetting it.
void GiveCorpseBack() {
    if (Ingame_Corpse* corpse = Ingame_Corpse::inst()) corpse->GiveBackRefusedTake();
}

// The running session's game; none while no session exists.
GameContext* SocketCombatGame() {
    // The pointer is borrowed from the session, so callers use it at once and do not keep it. A
    // session can exist whose game is still null, which callers cannot tell from having no
    // session.
    Ingame* session = Ingame::inst();
    return session ? session->game.get() : nullptr;
}

// The mode comes back as an int: callers cast it to PlayMode or compare it with a cast enumerator.
int PlayModeValue() {
    return dw::RunningBattle::PlayMode();
}

// The opponent of a fight as the reply describes it.
BattleUserInfo OpponentOf(const ActionResult& result) {
    // Tries four sources in order: a monster in the reply, a survivor's record in the reply, the
    // running battle's record for the nickname, and last the bare nickname. A monster class
    // settles it at once, so the enemy fields are not read for a monster fight.
    if (result.monsterClass) {
        MonsterInfomation monster;
        monster.monsterClass = *result.monsterClass;
        monster.health = result.monsterHealth;
        monster.sigendHealth = result.monsterSignedHealth;
        monster.maxHealth = result.monsterMaxHealth;
        monster.dropItemInfo = DropItemInfo(result.monsterDropItems, result.monsterRandomDropCount);
        return BattleUserInfo(std::move(monster));
    }
    // This points into the reply or into the battle's own records and owns nothing. It is used up
    // before the function returns, and the caller receives a value.
    const EnemyInfomation* enemy = result.enemyInformation ? &*result.enemyInformation : nullptr;
    if (!enemy) {
        enemy = dw::RunningBattle::EnemyInfomation(result.enemyNickname);
    }
    if (!enemy) {
        ZuLogger::LogWarning(
            pf::Format("[Ingame_Socket.ProcessAttackResult] no record of the enemy {0}", result.enemyNickname));
        // With no record, the nickname is the only field filled in. EnemyFindUpdated is skipped as
        // well, since there is no record to pass on.
        BattleUserInfo bare;
        bare.nickname = result.enemyNickname;
        return bare;
    }
    if (GameContext* game = SocketCombatGame()) game->EnemyFindUpdated(*enemy);
    return BattleUserInfo(*enemy);
}

} // namespace

// --- Stance ---

void Ingame_Socket::SendChangeStance(int stance, std::function<void(bool)> callback) {
    // Without a callback the request is not sent at all, so the stance stays as it is and only the
    // error log tells of it.
    if (!callback) {
        ZuLogger::LogError("[Ingame_Socket.SendChangeStance] no callback");
        return;
    }
    // A running cast is ended before the stance request goes out, not when its reply comes back.
    EndCastFirst();
    // The success and the failure handler both need the callback, so they share one copy through
    // the pointer. It is moved out of the parameter here, and `callback` must not be used below.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(callback));
    Act<ActionResult>(
        this, "StartChangeStance",
        [stance](IngameClient& client, auto reply) {
            client.ChangeStance(static_cast<CharacterStance>(stance), std::move(reply));
        },
        [shared](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            // The reply is applied before the callback hears true, so the callback already sees
            // the character as updated. On a failure nothing is applied and it hears false.
            self.ProcessActionResult(result);
            (*shared)(true);
        },
        [shared](Ingame_Socket&) { (*shared)(false); });
}

// --- Attacks ---

void Ingame_Socket::StartAttack(int monsterClass, const std::string& enemyUserNick, ZuE_WEAPON_TYPE weapon) {
    // Skill 0 stands for a plain attack: OnAttackReply then stops after playing the fight and
    // looks for no skill status.
    UseCombatAbility(monsterClass, enemyUserNick, weapon, 0);
}

// A monster class other than 0 decides the target, and the nickname is then ignored. Class 3 with
// nickname "Ann" attacks the monster; class 0 with the same nickname attacks the survivor.
void Ingame_Socket::UseCombatAbility(int monsterClass, const std::string& enemyUserNick, ZuE_WEAPON_TYPE weapon,
                                     int skillId) {
    if (monsterClass != 0)
        SendAttackMonster(monsterClass, weapon, skillId);
    else
        SendAttackEnemy(enemyUserNick, weapon, skillId);
}

// The weapon and skill travel with the reply handler as copies, because OnAttackReply needs the
// values this attack was sent with, whatever the player has chosen by the time the reply arrives.
void Ingame_Socket::SendAttackEnemy(const std::string& enemyUserNick, ZuE_WEAPON_TYPE weapon, int skillId) {
    Act<ActionResult>(
        this, "SendAttackEnemy",
        [enemyUserNick, weapon, skillId](IngameClient& client, auto reply) {
            client.Attack(enemyUserNick, weapon, skillId, std::move(reply));
        },
        [weapon, skillId](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            self.OnAttackReply(result, weapon, skillId);
        });
}

// Differs from SendAttackEnemy in the call it makes and the target it names; both replies go
// through OnAttackReply. Mind the client's argument order here: weapon, skill, then monster class.
void Ingame_Socket::SendAttackMonster(int monsterClass, ZuE_WEAPON_TYPE weapon, int skillId) {
    Act<ActionResult>(
        this, "SendAttackMonster",
        [monsterClass, weapon, skillId](IngameClient& client, auto reply) {
            client.AttackMonster(weapon, skillId, monsterClass, std::move(reply));
        },
        [weapon, skillId](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            self.OnAttackReply(result, weapon, skillId);
        });
}

// Plays and applies the fight first, then refreshes the used skill from the status in the reply.
// The order matters because ProcessAttackResult may update the whole character, and the skill's
// context is activated on top of that.
void Ingame_Socket::OnAttackReply(const std::shared_ptr<ActionResult>& result, ZuE_WEAPON_TYPE weapon, int skillId) {
    ProcessAttackResult(result, weapon);
    if (skillId == 0 || !result->me) return;
    SkillStatus* status = result->me->FindSkillStatus(skillId);
    // A skill the reply has no status for is left untouched, as is any skill when there is no live
    // player.
    if (PlayerContext* player = Ingame::LivePlayer(); player && status) player->ActivateSkillContext(skillId, *status);
}

// Hands the fight to BattleManager for display, then takes one of two ways: the player's death, or
// the ordinary application of the reply. The death path returns early, so the reply does not pass
// through ProcessActionResult.
void Ingame_Socket::ProcessAttackResult(const std::shared_ptr<ActionResult>& result, ZuE_WEAPON_TYPE weapon) {
    if (!result) return;
    // The time is stamped on arrival, before the fight starts to play.
    result->receiveTime = pf::Time::TimeSinceStart();
    const FightInfo* mine = result->myFightResult();
    const FightInfo* theirs = result->enemyFightResult();

    const BattleUserInfo opponent = OpponentOf(*result);
    BattleManager* fight = BattleManager::Instance();
    // The opponent is set before StartBattle, which is not given it as an argument.
    fight->enemyInfo = opponent;
    fight->StartBattle(result->fightInfoList, mine, theirs, result->items, weapon);

    // Death needs both signs: the player's own fight entry says dead and the character's status in
    // the reply is DEAD. If either is missing, the reply is applied like any other.
    if (mine && mine->IsDead() && result->me && result->me->characterStatus == CharacterStatus::DEAD) {
        // In the tutorial a death leads to a revival instead of the defeat. DeadProcess is skipped
        // there, so this path does not set PLAYEND, and UpdateMe can still apply the revived
        // character.
        if (PlayModeValue() == static_cast<int>(PlayMode::TUTORIAL))
            ReviveForPractice();
        else
            DeadProcess(*result);
        return;
    }
    // The lock comes before ProcessActionResult, so it is already in place when the reply is
    // applied to the character.
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->LockChangeInventoryTypeForSetItem();
    ProcessActionResult(result);
}

// --- Targets and flight ---

void Ingame_Socket::TargetingEnemy(const std::string& nickname) {
    // The reply carries nothing that is applied here, hence the empty handler.
    Act<ActionResult>(
        this, "TargetingEnemy",
        [nickname](IngameClient& client, auto reply) { client.TargetingEnemy(nickname, std::move(reply)); },
        [](Ingame_Socket&, std::shared_ptr<ActionResult>) {});
}

void Ingame_Socket::SendRunaway() {
    // The fight's end arrives by notice.
    Act<pf::JsonValue>(
        this, "Runaway", [](IngameClient& client, auto reply) { client.Runaway(std::move(reply)); },
        [](Ingame_Socket&, std::shared_ptr<pf::JsonValue>) {});
}

// --- Corpses ---

void Ingame_Socket::OnCorpseReply(const std::shared_ptr<ActionResult>& result, bool apply) {
    // Taking an item changes the player, so those replies are applied; abandoning a corpse passes
    // false and only closes the view. In both cases the corpse is cleared last, after the main
    // collider has closed.
    if (apply) ProcessActionResult(result);
    CloseMainCollider();
    if (Ingame_Corpse* corpse = Ingame_Corpse::inst()) corpse->ClearCorpseItem();
}

void Ingame_Socket::TakeEnemyItem(const std::string& fieldItemCode) {
    // On success OnCorpseReply applies the item and clears the corpse. On a refusal the corpse
    // goes back to its popup, so the player can still choose something else from it.
    Act<ActionResult>(
        this, "TakeEnemyItem",
        [fieldItemCode](IngameClient& client, auto reply) { client.TakeEnemyItem(fieldItemCode, std::move(reply)); },
        [](Ingame_Socket& self, std::shared_ptr<ActionResult> result) { self.OnCorpseReply(result, true); },
        [](Ingame_Socket&) { GiveCorpseBack(); });
}

void Ingame_Socket::AbandonDeadEnemy() {
    // Has no refusal handler of its own, unlike the takes: no item was picked, so there is nothing
    // to give back to the popup.
    Act<ActionResult>(
        this, "AbandonDeadEnemy", [](IngameClient& client, auto reply) { client.AbandonDeadEnemy(std::move(reply)); },
        [](Ingame_Socket& self, std::shared_ptr<ActionResult> result) { self.OnCorpseReply(result, false); });
}

// The monster counterpart of TakeEnemyItem, with the same handling of success and refusal; only
// the client call differs.
void Ingame_Socket::TakeMonsterItem(const std::string& fieldItemCode) {
    Act<ActionResult>(
        this, "TakeMonsterItem",
        [fieldItemCode](IngameClient& client, auto reply) { client.TakeMonsterItem(fieldItemCode, std::move(reply)); },
        [](Ingame_Socket& self, std::shared_ptr<ActionResult> result) { self.OnCorpseReply(result, true); },
        [](Ingame_Socket&) { GiveCorpseBack(); });
}

void Ingame_Socket::AbandonDeadMonster() {
    Act<ActionResult>(
        this, "AbandonDeadMonster",
        [](IngameClient& client, auto reply) { client.AbandonDeadMonster(std::move(reply)); },
        [](Ingame_Socket& self, std::shared_ptr<ActionResult> result) { self.OnCorpseReply(result, false); });
}

// --- Being hit ---

void Ingame_Socket::ShowEventEffect(const DamagedByUserAttack& attack) {
    // Turns a notice of an attack on the player into a banner, a health update, a voice and screen
    // effects. The early returns skip all of these together, so without a banner view or a usable
    // entry nothing below happens.
    EventEffect* banners = EventEffect::inst();
    if (!banners) return;
    if (!attack.enemyInformation || attack.fightInfoList.empty()) return;

    // The attacker's fight entry is preferred, and the cast entry is the fallback. Either one
    // counts only with attacker details, since the banner reads the skin from them. `fromCast`
    // starts true whenever the fight entry failed that test, even if no cast is found.
    const FightInfo* fight = attack.enemyFightResult();
    const FightInfo* chosen = fight && fight->attackerInfo ? fight : nullptr;
    const bool fromCast = !chosen;
    if (fromCast) {
        const FightInfo* cast = attack.enemyCast();
        if (cast && cast->attackerInfo) chosen = cast;
    }
    if (!chosen) return;

    // ATTACKED is the default, and one condition per branch can replace it. A critical DAMAGED
    // entry gives ATTACKED_CRITICAL, a critical entry with another result than DAMAGED or DEAD
    // stays ATTACKED, and a cast of a skill held by an ITEM gives ATTACKED_ITEMSKILL.
    EventEffectType kind = EventEffectType::ATTACKED;
    int skill = 0;
    if (!fromCast) {
        const FightUnitInfo& attacker = *chosen->attackerInfo;
        const bool harmed = chosen->fightResultType == FightResultType::DAMAGED ||
                            chosen->fightResultType == FightResultType::DEAD;
        if (harmed && attacker.isCritical()) kind = EventEffectType::ATTACKED_CRITICAL;
        // The two kinds of entry keep their skill code in different places, so each branch reads
        // its own.
        skill = chosen->CombatSkillCode();
    } else {
        const SkillData* castSkill = chosen->CastSkillData();
        if (castSkill && castSkill->holder == SkillHolder::ITEM) kind = EventEffectType::ATTACKED_ITEMSKILL;
        skill = chosen->CastSkillCode();
    }
    // The fight entry's flag wins whenever that entry exists, even if it lacked attacker details
    // and the banner was built from the cast. The cast's own flag counts when there is no fight
    // entry at all.
    const bool hit = fight ? fight->hitSuccess : chosen->hitSuccess;
    banners->AddNewEventEffect(kind, chosen->attackerInfo->charSkinType, chosen->GetColorAttackName(),
                               static_cast<int>(chosen->totalDamage), skill, hit);
    Ingame* session = Ingame::inst();
    PlayerContext* player = session ? session->player.get() : nullptr;
    // The player is the defender of this entry, so the defender's health status is the player's
    // own.
    if (chosen->defenderInfo && player) player->UpdateHealthStatus(chosen->defenderInfo->healthStatus);

    // Without a player the voice is still requested, with skin 0 and an empty voice name.
    const int skin = player ? player->SkinType() : 0;
    const std::string voice = player ? player->voiceName() : std::string();
    ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, skin, ZuE_CHARACTER_SITUATION::HIT, voice);
    if (EffectManager* effects = EffectManager::inst()) effects->OnStartHitEffect(true);
    if (BackGroundMapEffect* background = BackGroundMapEffect::Instance()) background->MoveLeftRight(false);
}

// --- Death and the practice revival ---

void Ingame_Socket::DeadProcess(const ActionResult& result) {
    // Set before anything is shown: from here on UpdateMe ignores characters in replies, so a late
    // reply cannot change the dead player.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    DeadReasonResult reason;
    if (result.deadReasonResult)
        reason = *result.deadReasonResult;
    else
        ZuLogger::Log("[Ingame_Socket.DeadProcess] deadReasonResult is null");
    // The defeat screen takes no reason in team modes: the team result fills it.
    if (PlayModeExtension::IsTeamMode(static_cast<PlayMode>(PlayModeValue()))) return;
    // A reply without a reason still shows the defeat, with a default DeadReasonResult.
    GameOverEffect::ShowDefeat(reason);
}

void Ingame_Socket::ReviveForPractice() {
    // The flag stands for the whole request, so StartMoveMap drops area moves until the answer is
    // in. The success handler and the failure handler each clear it.
    SetMovingMap(true);
    if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->CloseAllPopupPanel();
    Act<ReviveForPracticeResult>(
        this, "reviveForPractice", [](IngameClient& client, auto reply) { client.ReviveForPractice(std::move(reply)); },
        [](Ingame_Socket& self, std::shared_ptr<ReviveForPracticeResult> result) { self.OnRevivedForPractice(result); },
        [](Ingame_Socket& self) { self.SetMovingMap(false); });
}

void Ingame_Socket::OnRevivedForPractice(const std::shared_ptr<ReviveForPracticeResult>& result) {
    // Cleared first, before the steps that move the player, so area moves are open again once this
    // handler is done.
    SetMovingMap(false);
    // The player is being put into another area, so an open hacking is cancelled on the server and
    // its view hidden, exactly as StartMoveMap does.
    if (IngameUIManager* manager = IngameUIManager::Instance(); manager && manager->IsHackingOpened()) {
        CancelHackingForMove();
        manager->HideHackingUI(true);
    }
    // The area is set before UpdateCurrentMap below, which takes no area as an argument and so has
    // to find it already in place.
    if (PlayerContext* player = Ingame::LivePlayer()) player->SetCurrentFieldType(result->fieldType);
    MoveMapEffect::Instance()->OnStartMoveEffect(result->fieldType, nullptr);
    if (Ingame_RememberBox* box = Ingame_RememberBox::inst()) box->ClearRememberBox();
    if (Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::inst()) navigator->UpdateCurrentMap();
    // The fight in which the player died was started by ProcessAttackResult and may still be
    // playing; it is cut short before the revived character is applied.
    if (BattleManager* fight = BattleManager::Live()) fight->ForceEndBattle();
    UpdateMe(MeOf(result));
    Ingame* session = Ingame::inst();
    GameContext* game = session ? session->game.get() : nullptr;
    // Night, remaining time and restricted areas all come from the reply, so the match state is
    // brought up to the moment of the revival. The alert is refreshed after them, once they are in
    // place.
    if (game) game->SetNight(result->isNight);
    SetLeftTime(result->fieldRestrictRemainSec);
    if (game)
        game->SetFieldInfo(&result->restrictedFieldTypes, &result->willRestrictFieldTypes,
                           &result->remainRestrictionCounts, result->restrictionFieldStep);
    if (EffectManager* effects = EffectManager::inst()) effects->RefreshRestrictionAlert();
    // Logged on an exact match only. With a reopen step of 3, a reply at step 3 logs the line,
    // while steps 2 and 4 log nothing.
    if (game && result->restrictionFieldStep == game->GetReopenFieldStep())
        MakeActionLog(LocalizationDB::StringFormat(NoReopenKey));
}

// --- The win ---

void Ingame_Socket::StartWin(const std::string& userNick) { StartRoutine(WinStart(userNick, WinDelay), "WinStart"); }

// The nickname is taken by value on purpose: the routine outlives StartWin's call, and a reference
// could point to a dead string after the wait.
pf::Routine Ingame_Socket::WinStart(std::string userNick, float delay) {
    ZuLogger::Log("[WIN] WinStart : _UserNick = " + userNick);
    ZuNetworkManager& network = ZuNetworkManager::Instance();
    // Both values are stored before the wait, so other code can read them while the delay still
    // runs.
    network.isGameWin = true;
    network.previousPlayMode = static_cast<PlayMode>(PlayModeValue());
    // StartWin passes 1.1 seconds. A delay of 0 or less goes straight on.
    if (delay > 0) co_await pf::WaitForSeconds(delay);

    // The session is looked up after the wait, because it may have ended in the meantime; then the
    // line is simply not logged.
    if (Ingame* session = Ingame::inst())
        session->eventManager->MakeActionLog(AllLogType::LOG, LocalizationDB::StringFormat(WinKey, userNick));
    // Without a victory view the result is not even requested. The reply looks the view up once
    // more, as it can vanish while the request is under way.
    if (!GameWinEffect::inst()) co_return;
    GetGameResult([delay](std::shared_ptr<Duskwarden::Model::BattleResult> result) {
        // A missing result has already shown its error; the winner still gets
        // his victory (nothing would ask again), with the unknown-reason text.
        if (GameWinEffect* victory = GameWinEffect::inst()) victory->GameWin(result.get(), delay);
    });
}
