// The sample content the replayed battles play: every row a sample unit's
// cards and passive card name has a script in the skill set of the unit's
// class (the basic attacks none, so the engine plays its attack base), and
// every effect a row adds has an effect class in that same set, the set of
// the unit that gives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "expedition/battle/skills/ZuPvESkillBase.h"
#include "expedition/battle/skills/sets/ZuPvESkillCharacterBase.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "platform/engine/Engine.h"
#include "tests/expedition/ReplayRun.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Duskwarden::PvE::ZuPvESkillCharacterBase;

bool ReplayIsBasicAttack(ExpeditionSkillId id) { return (id >= 1 && id <= 3) || (id >= 11 && id <= 13); }

class ReplayContentTest : public ::testing::Test {
protected:
    void SetUp() override { dwtest::replay::LoadReplayContent(); }
    void TearDown() override { dwtest::CoreRoles().Resources().loadTextAsset = nullptr; }
    pf::Engine engine;
};

TEST_F(ReplayContentTest, EverySampleRowHasItsClassScriptAndEveryAddedEffectItsClass) {
    const ExpeditionUnitDB* units = GameDB::expeditionUnit();
    const ExpeditionCardDB* cards = GameDB::expeditionCard();
    const ExpeditionSkillDB* skills = GameDB::expeditionSkill();
    ASSERT_TRUE(units && cards && skills);
    constexpr ExpeditionSkillType kAddEffect = 201;
    std::int32_t scripts = 0;
    std::int32_t effects = 0;
    for (const ExpeditionUnitData& unit : units->p_expeditionUnit()) {
        SCOPED_TRACE("class " + std::to_string(unit.unitClass));
        const auto set = ZuPvESkillCharacterBase::Create(unit.unitClass, unit);
        ASSERT_NE(set, nullptr);
        for (const std::int32_t cardId : unit.cardIdList) {
            const ExpeditionCardData* card = cards->FindCardData(cardId);
            ASSERT_NE(card, nullptr);
            for (const auto& [level, ids] : card->skillForCardLevel)
                for (const ExpeditionSkillId id : ids) {
                    SCOPED_TRACE("card " + std::to_string(cardId) + " row " + std::to_string(id));
                    if (ReplayIsBasicAttack(id)) {
                        EXPECT_EQ(set->CreateSkill(id), nullptr) << "the engine's attack base plays it";
                        continue;
                    }
                    EXPECT_NE(set->CreateSkill(id), nullptr);
                    ++scripts;
                    const ExpeditionSkillData* row = skills->Find(id);
                    ASSERT_NE(row, nullptr);
                    if (row->skillType != kAddEffect) continue;
                    const auto effect = static_cast<ExpeditionSkillId>(row->effectValue);
                    EXPECT_NE(skills->Find(effect), nullptr) << "effect " << effect;
                    EXPECT_NE(set->CreateEffectSkill(effect), nullptr) << "effect " << effect;
                    ++effects;
                }
        }
    }
    // The characters' and bosses' rows were met, not only the animals'.
    EXPECT_GT(scripts, 0);
    EXPECT_GT(effects, 0);
    EXPECT_NE(ZuPvESkillCharacterBase::CreateAttackBase(), nullptr);
}

} // namespace
