// The point draw against the development server (devserver/routes/free_draw.py
// for the free draw and its time, routes/store.py and routes/roulette.py for
// the bought draws): the tab's countdown to the free draw on the manual
// clock, the free label once it is due, the ask boxes and the VornPoint
// check, the card screen's reveal and skip, the reward announcements, and the
// way out when a free draw's reply is lost.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/app/Roles.h"
#include "core/sound/ZuSoundManager.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/pass/ShopRewardPopup.h"
#include "features/shop/research/ZuUIL_TechnologyPart_VornPoint.h"
#include "features/shop/research/ZuUIL_TechnologyVornPoint.h"
#include "features/shop/research/ZuUIL_TechnologyVornPoint_Item.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "ui/base/ZuUIButton.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/SampleTables.h"
#include "tests/features_shop/ServerRequests.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"

namespace {

using Card = ZuUIL_TechnologyVornPoint_Item;
using DrawKind = ZuUIL_TechnologyVornPoint::ZuE_GACHA_TYPE;
using Duskwarden::Model::ProvideResult;

// Plays the point draw against a development server: control requests set the scenario, widget
// taps act as the player, and frames are stepped until a reply has reached the screen. The popup
// double here and the recording message box keep what they were asked to show, and the test
// decides when each is closed or answered. Results are checked on both sides, on the card screen
// and in the server's own state. The last test needs no server and feeds a single card hand-made
// results.
struct VornRewardPopupDouble : dw::ShopRewardPopup {
    struct Shown {
        std::string description, sprite;
        std::function<void()> close;
    };
    void Show(const std::string& description, const std::string& sprite, const std::string&,
              std::function<void()> closeAction) override {
        // Nothing closes by itself: the close action is kept until the test runs it in the
        // player's place, so the state while the popup is open can be checked.
        shown.push_back({description, sprite, std::move(closeAction)});
    }
    std::vector<Shown> shown;
};

class VornPointResearchTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        // Comes first because the server, the engine and the sign-in used below belong to the base
        // fixture.
        RestSessionTest::SetUp();
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesShop();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        auto popup = std::make_unique<VornRewardPopupDouble>();
        // The raw pointer is taken before the move, since the role owns the popup afterwards. It
        // stays valid until TearDown clears the role.
        reward = popup.get();
        dw::SetRole<dw::ShopRewardPopup>(std::move(popup));
        DecodeSampleTables({"product"});
        // Has to come before the Dev calls, which put the signed-in user's number into every
        // request.
        SignInFreshUser();
        Dev("/_dev/store/scenario", "");
        // The seed is fixed so that the draws repeat from run to run, and the server's balance is
        // enough for every paid draw here.
        Dev("/_dev/roulette/scenario", R"(, "seed": 5, "balances": {"VORNPOINT": 5000})");
        holder = pf::SceneObject::Create("Room");
        tab = ZuUIManager::Instance().CreateUI<ZuUIL_TechnologyPart_VornPoint>(holder, "Part_VornPoint", false);
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // the tab without a check of their own.
        ASSERT_NE(tab, nullptr);
    }
    void TearDown() override {
        // Destroys the popup double, so reward must not be used after this.
        dw::SetRole<dw::ShopRewardPopup>(nullptr);
        GameDB::Clear();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        RestSessionTest::TearDown();
    }
    // The rest is pasted in behind the user number, so it is either empty or starts with a comma.
    // For example, a rest of , "remainTime": 3 for user 12 sends {"userNum": 12, "remainTime": 3}.
    void Dev(const std::string& path, const std::string& rest) {
        dwtest::DevControl(*server, path, R"({"userNum": )" + std::to_string(userNum) + rest + "}");
    }
    // Reads the server's side of the story, which lets a test tell a request that was carried out
    // from one the client only believes it sent.
    pf::JsonValue State(const std::string& path) {
        return pf::JsonValue::Parse(dwtest::DevControl(*server, path + "?userNum=" + std::to_string(userNum)));
    }
    // Changes a copy of the user and hands it back to the client's player info. The server's
    // balance stays as the scenario set it, so this steers only the check made in the client.
    void SetVornPoint(std::int32_t points) {
        Duskwarden::Model::User user = *ZuPlayerInfo::Get().p_user();
        user.vornPoint = points;
        ZuPlayerInfo::Get().UpdateUserData(user);
    }
    // The count runs from the start of the session, so a caller notes it first and compares
    // afterwards.
    int Sent(const std::string& path) { return shoptest::RequestsTo(*server, path); }
    // Manual frames of the game clock.
    void Frames(float seconds) {
        // Small steps let timers and animations pass through their stages as in play. Frames(1)
        // makes about twenty steps of 0.05 seconds.
        for (float t = 0; t < seconds; t += 0.05f) engine.Step(0.05f);
    }
    std::string TimeText() const { return tab->p_timeLabel() ? tab->p_timeLabel()->Text() : "<none>"; }
    // Shows the tab with the server's free-draw time set, until it answered.
    void ShowTab(int remainTime) {
        Dev("/_dev/freeDraw/scenario", R"(, "remainTime": )" + std::to_string(remainTime));
        // Noted before the tab is shown: a test may show the tab twice, and the second wait must
        // not be satisfied by the first request.
        const int asked = Sent("/users/remainFreeVpRouletteTime");
        tab->_ChangePart();
        ASSERT_TRUE(StepUntil([&] { return Sent("/users/remainFreeVpRouletteTime") > asked; }));
        // The reply is handled on a later frame than the server saw the request.
        ASSERT_TRUE(StepUntil([&] { return tab->p_isFreeShown() || TimeText() != ""; }));
    }
    // Answers the draw's ask box with OK and waits for the card screen.
    ZuUIL_TechnologyVornPoint* AcceptDraw(const std::string& key) {
        // The text, title and buttons are compared before the answer, because the answer may open
        // another box and Last() would then be that one.
        EXPECT_EQ(box->Last().message, key);
        EXPECT_EQ(box->Last().title, "알림");
        EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
        box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
        return ZuUIManager::Instance().p_technologyVornPointUI();
    }
    bool AllCards(Card::ZuE_STATE state, ZuUIL_TechnologyVornPoint* screen) {
        // Stops at the first card in another state. With no cards at all the result is true.
        for (const auto& card : screen->p_items())
            if (card->p_state() != state) return false;
        return true;
    }

    dwtest::RecordingMessageBox* box = nullptr;
    VornRewardPopupDouble* reward = nullptr;
    pf::SceneObject* holder = nullptr;
    ZuUIL_TechnologyPart_VornPoint* tab = nullptr;
};

TEST_F(VornPointResearchTest, TheCountdownShowsThreeTwoOneASecondApartAndThenTheFreeLabel) {
    ShowTab(3);
    EXPECT_FALSE(tab->p_isFreeShown());
    EXPECT_EQ(TimeText(), "00:00:03");
    std::vector<std::string> seen{TimeText()};
    // At most 60 steps of 0.05 seconds, which is the three seconds of the countdown. If the free
    // label never came, the loop would still end and the checks below would report it.
    for (int i = 0; i < 60 && !tab->p_isFreeShown(); ++i) {
        engine.Step(0.05f);
        // Keeps a text only when it differs from the last one, so the twenty or so frames of each
        // second leave one entry.
        if (TimeText() != seen.back()) seen.push_back(TimeText());
    }
    // There is no "00:00:00" entry: at zero the free label takes over from the time.
    EXPECT_EQ(seen, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01"}));
    EXPECT_TRUE(tab->p_isFreeShown()) << "three seconds after the reply";
    EXPECT_FALSE(tab->p_freeGachaInfoObj()->ActiveSelf());

    // Leaving the tab restores the price and stops the countdown.
    ShowTab(3);
    tab->_ClosePart();
    // Four seconds outlast the countdown of three, so one that was still running would have shown
    // the free label by now.
    Frames(4);
    EXPECT_FALSE(tab->p_isFreeShown());
}

TEST_F(VornPointResearchTest, ADueFreeDrawIsAskedWithTheFreeTextNeedsNoPointsAndIsAnnouncedOnTouch) {
    // With no points at all, only a draw that skips the price check can go through.
    SetVornPoint(0);
    ShowTab(0);
    EXPECT_TRUE(tab->p_isFreeShown()) << "due at once: no countdown";
    dwtest::TapWidget(tab, "Button_Gacha_One");
    ZuUIL_TechnologyVornPoint* screen = AcceptDraw("보른즈룰렛 무료 뽑기팝업");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->p_gachaType(), DrawKind::Free);
    // The cards become ready by their own animation and the result comes over the network, in
    // either order. The touches below need both.
    ASSERT_TRUE(StepUntil([&] { return screen->p_results().size() == 1 && AllCards(Card::ZuE_STATE::Ready, screen); }));
    EXPECT_EQ(State("/_dev/freeDraw/state").Get("draws").AsInt64(), 1);
    EXPECT_TRUE(screen->OnBack()) << "the draw is in: the back key waits for the OK button";

    // One touch reveals result 0 and locks the other cards.
    dwtest::TapWidget(screen, "Cards/Card_04");
    // A second touch, on another card, to test the lock left by the first.
    dwtest::TapWidget(screen, "Cards/Card_01");
    EXPECT_TRUE(screen->p_isAllShow());
    ASSERT_TRUE(StepUntil([&] { return !reward->shown.empty(); }));
    // Card names count from 01 and the list from 0, so Card_04 is item 3 and Card_01 is item 0.
    EXPECT_EQ(screen->p_items()[3]->p_state(), Card::ZuE_STATE::ShowReward);
    EXPECT_EQ(screen->p_items()[0]->p_state(), Card::ZuE_STATE::Ready) << "locked after the first touch";
    EXPECT_EQ(reward->shown.size(), 1u);
    EXPECT_FALSE(reward->shown[0].description.empty());
    EXPECT_FALSE(screen->p_skipButton()->gameObject()->ActiveSelf());
    // Runs the action the screen handed to the popup, which is what brings the button back.
    reward->shown[0].close();
    EXPECT_TRUE(screen->p_skipButton()->gameObject()->ActiveSelf()) << "closing the reward shows OK";
    EXPECT_FALSE(screen->OnBack()) << "now the back key leads out";
    // The skip button serves as the OK button once everything is revealed, and pressing it returns
    // to the technology screen.
    dwtest::TapWidget(screen, ZuUIL_TechnologyVornPoint::SKIP_BUTTON);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Technology);
}

TEST_F(VornPointResearchTest, APaidDrawWithTooFewPointsShowsTheShortageAndOpensNothing) {
    ShowTab(100);
    // The draw is not free for another 100 seconds, so the same button now asks for the price, and
    // 99 is the largest balance that falls short.
    SetVornPoint(99); // one draw costs 100
    // Noted beforehand so that the check below proves that the refused draw sent no purchase,
    // whatever the counter held already.
    const int purchases = static_cast<int>(State("/_dev/store/state").Get("purchaseRequests").AsInt64());
    dwtest::TapWidget(tab, "Button_Gacha_One");
    // The balance is checked only after the player has agreed, so the shortage appears as a second
    // box behind the ask box.
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(box->Last().message, "포인트부족");
    EXPECT_NE(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_TechnologyVornPoint);
    EXPECT_EQ(State("/_dev/store/state").Get("purchaseRequests").AsInt64(), purchases);
    // Cancel asks nothing more.
    const std::size_t boxes = box->shown.size();
    dwtest::TapWidget(tab, "Button_Gacha_Six");
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    // The one additional box is the question itself; after Cancel nothing follows it.
    EXPECT_EQ(box->shown.size(), boxes + 1);
}

TEST_F(VornPointResearchTest, ASixDrawOffersSkipAllOnceEveryCardIsReadyAndEndsWithTheOkBox) {
    ShowTab(100);
    SetVornPoint(5000);
    dwtest::TapWidget(tab, "Button_Gacha_Six");
    ZuUIL_TechnologyVornPoint* screen = AcceptDraw("TECH_VORNS_ROULETTE_TRY_02");
    ASSERT_NE(screen, nullptr);
    ZuUIButton* skip = screen->p_skipButton();
    EXPECT_FALSE(skip->gameObject()->ActiveSelf()) << "not before the cards are ready";
    ASSERT_TRUE(StepUntil([&] { return skip->gameObject()->ActiveSelf(); }));
    EXPECT_TRUE(AllCards(Card::ZuE_STATE::Ready, screen));
    // The button depends on the cards being ready and not on the reply, so the results are awaited
    // separately before skipping.
    ASSERT_TRUE(StepUntil([&] { return screen->p_results().size() == 6; })) << "the server's six results";
    const pf::JsonValue draws = State("/_dev/roulette/state").Get("draws");
    // One draw on the server holds all six results: the client does not ask six times.
    ASSERT_EQ(draws.Size(), 1u);

    dwtest::TapWidget(screen, "Cards/Card_02"); // one touched by hand first
    // Skipping opens the remaining five cards and has to leave the one already touched in the same
    // state, so all six read Open right after it.
    screen->OnClick_Btn_Skip();
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(screen->p_items()[i]->p_state(), Card::ZuE_STATE::Open) << i;
    // This box is the end of the sequence, so waiting for it also waits for the animations of all
    // six cards.
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty() && box->Last().message == "보른포인트 뽑기 보상이 모두 지급되었습니다."; }));
    EXPECT_TRUE(AllCards(Card::ZuE_STATE::ShowReward, screen));
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(screen->p_items()[i]->p_nameLabel()->Text().empty(), false) << "positional result " << i;
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_TRUE(screen->p_isAllShow());
    EXPECT_FALSE(screen->OnBack());
}

TEST_F(VornPointResearchTest, ALostFreeDrawReplyLeavesTheBackKeyAsTheWayOut) {
    Dev("/_dev/freeDraw/scenario", R"(, "dropReply": true)");
    ShowTab(0);
    dwtest::TapWidget(tab, "Button_Gacha_One");
    ZuUIL_TechnologyVornPoint* screen = AcceptDraw("보른즈룰렛 무료 뽑기팝업");
    ASSERT_NE(screen, nullptr);
    // Waits until the server has carried out the draw, so what follows is a lost reply and not a
    // request that never arrived.
    ASSERT_TRUE(StepUntil([&] { return State("/_dev/freeDraw/state").Get("draws").AsInt64() == 1; }));
    // Gives a reply about twenty frames to come in, so that the empty result list below means
    // something.
    Frames(1);
    EXPECT_TRUE(screen->p_results().empty());
    EXPECT_FALSE(screen->OnBack()) << "no results: the back key is not held";
    dwtest::TapWidget(screen, "Cards/Card_01");
    // If a touch were accepted here, the screen would count as finished without anything to show.
    EXPECT_FALSE(screen->p_isAllShow()) << "a touch without a result does nothing";
}

// The card's reveal by result, without a server: a duplicate plays the extra
// animation and shows its refund, and the grades colour the touch effect.
TEST(VornPointCard, ADuplicateShowsItsRefundAfterTheExtraAnimationAndGradesPickTheTouchColour) {
    // Six grades fall into four touch effects: SS shares that of S, and C and D both get the
    // normal one.
    const struct {
        const char* grade;
        VornsPoint_Touch::Grade touch;
    } grades[] = {{"SS", VornsPoint_Touch::Grade::Grade_S}, {"S", VornsPoint_Touch::Grade::Grade_S},
                  {"A", VornsPoint_Touch::Grade::Grade_A}, {"B", VornsPoint_Touch::Grade::Grade_B},
                  {"C", VornsPoint_Touch::Grade::Normal},  {"D", VornsPoint_Touch::Grade::Normal}};
    for (const auto& row : grades) {
        ProvideResult result = pf::FromJson<ProvideResult>(std::string(R"({"rgs": {"c": "10-ICE_BOX", "a": 1, "rgg": {"grd": ")") +
                                                           row.grade + R"("}, "rfb": 1500}})");
        EXPECT_EQ(Card::GradeOf(result), row.touch) << row.grade;
    }
    // This test has no fixture, so it sets up the engine, the scene and the registrations itself.
    // The grade check above needs none of them.
    pf::Engine engine;
    dwtest::StartInEmptyScene();
    RegisterUi();
    RegisterFeaturesShop();
    pf::SceneObject* parent = pf::SceneObject::Create("Cards");
    Card::BuildCard(*parent, "Card_01", 0, 0);
    Card* card = parent->transform()->Find("Card_01")->gameObject()->GetComponent<Card>();
    ASSERT_NE(card, nullptr);
    card->Init();
    EXPECT_EQ(card->p_state(), Card::ZuE_STATE::BlockTouch);
    // Twenty steps of 0.05 seconds make one second, long enough for the opening animation to end
    // and the card to accept touches.
    for (int i = 0; i < 20; ++i) engine.Step(0.05f);
    EXPECT_EQ(card->p_state(), Card::ZuE_STATE::Ready);

    const auto timeToReward = [&](bool duplicate) {
        // The same card is used for both runs, so it is put back to its starting state and brought
        // to Ready first.
        card->Init();
        for (int i = 0; i < 20; ++i) engine.Step(0.05f);
        // The two results differ only in "rdp", so any difference in the frame counts comes from
        // the duplicate's handling alone.
        ProvideResult result = pf::FromJson<ProvideResult>(
            std::string(R"({"rgs": {"c": "10-ICE_BOX", "a": 1, "rgg": {"grd": "A"}, "rfb": 1500}, "rdp": )") +
            (duplicate ? "true" : "false") + "}");
        card->SetData(result, false, true);
        int frames = 0;
        // The limit of 200 frames, ten seconds of game time, turns a card that gets stuck into a
        // failed check below and not an endless loop.
        while (card->p_state() != Card::ZuE_STATE::ShowReward && frames < 200) {
            engine.Step(0.05f);
            ++frames;
        }
        EXPECT_EQ(card->p_state(), Card::ZuE_STATE::ShowReward);
        return frames;
    };
    const int plain = timeToReward(false);
    // The result does carry a refund of 1500, but a card that is no duplicate must not show it.
    // This has to be read before the second run fills the label.
    EXPECT_EQ(card->p_vpCountLabel()->Text(), "");
    const int duplicate = timeToReward(true);
    EXPECT_GT(duplicate, plain) << "the duplicate animation plays before the reward shows";
    // The amount is shown with a thousands separator, so 1500 becomes "1,500".
    EXPECT_EQ(card->p_vpCountLabel()->Text(), "1,500");
    EXPECT_EQ(card->p_touch()->p_grade, VornsPoint_Touch::Grade::Grade_A);
}

} // namespace
