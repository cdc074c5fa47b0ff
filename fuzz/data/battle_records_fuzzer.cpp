// The battle records from arbitrary battle-server text: the first byte picks
// a record family, the rest is its JSON. A decode either gives the record or
// raises a pf::Exception (malformed text, a wrong shape or kind); a record
// that decodes answers every rule the panels ask of it (log lines, death
// messages, the enemy book, the mini-map, announcements) without crashing,
// whatever numbers it carries.
#include "core/text/LocalizationDB.h"
#include "data/model/FightRecords.h"
#include "data/model/WorldRecords.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace Duskwarden::Model;

namespace {

// Most texts are stored under their own key, so a lookup yields a template whose placeholders
// still have to be filled from the record.
void SetTexts() {
    for (const char* key : {"{0}(을)를 [FCF967]공격![-]", "{0}의 [FF4500]공격![-]", "피해 [{1}]{0}[-]",
                            "[FF4500]치명적 피해[-] [{1}]{0}[-]", ", [FFFFFF]스태미너[-] [{1}]{0}[-]"})
        LocalizationDB::localData.Set(key, key);
    LocalizationDB::localData.Set("dead_reason/gameover/monster", "{0}(이)가 {1}의 {2}, {3}");
    // The index 9 is well above the 0 to 3 used by the other templates, so formatting also meets
    // an unusually high placeholder.
    LocalizationDB::localData.Set("dead_reason/enemy_dead/damage", "{9} broken");
    LocalizationDB::localData.Set("announce_arrive_level", "{0:N1}");
}

// Results are discarded because only a crash, a sanitizer report or an escaping exception counts
// as a failure here.
void AskFight(const FightInfo& fight) {
    (void)fight.GetActionLog();
    (void)fight.woundList();
    (void)fight.getAttakerWeaponType();
    (void)fight.CombatSkillCode();
    (void)fight.CastSkillCode();
    // A null pointer stands for a side the record lacks; the others point into the fight, which
    // must outlive the loop.
    for (const auto* side : {fight.attackerInfo ? &*fight.attackerInfo : nullptr,
                             fight.defenderInfo ? &*fight.defenderInfo : nullptr}) {
        if (!side) continue;
        (void)side->GetAddActionLog();
        if (side->deadReasonResult)
            for (auto msg : {DeadReasonResult::MsgType::EnemyDied, DeadReasonResult::MsgType::PlayerDied,
                             DeadReasonResult::MsgType::GameOverMessage})
                (void)side->deadReasonResult->GetDeadReasonString(msg, side->nickname);
    }
}

void AskReason(const DeadReasonResult& reason) {
    (void)reason.IsDeadAlone();
    (void)DeadReasonResult::GetDeadReasonObserver(reason.type);
    // The cast feeds in a raw number, so the message choice is also exercised without a named
    // enumerator.
    for (auto msg : {DeadReasonResult::MsgType::EnemyDied, DeadReasonResult::MsgType::GameOverMessage,
                     static_cast<DeadReasonResult::MsgType>(7)})
        (void)reason.GetDeadReasonString(msg, "x");
}

// The remainder maps all byte values onto eight families: 10 gives 2, while 7 and 15 both reach
// the default branch.
void Run(std::uint8_t family, std::string_view json) {
    switch (family % 8) {
    case 0:
        for (const FightInfo& fight : pf::FromJson<std::vector<FightInfo>>(json)) AskFight(fight);
        break;
    case 1: AskReason(pf::FromJson<DeadReasonResult>(json)); break;
    case 2: {
        // One book serves the whole list, so a repeated nickname or number meets what earlier rows
        // left behind.
        AllEnemyInfomation book;
        for (EnemyInfomation& info : pf::FromJson<std::vector<EnemyInfomation>>(json)) {
            (void)info.GetLastTime();
            (void)info.GetWeaponItem();
            (void)info.GetCircleSpriteName();
            // The row goes in before its nickname is reported dead, and the count and lookup then
            // run on the updated book.
            book.SetEnemyInfoExceptLastEncount(info);
            book.SetEnemyDie(info.userNickname);
            (void)book.GetCurrentFieldEnemyCount(info.lastEncounteredFieldType);
            (void)book.GetEnemyInfomation(info.userNumber);
        }
        (void)book.GetEnemies(true);
        break;
    }
    case 3: {
        const auto notice = pf::FromJson<DamagedByUserAttack>(json);
        (void)notice.myFightResult();
        (void)notice.GetEnemyWeaponItemName();
        for (const FightInfo& fight : notice.fightInfoList) AskFight(fight);
        break;
    }
    case 4: {
        const auto info = pf::FromJson<RestrictFieldInfo>(json);
        FieldInformation map;
        for (const auto& [area, remain] : info.remainRestrictionCounts) map.SetFieldInfo(area, FieldStatus::Ban, remain);
        // These areas come from a separate list, so some may never have been set by the loop
        // above.
        for (int area : info.restrictedFieldTypes) (void)map.IsForeverRestriction(area);
        break;
    }
    case 5: {
        const auto effects = pf::FromJson<std::vector<FieldStatusSet>>(json);
        // Effects pile up on this single area, and it is cleared only after the emptiness question
        // has seen them.
        MiniMapData area(FieldStatus::Normal, 0);
        for (const FieldStatusSet& effect : effects) {
            area.InitFieldStatusSet(effect);
            (void)effect.IsShowSkillIcon();
            std::string log;
            (void)effect.TryGetActionLog(log);
        }
        (void)area.IsEmpty();
        area.ClearActiveFieldSkill();
        break;
    }
    case 6: (void)pf::FromJson<GameInfoResult>(json).GetLabel(); break;
    default: {
        // The same text is decoded as two types; the second is tried only if the first did not
        // raise.
        const auto debuff = pf::FromJson<MonsterDebuffResult>(json);
        (void)debuff.Index();
        (void)debuff.isShowEffect();
        (void)pf::FromJson<EverythingLocation>(json);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static initialiser installs the texts once per process, before any record is asked.
    static const bool texts = (SetTexts(), true);
    (void)texts;
    // Without a first byte there is no family to read, and size - 1 would wrap around.
    if (size == 0) return 0;
    try {
        // The view borrows the input without copying; a one-byte input passes empty JSON.
        Run(data[0], std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    } catch (const pf::Exception&) {
        // refused: the connection logs the message and drops it
    }
    return 0;
}
