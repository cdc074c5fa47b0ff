// The pick-up box tab: the box's rules as a table (chances renormalised over
// what is left after each draw, the gauge, the main prize, the next price,
// the chance texts), and the tab against the development server's box
// (devserver/routes/pickup.py, content/event/pickup.json): a pick marks its
// prize after the highlight run and the result popup, the run never shows a
// prize drawn before nor one twice in a row, a shortage offers the shop and
// sends nothing, and the box's last pick leaves the tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/app/Roles.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/pass/ShopRewardPopup.h"
#include "features/shop/research/ZuPickUpDraw.h"
#include "features/shop/research/ZuUIL_Tecgnology_ConfirmedPickUp_Widgets.h"
#include "features/shop/research/ZuUIL_TechnologyConfirmedPickUp.h"
#include "features/shop/research/ZuUIL_TechnologyPart_ConfirmedPickUp.h"
#include "net/api/PickUpApi.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/features_shop/ServerRequests.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"

namespace {

using PickUpGoods = PickUpApi::PickUpEventGoods;
using Info = ZuUIL_Tecgnology_ConfirmedPickUp_Info;

// Builds a box with only index and prob set. Indexes start at 1, so the goods with index n sit at
// box[n - 1]: {0.6, 0.3} becomes index 1 with 0.6 and index 2 with 0.3.
std::vector<PickUpGoods> PickUpBox(const std::vector<float>& probs) {
    std::vector<PickUpGoods> box;
    for (std::size_t i = 0; i < probs.size(); ++i) {
        PickUpGoods g;
        g.index = static_cast<std::int32_t>(i + 1);
        g.prob = probs[i];
        box.push_back(g);
    }
    return box;
}

// Walks one draw order through every prefix, from nothing drawn to nine of ten. With only index 10
// drawn (0.2), 0.8 is left, so a base chance of 0.1 becomes 0.125 and the nine remaining chances
// still add up to 1.
TEST(PickUpBoxRules, AfterEachDrawTheChancesLeftAddUpToOneAndTheGaugeIsDrawsOverNine) {
    const std::vector<PickUpGoods> box = PickUpBox({0.01f, 0.04f, 0.05f, 0.1f, 0.1f, 0.1f, 0.1f, 0.15f, 0.15f, 0.2f});
    const std::vector<std::int32_t> order = {10, 3, 7, 1, 9, 4, 2, 8, 5};
    // The bound is inclusive so that k = 9 is reached: only index 6 is left then, and its chance
    // must be the whole 1.
    for (std::size_t k = 0; k <= order.size(); ++k) {
        SCOPED_TRACE(k);
        const std::vector<std::int32_t> drawn(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(k));
        float sum = 0;
        for (const PickUpGoods& g : box)
            if (std::find(drawn.begin(), drawn.end(), g.index) == drawn.end())
                sum += ZuPickUpDraw::GetProbability(box, drawn, g);
        EXPECT_NEAR(sum, 1.0f, 1e-5f);
        // The gauge leaves the main prize out of the count, so ten prizes give a divisor of nine;
        // three draws fill a third.
        EXPECT_FLOAT_EQ(ZuPickUpDraw::MainGauge(k, 10), static_cast<float>(k) / 9.f);
    }
    EXPECT_FLOAT_EQ(ZuPickUpDraw::MainGauge(9, 10), 1.f) << "nine drawn fill the gauge";
    // With one prize the divisor would be 1 - 1 = 0, so this case has to answer 0 instead of
    // dividing.
    EXPECT_FLOAT_EQ(ZuPickUpDraw::MainGauge(3, 1), 0.f) << "no sub items to fill";
}

TEST(PickUpBoxRules, ChancesDivideByWhatIsLeftAndNeverByZero) {
    // Each row gives a box, the indexes already drawn, the goods asked about and the chance
    // expected. In the second row 0.2 + 0.3 is drawn, so 0.1 / 0.5 = 0.2. In the fourth the drawn
    // chances reach 1.2 and 1 - 1.2 would be negative, so the 0.3 left is the divisor and the
    // answer is 1.
    const struct {
        const char* what;
        std::vector<float> probs;
        std::vector<std::int32_t> drawn;
        std::int32_t index;
        float chance;
    } table[] = {
        {"no draw yet: the base chance", {0.1f, 0.4f, 0.5f}, {}, 1, 0.1f},
        {"drawn chances 0.5: a base 0.1 doubles", {0.1f, 0.2f, 0.3f, 0.4f}, {2, 3}, 1, 0.2f},
        {"a drawn index not in the box adds nothing", {0.1f, 0.9f}, {7}, 1, 0.1f},
        {"drawn chances over 1: over what is left", {0.6f, 0.6f, 0.3f}, {1, 2}, 3, 1.f},
        {"nothing left to draw", {0.5f, 0.5f}, {1, 2}, 1, 0.f},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        const std::vector<PickUpGoods> box = PickUpBox(row.probs);
        // The row's index starts at 1 and the vector at 0, hence the subtraction.
        const float got = ZuPickUpDraw::GetProbability(box, row.drawn, box[static_cast<std::size_t>(row.index - 1)]);
        EXPECT_TRUE(std::isfinite(got));
        EXPECT_NEAR(got, row.chance, 1e-6f);
    }
    // Chance texts are percentages with at most two decimals and no trailing zeros, so 0.125 reads
    // 12.5% and a third reads 33.33%.
    EXPECT_EQ(Info::ChanceText(0.1f / (1.f - 0.5f)), "20%");
    EXPECT_EQ(Info::ChanceText(0.f), "0%");
    EXPECT_EQ(Info::ChanceText(0.125f), "12.5%");
    EXPECT_EQ(Info::ChanceText(1.f / 3.f), "33.33%");
}

TEST(PickUpBoxRules, TheMainPrizeIsTheLowestChanceAndThePriceIsTheDrawsEntry) {
    // Indexes 2 and 4 tie at 0.1, which makes the tie rule visible.
    std::vector<PickUpGoods> box = PickUpBox({0.3f, 0.1f, 0.5f, 0.1f});
    EXPECT_EQ(ZuPickUpDraw::MainGoods(box)->index, 2) << "the lowest index among equal chances";
    // An empty box has no main prize, so the result is an empty optional and callers must test it
    // before use.
    EXPECT_FALSE(ZuPickUpDraw::MainGoods({}).has_value());

    PickUpApi::PickUpEvent event;
    // The two lists run in parallel and are indexed by the number of prizes already drawn: after
    // one draw the next pick takes the second entry of both, here 250.5 in GEM.
    event.json = pf::JsonValue::Parse(R"({"eventId": 1, "purchaseMethod": [2, 3], "price": [100.0, 250.5]})");
    const auto second = ZuPickUpDraw::NextPrice(event, 1);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->first, Duskwarden::Model::PurchaseMethod::GEM);
    EXPECT_FLOAT_EQ(second->second, 250.5f);
    EXPECT_FALSE(ZuPickUpDraw::NextPrice(event, 2).has_value()) << "past the lists: no price";
}

// Takes the place of the shop's reward popup and keeps only the description of each call. The
// callback passed to Show is dropped, so nothing that waits for that popup to close will run.
struct PickUpRewardPopupDouble : dw::ShopRewardPopup {
    void Show(const std::string& description, const std::string&, const std::string&, std::function<void()>) override {
        shown.push_back(description);
    }
    std::vector<std::string> shown;
};

// Fixture for the tab on its own: it is created under a bare holder object instead of inside the
// full room, with the server's events copied straight onto the player. Pick and Confirm drive one
// whole draw between them, and the ServerDrawn and MarkedOnTab helpers give the two views of the
// box that tests compare.
class PickUpBoxTabTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesShop();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        auto popup = std::make_unique<PickUpRewardPopupDouble>();
        // The raw pointer is taken before the move, because the role owns the double from the next
        // line on.
        reward = popup.get();
        dw::SetRole<dw::ShopRewardPopup>(std::move(popup));
        SignInFreshUser();
        const pf::JsonValue state = ServerState();
        std::vector<PickUpApi::PickUpEvent> events;
        for (std::size_t i = 0; i < state.Get("events").Size(); ++i) {
            PickUpApi::PickUpEvent event;
            event.json = state.Get("events").At(i);
            events.push_back(event);
        }
        // The tab reads its box from the player's data, so the events have to be in place before
        // the tab is created and filled.
        ZuPlayerInfo::Get().p_pickUpEvents = events;
        SetGold(5000);
        holder = pf::SceneObject::Create("Room");
        tab = ZuUIManager::Instance().CreateUI<ZuUIL_TechnologyPart_ConfirmedPickUp>(holder, "Part_ConfirmedPickUp", false);
        ASSERT_NE(tab, nullptr);
        // One frame lets the new tab start up before a test touches it.
        engine.Step(0.016f);
        // Error lines are copied into strings, since a string_view need not outlive the call. The
        // lambda captures the fixture, which is why TearDown removes it first.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        // Replacing the role releases the double, so reward must not be used after this.
        dw::SetRole<dw::ShopRewardPopup>(nullptr);
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        RestSessionTest::TearDown();
    }
    pf::JsonValue ServerState() {
        return pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/pickup/state?userNum=" + std::to_string(userNum)));
    }
    // A running total, so tests take the count before an action and compare the difference after
    // it.
    int Sent(const std::string& path) { return shoptest::RequestsTo(*server, path); }
    int PicksSent() { return Sent("/event/pickup/7"); }
    // Gives the indexes in the server's own order, which need not be ascending. It reads the
    // user's first event record, so callers have made at least one pick.
    std::vector<std::int32_t> ServerDrawn() {
        const pf::JsonValue list = ServerState().Get("userPickUpEvents").At(0).Get("rewardedIndexList");
        std::vector<std::int32_t> out;
        for (std::size_t i = 0; i < list.Size(); ++i) out.push_back(static_cast<std::int32_t>(list.At(i).AsInt64()));
        return out;
    }
    // Gives the marked prizes in the order of the tab's items and passes over the hidden spare
    // ones.
    std::vector<std::int32_t> MarkedOnTab() {
        std::vector<std::int32_t> out;
        for (const auto& item : tab->p_subItems())
            if (item->gameObject()->ActiveSelf() && item->p_isCleared()) out.push_back(item->p_goods().index);
        return out;
    }
    // Changes a copy of the user and hands it back whole, so the other fields keep their values.
    // The player must be signed in, because the user is dereferenced.
    void SetGold(std::int32_t gold) {
        Duskwarden::Model::User user = *ZuPlayerInfo::Get().p_user();
        user.gold = gold;
        ZuPlayerInfo::Get().UpdateUserData(user);
    }
    // Advances engine time in steps of 0.05 s without any real waiting. A remainder costs a full
    // step: 0.12 s runs three.
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) engine.Step(0.05f);
    }
    ZuUIL_TechnologyConfirmedPickUp* Popup() { return ZuUIPopupManager::Instance().p_confirmedPickUp(); }
    // One pick through the tab: the ask box answered OK, the reply, the run
    // and the popup's presentation, up to the shown confirm button.
    void Pick() {
        const int sent = PicksSent();
        tab->OnClick_Btn_Gacha_One();
        // A fatal failure in this helper ends only the helper; the test that called it goes on to
        // its next line.
        ASSERT_FALSE(box->shown.empty());
        EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
        box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
        // The effect flag is the sign that the reply was accepted. On a timeout the last logged
        // error is printed, as the cause is most likely there.
        ASSERT_TRUE(StepUntil([&] { return tab->p_isPlayEffect(); })) << (errors.empty() ? "" : errors.back());
        EXPECT_EQ(PicksSent(), sent + 1);
        EXPECT_TRUE(tab->p_blockObj()->ActiveSelf());
        EXPECT_TRUE(tab->_OnBack()) << "the back key waits for the presentation";
        // The run's last pause may reach up to 1 s past its 4 s; then 0.5 s on the prize.
        Frames(ZuUIL_TechnologyPart_ConfirmedPickUp::EFFECT_TIME + 1.6f);
        // 5.6 s have passed by now: 4 for the run, up to 1 for its last pause, 0.5 on the prize
        // and 0.1 to spare.
        ASSERT_NE(Popup(), nullptr);
        ASSERT_TRUE(Popup()->gameObject()->ActiveSelf()) << "the result popup opens after the run";
        Frames(1.5f);
        ASSERT_TRUE(Popup()->p_confirmButton()->ActiveSelf());
    }
    // The half second after the tap lets the popup finish closing and its callback refill the tab,
    // so callers can check the tab at once.
    void Confirm() {
        dwtest::TapWidget(Popup(), "Button_Confirm");
        Frames(0.5f);
    }

    dwtest::RecordingMessageBox* box = nullptr;
    // Owned by the role, not by the fixture; valid until TearDown clears the role.
    PickUpRewardPopupDouble* reward = nullptr;
    // Filled by the log view set in SetUp and used to explain a pick that timed out.
    std::vector<std::string> errors;
    pf::SceneObject* holder = nullptr;
    ZuUIL_TechnologyPart_ConfirmedPickUp* tab = nullptr;
};

TEST_F(PickUpBoxTabTest, APickMarksItsPrizeFillsTheGaugeAndRenormalisesTheChances) {
    tab->_ChangePart();
    int shownItems = 0;
    for (const auto& item : tab->p_subItems()) {
        if (!item->gameObject()->ActiveSelf()) continue;
        ++shownItems;
        EXPECT_FALSE(item->p_isCleared()) << "nothing drawn yet";
    }
    EXPECT_EQ(shownItems, 4) << "the spare items of a four-prize box are hidden";
    EXPECT_FLOAT_EQ(tab->p_mainItem()->p_slider()->Value(), 0.f);
    Info* info = tab->p_info();
    EXPECT_EQ(info->p_priceItems()[0].gemLabel->Text(), "100");
    EXPECT_EQ(info->p_priceItems()[3].gemLabel->Text(), "400");
    EXPECT_EQ(info->p_priceItems()[4].gemLabel->Text(), "") << "no fifth price";
    const std::vector<std::string> base = {"10%", "20%", "30%", "40%"};
    for (std::size_t i = 0; i < base.size(); ++i) EXPECT_EQ(info->p_chanceRows()[i].chance->Text(), base[i]) << i;

    Pick();
    EXPECT_TRUE(tab->p_shownIndexes().size() >= 2u) << "the run highlighted prizes";
    for (std::size_t i = 1; i < tab->p_shownIndexes().size(); ++i)
        EXPECT_NE(tab->p_shownIndexes()[i], tab->p_shownIndexes()[i - 1]) << "never twice in a row";
    // The server's seed is not fixed here, so the test asks which prize was drawn and derives its
    // expectations from that.
    const std::int32_t first = ServerState().Get("userPickUpEvents").At(0).Get("rewardedIndexList").At(0).AsInt64();
    EXPECT_TRUE(tab->p_subItems()[static_cast<std::size_t>(first - 1)]->p_isSelected()) << "the drawn prize is highlighted";
    Confirm();
    EXPECT_FALSE(tab->p_isPlayEffect()) << "closing the popup fills the tab again";
    EXPECT_FALSE(tab->p_blockObj()->ActiveSelf());
    EXPECT_TRUE(tab->p_subItems()[static_cast<std::size_t>(first - 1)]->p_isCleared());
    // Index 1 has the lowest chance, 10%, and is therefore the main prize: drawing it fills the
    // slider at once. Another prize adds one ninth, although this box shows only four.
    EXPECT_FLOAT_EQ(tab->p_mainItem()->p_slider()->Value(), first == 1 ? 1.f : 1.f / 9.f);
    // The drawn prize keeps its row with an empty chance; the others share its chance.
    float shown = 0;
    // If the 20% prize was drawn, the others become 12.5%, 37.5% and 50%. If the 10% one was, the
    // texts read 22.22, 33.33 and 44.44 and add up to 99.99, which is why the sum has a tolerance.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string text = info->p_chanceRows()[i].chance->Text();
        // The drawn prize's text is empty and std::stof would throw on it; for the others it stops
        // reading at the percent sign.
        if (!text.empty()) shown += std::stof(text);
    }
    EXPECT_NEAR(shown, 100.f, 0.05f);

    // The next pick's run never shows the prize drawn before.
    Pick();
    for (std::int32_t index : tab->p_shownIndexes()) EXPECT_NE(index, first);
    Confirm();
}

TEST_F(PickUpBoxTabTest, ATooDearPickOffersTheShopAndSendsNothing) {
    // One less than the first pick's price of 100, so the shortage is tested right at its edge.
    SetGold(99);
    tab->_ChangePart();
    const int sent = PicksSent();
    tab->OnClick_Btn_Gacha_One();
    // This OK answers the question whether to pick; the shortage box follows it and becomes the
    // last one shown.
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(box->Last().message, "보석부족");
    EXPECT_EQ(box->Last().ok, "구매하기");
    EXPECT_EQ(box->Last().cancel, "취소");
    // Gives a request that was wrongly sent time to reach the server before the count is compared.
    Frames(0.5f);
    EXPECT_EQ(PicksSent(), sent);
    EXPECT_FALSE(tab->p_isPlayEffect());
}

TEST_F(PickUpBoxTabTest, TheLastPickClearsTheBoxSkipsTheRunAndLeavesTheTab) {
    dwtest::DevControl(*server, "/_dev/pickup/scenario",
                       R"({"userNum": )" + std::to_string(userNum) + R"(, "endsWithoutRecord": true})");
    // Starting from the lobby makes the final check meaningful: the scene can be L_Technology at
    // the end only if leaving the tab changed it.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    tab->_ChangePart();
    for (int pick = 1; pick <= 3; ++pick) {
        SCOPED_TRACE(pick);
        Pick();
        Confirm();
    }
    // The fourth pick is done by hand because Pick waits through a highlight run that the last
    // pick does not have.
    tab->OnClick_Btn_Gacha_One();
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntil([&] { return tab->p_isPlayEffect(); }));
    EXPECT_TRUE(tab->p_isLastPick());
    // Either form of nothing left will do, an unset optional or an empty list. Both lists are
    // already empty while the presentation still plays, so the tab cannot rely on them for it.
    EXPECT_FALSE(ZuPlayerInfo::Get().p_pickUpEvents.has_value() && !ZuPlayerInfo::Get().p_pickUpEvents->empty());
    EXPECT_FALSE(ZuPlayerInfo::Get().p_userPickUpEvents.has_value() && !ZuPlayerInfo::Get().p_userPickUpEvents->empty());
    // Covers the 0.5 s pause on the prize with 0.2 s to spare, far short of a full run.
    Frames(0.7f);
    EXPECT_TRUE(tab->p_shownIndexes().empty()) << "no highlight run on the last pick";
    ASSERT_TRUE(Popup()->gameObject()->ActiveSelf()) << "0.5 s on the drawn prize, then the popup";
    Frames(1.5f);
    Confirm();
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Technology);
}

// A reply naming a prize drawn before comes after the server has charged and
// granted the draw: the player is told, and the box and the goods are read
// back, so the tab marks what the server holds and shows its balance.
TEST_F(PickUpBoxTabTest, AReplyRepeatingADrawnPrizeIsToldAndTheBoxIsReadBackAsTheServerHoldsIt) {
    tab->_ChangePart();
    Pick();
    Confirm();
    ASSERT_EQ(ServerDrawn().size(), 1u);
    // Set only after a first pick, because there has to be a drawn prize for the reply to repeat.
    dwtest::DevControl(*server, "/_dev/pickup/scenario",
                       R"({"userNum": )" + std::to_string(userNum) + R"(, "repeatIndex": true})");
    const int lobbyReads = Sent("/lobby");
    const int invenReads = Sent("/inven");
    // Clears the boxes of the first pick, so that the messages read below come from this one.
    box->shown.clear();
    tab->OnClick_Btn_Gacha_One();
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntil([&] { return box->Last().message == ZuPickUpDraw::READ_BACK_TEXT; }))
        << "the player is told";
    // A second wait is needed because the message comes before the replies that refill the tab.
    ASSERT_TRUE(StepUntil([&] { return MarkedOnTab().size() == 2u; })) << "the tab shows the box read back";
    // The tab lists its marks in item order and the server in its own, so the copy is sorted for
    // this comparison. The client's drawn list below must match the server's order as it stands.
    std::vector<std::int32_t> held = ServerDrawn();
    std::sort(held.begin(), held.end());
    EXPECT_EQ(MarkedOnTab(), held);
    EXPECT_EQ(ZuPickUpDraw::DrawnIndexes(), ServerDrawn());
    EXPECT_EQ(Sent("/lobby"), lobbyReads + 1);
    EXPECT_EQ(Sent("/inven"), invenReads + 1);
    const pf::JsonValue shop =
        pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/store/state?userNum=" + std::to_string(userNum)));
    // The client's gold has to come from the read-back: the balance is compared with the server's,
    // not with a sum worked out in the test.
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->gold, shop.Get("balances").Get("GOLD").AsInt64()) << "both draws charged";
    EXPECT_FALSE(tab->p_isPlayEffect()) << "no presentation of a prize that was not drawn";
    EXPECT_FALSE(tab->p_blockObj()->ActiveSelf());

    // The next pick is the box's third, at its price.
    Pick();
    Confirm();
    EXPECT_EQ(MarkedOnTab().size(), 3u);
    EXPECT_EQ(ZuPickUpDraw::DrawnIndexes(), ServerDrawn());
}

// The result popup's presentation by grade, and a duplicate's refund above it.
TEST_F(PickUpBoxTabTest, TheResultPopupPlaysByGradeAndAnnouncesADuplicatesRefund) {
    const struct {
        const char* grade;
        bool duplicate;
        const char* state;
    } table[] = {{"SS", false, "UIL_ConfirmedGet1"}, {"S", true, "UIL_ConfirmedGet2"}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.grade);
        reward->shown.clear();
        int closed = 0;
        ZuUIL_TechnologyConfirmedPickUp::PopupData data;
        // Both rows use the same goods and credit; only the grade and the duplicate flag differ,
        // so a difference in the presentation comes from those two.
        data.result = pf::FromJson<Duskwarden::Model::ProvideResult>(
            std::string(R"({"rgs": {"c": "1-GOLD", "a": 100, "rgg": {"grd": ")") + row.grade +
            R"(", "crd": 30}}, "rdp": )" + (row.duplicate ? "true" : "false") + "}");
        // Captures a local of this loop pass, so the popup has to finish closing before the pass
        // ends; the last wait below sees to that.
        data.cb = [&] { ++closed; };
        // std::any gives its value back only under the exact type stored, so the PopupData itself
        // is wrapped, not a pointer to it.
        Popup()->SetData(std::any(data));
        EXPECT_TRUE(Popup()->p_animator()->GetCurrentAnimatorStateInfo(0).IsName(row.state));
        EXPECT_FALSE(Popup()->p_confirmButton()->ActiveSelf());
        // Returning true means the key was taken, and the popup stays open until its confirm
        // button is there.
        EXPECT_TRUE(Popup()->OnBack()) << "held while the confirm button is hidden";
        Frames(1.5f);
        EXPECT_TRUE(Popup()->p_confirmButton()->ActiveSelf());
        // The list was cleared at the start of the row, so a duplicate must add exactly one
        // announcement and a first copy none.
        EXPECT_EQ(reward->shown.size(), row.duplicate ? 1u : 0u);
        Popup()->OnBack();
        EXPECT_TRUE(Popup()->p_isClosing()) << "then the back key closes it";
        Frames(0.5f);
        // The callback runs once per closing, and is checked only after the half second that the
        // closing takes.
        EXPECT_EQ(closed, 1);
    }
}

} // namespace
