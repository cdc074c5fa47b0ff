// The profile screen's recent games page: the list the development server's
// statistics send (devserver/routes/statistics.py: the sample's battles, or a
// list set for the player), the empty list's "no data" text, and the items
// filled from hand-made battles: placings and their colours (reused items
// included), survival times past the hour, the cause of death, the slots of
// the equipment and the bag, the unfolding panel filled once, the fold on
// leaving the page, and a slot's tooltip.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ZuConstants.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/BattleRecords.h"
#include "data/records/VeteranGrade.h"
#include "data/tables/BattleDB.h"
#include "data/tables/GameDB.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "features/social/SocialRegistration.h"
#include "features/social/ZuStatisticsManager.h"
#include "features/social/profile/ZuUIL_Profile.h"
#include "features/social/profile/ZuUIL_ProfilePart_RecentGames.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/TimeZone.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/features_social/SocialScreenTest.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::BattleHistory;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::UnitType;
using Duskwarden::Model::WeaponTypeExtension;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

// Looks at the parents too, so a widget on a hidden page counts as hidden even if its own flag is
// on. A null widget is hidden.
bool RecentShown(const pf::Component* widget) { return widget && widget->gameObject()->ActiveInHierarchy(); }
// A missing label gives a text that no case expects, so the check fails with a readable message
// and not with a crash.
std::string RecentText(const pf::ui::Label* label) { return label ? label->Text() : std::string("<none>"); }

// All other fields keep their defaults, so a battle made here has no items, no killer and no team
// scores unless the test adds them.
BattleHistory RecentBattle(PlayMode mode, int rank) {
    BattleHistory battle;
    battle.gameMode = static_cast<int>(mode);
    battle.rank = rank;
    return battle;
}

// The slot codes in slot order (0 for an empty slot).
std::vector<std::int32_t> RecentCodes(const std::vector<pf::Ref<ZuUIL_ProfileEquipmentItem>>& slots) {
    std::vector<std::int32_t> codes;
    // A slot without a widget gives -1, which keeps it apart from an empty slot's 0.
    for (const auto& slot : slots) codes.push_back(slot ? slot->p_bindItemCode() : -1);
    return codes;
}

// Gives the page a small text table, a table of eight items and a fresh user. Battles then come
// either from the server, through SetHistories and Open, or by hand through OpenWith.
class RecentGamesPageTest : public dwtest::SocialScreenTest {
protected:
    void SetUp() override {
        SocialScreenTest::SetUp();
        // The statistics manager is shared between tests. A list left in it would end the wait in
        // OpenWith before this user's own reply.
        ZuStatisticsManager::Instance().ClearCaching();
        LocalizationDB::localData.clear();
        // The keys are the game's own texts, given short English ones here. A key that is not
        // listed is shown as it stands, so expectations such as "18인 참여" are the key with its
        // number filled in.
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"{0}분 {1}초 생존", "{0}m {1}s"},
                 {"최종 {0}위", "#{0}"},
                 {"승리", "Win"},
                 {"무승부", "Draw"},
                 {"패배", "Loss"},
                 {"TOURNAMENT_11", "Tournament {0}"},
                 {"TOURNAMENT_FINAL", "final"},
                 {"TOURNAMENT_PRELIMINARY", "heat"},
                 {"도움", "Assists"},
                 {"데스", "Deaths"},
                 {"몬스터 {0}에게 사망", "Killed by a {0}"},
                 {"유저 {0}에게 사망", "Killed by {0}"},
                 {"Concept/Monster_Name/BEAR", "bear"},
                 {"숙련도", "Mastery"},
                 {"PROFILE_RECORD_EMPTYDATA_03", "No games yet"},
                 {"Item/Name/101101", "Kitchen knife"},
             })
            LocalizationDB::localData[key] = text;
        // Item rows take their names when the table is built: texts first.
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(R"({"items":[
            {"cod":101101,"itp":8,"igd":3,"wpt":1},{"cod":101102,"itp":8,"igd":1,"wpt":1},
            {"cod":201101,"itp":1,"igd":1},{"cod":201102,"itp":2,"igd":1},{"cod":201103,"itp":3,"igd":1},
            {"cod":201104,"itp":4,"igd":1},{"cod":201105,"itp":5,"igd":1},{"cod":301201,"itp":6,"igd":1}]})")));
        SignInFreshUser();
    }
    void TearDown() override {
        ZuStatisticsManager::Instance().ClearCaching();
        LocalizationDB::localData.clear();
        // Only one test sets a zone. Resetting it here also covers a test that an assertion ended
        // early.
        pf::TimeZone::SetLocal(nullptr);
        // Drops the item table and the battle table that one of the tests adds, so the next test
        // starts without them.
        GameDB::Clear();
        RestSessionTest::TearDown();
    }

    // Goes by way of the league page, so that the recent games page is left and entered again on
    // each call, also when it is already open. Tests that call this in a loop rely on it.
    ZuUIL_ProfilePart_RecentGames* Open() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_LeagueInfo);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_RecentGames);
        engine.Step(0.01f);
        ZuUIL_Profile* screen = ZuUIManager::Instance().p_profileUI();
        // Null if the profile screen did not open, so callers check the result first.
        return screen ? screen->p_partRecentGames() : nullptr;
    }
    // Takes a JSON array as text. "[]" sets an empty history, whereas a user without a set list
    // gets the sample battles. Call it before the page is opened.
    void SetHistories(const std::string& listJson) {
        dwtest::DevControl(*server, "/_dev/statistics/state",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "histories": )" + listJson + "}");
    }
    // The page with the server's (here empty) list answered, then the battles put in by hand.
    ZuUIL_ProfilePart_RecentGames* OpenWith(const std::vector<BattleHistory>& battles) {
        SetHistories("[]");
        ZuUIL_ProfilePart_RecentGames* page = Open();
        if (!page) return nullptr;
        // The reply has to be in before the battles are set by hand, or the server's empty list
        // could replace them afterwards. An empty list counts as a value here, so the wait ends
        // with it.
        if (!StepUntil([&] { return ZuStatisticsManager::Instance().p_battleHistoryList().has_value(); }))
            return nullptr;
        page->SetBattleHistory(battles);
        return page;
    }
    // Steps in slices of 0.05 s until the given time is covered. 0.5 takes ten steps, or one more
    // if rounding leaves the sum just short.
    void Animate(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) engine.Step(0.05f);
    }
};

// No list is set for this user, so the server answers with its sample.
TEST_F(RecentGamesPageTest, TheServersBattlesAreListedInTheirOrderUnderTheHint) {
    ZuUIL_ProfilePart_RecentGames* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(StepUntil([&] { return page->p_recentItemList().size() == 2; }));
    const auto& items = page->p_recentItemList();
    // The sample: rank 1 for 1260 s, then rank 7 for 3905 s (an hour and five minutes).
    EXPECT_EQ(RecentText(items[0]->_rankScoreLabel), "#1");
    EXPECT_EQ(RecentText(items[1]->_rankScoreLabel), "#7");
    // 1260 s are 21 minutes with no seconds left over, and 3905 s are 65 minutes and 5 seconds, as
    // the text has no place for hours.
    EXPECT_EQ(RecentText(items[0]->_battleTimeLabel), "21m 0s");
    EXPECT_EQ(RecentText(items[1]->_battleTimeLabel), "65m 5s") << "the hour stays in the minutes";
    EXPECT_TRUE(page->p_descObject()->ActiveInHierarchy());
    // This key has no text in the table above, so it is shown unchanged.
    EXPECT_EQ(page->p_descObject()->GetComponent<pf::ui::Label>()->Text(), "터치하면 상세 정보를 볼 수 있습니다.");
    EXPECT_TRUE(RecentShown(page->p_scrollView()));
    // The "no data" label belongs to the profile screen around the page, so it is looked up there.
    EXPECT_FALSE(RecentShown(ZuUIManager::Instance().p_profileUI()->p_noDataLabel()));
}

TEST_F(RecentGamesPageTest, AnEmptyHistoryShowsTheNoDataTextAndHidesTheListAndTheHint) {
    SetHistories("[]");
    ZuUIL_ProfilePart_RecentGames* page = Open();
    ASSERT_NE(page, nullptr);
    ZuUIL_Profile* screen = ZuUIManager::Instance().p_profileUI();
    // The label appears only once the empty reply has been handled, which makes it the sign that
    // the remaining checks can be read.
    ASSERT_TRUE(StepUntil([&] { return RecentShown(screen->p_noDataLabel()); }));
    EXPECT_EQ(screen->p_noDataLabel()->Text(), "No games yet");
    EXPECT_FALSE(page->p_descObject()->ActiveInHierarchy());
    EXPECT_FALSE(RecentShown(page->p_scrollView()));
    EXPECT_TRUE(page->p_recentItemList().empty());
}

TEST_F(RecentGamesPageTest, AFailedRequestLeavesThePageAsItWas) {
    // Makes the server answer this user's histories request with error code 9999.
    dwtest::DevControl(*server, "/_dev/statistics/state",
                       R"({"userNum": )" + std::to_string(userNum) + R"(, "fail": {"/users/)" + std::to_string(userNum) +
                           R"(/histories": 9999}})");
    ZuUIL_ProfilePart_RecentGames* page = Open();
    ASSERT_NE(page, nullptr);
    // Hidden by hand, because otherwise a hint that was already on could not be told from one
    // switched on by the reply.
    page->p_descObject()->SetActive(false);
    // The user is fresh, so the first request for this path brings the count to one.
    ASSERT_TRUE(StepUntil([&] { return Received("/users/" + std::to_string(userNum) + "/histories") == 1; }));
    // Leaves time for the failure to reach the page before checking that nothing has changed.
    Animate(0.2f);
    EXPECT_FALSE(page->p_descObject()->ActiveSelf()) << "the hint is shown only with a reply";
    EXPECT_TRUE(page->p_recentItemList().empty());
    // A failed request must not look like an empty history.
    EXPECT_FALSE(RecentShown(ZuUIManager::Instance().p_profileUI()->p_noDataLabel()));
}

// Items are reused from one list to the next, so each case has to set or hide every part that the
// battle before it may have filled.
TEST_F(RecentGamesPageTest, EachPlacingHasItsTextsAndColourAndAReusedItemKeepsNoneOfTheBattleBefore) {
    const pf::Color win = pf::Color::FromColor32(ZuConstants::Colors::WIN_RANK_LABEL);
    const pf::Color plain = pf::Color::FromColor32(ZuConstants::Colors::DEFAULT_RANK_LABEL);
    auto events = std::make_unique<dwtest::EventsDouble>();
    // The page takes the number of stages from the lobby's events. With three stages, a battle of
    // stage 3 is the final and one of stage 1 a heat.
    events->tournamentSummary = [] {
        TournamentApi::TournamentSummary summary;
        summary.modeSetting.maxStage = 3;
        return std::optional(summary);
    };
    dw::SetRole<dw::LobbyEvents>(std::move(events));

    // Team scores are padded to two digits, each in its team's colour: 12 and 7 read 12 and 07,
    // and a battle without scores reads 00 on both sides.
    BattleHistory wonTeam = RecentBattle(PlayMode::TEAM, 1);
    wonTeam.redTeamScore = 12;
    wonTeam.blueTeamScore = 7;
    BattleHistory finalStage = RecentBattle(PlayMode::TOURNURMENT, 2);
    finalStage.tournamentStage = 3;
    BattleHistory heat = RecentBattle(PlayMode::TOURNURMENT, 9);
    heat.tournamentStage = 1;
    // (battle, team label shown, team label, rank label, rank colour)
    const struct {
        BattleHistory battle;
        bool teamShown;
        std::string team, rank;
        pf::Color colour;
    } cases[] = {
        {wonTeam, true, "[B24142]12[-] : [0D7B90]07[-]", "Win", win},
        {RecentBattle(PlayMode::TEAM_PRIVATE, 5), true, "[B24142]00[-] : [0D7B90]00[-]", "Draw", plain},
        {RecentBattle(PlayMode::TEAM, 10), true, "[B24142]00[-] : [0D7B90]00[-]", "Loss", plain},
        {RecentBattle(PlayMode::TEAM, 3), true, "[B24142]00[-] : [0D7B90]00[-]", "???", plain},
        {finalStage, true, "Tournament final", "#2", plain},
        {heat, true, "Tournament heat", "#9", plain},
        {RecentBattle(PlayMode::RANK, 4), false, "", "#4", plain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        // The first item shows the won team battle before each case, so a
        // case that kept anything of it would show it.
        ZuUIL_ProfilePart_RecentGames* page = OpenWith({wonTeam});
        ASSERT_NE(page, nullptr);
        // The second list goes into the same page, so its battle lands in the item that has just
        // shown the win.
        page->SetBattleHistory({c.battle});
        ZuUIL_ProfileRecentItem* item = page->p_recentItemList().at(0).Get();
        EXPECT_EQ(RecentShown(item->_teamScoreLabel), c.teamShown);
        // The text of a hidden label is not compared, since nobody sees it.
        if (c.teamShown) {
            EXPECT_EQ(RecentText(item->_teamScoreLabel), c.team);
        }
        EXPECT_EQ(RecentText(item->_rankScoreLabel), c.rank);
        EXPECT_EQ(item->_rankScoreLabel->GetColor(), c.colour);
    }
}

TEST_F(RecentGamesPageTest, TheTagTheDateAndTheSurvivalTimeOfABattle) {
    // A fixed zone keeps the expected date the same on every machine. 20:05 UTC on 31 December
    // plus nine hours is 05:05 on 1 January, so the day, the month and the year all change.
    pf::TimeZone::SetLocal(pf::TimeZone::FixedOffset(pf::TimeSpan::FromHours(9), "UTC+9"));
    BattleHistory promotion = RecentBattle(PlayMode::RANK, 2);
    // The promotion flag is what gives the item its tag. The tag's key has no text here and is
    // shown as it stands.
    promotion.upgrade = true;
    // The time is marked as UTC, so the label's local time must come from a conversion.
    promotion.battleDtm = pf::DateTime(2026, 12, 31, 20, 5, 0, pf::DateTimeKind::Utc);
    // (survival seconds, text)
    const std::pair<std::int64_t, std::string> times[] = {
        {907, "15m 7s"}, {754, "12m 34s"}, {3900, "65m 0s"}, {59, "0m 59s"}, {-5, "0m 0s"}};
    // Declared outside the loop, because the date and the tag are checked once, on the page the
    // last case leaves open.
    ZuUIL_ProfilePart_RecentGames* page = nullptr;
    // 907 s are 15 minutes and 7 seconds, and 754 s are 12 minutes and 34. A negative time is
    // shown as zero, not as -5.
    for (const auto& [seconds, text] : times) {
        SCOPED_TRACE(seconds);
        promotion.playTimeSeconds = seconds;
        page = OpenWith({promotion});
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(RecentText(page->p_recentItemList().at(0)->_battleTimeLabel), text);
    }
    ZuUIL_ProfileRecentItem* item = page->p_recentItemList().at(0).Get();
    EXPECT_EQ(RecentText(item->_battleDateLabel), "2027-01-01 05:05") << "the local day and time";
    EXPECT_EQ(RecentText(item->_tagLabel), "Promotion_System_01");
    // The size is asserted first, since the loop below would check nothing on an empty list.
    ASSERT_EQ(item->_tagSpriteList.size(), 2u) << "every background of the tag";
    for (const pf::ui::Sprite* sprite : item->_tagSpriteList)
        EXPECT_EQ(sprite->GetColor(), pf::Color::FromColor32(ZuConstants::Colors::RANK_TAG));
}

TEST_F(RecentGamesPageTest, TheCauseOfDeathByModeAndKiller) {
    // A team battle shows assists and deaths where the others name the killer, so the nickname set
    // here must not appear.
    BattleHistory team = RecentBattle(PlayMode::TEAM, 10);
    team.assistCount = 2;
    team.deadCount = 3;
    team.killerNickname = "ignored in a team battle";
    BattleHistory animal = RecentBattle(PlayMode::NORMAL, 5);
    // For an animal the nickname field holds a text key, which is translated to "bear" before it
    // goes into the sentence.
    animal.killerNickname = "Concept/Monster_Name/BEAR";
    animal.killerUnitType = UnitType::MONSTER;
    BattleHistory player = RecentBattle(PlayMode::NORMAL, 5);
    // A player's name may contain the label's own colour markup. The opening bracket is written as
    // "[[]", so that the label prints the name and does not colour the text after it.
    player.killerNickname = "[FF0000]Wren";
    player.killerUnitType = UnitType::CHARACTER;
    // Without a killer the cause of death stays empty.
    BattleHistory alive = RecentBattle(PlayMode::NORMAL, 1);
    // (battle, cause of death)
    const std::pair<BattleHistory, std::string> cases[] = {
        {team, "Assists : 2\nDeaths : 3"},
        {animal, "Killed by a bear"},
        {player, "Killed by [[]FF0000]Wren"},
        {alive, ""},
    };
    for (const auto& [battle, text] : cases) {
        SCOPED_TRACE(text);
        ZuUIL_ProfilePart_RecentGames* page = OpenWith({battle});
        ASSERT_NE(page, nullptr);
        ZuUIL_ProfileRecentItem* item = page->p_recentItemList().at(0).Get();
        // The panel is filled when it unfolds, so the item has to be touched before the text is
        // read. OpenWith enters the page anew and leaving it folds the items, so this one touch
        // unfolds in every case.
        item->OnClickItem();
        EXPECT_EQ(RecentText(item->p_detailExtension()->_deadReasonLabel), text);
    }
}

TEST_F(RecentGamesPageTest, TheSlotsShowTheirCodesAndABagShowsAtMostSix) {
    BattleHistory battle = RecentBattle(PlayMode::NORMAL, 3);
    battle.weapon = 101101;
    battle.head = 201101;
    battle.arm = 999999; // no such item
    battle.chest = 201103;
    // 0 means that nothing was worn, and it ends up the same as the unknown code above: an empty
    // slot.
    battle.leg = 0;
    battle.trinket = 201105;
    // Eight items, two more than the panel has slots for.
    battle.inventoryItems = {101101, 101102, 201101, 201102, 201103, 201104, 201105, 301201};
    BattleHistory smallBag = battle;
    smallBag.inventoryItems = {301201, 201102};

    ZuUIL_ProfilePart_RecentGames* page = OpenWith({battle, smallBag});
    ASSERT_NE(page, nullptr);
    ZuUIL_ProfileRecentItem* first = page->p_recentItemList().at(0).Get();
    // The slots have a fixed order and empty ones stay in place, so the trinket is always the
    // sixth, however many pieces are missing.
    EXPECT_EQ(RecentCodes(first->p_equipmentItemList()),
              (std::vector<std::int32_t>{101101, 201101, 0, 201103, 0, 201105}))
        << "weapon, head, arm, chest, leg, trinket; a code without a row is an empty slot";
    for (const auto& slot : first->p_equipmentItemList()) {
        SCOPED_TRACE(slot->p_bindItemCode());
        // The picture's object is switched off for code 0 and on for the others, checked for both
        // kinds in one battle.
        EXPECT_EQ(slot->p_equipmentTexture()->gameObject()->ActiveSelf(), slot->p_bindItemCode() != 0)
            << "an empty slot shows no empty picture";
    }
    first->OnClickItem();
    ZuUIL_ProfileRecentItemExtension* panel = first->p_detailExtension();
    // The unfolded panel repeats the item's equipment row, gaps included.
    EXPECT_EQ(RecentCodes(panel->p_equipmentItemList()), RecentCodes(first->p_equipmentItemList()));
    // The first six are kept in the bag's order, so 201105 and 301201 are left out.
    EXPECT_EQ(RecentCodes(panel->p_inventoryItemList()),
              (std::vector<std::int32_t>{101101, 101102, 201101, 201102, 201103, 201104}));

    // A bag of two fills the first two slots and leaves the other four at 0.
    ZuUIL_ProfileRecentItem* second = page->p_recentItemList().at(1).Get();
    second->OnClickItem();
    EXPECT_EQ(RecentCodes(second->p_detailExtension()->p_inventoryItemList()),
              (std::vector<std::int32_t>{301201, 201102, 0, 0, 0, 0}));
}

// Folding by touch is animated and keeps the panel's texts, while leaving the page folds without
// animation and marks the panel as not yet filled.
TEST_F(RecentGamesPageTest, TwoTouchesUnfoldAndFoldAndThePanelIsFilledOnlyOnce) {
    BattleHistory battle = RecentBattle(PlayMode::NORMAL, 2);
    battle.players = 18;
    ZuUIL_ProfilePart_RecentGames* page = OpenWith({battle});
    ASSERT_NE(page, nullptr);
    ZuUIL_ProfileRecentItem* item = page->p_recentItemList().at(0).Get();
    ZuUIL_ProfileRecentItemExtension* panel = item->p_detailExtension();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf()) << "folded at first";
    // The folded scale is set from the start, so the first unfolding has something to grow from.
    EXPECT_EQ(panel->transform()->LocalScale(), ZuUIL_ProfileRecentItemExtension::DESELECT_SCALE);

    item->OnClickItem();
    EXPECT_TRUE(item->p_isSelected());
    EXPECT_TRUE(item->p_isDetailInit());
    EXPECT_TRUE(panel->gameObject()->ActiveSelf());
    EXPECT_EQ(RecentText(panel->_playerCountLabel), "18인 참여");
    // Half a second is enough for the unfolding to end; reading the scale straight after the touch
    // would catch it on the way.
    Animate(0.5f);
    EXPECT_FLOAT_EQ(panel->transform()->LocalScale().x, 1.f) << "the unfolding has played";

    // A mark that a second filling would overwrite, which makes it visible whether the panel is
    // filled again.
    panel->_playerCountLabel->SetText("kept");
    item->OnClickItem();
    Animate(0.5f);
    EXPECT_FALSE(item->p_isSelected());
    EXPECT_FLOAT_EQ(panel->transform()->LocalScale().x, 0.f);
    item->OnClickItem();
    EXPECT_EQ(RecentText(panel->_playerCountLabel), "kept") << "filled only on the first unfolding";

    // Leaving the page folds every item at once; the next unfolding fills again.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_LeagueInfo);
    // No frame is stepped after the page change, so these checks hold only if the fold takes
    // effect within the change itself.
    EXPECT_FALSE(item->p_isSelected());
    EXPECT_FALSE(item->p_isDetailInit());
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    EXPECT_EQ(panel->transform()->LocalScale(), ZuUIL_ProfileRecentItemExtension::DESELECT_SCALE);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_RecentGames);
    Animate(0.2f);
    item->OnClickItem();
    // The mark "kept" is gone, so the panel was filled anew after the page had been left.
    EXPECT_EQ(RecentText(panel->_playerCountLabel), "18인 참여");
}

TEST_F(RecentGamesPageTest, TheDetailFiguresAndTheBestMasteryWithAndWithoutAGrade) {
    BattleDB::Model model;
    // Grades start at a mastery of 0 for F and 300 for C, and only the blade has rows. The team
    // column is twice as high, so a mastery of 320 is a C here but would be an F if a normal
    // battle were read against the team values.
    for (const auto& [grade, from] : {std::pair{VeteranGrade::F, 0.f}, std::pair{VeteranGrade::C, 300.f}}) {
        CharacterMasteryRankData row;
        row.weaponType = ZuE_WEAPON_TYPE::BLADE;
        row.grade = grade;
        row.familiarityExp = from;
        row.teamFamiliarityExp = from * 2;
        model.battleData.masteryRanks.push_back(row);
    }
    // The table has to be in place before the panel is filled, as the grade is looked up then.
    GameDB::set_battle(std::make_shared<BattleDB>(model));
    BattleHistory blade = RecentBattle(PlayMode::NORMAL, 3);
    blade.playerKill = 4;
    blade.monsterKill = 11;
    blade.playerHitDamage = 1234.9f;
    blade.monsterHitDamage = 55.5f;
    blade.characterLevel = 14;
    // Attack is rounded and grouped, so 1234.5 reads 1,235, while the damage of 1234.9 above is
    // cut to 1234. The two kinds of figures must not share one formatting.
    blade.offence = 1234.5f;
    blade.defence = 88.f;
    blade.gunFamiliarity = 320.f;
    blade.bladeFamiliarity = 320.f; // a tie keeps the earlier: the gun, which has no rows
    blade.bowFamiliarity = 100.f;
    BattleHistory bladeOnly = blade;
    // Without the gun the blade's 320 is the highest mastery, ahead of the bow's 100.
    bladeOnly.gunFamiliarity = 0.f;

    ZuUIL_ProfilePart_RecentGames* page = OpenWith({bladeOnly, blade});
    ASSERT_NE(page, nullptr);
    ZuUIL_ProfileRecentItem* item = page->p_recentItemList().at(0).Get();
    item->OnClickItem();
    ZuUIL_ProfileRecentItemExtension* panel = item->p_detailExtension();
    EXPECT_EQ(RecentText(panel->_playerKillLabel), "플레이어 킬: 4");
    EXPECT_EQ(RecentText(panel->_monsterKillLabel), "야생동물 킬: 11");
    EXPECT_EQ(RecentText(panel->_playerAttackLabel), "플레이어에게 가한 데미지: 1234") << "truncated";
    EXPECT_EQ(RecentText(panel->_monsterAttackLabel), "야생동물에게 가한 데미지: 55");
    EXPECT_EQ(RecentText(panel->_levelLabel), "14 레벨");
    EXPECT_EQ(RecentText(panel->_attackDamageLabel), "공격 1,235");
    EXPECT_EQ(RecentText(panel->_defenseLabel), "방어 88");
    // 320 lies past the 300 at which C begins.
    EXPECT_EQ(RecentText(panel->_masteryRankLabel),
              "Mastery  " + WeaponTypeExtension::GetName(ZuE_WEAPON_TYPE::BLADE) + " C");

    // The second battle's best is the gun, which reaches no grade: the caption alone,
    // never the grade another battle showed in this panel.
    page->SetBattleHistory({blade});
    // Two touches contain one unfolding whether the item was left open or folded, and the new
    // battle fills the panel on that unfolding.
    item->OnClickItem();
    item->OnClickItem();
    EXPECT_EQ(RecentText(panel->_masteryRankLabel), "Mastery");
}

TEST_F(RecentGamesPageTest, ASlotShowsItsItemsNameInTheTooltipAndAnEmptyOneNothing) {
    BattleHistory battle = RecentBattle(PlayMode::NORMAL, 3);
    // Only the weapon is set, which makes slot 0 the filled one and slot 1, the head, an empty
    // one.
    battle.weapon = 101101;
    ZuUIL_ProfilePart_RecentGames* page = OpenWith({battle});
    ASSERT_NE(page, nullptr);
    pf::SceneObject* tipObject = dwtest::InstantiateRegisteredTemplate("UIG_TooltipBox");
    ASSERT_NE(tipObject, nullptr);
    auto* tooltip = tipObject->GetComponent<ZuUIG_ToolTipBox>();
    ASSERT_NE(tooltip, nullptr);
    // The slot reaches the tooltip through the UI manager, so the box made here has to be
    // registered under its global name before a slot is touched.
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_TooltipBox, tooltip);
    const auto& slots = page->p_recentItemList().at(0)->p_equipmentItemList();
    // The empty slot is touched first, while the tooltip is still hidden. After the weapon it
    // would already be open, and the check would say nothing about the empty slot.
    slots.at(1)->OnClickItem();
    EXPECT_FALSE(tooltip->gameObject()->ActiveSelf()) << "an empty slot shows nothing";
    slots.at(0)->OnClickItem();
    engine.Step(0.05f);
    ASSERT_TRUE(tooltip->gameObject()->ActiveSelf());
    std::vector<std::string> texts;
    for (const pf::ui::Label* label : tooltip->gameObject()->GetComponentsInChildren<pf::ui::Label>(true))
        texts.push_back(label->Text());
    // The name is searched for among all the labels, so the test does not depend on which of them
    // carries it. It is compared in the coloured form the item table gives.
    EXPECT_NE(std::find(texts.begin(), texts.end(), GameDB::item()->Find(101101).GetItemColorName()), texts.end());
}

} // namespace
