// The profile screen's own page against the development server's statistics
// (devserver/routes/statistics.py: the play counts and a season record set
// for the player): the most played character's picture and names, the
// researcher level with its bar and reward (the top level included), the
// solo and team cells over their rows, the nickname heard while shown, and
// the nickname button: the match-queue guard, the ticket offer and the shop's
// offer without a ticket.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/SkinRenderer.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/records/User.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ResearchLevelDB.h"
#include "features/social/SocialRegistration.h"
#include "features/social/ZuStatisticsManager.h"
#include "features/social/popups/ZuUIL_NickChangePopup.h"
#include "features/social/profile/ZuUIL_Profile.h"
#include "features/social/profile/ZuUIL_ProfilePart_Profile.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "tests/features_social/SocialScreenTest.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/MatchingLobbyGlobal.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/CapturedLog.h"
#include "ui/UiRegistration.h"

namespace {

using Duskwarden::Model::Character;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::ZuE_CharacterClass;

// Opens the real profile screen for a signed-in player and reads back its labels, sprites and
// slider. The fixture supplies small character and level tables, one owned character and another
// that is entered. SetPlayCount plants the server's statistics, then Open switches to the page and
// waits for its record cells. The statistics manager caches what it has read, so a test that
// plants new numbers has to clear it before opening the page again. TearDown clears that cache and
// the tables and restores the application version, since all of these are shared between tests.
std::string ProfileOwnText(const pf::ui::Label* label) { return label ? label->Text() : std::string("<none>"); }

// Sets only the class and the worn skin; the other fields keep their defaults.
Character ProfileOwnCharacter(int characterClass, int skin) {
    Character character;
    character.characterClass = characterClass;
    character.activeCharacterSkinType = skin;
    return character;
}

class ProfileOwnPageTest : public dwtest::SocialScreenTest {
protected:
    void SetUp() override {
        SocialScreenTest::SetUp();
        // The nickname button asks the lobby about the match queue. This double lets a test set
        // the answer and records each time it was asked.
        lobby = pf::SceneObject::Create("LobbyGlobal")->AddComponent<dwtest::MatchingLobbyGlobal>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, lobby);
        // Only one text is loaded, so a count of 20 reads "20 games". Keys without a text show up
        // unchanged, which is why the tests expect the key "없음" itself.
        LocalizationDB::localData.clear();
        LocalizationDB::localData["{0}회"] = "{0} games";
        // Kept for TearDown, because the version is set for the whole program.
        previousVersion = pf::Application::Version();
        pf::Application::SetVersion("12.0.3");
        ZuStatisticsManager::Instance().ClearCaching();
        // Each class comes with its default skin, for example 103301 for class 33. Class 77 is not
        // in the table, which the case without a picture depends on.
        GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(
            R"({"characters": [{"cod": 31, "dcs": 103101}, {"cod": 33, "dcs": 103301}, {"cod": 34, "dcs": 103401}]})")));
        // A player at level 2 is shown the reward for reaching level 3, so the tests expect the
        // amount 30 and not level 2's 500.
        GameDB::set_researcherLevel(std::make_shared<ResearchLevelDB>(pf::FromJson<ResearchLevelDB::Model>(R"({
            "researcherLevels": [{"l": 1, "e": 0}, {"l": 2, "e": 100, "r": {"c": "1-GOLD", "a": 500}},
                                 {"l": 3, "e": 300, "r": {"c": "2-GEM", "a": 30}}, {"l": 4, "e": 600}]})")));
        SignInFreshUser();
        // Class 31 is owned and wears 103105, while its default is 103101, so the tests can tell a
        // worn skin from a default one.
        ZuPlayerInfo::Get().p_characters = std::vector<Character>{ProfileOwnCharacter(31, 103105)};
        // Class 34 is entered but not in the owned list. Its default skin 103401 is the picture
        // used when there is no play to show.
        ZuPlayerInfo::Get().p_enterCharacter = ProfileOwnCharacter(34, 103401);
        ZuPlayerInfo::Get().p_user()->researcherExp = 150;
    }
    void TearDown() override {
        // The cached statistics belong to this test's user and must not be shown to the next one.
        ZuStatisticsManager::Instance().ClearCaching();
        pf::Application::SetVersion(previousVersion);
        LocalizationDB::localData.clear();
        GameDB::Clear();
        RestSessionTest::TearDown();
    }

    // Plants the most played class and its play count for this user. The total of 40 and the "w"
    // of 3 stay the same whatever is passed in, so only the two arguments tell the cases apart.
    void SetPlayCount(int most, int mostCount) {
        dwtest::DevControl(*server, "/_dev/statistics/state",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "playCount": {"t": 40, "m": )" +
                               std::to_string(mostCount) + R"(, "c": )" + std::to_string(most) + R"(, "w": 3}})");
    }
    // The page opened, once its cells are filled.
    ZuUIL_ProfilePart_Profile* Open() {
        // Goes by way of another part first, so the page is opened anew even when the previous
        // case left it showing.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_RecentGames);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_Profile);
        ZuUIL_Profile* screen = ZuUIManager::Instance().p_profileUI();
        ZuUIL_ProfilePart_Profile* page = screen ? screen->p_partProfile() : nullptr;
        // Gives null when the screen is missing or no cell ever comes, so callers assert on the
        // result. Cells from an earlier opening can satisfy this wait at once, so callers also
        // wait for the text they need.
        if (!page || !StepUntil([&] { return !page->p_recordItemList().empty(); })) return nullptr;
        return page;
    }
    // The count texts of the shown cells, in order.
    static std::vector<std::string> ShownCells(const ZuUIL_ProfilePart_Profile* page) {
        std::vector<std::string> values;
        // Hidden cells stay in the list, so only the active ones are read.
        for (const auto& cell : page->p_recordItemList())
            if (cell && cell->gameObject()->ActiveSelf()) values.push_back(cell->p_countLabel()->Text());
        return values;
    }

    std::string previousVersion;
    dwtest::MatchingLobbyGlobal* lobby = nullptr;
};

TEST_F(ProfileOwnPageTest, TheMostPlayedCharacterShowsItsOwnSkinItsDefaultOrNothing) {
    const CharacterDB* characters = GameDB::character();
    // (most played class, count, picture shown, skin shown, name, most played name)
    const struct {
        int most, count;
        bool shown;
        int skin;
        std::string name, mostName;
    } cases[] = {
        {31, 20, true, 103105, characters->Find(31)->Name(), characters->Find(31)->Name()},  // owned: its skin
        {33, 6, true, 103301, characters->Find(33)->Name(), characters->Find(33)->Name()},   // not owned: the default
        {33, 0, true, 103401, "", characters->Find(33)->Name()},  // no plays: the chosen class's default
        {77, 4, false, 103401, "", ""},                            // a class the table lacks: no picture
        {0, 0, true, 103401, "", ""},                              // a new player's: none, the chosen class
    };
    // Started before the first page opens, so that messages logged by any of the cases are caught.
    dw::test::LogLines lines;
    for (const auto& c : cases) {
        // Packs class and count into one number: 3120 is class 31 with 20 plays.
        SCOPED_TRACE(c.most * 100 + c.count);
        // Without this the page could go on showing the counts cached for the case before.
        ZuStatisticsManager::Instance().ClearCaching();
        SetPlayCount(c.most, c.count);
        ZuUIL_ProfilePart_Profile* page = Open();
        ASSERT_NE(page, nullptr);
        // The count text is the sign that this case's statistics have arrived; the cells alone may
        // still be the old ones.
        ASSERT_TRUE(StepUntil([&] { return ProfileOwnText(page->p_mostCharacterPlayCountLabel()) ==
                                           std::to_string(c.count) + " games"; }));
        EXPECT_EQ(page->p_skinRenderer()->gameObject()->ActiveSelf(), c.shown);
        // The skin is compared only when a picture is shown, so the value given for class 77 is
        // not used.
        if (c.shown) {
            EXPECT_EQ(page->p_skinRenderer()->p_skinCode(), c.skin);
        }
        // The two names can differ. For class 33 without plays the picture is of the entered class
        // and its name stays empty, while the most played label still names class 33.
        EXPECT_EQ(ProfileOwnText(page->p_characterNameLabel()), c.name);
        EXPECT_EQ(ProfileOwnText(page->p_mostCharacterNameLabel()), c.mostName);
    }
    const auto errors = lines.Errors();
    // Looks for this one message only, so a lookup of class 77, which the table lacks, may log its
    // own line without failing the test.
    EXPECT_EQ(std::find(errors.begin(), errors.end(), "[CharacterDB.Find data is null] characterCode = 0"), errors.end())
        << "no most played class is no class to look up";
}

TEST_F(ProfileOwnPageTest, TheResearcherLevelShowsItsExperienceAndRewardAndTheTopLevelNone) {
    SetPlayCount(31, 20);
    // (experience, level, experience text, bar, reward count)
    const struct {
        // Level 2 starts at 100 and level 3 at 300, so 150 is 50 into a span of 200 and the bar
        // stands at 0.25. At exactly 300 the player is still at level 2 with a full bar, and only
        // more than that shows level 3.
        int exp;
        std::string level, text;
        float bar;
        std::string reward;
    } cases[] = {
        {150, "2", "50/200", 0.25f, "30"},
        {300, "2", "200/200", 1.f, "30"},
        {400, "3", "0/0", 1.f, "없음"}, // level 3 is the top reachable: no reward
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        ZuPlayerInfo::Get().p_user()->researcherExp = c.exp;
        ZuUIL_ProfilePart_Profile* page = Open();
        ASSERT_NE(page, nullptr);
        // Waits for the text of this case, since the labels may still show the one before.
        ASSERT_TRUE(StepUntil([&] { return ProfileOwnText(page->p_userExpLabel()) == c.text; }));
        EXPECT_EQ(ProfileOwnText(page->p_userLevelLabel()), c.level);
        EXPECT_EQ(page->p_leftLevelSprite()->SpriteName(), ResearchLevelDB::GetLevelIconName(std::stoi(c.level)));
        // Both icons show the current level; the right one is not that of the next level.
        EXPECT_EQ(page->p_rightLevelSprite()->SpriteName(), page->p_leftLevelSprite()->SpriteName());
        EXPECT_FLOAT_EQ(page->p_expSlider()->Value(), c.bar);
        EXPECT_EQ(ProfileOwnText(page->p_rewardCountLabel()), c.reward);
        // Both cases with a reward are at level 2, so level 3's goods give the expected sprite.
        // Without a reward the sprite name must be empty, so a picture left from the case before
        // would fail.
        const std::string sprite = c.reward == "없음" ? std::string()
                                                      : GoodsTexts::GetSpriteName(GameDB::researcherLevel()->GetLevelData(3)->rewardGoods)
                                                            .value_or(std::string());
        EXPECT_EQ(page->p_rewardSprite()->SpriteName(), sprite);
        EXPECT_FALSE(page->p_tournamentTitleSprite()->gameObject()->ActiveSelf()) << "no title without its row";
    }
}

TEST_F(ProfileOwnPageTest, TheSoloTabCountsRankedAndNormalRowsAndTheTeamTabOnlyTeamRows) {
    SetPlayCount(31, 20);
    // The last row belongs to neither tab. Its 50 plays and 99 kills are far larger than the rest,
    // so counting it by mistake would change the results plainly.
    dwtest::DevControl(*server, "/_dev/statistics/state", R"({"userNum": )" + std::to_string(userNum) + R"(,
        "seasons": {"12": {"recordDetailList": [
            {"bmd": 30, "pcnt": 6, "wcnt": 3, "pkcnt": 12, "ascnt": 1, "dcnt": 4},
            {"bmd": 20, "pcnt": 4, "wcnt": 1, "pkcnt": 8, "ascnt": 0, "dcnt": 3},
            {"bmd": 40, "pcnt": 5, "wcnt": 2, "pkcnt": 9, "ascnt": 6, "dcnt": 5},
            {"bmd": 12, "pcnt": 50, "wcnt": 50, "pkcnt": 99, "ascnt": 0, "dcnt": 1}],
            "battleRecord": {"bct": 65, "blp": 0}}}})");
    ZuUIL_ProfilePart_Profile* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(StepUntil([&] { return ShownCells(page).size() == 4; }));
    const std::vector<std::string> solo = ShownCells(page);
    // The solo tab adds the first two rows: 6 + 4 = 10 plays, 3 + 1 = 4 wins or 40%, and 12 + 8 =
    // 20 kills over 10 plays, which is 2.0. The first cell is left out here and compared only when
    // the tab is shown again.
    EXPECT_EQ(std::vector<std::string>(solo.begin() + 1, solo.end()),
              (std::vector<std::string>{"10", "4\n(40.00%)", "2.0"}))
        << "plays, wins and average kills over the ranked and normal rows";

    page->OnClickTabButton(ZuE_PROFILE_GAME_MODE::TEAM);
    // Solo shows four cells and team three, so the number of visible cells tells when the switch
    // is done.
    ASSERT_TRUE(StepUntil([&] { return ShownCells(page).size() == 3; }));
    // From the one team row: 2 wins in 5 plays are 40%, and 9 kills plus 6 assists over 5 deaths
    // give 3.0.
    EXPECT_EQ(ShownCells(page), (std::vector<std::string>{"5", "2\n(40.00%)", "3.0"})) << "plays, wins and KDA";
    EXPECT_EQ(page->p_recordItemList().size(), 4u) << "the fourth cell is hidden, not made again";

    page->OnClickTabButton(ZuE_PROFILE_GAME_MODE::NORMAL);
    ASSERT_TRUE(StepUntil([&] { return ShownCells(page).size() == 4; }));
    // The whole list must come back the same, first cell included, so the cell hidden for the team
    // tab has to be shown again.
    EXPECT_EQ(ShownCells(page), solo);
}

TEST_F(ProfileOwnPageTest, TheNicknameIsRedrawnWhenChangedWhileThePageIsShownAndNotAfter) {
    SetPlayCount(31, 20);
    // A label would take the bracketed part for a colour code. The page writes the opening bracket
    // as "[[]", so the code is displayed and not applied.
    ZuPlayerInfo::Get().p_user()->nickname = "[00FF00]Old";
    ZuUIL_ProfilePart_Profile* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(StepUntil([&] { return ProfileOwnText(page->p_userNickNameLabel()) == "[[]00FF00]Old"; }))
        << "the player's markup is shown as typed";

    // The player record and the event both carry the new name, so the test holds whichever of them
    // the page draws from.
    ZuPlayerInfo::Get().p_user()->nickname = "Fresh";
    ZuUIL_NickChangePopup::OnProfileNicknameChanged().Raise("Fresh");
    // Read with no step in between, so the redraw has to happen while the event is being raised.
    EXPECT_EQ(ProfileOwnText(page->p_userNickNameLabel()), "Fresh");

    // Moves to another part of the same screen. The profile screen stays open, so it is the page
    // itself that must stop listening when it is hidden.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_LeagueInfo);
    ZuPlayerInfo::Get().p_user()->nickname = "Later";
    ZuUIL_NickChangePopup::OnProfileNicknameChanged().Raise("Later");
    EXPECT_EQ(ProfileOwnText(page->p_userNickNameLabel()), "Fresh") << "a hidden page does not listen";
}

TEST_F(ProfileOwnPageTest, TheNicknameButtonWaitsForNoMatchOffersTheTicketOrTheShop) {
    SetPlayCount(31, 20);
    ZuUIL_ProfilePart_Profile* page = Open();
    ASSERT_NE(page, nullptr);
    ZuInvenManager& inventory = *ZuPlayerInfo::Get().p_invenManager;

    lobby->waiting = true;
    page->OnClickNickChangeButton();
    // Asked exactly once, with true. The page must also show no box of its own in this case, or
    // the player would get two.
    EXPECT_EQ(lobby->asked, std::vector<bool>{true}) << "the queue's own blocking popup";
    EXPECT_TRUE(box->shown.empty());
    lobby->waiting = false;

    // Without a ticket: the shop's offer.
    page->OnClickNickChangeButton();
    // Stops the test here if there is no box, since the lines below read the first entry.
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].form(), "custom");
    EXPECT_EQ(box->shown[0].message, ZuUIL_ProfilePart_Profile::NOT_ENOUGH_KEY);
    EXPECT_EQ(box->shown[0].title, "알림");
    EXPECT_EQ(box->shown[0].ok, "구매하기");
    EXPECT_EQ(box->shown[0].cancel, "취소");
    EXPECT_EQ(box->shown[0].type, ZuE_MESSAGE_BOX_TYPE::YES_NO);
    // The recording box does not answer by itself, so the test calls the handler the page passed
    // in, as a press on the buy button would.
    box->shown[0].handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Shop);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIPart(), ZuE_UI_PART::L_Shop_Item);
    // The jump to the shop left the profile screen, so the page is opened again before its button
    // is used.
    page = Open();
    ASSERT_NE(page, nullptr);

    // With a ticket: its description and amount; OK opens the nickname popup with it.
    inventory.Replace(std::vector<InvenGoods>{InvenGoods(GoodsType::CHANGE_TICKET, "NICKNAME_CHANGE_TICKET", 2)});
    box->shown.clear();
    page->OnClickNickChangeButton();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].message,
              ZuUIL_ProfilePart_Profile::TICKET_DESC_KEY + std::string("\n") + ZuUIL_ProfilePart_Profile::QUANTITY_KEY +
                  " : 2");
    EXPECT_EQ(box->shown[0].type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    // The same handler is called twice, first with CANCEL and then with OK, so the cancelled call
    // must leave nothing behind.
    box->shown[0].handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    auto* popup = ZuUIPopupManager::Instance().p_nickChange<ZuUIL_NickChangePopup>();
    // The popup may not exist yet, or may exist without a ticket; either way the cancel has opened
    // nothing.
    EXPECT_TRUE(!popup || !popup->p_bindGoods()) << "cancel does nothing";
    box->shown[0].handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    // Asked for again, because the OK may have been what made the popup.
    popup = ZuUIPopupManager::Instance().p_nickChange<ZuUIL_NickChangePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    ASSERT_TRUE(popup->p_bindGoods().has_value());
    // The amount of 2 shows that the popup got the inventory's own ticket entry.
    EXPECT_EQ(popup->p_bindGoods()->amount, 2);
    // Closes the popup before the page's button is used again.
    popup->OnClickCloseButton();

    // A ticket spent before the confirmation: the shop's offer instead.
    box->shown.clear();
    page->OnClickNickChangeButton();
    ASSERT_EQ(box->shown.size(), 1u);
    // The ticket goes between the question and its answer. The handler therefore has to look at
    // the inventory again when OK comes, and an entry with amount 0 has to count as no ticket.
    inventory.Replace(std::vector<InvenGoods>{InvenGoods(GoodsType::CHANGE_TICKET, "NICKNAME_CHANGE_TICKET", 0)});
    box->shown[0].handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    // The first box is the question about the ticket, the second the shop's offer that its OK led
    // to.
    ASSERT_EQ(box->shown.size(), 2u);
    EXPECT_EQ(box->shown[1].message, ZuUIL_ProfilePart_Profile::NOT_ENOUGH_KEY);
}

} // namespace
