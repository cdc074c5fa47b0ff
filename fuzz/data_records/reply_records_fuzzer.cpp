// The battle and collection records from arbitrary JSON, as the REST replies
// carry them: the first byte picks the record, the rest is its JSON. A
// decode either gives the record or raises a pf::Exception; every rule the
// screens ask of a decoded record must answer without raising or tripping
// the sanitizers (the table slots are empty: no rows, grade NONE); writing
// one back raises at most a pf::Exception.
#include "data/records/BattleRecords.h"
#include "data/records/CharacterCollection.h"
#include "data/records/CharacterRecord.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace Duskwarden::Model;

template <class T, class Ask>
void Try(std::string_view json, Ask ask) {
    T record;
    try {
        record = pf::FromJson<T>(json);
    } catch (const pf::Exception&) {
        return;
    }
    ask(record);
    try {
        (void)pf::ToJson(record);
    } catch (const pf::Exception&) {
        // a goods entry whose code names no goods type raises when its type is read (the goods record's rule)
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view json(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 5) {
    case 0:
        Try<BattleResult>(json, [](const BattleResult& r) {
            (void)r.GetNormalRewardGold();
            (void)r.GetNormalRewardVornPoint();
            (void)r.GetNormalRewardGem();
            (void)r.GetTournamentRewardGem();
            (void)r.IsTournamentFinalWinner();
        });
        break;
    case 1:
        Try<BattleHistory>(json, [](const BattleHistory& h) {
            ZuE_WEAPON_TYPE type{};
            float familiarity = 0;
            h.GetTopFamiliarity(type, familiarity);
            (void)h.GetBattleTagInfo();
            (void)h.GetEquipmentList();
            (void)h.GetPerkData();
            (void)h.IsTeamMode();
        });
        break;
    case 2:
        Try<BattleRecordDetail>(json, [](BattleRecordDetail& d) {
            (void)d.GetWinPercent();
            (void)d.GetKillPerGameValue();
            (void)d.GetAveragePlayTime();
            (void)d.GetMasteryRank();
            (void)d._GetMasteryRank();
        });
        break;
    case 3:
        Try<CharacterSkin>(json, [](const CharacterSkin& s) {
            for (int cls : {INT_MIN, -1, 0, 1, 10, 99}) (void)s.IsSameChracter(cls);
        });
        break;
    default:
        Try<CharacterRecord>(json, [](CharacterRecord& r) {
            r.createRecord();
            for (int section : {INT_MIN, -1, 0, 1, 4, 5, INT_MAX}) (void)r.GetString(section, 1, "{0}");
        });
        break;
    }
    return 0;
}
