// The island map's area icons: which sprite, depth and size each set-up
// gives.
#include <gtest/gtest.h>

#include <string>

#include "battle/panels/FieldMapSkillIcon.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::MapIconType;
using Duskwarden::Model::TimeTrailStatus;

// Builds one icon from its template and applies the different set-ups to it, reading back the
// sprite name, the depth, the object's name and the scale. The same icon is reused within a test,
// so a value left by an earlier set-up could hide a missing one. For that reason the sprite is put
// back to the marker "before" where a set-up may leave it alone. A sprite that still reads
// "before" means that no picture was chosen.
class MapSkillIconsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::SceneObject* object = pf::SceneObject::Create("icon");
        FieldMapSkillIcon::BuildTemplate(*object);
        icon = object->GetComponent<FieldMapSkillIcon>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use icon and
        // SkillIcon without checking them.
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->SkillIcon, nullptr);
        icon->SkillIcon->SetSpriteName("before");
    }
    std::string Sprite() const { return icon->SkillIcon->SpriteName(); }
    int Depth() const { return icon->SkillIcon->Depth(); }
    std::string ObjectName() const { return icon->gameObject()->Name(); }
    float Scale() const { return icon->gameObject()->transform()->LocalScale().x; }

    pf::Engine engine;
    FieldMapSkillIcon* icon = nullptr;
};

TEST_F(MapSkillIconsTest, AreaEffectIconsTakeTheirSpriteAndDepthAndAllButTheHidingPlaceAreShrunk) {
    struct Case {
        MapIconType type;
        int mob;
        const char* sprite;
        int depth;
        float scale;
    };
    for (const Case c : {
             // The order of the rows tests the scale as well: the hiding place follows an icon
             // shrunk to 0.8 and must come back to 1, and the shrunk rows in succession must stay
             // at 0.8 rather than multiply to 0.64.
             Case{MapIconType::Azael, 0, "Ingame_Char_Abil_Icon_001", 17, 0.8f},
             Case{MapIconType::HieAndSeek, 0, "Ingame_Char_Abil_Icon_003", 22, 1.f},
             Case{MapIconType::EnhancedElenaRink, 0, "Ingame_Char_Abil_Icon_016", 31, 0.8f},
             Case{MapIconType::RandomBox, 0, "Ingame_Abil_Icon_skill_backlight", 115, 0.8f},
             // The second map's bat shares the first map's picture.
             Case{MapIconType::SuperEye, 53, "Ingame_Mob_Abil_Icon_003", 23, 0.8f},
             Case{MapIconType::SuperEye, 7, "Ingame_Mob_Abil_Icon_007", 23, 0.8f},
             // Kinds without a picture of their own keep the sprite.
             Case{MapIconType::TimeTrail, 0, "before", 25, 0.8f},
             Case{MapIconType::TEAM_Monster, 3, "before", 16, 0.8f},
         }) {
        icon->SkillIcon->SetSpriteName("before");
        icon->Init(c.type, c.mob);
        EXPECT_EQ(Sprite(), c.sprite) << static_cast<int>(c.type);
        EXPECT_EQ(Depth(), c.depth) << static_cast<int>(c.type);
        // The object is named after its depth, so depth 17 gives the name "17".
        EXPECT_EQ(ObjectName(), std::to_string(c.depth));
        EXPECT_FLOAT_EQ(Scale(), c.scale) << static_cast<int>(c.type);
    }
}

TEST_F(MapSkillIconsTest, AnUndefinedWildAnimalLeavesTheSpriteAsItWas) {
    // Around the two ranges of classes, 1 to 10 and 51 to 57.
    for (const int mob : {-1, 11, 50, 58}) {
        icon->SkillIcon->SetSpriteName("before");
        icon->Init(MapIconType::SuperEye, mob);
        // An unknown class skips the picture but not the rest of the set-up: the depth is still
        // 23.
        EXPECT_EQ(Sprite(), "before") << mob;
        EXPECT_EQ(Depth(), 23) << mob;
    }
    icon->SkillIcon->SetSpriteName("before");
    icon->InitMonsterIconByTeam(99);
    EXPECT_EQ(Sprite(), "before");
    // Classes from 51 up reuse the pictures of the first range, so 56 gives picture 006. The team
    // variant sets depth 16, where SuperEye has 23.
    icon->InitMonsterIconByTeam(56);
    EXPECT_EQ(Sprite(), "Ingame_Mob_Abil_Icon_006");
    EXPECT_EQ(Depth(), 16);
}

TEST_F(MapSkillIconsTest, FilmingIconsKeepTheirSizeAndTheRoamingBossUsesItsOwnPicture) {
    struct Case {
        TimeTrailStatus status;
        const char* sprite;
    };
    for (const Case c : {Case{TimeTrailStatus::FILMING, "Ingame_Char_Abil_Icon_007"},
                         Case{TimeTrailStatus::FILMING_READY, "Ingame_Char_Abil_Icon_008"},
                         Case{TimeTrailStatus::FILMING_COMPLETE, "Ingame_Char_Abil_Icon_009"},
                         Case{TimeTrailStatus::NONE, "Ingame_Char_Abil_Icon_009"}}) {
        // Both ways in give depth 25, but Init with TimeTrail shrinks the icon to 0.8 while this
        // one leaves it at 1. NONE falls back to the picture of FILMING_COMPLETE.
        icon->Init_TimeTrail(c.status);
        EXPECT_EQ(Sprite(), c.sprite) << static_cast<int>(c.status);
        EXPECT_EQ(Depth(), 25);
        EXPECT_FLOAT_EQ(Scale(), 1.f);
    }
    icon->Init_Ruvezazu();
    EXPECT_EQ(Sprite(), "Ingame_Mob_Abil_Icon_008");
    EXPECT_EQ(Depth(), 29);
    EXPECT_EQ(ObjectName(), "29");
    EXPECT_FLOAT_EQ(Scale(), 0.8f);

    icon->SetGrayScale(true);
    EXPECT_TRUE(icon->SkillIcon->IsGray());
    icon->SetGrayScale(false);
    EXPECT_FALSE(icon->SkillIcon->IsGray());
}

} // namespace
