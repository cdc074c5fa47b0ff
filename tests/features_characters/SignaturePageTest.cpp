// The signature page of the character detail screen against the development
// server (its sample: Zividu's growth signatures at levels A 2, B 0, C 4,
// D 1; 30 DNA samples, 5 of A's DNA and 2 of B's; an upgrade costs 2 DNA, a
// DNA 3 samples): the select view from the cache, an upgrade up to "MAX", a
// make from samples (never one of 0), the cursors' wrap, the refusals and
// the lock; and what the make tab's count does with fractions of samples.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/SignatureDB.h"
#include "features/characters/ZuSignatureManager.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Signature.h"
#include "features/characters/signature/SignatureApi.h"
#include "net/http/HttpRequest.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/features_characters/CharacterDetailFixture.h"
#include "tests/support/DevControl.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUITabButton.h"
#include "ui/widgets/ZuUISlider.h"

namespace {

using namespace detailtest;
using Type = ZuScript::GameDB::ZuE_SignatureType;
using Duskwarden::Model::CharacterSignature;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using SignaturePage = ZuUIL_CharacterDetail_Part_Signature;

// Zividu's rows (A at most level 3, the others 10) and Rurad's; the steps:
// A 2 -> 3 and B 0 -> 1 cost 2 DNA (as the server charges), C 4 has no next
// level in the table, D 1 costs 5.
constexpr const char* kSignatureRows = R"({
  "signatureList": [
    {"cod": 11, "cc": 1, "ats": 1, "att": 101, "atol": [{"caot": 1001, "val": 1}], "ml": 3, "gs": "Zividu-A_GROWTH"},
    {"cod": 12, "cc": 1, "ats": 1, "att": 201, "atol": [{"caot": 1001, "val": 1}], "ml": 10, "gs": "Zividu-B_GROWTH"},
    {"cod": 13, "cc": 1, "ats": 1, "att": 301, "atol": [{"caot": 1001, "val": 1}], "ml": 10, "gs": "Zividu-C_GROWTH"},
    {"cod": 14, "cc": 1, "ats": 1, "att": 401, "atol": [{"caot": 1001, "val": 1}], "ml": 10, "gs": "Zividu-D_GROWTH"},
    {"cod": 21, "cc": 2, "ats": 1, "att": 101, "atol": [], "ml": 10, "gs": "Rurad-A_GROWTH"},
    {"cod": 22, "cc": 2, "ats": 1, "att": 201, "atol": [], "ml": 10, "gs": "Rurad-B_GROWTH"},
    {"cod": 23, "cc": 2, "ats": 1, "att": 301, "atol": [], "ml": 10, "gs": "Rurad-C_GROWTH"},
    {"cod": 24, "cc": 2, "ats": 1, "att": 401, "atol": [], "ml": 10, "gs": "Rurad-D_GROWTH"}
  ],
  "signatureOptionTableList": [
    {"cod": 1, "stt": 101, "lv": 2, "sv": 4, "ev": 6, "hn": true},
    {"cod": 2, "stt": 201, "lv": 0, "sv": 0, "ev": 2, "hn": true},
    {"cod": 3, "stt": 301, "lv": 4, "sv": 8, "ev": 8, "hn": false},
    {"cod": 4, "stt": 401, "lv": 1, "sv": 2, "ev": 7, "hn": true}
  ]
})";

// The lobby overlay's matchmaking guard alone.
class SignatureMatchingGuard : public pf::ScriptBehaviour,
                               public dw::IUIGlobal,
                               public dw::ILobbyGlobalUI,
                               public dw::IMatchingUI {
public:
    dw::IMatchingUI* p_matchingUI() override { return this; }
    // Reports a running match whenever it is asked and records whether the caller wanted the box
    // shown. The number of entries tells how many sends were stopped here.
    bool IsWaiting(bool isShowPopup) override {
        asked.push_back(isShowPopup);
        return true;
    }
    void CancelMatch() override {}
    std::vector<bool> asked;
};

class SignaturePageTest : public dwtest::RestSessionTest, protected DetailWorld {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        DetailWorld::SetUp();
        // The table must be set before the screen opens. A step's cost is `ev` minus `sv`: A at
        // level 2 needs 6 - 4 = 2, B at level 0 needs 2 - 0 = 2, and D at level 1 needs 7 - 2 = 5.
        // C's row has `hn` false and so offers no next step.
        GameDB::set_signature(std::make_shared<SignatureDB>(pf::FromJson<SignatureDB::Model>(kSignatureRows)));
        // Simple patterns make the label checks exact, for example "5 / 2" or "0 of 30". Texts
        // that are not set here, such as the tooltips, are expected to show as their own key.
        LocalizationDB::localData["SIGNATURE_UPGRADE_LABEL_01"] = "{0} / {1}";
        LocalizationDB::localData["SIGNATURE_GENERATE_LABEL_03"] = "{0} of {1}";
        LocalizationDB::localData["SIGNATURE_GENERATE_LABEL_01"] = "owned {0}";
        SignInFreshUser();
        MarkRequests();
        // Character 1 is owned and character 2 is not, which the lock test depends on. Class 3 has
        // neither a record here nor a row in the signature table.
        Characters({Record(1, CharacterPurchaseType::PURCHASED, 100101), Record(2, CharacterPurchaseType::NONE, 100201)});
        Enter(1);
        screen = Open();
        ASSERT_NE(screen, nullptr);
        engine.Step(1.f / 60.f);
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp, so the world built on top of the session goes
        // before the session does.
        DetailWorld::TearDown();
        RestSessionTest::TearDown();
    }

    // The server's signatures of the class in the cache, and its DNA owned.
    void LoadFromServer(int characterClass) {
        // The flag is captured by reference and the wait keeps it alive until the reply has run.
        // By then the cache and the owned DNA are both filled, so a page shown next can read them.
        bool done = false;
        SignatureApi::RequestCharacterDetailInfo(characterClass, [&](const SignatureApi::SignatureResult&) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
    SignaturePage* ShowPage(int characterClass) {
        // The class is chosen before the page is opened, because the page builds its view for the
        // selected class. The step after the scene change lets the new page settle.
        screen->SetSelectedCharacterClassData(characterClass);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail,
                                            ZuE_UI_PART::L_Character_Detail_Signature);
        engine.Step(1.f / 60.f);
        // Returned even when the page has sent the player back to the main page, so a caller must
        // check that it is active where that can happen.
        return screen->p_partSignature();
    }
    ZuSignatureDetailView& Detail() { return *screen->p_partSignature()->p_detailView(); }
    // Takes the parents into account, so a view whose own flag is on still counts as hidden when
    // its page is off.
    bool Shown(pf::Component* component) const { return component->gameObject()->ActiveInHierarchy(); }
    pf::ui::Label* LabelAt(pf::Component* under, const char* path) {
        pf::Transform* found = under->transform()->Find(path);
        // EXPECT is used because gtest's ASSERT macros need a function that returns void. A wrong
        // path is reported here and the null is passed on for the caller to handle.
        EXPECT_NE(found, nullptr) << path;
        return found ? found->gameObject()->GetComponent<pf::ui::Label>() : nullptr;
    }
    std::string TextAt(pf::Component* under, const char* path) {
        pf::ui::Label* label = LabelAt(under, path);
        return label ? label->Text() : std::string("<none>");
    }
    std::optional<int> Level(Type type) const { return ZuSignatureManager::Current()->TryGetCharacterSignature(1, type); }
    static int Owned(const char* subType) {
        const InvenGoods* goods = ZuPlayerInfo::Get().p_invenManager->GetInvenGoods(GoodsType::DNA, subType);
        // DNA that has been used up has no entry at all, so null is read as 0 and the tests can
        // compare amounts directly.
        return goods ? goods->amount : 0;
    }
    int Boxes(const char* key) const {
        int count = 0;
        for (const auto& shown : box->shown)
            if (shown.message == key) ++count;
        return count;
    }
    // The detail view opened on that signature of the cached list.
    void OpenDetail(Type type) {
        SignaturePage* page = ShowPage(1);
        // The page receives a pointer into the cached list, so the signature must have been cached
        // before this helper is called.
        page->OnClickSignatureItem(ZuSignatureManager::Current()->GetCharacterSignature(1, type));
        ASSERT_TRUE(Shown(&Detail()));
    }
    // A tab's guard against double taps runs on the wall clock, which a
    // test's taps outpace.
    void TapTab(const char* name) {
        auto* tab = Detail().transform()->Find(name)->gameObject()->GetComponent<ZuUITabButton>();
        ASSERT_NE(tab, nullptr) << name;
        tab->_time = pf::DateTime::MinValue;
        tab->OnClick();
    }
    static void Hold(int samples) {
        // Sets the owned amount and does not add to it: holding 2 twice and then 41 ends at 41, as
        // the labels in the slider test show.
        ZuPlayerInfo::Get().p_invenManager->Update(InvenGoods(GoodsType::DNA, "DNA_SAMPLE", samples), true);
    }
    void Press(const char* button) {
        auto* target = Detail().transform()->Find(std::string("CreateView/") + button);
        ASSERT_NE(target, nullptr);
        auto* hold = target->gameObject()->GetComponent<ZuUIButton>();
        ASSERT_NE(hold, nullptr);
        // One step of the hold: the press, then the release before any repeat.
        hold->OnPress(true);
        hold->OnPress(false);
        // Leaves enough time for a repeat to fire if the release had not stopped it, so one Press
        // counts as exactly one step.
        engine.Step(0.6f);
    }

    ZuUIL_CharacterDetail* screen = nullptr;
};

TEST_F(SignaturePageTest, TheSelectViewShowsTheCachedLevelsAndAClickOpensTheUpgradeTab) {
    LoadFromServer(1);
    SignaturePage* page = ShowPage(1);
    ZuSignatureSelectView* select = page->p_selectView();
    ASSERT_TRUE(Shown(select));
    EXPECT_FALSE(Shown(page->p_detailView()));
    // B is at level 0 and must show "0" with its lock hidden. Level 0 is a known level, unlike a
    // signature missing from the cache, which shows no text and a lock.
    const std::pair<Type, const char*> levels[] = {
        {Type::A_GROWTH, "2"}, {Type::B_GROWTH, "0"}, {Type::C_GROWTH, "4"}, {Type::D_GROWTH, "1"}};
    for (const auto& [type, level] : levels) {
        ZuSignatureIcon* icon = select->p_icon(type);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->p_levelLabel()->Text(), level);
        EXPECT_FALSE(icon->p_lockObject()->ActiveSelf());
    }
    dwtest::TapWidget(select, "Signature_A_Type");
    EXPECT_FALSE(Shown(select));
    ASSERT_TRUE(Shown(page->p_detailView()));
    // A click on an icon opens the upgrade tab, and the make view must be hidden at the same time
    // because only one of the two is shown.
    EXPECT_EQ(Detail().p_selectEnhanceType(), ZuE_EnhanceType::ENHANCE);
    EXPECT_TRUE(Detail().transform()->Find("EnhanceView")->gameObject()->ActiveSelf());
    EXPECT_FALSE(Detail().transform()->Find("CreateView")->gameObject()->ActiveSelf());
    EXPECT_EQ(TextAt(&Detail(), "EnhanceView/RequiredLabel"), "5 / 2") << "owned 5, the step needs 6 - 4";
    EXPECT_EQ(Detail().p_currentInfo().p_levelLabel()->Text(), "2 레벨");
    EXPECT_EQ(Detail().p_nextInfo().p_levelLabel()->Text(), "3 레벨");
    EXPECT_TRUE(Detail().p_isEnableEnhance());

    // The back key returns to the select view, rebuilt from the cache.
    EXPECT_TRUE(page->_OnBack());
    EXPECT_TRUE(Shown(select));
    EXPECT_FALSE(Shown(page->p_detailView()));
    // The page handles the back key only while the detail view is open. Returning false here
    // passes the key on to the surrounding screen.
    EXPECT_FALSE(page->_OnBack()) << "the shell takes the back key on the select view";
}

TEST_F(SignaturePageTest, AnUpgradeToTheTopLevelShowsMaxAndGreysTheButton) {
    LoadFromServer(1);
    OpenDetail(Type::A_GROWTH);
    dwtest::TapWidget(&Detail(), "EnhanceButton");
    // Waits for the cached level and not for a callback, since the page sends the request itself.
    // The rebuilt tab can be checked once the level reads 3.
    ASSERT_TRUE(StepUntil([&] { return Level(Type::A_GROWTH) == 3; }));
    EXPECT_EQ(Received("/signature/upgrade/1/101"), 1);
    EXPECT_EQ(Owned("Zividu-A_GROWTH"), 3) << "two DNA spent";
    ASSERT_NE(Detail().p_bindSignature(), nullptr);
    EXPECT_EQ(Detail().p_bindSignature()->level(), 3) << "the tab is rebuilt from the reply";
    EXPECT_EQ(Detail().p_currentInfo().p_levelLabel()->Text(), "MAX");
    EXPECT_EQ(Detail().p_nextInfo().p_levelLabel()->Text(), ZuSignatureInfo::MAX_LEVEL_KEY);
    // At the top there is no next level to compare with, so every row of the right-hand side shows
    // a dash for both subject and value.
    for (const auto& [subject, value] : Detail().p_nextInfo().p_rows()) {
        EXPECT_EQ(subject->Text(), "-");
        EXPECT_EQ(value->Text(), "-");
    }
    // Level 3 + 1 would be 4, but A's row allows at most 3, so the icon stays at 3.
    EXPECT_EQ(Detail().p_nextIcon()->p_levelLabel()->Text(), "3") << "the next level clamped to the maximum";
    EXPECT_TRUE(Detail().p_enhanceButton()->IsGrayScale());

    // A press at the top sends nothing.
    dwtest::TapWidget(&Detail(), "EnhanceButton");
    // Gives a request that was sent by mistake time to reach the server. The count must still be
    // the 1 from the real upgrade.
    engine.Step(0.1f);
    EXPECT_EQ(Received("/signature/upgrade/1/101"), 1);
}

TEST_F(SignaturePageTest, TheUpgradeIsRefusedWithTheBoxUnlessTheStepIsCovered) {
    LoadFromServer(1);
    struct Case {
        Type type;
        const char* why;
        bool enabled;
        const char* required;
    };
    // The three cases meet the limit from both sides. B has exactly what it needs, D has nothing
    // of the 5 it needs, and C is at level 4 of 10 but its table row has no next step, so its
    // label stays empty.
    const Case cases[] = {
        {Type::B_GROWTH, "owned 2, exactly the 2 needed", true, "2 / 2"},
        {Type::D_GROWTH, "none owned, 5 needed", false, "0 / 5"},
        {Type::C_GROWTH, "no next level in the table", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        OpenDetail(c.type);
        EXPECT_EQ(Detail().p_isEnableEnhance(), c.enabled);
        EXPECT_EQ(TextAt(&Detail(), "EnhanceView/RequiredLabel"), c.required);
        if (c.enabled) continue;
        // Two cases raise the same box, so each one checks for one more than before and not for a
        // fixed total.
        const int before = Boxes(ZuSignatureDetailView::NOT_ENOUGH_KEY);
        dwtest::TapWidget(&Detail(), "EnhanceButton");
        EXPECT_EQ(Boxes(ZuSignatureDetailView::NOT_ENOUGH_KEY), before + 1);
        EXPECT_EQ(box->shown.back().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    }
    engine.Step(0.1f);
    // Checked for both refused signatures together: D is 401 and C is 301. The box replaces the
    // request and does not merely accompany it.
    EXPECT_EQ(Received("/signature/upgrade/1/401") + Received("/signature/upgrade/1/301"), 0);

    // The exact amount is enough.
    OpenDetail(Type::B_GROWTH);
    dwtest::TapWidget(&Detail(), "EnhanceButton");
    ASSERT_TRUE(StepUntil([&] { return Level(Type::B_GROWTH) == 1; }));
    // Two owned minus the 2 spent leaves none, so the comparison with the cost must accept
    // equality.
    EXPECT_EQ(Owned("Zividu-B_GROWTH"), 0);
}

TEST_F(SignaturePageTest, AMakeSendsTheChosenWholeSamplesAndNeverACountOfZero) {
    LoadFromServer(1);
    OpenDetail(Type::B_GROWTH);
    TapTab("CreateTab");
    EXPECT_EQ(Detail().p_selectEnhanceType(), ZuE_EnhanceType::CREATE);
    EXPECT_TRUE(Detail().transform()->Find("CreateView")->gameObject()->ActiveSelf());
    EXPECT_EQ(TextAt(&Detail(), "CreateView/AmountLabel"), "owned 2");
    // The samples are counted apart from the DNA: 2 B DNA are owned, while the make draws on the
    // 30 samples.
    EXPECT_EQ(TextAt(&Detail(), "CreateView/RequiredLabel"), "0 of 30");
    EXPECT_TRUE(Detail().p_createButton()->IsGrayScale()) << "nothing chosen yet";
    // The button is greyed but can still be tapped, so the test makes sure that the tap itself
    // sends nothing when the count is 0.
    dwtest::TapWidget(&Detail(), "CreateView/CreateButton");
    engine.Step(0.1f);
    EXPECT_EQ(Received("/signature/make/1/201/0"), 0) << "a make of nothing is not sent";

    for (int i = 0; i < 3; ++i) Press("PlusButton");
    EXPECT_EQ(Detail().p_selectCreateCount(), 3.f);
    EXPECT_EQ(TextAt(&Detail(), "CreateView/RequiredLabel"), "3 of 30");
    EXPECT_FALSE(Detail().p_createButton()->IsGrayScale());
    dwtest::TapWidget(&Detail(), "CreateView/CreateButton");
    // Three samples make one DNA, so B goes from 2 to 3 and the samples fall from 30 to 27. The
    // path carries the number of samples, 3, and not the number of DNA made.
    ASSERT_TRUE(StepUntil([&] { return Owned("Zividu-B_GROWTH") == 3; }));
    EXPECT_EQ(Received("/signature/make/1/201/3"), 1);
    EXPECT_EQ(Owned("DNA_SAMPLE"), 27);
    // Rebuilt on the make tab with the new amounts.
    EXPECT_EQ(Detail().p_selectEnhanceType(), ZuE_EnhanceType::CREATE);
    // The chosen count goes back to 0 after a make, so a second tap on the button cannot repeat
    // the spending without a new choice.
    EXPECT_EQ(Detail().p_selectCreateCount(), 0.f);
    EXPECT_EQ(TextAt(&Detail(), "CreateView/AmountLabel"), "owned 3");
    EXPECT_EQ(TextAt(&Detail(), "CreateView/RequiredLabel"), "0 of 27");
}

TEST_F(SignaturePageTest, ADecomposeElsewhereShowsInTheTabBuiltNext) {
    LoadFromServer(1);
    OpenDetail(Type::A_GROWTH);
    EXPECT_EQ(TextAt(&Detail(), "EnhanceView/RequiredLabel"), "5 / 2");
    bool done = false;
    // Sent through the API and not through the page, as another screen would do it. Four of the 5
    // DNA are turned into samples while the detail view is open.
    SignatureApi::RequestDecomposeCharacterDna(1, Type::A_GROWTH, 4,
                                               [&](const SignatureApi::SignatureResult&) { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(Owned("Zividu-A_GROWTH"), 1);
    // The view is opened again before its text is checked, because the new amounts are expected in
    // a freshly built tab. One DNA against a cost of 2 also switches the upgrade off.
    OpenDetail(Type::A_GROWTH);
    EXPECT_EQ(TextAt(&Detail(), "EnhanceView/RequiredLabel"), "1 / 2");
    EXPECT_FALSE(Detail().p_isEnableEnhance());
    TapTab("CreateTab");
    EXPECT_EQ(TextAt(&Detail(), "CreateView/RequiredLabel"), "0 of 34") << "four samples back";
}

TEST_F(SignaturePageTest, TheCursorsWalkTheFourKindsAndWrapKeepingTheTab) {
    LoadFromServer(1);
    OpenDetail(Type::D_GROWTH);
    TapTab("CreateTab");
    struct Case {
        const char* cursor;
        Type expected;
    };
    // Starting from D, the walk crosses the ends in both directions: next from D gives A, and
    // previous from A gives D. The order in between is A, B, C, D.
    const Case walk[] = {{"NextCursor", Type::A_GROWTH}, {"NextCursor", Type::B_GROWTH},
                         {"PrevCursor", Type::A_GROWTH}, {"PrevCursor", Type::D_GROWTH},
                         {"PrevCursor", Type::C_GROWTH}, {"NextCursor", Type::D_GROWTH}};
    for (const Case& step : walk) {
        dwtest::TapWidget(&Detail(), step.cursor);
        ASSERT_NE(Detail().p_bindSignature(), nullptr);
        EXPECT_EQ(Detail().p_bindSignature()->type(), static_cast<int>(step.expected)) << step.cursor;
        EXPECT_EQ(Detail().p_selectEnhanceType(), ZuE_EnhanceType::CREATE);
    }
    // Leaving the detail view keeps the kind and the tab for the next opening.
    dwtest::TapWidget(&Detail(), "CloseButton");
    EXPECT_FALSE(Shown(&Detail()));
    // The tab choice outlives the close. The upgrade flag, in contrast, is off once the view is
    // closed.
    EXPECT_EQ(Detail().p_selectEnhanceType(), ZuE_EnhanceType::CREATE);
    EXPECT_FALSE(Detail().p_isEnableEnhance());
}

TEST_F(SignaturePageTest, TheHelpBubbleFollowsTheTabAndTheCloseButtonHidesItFirst) {
    LoadFromServer(1);
    OpenDetail(Type::A_GROWTH);
    pf::SceneObject* bubble = Detail().transform()->Find("TooltipObject")->gameObject();
    EXPECT_FALSE(bubble->ActiveSelf());
    dwtest::TapWidget(&Detail(), "TooltipButton");
    EXPECT_TRUE(bubble->ActiveSelf());
    // The text depends on the tab that is open: the upgrade tab and the make tab each have their
    // own key. The bubble must be opened again after a tab change, because the change hides it.
    EXPECT_EQ(TextAt(&Detail(), "TooltipObject/Label"), "SIGNATURE_UPGRADE_TOOLTIP_1");
    TapTab("CreateTab");
    EXPECT_FALSE(bubble->ActiveSelf()) << "a tab change hides it";
    dwtest::TapWidget(&Detail(), "TooltipButton");
    EXPECT_EQ(TextAt(&Detail(), "TooltipObject/Label"), "SIGNATURE_GENERATE_TOOLTIP_01");
    dwtest::TapWidget(&Detail(), "CloseButton");
    EXPECT_FALSE(bubble->ActiveSelf());
    // The close button works in two stages while the bubble is visible. The first tap takes the
    // bubble away and the second one closes the view.
    EXPECT_TRUE(Shown(&Detail())) << "the first close only hides the bubble";
    dwtest::TapWidget(&Detail(), "CloseButton");
    EXPECT_FALSE(Shown(&Detail()));
    EXPECT_TRUE(Shown(screen->p_partSignature()->p_selectView()));
}

TEST_F(SignaturePageTest, WithoutCachedSignaturesTheLockedIconsKeepTheSelectView) {
    // No server data is loaded here, so the cache holds nothing for class 1 although the table has
    // its rows. This is the state of a page opened before any reply has arrived.
    SignaturePage* page = ShowPage(1);
    ZuSignatureSelectView* select = page->p_selectView();
    ASSERT_TRUE(Shown(select));
    for (Type type : {Type::A_GROWTH, Type::B_GROWTH, Type::C_GROWTH, Type::D_GROWTH}) {
        EXPECT_TRUE(select->p_icon(type)->p_lockObject()->ActiveSelf());
        EXPECT_EQ(select->p_icon(type)->p_levelLabel()->Text(), "");
    }
    // The tap finds no cached signature to hand over. The select view must not be hidden in that
    // case, or neither view would be left on the page.
    dwtest::TapWidget(select, "Signature_B_Type");
    EXPECT_TRUE(Shown(select)) << "nothing to open, and never a blank page";
    EXPECT_FALSE(Shown(page->p_detailView()));
}

TEST_F(SignaturePageTest, ACharacterWithoutTableRowsOrASignatureWithoutOneGoesBackToTheMainPage) {
    // Class 3 has no rows in the table, so the page cannot be built and turns itself off in favour
    // of the main page.
    ShowPage(3);
    EXPECT_EQ(screen->p_partSignature()->gameObject()->ActiveSelf(), false);
    EXPECT_TRUE(screen->p_partNormal()->gameObject()->ActiveSelf());

    ShowPage(1);
    // Type 501 matches none of class 1's rows, which run from 101 to 401. The page itself can open
    // this time, and the way back is taken only when the signature is clicked.
    const CharacterSignature stray = CharacterSignature::Make(1, 1, 501, 0);
    screen->p_partSignature()->OnClickSignatureItem(&stray);
    EXPECT_TRUE(screen->p_partNormal()->gameObject()->ActiveSelf());
}

TEST_F(SignaturePageTest, ASignatureOfACharacterNotOwnedShowsTheLock) {
    // Fills the cache by hand, since the detail view needs a signature to open on. The lock then
    // comes from the character not being owned and not from missing data.
    ZuSignatureManager::Current()->UpdateCharacterSignature(2, {CharacterSignature::Make(2, 1, 101, 0)});
    ShowPage(2);
    screen->p_partSignature()->OnClickSignatureItem(ZuSignatureManager::Current()->GetCharacterSignature(2, Type::A_GROWTH));
    pf::SceneObject* lock = Detail().transform()->Find("Lock")->gameObject();
    EXPECT_TRUE(lock->ActiveSelf());
    EXPECT_EQ(TextAt(&Detail(), "Lock/Label"), "SIGNATURE_UPGRADE_LOCK_2");
    dwtest::TapWidget(&Detail(), "CloseButton");
    EXPECT_FALSE(lock->ActiveSelf()) << "hidden with the detail view";
}

// The make tab's count without the server: the inventory is set by hand.
TEST_F(SignaturePageTest, TheSampleCountIsAFractionOfTheOwnedSamplesAndAStepKeepsItsWholeCount) {
    // A cached B signature is all that the detail view needs in order to open. The samples are set
    // separately for each case below.
    ZuSignatureManager::Current()->UpdateCharacterSignature(1, {CharacterSignature::Make(1, 1, 201, 0)});
    ZuUISlider* slider = nullptr;
    struct Case {
        int samples;
        float value;
        float count;
        bool enabled;
        const char* label;
    };
    // The count is the slider's value times the owned samples and may be a fraction. The label and
    // the button use its whole part: 0.4 x 2 = 0.8 shows 0 and keeps the button grey, while 0.5 x
    // 2 = 1 enables it.
    const Case drags[] = {
        {2, 0.4f, 0.8f, false, "0 of 2"},  // 0.4 x 2 drops to 0 samples
        {2, 0.5f, 1.f, true, "1 of 2"},
        {41, 1.f, 41.f, true, "41 of 41"},
    };
    for (const Case& c : drags) {
        SCOPED_TRACE(c.label);
        // The samples are set before the view is opened, so the make tab is built with the right
        // maximum.
        Hold(c.samples);
        OpenDetail(Type::B_GROWTH);
        // Calls the view's handler directly and so bypasses the tab button with its double-tap
        // guard.
        Detail().OnClickTabButton(ZuE_EnhanceType::CREATE);
        slider = Detail().p_createSlider();
        ASSERT_NE(slider, nullptr);
        EXPECT_TRUE(slider->GetThumbCollider()->Enabled());
        slider->SetValue(c.value);
        EXPECT_FLOAT_EQ(Detail().p_selectCreateCount(), c.count);
        EXPECT_EQ(Detail().p_createButton()->IsGrayScale(), !c.enabled);
        EXPECT_EQ(TextAt(&Detail(), "CreateView/RequiredLabel"), c.label);
    }

    // 1 / 41 x 41 is a hair under 1 in single precision: a step keeps its 1.
    Hold(41);
    // Building the tab again puts the count back to 0. The last drag left it at 41, so without
    // this the first step would not arrive at 1.
    Detail().OnClickTabButton(ZuE_EnhanceType::CREATE);
    Press("PlusButton");
    EXPECT_EQ(Detail().p_selectCreateCount(), 1.f);
    EXPECT_FALSE(Detail().p_createButton()->IsGrayScale());
    // The first step takes the count from 1 to 0 and the second tries to go below. The result must
    // be exactly 0, and the button goes grey again.
    Press("MinusButton");
    Press("MinusButton");
    EXPECT_EQ(Detail().p_selectCreateCount(), 0.f) << "not below 0";
    EXPECT_TRUE(Detail().p_createButton()->IsGrayScale());
    // Two presses more than the 41 samples test the upper end. On the way the count passes every
    // whole number, so a single step lost to rounding anywhere would show up in the total only if
    // the limit had not been reached by press 43.
    for (int i = 0; i < 43; ++i) Press("PlusButton");
    EXPECT_EQ(Detail().p_selectCreateCount(), 41.f) << "not above the owned samples";
}

TEST_F(SignaturePageTest, WhileMatchmakingRunsNeitherUpgradeNorMakeIsSent) {
    LoadFromServer(1);
    OpenDetail(Type::A_GROWTH);
    // The guard is registered after the data has been loaded, so matchmaking appears to begin
    // while the page is already open. A's 5 DNA cover the cost of 2, so nothing but the guard
    // holds the upgrade back.
    auto* guard = pf::SceneObject::Create("UIL_LobbyGlobalUI")->AddComponent<SignatureMatchingGuard>();
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, guard);
    dwtest::TapWidget(&Detail(), "EnhanceButton");
    TapTab("CreateTab");
    // One sample has to be chosen first. With a count of 0 the make would be dropped for that
    // reason, and the guard would not be what was tested.
    Press("PlusButton");
    dwtest::TapWidget(&Detail(), "CreateView/CreateButton");
    engine.Step(0.1f);
    // One entry for the upgrade and one for the make, both asking for the box to be shown.
    EXPECT_EQ(guard->asked, (std::vector<bool>{true, true})) << "the guard shows its own box";
    EXPECT_EQ(Received("/signature/upgrade/1/101"), 0);
    EXPECT_EQ(Received("/signature/make/1/101/1"), 0);
}

TEST_F(SignaturePageTest, WithoutSamplesTheMakeTabCannotChooseOrSend) {
    // Only the signature is added and nothing is loaded from the server, so the player owns no
    // samples at all.
    ZuSignatureManager::Current()->UpdateCharacterSignature(1, {CharacterSignature::Make(1, 1, 201, 0)});
    OpenDetail(Type::B_GROWTH);
    Detail().OnClickTabButton(ZuE_EnhanceType::CREATE);
    EXPECT_TRUE(Detail().p_createButton()->IsGrayScale());
    // With no samples the slider cannot be dragged, as its thumb takes no touches. The plus button
    // can still be pressed and is tried next.
    EXPECT_FALSE(Detail().p_createSlider()->GetThumbCollider()->Enabled());
    Press("PlusButton");
    // With a maximum of 0 there is no fraction that could stand for one sample, so the count must
    // stay at 0 and the label must read "0 of 0".
    EXPECT_EQ(Detail().p_selectCreateCount(), 0.f);
    EXPECT_EQ(TextAt(&Detail(), "CreateView/RequiredLabel"), "0 of 0");
    dwtest::TapWidget(&Detail(), "CreateView/CreateButton");
    engine.Step(0.1f);
    // The path with a count of 0 is the one that a make without a choice would use, so it is the
    // one to look for here.
    EXPECT_EQ(Received("/signature/make/1/201/0"), 0);
}

} // namespace
