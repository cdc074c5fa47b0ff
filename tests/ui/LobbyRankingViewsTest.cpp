// The ranking and league views of the lobby: a top-100 row by place and
// ranking, the league button in placement, in a league and in a promotion,
// and the weapon mastery icon with its explanation.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Hooks.h"
#include "platform/lib/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/ui/LobbyKitFixture.h"
#include "ui/base/UiSound.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/LeagueButton.h"
#include "ui/lobbykit/MasteryItem.h"
#include "ui/lobbykit/Top100Item.h"

namespace {

// Drives the top-100 row, the league button and the mastery icon against fake role hooks, then
// reads back the sprites, texts and colours they set. The row and the button are components added
// to an inactive object whose named children already exist, and switching the object on starts
// them. The mastery icon is instead an owned item that MasteryItem::Create builds around an
// existing transform. The hooks for the player's state read the fixture's own fields, so a test
// assigns a field and calls the widget's update again to see the new state.
constexpr int kWolf1 = 35;
constexpr int kLion5 = 36;
// The highest league the fake table below answers for, and the one at which a promotion reads
// "MAX" in place of a next goal.
constexpr int kDragon1 = 50;

// Dereferences the parse result unchecked, so the text must be a valid colour. Tests convert both
// sides back with ToColor32, which compares whole bytes and not rounded floats.
pf::Color Html(const char* text) { return pf::Color::FromColor32(*pf::TryParseHtmlColor(text)); }

// --- top-100 rows ---

class Top100ItemTest : public lobbykit::LobbyKitFixture {
protected:
    // The children come first and the row component is added while the object is inactive, so they
    // are all in place when SetActive(true) starts it. The names and the nesting matter: both
    // number parts sit under RankIcon, the others directly under the row.
    Top100ItemTest() {
        // The Korean text is itself the lookup key. English answers let a test tell a text that
        // was looked up from a key passed through.
        LocalizationDB::localData["배치중입니다"] = "Placing";
        LocalizationDB::localData["초식 리그"] = "Herbivore league";
        pf::SceneObject* go = Child(nullptr, "Top100Item");
        go->SetActive(false);
        go->AddComponent<pf::ui::Sprite>();
        ChildWith<pf::ui::Label>(go, "NickNameLabel");
        ChildWith<pf::ui::Label>(go, "PointLabel");
        ChildWith<pf::ui::Sprite>(go, "Frame");
        pf::SceneObject* icon = ChildWith<pf::ui::Sprite>(go, "RankIcon")->gameObject();
        ChildWith<pf::ui::Label>(icon, "RankNumLabel");
        ChildWith<pf::ui::Sprite>(icon, "RankNumSprite");
        item = go->AddComponent<Top100Item>();
        go->SetActive(true);
        // Both hooks read the fixture's fields at call time, so assigning placing or league takes
        // effect at the next update without setting the hook again.
        dwtest::CoreRoles().Player().playerIsAssigningLeague = [this] { return placing; };
        dwtest::CoreRoles().Player().playerLeague = [this] { return league; };
    }
    bool NumberSpriteShown() const { return item->spriteRankNumber->Enabled(); }
    Top100Item* item = nullptr;
    bool placing = false;
    std::optional<int> league = 40;
};

TEST_F(Top100ItemTest, ThePlacesShowTheirMarkNumberAndColours) {
    struct Case {
        int rank, league;
        bool current;
        const char* mark;
        const char* text; // nullptr: the number sprite shows
        int colourSet;
    };
    const Case cases[] = {
        {1, kLion5, true, "Lobby_League_Mark_1", nullptr, 1},
        {2, kWolf1, true, "Lobby_League_Mark_2", nullptr, 2},
        {3, kLion5, false, "Lobby_League_Mark_3", nullptr, 3},
        {0, kLion5, false, "Lobby_League_Mark_0", "??", 0},
        {57, kWolf1, true, "Lobby_League_Mark_0", "??", 0},
        {57, kWolf1, false, "Lobby_League_Mark_0", "57", 0},
        {57, kLion5, true, "Lobby_League_Mark_0", "57", 0},
        {4, kLion5, true, "Lobby_League_Mark_0", "4", 0},
    };
    // Both arrays are indexed by colourSet: entry 0 is the ordinary row, entries 1 to 3 belong to
    // the places of the same number.
    const char* text[] = {"#FFFFFFFF", "#E8DFA4FF", "#E1E8FBFF", "#ECA088FF"};
    const char* frame[] = {"#8C929BFF", "#ECB64AFF", "#979394FF", "#807D80FF"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rank << " " << c.league << " " << c.current);
        const Top100Item::Ranking row{c.rank, 1234, "Rook", c.league};
        // One item takes all the cases in turn, so each call must also undo what the last one
        // showed. Going from place 3 to place 0, for example, has to switch the number sprite off
        // and the label on.
        item->SetLeagueTop100Info(&row, c.current);
        EXPECT_EQ(item->spriteRank->SpriteName(), c.mark);
        EXPECT_EQ(NumberSpriteShown(), c.text == nullptr);
        EXPECT_EQ(item->rankNumber->Enabled(), c.text != nullptr);
        if (c.text) EXPECT_EQ(item->rankNumber->Text(), c.text);
        else EXPECT_EQ(item->spriteRankNumber->SpriteName(), "Lobby_League_Rank_" + std::to_string(c.rank));
        EXPECT_EQ(item->nickname->Text(), "Rook");
        EXPECT_EQ(item->point->Text(), "1234");
        EXPECT_EQ(item->nickname->GetColor().ToColor32(), Html(text[c.colourSet]).ToColor32());
        EXPECT_EQ(item->spriteFrame->GetColor().ToColor32(), Html(frame[c.colourSet]).ToColor32());
    }
    // A null row is accepted. No expectation follows, so the check is that the call returns.
    item->SetLeagueTop100Info(nullptr, true); // nothing to draw
}

// With the list emptied, index 2 has no entry. The parse then falls back to colours with zero
// alpha for the name, the row sprite and the lower gradient of the points, and doesn't read past
// the end.
TEST_F(Top100ItemTest, AMissingColourSetLeavesEverythingTransparent) {
    item->colorList.clear();
    item->TryParseColor(2);
    EXPECT_FLOAT_EQ(item->nickname->GetColor().a, 0.f);
    EXPECT_FLOAT_EQ(item->spriteItem->GetColor().a, 0.f);
    EXPECT_FLOAT_EQ(item->point->GradientBottom().a, 0.f);
}

TEST_F(Top100ItemTest, ThePlayersOwnRowInPlacementOrAHerbivoreLeagueHasNoRank) {
    // The league stored in the row stays 40 throughout. The case with 25 therefore shows that the
    // player's league from the hook decides, not the one in the row.
    const Top100Item::Ranking mine{2, 999, "Me", 40};
    struct Case {
        bool placing;
        std::optional<int> league;
        const char* point;
    };
    // The first case keeps a carnivore league, 40, so its text can only come from the placement
    // flag.
    for (const Case c : {Case{true, 40, "Placing"}, Case{false, 25, "Herbivore league"}}) {
        SCOPED_TRACE(c.point);
        placing = c.placing;
        league = c.league;
        item->SetMyRankInfo(&mine);
        EXPECT_EQ(item->point->Text(), c.point);
        EXPECT_EQ(item->rankNumber->Text(), "??");
        EXPECT_FALSE(NumberSpriteShown());
        EXPECT_EQ(item->spriteRank->SpriteName(), "Lobby_League_Mark_0");
        EXPECT_EQ(item->nickname->Text(), "Me");
        EXPECT_EQ(item->nickname->GetColor().ToColor32(), Html("#FFFFFFFF").ToColor32());
    }
    placing = false;
    league = 26; // FOX5: the first carnivore league
    // The same item is used again, so the hidden place and the replaced points from the cases
    // above have to come back: the number sprite for place 2 and "999".
    item->SetMyRankInfo(&mine);
    EXPECT_TRUE(NumberSpriteShown());
    EXPECT_EQ(item->point->Text(), "999");
}

// --- the league button ---

class LeagueButtonTest : public lobbykit::LobbyKitFixture {
protected:
    // Both point labels are children of the table and the other parts are children of the button.
    // As with the row, the component goes on last, while the object is inactive, so its parts
    // exist when it starts.
    LeagueButtonTest() {
        LocalizationDB::localData["배치중"] = "Placement";
        LocalizationDB::localData["{0}판 남음"] = "{0} games left";
        LocalizationDB::localData["Promotion_System_01"] = "Promotion";
        LocalizationDB::localData["Promotion_Carnovire_Quest_RP"] = "Goal";
        pf::SceneObject* go = Child(nullptr, "LeagueButton");
        go->SetActive(false);
        icon = ChildWith<pf::ui::Sprite>(go, "LeagueIcon");
        mark = ChildWith<pf::ui::Sprite>(go, "LeagueNumber");
        name = ChildWith<pf::ui::Label>(go, "LeagueLabel");
        table = ChildWith<pf::ui::Table>(go, "Table_RP");
        rp = ChildWith<pf::ui::Label>(table->gameObject(), "Label_RP");
        promotionRp = ChildWith<pf::ui::Label>(table->gameObject(), "Label_PromotionRP");
        button = go->AddComponent<LeagueButton>();
        go->SetActive(true);
        // Puts the league number into each name, so a test can read from the sprite which league
        // was asked for. Above 50 it answers with nothing, which is how a test gets an unknown
        // league.
        dwtest::CoreRoles().Tables().leagueShown = [](int league) -> std::optional<dw::LeagueShown> {
            if (league > 50) return std::nullopt;
            return dw::LeagueShown{"Icon_" + std::to_string(league), "Mark_" + std::to_string(league),
                                   "League " + std::to_string(league)};
        };
        dwtest::CoreRoles().Tables().leaguePointFromServer = [](bool carnivore, int point) {
            return carnivore ? point - 2000 : point;
        };
        dwtest::CoreRoles().Player().carnivorePlacementGames = [] { return 3; };
        dwtest::CoreRoles().Player().playerLeague = [this] { return own; };
        dwtest::CoreRoles().Player().leaguePromotion = [this] { return promotion; };
    }
    LeagueButton* button = nullptr;
    pf::ui::Sprite* icon = nullptr;
    pf::ui::Sprite* mark = nullptr;
    pf::ui::Label* name = nullptr;
    pf::ui::Table* table = nullptr;
    pf::ui::Label* rp = nullptr;
    pf::ui::Label* promotionRp = nullptr;
    std::optional<int> own = 30;
    // Empty means that no promotion is running. Tests fill it and reset it between updates.
    std::optional<dw::LeaguePromotionShown> promotion;
};

// The placement flag wins over the league passed in: league 30 is given, but the icon is that of
// league 0. The hook reports 3 games, and 10 - 3 = 7 goes into the "{0} games left" text.
TEST_F(LeagueButtonTest, InPlacementItShowsTheGamesLeftOfTenAndNoMark) {
    button->UpdateLeague(30, 2500, true);
    EXPECT_EQ(icon->SpriteName(), "Icon_0");
    EXPECT_FALSE(mark->gameObject()->ActiveSelf());
    EXPECT_EQ(name->Text(), "Placement");
    EXPECT_EQ(rp->Text(), "7 games left");
    EXPECT_FALSE(promotionRp->gameObject()->ActiveSelf());
}

// Covers both sides of the border between 25 and 26. The player's league in the hook is moved
// along with the argument, so the two agree in each half.
TEST_F(LeagueButtonTest, PointsReadXpInAHerbivoreLeagueAndConvertedRpInACarnivoreOne) {
    own = 25;
    button->UpdateLeague(25, 800, false);
    EXPECT_EQ(rp->Text(), "XP : 800");
    EXPECT_EQ(icon->SpriteName(), "Icon_25");
    EXPECT_EQ(mark->SpriteName(), "Mark_25");
    EXPECT_TRUE(mark->gameObject()->ActiveSelf());
    EXPECT_EQ(name->Text(), "League 25");
    own = 26;
    button->UpdateLeague(26, 2500, false);
    EXPECT_EQ(rp->Text(), "RP : 500");
}

// While a promotion runs, its title replaces the league name and its gained 120 points replace the
// 2500 passed in. At league 50 the goal of 300 gives way to "MAX". Once the promotion is reset,
// the next update must hide the extra label and bring the league name back.
TEST_F(LeagueButtonTest, ARunningPromotionShowsItsGainedPointsAndTheNextGoalOrMaxAtTheTop) {
    promotion = dw::LeaguePromotionShown{120, 300};
    button->UpdateLeague(40, 2500, false);
    EXPECT_TRUE(promotionRp->gameObject()->ActiveSelf());
    EXPECT_EQ(name->Text(), "Promotion");
    EXPECT_EQ(rp->Text(), "RP : 120");
    EXPECT_EQ(promotionRp->Text(), "Goal : 300RP");
    button->UpdateLeague(kDragon1, 2500, false);
    EXPECT_EQ(promotionRp->Text(), "MAX");
    promotion.reset();
    button->UpdateLeague(40, 2500, false);
    EXPECT_FALSE(promotionRp->gameObject()->ActiveSelf());
    EXPECT_EQ(name->Text(), "League 40");
}

TEST_F(LeagueButtonTest, AnUnknownLeagueIsLoggedAndLeavesItsPartsEmpty) {
    // 77 is above 50, so the fake table answers with nothing. The update has to log the number and
    // go on without reading the empty answer.
    button->UpdateLeague(77, 10, false);
    EXPECT_TRUE(Logged("[LeagueButton.UpdateLeague] no league data of 77"));
    EXPECT_EQ(icon->SpriteName(), "");
    EXPECT_EQ(name->Text(), "");
}

// --- the mastery icon ---

class MasteryItemTest : public lobbykit::LobbyKitFixture {
protected:
    MasteryItemTest() {
        // Clicks would otherwise ask for a sound, so a player that does nothing takes its place
        // until the destructor removes it.
        dw::SetUiSoundPlayerForTests([](ZuE_SOUND_FX_TYPE) {});
        LocalizationDB::localData["Lobby_RUI/Character/Mastery_INFO_12"] = "Twelve's mastery";
        dwtest::CoreRoles().Tables().weaponIconName = [](int weapon) {
            return "Icon_Weapon_" + std::to_string(weapon);
        };
        dwtest::CoreRoles().Tables().masteryGradeName = [this](int weapon, float familiarity) {
            // Keeps the familiarity that the item asked with, so a test can check which of its two
            // numbers was used.
            asked = familiarity;
            return weapon == 5 ? std::string("C+") : std::string("F");
        };
        at = ChildWith<pf::ui::Sprite>(nullptr, "Mastery");
        ChildWith<pf::ui::Label>(at->gameObject(), "Label");
        pf::SceneObject* tooltip = Child(at->gameObject(), "TooltipButton");
        container = Child(tooltip, "Container");
        contents = ChildWith<pf::ui::Label>(container, "Contents");
    }
    ~MasteryItemTest() override { dw::SetUiSoundPlayerForTests({}); }
    // Expects a ZuUIButton on the object. The fixture adds none, so a click is possible only after
    // the item has set up its tooltip buttons.
    void Click(pf::SceneObject* go) {
        wall.Advance(pf::TimeSpan::FromSeconds(1)); // past the double-click guard
        go->GetComponent<ZuUIButton>()->OnClick();
    }
    pf::ui::Sprite* at = nullptr;
    pf::SceneObject* container = nullptr;
    pf::ui::Label* contents = nullptr;
    // Starts at a value no test passes in, so a grade that was never asked for would show up.
    float asked = -1.f;
};

// Create hides the object and SetMasteryInfo shows it again. Of the two numbers, only the base 40
// goes to the grade lookup; a sum of 55 would fail the check on the asked value.
TEST_F(MasteryItemTest, ShowsTheWeaponsIconAndTheGradeReachedAtTheBaseFamiliarity) {
    auto item = MasteryItem::Create(at->transform());
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(at->gameObject()->ActiveSelf());
    // Gives the sprite a known name first: the log line must hold "Old", so it has to be written
    // before the weapon's icon replaces the name.
    at->SetSpriteName("Old");
    item->SetMasteryInfo(5, 40.f, 15.f);
    EXPECT_TRUE(at->gameObject()->ActiveSelf());
    EXPECT_EQ(at->SpriteName(), "Icon_Weapon_5");
    EXPECT_EQ(item->masteryLabel->Text(), "C+");
    EXPECT_FLOAT_EQ(asked, 40.f);
    EXPECT_TRUE(Logged("[MasteryItem.SetMasterySprite] sprite name : Old"));
}

TEST_F(MasteryItemTest, OnlyARandomMasteryHasTheTooltipWhoseClicksOpenAndCloseTheExplanation) {
    auto item = MasteryItem::Create(at->transform());
    item->SetMasteryTooltip(false, 12);
    EXPECT_FALSE(item->tooltip->ActiveSelf());
    item->SetMasteryTooltip(true, 12);
    EXPECT_TRUE(item->tooltip->ActiveSelf());
    // Closed by hand so that the first click has something to open. The second click goes to the
    // contents button, which closes it again.
    container->SetActive(false);
    Click(item->tooltipButton.Get());
    EXPECT_TRUE(container->ActiveSelf());
    EXPECT_EQ(contents->Text(), "Twelve's mastery");
    Click(item->tooltipContentsButton.Get());
    EXPECT_FALSE(container->ActiveSelf());
    // Ends the item's life while its buttons stay in the scene with their click callbacks. The
    // click below must then do nothing, not reach the destroyed item.
    item.reset();
    EXPECT_NO_FATAL_FAILURE(Click(at->transform()->Find("TooltipButton")->gameObject())); // the owner dropped it
}

// Covers an object with neither part, one with a sprite but no label, and a null transform. Each
// gives a null result, which a caller has to check.
TEST_F(MasteryItemTest, ATransformWithoutSpriteOrLabelMakesNoItem) {
    EXPECT_EQ(MasteryItem::Create(Child(nullptr, "Bare")->transform()), nullptr);
    auto* noLabel = ChildWith<pf::ui::Sprite>(nullptr, "NoLabel");
    EXPECT_EQ(MasteryItem::Create(noLabel->transform()), nullptr);
    EXPECT_EQ(MasteryItem::Create(nullptr), nullptr);
}

} // namespace
