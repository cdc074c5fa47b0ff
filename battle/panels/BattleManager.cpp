/*
 * Runs a fight from the meeting to its end. Encounter and Counter open it through BeginFight,
 * StartBattle plays the strikes in the PlaySequence routine, and that routine applies the
 * after-effects and leaves through LeaveThen, which calls EndBattle once the figure is out.
 * currentSequence holds the stage, and exitId_ lets a late exit see that it has been overtaken.
 * The saved strikes and effectsApplied_ let a fight that is cut short still apply its wounds and
 * weapon loss, but not twice.
 */
#include "battle/panels/BattleManager.h"

#include <algorithm>
#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattleCharacter.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_EnemyInfo.h"
#include "battle/panels/ZuUIB_SupplyDrone.h"
#include "battle/presentation/EventEffect.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/NotificationsQueueMananger.h"
#include "core/log/ZuLogger.h"
#include "data/records/PlayModeExtension.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"

using namespace Duskwarden::Model;

namespace {

// The banners a fight queues (EventEffectType).
constexpr const char* FightLine = "[C9C9C9]{0}[-]";

// Null without a session, as are Player and Hub below, so callers test the result.
GameContext* Game() {
    Ingame* session = Ingame::inst();
    return session ? session->game.get() : nullptr;
}

PlayerContext* Player() {
    Ingame* session = Ingame::inst();
    return session ? session->player.get() : nullptr;
}

IngameEventManager* Hub() {
    Ingame* session = Ingame::inst();
    return session ? session->eventManager.get() : nullptr;
}

void SetGameStatus(GameContext::IngameStatus status) {
    if (GameContext* game = Game()) game->gameStatus = status;
}

// Where a strike record sits in the server's list; none when it is not there.
std::ptrdiff_t PositionIn(const BattleManager::FightList& list, const FightInfo* strike) {
    // Compares addresses, not contents: the strike has to point into this very list, and an equal
    // copy gives -1.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (&list[i] == strike) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// The pointer reaches into the optional and lasts only as long as that optional keeps its value.
const FightInfo* Ptr(const std::optional<FightInfo>& strike) { return strike ? &*strike : nullptr; }

// Starts the strike on the opponent's figure; none without a figure.
pf::RoutineHandle PlayOnFigure(const BattleManager::AttackResultAttributes& attributes) {
    BattleCharacter* figure = BattleCharacter::inst();
    return figure ? figure->PlayAttack(attributes) : pf::RoutineHandle();
}

} // namespace

// --- The strike as the fighters show it ---

BattleManager::AttackResultAttributes::AttackResultAttributes(bool useSkill_, bool isMyAttack_, const FightInfo* strike)
    : isMyAttack(isMyAttack_) {
    // Without a record only the hit flag and the weapon are filled in, with bare hands for a
    // missing player or weapon. isShowAttack is not set here, and it is what MyAttack and
    // EnemyAttack test before they play anything.
    if (!strike) {
        isHitSuccess = true;
        const PlayerContext* player = Player();
        weaponType = player ? player->GetEquipedWeaponType() : WeaponType::PUNCH;
        if (weaponType == WeaponType::NONE) weaponType = WeaponType::PUNCH;
        return;
    }
    isShowAttack = true;
    damage = static_cast<int>(strike->totalDamage);
    // A miss is read from the result type, while isHitSuccess below copies the record's own flag.
    isMissed = strike->fightResultType == FightResultType::NOT_DAMAGED;
    isCritical = strike->isCritical();
    showDamage = true;
    isDead = strike->fightResultType == FightResultType::DEAD;
    useSkill = useSkill_;
    weaponType = strike->getAttakerWeaponType();
    isHitSuccess = strike->hitSuccess;
}

BattleManager::AttackResultAttributes::AttackResultAttributes(int damage_, bool isShowAttack_, bool isMyAttack_,
                                                              bool isCritical_, bool isMissed_, bool isDead_,
                                                              bool useSkill_, bool showDamage_, WeaponType weaponType_)
    : damage(damage_), isShowAttack(isShowAttack_), isMyAttack(isMyAttack_), isCritical(isCritical_),
      isMissed(isMissed_), isDead(isDead_), useSkill(useSkill_), showDamage(showDamage_), weaponType(weaponType_) {}

BattleManager::AttackResultAttributes::AttackResultAttributes(bool isMyAttack_, bool isShowAttack_,
                                                              WeaponType weaponType_)
    : isShowAttack(isShowAttack_), isMyAttack(isMyAttack_), weaponType(weaponType_) {}

// --- Rules ---

BattleManager* BattleManager::Live() {
    // The scene is searched only while the kept reference is empty. The result can still be null.
    if (!instance) instance = pf::Ref<BattleManager>(pf::FindObjectOfType<BattleManager>());
    return instance.Get();
}

// Only the opponent's strike decides: a meeting that already carries one is an ambush, even when
// the player struck too.
BattleMode BattleManager::DetermineBattleMode(const FightInfo*, const FightInfo* enemyResult, const BattleUserInfo&) {
    return enemyResult ? BattleMode::SurpriseAttack : BattleMode::NormalAttack;
}

bool BattleManager::IsAttackSucceed(const FightInfo& strike) {
    return strike.fightResultType == FightResultType::DEAD || strike.fightResultType == FightResultType::DAMAGED;
}

bool BattleManager::MyFirstAttck(const FightList& fightInfoList, const FightInfo* myResult,
                                 const FightInfo* enemyResult) {
    // With a side missing, the answer is whether the player struck, so two missing strikes give
    // false. With both present the lower position wins: mine at 1 and theirs at 0 gives false.
    if (!myResult || !enemyResult) return myResult != nullptr;
    const std::ptrdiff_t mine = PositionIn(fightInfoList, myResult);
    const std::ptrdiff_t theirs = PositionIn(fightInfoList, enemyResult);
    // A strike that is not in the list cannot stand before one that is.
    if (mine < 0) return false;
    return theirs < 0 || mine < theirs;
}

// --- The three ways a fight starts ---

void BattleManager::Encounter(const FightList& fightInfoList, const FightInfo* myResult, const FightInfo* enemyResult,
                              const Items& items, BattleUserInfo enemy) {
    const BattleMode mode = DetermineBattleMode(myResult, enemyResult, enemy);
    // Has to come before SaveResults: when a fight is still on screen, BeginFight applies that
    // fight's saved strikes and then clears them, which would hit the new ones if they were stored
    // already.
    BeginFight(mode, std::move(enemy));
    SaveResults(myResult, enemyResult);
    if (BattleCharacter* figure = BattleCharacter::inst()) figure->EncounterEnemy(enemyInfo, battleMode);
    // An ambush goes straight on to its strikes. A normal meeting stays in the Encounter stage
    // until StartBattle is called or the meeting is cancelled.
    if (battleMode == BattleMode::SurpriseAttack)
        StartBattle(fightInfoList, myResult, enemyResult, items, WeaponType::NONE);
}

void BattleManager::Counter(const FightList& fightInfoList, const FightInfo* myResult, const FightInfo* enemyResult,
                            const Items& items, BattleUserInfo enemy) {
    // The mode is fixed here and not derived from the strikes; PlaySequence reads it to leave out
    // the log lines.
    BeginFight(BattleMode::CounterAttack, std::move(enemy));
    SaveResults(myResult, enemyResult);
    if (BattleCharacter* figure = BattleCharacter::inst()) figure->EncounterEnemy(enemyInfo, battleMode);
    StartBattle(fightInfoList, myResult, enemyResult, items, WeaponType::NONE);
}

void BattleManager::StartBattle(const FightList& fightInfoList, const FightInfo* myResult,
                                const FightInfo* enemyResult, const Items& items, WeaponType) {
    if (!IsBattle() || leaving_) {
        // An attack with no meeting on screen (a scripted attack, or one
        // whose meeting ended or is leaving meanwhile) opens its own fight,
        // so the fight's start and end stay paired and held notices wait.
        BeginFight(BattleMode::NormalAttack, enemyInfo);
        if (BattleCharacter* figure = BattleCharacter::inst()) figure->EncounterEnemy(enemyInfo, battleMode);
    }
    // Two sequences at once would drive the same figure and each lead to an exit of its own.
    StopRoutine(sequence_);
    effectsApplied_ = false;
    SaveResults(myResult, enemyResult);
    bool useSkill = false;
    if (myResult && myResult->useCombatSkill()) {
        if (Ingame_Socket* facade = Ingame_Socket::Instance()) facade->ShowSkillEffect(myResult->CombatSkillName());
        useSkill = true;
    }
    // Needs the caller's own pointers: the saved copies have other addresses, and PositionIn would
    // not find them in the list.
    const bool myFirst = MyFirstAttck(fightInfoList, myResult, enemyResult);
    exchanges_ = fightInfoList.size();
    // The list, strikes and items go in by value, because the routine runs on over later frames
    // when the caller's data may be gone.
    sequence_ = StartRoutine(PlaySequence(this, fightInfoList, savedMyResult, savedEnemyResult, items, useSkill,
                                          myFirst),
                             "BattleSequence");
    // The panel's damage effect belongs to the player's strike, so without one there is nothing to
    // show.
    if (!myResult) return;
    if (Ingame_EnemyInfo* panel = Ingame_EnemyInfo::inst()) {
        float sigHealth = 0;
        float maxHealth = 0;
        if (enemyInfo.isMonster && enemyInfo.monsterInfo) {
            sigHealth = enemyInfo.monsterInfo->sigendHealth;
            maxHealth = enemyInfo.monsterInfo->maxHealth;
        } else if (enemyInfo.enemyInfo) {
            sigHealth = enemyInfo.enemyInfo->signedHealth;
            maxHealth = enemyInfo.enemyInfo->maxHealth;
        }
        // The last argument is 0 when the player strikes first and 1 otherwise, where the
        // opponent's strike is played before the player's.
        panel->PlayDamageEffect(sigHealth, maxHealth, myResult->totalDamage, myFirst ? 0.f : 1.f);
    }
}

void BattleManager::BeginFight(BattleMode mode, BattleUserInfo enemy) {
    if (IsBattle()) {
        // The fight still on screen ends before the next one starts.
        StopRoutine(sequence_);
        // The old fight's effects are read from its saved strikes, so they must be applied before
        // EndBattle clears those.
        ApplyEffectsOnce();
        ++exitId_;
        EndBattle();
    }
    StopRoutine(sequence_);
    effectsApplied_ = false;
    leaving_ = false;
    // Makes any exit still under way stale: one numbered 4 finds 5 here, or 6 when a fight was
    // ended just above, and its callback then does nothing.
    ++exitId_;
    currentSequence = Sequence::Encounter;
    battleMode = mode;
    enemyInfo = std::move(enemy);
    ZuLogger::Log("[BattleManager] fight " + PfEnumTable(mode).ToString(mode) + " against \"" + enemyInfo.nickname +
                  "\"");
    // Comes last, because the HUD and the hub are handed the mode and opponent set above.
    PrepareBattle();
}

void BattleManager::SaveResults(const FightInfo* myResult, const FightInfo* enemyResult) {
    // Own copies, so that ForceEndBattle or the next BeginFight can still apply the effects after
    // the caller's records are gone.
    savedMyResult = myResult ? std::optional<FightInfo>(*myResult) : std::nullopt;
    savedEnemyResult = enemyResult ? std::optional<FightInfo>(*enemyResult) : std::nullopt;
}

// The drone, game status, blur, HUD and hub steps each have their counterpart in EndBattle; a new
// step that switches something on needs one there too.
void BattleManager::PrepareBattle() {
    ZuUIB_SupplyDrone::SetHideIfActive(true);
    SetGameStatus(GameContext::IngameStatus::Battle);
    if (BackGroundMapEffect* background = BackGroundMapEffect::Instance()) background->SetBlurEffect(true);
    // A counter-attack shows the enemy-found banner, as a plain meeting does.
    if (EffectManager* effects = EffectManager::inst())
        effects->OnStartBattleAppear(battleMode == BattleMode::SurpriseAttack);
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->OnStartBattle(battleMode, &enemyInfo);
    if (IngameEventManager* hub = Hub()) hub->StartBattle(battleMode, &enemyInfo);
}

// --- The strikes ---

void BattleManager::WriteFightLines(const FightList& fightInfoList) const {
    IngameEventManager* hub = Hub();
    if (!hub) return;
    for (const FightInfo& fight : fightInfoList) {
        // The questions log a missing side; such a record is not the player's.
        const bool mine = fight.IsMyAttack() || fight.IsMyDefence();
        // Strikes between other fighters write nothing, and the log text is asked for only when
        // both sides are known.
        if (!mine || !fight.attackerInfo || !fight.defenderInfo) continue;
        const std::string line = fight.GetActionLog();
        if (!line.empty()) hub->MakeActionLog(AllLogType::LOG, pf::Format(FightLine, line), {});
    }
}

pf::Routine BattleManager::PlaySequence(BattleManager* self, FightList fightInfoList,
                                        std::optional<FightInfo> myResult, std::optional<FightInfo> enemyResult,
                                        Items items, bool useSkill, bool myFirst) {
    // The routine ends with its host, so self is alive at every step.
    const AttackResultAttributes mine(useSkill, true, Ptr(myResult));
    // The opponent's side is always built without a skill; the skill flag comes from the player's
    // strike alone.
    const AttackResultAttributes theirs(false, false, Ptr(enemyResult));
    // The "fight" notice writes the lines of a counter-attack itself.
    if (self->battleMode != BattleMode::CounterAttack) self->WriteFightLines(fightInfoList);
    self->currentSequence = Sequence::Fighting;
    if (myFirst) {
        // This branch is taken only when the player has a strike, so the pause after it needs no
        // test. A missing opponent's strike returns at once and skips its own pause.
        co_await MyAttack(self, mine);
        co_await pf::WaitForSeconds(kMotionChangeSeconds);
        co_await EnemyAttack(theirs);
        if (theirs.isShowAttack) co_await pf::WaitForSeconds(kAfterEnemySeconds);
    } else {
        co_await EnemyAttack(theirs);
        co_await MyAttack(self, mine);
        // Here the player may have no strike at all, for example in an ambush, and then no pause
        // is added.
        if (mine.isShowAttack) co_await pf::WaitForSeconds(kMotionChangeSeconds);
    }
    // Set before the effects and the exit, so that a ForceEndBattle during the slide out leaves
    // the effects alone.
    self->currentSequence = Sequence::PostProcess;
    self->PostProcessBattle(Ptr(myResult), Ptr(enemyResult));
    // Worked out now and captured by value: the exit runs its callback later, when this routine
    // may have ended and EndBattle has cleared the saved strikes. The plain self in the callback
    // relies on LeaveThen, which tests its own Ref first.
    const bool killed = myResult && myResult->fightResultType == FightResultType::DEAD;
    self->LeaveThen([self, killed, items = std::move(items)] {
        if (!killed) return;
        const GameContext* game = Game();
        const bool team = game && PlayModeExtension::IsTeamMode(static_cast<PlayMode>(game->PlayMode()));
        // A team kill without an item list leaves the corpse to the team.
        if (!team || !items.empty()) self->ShowCorpseItems(items);
    });
}

pf::Routine BattleManager::MyAttack(BattleManager* self, AttackResultAttributes attributes) {
    if (!attributes.isShowAttack) co_return;
    // A named handle: GCC 12 mishandles a temporary handle in a co_await.
    const pf::RoutineHandle strike = PlayOnFigure(attributes);
    co_await strike;
    // Waits for the strike's animation to end, so the kill effect follows the blow. The kill total
    // is read only at this point and is 0 without a player.
    if (attributes.isDead) {
        const PlayerContext* player = Player();
        if (EffectManager* effects = EffectManager::inst())
            effects->OnStartKillEffect(player ? player->GetTotalKill() : 0, self->enemyInfo.isMonster);
    }
    co_yield nullptr;
}

// Needs no manager, since it reads only the attributes; a strike that kills the player starts no
// kill effect here.
pf::Routine BattleManager::EnemyAttack(AttackResultAttributes attributes) {
    if (!attributes.isShowAttack) co_return;
    // A named handle: GCC 12 mishandles a temporary handle in a co_await.
    const pf::RoutineHandle strike = PlayOnFigure(attributes);
    co_await strike;
    co_yield nullptr;
}

// --- After the strikes ---

void BattleManager::PostProcessBattle(const FightInfo* myResult, const FightInfo* enemyResult) {
    // The arguments only tell whether a strike took place; the effects themselves come from the
    // saved copy.
    if (myResult || enemyResult) ApplyEffectsOnce();
}

void BattleManager::ApplyEffectsOnce() {
    if (effectsApplied_) return;
    // Set before the work, so a call that comes back in while the effects are being applied
    // changes nothing. StartBattle and BeginFight clear it.
    effectsApplied_ = true;
    CheckAdditionalEffect(Ptr(savedMyResult));
}

void BattleManager::CheckAdditionalEffect(const FightInfo* myResult) {
    // Wounds and weapon wear are read from the player's strike record; a fight in which only the
    // opponent struck changes nothing here.
    if (!myResult) return;
    PlayerContext* player = Player();
    if (player)
        for (WoundType wound : myResult->woundList()) player->AddWound(wound);
    EventEffect* banners = EventEffect::inst();
    if (myResult->weaponDestroyed()) {
        if (player) player->RemoveEquipment(ItemType::WEAPON);
        if (banners) banners->AddNewEventEffect(EventEffectType::BROKEN_WEAPON);
    }
    if (myResult->weaponAlmostBroken() && banners) banners->AddNewEventEffect(EventEffectType::HALF_BROKEN_WEAPON);
}

void BattleManager::ShowCorpseItems(const Items& items) {
    Ingame_Corpse* corpse = Ingame_Corpse::inst();
    if (!corpse) return;
    const PlayerContext* player = Player();
    const std::string me = player ? player->GetMyNickname() : std::string();
    // This runs after EndBattle, which leaves enemyInfo as it was, so the name and picture are
    // still those of the beaten opponent.
    if (enemyInfo.isMonster) {
        corpse->SetupCorpseName(enemyInfo.monsterClass, me);
        corpse->SetupCorpseMonster(enemyInfo.monsterClass);
    } else {
        corpse->SetupCorpseName(enemyInfo.nickname, me);
        corpse->SetupCorpsePlayer(enemyInfo.skinType);
    }
    corpse->SetupCorpseItems(&items);
    corpse->openPopup();
}

// --- The end ---

void BattleManager::LeaveThen(std::function<void()> then) {
    // The number taken here marks this exit as the latest; each later exit or fight raises the
    // counter and so retires it.
    const std::uint64_t exit = ++exitId_;
    // Tells StartBattle that the fight on screen is on its way out, so an attack arriving during
    // the slide opens a fight of its own.
    leaving_ = true;
    pf::Ref<BattleManager> self(this);
    auto finish = [self, exit, then = std::move(then)] {
        // A later exit or a new fight has taken this one over.
        if (!self || self->exitId_ != exit) return;
        // The fight is closed before the follow-up runs, so the corpse popup opens with the game
        // status back at Idle.
        self->EndBattle();
        if (then) then();
    };
    BattleCharacter* figure = BattleCharacter::inst();
    if (figure)
        figure->EndBattle(std::move(finish));
    else
        finish();
}

void BattleManager::ForceEndBattle() {
    if (!IsBattle()) return;
    // Stopped first, or the sequence could run on and start a second exit.
    StopRoutine(sequence_);
    // The strikes did not reach their end: their effects are applied now,
    // unless the post-processing already did.
    if (currentSequence != Sequence::PostProcess && (savedMyResult || savedEnemyResult)) ApplyEffectsOnce();
    LeaveThen({});
}

void BattleManager::CancelEncounterSequence() {
    // Once the strikes play, the sequence brings about the exit itself, so a cancel has no effect
    // from then on.
    if (currentSequence == Sequence::Encounter) LeaveThen({});
}

void BattleManager::EndBattle() {
    // Reads the count before it is reset below; the count serves only this line.
    ZuLogger::Log("[BattleManager] fight ended after " + std::to_string(exchanges_) + " exchange(s)");
    exchanges_ = 0;
    leaving_ = false;
    currentSequence = Sequence::None;
    savedMyResult.reset();
    savedEnemyResult.reset();
    SetGameStatus(GameContext::IngameStatus::Idle);
    if (BackGroundMapEffect* background = BackGroundMapEffect::Instance()) background->SetBlurEffect(false);
    if (Ingame_EnemyInfo* panel = Ingame_EnemyInfo::inst()) panel->DisappearUI();
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->OnEndBattle();
    // Comes after the stage and the game status are reset, so a held notice that looks at them
    // finds the fight over.
    if (NotificationsQueueMananger* held = NotificationsQueueMananger::Live()) held->ExecuteNotification();
    // battleMode and enemyInfo are not reset at the end, so the hub still gets those of the fight
    // that just ended.
    if (IngameEventManager* hub = Hub()) hub->EndBattle(battleMode, &enemyInfo);
    ZuUIB_SupplyDrone::SetHideIfActive(false);
}
