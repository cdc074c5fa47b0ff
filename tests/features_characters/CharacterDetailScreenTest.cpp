// The character detail screen without a server: the shell's tabs, views,
// selection and touch voices; the main page's order, entry states, purchase
// box, experience countdown and skin choices; the skin cards; the mastery
// rows. Taps go through the widgets on the manual clock, with the wall clock
// moved by hand past the tabs' debounce.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/presentation/SkinRenderer.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/BattleDB.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Item.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Mastery_Item.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Ability_State.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Normal.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Skin.h"
#include "features/characters/detail/ZuUIL_Share.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "features/shop/ZuUIL_Simple_Purchase_Popup.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/features_characters/CharacterDetailFixture.h"
#include "tests/support/WidgetTaps.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

using namespace detailtest;
using pf::TimeSpan;
using Part = ZuE_UI_PART;
using SkinData = ZuUIL_CharacterDetail_Item::SkinData;

// Runs the screen on prepared records alone. ShowWithoutServer stands in for the reply that would
// draw a character, and the skin records are handed to the list directly. Each test starts on the
// normal part with class 1 owned and entered, class 2 not owned and class 3 a trial.
class CharacterDetailScreenTest : public OfflineDetailTest {
protected:
    // The manual clock is set up with the fixture, before SetUp opens the screen, so times read
    // while it opens come from the same clock. It stands still unless a test moves it, which is
    // why the countdown texts can be compared to the minute.
    CharacterDetailScreenTest() : wall(pf::DateTime(2026, 3, 1, 12, 0, 0, pf::DateTimeKind::Utc)) {}
    void SetUp() override {
        OfflineDetailTest::SetUp();
        Characters({Record(1, CharacterPurchaseType::PURCHASED, 100101, CharacterGrade::TWO_STAR),
                    Record(2, CharacterPurchaseType::NONE, 100201, CharacterGrade::THREE_STAR),
                    Record(3, CharacterPurchaseType::TRIAL, 100301)});
        Enter(1);
        screen = Open();
        ASSERT_NE(screen, nullptr);
        page = screen->p_partNormal();
        ASSERT_NE(page, nullptr);
        // One frame lets the newly opened screen settle before a test taps or reads it.
        Frame();
    }
    // A tap on a tab, a second after the last, so the tab's debounce never
    // drops it unless a test asks for that.
    void TapTab(const char* tab) {
        // One second is twice the half second within which a tab ignores a second tap. A test of
        // the debounce itself has to move the clock by hand and call TapWidget.
        wall.Advance(TimeSpan::FromSeconds(1));
        dwtest::TapWidget(screen, Path(tab).c_str());
    }
    // Turns a tab's name into its path below the screen. A name not listed here is looked for
    // under Tab_Main, so a new sub-tab has to be added to one of the two lists or its tap will not
    // find it.
    static std::string Path(const char* tab) {
        const std::string name(tab);
        if (name == "BTN_State" || name == "BTN_Skill") return "Tab_Ability/" + name;
        if (name == "BTN_Data_Normal" || name == "BTN_ExperimentLog" || name == "BTN_Voice" || name == "BTN_Story")
            return "Tab_Data/" + name;
        return "Tab_Main/" + name;
    }
    Part Current() const { return ZuUIManager::Instance().p_curUIPart(); }
    // A null object counts as not shown. Just the object's own switch is read, so a child that is
    // on below a hidden parent still counts as shown.
    static bool Shown(const pf::SceneObject* object) { return object && object->ActiveSelf(); }
    // Finds the child by name below the screen, and a name that is not found reads as not shown. A
    // check that something is hidden would therefore also pass for a misspelt name.
    bool Shown(const char* child) const {
        return Shown(ZuObjectFinder::FindChild(screen->gameObject(), child));
    }
    // The cards the skin list shows now, in order.
    std::vector<ZuUIL_CharacterDetail_Item*> Cards() const {
        std::vector<ZuUIL_CharacterDetail_Item*> cards;
        ZuUIScrollView* view = page->p_characterDetailSkin()->p_scrollView();
        for (auto* item : view->gameObject()->GetComponentsInChildren<ZuUIL_CharacterDetail_Item>(false))
            if (item->p_skinData()) cards.push_back(item);
        return cards;
    }
    // The page showing class 1 with these skin records, the shown skin set.
    void ShowSkins(std::vector<CharacterSkin> skins, int shownSkin) {
        ShowWithoutServer(*page, 1);
        page->p_characterDetailSkin()->p_selectedSkinType = shownSkin;
        page->p_characterDetailSkin()->SetData(page->SelectedRecord(), std::move(skins));
        Frame();
    }

    pf::ManualWallClock wall;
    ZuUIL_CharacterDetail* screen = nullptr;
    Page* page = nullptr;
};

// ---------------------------------------------------------------- the shell

TEST_F(CharacterDetailScreenTest, TheMainTabsSwitchPartsAndViewsAndTheSubTabsOnlyTheirPart) {
    EXPECT_EQ(Current(), Part::L_Character_Detail_Normal);
    EXPECT_EQ(screen->p_view(), ZuUIL_CharacterDetail::View::Normal);
    struct Step {
        const char* tab;
        Part part;
        ZuUIL_CharacterDetail::View view;
    };
    using View = ZuUIL_CharacterDetail::View;
    // The steps run one after another on the same screen, so each starts from the part the last
    // one opened. The second BTN_Ability follows BTN_Skill for that reason, and the second
    // BTN_Data comes from the experiment log.
    const Step steps[] = {
        {"BTN_Ability", Part::L_Character_Detail_Ability_State, View::Normal},
        {"BTN_Skill", Part::L_Character_Detail_Ability_Skill, View::Normal},
        // The Ability tab opens its first sub-tab whatever was open before.
        {"BTN_Ability", Part::L_Character_Detail_Ability_State, View::Normal},
        {"BTN_Data", Part::L_Character_Detail_Data_Normal, View::Data},
        {"BTN_Story", Part::L_Character_Detail_Data_Story, View::Data},
        {"BTN_Voice", Part::L_Character_Detail_Data_Voice, View::Data},
        {"BTN_ExperimentLog", Part::L_Character_Detail_Data_ExperimentLog, View::Data},
        {"BTN_Data", Part::L_Character_Detail_Data_Normal, View::Data},
        {"BTN_Signature", Part::L_Character_Detail_Signature, View::Signature},
        {"BTN_Normal", Part::L_Character_Detail_Normal, View::Normal},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tab);
        TapTab(step.tab);
        EXPECT_EQ(Current(), step.part);
        // The manager and the screen each keep the current part, and both have to follow the tap.
        EXPECT_EQ(screen->p_curPart(), step.part);
        EXPECT_EQ(screen->p_view(), step.view);
        // Backgrounds and renderers go by view and not by part. The two ability parts therefore
        // keep the normal background and picture, and the four data parts share theirs. One of the
        // three views is on at every step.
        const bool data = step.view == View::Data, signature = step.view == View::Signature;
        EXPECT_EQ(Shown("NormalPartBG"), !data && !signature);
        EXPECT_EQ(Shown("DataPartBG"), data);
        EXPECT_EQ(Shown("SignaturePartBG"), signature);
        EXPECT_EQ(Shown("UIL_NormalSkinRenderer"), !data && !signature);
        EXPECT_EQ(Shown("UIL_DataSkinRenderer"), data);
        EXPECT_EQ(Shown("UIL_SignatureSkinRenderer"), signature);
    }
}

// On the normal part a finger reaches every control the page shows, for a
// character owned, one for sale and a trial, with the skins' cards shown:
// the tabs, the purchase and entry rows, the skins, the side buttons.
TEST_F(CharacterDetailScreenTest, AFingerReachesEveryControlOfTheNormalPart) {
    pf::Camera* camera = dwtest::MakeTouchCamera();
    // Class 1 brings the entry row for an owned character, class 2 the purchase box, and class 3
    // both the box and the trial badge, so each layout is tried for controls that cover one
    // another.
    for (int characterClass : {1, 2, 3}) {
        SCOPED_TRACE(characterClass);
        ShowWithoutServer(*page, characterClass);
        Frame();
        // Compared with an empty list of names rather than a count, so a failure prints which
        // controls could not be reached.
        EXPECT_EQ(dwtest::ControlsNoFingerReaches(screen->gameObject(), camera), std::vector<std::string>{});
    }
    ShowSkins({Skin(1, 100101, true), Skin(1, 100102, true, SkinEnableType::PURCHASE, std::nullopt, true),
               Skin(1, 100103, false)},
              100101);
    // 100103 is not owned, so choosing it marks it as the skin to buy. The controls are tried once
    // more in that state, with three cards drawn.
    page->SelectCharacterSkin(100103);
    Frame();
    EXPECT_EQ(Cards().size(), 3u);
    EXPECT_EQ(dwtest::ControlsNoFingerReaches(screen->gameObject(), camera), std::vector<std::string>{});
}

TEST_F(CharacterDetailScreenTest, TheStatsPageIsHandedTheSelectionAsItOpens) {
    // The selection is made while the stats page is still closed, so the page can have it only
    // from the moment it opens.
    ShowWithoutServer(*page, 2);
    TapTab("BTN_Ability");
    ZuUIL_CharacterDetail_Part_Ability_State* state = screen->p_partAbility_State();
    ASSERT_NE(state, nullptr);
    // Compares the pointers: the stats page holds the same table row as the screen and not a row
    // of its own. The grade comes from the player's record, three stars for class 2.
    EXPECT_EQ(state->p_selectedCharacterClassData(), screen->p_selectedCharacterClassData());
    EXPECT_EQ(state->p_selectedCharacterClassData()->characterNum, 2);
    EXPECT_EQ(state->p_selectedCharacterGrade(), CharacterGrade::THREE_STAR);
}

TEST_F(CharacterDetailScreenTest, ATabTappedAgainWithinHalfASecondIsIgnoredAndTheShownPartIsNotRefreshed) {
    // Call the time of this tap 0. The Normal tab is then tapped at 1 s, and moving the clock back
    // by 600 ms gives 0.4 s.
    TapTab("BTN_Signature");
    ASSERT_EQ(Current(), Part::L_Character_Detail_Signature);
    TapTab("BTN_Normal");
    // The Signature tab again 0.4 s after its accepted tap, then at 0.5 s.
    wall.Advance(TimeSpan::FromMilliseconds(-600));
    // Each tab measures from its own last tap. The Normal tab's tap at 1 s, now ahead of the
    // clock, plays no part in this.
    dwtest::TapWidget(screen, Path("BTN_Signature").c_str());
    EXPECT_EQ(Current(), Part::L_Character_Detail_Normal) << "0.4 s after its last tap";
    // Now at exactly 0.5 s, which is accepted: the limit itself is already outside the debounce.
    // The ignored tap at 0.4 s did not restart the wait.
    wall.Advance(TimeSpan::FromMilliseconds(100));
    dwtest::TapWidget(screen, Path("BTN_Signature").c_str());
    EXPECT_EQ(Current(), Part::L_Character_Detail_Signature) << "0.5 s after its last tap";

    // The Normal tab on the Normal part does not show the part again: the
    // page would take the entered character's skin once more.
    TapTab("BTN_Normal");
    // 777 is a mark that belongs to no record here. If the part were shown again, the page would
    // replace it with the entered character's skin. The next tap comes a full second after the
    // last, so the debounce is not what stops it.
    page->p_characterDetailSkin()->p_entrySkinType = 777;
    TapTab("BTN_Normal");
    EXPECT_EQ(page->p_characterDetailSkin()->p_entrySkinType, 777);
}

TEST_F(CharacterDetailScreenTest, EnteringFromAnotherScreenEndsAtTheNormalPartWhateverTheTabsDebounce) {
    // The screen has to be left first, so that opening it counts as entering from elsewhere.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, Part::None);
    // A debounce of nothing: only the screen's own guard can end the
    // nested entry now.
    for (const char* tab : {"BTN_Normal", "BTN_Signature"})
        ZuObjectFinder::FindChild(screen->gameObject(), tab)->GetComponent<ZuUITabButton>()->_delayTime = 0;
    // Cleared so that the 100101 expected below can come only from this entry and not from the one
    // in SetUp.
    page->p_characterDetailSkin()->p_entrySkinType = 0;
    Open();
    EXPECT_EQ(Current(), Part::L_Character_Detail_Normal);
    EXPECT_EQ(page->p_characterDetailSkin()->p_entrySkinType, 100101) << "the page took the entered character's skin";
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, Part::None);
    // Entering with another part named must end at that part. The normal part is the usual start
    // but must not replace the one asked for.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail, Part::L_Character_Detail_Signature);
    EXPECT_EQ(Current(), Part::L_Character_Detail_Signature);
    EXPECT_EQ(screen->p_view(), ZuUIL_CharacterDetail::View::Signature);
    // The group may hold empty places, which are skipped. Among the tabs left, the mark has to be
    // on the Signature tab alone, though no tab was tapped for this entry.
    const auto& group = ZuUITabButton::GroupTabs(ZuE_TOOGLE_GROUP::L_CharacterDetail);
    for (const auto& tab : group)
        if (tab) {
            EXPECT_EQ(Shown(tab->p_selectUI()), tab->gameObject()->Name() == "BTN_Signature");
        }
}

TEST_F(CharacterDetailScreenTest, TheGradeIsTheRecordsOrOneStarWithoutOne) {
    struct Case {
        int characterClass;
        CharacterGrade grade;
    };
    // Class 2 is not owned and still has its record's grade.
    for (const Case c : {Case{1, CharacterGrade::TWO_STAR}, Case{2, CharacterGrade::THREE_STAR},
                         Case{3, CharacterGrade::ONE_STAR}}) {
        SCOPED_TRACE(c.characterClass);
        screen->SetSelectedCharacterClassData(c.characterClass);
        EXPECT_EQ(screen->p_selectedCharacterClassData()->characterNum, c.characterClass);
        EXPECT_EQ(screen->p_selectedCharacterGrade(), c.grade);
    }
    ZuPlayerInfo::Get().p_characters->pop_back(); // no record of class 3 now
    // The class can still be selected, because its row in the table does not depend on a record.
    screen->SetSelectedCharacterClassData(3);
    EXPECT_EQ(screen->p_selectedCharacterGrade(), CharacterGrade::ONE_STAR);
    // Selecting null leaves both the row and the grade as they were, so class 3 is still the
    // selection.
    screen->SetSelectedCharacterClassData(nullptr);
    EXPECT_EQ(screen->p_selectedCharacterClassData()->characterNum, 3) << "a null row is ignored";
}

TEST_F(CharacterDetailScreenTest, SixTouchesPlayEachSituationOnceAndANewSelectionRestartsTheCycle) {
    screen->SetSelectedCharacterClassData(1);
    // Taps the picture VOICE_COUNT times and collects what was played. The order is open, so the
    // result is compared as a multiset, where a voice played twice would stand out and another
    // would be missing.
    const auto touchCycle = [&] {
        std::multiset<ZuE_CHARACTER_SITUATION> played;
        for (int i = 0; i < ZuUIL_CharacterDetail::VOICE_COUNT; ++i) {
            dwtest::TapWidget(screen, "UIL_NormalSkinRenderer");
            played.insert(screen->p_lastTouchVoice());
        }
        return played;
    };
    const std::multiset<ZuE_CHARACTER_SITUATION> all = {
        ZuE_CHARACTER_SITUATION::ABILITY, ZuE_CHARACTER_SITUATION::LOSE,  ZuE_CHARACTER_SITUATION::MEET,
        ZuE_CHARACTER_SITUATION::SELECT,  ZuE_CHARACTER_SITUATION::START, ZuE_CHARACTER_SITUATION::WIN};
    EXPECT_EQ(touchCycle(), all);
    // The count goes back to 0 with the sixth touch itself, not with the next one.
    EXPECT_EQ(screen->p_playSoundCount(), 0) << "the seventh touch starts a new cycle";
    EXPECT_EQ(touchCycle(), all);
    dwtest::TapWidget(screen, "UIL_NormalSkinRenderer");
    dwtest::TapWidget(screen, "UIL_NormalSkinRenderer");
    // Two touches into the third cycle, so the new selection below has something to reset. At 0
    // the reset would not show.
    EXPECT_EQ(screen->p_playSoundCount(), 2);
    screen->SetSelectedCharacterClassData(2);
    EXPECT_EQ(screen->p_playSoundCount(), 0);
    // A full set again: the two voices already played for class 1 are not held back for class 2.
    EXPECT_EQ(touchCycle(), all);
}

// ---------------------------------------------------------------- the page

TEST_F(CharacterDetailScreenTest, TheOrderIsOwnedThenTrialThenOthersWithGemPromotionsFirstAmongThem) {
    // The list is given in mixed order, and each remark names the rule its record tests. Purchased
    // and free count alike as owned; within the owned, the grade comes before the number of plays,
    // and the plays before the class.
    std::vector<Character> characters = {
        Record(7, CharacterPurchaseType::NONE, 0),
        Record(2, CharacterPurchaseType::NONE, 0),                                 // gem promotion
        Record(6, CharacterPurchaseType::TRIAL, 0),
        Record(5, CharacterPurchaseType::FREE, 0, CharacterGrade::ONE_STAR, 10),
        Record(4, CharacterPurchaseType::PURCHASED, 0, CharacterGrade::ONE_STAR, 30), // more plays
        Record(9, CharacterPurchaseType::FREE, 0, CharacterGrade::THREE_STAR),       // higher grade
        Record(8, CharacterPurchaseType::FREE, 0, CharacterGrade::ONE_STAR, 10),     // ties 5: lower class first
        Record(3, CharacterPurchaseType::TRIAL, 0),                                // gem promotion, but trial
        Record(1, CharacterPurchaseType::NONE, 0, CharacterGrade::FOUR_STAR),
    };
    Characters(characters);
    Promote("char-2-gem", 20);
    Promote("char-3-gem", 20);
    Promote("char-1-gold", 20); // a gold promotion does not count for the order
    // Called after the promotions are in place, because the sort reads them.
    page->InitCharacters();
    std::vector<int> order;
    for (const Character& c : *ZuPlayerInfo::Get().p_characters) order.push_back(c.characterClass);
    // Owned: 9 by its three stars, 4 by its 30 plays, then 5 and 8, which tie on 10. Trials: 3 and
    // 6. Others: 2 leads through its gem promotion, ahead of 1 with its four stars, and 7 is last.
    EXPECT_EQ(order, (std::vector<int>{9, 4, 5, 8, 3, 6, 2, 1, 7}));
    // Compares addresses. Sorting in place means that references into the list point at other
    // characters afterwards.
    EXPECT_EQ(page->p_characters(), &*ZuPlayerInfo::Get().p_characters) << "the player's own list, sorted in place";
    // The two entries are for classes 2 and 3. The gold promotion of class 1 makes none.
    EXPECT_EQ(page->p_promotionDic().size(), 2u) << "trial and unowned characters with a gem promotion";
}

TEST_F(CharacterDetailScreenTest, TheEntryButtonSaysWhetherTheCharacterCanEnter) {
    // A reference to the player's own list, so the records added here are the ones the page will
    // read.
    auto& characters = *ZuPlayerInfo::Get().p_characters;
    characters.push_back(Record(4, CharacterPurchaseType::FREE, 0));
    Character dead = Record(5, CharacterPurchaseType::PURCHASED, 0);
    dead.characterStatus = CharacterStatus::DEAD;
    dead.deadTime = pf::DateTime::Now(); // an hour before its revival
    characters.push_back(dead);
    // Replaces the character table with one that also has rows for classes 4 and 5, which the
    // added records need to be selected and shown.
    GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(
        R"({"characters":[{"cod":1,"dcs":100101},{"cod":2,"dcs":100201},{"cod":3,"dcs":100301},)"
        R"({"cod":4,"dcs":100401},{"cod":5,"dcs":100501}]})")));
    struct Case {
        const char* name;
        int characterClass;
        // When shown is false the button is hidden altogether, and the test reads neither its text
        // nor its state.
        bool shown;
        const char* key;
        bool enabled;
    };
    const Case cases[] = {
        {"the entered character", 1, true, Page::ENTERED_KEY, false},
        {"another owned one", 4, true, Page::ENTER_KEY, true},
        {"a trial", 3, true, Page::ENTER_KEY, true},
        {"not owned", 2, true, Page::ENTRY_DISABLED_KEY, false},
        {"a dead owned one", 5, false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowWithoutServer(*page, c.characterClass);
        EXPECT_EQ(Shown(page->p_entryBtn()->gameObject()), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(page->p_entryBtnLabel()->Text(), c.key);
        EXPECT_EQ(page->p_entryEnabled(), c.enabled);
        // The grey look has to follow the enabled state. The entered character is greyed as well
        // as the one not owned: its button has nothing left to do.
        EXPECT_EQ(page->p_entryBtn()->IsGrayScale(), !c.enabled);
    }
}

TEST_F(CharacterDetailScreenTest, TheBoxesFollowOwnership) {
    struct Case {
        int characterClass;
        bool purchase, trialBadge, share;
    };
    // A trial is treated as not yet bought. It keeps the purchase box beside its badge and cannot
    // be shared, although its entry button works.
    for (const Case c : {Case{1, false, false, true}, Case{2, true, false, false}, Case{3, true, true, false}}) {
        SCOPED_TRACE(c.characterClass);
        ShowWithoutServer(*page, c.characterClass);
        EXPECT_EQ(Shown(page->p_purchaseObj()), c.purchase);
        EXPECT_EQ(Shown(page->p_freeTrialObj()), c.trialBadge);
        EXPECT_EQ(Shown(page->p_shareBtnObj()), c.share);
    }
}

TEST_F(CharacterDetailScreenTest, ADiscountedCharacterShowsStruckPricesAndThePopupGetsTheSameText) {
    // The title has a place for a name, and the name comes from the text of the character's skin,
    // 100101, not from the character's class.
    LocalizationDB::localData[Page::PURCHASE_TITLE_KEY] = "Buy {0}?";
    LocalizationDB::localData["Concept/Skin_Name/100101"] = "Zividu";
    Characters({Record(1, CharacterPurchaseType::NONE, 100101)});
    Promote("char-1-gold", 30);
    Promote("char-1-gem", 50);
    ShowWithoutServer(*page, 1);
    EXPECT_EQ(page->p_purchaseTitleLabel()->Text(), "Buy Zividu?");
    // 30 percent off 5000 leaves 3500, and 50 percent off 300 leaves 150. Each currency has its
    // own promotion, and the old price stays in front, struck through.
    EXPECT_EQ(page->p_purchaseGoldBtnLabel()->Text(), "[s]5000[/s] 3500");
    EXPECT_EQ(page->p_purchaseGemBtnLabel()->Text(), "[s]300[/s] 150");

    dwtest::TapWidget(page, "Purchase/Button_PurchaseGold");
    ZuUIL_Simple_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_simplePurchase();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->p_priceLabel()->Text(), "[s]5000[/s] 3500");
    // The popup is compared with the label on the page and not with a fixed text, since the two
    // must ask the same question.
    EXPECT_EQ(popup->p_imageMessageLabel()->Text(), page->p_purchaseTitleLabel()->Text());

    // Without a promotion the plain price; without a product the label keeps
    // what it showed (class 2 sells for gems only).
    ZuProductManager::Instance().promotions.clear();
    Characters({Record(1, CharacterPurchaseType::NONE, 100101), Record(2, CharacterPurchaseType::NONE, 100201)});
    ShowWithoutServer(*page, 1);
    // The struck part has to go once the promotion does; the label shows the price alone again.
    EXPECT_EQ(page->p_purchaseGoldBtnLabel()->Text(), "5000");
    // The gold label still holds 5000 from class 1. This product list has no gold price for class
    // 2, so nothing writes to the label.
    ShowWithoutServer(*page, 2);
    EXPECT_EQ(page->p_purchaseGemBtnLabel()->Text(), "300");
    EXPECT_EQ(page->p_purchaseGoldBtnLabel()->Text(), "5000") << "no gold product: the label is left";
}

TEST_F(CharacterDetailScreenTest, ThePurchaseQuestionNamesTheSkinOrItsKeyWhenTheNameTextIsMissing) {
    LocalizationDB::localData[Page::PURCHASE_TITLE_KEY] = "Buy {0}?";
    Characters({Record(1, CharacterPurchaseType::NONE, 100101)});
    struct Case {
        const char* name; // null: no text for the skin's name
        std::string question;
    };
    for (const Case& c : {Case{"Zividu", "Buy Zividu?"}, Case{nullptr, "Buy Concept/Skin_Name/100101?"}}) {
        SCOPED_TRACE(c.question);
        // Each case sets the name's text or removes it, so neither depends on what an earlier case
        // left behind.
        if (c.name) LocalizationDB::localData["Concept/Skin_Name/100101"] = c.name;
        else LocalizationDB::localData.Remove("Concept/Skin_Name/100101");
        ShowWithoutServer(*page, 1);
        // Without a text the name's key takes its place in the question. The question is never
        // left with an empty name or an unfilled {0}.
        EXPECT_EQ(page->p_purchaseTitleLabel()->Text(), c.question);
        dwtest::TapWidget(page, "Purchase/Button_PurchaseGold");
        ZuUIL_Simple_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_simplePurchase();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->p_imageMessageLabel()->Text(), c.question);
        // Closed so that the next case opens the popup again and its question is written anew.
        popup->Close();
    }
}

TEST_F(CharacterDetailScreenTest, AnExperienceSkinShowsItsRemainingTimeInDaysOrHours) {
    // Two forms with two numbers each, days with hours or hours with minutes, so the text also
    // tells which form was chosen.
    LocalizationDB::localData[Page::REMAIN_DAYS_KEY] = "{0}d {1}h";
    LocalizationDB::localData[Page::REMAIN_HOURS_KEY] = "{0}h {1}m";
    struct Case {
        TimeSpan left;
        const char* text; // none: nothing shown
    };
    // 27 hours are one day and 3 hours. 24 hours is the first value written in days, and one
    // minute less falls back to 23h 59m. At 0 seconds the time already counts as run out, the same
    // as a minute past the end.
    const Case cases[] = {
        {TimeSpan::FromHours(27), "1d 3h"},
        {TimeSpan::FromHours(24), "1d 0h"},
        {TimeSpan::FromHours(24) - TimeSpan::FromMinutes(1), "23h 59m"},
        {TimeSpan::FromHours(5) + TimeSpan::FromMinutes(20), "5h 20m"},
        {TimeSpan::FromSeconds(0), nullptr},
        {TimeSpan::FromMinutes(-1), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "run out");
        // The clock does not move between this line and the page's own reading, so the difference
        // is c.left exactly.
        const pf::DateTime until = pf::DateTime::Now() + c.left;
        ShowSkins({Skin(1, 100101, true), Skin(1, 100102, false, SkinEnableType::EXPERIENCE, until)}, 100102);
        page->SetSkinBuyButton(false);
        // The button's object and the remaining time appear and disappear together, so a run-out
        // skin must not leave an empty box behind.
        EXPECT_EQ(Shown(page->p_skinPurchaseBtnObj()), c.text != nullptr);
        EXPECT_EQ(Shown(page->p_skinExperienceRemainTimeObj()), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(page->p_skinExperienceRemainTimeLabel()->Text(), c.text);
        }
    }
    // An owned skin, or a character the player does not own, shows none.
    ShowSkins({Skin(1, 100102, true, SkinEnableType::EXPERIENCE, pf::DateTime::Now() + TimeSpan::FromHours(3))}, 100102);
    // The experience still has 3 hours to run, but the skin is owned, and ownership decides.
    page->SetSkinBuyButton(false);
    EXPECT_FALSE(Shown(page->p_skinExperienceRemainTimeObj()));
}

// ---------------------------------------------------------------- the skin cards

TEST_F(CharacterDetailScreenTest, EachCardSaysInUseOwnedForSaleLimitedOrNotOwned) {
    // 30 percent off the skin's price of 3000 gives the 2100 that its card shows below.
    Promote("skin-100103", 30);
    // Two hours either side of now: one experience that still runs and one that has ended, both
    // with records that say not owned.
    const pf::DateTime later = pf::DateTime::Now() + TimeSpan::FromHours(2);
    const pf::DateTime earlier = pf::DateTime::Now() - TimeSpan::FromHours(2);
    // Set before the cards are drawn, because the "in use" text is chosen by comparing each skin
    // with this one.
    page->p_characterDetailSkin()->p_entrySkinType = 100101;
    // Sent out of order; 100106 is not released yet, 999999 has no row.
    ShowSkins({Skin(1, 100106, false), Skin(1, 100105, false), Skin(1, 999999, true),
               Skin(1, 100103, false, SkinEnableType::EXPERIENCE, earlier), Skin(1, 100104, false),
               Skin(1, 100102, false, SkinEnableType::EXPERIENCE, later, true), Skin(1, 100101, true)},
              100101);
    struct Expect {
        int skin;
        const char* state; // the state label, or none for a price
        const char* price;
        bool own;
        bool discount;
    };
    // In the order of the skin codes, not the order sent. Five cards come from seven records,
    // since the unreleased skin and the one without a row get none. A running experience reads as
    // owned; once it has ended the skin has a price again.
    const Expect expected[] = {
        {100101, ZuUIL_CharacterDetail_Skin::IN_USE_KEY, nullptr, true, false},
        {100102, ZuUIL_CharacterDetail_Skin::OWNED_KEY, nullptr, true, false},   // experience still running
        {100103, nullptr, "2100", false, true},                                  // run out: for sale again
        {100104, ZuUIL_CharacterDetail_Skin::LIMITED_KEY, nullptr, false, false}, // sold for gold
        {100105, ZuUIL_CharacterDetail_Skin::NOT_OWNED_KEY, nullptr, false, false},
    };
    const std::vector<ZuUIL_CharacterDetail_Item*> cards = Cards();
    // Ends the test on a wrong number of cards, as the loop and the checks after it use fixed
    // positions.
    ASSERT_EQ(cards.size(), std::size(expected));
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Expect& e = expected[i];
        SCOPED_TRACE(e.skin);
        ZuUIL_CharacterDetail_Item* card = cards[i];
        EXPECT_EQ(card->p_skinData()->skinType, e.skin);
        const auto* state = ZuObjectFinder::FindComponent<pf::ui::Label>(card->gameObject(), "Label_State", false);
        const auto* price = ZuObjectFinder::FindComponent<pf::ui::Label>(card->gameObject(), "Label_Price", false);
        // A card shows either a state or a price. Both labels are checked on each card, so one
        // left on from another state would be found.
        EXPECT_EQ(Shown(state->gameObject()), e.state != nullptr);
        if (e.state) {
            EXPECT_EQ(state->Text(), e.state);
        }
        EXPECT_EQ(Shown(price->gameObject()), e.price != nullptr);
        if (e.price) {
            EXPECT_EQ(price->Text(), e.price);
        }
        // The cover for skins the player does not have is the opposite of owned. The running
        // experience on 100102 therefore takes it off, though the skin was not bought.
        EXPECT_EQ(Shown(ZuObjectFinder::FindChild(card->gameObject(), "NotHave")), !e.own);
        EXPECT_EQ(Shown(ZuObjectFinder::FindChild(card->gameObject(), "Sprite_Discount")), e.discount);
        EXPECT_EQ(Shown(ZuObjectFinder::FindChild(card->gameObject(), "Discount")), e.discount);
        // The mark follows the skin on display, which here is also the one in use.
        EXPECT_EQ(Shown(ZuObjectFinder::FindChild(card->gameObject(), "Sprite_Selected")), e.skin == 100101);
    }
    const auto* struck =
        ZuObjectFinder::FindComponent<pf::ui::Label>(cards[2]->gameObject(), "Label_Discount", false);
    // cards[2] is 100103, the one on sale. The full price stands here struck through, and the
    // reduced one is in Label_Price.
    EXPECT_EQ(struck->Text(), "[s]3000[-]");
    // The Live2D mark: only on owned cards of a skin with a model, in colour
    // when the record shows it.
    const auto* live = ZuObjectFinder::FindComponent<pf::ui::Sprite>(cards[1]->gameObject(), "Sprite_Live", false);
    // cards[1] is 100102, whose record has the Live2D view switched on. cards[0] is owned too but
    // has no mark, so ownership alone is not enough.
    EXPECT_TRUE(Shown(live->gameObject()));
    EXPECT_FALSE(live->IsGray());
    EXPECT_FALSE(Shown(ZuObjectFinder::FindChild(cards[0]->gameObject(), "Sprite_Live")));
}

TEST_F(CharacterDetailScreenTest, TheEntrySkinOfACharacterNotOwnedReadsNotOwnedAndAFreeSaleNotForSale) {
    Characters({Record(1, CharacterPurchaseType::NONE, 100101)});
    // 100 percent off 3000 leaves 0. Such a price is not taken as an offer, and the card says that
    // the skin is not for sale.
    Promote("skin-100103", 100); // a sale price of 0
    // 100101 is the entry skin and its record says owned, which on an owned character would read
    // "in use". The missing character outweighs both.
    page->p_characterDetailSkin()->p_entrySkinType = 100101;
    ShowSkins({Skin(1, 100101, true), Skin(1, 100103, false)}, 100101);
    const std::vector<ZuUIL_CharacterDetail_Item*> cards = Cards();
    ASSERT_EQ(cards.size(), 2u);
    const auto state = [&](int i) {
        return ZuObjectFinder::FindComponent<pf::ui::Label>(cards[i]->gameObject(), "Label_State", false)->Text();
    };
    EXPECT_EQ(state(0), ZuUIL_CharacterDetail_Skin::NOT_OWNED_KEY);
    EXPECT_EQ(state(1), ZuUIL_CharacterDetail_Item::NOT_FOR_SALE_KEY);
}

TEST_F(CharacterDetailScreenTest, WithoutACharacterTheListLogsAndKeepsItsCards) {
    ShowSkins({Skin(1, 100101, true), Skin(1, 100102, true)}, 100101);
    ASSERT_EQ(Cards().size(), 2u);
    // Without a record the list returns before it touches anything. The empty skin list passed
    // along must not clear the two cards or the two records behind them.
    page->p_characterDetailSkin()->SetData(nullptr, {});
    EXPECT_EQ(Cards().size(), 2u);
    EXPECT_EQ(page->p_characterDetailSkin()->p_characterSkins().size(), 2u);
}

// ---------------------------------------------------------------- choosing a skin

TEST_F(CharacterDetailScreenTest, AnOwnedCharacterShowsAnOwnedSkinAndOffersAnotherForSale) {
    ShowSkins({Skin(1, 100101, true), Skin(1, 100102, true, SkinEnableType::PURCHASE, std::nullopt, true),
               Skin(1, 100103, false)},
              100101);
    ZuUIL_CharacterDetail_Skin* list = page->p_characterDetailSkin();
    // An owned skin is shown at once. The character still enters with 100101, so the button now
    // offers the change.
    page->SelectCharacterSkin(100102);
    EXPECT_EQ(list->p_selectedSkinType, 100102);
    EXPECT_EQ(screen->p_selectedCharacterSkinRenderer()->p_skinCode(), 100102);
    EXPECT_EQ(page->p_entryBtnLabel()->Text(), Page::CHANGE_SKIN_KEY);
    EXPECT_TRUE(page->p_entryEnabled());
    page->SelectCharacterSkin(100101);
    // Back on the skin it enters with there is nothing to change, and the button is disabled
    // again.
    EXPECT_EQ(page->p_entryBtnLabel()->Text(), Page::ENTERED_KEY) << "the skin it enters with";
    EXPECT_FALSE(page->p_entryEnabled());

    page->SelectCharacterSkin(100103);
    // The skin for sale is kept in p_purchaseSkinType, apart from the shown one. The page goes on
    // showing 100101 while the popup is open.
    EXPECT_EQ(list->p_selectedSkinType, 100101) << "a skin for sale is not shown";
    EXPECT_EQ(list->p_purchaseSkinType, 100103);
    ZuUIL_Purchase_Popup* popup = ZuUIPopupManager::Instance().p_purchase();
    ASSERT_NE(popup, nullptr);
    // The product is optional and has to be there before its id is read.
    ASSERT_TRUE(popup->p_product().has_value());
    EXPECT_EQ(popup->p_product()->productId, "skin-100103");
}

TEST_F(CharacterDetailScreenTest, ACharacterNotOwnedRefusesItsOwnedSkinsAndIgnoresItsDefault) {
    Characters({Record(1, CharacterPurchaseType::TRIAL, 100101)});
    ShowSkins({Skin(1, 100101, false), Skin(1, 100102, true), Skin(1, 100103, false)}, 100101);
    // The player has this skin but just a trial of the character, so the choice is answered with a
    // message and the shown skin stays.
    page->SelectCharacterSkin(100102);
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().message, Page::NOT_OWNED_KEY);
    // 100101 is the default skin and comes with the character. It is neither refused with a
    // message nor offered for sale, although its record says not owned.
    page->SelectCharacterSkin(100101);
    EXPECT_EQ(box->shown.size(), 1u) << "the default skin does nothing";
    EXPECT_EQ(page->p_characterDetailSkin()->p_purchaseSkinType, 0);
    page->SelectCharacterSkin(100103);
    // Not owning the character does not block buying a skin for it. The shown skin stays 100101
    // through all three choices.
    EXPECT_EQ(page->p_characterDetailSkin()->p_purchaseSkinType, 100103) << "a skin for sale is offered";
    EXPECT_EQ(page->p_characterDetailSkin()->p_selectedSkinType, 100101);
}

TEST_F(CharacterDetailScreenTest, ARunOutExperienceSkinAmongTheCardsRedrawsThemAroundTheChosenOne) {
    const pf::DateTime earlier = pf::DateTime::Now() - TimeSpan::FromMinutes(1);
    ShowSkins({Skin(1, 100101, true), Skin(1, 100102, true),
               Skin(1, 100103, false, SkinEnableType::EXPERIENCE, earlier)},
              100101);
    // False means that a run-out experience was found among the skins. The test needs this state,
    // or the choice below would take the ordinary path.
    ASSERT_FALSE(page->p_characterDetailSkin()->CheckAllExperianceSkin());
    // The shown skin 100101 is owned and has not run out, so the click is followed and 100102
    // chosen. The default skin is put back only when the run-out skin is the one on display.
    page->SelectCharacterSkin(100102);
    Frame();
    // Read after the redraw and the frame, so the marks belong to the new cards. Sorted by code,
    // cards[1] is the chosen 100102 and cards[2] the run-out 100103.
    const std::vector<ZuUIL_CharacterDetail_Item*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(cards[1]->p_skinData()->isClicked);
    EXPECT_EQ(page->p_characterDetailSkin()->p_selectedSkinType, 100102);
    EXPECT_EQ(cards[2]->p_skinData()->isOwn, false) << "the run-out skin shows as not owned";
}

// ---------------------------------------------------------------- the share card

TEST_F(CharacterDetailScreenTest, TheShareCardShowsTheShownSkinAndTheBackKeyWaitsForACapture) {
    LocalizationDB::localData[ZuUIL_Share::NICKNAME_KEY] = "Researcher {0}";
    Duskwarden::Model::User user;
    // The nickname contains what the labels would read as a colour tag. Unescaped, the name would
    // lose those characters and colour the text after it.
    user.nickname = "Wren[ff0000]";
    ZuPlayerInfo::Get().UpdateUserData(user);
    ShowSkins({Skin(1, 100101, true), Skin(1, 100102, true, SkinEnableType::PURCHASE, std::nullopt, true)}, 100101);
    page->SelectCharacterSkin(100102); // shown, while the character enters with 100101
    ASSERT_TRUE(Shown(page->p_shareBtnObj()));
    dwtest::TapWidget(page, "Button_SkinShare");
    // The page hands out the card under a more general type, so the cast is checked before the
    // labels are read.
    auto* card = dynamic_cast<ZuUIL_Share*>(page->p_share());
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->IsShown());
    // 100102 is the skin on display. The entered 100101 would mean that the card took its skin
    // from the record.
    EXPECT_EQ(card->p_skinRenderer()->p_skinCode(), 100102);
    EXPECT_EQ(card->p_skinLabel()->Text(), LocalizationDB::CharacterSkinName(100102));
    EXPECT_EQ(card->p_nameLabel()->Text(), "Researcher Wren[[]ff0000]") << "the name's markup is escaped";
    EXPECT_FALSE(Shown(card->p_titleSprite()->gameObject())) << "no researcher title";
    EXPECT_FALSE(Shown(card->p_titleLabelSprite()->gameObject()));
    EXPECT_FALSE(Shown("UIL_NormalSkinRenderer")) << "the card hides the page's picture";

    // A capture under way keeps the card on the back key.
    dwtest::TapWidget(card, ZuUI_Share::BUTTON_CAPTURE);
    // Makes sure that the capture has really begun, or the back key below would close the card for
    // good reason.
    ASSERT_TRUE(card->p_calledCaptureScreenshot());
    ZuUIManager::Instance().OnBack();
    EXPECT_TRUE(card->IsShown());
    // Close works even with the capture under way; it is the back key that has to wait.
    card->Close();
    EXPECT_TRUE(Shown("UIL_NormalSkinRenderer")) << "closing gives the picture back";

    dwtest::TapWidget(page, "Button_SkinShare");
    // The same card object is opened again. It must not remember the capture from before, or the
    // back key would still be held.
    ASSERT_TRUE(card->IsShown());
    ZuUIManager::Instance().OnBack();
    EXPECT_FALSE(card->IsShown()) << "without a capture the back key closes the card";
    // One press closes one layer: the screen behind the card stays open on its part.
    EXPECT_EQ(Current(), Part::L_Character_Detail_Normal) << "and only the card";
}

// ---------------------------------------------------------------- the mastery row

TEST_F(CharacterDetailScreenTest, AMasteryRowReadsTheRankTheFamiliarityReaches) {
    using Weapon = Duskwarden::Model::ZuE_WEAPON_TYPE;
    BattleDB::Model model;
    // Three rows for one weapon, starting at 0, 100 and 300. The gaps between them let a value
    // just below a limit be told from one just on it.
    for (const auto& [grade, from] : {std::pair{VeteranGrade::F, 0.f}, std::pair{VeteranGrade::E_PLUS, 100.f},
                                      std::pair{VeteranGrade::C, 300.f}}) {
        CharacterMasteryRankData row;
        row.weaponType = Weapon::STAB;
        row.grade = grade;
        row.familiarityExp = from;
        row.teamFamiliarityExp = from;
        model.battleData.masteryRanks.push_back(row);
    }
    GameDB::set_battle(std::make_shared<BattleDB>(model));
    pf::SceneObject* object = pf::SceneObject::Create("Mastery");
    // Builds the row on a bare object, so the test needs neither the screen nor the mastery list.
    ZuUIL_CharacterDetail_Mastery_Item::BuildTemplate(*object);
    auto* row = object->GetComponent<ZuUIL_CharacterDetail_Mastery_Item>();
    struct Case {
        Weapon weapon;
        float familiarity;
        const char* grade;
    };
    // The rank is the highest row whose start the familiarity has reached: 100 gives E+, 299.9
    // still gives E+, and 300 gives C. Random reads D+ for 0 and 5000 alike, so it does not look
    // at the familiarity.
    const Case cases[] = {
        {Weapon::STAB, 99.f, "F"},   {Weapon::STAB, 100.f, "E+"}, {Weapon::STAB, 299.9f, "E+"},
        {Weapon::STAB, 300.f, "C"},  {Weapon::Random, 0.f, "D+"}, {Weapon::Random, 5000.f, "D+"},
        {Weapon::PUNCH, 50.f, "NONE"}, // no row of that weapon
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.familiarity);
        row->SetData(GradeInfo{c.weapon, c.familiarity, 0.f});
        EXPECT_EQ(row->p_gradeLabel()->Text(), c.grade);
    }
    // The Random row needs no table at all.
    GameDB::set_battle(nullptr);
    // With the table gone, Random has to be answered before any table is read.
    row->SetData(GradeInfo{Weapon::Random, 0.f, 0.f});
    EXPECT_EQ(row->p_gradeLabel()->Text(), "D+");
}

} // namespace
