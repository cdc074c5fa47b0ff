// The input and purchase boxes: the name rules, the answers and what a
// queued input request keeps, with touches on their buttons.
#include "tests/support/CoreRoleDoubles.h"
#include "ui/ZuUIG_MessageBox_Input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/SwearWordData.h"
#include "core/text/SwearWordManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/ui/GlobalScreenFixture.h"
#include "ui/ZuUIG_MessageBox.h"
#include "ui/ZuUIG_MessageBox_Input_Purchase.h"

namespace {

using Type = ZuE_MESSAGE_BOX_TYPE;
using Answer = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using Strings = std::vector<std::string>;

// The refusal texts as CheckName returns them, in this order: no line breaks, a banned word is
// included, 2 to 8 characters, no special characters or spaces. They are compared word for word,
// so a change to a text must be made here too.
const std::string kLineFeed = "개행문자 입력은 불가능합니다.";
const std::string kBanned = "금지 단어가 포함되어 있습니다.";
const std::string kLength = "최소 2자 ~ 최대 8자 이내로 입력해주세요.";
const std::string kSpecial = "특수문자나 공백은 불가능합니다.";

// Repeats a whole string and not a single char, since a Hangul syllable takes several bytes in
// UTF-8.
std::string Repeat(const std::string& unit, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += unit;
    return out;
}

// Holds the input box under test and also the plain message box, because a refused name is
// reported there. Both write their answers into the same log.
class ZuUIG_MessageBox_InputTest : public globalscreens::GlobalScreenFixture {
protected:
    // The word list has to be in place before a name is checked. It has one entry, so the cases
    // below know exactly which word is banned.
    ZuUIG_MessageBox_InputTest() {
        pf::SceneObject* holder = pf::SceneObject::Create("Words");
        auto* words = holder->AddComponent<SwearWordData>();
        words->SetWords({"badword"});
        SwearWordManager::Instance()->SetSwearWordData(words);
        input = ui().p_messageBox_input();
        box = ui().p_messageBox();
    }

    // Takes the box as an argument, as several boxes are open to the tests and their parts share
    // names such as "BTN_OK".
    static pf::SceneObject* Part(ZuUIG_MessageBox* owner, const char* name) {
        return ZuObjectFinder::FindChild(owner->gameObject(), name);
    }
    static std::string LabelOf(ZuUIG_MessageBox* owner, const char* name) {
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(Part(owner, name), "Label", false);
        return label ? label->Text() : "<none>";
    }
    static std::string Message(ZuUIG_MessageBox* owner) {
        return ZuObjectFinder::FindComponent<pf::ui::Label>(owner->gameObject(), "Label_Message", false)->Text();
    }
    // Answer and text go into one log under different prefixes, so a test can check their order as
    // well as their content. The button texts are keys, which show as themselves unless a test
    // registers them.
    std::shared_ptr<ZuMessageBoxInfo_Input> Request(const std::string& message, Type type) {
        auto request = std::make_shared<ZuMessageBoxInfo_Input>();
        request->message = message;
        request->type = type;
        request->textOK = "ok key";
        request->textCancel = "cancel key";
        request->handler = [this](Answer a) { log.push_back("answer:" + PfEnumTable(a).ToString(a)); };
        request->onChangeCallback = [this](const std::string& text) { log.push_back("text:" + text); };
        return request;
    }
    void Settle() { Seconds(0.2f); }

    ZuUIG_MessageBox_Input* input = nullptr;
    ZuUIG_MessageBox* box = nullptr;
    Strings log;
};

TEST_F(ZuUIG_MessageBox_InputTest, NameRulesFirstMatchWins) {
    struct Case {
        std::string text;
        std::string failure; // empty: passes
    };
    // Length is weighted: an ASCII letter counts 1 and a Hangul syllable 2, with 16 as the upper
    // limit. So 16 letters or 8 syllables pass, while one letter plus 8 syllables makes 17 and is
    // refused. Where two rules match, the line break wins over the space in "a \n", and the space
    // wins over the banned word in "badword b". A banned word is also found inside a longer one.
    const Case cases[] = {
        {"ab", ""},
        {"a", kLength},
        {"", kLength},
        {Repeat("a", 16), ""},
        {Repeat("a", 17), kLength},
        {Repeat("가", 8), ""},  // weighted 16
        {Repeat("가", 9), kLength}, // weighted 18
        {"a" + Repeat("가", 8), kLength}, // weighted 17
        {"ab!", ""},
        {"a b", kSpecial},
        {"ab\xF0\x9F\x98\x80", kSpecial}, // an emoji: a surrogate pair
        {"a\nb", kLineFeed},
        {"a \n", kLineFeed},
        {"xbadwordx", kBanned},
        {"badword b", kSpecial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZuUIG_MessageBox_Input::CheckName(c.text), c.failure);
    }
}

TEST_F(ZuUIG_MessageBox_InputTest, OkWithAnAcceptedNameAnswersThenPassesTheTextOn) {
    Text("ok key", "Done");
    Text("cancel key", "Back");
    auto request = Request("name?", Type::OK_CANCEL);
    // The request carries the keyboard as a number, and 7 has to arrive at the field as
    // EmailAddress.
    request->keyboardType = 7;
    input->ShowMessage(request);
    Settle();
    EXPECT_EQ(LabelOf(input, "BTN_OK"), "Done");
    EXPECT_EQ(LabelOf(input, "BTN_Cancel"), "Back");
    EXPECT_EQ(input->p_input()->keyboardType, pf::ui::InputField::KeyboardType::EmailAddress);
    EXPECT_EQ(input->p_input()->Value(), "");

    input->p_input()->SetValue("Hero1");
    Tap(Part(input, "BTN_OK"));
    // The handler hears OK before the change callback gets the text, so a handler cannot count on
    // the new name being passed on already.
    EXPECT_EQ(log, (Strings{"answer:OK", "text:Hero1"}));
    EXPECT_FALSE(input->gameObject()->ActiveSelf());
    // The field is emptied for the next use, yet the callback received the full text.
    EXPECT_EQ(input->p_input()->Value(), "");
}

TEST_F(ZuUIG_MessageBox_InputTest, ARefusedNameBecomesAnErrorBoxThatAnswersTheSameHandler) {
    input->ShowMessage(Request("name?", Type::OK_CANCEL));
    Settle();
    input->p_input()->SetValue("a b");
    Tap(Part(input, "BTN_OK"));
    EXPECT_FALSE(input->gameObject()->ActiveSelf());
    // The log is empty at this point: the request's handler has not heard anything yet and is
    // answered when the error box is confirmed.
    EXPECT_TRUE(log.empty()) << "the text is not passed on";
    ASSERT_TRUE(box->gameObject()->ActiveSelf());
    EXPECT_EQ(Message(box), kSpecial);
    EXPECT_TRUE(box->p_isErrorBox());
    Settle();
    Tap(Part(box, "BTN_OK"));
    // The handler was handed on to the error box. ERROR_OK tells the caller that the name was
    // refused, and the change callback stays silent.
    EXPECT_EQ(log, Strings{"answer:ERROR_OK"});
}

TEST_F(ZuUIG_MessageBox_InputTest, CancelShowsForTheTypesNamedCancelOrNo) {
    struct Case {
        Type type;
        bool cancel;
    };
    // This differs from the plain box: PURCHASE_RETRY_OK has no cancel button here although the
    // plain box shows one. None does not count as a "No" type.
    const Case cases[] = {{Type::OK, false},           {Type::CANCEL, true},
                          {Type::OK_CANCEL, true},     {Type::YES_NO, true},
                          {Type::PURCHASE_RETRY_OK, false}, {Type::ERROR_YES_NO, true},
                          {Type::ERROR_OK, false},     {Type::ERROR_OK_CANCEL, true},
                          {Type::None, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.type).ToString(c.type));
        input->ShowMessage(Request("name?", c.type));
        EXPECT_EQ(Part(input, "BTN_Cancel")->ActiveSelf(), c.cancel);
        // OK shows for each type in the table, even for CANCEL and None, where the plain box hides
        // it.
        EXPECT_TRUE(Part(input, "BTN_OK")->ActiveSelf());
        input->Close();
    }
}

TEST_F(ZuUIG_MessageBox_InputTest, APlainRequestIsRefusedWithoutTouchingTheBox) {
    input->ShowMessage("plain", Type::OK, [this](Answer) { log.push_back("plain"); });
    EXPECT_FALSE(input->gameObject()->ActiveSelf());
    EXPECT_TRUE(input->p_msgQueue().empty());

    input->ShowMessage(Request("name?", Type::OK_CANCEL));
    // The same refusal while a request is on screen. A queued plain request would come up later in
    // a box that needs the input fields.
    input->ShowMessage("plain", Type::OK, nullptr);
    EXPECT_TRUE(input->p_msgQueue().empty()) << "not queued either";
    EXPECT_EQ(Message(input), "name?");
    // The back key closes an OK_CANCEL request without an answer, so the log stays empty.
    ui().OnBack();
    EXPECT_FALSE(input->gameObject()->ActiveSelf());
    EXPECT_TRUE(log.empty());
}

TEST_F(ZuUIG_MessageBox_InputTest, AQueuedInputRequestKeepsItsKeyboardAndItsChangeCallback) {
    input->ShowMessage(Request("first", Type::OK));
    auto second = Request("second", Type::OK);
    // These two fields exist on the input request and not on the plain one. They would be lost if
    // the queue kept just the common part.
    second->keyboardType = 4;
    second->onChangeCallback = [this](const std::string& text) { log.push_back("second text:" + text); };
    input->ShowMessage(second);
    Settle();
    input->p_input()->SetValue("One1");
    Tap(Part(input, "BTN_OK"));
    // An assertion, since the checks that follow make sense only if the second request is on
    // screen.
    ASSERT_TRUE(input->gameObject()->ActiveSelf());
    EXPECT_EQ(Message(input), "second");
    EXPECT_EQ(input->p_input()->keyboardType, pf::ui::InputField::KeyboardType::NumberPad);
    EXPECT_EQ(input->p_input()->Value(), "") << "emptied for the next request";
    Settle();
    input->p_input()->SetValue("Two2");
    Tap(Part(input, "BTN_OK"));
    // The differing prefix shows that the second text went to the second request's own callback
    // and not to the one still set from the first.
    EXPECT_EQ(log, (Strings{"answer:OK", "text:One1", "answer:OK", "second text:Two2"}));
}

// --- the purchase box ---

class ZuUIG_MessageBox_Input_PurchaseTest : public ZuUIG_MessageBox_InputTest {
protected:
    ZuUIG_MessageBox_Input_PurchaseTest() {
        purchase = ui().p_messageBox_input_purchase();
        // The table roles are replaced by small functions that know one currency. Another method
        // gets empty texts, so a wrong method would show up in the checks.
        dwtest::CoreRoles().Tables().currencySpriteName = [](int method) {
            return method == kGem ? "Common_Icon_Gem" : "";
        };
        dwtest::CoreRoles().Tables().currencyShortageText = [](int method) {
            return method == kGem ? "Not enough gems" : "";
        };
        // Reads the balance at the time of the call. A price equal to the balance is accepted.
        dwtest::CoreRoles().Player().isEnoughCurrency = [this](int method, int price) {
            return method == kGem && price <= gems;
        };
        Text("알림", "Notice");
        Text("구매하기", "Buy");
        Text("취소", "Cancel");
    }
    // Asks for type OK and leaves title and button texts unset, as the box puts the price on its
    // button.
    std::shared_ptr<ZuMessageBoxInfo_Input_Purchase> Purchase(int price) {
        auto request = std::make_shared<ZuMessageBoxInfo_Input_Purchase>();
        request->message = "rename";
        request->type = Type::OK;
        request->purchaseMethod = kGem;
        request->price = price;
        request->handler = [this](Answer a) { log.push_back("answer:" + PfEnumTable(a).ToString(a)); };
        request->onChangeCallback = [this](const std::string& text) { log.push_back("text:" + text); };
        return request;
    }

    static constexpr int kGem = 3;
    // The balance the prices are set against: 100 can just be paid, 101 cannot.
    int gems = 100;
    ZuUIG_MessageBox_Input_Purchase* purchase = nullptr;
};

TEST_F(ZuUIG_MessageBox_Input_PurchaseTest, ShowsThePriceAndIconAndPaysAsTheInputBox) {
    purchase->ShowMessage(Purchase(100));
    Settle();
    EXPECT_EQ(Message(purchase), "rename");
    // The price takes the place of the OK text, although the request's type is OK.
    EXPECT_EQ(LabelOf(purchase, "BTN_OK"), "100");
    EXPECT_EQ(ZuObjectFinder::FindComponent<pf::ui::Sprite>(purchase->gameObject(), "Sprite_Icon", false)->SpriteName(),
              "Common_Icon_Gem");
    // The parts are missing from this box and not merely hidden. Code shared with the other boxes
    // has to cope with a title or cancel button that is not there.
    EXPECT_EQ(Part(purchase, "Label_TitleMessage"), nullptr) << "no title";
    EXPECT_EQ(Part(purchase, "BTN_Cancel"), nullptr) << "no cancel";

    // One letter is below the least length, while the price of 100 can be paid. So the refusal
    // comes from the name and not from the balance.
    purchase->p_input()->SetValue("x");
    Tap(Part(purchase, "BTN_OK"));
    EXPECT_EQ(Message(box), kLength) << "the name check applies";
    box->Close();
    // The second round starts with an empty log, so its two entries stand alone.
    log.clear();

    purchase->ShowMessage(Purchase(100));
    Settle();
    purchase->p_input()->SetValue("NewName");
    Tap(Part(purchase, "BTN_OK"));
    EXPECT_EQ(log, (Strings{"answer:OK", "text:NewName"}));
    EXPECT_FALSE(purchase->gameObject()->ActiveSelf());
}

TEST_F(ZuUIG_MessageBox_Input_PurchaseTest, APriceAboveTheBalanceOffersTheShopInstead) {
    purchase->ShowMessage(Purchase(101));
    Settle();
    // The name itself would pass, so the offer below is due to the price of 101 against a balance
    // of 100.
    purchase->p_input()->SetValue("NewName");
    Tap(Part(purchase, "BTN_OK"));
    EXPECT_FALSE(purchase->gameObject()->ActiveSelf());
    // Neither the handler nor the change callback runs. The caller is not told that the purchase
    // did not happen.
    EXPECT_TRUE(log.empty()) << "the request's handler is not called";
    ASSERT_TRUE(box->gameObject()->ActiveSelf());
    EXPECT_EQ(Message(box), "Not enough gems");
    EXPECT_EQ(LabelOf(box, "BTN_OK"), "Buy");
    EXPECT_EQ(LabelOf(box, "BTN_Cancel"), "Cancel");
    EXPECT_EQ(box->p_messageBoxInfo()->boxType, ZuE_MESSAGE_TYPE::CUSTOM);
    EXPECT_EQ(box->p_messageBoxInfo()->titleMessage, "Notice");

    Settle();
    Tap(Part(box, "BTN_Cancel"));
    // Read as the starting point too: the scene is None until the offer is accepted in the second
    // round.
    EXPECT_EQ(ui().p_curUIScene(), ZuE_UI_SCENE::None) << "cancel goes nowhere";

    purchase->ShowMessage(Purchase(101));
    Settle();
    // No name is entered in this round, and the shop offer still appears.
    Tap(Part(purchase, "BTN_OK"));
    Settle();
    Tap(Part(box, "BTN_OK"));
    // Accepting the offer takes the player to the shop scene, with its IAP part opened. The
    // original request is dropped, so it has to be made again afterwards.
    EXPECT_EQ(ui().p_curUIScene(), ZuE_UI_SCENE::L_Shop);
    EXPECT_EQ(ui().p_curUIPart(), ZuE_UI_PART::L_Shop_IAP);
    EXPECT_TRUE(log.empty());
}

TEST_F(ZuUIG_MessageBox_Input_PurchaseTest, WithoutThePlayersDataThePriceCountsAsNotHeld) {
    dwtest::CoreRoles().Player().isEnoughCurrency = nullptr;
    // A price of 0 would pass the fixture's balance check, so the refusal can come from the
    // missing function alone. Not knowing the balance is treated as not having enough.
    purchase->ShowMessage(Purchase(0));
    Settle();
    purchase->p_input()->SetValue("NewName");
    Tap(Part(purchase, "BTN_OK"));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(box->gameObject()->ActiveSelf());
}

TEST_F(ZuUIG_MessageBox_Input_PurchaseTest, OnlyPurchaseRequestsAreShown) {
    // An input request lacks the price and the currency, so the purchase box refuses it just as
    // the input box refuses a plain one.
    purchase->ShowMessage(Request("name?", Type::OK));
    EXPECT_FALSE(purchase->gameObject()->ActiveSelf());
    input->ShowMessage(Purchase(5)); // the input box takes the extended form
    EXPECT_TRUE(input->gameObject()->ActiveSelf());
}

} // namespace
