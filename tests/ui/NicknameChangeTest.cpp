// The nickname rules, and the paid nickname change driven through the
// generic popup in the lobby: its look, each way the confirm stops (rules,
// the same name, too few gems, matchmaking), the duplicate check's three
// answers and the purchase's, with the shop's hooks played by the test and
// the message box recorded. Frame by frame on the manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/SwearWordData.h"
#include "core/text/SwearWordManager.h"
#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/MatchingLobbyGlobal.h"
#include "tests/ui/GlobalScreenFixture.h"
#include "ui/lobbykit/LobbyPanelManager.h"
#include "ui/lobbykit/Lobby_Panel.h"
#include "ui/popup/NicknameChange.h"
#include "ui/popup/NicknameCheck.h"
#include "ui/popup/PopUpControl.h"
#include "ui/popup/PopupBlocks.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using Strings = std::vector<std::string>;
using Box = dwtest::RecordingMessageBox;
using CheckAnswer = dw::NicknameCheckAnswer;
using Outcome = dw::NicknameBuyAnswer::Outcome;

// Expected both for the player's own name, refused locally, and for a name the duplicate check
// reports as taken.
constexpr const char* kInUse = "사용하고 있는 닉네임입니다.";
// The wish replaces {0}, and the particle written as "(은)는" is settled by the name's last
// syllable: "용사" ends in a vowel, so the box reads "용사는".
constexpr const char* kFree = "{0}(은)는 사용 가능한 닉네임입니다. 변경할까요?";

// An empty component that NicknameChange is built on. Destroying its object is how the last test
// abandons a running duplicate check.
class Host : public pf::ScriptBehaviour {};

// The lobby's overlay with its matchmaking control.
using FakeLobbyGlobal = dwtest::MatchingLobbyGlobal;

// Records loading overlay calls as short strings, with the close time cut to whole seconds, so a
// test can compare both in one step: Show(true, 10) becomes "show 10".
class FakeLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float closeTime) override {
        showing = show;
        events.push_back(std::string(show ? "show " : "hide ") + std::to_string(static_cast<int>(closeTime)));
    }
    bool p_isLoading() const override { return showing; }
    bool showing = false;
    Strings events;
};

// Panels of the older lobby kit: the big popup and a closable popup panel.
class BigPanel : public Lobby_Panel<BigPanel> {
protected:
    void _OnCreate() override { SetOption(BigPopup); }
};
class ClosablePanel : public Lobby_Panel<ClosablePanel> {
protected:
    void _OnCreate() override { SetOption(Closable); }
};

// The duplicate check as the shop's routine: it waits until the test answers.
pf::Routine PendingCheck(std::function<bool()> answered) { co_await pf::WaitUntil(std::move(answered)); }

// Runs the real popup with its surroundings faked. Confirm opens the popup, types a wish and taps
// the button; the hooks note the name and park the callback; AnswerCheck and AnswerBuy then
// release it. A test therefore decides when an answer arrives and can look at the state before it.
// The product, sale, gems and current name are plain members read by the hooks at call time, so a
// test may change them after construction.
class NicknameTest : public globalscreens::GlobalScreenFixture {
protected:
    NicknameTest() {
        OvikTweenButton::ResetForTests();
        // Registers the sentence under itself as key, so the lookup gives back the same text with
        // its {0} still to be filled.
        Text(kFree, kFree);
        dwtest::LoadTemplateAssetsFromRegistry();
        // Price method 3 is the one with a sprite name here, matching the product's method below,
        // so the button's icon proves that the method was passed on.
        dwtest::CoreRoles().Tables().currencySpriteName = [](int method) {
            return method == 3 ? "Common_Icon_Gem" : "";
        };
        popup = pf::BuildTemplate(pf::Resources::Load<pf::Template>("PopUpControl"), root)->GetComponent<PopUpControl>();
        PopUpControl::SetInstance(popup);
        popup->InitConnectObject();

        box = Global<Box>(ZuE_UI_SCENE::G_MessageBox, "Box");
        ui().set_p_s_messageBox(box);
        loading = Global<FakeLoading>(ZuE_UI_SCENE::G_Loading, "Loading");
        lobby = Global<FakeLobbyGlobal>(ZuE_UI_SCENE::G_LobbyGlobalUI, "LobbyGlobal");
        host = pf::SceneObject::Create("Host")->AddComponent<Host>();

        dwtest::CoreRoles().Shop().nicknameChangeProduct = [this] { return product; };
        // A promotion exists when a test has set a sale price and the id asked for is the
        // product's own, so a query with a wrong id finds none.
        dwtest::CoreRoles().Shop().isExistPromotion = [this](const std::string& id) {
            return sale.has_value() && id == product->productId;
        };
        dwtest::CoreRoles().Shop().promotionSalePrice = [this](const std::string&) { return sale; };
        dwtest::CoreRoles().Shop().signedInGems = [this] { return gems; };
        dwtest::CoreRoles().Player().signedInPlayer = [this]() -> std::optional<dw::SignedInPlayer> {
            // An empty current name stands for nobody signed in.
            if (!current) return std::nullopt;
            return dw::SignedInPlayer{1, *current};
        };
        // Keeps the answer callback instead of calling it and returns a routine that stays waiting
        // as long as the callback is parked. This gives the caller a real wait of several frames,
        // like a request under way.
        dwtest::CoreRoles().Shop().checkExistNickName = [this](std::string name,
                                                               std::function<void(CheckAnswer)> answer) {
            checks.push_back(name);
            pendingCheck = std::move(answer);
            return PendingCheck([this] { return !pendingCheck; });
        };
        // The purchase has no routine to wait on: the name is noted and the callback parked until
        // AnswerBuy runs it.
        dwtest::CoreRoles().Shop().modifyShopNickName = [this](const std::string& name,
                                                               std::function<void(const dw::NicknameBuyAnswer&)> a) {
            bought.push_back(name);
            pendingBuy = std::move(a);
        };
        // The older kit's panels are registered by type name; the shortage test opens one of each
        // to see them closed on the way to the shop.
        BigPanel::RegisterPanelType("BigPanel");
        ClosablePanel::RegisterPanelType("ClosablePanel");
        UseBannedWords({"bad"});
        Settle();
    }
    // The role doubles are reached through a global accessor and most of these hooks capture this
    // fixture, so they are cleared here; otherwise a later test could call into a destroyed
    // object. The panel singletons and the button's static state are reset for the same reason.
    ~NicknameTest() override {
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        dwtest::CoreRoles().Tables().currencySpriteName = nullptr;
        dwtest::CoreRoles().Shop().nicknameChangeProduct = nullptr;
        dwtest::CoreRoles().Shop().isExistPromotion = nullptr;
        dwtest::CoreRoles().Shop().promotionSalePrice = nullptr;
        dwtest::CoreRoles().Shop().signedInGems = nullptr;
        dwtest::CoreRoles().Player().signedInPlayer = nullptr;
        dwtest::CoreRoles().Shop().checkExistNickName = nullptr;
        dwtest::CoreRoles().Shop().modifyShopNickName = nullptr;
        OvikTweenButton::ResetForTests();
        BigPanel::ResetInstanceForTests();
        ClosablePanel::ResetInstanceForTests();
        LobbyPanelManager::ResetInstanceForTests();
    }

    // Creates a screen that survives scene loads and registers it under its id, which is how the
    // code under test finds the fakes.
    template <class T>
    T* Global(ZuE_UI_SCENE id, const char* name) {
        pf::SceneObject* go = pf::SceneObject::Create(name);
        pf::DontDestroyOnLoad(go);
        T* screen = go->AddComponent<T>();
        ui().RegisterGlobalUI(id, screen);
        return screen;
    }
    // Replaces the banned word list in the shared manager. The list sits on an object kept across
    // scene loads, so the Story scene test still has it.
    static void UseBannedWords(const std::vector<std::string>& words) {
        auto* data = pf::SceneObject::Create("Words")->AddComponent<SwearWordData>();
        pf::DontDestroyOnLoad(data->gameObject());
        data->SetWords(words);
        SwearWordManager::Instance()->SetSwearWordData(data);
    }

    // Half a second on the manual clock, enough for the popup to finish opening or closing before
    // a test looks at it.
    void Settle() { Seconds(0.5f); }
    NicknameChange Change() { return NicknameChange(host); }
    pf::SceneObject* Part(const char* name) const { return ZuObjectFinder::FindChild(popup->gameObject(), name); }
    // "Button_0" is the block of a popup with a single button. A popup with two buttons names its
    // buying one "Button_-1", so that one has to be looked up separately.
    Popup_Button* Button() const {
        pf::SceneObject* block = ZuObjectFinder::FindChild(Part("ButtonPivot"), "Button_0");
        return block ? block->GetComponent<Popup_Button>() : nullptr;
    }
    // Opens the change popup, types the wish and taps the buy button.
    void Confirm(const std::string& wish) {
        Change().OnClickShowNickNamePopUp();
        Settle();
        // A failed ASSERT leaves this helper but not the calling test, whose next lines still run.
        ASSERT_TRUE(popup->IsOpen());
        ASSERT_NE(popup->input(), nullptr);
        popup->input()->SetValue(wish);
        ASSERT_NE(Button(), nullptr);
        Tap(Button()->gameObject());
    }
    void AnswerCheck(CheckAnswer answer) {
        ASSERT_TRUE(pendingCheck) << "no duplicate check is waiting";
        // The callback is moved out and the member cleared before the call. That lets the waiting
        // routine end, and a new check started from inside the callback would not be wiped
        // afterwards.
        auto answerNow = std::move(pendingCheck);
        // A moved-from std::function is not guaranteed to be empty, and the routine waits for
        // exactly that, so it is cleared explicitly.
        pendingCheck = nullptr;
        answerNow(answer);
        // Gives the routine frames to notice the answer and carry on to its message box.
        Step(2);
    }
    // Works like AnswerCheck but needs no steps, as no routine waits on the purchase: the result
    // is expected as soon as the callback returns.
    void AnswerBuy(dw::NicknameBuyAnswer answer) {
        ASSERT_TRUE(pendingBuy) << "no purchase is waiting";
        auto answerNow = std::move(pendingBuy);
        pendingBuy = nullptr;
        answerNow(answer);
    }
    // The change popup is showing again, open and fresh.
    bool Reopened() {
        Settle();
        // The empty input tells a fresh popup from the old one, which would still hold the typed
        // wish.
        return popup->IsOpen() && popup->input() && popup->GetInputValue().empty();
    }

    PopUpControl* popup = nullptr;
    Box* box = nullptr;
    FakeLoading* loading = nullptr;
    FakeLobbyGlobal* lobby = nullptr;
    Host* host = nullptr;

    // The fraction in 300.9 is deliberate: the button must show 300, while the gem comparison uses
    // the full price.
    std::optional<dw::NicknameChangeProduct> product =
        dw::NicknameChangeProduct{"nickname_change", 300.9f, 3, "Ticket_Nickname"};
    // Empty means no promotion; a value is the sale price shown on the button.
    std::optional<int> sale;
    // Enough for the listed price, so tests that don't set this get past the gem check.
    std::optional<std::int64_t> gems = 1000;
    std::optional<std::string> current = "Rook";
    Strings checks;
    Strings bought;
    // Non-empty while a duplicate check waits for its answer; the routine's wait condition reads
    // this member.
    std::function<void(CheckAnswer)> pendingCheck;
    std::function<void(const dw::NicknameBuyAnswer&)> pendingBuy;
};

// --- the rules ---

TEST_F(NicknameTest, EachRuleAndWhichBrokenRuleIsShown) {
    using Reason = NicknameCheck::Reason;
    const Reason lineFeed{"불가능한 닉네임", "개행문자 입력은 불가능합니다."};
    const Reason special{"불가능한 닉네임", "특수문자나 공백은 불가능합니다."};
    const Reason banned{"경고", "닉네임에 금지 단어가 포함되어 있습니다."};
    const Reason tooShort{"글자수 미만", "최소 2글자 이상\\n 닉네임을 설정해주세요."};
    const Reason tooLong{"글자수 초과", "닉네임은 최대 8글자 입니다."};
    const Reason space{"불가능한 닉네임", "닉네임에 공백은 불가능합니다."};
    // No reason means that the name is accepted.
    struct Case {
        const char* wish;
        std::optional<Reason> reason;
    };
    // The two length limits count differently. "용" is two wide but one character and is too short,
    // while "ab" is just as wide and passes, so the minimum counts characters. The maximum is 16
    // in display width: seven syllables and "abc" make 14 + 3 = 17 and fail. Where several rules
    // break, the last one checked is reported, in the order character set, banned words, length,
    // space. "bad bad bad bad bad" is 19 wide and breaks the last three, so the space is what the
    // player reads.
    const Case cases[] = {
        {"", tooShort},
        {"a", tooShort},
        {"용", tooShort},
        {"ab", std::nullopt},
        // Display width: letters and digits 1, everything else 2, not bytes.
        {"abcdefghijklmnop", std::nullopt},                 // 16
        {"abcdefghijklmnopq", tooLong},                     // 17
        {"용사용사용사용사", std::nullopt},                 // 8 syllables, 16 wide, 24 bytes
        {"용사용사용사용사용", tooLong},                    // 9 syllables, 18 wide
        {"用用用用用用a", std::nullopt},                    // 13 wide
        {"용사용사용사용a", std::nullopt},                  // 15 wide
        {"용사용사용사용abc", tooLong},                     // 14 + 3
        // Mixed scripts inside the allowed set pass; a character outside it does not.
        {"용사Polarカ2", std::nullopt},
        {"PolarЖ", special},
        {"po-lar", special},                                // the hyphen is not allowed
        {"ab!@#", std::nullopt},                            // allowed specials
        {"ab😀", special},                                  // outside the basic plane
        {"a b", space},                                     // a space: allowed, then refused last
        {"ab\ncd", special},                                // a line feed is outside the set too
        {"xbadx", banned},
        {"bad\nxy", banned},                                // a later rule replaces the line feed's
        {"bad", banned},
        {"bad bad bad bad bad", space},                     // banned, too long, then the space
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wish);
        // Compares optionals, so an accepted name must give no reason at all, and a refused one
        // must match in both title and message.
        EXPECT_EQ(NicknameCheck::FindReason(c.wish), c.reason);
    }
}

TEST_F(NicknameTest, OutsideTheStorySceneTheReasonIsInTheMessageBoxAndItsAnswerRunsTheCallback) {
    int answered = 0;
    // A good name returns false and leaves the callback alone; the caller goes on by itself.
    EXPECT_FALSE(NicknameCheck::IsException("Polar", [&] { ++answered; }));
    EXPECT_TRUE(box->shown.empty());

    EXPECT_TRUE(NicknameCheck::IsException("a b", [&] { ++answered; }));
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().form(), "key");
    EXPECT_EQ(box->Last().message, "닉네임에 공백은 불가능합니다.");
    EXPECT_EQ(box->Last().title, "불가능한 닉네임");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    // The callback belongs to the player's answer, not to the refusal, so it must not have run
    // while the box is still open.
    EXPECT_EQ(answered, 0);
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::ERROR_OK);
    EXPECT_EQ(answered, 1);

    // An empty name is refused as too short, and the null callback must be tolerated when the box
    // is answered.
    EXPECT_TRUE(NicknameCheck::IsException("", nullptr));
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::ERROR_OK); // no callback: nothing runs
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(NicknameTest, InTheStorySceneTheReasonIsInTheGenericPopup) {
    // Gives the title a translation, so the header read below proves that the popup looks its
    // title up rather than printing the key.
    Text("글자수 미만", "Too short");
    pf::SceneManager::RegisterScene(4, "Story", [](pf::Scene&) {});
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::Story);
    // The scene loads over several frames. The bound of 600 makes a load that never ends fail at
    // the next assertion instead of hanging the run.
    for (int i = 0; i < 600 && !ZuGameManager::Instance().IsLoadedBattleScene(); ++i) Step();
    ASSERT_TRUE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Story));
    box = Global<Box>(ZuE_UI_SCENE::G_MessageBox, "Box"); // the scene change let the lobby's go

    int answered = 0;
    EXPECT_TRUE(NicknameCheck::IsException("용", [&] { ++answered; }));
    Settle();
    // The two ways of showing a reason exclude each other: in this scene the message box stays
    // unused.
    EXPECT_TRUE(box->shown.empty());
    ASSERT_TRUE(popup->IsOpen());
    auto* header = ZuObjectFinder::FindComponent<pf::ui::Label>(popup->gameObject(), "Label_Title", false);
    EXPECT_EQ(header->Text(), "Too short");
    EXPECT_EQ(ZuObjectFinder::FindChild(Part("ContentPivot"), "firstTitle"), nullptr)
        << "a battle-look scene makes no title line";
    // Tapping the popup's single button plays the part of the box's answer: it runs the callback
    // once and closes the popup.
    Tap(Button()->gameObject());
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(popup->IsOpen());
}

// --- the change popup ---

TEST_F(NicknameTest, ThePopupShowsThePictureMessageInputAndOneGemButtonWithTheFlooredPrice) {
    Change().OnClickShowNickNamePopUp();
    Settle();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(ZuObjectFinder::FindComponent<pf::ui::Label>(popup->gameObject(), "Label_Title", false)->Text(),
              "닉네임 변경");
    // The order of the children is the order on screen, so the checks below go by index: 0 the
    // picture, 1 the message line, 2 the input.
    pf::Transform* content = popup->contentParent.Get();
    ASSERT_EQ(content->ChildCount(), 3) << "picture, message line, input; no title line";
    auto* picture = content->GetChild(0)->gameObject()->GetComponent<Popup_Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->spr_img->SpriteName(), "Ticket_Nickname");
    auto* line = content->GetChild(1)->gameObject()->GetComponent<pf::ui::Label>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Text(), "변경할 이름을 입력해주세요.");
    EXPECT_EQ(line->FontSize(), 25);
    EXPECT_EQ(content->GetChild(2)->gameObject(), popup->input()->gameObject());

    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(ZuObjectFinder::FindChild(Part("ButtonPivot"), "Button_-1"), nullptr) << "one button only";
    // The price of 300.9 is cut down, not rounded, which would give 301.
    EXPECT_EQ(Button()->optionLabel->Text(), "300");
    EXPECT_EQ(Button()->optionIcon->SpriteName(), "Common_Icon_Gem");
    EXPECT_EQ(Button()->buttonSprite->GetColor().ToColor32(), (pf::Color32{171, 92, 227, 255}));
    // With a single buying button, the close button is the way out without paying, so it has to be
    // visible as well as working.
    EXPECT_TRUE(Part("Btn_Close")->ActiveInHierarchy());
    Tap(Part("Btn_Close"));
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(NicknameTest, APromotionShowsItsSalePriceAndNoProductOpensNothing) {
    // The hooks read this at call time, so setting it before the popup opens is enough to put 150
    // on the button in place of 300.
    sale = 150;
    Change().OnClickShowNickNamePopUp();
    Settle();
    EXPECT_EQ(Button()->optionLabel->Text(), "150");
    Tap(Part("Btn_Close"));
    Settle();

    // The shop now has no nickname product, so the click must end quietly instead of opening a
    // popup without a price.
    product.reset();
    Change().OnClickShowNickNamePopUp();
    Settle();
    EXPECT_FALSE(popup->IsOpen());
}

// --- confirming ---

TEST_F(NicknameTest, ABrokenRuleNeverReachesTheServerAndItsAnswerReopensThePopup) {
    // The hyphen is outside the allowed set, so the wish fails locally and no duplicate check is
    // recorded.
    Confirm("po-lar");
    EXPECT_TRUE(checks.empty());
    EXPECT_EQ(box->Last().message, "특수문자나 공백은 불가능합니다.");
    // The change popup closes before the reason is answered; the answer then brings up a fresh
    // one.
    EXPECT_FALSE(popup->IsOpen());
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::ERROR_OK);
    EXPECT_TRUE(Reopened());
}

TEST_F(NicknameTest, TheCurrentNicknameIsInUseWithoutAnyRequest) {
    // "Rook" is the signed-in player's own name in this fixture. It passes the rules, so it is the
    // comparison with the current name that stops it, before a request is made.
    Confirm("Rook");
    EXPECT_TRUE(checks.empty());
    EXPECT_EQ(box->Last().form(), "key");
    EXPECT_EQ(box->Last().message, kInUse);
    EXPECT_EQ(box->Last().title, "존재하는 닉네임");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::ERROR_OK);
    EXPECT_TRUE(Reopened());
}

TEST_F(NicknameTest, TooFewGemsForTheListedPriceOffersTheShopEvenUnderAPromotion) {
    sale = 150;
    gems = 300; // enough for the sale price shown, not for the listed 300.9
    pf::SceneObject* camera = cam->gameObject();
    // T appears just in the return type and cannot be deduced, which is why the calls below name
    // it through operator(). The panels hang under the fixture's camera.
    auto makePanel = [camera]<class T>(const char* name) {
        pf::SceneObject* go = pf::SceneObject::Create(name);
        go->transform()->SetParent(camera->transform());
        go->AddComponent<pf::ui::Panel>();
        return go->AddComponent<T>();
    };
    auto* big = makePanel.operator()<BigPanel>("BigPopup");
    auto* closable = makePanel.operator()<ClosablePanel>("Broadcast");
    Step(2);
    big->open();
    closable->open();
    Seconds(0.5f);
    // Both panels must really be open first, or finding them closed at the end would prove
    // nothing.
    ASSERT_TRUE(big->IsOpened(true) && closable->IsOpened(true));

    // The button offers 150, yet the check compares the listed 300.9 with 300 gems and finds too
    // few, so the name never reaches the duplicate check.
    Confirm("Polar");
    EXPECT_TRUE(checks.empty());
    // The shortage popup uses the same popup object as the change popup, so it needs time to close
    // and open again.
    Settle();
    ASSERT_TRUE(popup->IsOpen()) << "the shortage popup";
    EXPECT_EQ(ZuObjectFinder::FindComponent<pf::ui::Label>(popup->gameObject(), "Label_Title", false)->Text(), "알림");
    pf::SceneObject* buy = ZuObjectFinder::FindChild(Part("ButtonPivot"), "Button_-1");
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(ZuObjectFinder::FindComponent<pf::ui::Label>(buy, "Button_Label", false)->Text(), "구매하기");
    // Accepting closes both older panels and moves the lobby to the shop's purchase part, checked
    // below through the current scene and part.
    Tap(buy);
    Seconds(0.5f);
    EXPECT_FALSE(big->IsOpened(false));
    EXPECT_FALSE(closable->IsOpened(false));
    EXPECT_EQ(ui().p_curUIScene(), ZuE_UI_SCENE::L_Shop);
    EXPECT_EQ(ui().p_curUIPart(), ZuE_UI_PART::L_Shop_IAP);
}

TEST_F(NicknameTest, GemsEqualToTheListedPriceGoOnToTheDuplicateCheck) {
    // Only a price above the gems is a shortage; one gem fewer is the shortage case above.
    product->price = 300.0f;
    // Exactly the listed price: 300 is not above 300, so the confirm goes on and the check is
    // recorded.
    gems = 300;
    Confirm("Polar");
    EXPECT_EQ(checks, Strings{"Polar"});
    EXPECT_TRUE(box->shown.empty()) << "no shortage box";
}

TEST_F(NicknameTest, WhileMatchmakingRunsTheConfirmStops) {
    // Makes the lobby's matchmaking control report that matching is under way.
    lobby->waiting = true;
    Confirm("Polar");
    // One entry means one question, and its true value asks the control to show its own message.
    // That is why the message box must stay empty here.
    EXPECT_EQ(lobby->asked, std::vector<bool>{true}) << "asked with its blocking message";
    EXPECT_TRUE(checks.empty());
    EXPECT_TRUE(box->shown.empty());
}

// --- the duplicate check and the purchase ---

TEST_F(NicknameTest, AFreeNameIsConfirmedThenBought) {
    // Follows the whole successful path: the rules pass, the check is sent behind the loading
    // overlay, the free answer asks for confirmation, and the purchase is sent after OK.
    Confirm("용사");
    ASSERT_EQ(checks, Strings{"용사"});
    ASSERT_FALSE(loading->events.empty());
    EXPECT_EQ(loading->events.back(), "show 10");
    EXPECT_TRUE(box->shown.empty()) << "nothing before the answer";
    AnswerCheck(CheckAnswer::Free);
    EXPECT_EQ(loading->events.back(), "hide 10");
    // This message is composed with the name, so it reaches the box as finished text rather than
    // as a key like the fixed messages.
    EXPECT_EQ(box->Last().form(), "text");
    EXPECT_EQ(box->Last().message, "용사는 사용 가능한 닉네임입니다. 변경할까요?");
    EXPECT_EQ(box->Last().title, "닉네임 변경 확인");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);

    // The recording box keeps its handler after an answer, so the same box is answered twice:
    // first CANCEL, which must buy nothing, then OK, which must buy once.
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    EXPECT_TRUE(bought.empty());
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_EQ(bought, Strings{"용사"});
    dw::NicknameBuyAnswer changed;
    changed.outcome = Outcome::Changed;
    changed.nickname = "용사";
    AnswerBuy(changed);
    EXPECT_EQ(box->Last().form(), "key");
    EXPECT_EQ(box->Last().message, "닉네임 변경 성공");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK);
    // The success box has no handler: nothing follows it, and the change popup does not come back.
    EXPECT_FALSE(box->Last().handler);
}

TEST_F(NicknameTest, ATakenNameIsInUseAndReopensThePopup) {
    Confirm("Polar");
    // Goes through the same waiting check as a free name, but ends in the in-use message that the
    // player's own name gets without a request.
    AnswerCheck(CheckAnswer::Taken);
    EXPECT_EQ(box->Last().message, kInUse);
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::ERROR_OK);
    EXPECT_TRUE(Reopened());
}

TEST_F(NicknameTest, AFailedCheckIsNotReportedAsATakenName) {
    Confirm("Polar");
    AnswerCheck(CheckAnswer::Failed);
    // The overlay must come down on failure too, or the lobby would stay covered.
    EXPECT_FALSE(loading->showing);
    EXPECT_TRUE(box->shown.empty()) << "the request's own error handling has shown the failure";
    Settle();
    // Unlike a taken name, a failed check does not bring the change popup back.
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(bought.empty());
}

TEST_F(NicknameTest, AnUnavailableNameAtPurchaseReopensThePopupAndOtherErrorsShowNothingMore) {
    Confirm("Polar");
    AnswerCheck(CheckAnswer::Free);
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    dw::NicknameBuyAnswer unavailable;
    unavailable.outcome = Outcome::Unavailable;
    // The server's code must not appear on screen; the box is expected to show a fixed sentence of
    // its own instead.
    unavailable.message = "UNAVAILABLE_NICKNAME";
    AnswerBuy(unavailable);
    EXPECT_EQ(box->Last().form(), "text");
    EXPECT_EQ(box->Last().message, "닉네임이 이미 존재합니다.");
    EXPECT_EQ(box->Last().title, "알림");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::ERROR_OK);
    EXPECT_TRUE(Reopened());

    // Uses the reopened popup directly instead of calling Confirm, which also proves that it works
    // for a second complete attempt.
    popup->input()->SetValue("Polar");
    Tap(Button()->gameObject());
    AnswerCheck(CheckAnswer::Free);
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    // Boxes from the first attempt and the second confirmation are already recorded, so the count
    // is compared before and after rather than with zero.
    const std::size_t boxes = box->shown.size();
    // A default-built answer stands for the other errors: it must add no box.
    AnswerBuy(dw::NicknameBuyAnswer{});
    EXPECT_EQ(box->shown.size(), boxes);
}

TEST_F(NicknameTest, ACheckAbandonedWithItsComponentShowsNothing) {
    Confirm("Polar");
    ASSERT_TRUE(pendingCheck);
    // Destroyed at once, not at the end of the frame, so the component is gone before the answer
    // arrives.
    pf::DestroyImmediate(host->gameObject());
    host = nullptr;
    // The parked callback is called directly, as a late answer would be. It must cope with its
    // component being gone and must not open the confirmation box.
    pendingCheck(CheckAnswer::Free);
    Step(5);
    EXPECT_TRUE(box->shown.empty());
}

} // namespace
