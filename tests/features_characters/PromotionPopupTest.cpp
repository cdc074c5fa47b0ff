// The promotion experience popup as the popup manager makes it, with the
// lobby's navigation bar: the ticket table at its edges (E = 90 and M - 24
// allow one ticket, M - 26 two, each one past refused), the preview text,
// the gold preview of the tickets beyond the owned ones, the shop offer when
// gold runs short, and the purchase against the development server, sent
// once, with what a reply and a failure leave.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/characters/detail/promotion/ZuUIL_CharacterDetail_Promotion_Popup.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_GoodsItem.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/http/HttpRequest.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Label.h"
#include "tests/features_characters/CharacterDetailFixture.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/base/ZuUIButton.h"

namespace {

using namespace detailtest;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using PromotionPopup = ZuUIL_CharacterDetail_Promotion_Popup;
using NaviCounter = ZuUIL_LobbyGlobalUI_GoodsItem::ZuE_GOODS_TYPE;

// Grade 1 needs 100 points, grade 4 1000; grade 5 (the top) none.
constexpr const char* kPromotionGrades = R"(<CharacterGradeData><Grade_1 Code="1" MaxExp="100"/>)"
                                R"(<Grade_4 Code="4" MaxExp="1000"/><Grade_5 Code="5" MaxExp="0"/></CharacterGradeData>)";
// Whole gold for one ticket. The product is listed at 0.9 more, so each price expected below also
// checks that the fraction is cut and not rounded up to 101.
constexpr int kTicketPrice = 100;

// Joins a signed-in session on the development server with the detail screen's world. Both bases
// have their own SetUp and TearDown, so the overrides must call each by hand, the session first on
// the way up and last on the way down.
class PromotionPopupTest : public dwtest::RestSessionTest, protected DetailWorld {
protected:
    // The order matters: the lobby overlay is registered before the global UI is created, the
    // tables are filled before the screen opens, and the popup is fetched last. A failed ASSERT
    // here keeps the test body from running on a null pointer.
    void SetUp() override {
        RestSessionTest::SetUp();
        DetailWorld::SetUp();
        RegisterLobbyOverlay();
        dwtest::InstantiateGlobalsFromRegisteredTemplates();
        ZuUIManager::Instance().CreateGlobalUI(); // which drops the world's box: a new one
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        // Registered under the message box's scene id, so that boxes the popup raises land in this
        // recorder, where a test can read and answer them.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const std::string text = name == "CharacterGradeData.xml" ? std::string(kPromotionGrades)
                                     : name == "CharacterSkinData.xml" ? SkinCatalogue()
                                                                        : std::string();
            // An empty text stands for an asset that does not exist, so a request for any name but
            // the two above gets nullopt rather than an empty file.
            if (text.empty()) return std::nullopt;
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        // The class codes and skin numbers must agree with the records made further down: class 1
        // with 100101, class 2 with 100201.
        GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(
            R"({"characters":[{"cod":1,"dcs":100101,"acs":[100101]},{"cod":2,"dcs":100201,"acs":[100201]}]})")));
        ProductDB::Model products;
        // The fraction of the price is dropped.
        products.products = {MakeProduct("exp-ticket", 13, PromotionPopup::TICKET_SUB_TYPE, 2, kTicketPrice + 0.9f)};
        GameDB::set_product(std::make_shared<ProductDB>(products));
        SignInFreshUser();
        MarkRequests();
        Characters({Record(1, CharacterPurchaseType::PURCHASED, 100101), Record(2, CharacterPurchaseType::PURCHASED, 100201)});
        Enter(1);
        screen = Open();
        ASSERT_NE(screen, nullptr);
        engine.Step(1.f / 60.f); // the bar builds its currency window on its first frame
        popup = ZuUIPopupManager::Instance().p_characterPromotion();
        ASSERT_NE(popup, nullptr);
        // Enough for 50 tickets, so the shop offer stays out of the way unless a test lowers the
        // gold itself.
        SetGold(5000);
    }
    // Clears the list of failing paths before the bases go down, so a test that stopped between
    // setting and clearing it does not leave the server refusing requests. The bases then follow
    // in the reverse order of SetUp.
    void TearDown() override {
        dwtest::DevControl(*server, "/_dev/characters/fail", R"({"paths": []})");
        DetailWorld::TearDown();
        RestSessionTest::TearDown();
    }

    // Changes only the client's record; the server is not told.
    static void SetGold(int gold) { ZuPlayerInfo::Get().p_user()->gold = gold; }
    // Sets the client's inventory only. A test that sends a purchase has to give the server the
    // same count through DevControl.
    static void OwnTickets(int count) {
        ZuPlayerInfo::Get().p_invenManager->Update(InvenGoods(GoodsType::TICKET, PromotionPopup::TICKET_SUB_TYPE, count), true);
    }
    // The grade picks the maximum from the table above: 100 for one star, 1000 for four, 0 for
    // five.
    static Character At(int exp, CharacterGrade grade = CharacterGrade::ONE_STAR) {
        Character c = Record(1, CharacterPurchaseType::PURCHASED, 100101, grade);
        c.enhanceExp = exp;
        return c;
    }
    // Can be called again on an open popup, which then starts over with the new character; the
    // step gives it one frame to draw.
    void OpenWith(const Character& character) {
        popup->SetData(std::any(character));
        engine.Step(1.f / 60.f);
    }
    // Presses plus until it is refused (at most `limit` times).
    int MostTickets(int limit = 10) {
        // A refusal is recognised by the count staying the same after a press. The refused press
        // is the last one made, so its shake is still running when this returns. If nothing is
        // refused, the result is simply `limit`.
        for (int i = 0; i < limit; ++i) {
            const int before = popup->p_usedItemCount();
            popup->OnPress_Btn_Plus(true);
            if (popup->p_usedItemCount() == before) break;
        }
        return popup->p_usedItemCount();
    }
    std::string Text(const char* path) const {
        pf::Transform* found = popup->transform()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        auto* label = found ? found->gameObject()->GetComponent<pf::ui::Label>() : nullptr;
        return label ? label->Text() : std::string("<none>");
    }
    // Looks at the whole chain of parents, so a child of a hidden panel counts as hidden even if
    // its own flag is on. A path that is not found counts as hidden too.
    bool Shown(const char* path) const {
        pf::Transform* found = popup->transform()->Find(path);
        return found && found->gameObject()->ActiveInHierarchy();
    }
    ZuUIButton* UseButton() const {
        return popup->transform()->Find("Use/Button_Use")->gameObject()->GetComponent<ZuUIButton>();
    }
    // The bar's gold counter, the bar set to the detail screen's counters.
    ZuUIL_LobbyGlobalUI_GoodsItem* GoldCounter() const {
        auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
        ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr;
        if (!bar) return nullptr;
        // The counter list depends on the scene the bar is set to, so this has to come before the
        // search. The pointer returned belongs to the bar, and is null if there is no overlay, bar
        // or gold counter.
        bar->ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Normal);
        for (const auto& item : bar->p_listMainGoods())
            if (item && item->p_type() == NaviCounter::Gold) return item.Get();
        return nullptr;
    }
    // Long enough for the closing fade.
    void Settle() {
        // Ten steps of 0.1 s, one second in all.
        for (int i = 0; i < 10; ++i) engine.Step(0.1f);
    }

    ZuUIL_CharacterDetail* screen = nullptr;
    PromotionPopup* popup = nullptr;
};

TEST_F(PromotionPopupTest, TicketsMayBeAddedUntilTheLastOneOvershootsTheMaximumByAtMost24) {
    OwnTickets(10);
    struct Case {
        int exp; // of a maximum of 100
        int most;
        const char* preview;
    };
    // A ticket is worth 25 points and is accepted while the points before it are below the
    // maximum. From 74 the first gives 99, still below 100, so a second is taken and ends at 124;
    // from 75 the first gives exactly 100 and the second is refused.
    const Case cases[] = {
        {90, 1, "100 / 100 (100%)"}, // a second would start at 115
        {76, 1, "100 / 100 (100%)"}, // M - 24: 101, shown clamped
        {75, 1, "100 / 100 (100%)"}, // one past: a second would reach 125
        {74, 2, "100 / 100 (100%)"}, // M - 26: the second overshoots by 24
        {100, 0, "100 / 100 (100%)"},
        {0, 4, "100 / 100 (100%)"},
        {-30, 6, "100 / 100 (100%)"}, // 120 after six, 145 after seven
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        OpenWith(At(c.exp));
        EXPECT_EQ(MostTickets(), c.most);
        // DOComplete returns how many tweens it finished, so 1 means the shake was running. It
        // also ends that shake, leaving none behind for the next case.
        EXPECT_EQ(pf::tween::DOComplete(popup->transform()->Find("Use/Label_Count")), 1) << "the refusal shakes";
        EXPECT_EQ(Text("Use/Label_Count"), std::to_string(c.most));
        if (c.most > 0) { EXPECT_EQ(Text("Use/Label_State"), c.preview); }
    }
}

TEST_F(PromotionPopupTest, ThePreviewShowsOneDecimalOnlyBelowOnePercent) {
    struct Case {
        int exp; // of a maximum of 1000
        const char* text;
    };
    // The percentage is cut, not rounded: 19 of 1000 is 1.9% and shows as 1%, and 999 shows as
    // 99%. Below one percent a decimal is kept, as in 0.9%, but an exact 0 is written without one.
    const Case cases[] = {{1, "1 / 1000 (0.1%)"},
                          {9, "9 / 1000 (0.9%)"},
                          {0, "0 / 1000 (0%)"},
                          {10, "10 / 1000 (1%)"},
                          {19, "19 / 1000 (1%)"},
                          {999, "999 / 1000 (99%)"}};
    for (const Case& c : cases) {
        OpenWith(At(c.exp, CharacterGrade::FOUR_STAR));
        EXPECT_EQ(Text("Use/Label_State"), c.text) << c.exp;
    }
}

TEST_F(PromotionPopupTest, AGradeWithoutAMaximumAllowsNoTicketAndLeavesTheBars) {
    // With tickets in hand and plenty of gold, the refusal below can only come from the grade.
    OwnTickets(3);
    OpenWith(At(0, CharacterGrade::FIVE_STAR));
    EXPECT_EQ(MostTickets(), 0);
    EXPECT_EQ(Text("Use/Label_State"), "") << "no division by a maximum of 0";
}

TEST_F(PromotionPopupTest, OwnedTicketsCostNothingAndTheGoldPreviewFollowsTheCountBothWays) {
    OwnTickets(3);
    // Four stars, for the maximum of 1000: the five tickets pressed here add 125 points, so the
    // maximum never refuses one.
    OpenWith(At(0, CharacterGrade::FOUR_STAR));
    ZuUIL_LobbyGlobalUI_GoodsItem* gold = GoldCounter();
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(UseButton()->IsGrayScale()) << "disabled at 0";
    // The first three presses stay within the owned tickets, so the button shows its plain text
    // without the coin icon and the bar previews no change.
    for (int i = 1; i <= 3; ++i) {
        popup->OnPress_Btn_Plus(true);
        EXPECT_EQ(Text("Use/Button_Use/Label_Use"), "투여하기") << i;
        EXPECT_FALSE(Shown("Use/Button_Use/Sprite_Icon")) << i;
        EXPECT_EQ(gold->p_changedGoodsCount(), 0) << i;
    }
    EXPECT_FALSE(UseButton()->IsGrayScale());
    // The fourth ticket is the first beyond the three owned. The price counts only those beyond: 4
    // - 3 = 1 ticket, 100 gold, shown on the button and as a negative change on the bar.
    popup->OnPress_Btn_Plus(true);
    EXPECT_EQ(Text("Use/Button_Use/Label_Use"), std::to_string(kTicketPrice));
    EXPECT_TRUE(Shown("Use/Button_Use/Sprite_Icon"));
    EXPECT_EQ(gold->p_changedGoodsCount(), -kTicketPrice);
    popup->OnPress_Btn_Plus(true);
    EXPECT_EQ(Text("Use/Button_Use/Label_Use"), std::to_string(2 * kTicketPrice));
    EXPECT_EQ(gold->p_changedGoodsCount(), -2 * kTicketPrice);
    // Two presses take the count from 5 back to 3, the last count that costs nothing.
    popup->OnPress_Btn_Minus(true);
    popup->OnPress_Btn_Minus(true);
    EXPECT_EQ(Text("Use/Button_Use/Label_Use"), "투여하기");
    EXPECT_EQ(gold->p_changedGoodsCount(), 0) << "back within the owned tickets, the price is given back";

    // Back to four tickets, so that a preview of -100 is pending when the popup closes; without it
    // the check for 0 would pass by itself.
    popup->OnPress_Btn_Plus(true);
    popup->Close();
    Settle();
    EXPECT_EQ(gold->p_changedGoodsCount(), 0) << "closing redraws the real balance";
}

TEST_F(PromotionPopupTest, MinusAtZeroOnlyShakesAndAConfirmOfNothingCloses) {
    OpenWith(At(0));
    pf::Transform* count = popup->transform()->Find("Use/Label_Count");
    popup->OnPress_Btn_Minus(true);
    EXPECT_EQ(popup->p_usedItemCount(), 0);
    EXPECT_EQ(Text("Use/Label_Count"), "0");
    EXPECT_EQ(pf::tween::DOComplete(count), 1) << "the count shakes";
    popup->OnClick_Btn_Use();
    Settle();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    // The path ends in the class and the ticket count, so this is the request a confirm of zero
    // tickets would have sent.
    EXPECT_EQ(Received("/characters/purchaseExp/1/0"), 0);
}

TEST_F(PromotionPopupTest, ATicketTheGoldCannotBuyOffersTheShop) {
    OwnTickets(0);
    // 150 gold pays for one ticket at 100 but not for two at 200, so with none owned the second
    // press is the one refused.
    SetGold(kTicketPrice + 50);
    OpenWith(At(0));
    popup->OnPress_Btn_Plus(true);
    EXPECT_EQ(popup->p_usedItemCount(), 1) << "one ticket's price is covered";
    // Counted after the first press, so only a box raised by the second one can make up the
    // difference.
    const std::size_t boxes = box->shown.size();
    popup->OnPress_Btn_Plus(true);
    EXPECT_EQ(popup->p_usedItemCount(), 1);
    ASSERT_EQ(box->shown.size(), boxes + 1);
    EXPECT_EQ(box->Last().form(), "custom");
    EXPECT_EQ(box->Last().message, "금화부족");
    EXPECT_EQ(box->Last().title, "알림");
    EXPECT_EQ(box->Last().ok, "구매하기");
    EXPECT_EQ(box->Last().cancel, "취소");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::YES_NO);

    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    EXPECT_TRUE(popup->gameObject()->ActiveSelf()) << "a refusal keeps the popup";
    // The recorder lets the same box be answered again, so one offer serves to try both the
    // refusal and the acceptance.
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    Settle();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "the way to the shop closes it";
}

TEST_F(PromotionPopupTest, TheTicketsGoOutInOneRequestSentOnceAndTheReplyIsApplied) {
    dwtest::DevControl(*server, "/_dev/characters/info",
                       R"({"userNum": )" + std::to_string(userNum) +
                           R"(, "characterClass": 1, "character": {"cnm": 501, "cls": 1, "ast": 100101, "cpt": 3,)"
                           R"( "ctt": 1, "crd": 1, "ehx": 0}, "characterSkins": []})");
    // The server is given the same two tickets and, below, the same price of 100 as the client, so
    // both sides work out that three tickets mean two used and one bought.
    dwtest::DevControl(*server, "/_dev/inven/goods",
                       R"({"userNum": )" + std::to_string(userNum) +
                           R"(, "goods": [{"c": "12-CHARACTER_EXP_25", "a": 2, "n": 401, "ia": false}]})");
    dwtest::DevControl(*server, "/_dev/characters/expTicketPrice", R"({"price": 100})");
    OwnTickets(2);
    OpenWith(At(0));
    for (int i = 0; i < 3; ++i) popup->OnPress_Btn_Plus(true);
    ASSERT_EQ(popup->p_usedItemCount(), 3);
    EXPECT_EQ(Text("Use/Button_Use/Label_Use"), std::to_string(kTicketPrice)) << "one ticket bought";

    // A failed request leaves the choice as it was, and a retry goes out.
    dwtest::DevControl(*server, "/_dev/characters/fail", R"({"paths": ["/characters/purchaseExp/1/3"]})");
    // Goes through the button itself, not the handler. The wait that follows ends when the request
    // flag drops, which must happen after a failure too, or no retry could be sent.
    dwtest::TapWidget(popup, "Use/Button_Use");
    ASSERT_TRUE(StepUntil([&] { return !popup->p_isRequesting(); }));
    EXPECT_TRUE(Shown("Use"));
    EXPECT_FALSE(Shown("Result"));
    EXPECT_EQ(popup->p_usedItemCount(), 3);
    dwtest::DevControl(*server, "/_dev/characters/fail", R"({"paths": []})");
    // Taken after the failed attempt, so the later check counts only what the retry adds.
    const int failed = Received("/characters/purchaseExp/1/3");

    dwtest::TapWidget(popup, "Use/Button_Use");
    // Tapped again with no engine step in between, while the first request is still out; the popup
    // must ignore it.
    dwtest::TapWidget(popup, "Use/Button_Use");
    ASSERT_TRUE(StepUntil([&] { return Shown("Result"); }));
    engine.Step(0.1f);
    EXPECT_EQ(Received("/characters/purchaseExp/1/3"), failed + 1) << "the second tap came while it was out";
    EXPECT_FALSE(Shown("Use"));
    EXPECT_EQ(Text("Result/Label_FromValue"), "0");
    // Three tickets at 25 points each, on top of the 0 the character started with.
    EXPECT_EQ(Text("Result/Label_ToValue"), "75");
    const InvenGoods* tickets =
        ZuPlayerInfo::Get().p_invenManager->GetInvenGoods(GoodsType::TICKET, PromotionPopup::TICKET_SUB_TYPE);
    // Using up the tickets may either remove the inventory entry or leave it at 0; both are
    // accepted.
    EXPECT_TRUE(tickets == nullptr || tickets->amount == 0) << "the owned tickets went first";
    EXPECT_EQ(ZuPlayerInfo::Get().p_enterCharacter->enhanceExp, 75) << "the entered character takes the record";
    bool stored = false;
    // The list is checked apart from the entered character. The flag stays false if class 1 is
    // missing, so an absent record fails as well.
    for (const Character& c : *ZuPlayerInfo::Get().p_characters)
        if (c.characterClass == 1) stored = c.enhanceExp == 75;
    EXPECT_TRUE(stored) << "the detail page stores the record";
    // The 5000 set in SetUp less one bought ticket at 100; the two owned ones cost nothing.
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->gold, 4900) << "the reply's balance";
    dwtest::TapWidget(popup, "Result/Button_Confirm");
    Settle();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
}

TEST_F(PromotionPopupTest, AReplyAfterTheNextOpeningUpdatesTheRecordsButNotThatOpening) {
    dwtest::DevControl(*server, "/_dev/characters/info",
                       R"({"userNum": )" + std::to_string(userNum) +
                           R"(, "characterClass": 1, "character": {"cnm": 501, "cls": 1, "ast": 100101, "cpt": 3,)"
                           R"( "ctt": 1, "crd": 1, "ehx": 10}, "characterSkins": []})");
    // With none owned, the single ticket is bought with gold.
    OwnTickets(0);
    OpenWith(At(10));
    popup->OnPress_Btn_Plus(true);
    dwtest::TapWidget(popup, "Use/Button_Use");
    // The request must still be out when the popup is opened again, or the late reply this test is
    // about would not occur.
    ASSERT_TRUE(popup->p_isRequesting());
    Character other = Record(2, CharacterPurchaseType::PURCHASED, 100201);
    OpenWith(other);
    EXPECT_FALSE(popup->p_isRequesting()) << "a new opening starts cleared";
    // The reply belongs to class 1, which is still the entered character: 10 points plus one
    // ticket of 25. Waiting for 35 makes sure it has been handled before the second opening is
    // looked at.
    ASSERT_TRUE(StepUntil([&] { return ZuPlayerInfo::Get().p_enterCharacter->enhanceExp == 35; }));
    EXPECT_TRUE(Shown("Use")) << "the second opening still chooses";
    EXPECT_FALSE(Shown("Result"));
    // The late reply must not put class 1 back into the opening made for class 2.
    EXPECT_EQ(popup->p_character()->characterClass, 2);
}

TEST_F(PromotionPopupTest, DataOtherThanACharacterLeavesItCleared) {
    OwnTickets(3);
    popup->SetData(std::any(std::string("not a character")));
    // Three tickets are owned, so a 0 here shows that the inventory was not taken over for an
    // opening without a character.
    EXPECT_EQ(popup->p_maxInvenItemCount(), 0);
    EXPECT_FALSE(popup->p_character().has_value());
    // With no character there is no grade and no maximum to count against, so the press must be
    // refused without reading the empty optional.
    popup->OnPress_Btn_Plus(true);
    EXPECT_EQ(popup->p_usedItemCount(), 0);
}

} // namespace
