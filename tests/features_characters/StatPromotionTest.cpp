// The stats panel's promotion against the development server: with the
// grade's experience full the button promotes (GET "/characters/enhance/{c}")
// once however often it is tapped, the reply goes into the player's records
// and the promotion scene opens with the grades before and after.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Stat.h"
#include "features/characters/detail/promotion/ZuUIL_CharacterDetail_Promotion_Ani_Popup.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Json.h"
#include "tests/features_characters/CharacterDetailFixture.h"
#include "tests/support/DevControl.h"
#include "tests/support/RestSessionTest.h"

namespace {

using namespace detailtest;
using AniPopup = ZuUIL_CharacterDetail_Promotion_Ani_Popup;

constexpr const char* kStatGrades = R"(<CharacterGradeData><Grade_2 Code="2" MaxExp="200"/></CharacterGradeData>)";

class StatPromotionTest : public dwtest::RestSessionTest, protected DetailWorld {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        DetailWorld::SetUp();
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const std::string text = name == "CharacterGradeData.xml" ? std::string(kStatGrades)
                                     : name == "CharacterSkinData.xml" ? SkinCatalogue()
                                                                        : std::string();
            if (text.empty()) return std::nullopt;
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(
            R"({"characters":[{"cod":1,"dcs":100101,"acs":[100101]}]})")));
        SignInFreshUser();
        MarkRequests();
        // The server holds the character at two stars with the grade's 200 points.
        dwtest::DevControl(*server, "/_dev/characters/info",
                           R"({"userNum": )" + std::to_string(userNum) +
                               R"(, "characterClass": 1, "character": {"cnm": 501, "cls": 1, "ast": 100101, "cpt": 3,)"
                               R"( "ctt": 1, "crd": 2, "ehx": 200}, "characterSkins": []})");
        Character record = Record(1, CharacterPurchaseType::PURCHASED, 100101, CharacterGrade::TWO_STAR);
        record.enhanceExp = 200;
        Characters({record});
        Enter(1);
        screen = Open();
        ASSERT_NE(screen, nullptr);
        engine.Step(1.f / 60.f);
        ShowWithoutServer(*screen->p_partNormal(), 1);
        stat = screen->p_partNormal()->p_characterDetailStat();
        ASSERT_NE(stat, nullptr);
    }
    void TearDown() override {
        DetailWorld::TearDown();
        RestSessionTest::TearDown();
    }

    ZuUIL_CharacterDetail* screen = nullptr;
    ZuUIL_CharacterDetail_Stat* stat = nullptr;
};

TEST_F(StatPromotionTest, AFullGradePromotesOnceAndOpensTheSceneWithBothGrades) {
    ASSERT_TRUE(stat->p_promotionOn()->ActiveSelf()) << "the button shows it can promote";
    stat->OnClick_Btn_Promotion();
    stat->OnClick_Btn_Promotion(); // a second tap while the first is out
    AniPopup* popup = ZuUIPopupManager::Instance().p_characterPromotionAni();
    ASSERT_NE(popup, nullptr);
    // The popup is made when first asked for, before the reply: the scene
    // opens when the reply fills it.
    ASSERT_TRUE(StepUntil([&] { return popup->p_data().isPromotionSuccess; }));
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(popup->p_data().curCharacterGrade, CharacterGrade::TWO_STAR);
    EXPECT_EQ(popup->p_data().nextCharacterGrade, CharacterGrade::THREE_STAR);
    EXPECT_EQ(popup->p_data().character.characterClass, 1);
    EXPECT_EQ(ZuPlayerInfo::Get().p_characters->front().characterGrade, CharacterGrade::THREE_STAR)
        << "the reply is in the records before the scene";
    EXPECT_EQ(ZuPlayerInfo::Get().p_characters->front().enhanceExp, 0);
    EXPECT_FALSE(stat->p_isRequesting());
    EXPECT_EQ(Received("/characters/enhance/1"), 1);
}

} // namespace
