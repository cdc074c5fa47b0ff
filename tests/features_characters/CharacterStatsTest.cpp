// The character's stats on the detail screen, no server: the main page's
// stats panel (bars by grade, the four strongest masteries, the promotion
// bar and button) and the stats page (numbers per star tab, all masteries
// with the random-mastery row, traits, guide).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuInvenManager.h"
#include "features/characters/detail/ZuCharacterDetailStats.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Ability_State.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Stat.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Stat_Popup.h"
#include "features/characters/detail/promotion/ZuUIL_CharacterDetail_Promotion_Popup.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tests/features_characters/CharacterDetailFixture.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUISlider.h"

namespace {

using namespace detailtest;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Stat = ZuUIL_CharacterDetail_Stat;
using StatePage = ZuUIL_CharacterDetail_Part_Ability_State;

// Three grades have an entry, and the tests lean on two of them: the 0 of grade 1 is the case
// without a maximum, and the 1000 of grade 2 makes one percent equal to ten points of experience.
constexpr const char* kGrades = R"(<CharacterGradeData><Grade_1 Code="1" MaxExp="0"/><Grade_2 Code="2" MaxExp="1000"/>)"
                                R"(<Grade_3 Code="3" MaxExp="500"/></CharacterGradeData>)";

// One stat block: attack `off` (+1.5 a level), defence 20 (+1), health 100
// (max 120.5, +10), stamina 90 (max 95, +5); the familiarities of the class.
std::string Block(int off, const std::string& familiarities) {
    return R"({"off":)" + std::to_string(off) +
           R"(,"def":20,"hea":100,"mht":120.5,"sta":90,"msm":95,"inca":1.5,"incd":1,"inch":10,"incs":5,)" +
           familiarities + "}";
}

// Class 1: gun 70, blade 50, bow 40, blunt 30, stab 20, punch 10, throw 0;
// the bonus `bonus` on the weapons `random` (JSON list of weapon values).
std::string Table(float bonus, const std::string& random) {
    const std::string f = R"("gfa":70,"bfa":50,"wfa":40,"lfa":30,"sfa":20,"pfa":10,"tfa":0,"afy":)" + std::to_string(bonus);
    std::string blocks;
    // The attack is 20, 40, 60, 80 and 100 for grades one to five while the rest of the block
    // stays the same, so the attack number alone tells which grade is on screen. The comma goes
    // before each block but the first, as JSON allows none at the end.
    for (int grade = 1; grade <= 5; ++grade) blocks += (grade > 1 ? "," : "") + Block(20 * grade, f);
    // Only class 1 takes the random list. Class 2 has the same blocks without it, and class 3 has
    // no blocks at all, so a test can ask class 3 for its stars but not for numbers.
    return R"({"characters":[{"cod":1,"dcs":100101,"acs":[100101],"rmt":)" + random + R"(,"cta":[)" + blocks +
           R"(]},{"cod":2,"dcs":100201,"acs":[100201],"cta":[)" + blocks + R"(]},{"cod":3,"dcs":100301,"acs":[100301]}]})";
}

// Opens the detail screen on class 1 before each test. The three records cover the cases the panel
// tells apart: class 1 owned at two stars, class 2 not owned, class 3 owned at five stars. A
// failed ASSERT in SetUp makes gtest skip the test body, so the tests use screen, page and stat
// without a null check.
class CharacterStatsTest : public OfflineDetailTest {
protected:
    void SetUp() override {
        OfflineDetailTest::SetUp();
        ZuPlayerInfo::Get().p_invenManager = std::make_shared<ZuInvenManager>();
        // This loader takes the place of the current one and does not fall back to it, so the skin
        // catalogue has to be answered here as well as the grades. Other names count as missing
        // files.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const std::string text = name == "CharacterGradeData.xml" ? std::string(kGrades)
                                     : name == "CharacterSkinData.xml" ? SkinCatalogue()
                                                                        : std::string();
            if (text.empty()) return std::nullopt;
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        // The table, the records and the entry come before Open, so the screen finds its data when
        // it is built. The plain table has no bonus, which leaves the masteries in the order of
        // their base values.
        UseTable(0.f, "[]");
        LocalizationDB::localData[Stat::ADAPTATION_KEY] = "Adaptation";
        Characters({Record(1, CharacterPurchaseType::PURCHASED, 100101, CharacterGrade::TWO_STAR),
                    Record(2, CharacterPurchaseType::NONE, 100201, CharacterGrade::TWO_STAR),
                    Record(3, CharacterPurchaseType::PURCHASED, 100301, CharacterGrade::FIVE_STAR)});
        Enter(1);
        screen = Open();
        ASSERT_NE(screen, nullptr);
        page = screen->p_partNormal();
        ASSERT_NE(page, nullptr);
        Frame();
        stat = page->p_characterDetailStat();
        ASSERT_NE(stat, nullptr);
    }
    // Swaps the whole character table. Nothing here refreshes the screen, so a test has to call
    // Show, SetSelectedCharacterClassData or SetData afterwards, looking the class up again with
    // Find where one is passed in.
    static void UseTable(float bonus, const std::string& random) {
        GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(Table(bonus, random))));
    }
    // Hands out a reference into the player's own list, so writing to it changes the record the
    // screen works from. A class without a record throws, which gtest reports as a failure of that
    // test.
    static Character& RecordOf(int characterClass) {
        for (Character& c : *ZuPlayerInfo::Get().p_characters)
            if (c.characterClass == characterClass) return c;
        throw std::logic_error("no record");
    }
    void Show(int characterClass) {
        ShowWithoutServer(*page, characterClass);
        Frame();
    }
    static std::vector<ZuE_WEAPON_TYPE> Weapons(const std::vector<GradeInfo>& rows) {
        std::vector<ZuE_WEAPON_TYPE> weapons;
        for (const GradeInfo& row : rows) weapons.push_back(row.weaponType);
        return weapons;
    }
    static bool Active(const pf::SceneObject* object) { return object && object->ActiveSelf(); }
    static std::string Text(const pf::ui::Label* label) { return label ? label->Text() : std::string("<none>"); }

    // The stats page as the screen shows it (its tab switches to it first).
    StatePage* OpenStatePage() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Ability_State);
        Frame();
        return screen->p_partAbility_State();
    }

    ZuUIL_CharacterDetail* screen = nullptr;
    ZuUIL_CharacterDetail_Part_Normal* page = nullptr;
    Stat* stat = nullptr;
};

// --- the stats panel ---

TEST_F(CharacterStatsTest, ThePanelShowsTheOwnedGradeOrFiveStarsForOthersAndClampsFullBars) {
    struct Case {
        int characterClass;
        float attackMin; // the bar of the base attack: offence / 70
        float healthMax; // the bar of the top health: (120.5 + 10 x 17) / 270
        CharacterGrade grade;
    } cases[] = {
        {1, 40.f / 70.f, 1.f, CharacterGrade::TWO_STAR},  // owned at two stars: attack 40
        {2, 1.f, 1.f, CharacterGrade::FIVE_STAR},          // not owned: attack 100, past 70: full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.characterClass);
        Show(c.characterClass);
        // The record of class 2 says two stars, but it is not purchased, so the panel goes by five
        // stars instead; for class 1 the grade in the record counts.
        EXPECT_EQ(stat->p_shownGrade(), c.grade);
        ASSERT_EQ(stat->p_statItemList().size(), 4u);
        auto* attack = stat->p_statItemList()[0].Get();
        // Class 1 gives 40 / 70, about 0.571. Class 2 gives 100 / 70, about 1.43, which has to
        // stop at 1.
        EXPECT_NEAR(attack->p_minSlider()->Value(), c.attackMin, 1e-5f);
        auto* health = stat->p_statItemList()[2].Get();
        EXPECT_NEAR(health->p_maxSlider()->Value(), c.healthMax, 1e-5f);
        // The lower bar starts from the health of 100, not from the maximum of 120.5 that the
        // stats page shows as its lower number.
        EXPECT_NEAR(health->p_minSlider()->Value(), 100.f / 270.f, 1e-5f);
    }
}

TEST_F(CharacterStatsTest, ThePanelShowsTheFourStrongestMasteriesCountingTheRandomBonus) {
    UseTable(45.f, "[4]"); // blunt 30 + 45 outranks gun 70
    Show(1);
    // With the bonus the values are blunt 75, gun 70, blade 50 and bow 40; stab 20, punch 10 and
    // throw 0 find no place among the four. Without the bonus blunt would come fourth.
    EXPECT_EQ(Weapons(stat->p_masteryRows()),
              (std::vector<ZuE_WEAPON_TYPE>{ZuE_WEAPON_TYPE::BLUNT, ZuE_WEAPON_TYPE::GUN, ZuE_WEAPON_TYPE::BLADE,
                                            ZuE_WEAPON_TYPE::BOW}));
    ASSERT_EQ(stat->p_masteryItemList().size(), 4u);
}

TEST_F(CharacterStatsTest, ThePromotionBarWritesOneDecimalOnlyBelowOnePercent) {
    struct Case {
        CharacterGrade grade;
        int exp;
        const char* text;
        float value;
    } cases[] = {
        {CharacterGrade::TWO_STAR, 4, "Adaptation : 0.4%", 0.004f},
        {CharacterGrade::TWO_STAR, 378, "Adaptation : 37%", 0.378f},
        {CharacterGrade::TWO_STAR, 0, "Adaptation : 0%", 0.f},
        {CharacterGrade::TWO_STAR, 999, "Adaptation : 99%", 0.999f},
        {CharacterGrade::ONE_STAR, 0, "Adaptation : 100%", 1.f}, // a grade without a maximum counts as full
    };
    // With a maximum of 1000, 4 points are 0.4% and keep their decimal. 378 points are 37.8% and
    // 999 are 99.9%: both are cut down to the whole number, not rounded, so the text does not
    // claim 100% too early. Zero is written as 0%, without a decimal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RecordOf(1).characterGrade = c.grade;
        RecordOf(1).enhanceExp = c.exp;
        Show(1);
        EXPECT_TRUE(Active(stat->p_promotionObj()));
        EXPECT_EQ(Text(stat->p_promotionSlider()->p_label()), c.text);
        EXPECT_NEAR(stat->p_promotionSlider()->Value(), c.value, 1e-5f);
    }
}

TEST_F(CharacterStatsTest, AtFiveStarsTheBlockIsHiddenAndTheStarsShowTheGrade) {
    Show(3);
    EXPECT_FALSE(Active(stat->p_promotionObj()));
    ASSERT_TRUE(Active(stat->p_starGrid()->gameObject()));
    pf::Transform* stars = stat->p_starGrid()->transform();
    for (int i = 0; i < stars->ChildCount(); ++i) EXPECT_TRUE(stars->GetChild(i)->gameObject()->ActiveSelf()) << i;

    Show(1); // two stars of five
    for (int i = 0; i < stars->ChildCount(); ++i) EXPECT_EQ(stars->GetChild(i)->gameObject()->ActiveSelf(), i < 2) << i;
}

TEST_F(CharacterStatsTest, TheButtonShowsWhetherItCanPromoteFollowsTheGoodsAndIsGreyForTheDead) {
    RecordOf(1).enhanceExp = 999;
    Show(1);
    EXPECT_TRUE(Active(stat->p_promotionOff()));
    EXPECT_FALSE(Active(stat->p_promotionOn()));
    EXPECT_FALSE(stat->p_promotionBtn()->IsGrayScale());

    // The full experience shows on the next change of the owned goods.
    RecordOf(1).enhanceExp = 1000;
    // The empty optional brings no goods. The call serves as the change of goods that makes the
    // panel check the experience again, and the result is asserted without a frame in between.
    ZuPlayerInfo::Get().p_invenManager->Update(std::optional<std::vector<Duskwarden::Model::InvenGoods>>(), true);
    EXPECT_FALSE(Active(stat->p_promotionOff()));
    EXPECT_TRUE(Active(stat->p_promotionOn()));

    RecordOf(1).characterStatus = CharacterStatus::DEAD;
    stat->UpdateData_PromotionBtn();
    EXPECT_TRUE(stat->p_promotionBtn()->IsGrayScale());
}

TEST_F(CharacterStatsTest, BelowTheMaximumTheButtonOpensTheExperiencePopupWithTheRecord) {
    RecordOf(1).enhanceExp = 10;
    Show(1);
    stat->OnClick_Btn_Promotion();
    auto* popup = ZuUIPopupManager::Instance().p_characterPromotion();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->p_character().has_value());
    EXPECT_EQ(popup->p_character()->characterClass, 1);
    EXPECT_EQ(popup->p_character()->enhanceExp, 10);
    EXPECT_FALSE(stat->p_isRequesting());
}

// --- the stats page ---

TEST_F(CharacterStatsTest, TheRandomMasteryRowAndTooltipNeedABonusOfAtLeastATenth) {
    struct Case {
        float bonus;
        const char* random;
        std::size_t rows;
        bool tooltip;
    } cases[] = {
        {45.f, "[]", 7, false},    // no random weapons: the bonus goes nowhere
        {0.05f, "[2]", 7, false},  // below the threshold
        {-0.2f, "[2]", 8, true},   // the threshold holds either way
        {0.1f, "[2]", 8, true},    // at it
    };
    StatePage* state = OpenStatePage();
    ASSERT_NE(state, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        UseTable(c.bonus, c.random);
        state->SetSelectedCharacterClassData(GameDB::character()->Find(1), CharacterGrade::ONE_STAR);
        const std::vector<GradeInfo>& rows = state->p_sheet().p_rows();
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(Active(state->p_masteryTooltipBtn()), c.tooltip);
        // Seven rows are the seven weapons of the class. The eighth is the random row, which comes
        // last and is not sorted in: a bonus of 0.1 would otherwise rank above throw with 0. It
        // keeps the sign of the bonus.
        if (c.rows == 8) {
            EXPECT_EQ(rows.back().weaponType, ZuE_WEAPON_TYPE::Random);
            EXPECT_FLOAT_EQ(rows.back().baseValue, c.bonus);
        }
        int shown = 0;
        for (const auto& item : state->p_sheet().p_masteryItemList()) shown += Active(item->gameObject()) ? 1 : 0;
        EXPECT_EQ(shown, static_cast<int>(c.rows)) << "the items beyond the rows are hidden";
    }
}

TEST_F(CharacterStatsTest, TheStarTabsShowEachGradesBaseAndTopNumbers) {
    StatePage* state = OpenStatePage();
    ASSERT_NE(state, nullptr);
    state->OnClick_Tab_Star(3); // no class yet: nothing
    EXPECT_EQ(Text(state->p_sheet().p_minLabel(0)), "");

    state->SetSelectedCharacterClassData(GameDB::character()->Find(1), CharacterGrade::THREE_STAR);
    // Attack 60 and 60 + 1.5 x 17; health and stamina show their maxima, the
    // top level adding 17 gains to them.
    EXPECT_EQ(Text(state->p_sheet().p_minLabel(0)), "60");
    EXPECT_EQ(Text(state->p_sheet().p_maxLabel(0)), "85.5");
    EXPECT_EQ(Text(state->p_sheet().p_minLabel(2)), "120.5");
    EXPECT_EQ(Text(state->p_sheet().p_maxLabel(2)), "290.5");
    EXPECT_EQ(Text(state->p_sheet().p_minLabel(3)), "95");
    for (int i = 0; i < StatePage::STAR_COUNT; ++i) {
        // The tabs light up cumulatively: at three stars buttons 0 to 2 show "Selected" while 3
        // and 4 show "UnSelected", with one of the two children active on each button.
        EXPECT_EQ(Active(ZuObjectFinder::FindChild(state->p_starButton(i), "Selected")), i < 3) << i;
        EXPECT_EQ(Active(ZuObjectFinder::FindChild(state->p_starButton(i), "UnSelected")), i >= 3) << i;
    }
    state->OnClick_Tab_FiveStar();
    EXPECT_EQ(Text(state->p_sheet().p_minLabel(0)), "100");
    EXPECT_TRUE(Active(ZuObjectFinder::FindChild(state->p_starButton(4), "Selected")));
}

TEST_F(CharacterStatsTest, TheTraitsTextHasTheHeadingAnEmptyLineAndEachGuideLine) {
    LocalizationDB::localData[ZuCharacterDetailStats::TRAITS_KEY] = "Traits of {0}";
    LocalizationDB::localData["Character/Name/001"] = "Zividu";
    LocalizationDB::localData["Character/Guide_Play/001"] = "Fast_Strong";
    StatePage* state = OpenStatePage();
    ASSERT_NE(state, nullptr);
    state->SetSelectedCharacterClassData(GameDB::character()->Find(1), CharacterGrade::ONE_STAR);
    // The class code 1 is padded to three digits in the keys, {0} takes the localized name, and
    // the underscore in the guide text becomes a line break.
    EXPECT_EQ(Text(state->p_sheet().p_descLabel()), "Traits of Zividu\n\nFast\nStrong");
}

TEST_F(CharacterStatsTest, TheGuideOpensTheLinkOrSaysThereIsNone) {
    StatePage* state = OpenStatePage();
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(Active(state->p_wikiBtn())) << "hidden on this page";
    state->SetSelectedCharacterClassData(GameDB::character()->Find(1), CharacterGrade::ONE_STAR);
    // The handler is called directly, as the button is hidden. With no link text for the class it
    // must show a message box instead of opening anything.
    state->OnClick_Btn_Wiki();
    EXPECT_EQ(box->Last().message, ZuCharacterDetailStats::NO_GUIDE_KEY);
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);

    LocalizationDB::localData["Character/Guide_Link/001"] = "https://guide.example/zividu";
    state->OnClick_Btn_Wiki();
    // The link is read at the click, so adding the text after the page was filled is enough; the
    // class does not have to be selected again.
    EXPECT_EQ(pf::Application::LastOpenedUrl(), "https://guide.example/zividu");
}

// --- the stat popup ---

TEST_F(CharacterStatsTest, ThePopupShowsItsGradesNumbersAndAllMasteriesWithoutTheRandomRow) {
    using StatPopup = ZuUIL_CharacterDetail_Stat_Popup;
    StatPopup* popup = ZuUIPopupManager::Instance().p_characterStat();
    ASSERT_NE(popup, nullptr);
    struct Case {
        float bonus;
        const char* random;
        bool tooltip;
    } cases[] = {{-0.2f, "[2]", true}, {0.05f, "[2]", false}, {45.f, "[]", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        UseTable(c.bonus, c.random);
        popup->SetData(std::any(StatPopup::CharacterData{GameDB::character()->Find(1), CharacterGrade::FOUR_STAR}));
        Frame();
        // Seven rows even where the bonus counts: with -0.2 the tooltip appears, but the eighth
        // row of the stats page does not.
        EXPECT_EQ(popup->p_sheet().p_rows().size(), 7u);
        EXPECT_EQ(Active(popup->p_masteryTooltipBtn()), c.tooltip);
        EXPECT_EQ(Text(popup->p_sheet().p_minLabel(0)), "80");
        EXPECT_EQ(Text(popup->p_sheet().p_maxLabel(0)), "105.5");
    }
    EXPECT_TRUE(Active(popup->p_wikiBtn()));
    popup->OnClick_Tab(2);
    EXPECT_EQ(Text(popup->p_sheet().p_minLabel(0)), "40");

    popup->SetData(std::any(GameDB::character()->Find(1))); // not a CharacterData: ignored
    // The grade is still the one from the last accepted SetData. The tab click changed the numbers
    // on show, to 40 for two stars, but not the stored data, and the refused call changed neither.
    EXPECT_EQ(popup->p_characterData().characterGrade, CharacterGrade::FOUR_STAR);
    EXPECT_EQ(Text(popup->p_sheet().p_minLabel(0)), "40");
}

} // namespace
