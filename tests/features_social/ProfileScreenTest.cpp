// The profile screen as the UI manager opens it: the title and tip each page
// asks for, the "no data" text cleared on every page change, the tabs; and
// the record cells' texts over season rows (sums, rates, KDA, the best
// league's sprites), with nothing that is not a number ever shown.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LeagueRecords.h"
#include "data/records/User.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "data/tables/RadarChartDB.h"
#include "features/social/SocialRegistration.h"
#include "features/social/profile/RadarChart.h"
#include "features/social/profile/ZuUIL_Profile.h"
#include "features/social/profile/ZuUIL_ProfilePart.h"
#include "features/social/profile/ZuUIL_ProfilePart_LeagueInfo.h"
#include "features/social/profile/ZuUIL_ProfilePart_Profile.h"
#include "features/social/profile/ZuUIL_ProfilePart_SeasonRankStatistics.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/NamedPictures.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"

namespace {

using Duskwarden::Model::BattleRecord;
using Duskwarden::Model::BattleRecordDetail;
using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;
using Duskwarden::Model::User;
using Part = ZuE_UI_PART;
using Type = ZuE_PROFILE_RECORD_ITEM_TYPE;

// Asks for the state in the hierarchy, not the object's own flag, so a widget below a hidden
// parent counts as hidden. Null counts as not shown, which lets a check fail instead of crashing.
bool ProfileShown(const pf::SceneObject* object) { return object && object->ActiveInHierarchy(); }
bool ProfileShown(const pf::Component* widget) { return widget && ProfileShown(widget->gameObject()); }

// The arguments run plays, wins, kills, assists, deaths, so ProfileRow(2, 1, 3, 2, 1) is two
// plays, one win, three kills, two assists and one death. Other fields keep their defaults.
BattleRecordDetail ProfileRow(int plays, int wins, int kills, int assists, int deaths) {
    BattleRecordDetail row;
    row.playCount = plays;
    row.winCount = wins;
    row.playerKillCount = kills;
    row.assistCount = assists;
    row.deadCount = deaths;
    return row;
}

// The league rows of the shipped "LeagueTypeData.xml" as the league table.
bool ProfileLoadLeagues() {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/bundles/lobby_common/tables/LeagueTypeData.xml",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    // A file that cannot be opened reads as empty text too, so both cases end here and SetUp stops
    // the test.
    if (xml.empty()) return false;
    // The text is captured by value because the loader stays installed after this function has
    // returned. It has to be installed before the table is made: the model passed in is empty, so
    // the rows can only come from this asset.
    dwtest::CoreRoles().Resources().loadTextAsset =
        [xml](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "LeagueTypeData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(xml.begin(), xml.end());
    };
    GameDB::set_league(std::make_shared<LeagueDB>(LeagueDB::Model{}));
    // Looking up one known league shows that rows were really parsed, not merely that the file had
    // content.
    return GameDB::league()->Find(League::FOX5) != nullptr;
}

// Runs the profile screen in its own engine and lobby scene without a server. The player starts as
// RABBIT3, a herbivorous league, so tests that need a carnivorous player change the league
// themselves.
class ProfileScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The build list is static and may still hold scenes registered by an earlier test.
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.01f);
        RegisterUi();
        RegisterFeaturesSocial();
        // Creates the screens from the registered templates, so both registrations above must come
        // first.
        dwtest::InstantiateScreensFromRegisteredTemplates();
        LocalizationDB::localData.clear();
        ASSERT_TRUE(ProfileLoadLeagues());
        // The player is owned by the singleton; this pointer is good until TearDown clears it.
        player = &ZuPlayerInfo::Create();
        User user;
        user.league = League::RABBIT3;
        player->UpdateUserData(user);
        // The pages ask for their statistics when shown; offline they fail at once.
        previousApiRoot = ApiConstants::apiRoot;
        ApiConstants::apiRoot = "http://127.0.0.1:9/";
    }
    void TearDown() override {
        // The address is a global that other tests in the same program use as well.
        ApiConstants::apiRoot = previousApiRoot;
        LocalizationDB::localData.clear();
        GameDB::Clear();
        ZuPlayerInfo::Clear();
    }
    // Changes the page and runs one frame so the page has been shown. The manager keeps one
    // profile screen across page changes, so a pointer from an earlier Open stays usable.
    ZuUIL_Profile* Open(Part part) {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, part);
        engine.Step(0.01f);
        return ZuUIManager::Instance().p_profileUI();
    }

    pf::Engine engine;
    ZuPlayerInfo* player = nullptr;
    std::string previousApiRoot;
};

TEST_F(ProfileScreenTest, EachPageAppliesItsTitleAndTipAndClearsTheNoDataText) {
    // Carnivorous: a herbivorous player's rank record page shows its "no data" text instead.
    player->p_user()->league = League::FOX5;
    ZuUIL_Profile* screen = Open(Part::L_Profile_RankRecord);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->p_partRankRecord(), nullptr);
    EXPECT_TRUE(ProfileShown(screen->p_title()));
    EXPECT_TRUE(ProfileShown(screen->p_titleTipButton())) << "only the rank record page has the tip";
    ASSERT_NE(screen->p_titleLabel(), nullptr);
    EXPECT_EQ(screen->p_titleLabel()->Text(), "PROFILE_CHARACTER_RECODE_01");

    // (page, title shown, tip shown, title text)
    const struct {
        Part part;
        bool title, tip;
        const char* text;
    } pages[] = {
        {Part::L_Profile_Profile, true, false, "RANKING_TAB_01"},
        {Part::L_Profile_LeagueInfo, true, false, "RANKING_TAB_02"},
        {Part::L_Profile_RankStatistics, true, false, "PROFILE_STATISTICS_01"},
        // No title of its own: the text stays as the page before left it.
        {Part::L_Profile_RecentGames, false, false, "PROFILE_STATISTICS_01"},
    };
    // The order of the rows matters: recent games expects "PROFILE_STATISTICS_01" only because the
    // statistics page comes right before it.
    for (const auto& page : pages) {
        SCOPED_TRACE(static_cast<int>(page.part));
        // Setting the text also hides the title, so a title seen after the page change was shown
        // again by that change and is not a leftover.
        screen->SetNoData(true, "left by the page before");
        Open(page.part);
        EXPECT_EQ(screen->p_curPart(), page.part);
        EXPECT_FALSE(ProfileShown(screen->p_noDataLabel()));
        EXPECT_EQ(ProfileShown(screen->p_title()), page.title);
        EXPECT_EQ(ProfileShown(screen->p_titleTipButton()), page.tip);
        EXPECT_EQ(screen->p_titleLabel()->Text(), page.text);
    }
}

TEST_F(ProfileScreenTest, NoDataHidesTheTitleAndTheTipRaisesTheEventWithItsButton) {
    ZuUIL_Profile* screen = Open(Part::L_Profile_RankRecord);
    ASSERT_NE(screen, nullptr);
    // Replaces whatever text the page itself may have set for this herbivorous player.
    screen->SetNoData(true, "nothing yet");
    EXPECT_TRUE(ProfileShown(screen->p_noDataLabel()));
    EXPECT_EQ(screen->p_noDataLabel()->Text(), "nothing yet");
    EXPECT_FALSE(ProfileShown(screen->p_title()));

    screen->OnClickTitleTipButton(); // nobody listens: nothing happens
    pf::SceneObject* target = nullptr;
    [[maybe_unused]] auto token = screen->onShowToolTip.Add([&](pf::SceneObject* t) { target = t; });
    screen->OnClickTitleTipButton();
    // The event hands over the button's own scene object, not the screen or the label.
    EXPECT_EQ(target, screen->p_titleTipButton());
}

TEST_F(ProfileScreenTest, PressingATabOpensItsPageAndTheShownTabChangesNothing) {
    ZuUIL_Profile* screen = Open(Part::L_Profile_Profile);
    ASSERT_NE(screen, nullptr);
    // The press goes through the same page change as Open, so the old page is hidden and the new
    // one shown one frame later.
    screen->OnClickTabButton(Part::L_Profile_LeagueInfo, "BTN_LeagueInfo");
    engine.Step(0.01f);
    EXPECT_EQ(screen->p_curPart(), Part::L_Profile_LeagueInfo);
    EXPECT_TRUE(ProfileShown(screen->p_partLeagueInfo()));
    EXPECT_FALSE(ProfileShown(screen->p_partProfile()));

    // The text serves as a marker: a real page change would clear it, so finding it still shown
    // proves that the second press did nothing.
    screen->SetNoData(true, "kept");
    screen->OnClickTabButton(Part::L_Profile_LeagueInfo, "BTN_LeagueInfo");
    engine.Step(0.01f);
    EXPECT_TRUE(ProfileShown(screen->p_noDataLabel())) << "the page already shown is not opened again";
}

// Needs no screen or player, since these render functions are static and work on the rows or
// record they are given.
TEST(ProfileRecordCells, RowTotalsShowSumsRatesAndNeverANonNumber) {
    // Sums over both rows: 3 plays, 1 win, 4 kills, 2 assists, 3 deaths. The rates come from the
    // sums, not from averaging the rows: 1 / 3 is 33.33%, KDA is (4 + 2) / 3 = 2.0, kills per play
    // 4 / 3, shown as 1.3.
    const std::vector<BattleRecordDetail> threeAndOne = {ProfileRow(2, 1, 3, 2, 1), ProfileRow(1, 0, 1, 0, 2)};
    const std::vector<BattleRecordDetail> thousands = {ProfileRow(1234, 0, 0, 0, 0), ProfileRow(1, 0, 0, 0, 0)};
    // From here on the inputs have a zero divisor: no rows, no plays, no deaths. Such a rate shows
    // as zero, so five kills without a death give a KDA of "0.0", while kills per play still
    // divide, 5 / 2 = 2.5.
    const std::vector<BattleRecordDetail> none = {};
    const std::vector<BattleRecordDetail> noPlays = {ProfileRow(0, 0, 0, 0, 0)};
    const std::vector<BattleRecordDetail> noDeaths = {ProfileRow(2, 0, 5, 1, 0)};
    // (rows, type, value text)
    const struct {
        // A pointer, so that null can stand for a list that is not there; it must show the same as
        // an empty one.
        const std::vector<BattleRecordDetail>* rows;
        Type type;
        const char* value;
    } cases[] = {
        {&threeAndOne, Type::WIN, "1\n(33.33%)"},
        {&threeAndOne, Type::KDA, "2.0"},
        {&threeAndOne, Type::AVERAGE_KILL, "1.3"},
        {&threeAndOne, Type::PLAY, "3"},
        {&thousands, Type::PLAY, "1,235"},
        {nullptr, Type::PLAY, "0"},
        {&none, Type::WIN, "0\n(0.00%)"},
        {nullptr, Type::KDA, "0.0"},
        {&noPlays, Type::WIN, "0\n(0.00%)"},
        {&noPlays, Type::AVERAGE_KILL, "0.0"},
        {&noDeaths, Type::KDA, "0.0"},
        {&noDeaths, Type::AVERAGE_KILL, "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        std::string value;
        switch (c.type) {
        case Type::WIN: value = ZuUIL_ProfilePart::RenderWin(c.rows).value; break;
        case Type::KDA: value = ZuUIL_ProfilePart::RenderKDA(c.rows).value; break;
        case Type::AVERAGE_KILL: value = ZuUIL_ProfilePart::RenderAverageKill(c.rows).value; break;
        // Only PLAY gets here. A new type in the table needs its own case, or it would be compared
        // with the play count.
        default: value = ZuUIL_ProfilePart::RenderPlay(c.rows).value; break;
        }
        EXPECT_EQ(value, c.value);
    }
    // The rank text is looked up under this key, and the template gives the number its ending.
    LocalizationDB::localData["{0}위"] = "{0}th";
    BattleRecord record;
    // The average rank is rounded, 4.6 to 5, unlike the radar table's values, which are cut.
    // Without a record the cell is a plain "0.0" with no ending.
    record.averageRank = 4.6f;
    record.characterKill = 12345;
    EXPECT_EQ(ZuUIL_ProfilePart::RenderAverageRank(&record).value, "5th");
    EXPECT_EQ(ZuUIL_ProfilePart::RenderAverageRank(nullptr).value, "0.0");
    EXPECT_EQ(ZuUIL_ProfilePart::RenderTotalKill(&record).value, "12,345");
    EXPECT_EQ(ZuUIL_ProfilePart::RenderTotalKill(nullptr).value, "0");
    // No fixture cleans up after this test, so the shared strings are cleared here.
    LocalizationDB::localData.clear();
}

TEST_F(ProfileScreenTest, BestLeagueCellFallsBackToTheCurrentLeagueAndShowsUnrankedDuringPlacement) {
    BattleRecord record;
    // Zero points mean that there is no best league yet, so the cell takes the player's current
    // one, RABBIT3.
    record.bestLeaguePoint = 0;
    const LeagueDB* leagues = GameDB::league();
    const auto current = ZuUIL_ProfilePart::RenderTopRank(&record);
    EXPECT_EQ(current.iconSprite, LeagueExtension::GetIconName(League::RABBIT3));
    EXPECT_EQ(current.numberSprite, leagues->Find(League::RABBIT3)->GetLevelMarkSprite());
    EXPECT_EQ(ZuUIL_ProfilePart::RenderTopRank(nullptr), current) << "no record: the current league too";

    // The upper limit still belongs to its league: exactly that many points give FOX5, not the
    // league after it.
    record.bestLeaguePoint = leagues->Find(League::FOX5)->p_rankPointUpperLimit();
    const auto best = ZuUIL_ProfilePart::RenderTopRank(&record);
    EXPECT_EQ(best.iconSprite, LeagueExtension::GetIconName(League::FOX5));
    EXPECT_EQ(best.numberSprite, leagues->GetLevelMarkSprite(League::FOX5));

    User carnivorous;
    carnivorous.league = League::FOX5;
    player->UpdateUserData(carnivorous);
    // Three games puts the carnivorous player in placement. The record still holds the FOX5 best
    // from above, so this shows that placement wins over a best league.
    player->p_carnivorousTenPlay = 3;
    const auto placing = ZuUIL_ProfilePart::RenderTopRank(&record);
    EXPECT_EQ(placing.iconSprite, LeagueExtension::GetIconName(League::NONE));
    EXPECT_EQ(placing.numberSprite, "");
}

TEST_F(ProfileScreenTest, ACellOfNoKindHidesAndACellKindShowsIt) {
    ZuUIL_Profile* screen = Open(Part::L_Profile_Profile);
    ASSERT_NE(screen, nullptr);
    auto* item = ZuUIManager::Instance().CreateUI<ZuUIL_ProfileRecordItem>(screen->p_partProfile()->gameObject(),
                                                                           ZuUIL_ProfileRecordItem::TEMPLATE_NAME);
    ASSERT_NE(item, nullptr);
    item->Init();
    ZuUIL_ProfilePart* page = screen->p_partProfile();
    // Puts one row straight into the page's cache, which RenderRecordItem reads, so no server
    // answer is needed. KDA is (4 + 2) / 3 = 2.0.
    page->_cachingRecordDetailList = std::vector<BattleRecordDetail>{ProfileRow(3, 1, 4, 2, 3)};
    page->RenderRecordItem(item, Type::KDA);
    EXPECT_TRUE(item->gameObject()->ActiveSelf());
    EXPECT_EQ(item->p_countLabel()->Text(), "2.0");
    EXPECT_EQ(item->p_titleLabel()->Text(), "KDA");
    // Comes after the KDA call on purpose: the cell was active, so it is this call that hides it.
    page->RenderRecordItem(item, Type::NONE);
    EXPECT_FALSE(item->gameObject()->ActiveSelf());
}

// Minutes are the whole seconds divided by 60 with no hour part: 3900 / 60 = 65. Both parts are
// padded to two digits, so 59 gives "00:59".
TEST(ProfileSurvivalText, MinutesKeepTheHoursAndSecondsAreTwoDigits) {
    // (seconds, text)
    const std::pair<int, const char*> cases[] = {{754, "12:34"}, {3900, "65:00"}, {59, "00:59"}, {0, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ZuProfileSurvivalText(seconds), text) << seconds;
}

// A chart on its own, without the profile screen: five texture children and ranges for FOX5 only,
// so any other league is one without ranges.
class ProfileRadarChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.01f);
        RadarChartDB::Model ranges;
        // Each axis runs from 0 to 100 here, which lets a value be read as a percentage. Mastery
        // is the exception, as the chart starts that axis at 55.
        for (const char* name : {"Level", "Mastery", "AliveTime", "Damage", "KillMob"})
            ranges.radarMinMax.push_back({name, League::FOX5, 0, 100});
        GameDB::set_radarChart(std::make_shared<RadarChartDB>(ranges));
        pf::SceneObject* root = pf::SceneObject::Create("Chart");
        // The children have to exist before the chart is added, because its texture list is
        // already filled when the first test line reads it.
        for (int i = 0; i < 5; ++i)
            pf::CreateChild(*root, ("T" + std::to_string(i)).c_str())->AddComponent<pf::ui::TextureWidget>();
        chart = root->AddComponent<RadarChart>();
    }
    void TearDown() override { GameDB::Clear(); }
    void Grow() {
        // 30 steps of 0.05 s make 1.5 s, enough for the axes to reach their final length.
        for (int i = 0; i < 30; ++i) engine.Step(0.05f);
    }
    int Width(int i) const { return chart->textures[i]->Width(); }
    int Height(int i) const { return chart->textures[i]->Height(); }

    pf::Engine engine;
    RadarChart* chart = nullptr;
};

TEST_F(ProfileRadarChartTest, AxesReachTheirShareOfTheLengthCappedAtOneAndThreeEighths) {
    ASSERT_EQ(chart->textures.size(), 5u);
    Duskwarden::Model::UserRadarInfo info;
    info.league = League::FOX5;
    // An axis is its share of the range times the full length, 200 for this size, with the share
    // held at 1.375, thus 275 at most. Mastery counts from 55: (145 - 55) / 45 = 2, held at 275.
    // Play time 50 of 100 gives 100, and mob kills 150 of 100 give 1.5, also held at 275.
    info.avgLevel = 100;        // the maximum: the full axis
    info.avgMastery = 55 + 90;  // twice the mastery axis's 45: held at the cap
    info.avgPlaySec = 50;       // half
    info.avgPlayerDamage = 0;   // nothing
    info.avgMobKillCount = 150; // one and a half: held at the cap
    chart->SetData(RadarChart::ChartType::My, RadarChart::RadarSize::RankHistroy, info);
    engine.Step(0.05f);
    // Checked after a single frame; Grow would hide a chart that jumps to its size.
    EXPECT_LT(Width(0), 200) << "the axis grows, not jumps";
    Grow();
    // Triangle i: width along axis i, height along axis i + 1.
    EXPECT_EQ(Width(0), 200);
    EXPECT_EQ(Width(1), 275);
    EXPECT_EQ(Width(2), 100);
    EXPECT_LE(Width(3), 2) << "no damage: the axis stays at its least";
    EXPECT_EQ(Width(4), 275);
    // The polygon closes on itself: the last triangle's height is axis 0 again, 200, and triangle
    // 0's height is axis 1, 275.
    EXPECT_EQ(Height(4), 200);
    EXPECT_EQ(Height(0), 275);
    EXPECT_EQ(chart->textures[0]->Depth(), 5);

    // The second size has a full length of 173. Level is held at 1.375 * 173 = 237.875, cut to
    // 237, and mastery 40 lies below 55, so its axis falls to the least instead of going negative.
    info.avgLevel = 200; // twice the maximum
    info.avgMastery = 40; // below the axis's start
    chart->SetData(RadarChart::ChartType::LeagueAverage, RadarChart::RadarSize::SeasonReview, info);
    Grow();
    EXPECT_EQ(Width(0), static_cast<int>(1.375f * 173));
    EXPECT_LE(Width(1), 2);
    // The league average sits at depth 4, one below the player's own polygon at 5.
    EXPECT_EQ(chart->textures[0]->Depth(), 4);

    // Without ranges no share can be worked out, so even a level of 200 shrinks the axis from 237
    // back to its least.
    info.league = League::FOX4; // no ranges for this league
    chart->SetData(RadarChart::ChartType::LeagueAverage, RadarChart::RadarSize::RankHistroy, info);
    Grow();
    EXPECT_LE(Width(0), 2);
}

TEST_F(ProfileRadarChartTest, EachPolygonDrawsTheChartsOwnPictureOfIt) {
    // Held for the whole test and made before any SetData, so that the textures the chart loads
    // can be traced back to their names.
    const dwtest::NamedPictures pictures;
    pf::SceneObject* root = pf::SceneObject::Create("Chart2");
    // One child is enough here; the chart also works with fewer than five textures.
    pf::CreateChild(*root, "T0")->AddComponent<pf::ui::TextureWidget>();
    RadarChart* own = root->AddComponent<RadarChart>();
    Duskwarden::Model::UserRadarInfo info;
    info.league = League::FOX5;
    const std::vector<std::pair<RadarChart::ChartType, const char*>> cases = {
        {RadarChart::ChartType::LeagueAverage, RadarChart::LEAGUE_TEXTURE},
        {RadarChart::ChartType::My, RadarChart::MY_TEXTURE}};
    for (const auto& [type, picture] : cases) {
        SCOPED_TRACE(picture);
        // The same chart is used for both types, so the second round also shows that the picture
        // is exchanged and not kept from the first.
        own->SetData(type, RadarChart::RadarSize::RankHistroy, info);
        EXPECT_EQ(dwtest::NamedPictures::NameOf(own->textures[0]->MainTexture()), picture);
    }
}

TEST_F(ProfileRadarChartTest, TheComparisonTableStartsEmptyAndWritesThousandsAndClocks) {
    pf::SceneObject* root = pf::SceneObject::Create("History");
    pf::SceneObject* tableObject = pf::CreateChild(*root, "Table");
    // Builds the widgets and puts the table component on the given object, which is why it is
    // fetched from there afterwards.
    ZuUIL_ProfileLeagueHistory::BuildTable(*tableObject);
    auto* table = tableObject->GetComponent<ZuUIL_ProfileLeagueHistory>();
    ASSERT_NE(table, nullptr);
    // Side 0 is the league and side 1 the player; the five values are level, mob kills, player
    // damage, survival time and mastery rank. An absent label gives "?", so the comparison fails
    // with readable text instead of a null access.
    const auto side = [&](int s) {
        std::vector<std::string> texts;
        for (int i = 0; i < 5; ++i) texts.push_back(table->p_value(s, i) ? table->p_value(s, i)->Text() : "?");
        return texts;
    };
    EXPECT_EQ(side(0), (std::vector<std::string>{"0", "0", "0", "00:00", "F"}));
    EXPECT_EQ(side(1), side(0));

    Duskwarden::Model::UserRadarInfo league, mine;
    // Level and damage are cut to whole numbers, 12.9 to "12" and 12345.6 to "12,345". The
    // player's side sets only the play time, so its other values must look as they did at the
    // start.
    league.avgLevel = 12.9f;
    league.avgMobKillCount = 3;
    league.avgPlayerDamage = 12345.6f;
    league.avgPlaySec = 754;
    mine.avgPlaySec = 3900;
    table->SetData(league, mine);
    EXPECT_EQ(side(0), (std::vector<std::string>{"12", "3", "12,345", "12:34", league.GetMasteryRank()}));
    EXPECT_EQ(side(1), (std::vector<std::string>{"0", "0", "0", "65:00", "F"}));
    // Closed first and then opened, so the flag is seen to go both ways whatever SetData left it
    // at.
    table->Close();
    EXPECT_FALSE(table->IsOpend());
    table->Open();
    EXPECT_TRUE(table->IsOpend());
}

} // namespace
