// The solo receiver's handlers of what the player's character meets and does
// in the field: attacks by other players, detections, noises, traps, wild
// animals, its skills and status effects, area statuses and ability changes.
//
// Decided:
// - A skill notice whose skill the skill table does not know, a status
//   effect of an unknown skill, and a noise or area status naming an area
//   the area table does not know are logged and dropped. A trap's damage is
//   still taken from an unknown area: the server has already applied it.
// - The fight's hit effects run before the defeat screen, which sets up its
//   reason and shows itself in one step.
#include <array>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/notifications/Ingame_Socket_Notification.h"
#include "battle/connection/records/BattleUserInfo.h"
#include "battle/connection/records/IngameStatusValues.h"
#include "battle/connection/records/SkillNoticeRecords.h"
#include "battle/panels/BattleManager.h"
#include "battle/presentation/EventEffect.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/skills/CheckHackStatus.h"
#include "battle/session/skills/PassiveAndFieldSkillActionLogger.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/SlotCalls.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundModelTypes.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/BattleNotifications.h"
#include "data/model/FieldCharacter.h"
#include "data/model/FightRecords.h"
#include "data/model/DataBattleSession.h"
#include "data/model/ItemTypeExtension.h"
#include "data/records/VeteranGrade.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/MonsterDB.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"

using namespace Duskwarden::Model;

namespace {

// EventEffectType banners.
constexpr int NoticeBannerBrokenWeapon = 6;
// QueueBanner casts these numbers straight to EventEffectType, so each must stay equal to its
// value in that enum.
constexpr int BannerNoisy = 8;
constexpr int BannerScream = 9;
constexpr int BannerGunShot = 10;
constexpr int NoticeBannerHalfBrokenWeapon = 12;
using dw::ingame_status::StatusBattle;
// CastingType.BULLET_LOAD: the types below it are rests.
constexpr int CastingBulletLoad = 6;
// Skills the handlers single out.
constexpr int SkillDetection = 2009;
// StatUpdated looks this skill up only to get the name of the effect it plays.
constexpr int SkillBuffStat = 2014;
// A fight whose enemy cast has this code does not raise Damaged on the event hub; see
// FightRaisesDamaged.
constexpr int SkillNoDamagedCast = 5068;
// Status effects with this id are dropped before the skill table is asked about them.
constexpr int SkillNoIcon = 5999;
// An area status carrying this skill also ends a cast that is under way, in FieldControlActivated.
constexpr int SkillFieldCastBreaker = 13503;
// Areas where area statuses do not reach the player.
constexpr int FieldNone = 0;
// Compared with the area the player is in now, not with the area a notice names.
constexpr int CombatFieldRizerad = 23;

// Colour markup around one placeholder. The finished line goes in at {0}, so the text must be
// formatted before it is wrapped.
constexpr const char* GreyLine = "[C9C9C9]{0}[-]";

// IngameEventManager.MakeActionLog, whatever scene is loaded.
void CombatActionLog(const std::string& text) {
    // Without a session the line is dropped silently.
    if (Ingame* session = Ingame::inst()) session->eventManager->MakeActionLog(AllLogType::LOG, text);
}

// The session's event hub; none without a session.
IngameEventManager* CombatHub() {
    // The hub stays owned by the session. Callers test the pointer at each use and do not keep it.
    Ingame* session = Ingame::inst();
    return session ? session->eventManager.get() : nullptr;
}

// The player's field character keeps the ability record, unless that is the
// context's live ability, which the level and offence updates change value
// by value.
void StoreCharacterAbility(const CharacterAbility& ability) {
    // The address test is what tells a separate copy from the live ability. An empty record skips
    // that test and is simply filled, so the first notice creates the copy and later ones
    // overwrite it whole.
    PlayerContext* player = Ingame::LivePlayer();
    if (!player || !player->fieldCharacter) return;
    auto& held = player->fieldCharacter->characterAbility;
    if (held && &*held == player->ability.get()) return;
    held = ability;
}

// Fight sets this mode itself when the player dies, then tests it to skip its remaining updates.
// Area sounds are also silent from then on.
bool PlayEnded() { return ZuGameManager::Instance().p_modeStatus() == ZuE_GAME_MODE::PLAYEND; }

bool HudExists() { return Ingame_Basic::inst() != nullptr; }

// FieldControlActivated takes a FieldNone result as a reason to ignore the notice.
int CurrentField() { return dw::RunningBattle::CurrentFieldType(FieldNone); }

// The number is cast without a table check. TrapBomb relies on that, since it names the area even
// when AreaRow finds no row.
std::string AreaName(int fieldType) { return LocalizationDB::FieldName(static_cast<FieldType>(fieldType)); }

// Null means either that the area table is not there or that it has no such row. Callers report
// both as an unknown area.
const FieldTypeData* AreaRow(int fieldType) {
    const FieldTypeDB* areas = GameDB::fieldType();
    return areas ? areas->Find(fieldType) : nullptr;
}

// Null covers a missing table as well as an unknown id, so a handler that drops unknown skills
// also drops them while no table is loaded.
const SkillData* SkillRow(int skillId) {
    const SkillDB* skills = GameDB::skill();
    return skills ? skills->Find(skillId) : nullptr;
}

// An unknown item gives an empty name, not a failure, so the log line that uses it is still
// written with a blank in that place.
std::string ItemColorName(int itemCode) {
    const ItemDB* items = GameDB::item();
    const ItemData* row = nullptr;
    if (!items || !items->TryFind(itemCode, row) || !row) return {};
    return row->GetItemColorName();
}

// Null without a session or while the session holds no player.
PlayerContext* CombatNoticePlayer() {
    Ingame* session = Ingame::inst();
    return session ? session->player.get() : nullptr;
}

// Without a player the call still goes out, with skin 0 and an empty voice name.
void PlayPlayerVoice(ZuE_CHARACTER_SITUATION situation) {
    const PlayerContext* player = CombatNoticePlayer();
    const int skin = player ? player->SkinType() : 0;
    const std::string voice = player ? player->voiceName() : std::string();
    ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, skin, situation, voice);
}

// The request is lost when no EventEffect exists; nothing is kept for later.
void QueueBanner(int type) {
    if (EventEffect* banners = EventEffect::inst()) banners->AddNewEventEffect(static_cast<EventEffectType>(type));
}

// The broken-weapon banners a fight result asks for.
void QueueWeaponBanners(const FightInfo& result) {
    // Destroyed is tested first, so a result that reports both states queues only the broken
    // banner.
    if (result.weaponDestroyed())
        QueueBanner(NoticeBannerBrokenWeapon);
    else if (result.weaponAlmostBroken())
        QueueBanner(NoticeBannerHalfBrokenWeapon);
}

// The session can exist while its game does not, so both are tested before the enemy is passed on.
void EnemyFound(const EnemyInfomation& enemy) {
    if (Ingame* session = Ingame::inst(); session && session->game) session->game->EnemyFindUpdated(enemy);
}

// The fight's own part of the record: counter-attack, known enemy, log
// lines and weapon banners.
void ApplyFightResults(const DamagedByUserAttack& attack) {
    // Two results are read from one record: mine is the player's counter-attack, theirs the
    // enemy's attack on the player. Either may be null, and each branch below works without the
    // other.
    const FightInfo* mine = attack.myFightResult();
    const FightInfo* theirs = attack.enemyFightResult();
    // An attacker that is a manless robot is not reported as a found enemy here.
    if (theirs && theirs->attackerInfo && !theirs->attackerInfo->isMANLESS_ROBOT() && attack.enemyInformation)
        EnemyFound(*attack.enemyInformation);
    // Counter is called only when the player struck back. Without the enemy's full information the
    // user record carries just the nickname, and its other values stay at their defaults.
    if (mine) {
        BattleUserInfo enemy;
        if (attack.enemyInformation)
            enemy = BattleUserInfo(*attack.enemyInformation);
        else
            enemy.nickname = attack.enemyNickname;
        BattleManager::Instance()->Counter(attack.fightInfoList, mine, theirs, attack.items, enemy);
        if (mine->attackerInfo && attack.enemyInformation) EnemyFound(*attack.enemyInformation);
    }
    // The list may hold fights between other characters. Only those where the player attacked or
    // defended reach the log, and an empty line is skipped so that no bare colour markup appears.
    for (const FightInfo& fight : attack.fightInfoList) {
        if (!fight.IsMyAttack() && !fight.IsMyDefence()) continue;
        const std::string line = fight.GetActionLog();
        if (!line.empty()) CombatActionLog(pf::Format(GreyLine, line));
    }
    // The player's own weapon banners come from the fight player, as it
    // applies the counter-attack's result; queuing them here as well showed
    // each twice.
}

// The three area sounds: the line and the banner of the area the sound came from.
void AreaSound(const NoticeSound* sound, const char* name, bool missingIsError, const char* textKey, int banner) {
    // The callers choose how serious a missing notice is: GunSound logs it as an error, NoisySound
    // and ScreamSound as a warning.
    if (!sound) {
        const std::string line = pf::Format("[Notification.{0}] null parameter", name);
        missingIsError ? ZuLogger::LogError(line) : ZuLogger::LogWarning(line);
        return;
    }
    // The notice is logged before the tests below, so sounds that get ignored still leave a trace.
    ZuLogger::Log(pf::Format("[Notification.{0}] {1} ", name, sound->fieldType));
    // A sound from area 0, or one arriving after play has ended, gives neither line nor banner.
    if (sound->fieldType == FieldNone || PlayEnded()) return;
    // This test is what allows the row to be dereferenced without a check when the action log line
    // is built.
    if (!AreaRow(sound->fieldType)) {
        ZuLogger::LogWarning(pf::Format("[Notification.{0}] unknown area {1}", name, sound->fieldType));
        return;
    }
    Ingame_Socket_Notification::MakeActionLog(LocalizationDB::StringFormat(textKey, AreaRow(sound->fieldType)->Name()));
    QueueBanner(banner);
}

// A status effect notice: none while no session exists or for the effect
// without an icon (its warning given); the effect otherwise.
const StatusEffect* UsableEffect(const StatusEffectStatus* status, const char* handler) {
    // The tests run in a fixed order: session, record, icon, skill table. The pointer returned
    // leads into the notice's own record, so it must not be kept after the handler returns.
    if (!dw::RunningBattle::Exists()) {
        ZuLogger::LogWarning("StatusEffectActivated:: Ingame is null");
        return nullptr;
    }
    if (!status || !status->statusEffect) {
        ZuLogger::LogError(pf::Format("[{0}] statusEffect is null", handler));
        return nullptr;
    }
    const StatusEffect& effect = *status->statusEffect;
    // Tested before the table lookup, so id 5999 is reported as having no icon whether or not the
    // table knows it.
    if (effect.skillId == SkillNoIcon) {
        ZuLogger::LogWarning(pf::Format("[{0}] can't show icon", handler));
        return nullptr;
    }
    // Callers may count on an effect they get back having a skill row.
    if (!effect.skillData()) {
        ZuLogger::LogWarning(pf::Format("[{0}] unknown status effect {1}", handler, effect.skillId));
        return nullptr;
    }
    return &effect;
}

} // namespace

// --- Fights ---

bool Ingame_Socket_Notification::FightRaisesDamaged(int castSkillCode) const {
    // Code 5068 gives false and Fight then skips the hub's Damaged call; another code, such as
    // 2009, gives true.
    return castSkillCode != SkillNoDamagedCast;
}

// Fight calls this once it has set PLAYEND and closed a running battle. In a deadly fight this is
// where the event effect is shown, because Fight returns before its own ShowEventEffect call.
void Ingame_Socket_Notification::FightKilledPlayer(const DamagedByUserAttack& attack) {
    if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->ShowEventEffect(attack);
    const FightInfo* theirs = attack.enemyFightResult();
    // The reason is optional at two levels, the defender's record and the reason inside it. If
    // either is missing, a default DeadReasonResult goes to the defeat screen.
    const DeadReasonResult reason = theirs && theirs->defenderInfo
                                        ? theirs->defenderInfo->deadReasonResult.value_or(DeadReasonResult())
                                        : DeadReasonResult();
    GameOverEffect::ShowDefeat(reason);
}

// The order matters: the rest is ended, the fight is applied, the player's values are refreshed,
// and only then is death or wounding decided. What follows the PlayEnded test is for a player who
// is still in play.
void Ingame_Socket_Notification::Fight(const DamagedByUserAttack* attack) {
    if (!attack) {
        ZuLogger::LogWarning("[Notification.Fight] null parameter");
        return;
    }
    ZuLogger::Log(pf::Format("[Notification.Fight] EnemyNickname: {0}", attack->enemyNickname));

    // Being hit ends a rest; the bandage and the loading actions go on.
    if (CastingUI::LiveRestStatus(true) && static_cast<int>(CastingUI::LiveCastingType()) < CastingBulletLoad)
        CastingUI::EndLiveRest();

    // A standard exception while the fight is applied is logged and goes no further, so the
    // ability values, the wounds and above all the death below are still handled.
    try {
        ApplyFightResults(*attack);
    } catch (const std::exception& error) {
        ZuLogger::LogException(error);
    }

    // The values are refreshed only while the HUD exists. The exhaustion, death and wound steps do
    // not depend on it.
    if (HudExists()) {
        if (attack->characterAbility) {
            // With the full record, level, offence, health and stamina are set to the values sent,
            // not added to the present ones.
            const CharacterAbility& ability = *attack->characterAbility;
            if (PlayerContext* player = Ingame::LivePlayer()) {
                player->UpdateLevelAndExp(ability.level, ability.exp);
                player->UpdateBattleAbility(attack->characterOffence, attack->characterDefence);
                player->UpdateCharacterHealth(ability.health, ability.maxHealth);
                player->UpdateCharacterStamina(ability.stamina, ability.maxStamina);
            }
        } else if (PlayerContext* player = Ingame::LivePlayer()) {
            // Without the record only offence and defence can be refreshed; health and stamina
            // keep their values.
            player->UpdateBattleAbility(attack->characterOffence, attack->characterDefence);
        }
    }
    // Exhaustion is independent of the fight's result. The damage is only reported in the log here
    // and is not taken from health in this step.
    if (attack->exhaust) {
        if (EffectManager* effects = EffectManager::inst()) effects->OnStartExhaust();
        MakeActionLog(
            LocalizationDB::StringFormat("탈진하여 스태미너 대신 체력이 {0} 감소하였다.", attack->exhaustDamage));
    }
    // An attack without a cast raises no Damaged event. With one, code 5068 is held back by
    // FightRaisesDamaged and other codes reach the hub.
    if (const FightInfo* cast = attack->enemyCast()) {
        const int code = cast->CastSkillCode();
        if (FightRaisesDamaged(code))
            if (IngameEventManager* hub = CombatHub()) hub->Damaged(code);
    }

    const FightInfo* theirs = attack->enemyFightResult();
    // Death and wounds are read only from a result that has both sides. A record without them
    // still updates the values above but can neither kill nor wound the player.
    const bool exchanged = theirs && theirs->attackerInfo && theirs->defenderInfo;
    if (exchanged) {
        // In the enemy's result the player is the defender, so a dead result here means the
        // player's own death.
        if (theirs->IsDead()) {
            // This mode is what makes the PlayEnded test further down leave the handler, so
            // equipment, battle view and damage animation are not updated for a dead player.
            ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
            if (Ingame::LiveGameStatus() == StatusBattle)
                if (BattleManager* fight = BattleManager::Live()) fight->ForceEndBattle();
            // The reason may be absent; the log then shows "null" and the defeat screen gets a
            // default one.
            const auto& reason = theirs->defenderInfo->deadReasonResult;
            ZuLogger::Log(pf::Format("[Notification.Fight] Reason: {0} Enemy: {1}",
                                     reason ? PfEnumTable(reason->type).ToString(reason->type) : std::string("null"),
                                     attack->enemyNickname));
            CheckHackStatus::MarkDead();
            if (EffectManager* effects = EffectManager::inst()) effects->OnStartHitEffect(true);
            if (BackGroundMapEffect* background = BackGroundMapEffect::Instance()) background->MoveLeftRight(false);
            FightKilledPlayer(*attack);
        } else {
            if (theirs->HasWound())
                if (PlayerContext* player = Ingame::LivePlayer())
                    for (WoundType wound : theirs->woundList()) player->AddWound(wound);
            // Reached only when the player survives, so a deadly blow queues no weapon banner.
            QueueWeaponBanners(*theirs);
        }
    }
    // This also stops a fight notice that arrives after play had already ended for another reason.
    if (PlayEnded()) return;

    if (IngameUIManager* manager = IngameUIManager::Instance()) manager->CloseCharInfo();
    // The equipment is copied into a new shared object, so the player's set does not depend on the
    // life of the notice.
    if (PlayerContext* player = Ingame::LivePlayer(); player && attack->equipments)
        player->UpdateEquipments(std::make_shared<Equipments>(*attack->equipments));
    if (Ingame::LiveGameStatus() == StatusBattle)
        if (IngameEventManager* hub = CombatHub()) hub->UpdateBattle();
    // The surviving player's event effect. The death path has already shown its own in
    // FightKilledPlayer, so a fight shows it at most once from here.
    if (exchanged)
        if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->ShowEventEffect(*attack);
    if (Ingame* session = Ingame::inst()) session->eventManager->AnimationUpdate("damage");
}

// --- Detections, noises, traps and wild animals ---

void Ingame_Socket_Notification::EnemyDetection(const EnemyInformationNoti* noti) {
    ZuLogger::Log("[Notification.EnemyDetection]");
    if (!noti) return;
    // Reports the single enemy, if there is one, and then those in the list. Held as a lambda so
    // that it can run between making the log and flushing it.
    const auto updateEnemies = [noti] {
        if (noti->enemyInformation) EnemyFound(*noti->enemyInformation);
        for (const EnemyInfomation& enemy : noti->enemyInformations) EnemyFound(enemy);
    };
    PassiveAndFieldSkillActionLogger logger;
    Ingame_Basic* hud = Ingame_Basic::inst();
    // The line is made from the notice before the enemy records are updated, and written out by
    // FlushAll after. Without a HUD the logger gets a null skill.
    logger.MakeDetectionLog(*noti, hud ? hud->GetCurrentSkillData(SkillDetection) : nullptr);
    updateEnemies();
    logger.FlushAll();
}

void Ingame_Socket_Notification::EnemyMoved(const EnemyMovedNoti* noti) {
    // Matters only while the battle screen is up; in another status there is no fight to close.
    if (!noti || Ingame::LiveGameStatus() != StatusBattle) return;
    // The key doubles as the decision. A type other than MOVED or DEAD leaves it null, and the
    // battle then stays open with nothing logged.
    const char* key = nullptr;
    if (noti->targetDisappearType == EnemyMovedNoti::TargetDiappearType::MOVED)
        key = "쳇.. 놓쳐버렸다...";
    else if (noti->targetDisappearType == EnemyMovedNoti::TargetDiappearType::DEAD)
        key = "이미 죽어있군.";
    if (!key) return;
    if (BattleManager* fight = BattleManager::Live()) fight->ForceEndBattle();
    MakeActionLog(LocalizationDB::StringFormat(key));
}

void Ingame_Socket_Notification::AlarmEncounterEnemy(const EncounterEnemy* encounter) {
    // Types 1 and 2 each have their own line; another value is ignored without a log.
    if (!encounter) return;
    if (encounter->encounterType == 1)
        MakeActionLog(LocalizationDB::StringFormat("no_rush_alarm1"));
    else if (encounter->encounterType == 2)
        MakeActionLog(LocalizationDB::StringFormat("no_rush_alarm2"));
}

void Ingame_Socket_Notification::NoisySound(const NoticeSound* sound) {
    AreaSound(sound, "NoisySound", false, "actionlog/notice/fuss", BannerNoisy);
}

void Ingame_Socket_Notification::ScreamSound(const NoticeSound* sound) {
    AreaSound(sound, "ScreamSound", false, "actionlog/notice/scream", BannerScream);
}

void Ingame_Socket_Notification::GunSound(const NoticeSound* sound) {
    // True makes a missing gunshot notice an error in the log.
    AreaSound(sound, "GunSound", true, "actionlog/notice/gunshot", BannerGunShot);
}

void Ingame_Socket_Notification::TrapBomb(const TrapBombNoti* trap) {
    if (!trap) {
        ZuLogger::LogWarning("[Notification.TrapBomb] null parameter");
        return;
    }
    // Only a warning, with no return: the damage below must still be taken.
    if (!AreaRow(trap->fieldType))
        ZuLogger::LogWarning(pf::Format("[Notification.TrapBomb] unknown area {0}", trap->fieldType));
    // The damage shown is rounded up while the exact value is taken from health: 12.3 is logged as
    // 13, but AddHealth gets -12.3.
    MakeActionLog(LocalizationDB::StringFormat("{0}에서 {1}가 폭발했다! [FF4500]{2}[-]의 피해를 입었다.",
                                               AreaName(trap->fieldType), LocalizationDB::ItemName(trap->trap),
                                               static_cast<int>(std::ceil(trap->damage))));
    if (PlayerContext* player = CombatNoticePlayer()) {
        // The second argument is the change to maximum health, which a trap leaves alone.
        player->AddHealth(-trap->damage, 0.f);
        player->UpdateHealthStatus(trap->healthStatus);
    }
    PlayPlayerVoice(ZuE_CHARACTER_SITUATION::HIT);
    if (EffectManager* effects = EffectManager::inst()) effects->OnStartHitEffect(true);
    if (BackGroundMapEffect* background = BackGroundMapEffect::Instance()) background->MoveUpDown(true);
}

void Ingame_Socket_Notification::MonsterGen(const monsterGenNotice* gen) {
    if (!gen) {
        ZuLogger::LogError("[Ingame_Socket_Notification.monsterGen] genNoti is Null");
        return;
    }
    if (gen->genMonsterList.empty()) {
        ZuLogger::LogError("[Ingame_Socket_Notification.monsterGen] getnMonsterList is Null");
        return;
    }
    for (const FieldMonster& monster : gen->genMonsterList) {
        // A monster value the enum does not define is skipped, and the rest of the list is still
        // handled.
        if (!PfEnumTable(monster.monster).IsDefined(monster.monster)) continue;
        const std::string line = MonsterActionLog::GetMonsterGenActionLog(monster.monster);
        if (!line.empty()) MakeActionLog(line);
    }
}

// --- Skills ---

void Ingame_Socket_Notification::ShowSkillEffect(const std::string& skillName) {
    // The name is passed on as it is, and nothing plays without a HUD.
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SkillEffectPlay(skillName);
}

// Shared by the two ways through SpecialtyActivated that write a log: effect skills, which need no
// skill context, and the player's own skills. The text comes from a localized template chosen by
// the skill id.
void Ingame_Socket_Notification::MakePassiveLog(const SkillStatusNoti& noti) {
    const SkillData* skill = noti.skillStatus ? noti.skillStatus->skillData() : nullptr;
    // An unknown skill and a skill of type EFFECT both give an empty name.
    const std::string skillName = skill && skill->skillType != SkillType::EFFECT ? skill->GetName(false) : "";
    std::string itemName;
    // The item code wins over the result item, which is looked at only when no code was sent. With
    // neither, the name stays empty.
    if (noti.item)
        itemName = ItemColorName(*noti.item);
    else if (noti.resultItem)
        if (const ItemData* row = noti.resultItem->GetItemData()) itemName = row->GetItemColorName();
    // The order is fixed by the templates' placeholders: {0} skill name, {1} always empty, {2}
    // item name, {3} current area, {4} number of items gained. Removing the empty second value
    // would shift the ones after it.
    const std::array<pf::FormatArg, 5> values{pf::FormatArg(skillName), pf::FormatArg(std::string()),
                                              pf::FormatArg(itemName), pf::FormatArg(AreaName(CurrentField())),
                                              pf::FormatArg(noti.resultItemAddCount)};
    const int skillId = noti.skillStatus ? noti.skillStatus->skillId : 0;
    const std::string text = LocalizationDB::BattleActionLogger(FlushActionLogSequence::UsePassive, skillId,
                                                                LocalizationDB::Args(values));
    // An empty text means there is nothing to say, and no line is written.
    if (!text.empty()) MakeActionLog(pf::Format(GreyLine, text));
}

void Ingame_Socket_Notification::SpecialtyActivated(const SkillStatusNoti* noti) {
    if (!noti) {
        ZuLogger::LogError("[Ingame_Socket_Notification.SpecialtyActivated] skillStatusNoti is Null");
        return;
    }
    if (!noti->skillStatus) {
        ZuLogger::LogError("[Ingame_Socket_Notification.SpecialtyActivated] skillStatus is Null");
        return;
    }
    const SkillStatus& status = *noti->skillStatus;
    const SkillData* skill = status.skillData();
    if (!skill) {
        ZuLogger::LogWarning(
            pf::Format("[Ingame_Socket_Notification.SpecialtyActivated] unknown skill {0}", status.skillId));
        return;
    }
    PlayerContext* player = Ingame::LivePlayer();
    // Item skills live in their own contexts and are added directly, with no log line, effect or
    // voice.
    if (skill->holder == SkillHolder::ITEM) {
        if (player) player->AddItemSkillContext(status);
        return;
    }
    // Effect skills are only logged. They must leave before the context test below, which would
    // drop one the player has no context for.
    if (skill->skillType == SkillType::EFFECT) {
        MakePassiveLog(*noti);
        return;
    }
    // A skill the player has no context for is ignored here without a log, whereas
    // SpecialtyUpdated reports the same case as an error.
    if (!player || !player->FindSkillContext(status.skillId)) return;
    if (noti->enemyInformation) EnemyFound(*noti->enemyInformation);
    MakePassiveLog(*noti);
    // The notice type decides only whether the effect is played; the context is activated below in
    // either case.
    if (skill->skillActiveNotiType == SkillActiveNotiType::Activated) ShowSkillEffect(skill->GetCaseByCaseName());
    ZuLogger::Log(pf::Format("SpecialtyActivated: {0}, stack {1}, duration {2}", skill->GetName(false),
                             status.stackCount, status.remainDuration()));
    // The player is fetched and tested again here, after the log and effect calls, instead of
    // using the outer pointer of the same name.
    if (PlayerContext* player = Ingame::LivePlayer()) player->ActivateSkillContext(status.skillId, status);
    if (skill->skillActivateType() == SkillActivateType::Passive)
        PlayPlayerVoice(ZuE_CHARACTER_SITUATION::SKILL_PASSIVE);
}

// Refreshes a skill that is already held. It goes through the same ActivateSkillContext as an
// activation, but plays neither effect nor voice.
void Ingame_Socket_Notification::SpecialtyUpdated(const SkillStatusNoti* noti) {
    if (!noti) {
        ZuLogger::LogError("[Ingame_Socket.Notifications.SpecialtyUpdated] skillStatusNoti is null");
        return;
    }
    if (!noti->skillStatus) {
        ZuLogger::LogError("[Ingame_Socket.Notifications.SpecialtyUpdated] skillStatusNoti.skillStatus is null");
        return;
    }
    const SkillStatus& status = *noti->skillStatus;
    const SkillData* skill = status.skillData();
    if (!skill) {
        ZuLogger::LogError("[Ingame_Socket.Notifications.SpecialtyUpdated] skillStatus.skillData is null");
        return;
    }
    PlayerContext* player = Ingame::LivePlayer();
    if (skill->holder == SkillHolder::ITEM) {
        // The context is updated only with a live player, but the skill's log line below is
        // written either way.
        if (player) player->UpdateItemSkillContext(status);
        const std::string line = skill->GetActionLog();
        if (!line.empty()) MakeActionLog(line);
        return;
    }
    if (!player || !player->FindSkillContext(status.skillId)) {
        ZuLogger::LogError("[Ingame_Socket.Notifications.SpecialtyUpdated] ctx is null");
        return;
    }
    ZuLogger::Log(pf::Format("SpecialtyUpdated: {0}, stack {1}, cooltime {2}", skill->GetName(false), status.stackCount,
                             status.remainCoolTime()));
    if (PlayerContext* player = Ingame::LivePlayer()) player->ActivateSkillContext(status.skillId, status);
}

// Item skills lose their context altogether, while the player's own skills keep theirs and only
// have it deactivated, so it can be activated again.
void Ingame_Socket_Notification::SpecialtyDeactivated(const DeactivatedSkillResult* result) {
    if (!result) {
        ZuLogger::LogError("Error! [IngameSocket.Notification] SpecialtyDeactivated : Result is Null");
        return;
    }
    const SkillData* skill = SkillRow(result->skillId);
    if (!skill) {
        ZuLogger::LogError(
            pf::Format("Error! [IngameSocket.Notification] SpecialtyDeactivated : {0} unknown skill", result->skillId));
        return;
    }
    PlayerContext* player = Ingame::LivePlayer();
    if (!player) return;
    if (skill->holder == SkillHolder::ITEM) {
        player->RemoveItemSkillContext(result->skillId);
        return;
    }
    CharacterSkillContext* context = player->FindSkillContext(result->skillId);
    // A skill without a context has nothing to end, so this is not logged.
    if (!context) return;
    // A notice without the skill's state ends it with no cooldown left.
    SkillStatus ended;
    // The substitute state carries only the skill id; the rest stays at its defaults.
    ended.skillId = result->skillId;
    context->Deactivate(result->skillStatus ? *result->skillStatus : ended);
}

void Ingame_Socket_Notification::SpecialtyLogActivated(const SpecialtyEffects* effects) {
    if (!effects) return;
    // The skill is looked up only when an effect is wanted. An unknown skill then drops the log
    // line too, while a notice without an effect still writes its line.
    if (effects->enableEffect) {
        const SkillData* skill = SkillRow(effects->skillId);
        if (!skill) {
            ZuLogger::LogWarning(
                pf::Format("[Notification.SpecialtyLogActivated] unknown skill {0}", effects->skillId));
            return;
        }
        // The two cast types and the standalone type go to the event hub with their duration.
        // Other types only play the renewal sound, which is given the activation count.
        const SkillLogNotiType type = skill->skillLogNotiType;
        if (type == SkillLogNotiType::Cast_Effect || type == SkillLogNotiType::Standalone_Effect ||
            type == SkillLogNotiType::No_Damage_Cast_Effect) {
            if (IngameEventManager* hub = CombatHub())
                hub->SpecialtyLogEffect(effects->skillId, effects->duration, type);
        } else {
            ZuSoundManager::Instance().PlaySkillEffect(ZuE_SKILL_EFFECT_TYPE::SPECIALTY_RENEW, effects->skillId,
                                                       effects->activateCount);
        }
    }
    const std::string line = effects->GetActionLog();
    if (!line.empty()) MakeActionLog(line);
}

void Ingame_Socket_Notification::SkillDurationEnd(const SkillDurationEndNoti* noti) {
    // The character is what gets stored, but a notice whose skill id is zero or negative is
    // refused as well.
    if (!noti || !noti->character || static_cast<int>(noti->useSkillId) <= 0) {
        ZuLogger::LogError("character or useSkillId is Missing");
        return;
    }
    // The record is copied into a new shared object, so the player can keep it after the notice is
    // gone.
    if (PlayerContext* player = Ingame::LivePlayer())
        player->UpdateFieldCharacter(std::make_shared<FieldCharacter>(*noti->character));
}

// --- Status effects ---

void Ingame_Socket_Notification::StatusEffectActivated(const StatusEffectStatus* status) {
    const StatusEffect* effect = UsableEffect(status, "StatusEffectActivated");
    if (!effect) return;
    // Activation and update use the same UpdateEffectContext call; only activation writes a log
    // line, and it does so even without a live player.
    if (PlayerContext* player = Ingame::LivePlayer()) player->UpdateEffectContext(*effect);
    const std::string line = effect->GetActionLog();
    if (!line.empty()) MakeActionLog(line);
}

void Ingame_Socket_Notification::StatusEffectUpdated(const StatusEffectStatus* status) {
    if (const StatusEffect* effect = UsableEffect(status, "StatusEffectUpdated"))
        if (PlayerContext* player = Ingame::LivePlayer()) player->UpdateEffectContext(*effect);
}

void Ingame_Socket_Notification::StatusEffectDeactivated(const DeactivateStatusEffect* status) {
    // The tests of UsableEffect are repeated because this record carries just a skill id and no
    // status effect to return.
    if (!dw::RunningBattle::Exists()) {
        ZuLogger::LogWarning("StatusEffectActivated:: Ingame is null");
        return;
    }
    if (!status) {
        ZuLogger::LogError("[StatusEffectDeactivated] result is null");
        return;
    }
    if (status->skillId == SkillNoIcon) {
        ZuLogger::LogWarning("[StatusEffectDeactivated] can't show icon");
        return;
    }
    if (!SkillRow(status->skillId)) {
        ZuLogger::LogWarning(pf::Format("[StatusEffectDeactivated] unknown status effect {0}", status->skillId));
        return;
    }
    // The end goes through the event hub, while activation and update act on the player directly.
    if (IngameEventManager* hub = CombatHub()) hub->StatusEffectDeactivated(status->skillId);
}

// --- Area statuses ---

void Ingame_Socket_Notification::FieldControlActivated(const FieldStatusNoti* noti) {
    if (!noti) return;
    // The area tested first is the player's. Someone in area 0 or 23 ignores the notice whichever
    // area it names.
    const int field = CurrentField();
    if (field == FieldNone || field == CombatFieldRizerad) return;
    if (!AreaRow(noti->fieldType)) {
        ZuLogger::LogWarning(pf::Format("[Notification.FieldControlActivated] unknown area {0}", noti->fieldType));
        return;
    }
    const FieldStatusSet* set = noti->fieldStatusSet ? &*noti->fieldStatusSet : nullptr;
    // Skill id 0 is accepted as a status without a skill. An id other than 0 must be in the table,
    // or the notice is dropped before the hub sees it.
    if (set && set->skillId != 0 && !set->skillData()) {
        ZuLogger::LogWarning(pf::Format("[Notification.FieldControlActivated] unknown skill {0}", set->skillId));
        return;
    }
    // The hub is told even when the notice has no status set; the log line and the cast check
    // below need one.
    if (IngameEventManager* hub = CombatHub()) hub->FieldStatusActivated(*noti);
    std::string line;
    if (set && set->TryGetActionLog(line)) MakeActionLog(line);
    // Skill 13503 ends a cast that is under way, by way of the facade. Other area skills leave it
    // running.
    if (set && set->skillData() && set->skillId == SkillFieldCastBreaker && CastingUI::LiveRestStatus(false))
        if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->EndCast();
}

// There is no area test here, so a status that was activated earlier is still removed after the
// player has moved to area 0 or 23.
void Ingame_Socket_Notification::FieldControlDeactivated(const FieldStatusNoti* noti) {
    if (!noti) return;
    Ingame* session = Ingame::inst();
    if (!session) return;
    session->eventManager->FieldStatusDeactivated(*noti);
    session->eventManager->FieldEffectDeactivated(*noti);
}

// --- Abilities and log-only events ---

void Ingame_Socket_Notification::StatUpdated(const BuffStatNoti* noti) {
    if (!noti) return;
    std::string parts;
    // Adds one "label +value" entry and puts a comma only between entries. Values of zero or less
    // are left out: attack 5, defence 0, health 100 and stamina 0 give two entries, +5 and +100.
    const auto part = [&parts](const char* key, int value) {
        if (value <= 0) return;
        if (!parts.empty()) parts += ", ";
        parts += pf::Format("{0} +{1}", LocalizationDB::Dynamic(key), value);
    };
    part("공격력", noti->totalAttackPoint);
    part("방어력", noti->totalDefencePoint);
    part("체력", noti->maxHealth);
    part("스테미너", noti->maxStamina);
    MakeActionLog(LocalizationDB::Dynamic("두엔테발동") + "\n(" + parts + ")");
    // The row is needed only for the effect's name; without it an empty name is passed and the log
    // line has already been written.
    const SkillData* buff = SkillRow(SkillBuffStat);
    ShowSkillEffect(buff ? buff->GetCaseByCaseName() : std::string());
}

void Ingame_Socket_Notification::CharacterAbilityUpdated(const CharacterAbilityUpdateNoti* update) {
    if (!update) {
        ZuLogger::LogError("[Notification.CharacterAbilityUpdated] result is null");
        return;
    }
    // The two halves of the notice are independent. A missing one is logged as an error and the
    // other is still applied.
    if (update->characterAbility) {
        const CharacterAbility& ability = *update->characterAbility;
        // The field character's copy is stored first, and does not need the HUD. The live player's
        // level and offence are then set to the same values.
        StoreCharacterAbility(ability);
        if (PlayerContext* player = Ingame::LivePlayer()) {
            player->UpdateLevelAndExp(ability.level, ability.exp);
            player->UpdateOffenceAndDeffence(ability.offence, ability.defence);
        }
    } else {
        ZuLogger::LogError("[Notification.CharacterAbilityUpdated] characterAbility is null");
    }
    if (update->characterStatUpdate) {
        const CharacterStatUpdate& change = *update->characterStatUpdate;
        if (PlayerContext* player = Ingame::LivePlayer()) {
            // These are changes added to the present values, unlike the ability above, which
            // replaces them. Applying one notice twice would count them twice.
            player->AddHealth(change.health, change.maxHealth);
            player->AddStamina(change.stamina, change.maxStamina);
        }
    } else {
        ZuLogger::LogError("[Notification.CharacterAbilityUpdated] characterStatUpdate is null");
    }
}

void Ingame_Socket_Notification::VeteranUpdated(const VeteranNoti* noti) {
    if (!noti) return;
    // The grade's enum name is part of the text key, so renaming an enumerator means renaming its
    // localized text too.
    const std::string key = pf::Format("veteran/{0}", PfEnumTable(noti->veteranGrade).ToString(noti->veteranGrade));
    const std::string weapon = WeaponTypeExtension::GetName(noti->weaponType);
    const std::string text = LocalizationDB::StringFormat(key, weapon,
                                                          VeteranGradeExtension::GetName(noti->veteranGrade));
    MakeActionLog(pf::Format(GreyLine, pf::FormatOrRaw(text, weapon)));
}

void Ingame_Socket_Notification::TimeTrailExp(const TimeTrailResult* result) {
    if (!result) return;
    // The grade is drawn at random here, not read from the result. It only picks which wording is
    // shown and has no effect on the experience.
    const int grade = pf::EngineRandom::Range(1, 5);
    const std::string key = pf::Format("나타폰{0}등급획득", grade);
    // The cast cuts off any fraction of the experience in the line.
    MakeActionLog(LocalizationDB::StringFormat(key, static_cast<int>(result->exp)));
    PlayPlayerVoice(ZuE_CHARACTER_SITUATION::SKILL_FIELD_2);
}

void Ingame_Socket_Notification::FishingSuccess(const FishingResult* result) {
    if (!result) return;
    // An item the table does not know leaves its name blank, but the catch is still logged.
    MakeActionLog(LocalizationDB::StringFormat("낚시성공", ItemColorName(result->item)));
}

void Ingame_Socket_Notification::ClearMemoryFieldItems() {
    MakeActionLog(LocalizationDB::StringFormat("아이템이 흩어져버렷"));
    // The line is written even when the box does not exist; only the clearing is skipped.
    if (Ingame_RememberBox* box = Ingame_RememberBox::inst()) box->ClearRememberBox();
}
