// The season pass track's reward buttons, step item and goods tile, made
// from their templates, with the claims going to the development server's
// pass state: what each state shows, what a touch sends (a claim once, or
// nothing) and which information it opens instead, the story rewards behind
// the matchmaking guard, and the flags a claim leaves for the detail screen.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Roles.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuFlagService.h"
#include "data/records/Goods.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/shop/pass/ShopRewardPopup.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassItemReviewPopup.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassPaidReward.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassReward.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassRewardItem.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassStepItem.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/MatchingLobbyGlobal.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ZovuzaPassReward;

using FakeLobbyGlobal = dwtest::MatchingLobbyGlobal;

// Stands in for the reward popup and keeps what it was asked to show. Of the close action it notes
// only whether one was given; the action is never run, so nothing that follows a closing happens
// in these tests.
struct RewardPopupDouble : dw::ShopRewardPopup {
    struct Shown {
        std::string description, sprite, atlas;
        bool closes = false;
    };
    void Show(const std::string& description, const std::string& sprite, const std::string& atlas,
              std::function<void()> closeAction) override {
        shown.push_back({description, sprite, atlas, static_cast<bool>(closeAction)});
    }
    std::vector<Shown> shown;
};

// Points follow the step as (step - 1) * 100, so step 2 stands at 100, exactly the points the
// server's user starts with.
ZovuzaPassData Row(int step, bool paid, Goods goods, int episode = 1) {
    return {episode, step, (step - 1) * 100, paid, std::move(goods), "2026.12"};
}

// A claim as the reward buttons receive it, already rewarded. A reward not yet claimed is passed
// as an empty optional and not as a claim with `rewarded` false.
ZovuzaPassReward Claim(int step, bool paid, int episode = 1) {
    ZovuzaPassReward claim;
    claim.episode = episode;
    claim.step = step;
    claim.paid = paid;
    claim.rewarded = true;
    return claim;
}

// Puts one step item with its free and paid buttons in front of a signed-in user, with recording
// doubles for the message box, lobby, reward popup and stories. Tests give a button its state
// through SetData, touch it with Tap, and look at which double was called and what the server
// received.
class ZovuzaPassRewardItemsTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        RegisterFeaturesShop();
        // The lobby scene, where the matchmaking guard is reached.
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        // One frame after asking for the scene, so the lobby is in place before the screens are
        // made.
        engine.Step(0.01f);
        dwtest::InstantiateScreensFromRegisteredTemplates();
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        lobby = global->AddComponent<FakeLobbyGlobal>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, lobby);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        auto popup = std::make_unique<RewardPopupDouble>();
        // Ownership goes to the role two lines down, so the plain pointer is taken first. It is
        // good as long as the role keeps this double.
        rewardPopup = popup.get();
        dw::SetRole<dw::ShopRewardPopup>(std::move(popup));
        auto stories = std::make_unique<dwtest::StoriesDouble>();
        // Records the episode and step and plays nothing, so a test can tell when and how often a
        // story was started.
        stories->startZovuzaStory = [this](std::int32_t episode, std::int32_t step) {
            storiesStarted.push_back({episode, step});
        };
        dw::SetRole<dw::LobbyStories>(std::move(stories));
        // Has to come before the server's state is set, because the state is addressed by the new
        // user's number.
        SignInFreshUser();
        // The server's episode 1 at 100 points: steps 1 and 2 reached.
        dwtest::DevControl(*server, "/_dev/zovuza_pass/state",
                           R"({"userNum": )" + std::to_string(userNum) +
                               R"(, "progress": [{"es": 1, "pt": 100, "ss": 1, "pa": false, "ed": 1893456000000}],)"
                               R"( "rewards": [{"ep": 1, "st": 1, "pa": false, "re": true}]})");
        item = dwtest::InstantiateRegisteredTemplate(ZuUIL_ZovuzaPassStepItem::TEMPLATE_NAME)
                   ->GetComponent<ZuUIL_ZovuzaPassStepItem>();
        item->Init();
    }

    // Requests the server has counted for this path, 0 if it never came. The tests use it to show
    // that a touch sent nothing, as well as that it sent one claim.
    std::int64_t Received(const std::string& path) {
        const pf::JsonValue requests =
            pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/zovuza_pass/state?userNum=" + std::to_string(userNum)))
                .Get("requests");
        return requests.Contains(path) ? requests.Get(path).AsInt64() : 0;
    }
    // Taps of a test come faster than the button's guard against double taps.
    static void Tap(pf::Component* on) {
        auto* button = on->gameObject()->GetComponent<ZuUIButton>();
        ASSERT_NE(button, nullptr);
        // Moves the last press into the distant past, so the button's own guard lets the touch
        // through. When two taps in a row still send one claim, that is the work of the reward
        // code and not of this guard.
        button->_time = pf::DateTime::MinValue;
        button->OnClick();
    }
    bool ReviewShown() {
        auto* review = ZuUIPopupManager::Instance().p_zovuzaPassItemReview();
        // The popup may not exist or may exist hidden; both count as not shown.
        return review && review->gameObject()->ActiveSelf();
    }
    // Five frames, 0.1 s in all, for effects that come later than the touch, in particular those a
    // test expects not to come.
    void Settle() {
        for (int frame = 0; frame < 5; ++frame) engine.Step(0.02f);
    }

    dwtest::RecordingMessageBox* box = nullptr;
    FakeLobbyGlobal* lobby = nullptr;
    RewardPopupDouble* rewardPopup = nullptr;
    std::vector<std::pair<int, int>> storiesStarted;
    ZuUIL_ZovuzaPassStepItem* item = nullptr;
};

TEST_F(ZovuzaPassRewardItemsTest, EachStateShowsItsMarkers) {
    // The first four flags are what the button is given, the last four are the markers it must
    // then show.
    struct Case {
        const char* name;
        bool paidTrack, claimed, reached, passBought;
        bool dimmed, check, get, lock;
    };
    // An unreached reward is dimmed, a claimed one has the check, and one that can be taken has
    // the get marker. The pass matters on the paid track: reached but not bought shows the lock
    // alone. The unreached free row has the pass bought to show that this does not open it.
    const Case cases[] = {
        {"free, reached, unclaimed", false, false, true, false, false, false, true, false},
        {"free, reached, claimed", false, true, true, false, false, true, false, false},
        {"free, unreached", false, false, false, true, true, false, false, false},
        {"paid, reached, pass not bought", true, false, true, false, false, false, false, true},
        {"paid, reached, pass bought", true, false, true, true, false, false, true, false},
        {"paid, unreached, pass bought", true, false, false, true, true, false, false, false},
        {"paid, claimed", true, true, true, true, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZuUIL_ZovuzaPassReward* button =
            c.paidTrack ? static_cast<ZuUIL_ZovuzaPassReward*>(item->p_paidReward()) : item->p_normalReward();
        const ZovuzaPassData row = Row(2, c.paidTrack, Goods(GoodsType::ASSET, "GOLD", 200));
        // The row is passed by address, so it is a named local that outlives the checks below.
        button->SetData(c.claimed ? std::optional(Claim(2, c.paidTrack)) : std::nullopt, &row, c.reached, c.passBought);
        EXPECT_EQ(button->p_dimmedObject()->ActiveSelf(), c.dimmed);
        EXPECT_EQ(button->p_checkObject()->ActiveSelf(), c.check);
        EXPECT_EQ(button->p_getObject()->ActiveSelf(), c.get);
        // The lock belongs to the paid button, so it is looked at only for rows of that track.
        if (c.paidTrack) { EXPECT_EQ(item->p_paidReward()->p_lockObject()->ActiveSelf(), c.lock); }
    }
}

TEST_F(ZovuzaPassRewardItemsTest, AReachedFreeRewardIsClaimedOnceAndAnnounced) {
    ZuUIL_ZovuzaPassReward* button = item->p_normalReward();
    const ZovuzaPassData row = Row(2, false, Goods(GoodsType::ASSET, "GOLD", 200));
    button->SetData(std::nullopt, &row, true, false);
    Tap(button);
    // No frame runs between the two taps, so the second arrives before any reply to the first.
    Tap(button);
    ASSERT_TRUE(StepUntil([&] { return !rewardPopup->shown.empty(); }));
    // More frames after the first popup, in case the second touch brings another one late.
    Settle();
    EXPECT_EQ(Received("/zovuza/pass/reward/add/1/2/False"), 1) << "the second touch came while the claim was out";
    ASSERT_EQ(rewardPopup->shown.size(), 1u);
    EXPECT_TRUE(rewardPopup->shown[0].closes) << "closing refreshes the currency counters";
    ASSERT_NE(ZuZovuzaPassManager::Instance().GetRewardList(1), nullptr);
    // The server's state already has step 1 claimed, but the client's list holds one entry, the
    // claim just made.
    EXPECT_EQ(ZuZovuzaPassManager::Instance().GetRewardList(1)->size(), 1u);
}

TEST_F(ZovuzaPassRewardItemsTest, AClaimedPotentialSkillMarksThePotentialsAndNotTheInventory) {
    struct Case {
        GoodsType type;
        const char* sub;
        bool potential, inventory;
    };
    // Raised before use, so the two cases claim steps 2 and 3. Each needs a step of its own, as
    // the first case has used up its reward.
    int step = 1;
    for (const Case& c : {Case{GoodsType::POTENTIAL_SKILL, "101", true, false},
                          Case{GoodsType::TICKET, "CHARACTER_EXP_25", false, true}}) {
        SCOPED_TRACE(c.sub);
        ++step;
        // Flags stay set until cleared; without this the potential flag of the first case would
        // fail the second.
        ZuFlagService::Instance().ClearAllFlag();
        // The server grants its own row of that step; the button's row decides the flag.
        const ZovuzaPassData row = Row(step, false, Goods(c.type, c.sub, 1));
        item->p_normalReward()->SetData(std::nullopt, &row, true, false);
        const std::size_t before = rewardPopup->shown.size();
        // Step 3 stands at 200 points, above the 100 the fixture gave the server, so the user is
        // raised to 300 before the claim.
        dwtest::DevControl(*server, "/_dev/zovuza_pass/state",
                           R"({"userNum": )" + std::to_string(userNum) +
                               R"(, "progress": [{"es": 1, "pt": 300, "ss": 1, "pa": false, "ed": 1893456000000}]})");
        Tap(item->p_normalReward());
        // The flags are read only after the popup has come, as the claim's reply has been handled
        // by then. If it never comes, the message gives the number of requests received, which
        // tells a claim not sent from a reply not handled.
        ASSERT_TRUE(StepUntil([&] { return rewardPopup->shown.size() > before; }))
            << Received("/zovuza/pass/reward/add/1/" + std::to_string(step) + "/False");
        EXPECT_EQ(ZuFlagService::Instance().IsContainsFlag(ZuE_ZovuzaPassFlagType::UPDATE_POTENTIAL), c.potential);
        EXPECT_EQ(ZuFlagService::Instance().IsContainsFlag(ZuE_ZovuzaPassFlagType::UPDATE_INVEN), c.inventory);
    }
}

TEST_F(ZovuzaPassRewardItemsTest, TouchesThatOnlyInformSendNothing) {
    struct Case {
        const char* name;
        bool paidTrack, claimed, reached, passBought;
        Goods goods;
        bool review;        // the item review popup opens
        bool rewardPopup;   // the reward popup opens ("{0} {1}")
        bool description;   // the description box opens
    };
    // Claimed, locked or unreached, none of these may be claimed, so a touch can only show
    // something. Skins and skin tickets open the review whether claimed or locked, currency opens
    // the reward popup, an unreached booster the description box, and a claimed avatar nothing at
    // all.
    const Case cases[] = {
        {"claimed currency", false, true, true, false, Goods(GoodsType::ASSET, "GOLD", 200), false, true, false},
        {"claimed skin", true, true, true, true, Goods(GoodsType::CHARACTER_SKIN, "100102", 1), true, false, false},
        {"locked skin", true, false, true, false, Goods(GoodsType::CHARACTER_SKIN, "100102", 1), true, false, false},
        {"unreached booster", false, false, false, true, Goods(GoodsType::BOOSTER, "GOLD", 1), false, false, true},
        {"locked skin ticket", true, false, true, false, Goods(GoodsType::LIVE2D_SKIN_TICKET, "100102", 1), true, false,
         false},
        {"claimed skin ticket", true, true, true, true, Goods(GoodsType::LIVE2D_SKIN_TICKET, "100102", 1), true,
         false, false},
        {"claimed avatar", false, true, true, false, Goods(GoodsType::AVATAR, "3", 1), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A review opened by an earlier case would still be active and would count as shown for
        // this one.
        if (auto* review = ZuUIPopupManager::Instance().p_zovuzaPassItemReview()) review->gameObject()->SetActive(false);
        const std::size_t popups = rewardPopup->shown.size(), boxes = box->shown.size();
        ZuUIL_ZovuzaPassReward* button =
            c.paidTrack ? static_cast<ZuUIL_ZovuzaPassReward*>(item->p_paidReward()) : item->p_normalReward();
        const ZovuzaPassData row = Row(2, c.paidTrack, c.goods);
        button->SetData(c.claimed ? std::optional(Claim(2, c.paidTrack)) : std::nullopt, &row, c.reached, c.passBought);
        Tap(button);
        // Waiting matters for the rows that expect nothing: a popup or box that came some frames
        // late would be noticed.
        Settle();
        EXPECT_EQ(ReviewShown(), c.review);
        EXPECT_EQ(rewardPopup->shown.size() - popups, c.rewardPopup ? 1u : 0u);
        EXPECT_EQ(box->shown.size() - boxes, c.description ? 1u : 0u);
    }
    // Asked once after the loop, since the server's count covers all the cases; one stray claim on
    // either track would show.
    EXPECT_EQ(Received("/zovuza/pass/reward/add/1/2/False"), 0);
    EXPECT_EQ(Received("/zovuza/pass/reward/add/1/2/True"), 0);
    // The first popup belongs to the first case, the claimed currency. The amount and the name
    // fill the two places of the text, giving "200 " and then the name of gold.
    EXPECT_EQ(rewardPopup->shown.front().description, "200 " + GoodsTexts::GetName(Goods(GoodsType::ASSET, "GOLD", 200)));
}

TEST_F(ZovuzaPassRewardItemsTest, AStoryRewardPlaysOnlyOutsideMatchmakingAndOnceClaimed) {
    ZuUIL_ZovuzaPassReward* button = item->p_normalReward();
    const ZovuzaPassData row = Row(2, false, Goods(GoodsType::ZOVUZA_PASS_STORY, "1-2", 1));

    // With matchmaking on, the touch must stop at the guard, even though the reward is reached and
    // could be claimed. One question to the guard is expected, and neither a box nor a story.
    lobby->waiting = true;
    button->SetData(std::nullopt, &row, true, false);
    Tap(button);
    Settle();
    EXPECT_EQ(lobby->asked, (std::vector<bool>{true})) << "the guard shows its blocking popup";
    EXPECT_TRUE(box->shown.empty());
    EXPECT_TRUE(storiesStarted.empty());
    lobby->waiting = false;

    // Same reward, now unreached and with the guard open: the touch explains and does not play.
    button->SetData(std::nullopt, &row, false, false);
    Tap(button);
    EXPECT_EQ(box->Last().message, "SB_APS_2");

    // Already claimed, so there is no reply to wait for and the story starts within the touch
    // itself, without a frame.
    button->SetData(Claim(2, false), &row, true, false);
    Tap(button);
    EXPECT_EQ(storiesStarted, (std::vector<std::pair<int, int>>{{1, 2}})) << "a claimed story plays at once";

    // Emptied so that the wait below ends on a new start and not on the one just checked.
    storiesStarted.clear();
    button->SetData(std::nullopt, &row, true, false);
    Tap(button);
    // The story follows the claim: the touch sends it, and the start comes frames later, when the
    // reply is in.
    EXPECT_TRUE(storiesStarted.empty()) << "not before the claim's reply";
    ASSERT_TRUE(StepUntil([&] { return !storiesStarted.empty(); }));
    EXPECT_EQ(storiesStarted, (std::vector<std::pair<int, int>>{{1, 2}}));
    // One request over the whole test, so the touches under matchmaking, before reaching the step
    // and after the claim sent none.
    EXPECT_EQ(Received("/zovuza/pass/reward/add/1/2/False"), 1);
}

TEST_F(ZovuzaPassRewardItemsTest, TheStepItemShowsTheNextStepInTheSelectedFrameAndPlaysTheUnlock) {
    ZuZovuzaPassItemInfo info;
    info.step = 7;
    info.normalData = Row(7, false, Goods(GoodsType::ASSET, "GOLD", 10));
    info.paidData = Row(7, true, Goods(GoodsType::ASSET, "GEM", 5));
    info.isSelected = true;
    item->SetData(std::any(info));
    EXPECT_TRUE(item->p_selectedObject()->ActiveSelf());
    // The selected frame has a level label of its own. The ordinary label is emptied at the same
    // time, so the number does not stand there twice.
    EXPECT_EQ(item->p_selectedLevelLabel()->Text(), "7");
    EXPECT_EQ(item->p_levelLabel()->Text(), "");
    EXPECT_FALSE(item->p_paidReward()->p_unLockAnimator()->gameObject()->ActiveSelf());

    // The same item is filled a second time, as happens when an item is reused: the selected frame
    // has to go away and the ordinary label has to get its text back.
    info.isSelected = false;
    info.isUnlock = true;
    item->SetData(std::any(info));
    EXPECT_FALSE(item->p_selectedObject()->ActiveSelf());
    EXPECT_EQ(item->p_levelLabel()->Text(), "7");
    // The unlock animation's object was inactive after the first SetData and is switched on by
    // `isUnlock`.
    EXPECT_TRUE(item->p_paidReward()->p_unLockAnimator()->gameObject()->ActiveSelf());

    // SetData takes any value, so the item has to check the type itself. A string must leave the
    // previous step in place and not clear or throw.
    item->SetData(std::any(std::string("not an item")));
    EXPECT_EQ(item->p_levelLabel()->Text(), "7") << "data of another kind is ignored";
}

TEST_F(ZovuzaPassRewardItemsTest, ATileDrawsASpriteOrItsTextureAndInformsWhenTouched) {
    auto* tile = dwtest::InstantiateRegisteredTemplate(ZuUIL_ZovuzaPassRewardItem::TEMPLATE_NAME)
                     ->GetComponent<ZuUIL_ZovuzaPassRewardItem>();
    tile->StandaloneInit();
    const Goods booster(GoodsType::BOOSTER, "GOLD", 3);
    // A tile with a sprite name shows the sprite and hides the texture. The texture given is null,
    // which does not matter in this case.
    tile->SetData(std::any(ZuUIL_ZovuzaPassRewardItem::Tile{"Icon_Booster", "", nullptr, booster}));
    EXPECT_TRUE(tile->p_goodsSprite()->gameObject()->ActiveSelf());
    EXPECT_FALSE(tile->p_goodsTexture()->gameObject()->ActiveSelf());
    EXPECT_EQ(tile->p_goodsSprite()->SpriteName(), "Icon_Booster");

    const Goods music(GoodsType::BGM, "7", 1);
    // Without a sprite name the tile changes over to its texture widget, even though the texture
    // here is null, and the sprite of the booster before it must be hidden.
    tile->SetData(std::any(ZuUIL_ZovuzaPassRewardItem::Tile{"", "", nullptr, music}));
    EXPECT_FALSE(tile->p_goodsSprite()->gameObject()->ActiveSelf());
    EXPECT_TRUE(tile->p_goodsTexture()->gameObject()->ActiveSelf());
    // These are bare goods and not the tuple a tile expects. Had they been taken, the bound goods
    // would be the booster and not the music.
    tile->SetData(std::any(booster)); // not a tile: ignored
    ASSERT_TRUE(tile->p_bindGoods());
    EXPECT_EQ(tile->p_bindGoods()->goodsType(), GoodsType::BGM);

    Tap(tile);
    EXPECT_TRUE(ReviewShown()) << "music opens the preview";
    auto* review = ZuUIPopupManager::Instance().p_zovuzaPassItemReview();
    // The review popup serves both skins and music. For music the skin's picture is hidden and the
    // music part shown, so nothing of another preview remains visible.
    EXPECT_FALSE(review->p_skinTexture()->gameObject()->ActiveSelf());
    EXPECT_TRUE(review->p_bgmObject()->ActiveSelf());
}

} // namespace
