// The small game-data tables (links, tutorials, avatar bonuses, vote
// rewards, navigation scores) from arbitrary JSON: the first byte picks the
// table, the rest is its server form. Decoding either gives a model or
// raises a pf::Exception; a built table answers every lookup without
// raising, whatever rows it kept.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AvatarBonusDB.h"
#include "data/tables/NavigationDB.h"
#include "data/tables/SnsDB.h"
#include "data/tables/TutorialDB.h"
#include "data/tables/VoteDB.h"
#include "platform/lib/Exceptions.h"

namespace {

void Sns(std::string_view json) {
    const SnsDB table(pf::FromJson<SnsDB::Model>(json));
    for (const SnsLink& row : table.snsLinks) {
        (void)table.FindLink(row.platform, row.language);
        (void)table.FindLink(row.platform, "Zz");
    }
    (void)table.GetDefualtLink("discord");
}

void Tutorial(std::string_view json) {
    const auto list = pf::FromJson<TutorialDB::Tutorial_List>(json);
    TutorialDB table(pf::FromJson<TutorialDB::Model>(json));
    table.Set_UserTutorial(&list);
    for (std::int32_t n = -1; n < 4; ++n) {
        (void)table.IsClearTutorial(n);
        (void)table.Find_TutorialReward(n);
    }
}

void AvatarBonus(std::string_view json) {
    const AvatarBonusDB table(pf::FromJson<AvatarBonusDB::Model>(json));
    const AvatarBonusData* row = table.Find([](const AvatarBonusData&) { return true; });
    if (!row) return;
    if (table.FindByProductId(row->productId()) != row) __builtin_trap();
    for (int kind = 0; kind < 5; ++kind) (void)row->GetBonusGoods(static_cast<AvatarBonusData::BonusType>(kind));
}

void Vote(std::string_view json) {
    const VoteDB table(pf::FromJson<VoteDB::Model>(json));
    for (const ZuPhaseReward& row : table.voteReward) {
        const auto ranks = table.GetPhaseRewardRankDatas(row.GetPhaseType());
        for (std::size_t i = 1; i < ranks.size(); ++i)
            if (!(ranks[i - 1] < ranks[i])) __builtin_trap();
        if (table.GetPhaseRewardDatas(row.GetPhaseType()).empty()) __builtin_trap();
    }
}

void Navigation(std::string_view json) {
    const NavigationDB table(pf::FromJson<NavigationDB::Model>(json));
    (void)table.GetActionScore(0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view json(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        switch (data[0] % 5) {
        case 0: Sns(json); break;
        case 1: Tutorial(json); break;
        case 2: AvatarBonus(json); break;
        case 3: Vote(json); break;
        default: Navigation(json); break;
        }
    } catch (const pf::Exception&) {
        // refused text: the loader reports it and keeps what it had
    }
    return 0;
}
