// The game data's answers to the signature icon: names read in every case
// the all-case lookup tries, the kinds' colours with the sprite's alpha, and
// no picture before the character table is loaded.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/Hooks.h"
#include "core/config/ModelEnums.h"
#include "data/DataRegistration.h"
#include "data/records/ZuSignatureTypeExtension.h"
#include "tests/support/CapturedLog.h"
#include "core/app/Roles.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Duskwarden::Model::ZuE_CharacterClass;
using ZuScript::GameDB::ZuE_SignatureType;

class SignatureIconSlotsTest : public ::testing::Test {
protected:
    SignatureIconSlotsTest() { RegisterData(); }
    dw::test::CapturedLog log; // holds the engine, whose reset empties the slots
};

TEST_F(SignatureIconSlotsTest, NamesAreReadAsGivenInTitleCaseAndInUpperCase) {
    const auto names = [](const auto&... args) {
        return dw::RoleOf<dw::CoreGameTables>()->SignatureNamesToValues(args...);
    };
    ASSERT_NE(dw::RoleOf<dw::CoreGameTables>(), nullptr);
    const std::pair<int, int> zividuA(static_cast<int>(ZuE_CharacterClass::Zividu),
                                      static_cast<int>(ZuE_SignatureType::A_GROWTH));
    EXPECT_EQ(names("zividu", "a_growth"), zividuA);
    EXPECT_EQ(names("Zividu", "A_GROWTH"), zividuA);
    EXPECT_EQ(names("ZIVIDU", "A_Growth"), zividuA);
    EXPECT_EQ(names("nobody", "a_growth"), std::pair(0, zividuA.second));
    EXPECT_EQ(names("zividu", "z_growth"), std::pair(zividuA.first, 0));
}

TEST_F(SignatureIconSlotsTest, ColoursAreTheKindsWithTheSpritesAlphaAndThereIsNoPictureWithoutATable) {
    ASSERT_NE(dw::RoleOf<dw::CoreGameTables>(), nullptr);
    const int a = static_cast<int>(ZuE_SignatureType::A_GROWTH);
    EXPECT_EQ(dw::RoleOf<dw::CoreGameTables>()->SignatureTypeColor(a, 0.5f),
              ZuScript::GameDB::ZuSignatureTypeExtension::GetColor(ZuE_SignatureType::A_GROWTH, 0.5f));
    EXPECT_EQ(dw::RoleOf<dw::CoreGameTables>()->SignatureTypeColor(a, 0.5f).a, 0.5f);
    ASSERT_NE(dw::RoleOf<dw::CoreGameTables>(), nullptr);
    EXPECT_EQ(dw::RoleOf<dw::CoreGameTables>()->SignatureCharacterTexture(static_cast<int>(ZuE_CharacterClass::Zividu)),
              nullptr);
}

} // namespace
