// The character detail main page against the development server: a
// selection loads the character and draws the reply (a late reply of an
// earlier selection is dropped), the previous and next buttons walk the
// order and stop at its ends, and entering with a skin sends the skin and
// then the user settings, with what a failure of either leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/presentation/SkinRenderer.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Normal.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Skin.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Stat.h"
#include "features/characters/list/ZuUIL_Character.h"
#include "features/characters/list/ZuUIL_Character_Item.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "lobby/LobbyHooks.h"
#include "lobby/shell/ZuUIL_DeadMark.h"
#include "net/api/ProductApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/lib/TimeSpan.h"
#include "tests/features_characters/CharacterDetailFixture.h"
#include "tests/support/DevControl.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using namespace detailtest;

// Joins a signed-in session against the development server with the detail world's tables and
// records. Each test starts with class 1 purchased and entered, class 2 not owned, class 3 a
// trial, and the page open. Replies arrive over real time, so a test waits for a change in the
// page's draw count before it looks at what was drawn.
class CharacterDetailPageTest : public dwtest::RestSessionTest, protected DetailWorld {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        DetailWorld::SetUp();
        SignInFreshUser();
        // The log's length after the sign-in. Sent starts counting here, so requests made before
        // the test's own steps are left out of the numbers the tests compare.
        firstRequest = Requests().Size();
        Characters({Record(1, CharacterPurchaseType::PURCHASED, 100101), Record(2, CharacterPurchaseType::NONE, 100201),
                    Record(3, CharacterPurchaseType::TRIAL, 100301)});
        Enter(1);
        screen = Open();
        ASSERT_NE(screen, nullptr);
        page = screen->p_partNormal();
        engine.Step(1.f / 60.f);
    }
    void TearDown() override {
        // An empty list takes back what Fail set. It goes out first, while the session that the
        // base's TearDown ends is still there to send it.
        dwtest::DevControl(*server, "/_dev/characters/fail", R"({"paths": []})");
        DetailWorld::TearDown();
        RestSessionTest::TearDown();
    }

    // What the server answers for this player's class.
    void ServerInfo(int characterClass, const std::string& character, const std::string& skins) {
        // The body is put together as text, so character and skins must already be valid JSON: an
        // object such as kOwnedOne, and an array, where "[]" stands for no skins.
        dwtest::DevControl(*server, "/_dev/characters/info",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "characterClass": )" +
                               std::to_string(characterClass) + R"(, "character": )" + character +
                               R"(, "characterSkins": )" + skins + "}");
    }
    void Fail(const std::string& path) {
        // The list names a single path, which is pasted in unescaped. It must match the path of
        // the request exactly as Sent would count it, for example "/characters/activeSkin/100102".
        dwtest::DevControl(*server, "/_dev/characters/fail", R"({"paths": [")" + path + R"("]})");
    }
    // Fetches the server's request log with the client's own HTTP classes, stepping the engine
    // until the request is final. Reading the log therefore also moves the page's own pending
    // requests on. A reply without text is parsed as JSON null.
    pf::JsonValue Requests() {
        std::shared_ptr<Tolvane::Http::HttpRequest> request =
            Tolvane::Http::HttpRequestFactory::Get(server->url("/_dev/requests"));
        EXPECT_TRUE(StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); }));
        return pf::JsonValue::Parse(request->ResponseText().value_or("null"));
    }
    // Counts log entries from firstRequest on whose path equals the given one in full; entries
    // without a text path are passed over. A request the server was told to fail counts too, which
    // is how the failure tests know that it went out.
    int Sent(const std::string& path) {
        const pf::JsonValue all = Requests();
        int count = 0;
        for (std::size_t i = firstRequest; i < all.Size(); ++i)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path) ++count;
        return count;
    }
    // The condition is never true, so the engine runs for the whole 0.3 seconds of real time.
    // Tests use it before checking that something did not happen, to give a late reply or a
    // further request the time to show up.
    void Linger() {
        dwtest::StepUntilReal(
            engine, [] { return false; }, 0.3);
    }
    std::string Settings() const { return "/users/" + std::to_string(userNum); }
    // Looks through all the boxes shown so far, not just the last. It compares with the text key
    // itself, so it finds messages that reach the box as their key.
    bool Said(const char* key) const {
        for (const auto& shown : box->shown)
            if (shown.message == key) return true;
        return false;
    }
    // Selects the class and waits until its reply is drawn.
    void SelectAndWait(int characterClass) {
        // Read before the selection, so that a draw from an earlier selection cannot end the wait
        // below.
        const int drawn = page->p_characterDetailStat()->p_skinNameUpdates();
        page->SelectCharacter(characterClass, false, false);
        // A failed ASSERT in a helper leaves the helper and not the test, so the caller goes on
        // with its next line.
        ASSERT_TRUE(StepUntil([&] { return page->p_characterDetailStat()->p_skinNameUpdates() > drawn; }));
    }
    // Counts how often the stat panel has updated the skin's name. The tests take one more update
    // as one more reply drawn.
    int Shows() const { return page->p_characterDetailStat()->p_skinNameUpdates(); }
    // Returns a reference into the player's own list. Copy the record before changing or
    // reordering that list. For a class without a record the test is marked failed and an empty
    // record comes back, so the caller can still read its fields.
    const Character& Local(int characterClass) const {
        for (const Character& c : *ZuPlayerInfo::Get().p_characters)
            if (c.characterClass == characterClass) return c;
        static const Character none;
        ADD_FAILURE() << "no record of class " << characterClass;
        return none;
    }

    std::size_t firstRequest = 0;
    ZuUIL_CharacterDetail* screen = nullptr;
    Page* page = nullptr;
};

constexpr const char* kOwnedOne = R"({"cnm": 501, "cls": 1, "ast": 100101, "cpt": 3, "ctt": 1})";
// Sent with 100102 ahead of 100101, so a list that kept the server's order would be told from a
// sorted one.
constexpr const char* kTwoOwnedSkins =
    R"([{"ckt": 100102, "own": true, "live": true}, {"ckt": 100101, "own": true}])";

TEST_F(CharacterDetailPageTest, AListCardsTapOpensThePageOnItsCharacterAndTheBackKeyReturnsToTheList) {
    ServerInfo(2, R"({"cnm": 502, "cls": 2, "ast": 100201, "cpt": 0, "ctt": 1})", "[]");
    // The lobby's home registers the countdown the cards copy.
    pf::TypeRegistry::Register<ZuUIL_DeadMark>("ZuUIL_DeadMark");
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.ChangeScene(ZuE_UI_SCENE::L_Character, ZuE_UI_PART::L_Character_All);
    engine.Step(1.f / 60.f);
    ZuUIL_Character* list = ui.p_characterrUI();
    ASSERT_NE(list, nullptr);
    ZuUIL_Character_Item* card = nullptr;
    // Cells without data are skipped before their class is read. If no card shows class 2, card
    // stays null and the assert below ends the test.
    for (ZuUIL_Character_Item* item : list->p_scrollView()->GetItemList<ZuUIL_Character_Item>(true).value_or(
             std::vector<ZuUIL_Character_Item*>{}))
        if (item->p_data() && item->p_data()->character.characterClass == 2) card = item;
    ASSERT_NE(card, nullptr);
    const int drawn = Shows();
    auto* button = card->GetComponent<ZuUIButton>();
    ASSERT_NE(button, nullptr);
    // OnClick is called directly here, not through a touch. With _time at the earliest date, any
    // wait measured from it has long passed.
    button->_time = pf::DateTime::MinValue;
    button->OnClick();
    EXPECT_EQ(ui.p_curUIScene(), ZuE_UI_SCENE::L_Character_Detail);
    EXPECT_EQ(ui.p_curUIPart(), ZuE_UI_PART::L_Character_Detail_Normal);
    // The back key itself is not pressed. The scene and part reserved for the return are checked
    // in its place.
    EXPECT_EQ(ui.p_reservationScene(), ZuE_UI_SCENE::L_Character);
    EXPECT_EQ(ui.p_reservationPart(), ZuE_UI_PART::L_Character_All);
    ASSERT_NE(screen->p_selectedCharacterClassData(), nullptr);
    EXPECT_EQ(screen->p_selectedCharacterClassData()->characterNum, 2);
    // The scene and the selection have changed already at this point; the character's details come
    // later with the reply.
    ASSERT_TRUE(StepUntil([&] { return Shows() > drawn; }));
    EXPECT_EQ(Sent("/characters/info/2"), 1);
}

TEST_F(CharacterDetailPageTest, TheLobbysSlotOpensThePageAndTheReplyDrawsTheCharacterInItsActiveSkin) {
    // The reply carries 100101 as ast, while the next line puts 100102 into the player's own
    // record. Since the two differ, the checks for 100102 show which of them the page draws. Index
    // 0 is class 1, the one owned character.
    ServerInfo(1, kOwnedOne, kTwoOwnedSkins);
    (*ZuPlayerInfo::Get().p_characters)[0].activeCharacterSkinType = 100102;
    const auto& open = dw::LobbyHooks::Get().characterDetailPartNormalSelectCharacter;
    ASSERT_TRUE(open) << "the characters' registration fills the slot";
    open(1);
    EXPECT_EQ(screen->p_selectedCharacterClassData()->characterNum, 1) << "the selection moves before the reply";
    ASSERT_TRUE(StepUntil([&] { return Shows() > 0; }));
    EXPECT_EQ(Sent("/characters/info/1"), 1);
    ZuUIL_CharacterDetail_Skin* list = page->p_characterDetailSkin();
    EXPECT_EQ(list->p_selectedSkinType, 100102);
    // The three views have a renderer each, and one selection has to reach them all, including the
    // two that are hidden while the normal part is open.
    EXPECT_EQ(screen->p_selectedCharacterSkinRenderer()->p_skinCode(), 100102);
    EXPECT_EQ(screen->p_selectedDataCharacterSkinRenderer()->p_skinCode(), 100102);
    EXPECT_EQ(screen->p_selectedSignatureCharacterSkinRenderer()->p_skinCode(), 100102);
    // An ASSERT, because the next check reads the first element.
    ASSERT_EQ(list->p_characterSkins().size(), 2u);
    EXPECT_EQ(list->p_characterSkins()[0].characterSkinType, 100101) << "sorted by skin code";
    EXPECT_EQ(page->p_entryBtnLabel()->Text(), Page::ENTERED_KEY);
}

TEST_F(CharacterDetailPageTest, AReplyOfAnEarlierSelectionIsNotDrawn) {
    ServerInfo(1, kOwnedOne, kTwoOwnedSkins);
    ServerInfo(2, R"({"cnm": 502, "cls": 2, "ast": 100201, "cpt": 0, "ctt": 1})", R"([{"ckt": 100201, "own": false}])");
    // Two selections follow each other without a frame between them, so both requests are out
    // before either reply can be drawn. The order of the replies is left open; the result must be
    // the same in both cases.
    page->SelectCharacter(1, false, false);
    page->SelectCharacter(2, false, false);
    ASSERT_TRUE(StepUntil([&] { return Shows() > 0; }));
    // Without this wait the test could end before the dropped reply arrives, and a second draw
    // would go unnoticed.
    Linger();
    EXPECT_EQ(Sent("/characters/info/1"), 1);
    EXPECT_EQ(Sent("/characters/info/2"), 1);
    EXPECT_EQ(Shows(), 1) << "only the reply of the selected character is drawn";
    // Class 1 was given two skins and class 2 one, so the size tells whose reply filled the list.
    EXPECT_EQ(page->p_characterDetailSkin()->p_characterSkins().size(), 1u);
    EXPECT_EQ(screen->p_selectedCharacterSkinRenderer()->p_skinCode(), 100201);
}

TEST_F(CharacterDetailPageTest, PreviousAndNextWalkTheOrderAndDoNothingAtItsEnds) {
    // The order: 1 (owned), 3 (trial), 2 (not owned).
    SelectAndWait(1);
    EXPECT_FALSE(page->p_prevCharacterBtnObj()->ActiveSelf());
    EXPECT_TRUE(page->p_nextCharacterBtnObj()->ActiveSelf());
    // The button is hidden at this end, so its handler is called directly. The guard has to be in
    // the handler and not just in the button's visibility.
    page->OnClick_Btn_PrevCharacter();
    EXPECT_EQ(screen->p_selectedCharacterClassData()->characterNum, 1);

    dwtest::TapWidget(page, "Button_NextCharacter");
    EXPECT_EQ(screen->p_selectedCharacterClassData()->characterNum, 3);
    // SelectAndWait made the first draw, so the step to class 3 is the second and the step to
    // class 2 the third.
    ASSERT_TRUE(StepUntil([&] { return Shows() == 2; }));
    EXPECT_TRUE(page->p_prevCharacterBtnObj()->ActiveSelf());
    EXPECT_TRUE(page->p_nextCharacterBtnObj()->ActiveSelf());

    dwtest::TapWidget(page, "Button_NextCharacter");
    ASSERT_TRUE(StepUntil([&] { return Shows() == 3; }));
    EXPECT_EQ(screen->p_selectedCharacterClassData()->characterNum, 2);
    EXPECT_TRUE(page->p_prevCharacterBtnObj()->ActiveSelf());
    EXPECT_FALSE(page->p_nextCharacterBtnObj()->ActiveSelf());
    page->OnClick_Btn_NextCharacter();
    Linger();
    EXPECT_EQ(Shows(), 3) << "nothing past the last";
    // The single request is the one from the walk to class 2. The extra click at the end did not
    // ask for the same character again.
    EXPECT_EQ(Sent("/characters/info/2"), 1);
}

TEST_F(CharacterDetailPageTest, EnteringWithAnotherSkinSendsItThenTheSettingsAndSaysSo) {
    ServerInfo(1, kOwnedOne, kTwoOwnedSkins);
    SelectAndWait(1);
    // Choosing an owned skin changes what is shown and the button's text. Nothing is sent until
    // the entry button is tapped.
    page->SelectCharacterSkin(100102);
    ASSERT_EQ(page->p_entryBtnLabel()->Text(), Page::CHANGE_SKIN_KEY);
    dwtest::TapWidget(page, "Grid_Buttons/Button_Entry");
    // The message comes after both requests have succeeded, so once it is there the counts and
    // records below are settled.
    ASSERT_TRUE(StepUntil([&] { return Said(Page::CHANGED_KEY); }));
    EXPECT_EQ(Sent("/characters/activeSkin/100102"), 1);
    EXPECT_EQ(Sent(Settings()), 1);
    // The new skin has to arrive in three places: the player's list, the entered character and the
    // skin list's entry skin. If one were missed, the entry button and the cards would disagree
    // with the server.
    EXPECT_EQ(Local(1).activeCharacterSkinType, 100102);
    EXPECT_EQ(ZuPlayerInfo::Get().p_enterCharacter->activeCharacterSkinType, 100102);
    EXPECT_EQ(page->p_characterDetailSkin()->p_entrySkinType, 100102);
    // The first request came from SelectAndWait, the second follows the change. Sent steps the
    // engine itself, so each check of the condition also lets the reload go on.
    ASSERT_TRUE(StepUntil([&] { return Sent("/characters/info/1") == 2; })) << "the page reloads the character";
}

TEST_F(CharacterDetailPageTest, AFailedSkinChangeLeavesTheRecordsAsTheyWere) {
    ServerInfo(1, kOwnedOne, kTwoOwnedSkins);
    SelectAndWait(1);
    // Set after the character was drawn, so the page starts from a normal state and just the skin
    // request fails.
    Fail("/characters/activeSkin/100102");
    page->SelectCharacterSkin(100102);
    dwtest::TapWidget(page, "Grid_Buttons/Button_Entry");
    ASSERT_TRUE(StepUntil([&] { return Sent("/characters/activeSkin/100102") == 1; }));
    // The log shows the request before the client has handled its failure, so the checks wait a
    // little longer.
    Linger();
    EXPECT_EQ(Local(1).activeCharacterSkinType, 100101);
    EXPECT_EQ(ZuPlayerInfo::Get().p_enterCharacter->activeCharacterSkinType, 100101);
    // No settings request follows a failed skin request. This is what fixes the order of the two.
    EXPECT_EQ(Sent(Settings()), 0);
    EXPECT_FALSE(Said(Page::CHANGED_KEY));
}

TEST_F(CharacterDetailPageTest, AFailedSettingsRequestAfterTheSkinWasTakenKeepsTheNewSkinWithoutTheMessage) {
    ServerInfo(1, kOwnedOne, kTwoOwnedSkins);
    SelectAndWait(1);
    // The skin request still succeeds; the second step is the one that fails. The records must
    // then follow the server, which has taken 100102, and not go back to 100101.
    Fail(Settings());
    page->SelectCharacterSkin(100102);
    dwtest::TapWidget(page, "Grid_Buttons/Button_Entry");
    ASSERT_TRUE(StepUntil([&] { return Sent(Settings()) == 1; }));
    Linger();
    EXPECT_EQ(Local(1).activeCharacterSkinType, 100102) << "the server has the new skin";
    EXPECT_EQ(ZuPlayerInfo::Get().p_enterCharacter->activeCharacterSkinType, 100102);
    EXPECT_FALSE(Said(Page::CHANGED_KEY));
}

TEST_F(CharacterDetailPageTest, AnyChoiceWhileARunOutExperienceSkinIsShownPutsTheDefaultSkinBack) {
    // One minute before now in Unix milliseconds, so the experience has ended by the time the
    // reply is read.
    const std::string ended = std::to_string((pf::DateTime::UtcNow() - pf::TimeSpan::FromMinutes(1)).ToUnixTimeMilliseconds());
    ServerInfo(1, R"({"cnm": 501, "cls": 1, "ast": 100103, "cpt": 3, "ctt": 1})",
               R"([{"ckt": 100101, "own": true}, {"ckt": 100102, "own": true},)"
               R"( {"ckt": 100103, "own": false, "setp": 2, "edtm": )" + ended + "}]");
    (*ZuPlayerInfo::Get().p_characters)[0].activeCharacterSkinType = 100103;
    // Entered again after the record was changed, since SetUp entered class 1 while its active
    // skin was still 100101.
    Enter(1);
    SelectAndWait(1);
    ASSERT_EQ(page->p_characterDetailSkin()->p_selectedSkinType, 100103);
    // 100102 is owned and would normally just be shown. With the ended 100103 on display, the
    // click itself sends the change, without a tap on the entry button.
    page->SelectCharacterSkin(100102);
    ASSERT_TRUE(StepUntil([&] { return Said(Page::CHANGED_KEY); }));
    EXPECT_EQ(Sent("/characters/activeSkin/100101"), 1) << "the default skin, not the clicked one";
    EXPECT_EQ(Sent("/characters/activeSkin/100102"), 0);
    EXPECT_EQ(Local(1).activeCharacterSkinType, 100101);
    EXPECT_EQ(ZuPlayerInfo::Get().p_enterCharacter->characterClass, 1);
}

TEST_F(CharacterDetailPageTest, ABoughtCharacterIsStoredAnnouncedAndSelected) {
    SelectAndWait(1);
    ProductApi::PurchaseResult bought;
    // provideResult is optional and has to be created before a character can be put in it. The
    // result is handed straight to the page, so no purchase is sent to the server.
    bought.provideResult.emplace();
    bought.provideResult->character = Record(2, CharacterPurchaseType::PURCHASED, 100201);
    page->UpdatePurchasedCharacter(bought);
    EXPECT_EQ(Local(2).characterPurchaseType, CharacterPurchaseType::PURCHASED);
    ZuUIL_RewardPopup* reward = ZuUIPopupManager::Instance().p_reward();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->gameObject()->ActiveSelf()) << "the reward popup announces it";
    EXPECT_EQ(reward->p_info().description, Page::BOUGHT_KEY);
    EXPECT_FALSE(Said(Page::BOUGHT_KEY)) << "not a message box";
    EXPECT_EQ(screen->p_selectedCharacterClassData()->characterNum, 2);
    // Storing the bought character also selects it, which asks for its details: the second draw
    // after the one from SelectAndWait.
    ASSERT_TRUE(StepUntil([&] { return Shows() == 2; }));
    EXPECT_EQ(Sent("/characters/info/2"), 1);
    EXPECT_FALSE(page->p_purchaseObj()->ActiveSelf()) << "owned now: no purchase box";

    // A reply that grants no character changes nothing.
    const std::size_t boxes = box->shown.size();
    // A default result has no provideResult. The page has to check for that before it reads the
    // character.
    page->UpdatePurchasedCharacter(ProductApi::PurchaseResult{});
    EXPECT_EQ(box->shown.size(), boxes);
    EXPECT_EQ(screen->p_selectedCharacterClassData()->characterNum, 2);
}

} // namespace

namespace {

// A purchase whose reply was lost is re-read from the server, which may have
// carried it out: once the purchase flow has read the state again, the page
// follows the record (the entry, no purchase box) without a new selection.
TEST_F(CharacterDetailPageTest, AReadBackPurchaseRedrawsThePageAsOwned) {
    SelectAndWait(2);
    ASSERT_TRUE(page->p_purchaseObj()->ActiveSelf()) << "not owned: the purchase box";
    // The first refresh comes with the records unchanged. It shows that the event alone does not
    // hide the purchase box, so the later change must come from the record.
    ZuPurchaseManager::Instance().onRefresh.Raise();
    EXPECT_TRUE(page->p_purchaseObj()->ActiveSelf()) << "nothing changed: still for sale";

    // A copy, so the list changes through ChangeCharacterData and not through this variable.
    Character owned = Local(2);
    owned.characterPurchaseType = CharacterPurchaseType::PURCHASED;
    ZuPlayerInfo::Get().ChangeCharacterData(owned);
    ZuPurchaseManager::Instance().onRefresh.Raise();
    // Checked right after the event without stepping the engine, so the redraw has to happen
    // within the event's handler.
    EXPECT_FALSE(page->p_purchaseObj()->ActiveSelf());
    EXPECT_EQ(page->p_entryBtnLabel()->Text(), Page::ENTER_KEY);
    EXPECT_EQ(Sent("/characters/info/2"), 1) << "drawn from the records, not a new selection";
}

} // namespace
