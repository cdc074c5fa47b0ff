// The recorded match the observer seat replays casts area effects: each
// such action names a skill of the sample table whose area-effect icon and
// name exist, or the observer's log shows an empty picture and a bare key.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/ContentFiles.h"

namespace {

// BattleActionType.FIELD_EFFECT, as the recording numbers its actions.
constexpr std::int64_t kRecordedFieldEffect = 151;

TEST(ObserverRecordingSkillsTest, EveryAreaEffectNamesASkillWithItsIconAndName) {
    SkillDB skills(pf::FromJson<SkillDB::Model>(SampleTable("skill")));
    const pf::JsonValue actions =
        pf::JsonValue::Parse(dwtest::ReadContentFile("battle/observer/recordedMatch.json")).Get("actions");
    bool castsAnEffect = false;
    for (std::size_t i = 0; i < actions.Size(); ++i) {
        const pf::JsonValue action = actions.At(i);
        if (action.Get("at").AsInt64() != kRecordedFieldEffect) continue;
        castsAnEffect = true;
        const std::int64_t id = action.Get("si").AsInt64();
        SCOPED_TRACE(id);
        const SkillData* skill = skills.Find(static_cast<std::int32_t>(id));
        ASSERT_NE(skill, nullptr);
        EXPECT_FALSE(skill->GetFieldEffectIcon().empty());
        EXPECT_FALSE(dwtest::ShippedGameText("Skill_Name/" + std::to_string(skill->skillId)).empty());
    }
    EXPECT_TRUE(castsAnEffect) << "the recording casts an area effect";
}

} // namespace
