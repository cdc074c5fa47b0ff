// The season pass's detail screen and its reward track, as the UI manager
// opens them against the development server's pass state: what the track
// shows for points, claims and each refresh reason, the step-up after bought
// points on the manual clock, the special preview, the screen's notice and
// opening effects, its back key, the requests it leaves behind when it
// closes, and the stop and claim-all buttons when the server agrees and when
// it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuFlagService.h"
#include "data/records/ZovuzaPassRecords.h"
#include "data/records/ZovuzaPassReward.h"
#include "data/tables/GameDB.h"
#include "data/tables/ZovuzaPassDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/shop/pass/VP_Random_Number.h"
#include "features/shop/pass/VP_SceneEffect.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassCompensation.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassDetail.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassReward.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassStepItem.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassStoryArchivePopup.h"
#include "lobby/LobbyHooks.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "tests/features_shop/ZovuzaPassTestSupport.h"
#include "tests/support/WidgetTaps.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/features_shop/ServerRequests.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::ZovuzaPassProgress;
using Duskwarden::Model::ZovuzaPassReward;
using Status = Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;
using Box = dwtest::RecordingMessageBox;

using dwtest::pass::S;
using dwtest::pass::ShownSelf;

// The client's pass table: episode 1 as the server's sample holds it (steps
// at 0, 100 and 250 points), and a longer episode 5 only the client reads,
// with a skin at step 1 (never previewed), a paid skin at step 3 and music
// on the free track of step 6; episode 3, as the server knows it, holds no
// special reward, and here no date.
std::shared_ptr<ZovuzaPassDB> PassTable() {
    // The rows are built as JSON text and parsed by the table's own model, so the table under test
    // is filled through the same reader as loaded data. Rows keep the order of the calls below:
    // steps ascending, free row before paid row.
    std::string rows;
    const auto row = [&rows](int episode, int step, int point, bool paid, const std::string& goods) {
        // The date is one value for a whole episode, repeated on its rows. Only episode 3 gets an
        // empty one, which the last part of the opening effects test needs.
        const std::string date = episode == 3 ? "" : "2026.12";
        if (!rows.empty()) rows += ",";
        rows += R"({"ep":)" + std::to_string(episode) + R"(,"st":)" + std::to_string(step) + R"(,"pt":)" +
                std::to_string(point) + R"(,"pa":)" + (paid ? "true" : "false") + R"(,"gs":{"c":")" + goods +
                R"(","a":)" + std::to_string(step * 10) + R"(},"epn":")" + date + R"("})";
    };
    row(1, 1, 0, false, "1-GOLD");
    row(1, 1, 0, true, "1-GEM");
    row(1, 2, 100, false, "1-GOLD");
    row(1, 2, 100, true, "4-100102");
    row(1, 3, 250, false, "1-GEM");
    row(1, 3, 250, true, "6-100102");
    // Step n opens at (n - 1) * 100 points, so 250 points reach step 3 (200) and leave 50 to step
    // 4 (300), and the last step opens at 600. The expected numbers in the track, status and
    // step-up tests come from this spacing; change it and they must change too.
    for (int step = 1; step <= 7; ++step) {
        row(5, step, (step - 1) * 100, false, step == 6 ? "26-1" : "1-GOLD");
        row(5, step, (step - 1) * 100, true, step == 1 || step == 3 ? "4-100102" : "1-GEM");
    }
    // Episode 7 lacks the paid row of step 2.
    row(7, 1, 0, false, "1-GOLD");
    // With step 2's paid row left out, the episode has five rows for three steps. Pairing free and
    // paid rows by position would hand step 3's paid reward to step 2, which the end of the first
    // track test looks for.
    row(7, 1, 0, true, "1-GEM");
    row(7, 2, 100, false, "1-GOLD");
    row(7, 3, 200, false, "1-GOLD");
    row(7, 3, 200, true, "4-100102");
    // Episode 3 serves three checks: a track with nothing to preview, an opening without a date,
    // and an episode the player has not opened on the server.
    row(3, 1, 0, false, "1-GOLD");
    row(3, 1, 0, true, "1-GEM");
    row(3, 2, 120, false, "1-GEM");
    row(3, 2, 120, true, "1-GOLD");
    return std::make_shared<ZovuzaPassDB>(pf::FromJson<ZovuzaPassDB::Model>(R"({"zovuzaPass":[)" + rows + "]}"));
}

// Builds the progress record used both for feeding the track directly and, through ServerPass, for
// the server's state. The status stored here stays 1 in these tests; the status a case is about is
// handed to SetData separately.
ZovuzaPassProgress Progress(int episode, int point, bool paid = false, int status = 1, int daysLeft = 30) {
    ZovuzaPassProgress p;
    p.episode = episode;
    p.point = point;
    p.paid = paid;
    p.status = status;
    // Counted from the current time, so the default record still has 30 days left whenever the
    // test runs, and no fixed date can expire under it.
    p.expireDtm = pf::DateTime::Now().AddDays(daysLeft);
    return p;
}

// A claim is recorded by the record being there with rewarded set. A reward not yet claimed has no
// record, so tests express it by leaving the claim out of the list.
ZovuzaPassReward Claim(int episode, int step, bool paid) {
    ZovuzaPassReward r;
    r.episode = episode;
    r.step = step;
    r.paid = paid;
    r.rewarded = true;
    return r;
}

// Asks about the hierarchy, so an object that is switched on itself but sits under a hidden parent
// counts as not shown. A null object counts as not shown too.
bool PassShown(const pf::SceneObject* object) { return object && object->ActiveInHierarchy(); }

// Each test gets a signed-in player on the development server, the registered screens, and a
// message box that records instead of asking. Tests either feed the track by hand through SetData,
// with no server state, or set the server's state with ServerPass and wait for the screen to load
// it.
class ZovuzaPassScreenTest : public dwtest::RestSessionTest {
protected:
    // The order matters: the player is signed in before any screen can ask the server, and the
    // screens are registered before they are instantiated from the registered templates. The
    // recording box, the pass table and the texts follow, and are in place before a test opens the
    // screen.
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesShop();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        // The track's items come from the registered step item template.
        dwtest::LoadTemplateAssetsFromRegistry();
        // The scene object owns the box; the fixture keeps only a plain pointer. It is set both as
        // the global screen and as the manager's message box, so a message sent by either way
        // lands in the same record.
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<Box>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        GameDB::set_zovuzaPass(PassTable());
        // Sixteen equal copies fill the language columns, so the text does not depend on which
        // column is read. Keys not listed here come out as the key itself, which is why many
        // checks compare a label with a key such as ZOVUZAPASS_MAIN_01.
        LocalizationDB::LoadDB(SupportLanguage::Korean,
                               {{"ZOVUZAPASS_MAIN_POINT_01", std::vector<std::string>(16, "{0} to go")},
                                {"ZOVUZAPASS_MAIN_03", std::vector<std::string>(16, "Lv.{0}")}});
        // The manager and the flag service are singletons that outlive a test. A cached progress
        // or a leftover claim flag would otherwise answer for the server or send a request in the
        // next test.
        ZuZovuzaPassManager::Instance().ClearCaching();
        ZuFlagService::Instance().ClearAllFlag();
    }
    // Undoes what SetUp and the test left in process-wide objects, then lets the base class take
    // its session down last, the reverse of SetUp, where the base comes first.
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        ZuZovuzaPassManager::Instance().ClearCaching();
        ZuZovuzaPassManager::Instance().p_activeZovuzaPass.reset();
        ZuFlagService::Instance().ClearAllFlag();
        LocalizationDB::ResetForTests();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        RestSessionTest::TearDown();
    }

    // The player's pass on the server: these progress records and claims.
    void ServerPass(const std::vector<ZovuzaPassProgress>& progress, const std::vector<ZovuzaPassReward>& rewards = {}) {
        // Both lists start as explicit arrays, so an empty one is sent as [] and not as null.
        // Tests count on a later call replacing the earlier records: after a call with episode 5
        // alone, the server refuses requests about episode 1.
        nlohmann::json body = {{"userNum", userNum}, {"progress", nlohmann::json::array()},
                               {"rewards", nlohmann::json::array()}};
        // ToJson yields text, so it is parsed back before being nested; pushing the text itself
        // would put a quoted string into the array instead of an object.
        for (const ZovuzaPassProgress& p : progress) body["progress"].push_back(nlohmann::json::parse(pf::ToJson(p)));
        for (const ZovuzaPassReward& r : rewards) body["rewards"].push_back(nlohmann::json::parse(pf::ToJson(r)));
        dwtest::DevControl(*server, "/_dev/zovuza_pass/state", body.dump());
    }
    // How often the server heard each path.
    nlohmann::json ServerRequests() {
        // Returns the object from path to count, as the server keeps it. It is a second source
        // beside Heard, used to confirm a count.
        return nlohmann::json::parse(
            dwtest::DevControl(*server, "/_dev/zovuza_pass/state?userNum=" + std::to_string(userNum)))["requests"];
    }
    // The count runs over the whole test and is not reset between the cases of a loop, so loops
    // take a value before the action and compare the difference.
    int Heard(const std::string& path) { return shoptest::RequestsTo(*server, path); }

    // Goes through the lobby first, so that a second call in one test really leaves the detail
    // screen and opens it again. The single step lets the screen start; no pass data is waited
    // for, so the progress may still be empty on return.
    ZuUIL_ZovuzaPassDetail* Open() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Detail, ZuE_UI_PART::None);
        engine.Step(0.02f);
        return ZuUIManager::Instance().p_zovuzaPassDetail();
    }
    // SetData forced, waited for until the track holds the episode's reply.
    ZuUIL_ZovuzaPassDetail* OpenWith(int episode, int status, bool goLastStep = true) {
        ZuUIL_ZovuzaPassDetail* detail = Open();
        // The function returns a value, and gtest's fatal ASSERT macros work only in functions
        // returning void. So the failure is noted and null is returned, and callers assert on the
        // result.
        EXPECT_NE(detail, nullptr);
        if (!detail) return nullptr;
        detail->SetData(episode, status, true, false, goLastStep, false);
        // The wait asks only whether a progress is present. When a screen that already holds one
        // is reloaded, that is true at once, so such tests wait for a value only the new reply
        // has, such as point == 260.
        EXPECT_TRUE(StepUntil([&] { return detail->GetCurrentProgress().has_value(); }));
        return detail;
    }
    // Needs a screen that is not null; tests assert on the returned track before using it.
    ZuUIL_ZovuzaPassCompensation* Track(ZuUIL_ZovuzaPassDetail* detail) { return detail->p_compensation(); }
    // A null parent gives null, so lookups can be chained, as in Text(Child(track, "Panel_Level"),
    // ...), and end in a failed expectation instead of a crash.
    static pf::SceneObject* Child(pf::SceneObject* parent, const char* name) {
        return parent ? ZuObjectFinder::FindChild(parent, name) : nullptr;
    }
    static pf::SceneObject* Child(pf::Component* parent, const char* name) {
        return parent ? Child(parent->gameObject(), name) : nullptr;
    }
    // A missing child or a child without a label gives a text naming it, such as "<no label
    // Label_Lv>". The failed comparison then tells which object was not found, and an expected
    // empty text cannot match by accident.
    static std::string Text(pf::SceneObject* parent, const char* name) {
        pf::SceneObject* child = Child(parent, name);
        auto* label = child ? child->GetComponent<pf::ui::Label>() : nullptr;
        return label ? label->Text() : "<no label " + std::string(name) + ">";
    }
    static std::string Text(pf::Component* parent, const char* name) {
        return parent ? Text(parent->gameObject(), name) : std::string();
    }
    ZuUIButton* Button(pf::Component* parent, const char* name) {
        pf::SceneObject* child = Child(parent, name);
        return child ? child->GetComponent<ZuUIButton>() : nullptr;
    }
    // Calls the button's handler directly, without asking whether a finger could reach it; that is
    // left to the finger test below. An ASSERT here ends only this helper, and the calling test
    // runs on with the failure recorded.
    void Press(pf::Component* parent, const char* name) {
        ZuUIButton* button = Button(parent, name);
        ASSERT_NE(button, nullptr) << name;
        // Put back to the earliest time before the click, so the press carries no time over from
        // an earlier press of the same button, which tests do within a few frames.
        button->_time = pf::DateTime::MinValue;
        button->OnClick();
    }
    // The boxes shown with this message key.
    int BoxesOf(const std::string& key) const {
        // Counts over the whole test, as the record is not emptied in between. An expected 1
        // therefore also says that no earlier press showed the same message.
        int n = 0;
        for (const auto& shown : box->shown) n += shown.message == key;
        return n;
    }

    Box* box = nullptr;
};

// ---------------------------------------------------------------- the track

TEST_F(ZovuzaPassScreenTest, TheTrackShowsPointsReachedStepAndClaimableRewards) {
    // No server state is needed here: the track is fed by hand, so each case decides exactly which
    // points, purchase and claims it sees.
    ZuUIL_ZovuzaPassDetail* detail = Open();
    ASSERT_NE(detail, nullptr);
    ZuUIL_ZovuzaPassCompensation* track = Track(detail);
    ASSERT_NE(track, nullptr);

    struct Case {
        const char* what;
        int point;
        bool paid;
        std::vector<ZovuzaPassReward> claims;
        int reachedStep;
        bool longBackground; // two or more claimable: the long background and the claim-all button
    };
    const Case cases[] = {
        // 250 points reach step 3 (200) of episode 5; free rows of steps 1-3, none claimed.
        {"250 points, nothing claimed", 250, false, {}, 3, true},
        // One claimable left: step 1's free reward.
        {"exactly one claimable", 0, false, {}, 1, false},
        {"two claimable with the pass", 0, true, {}, 1, true},
        {"one of two claimed", 0, true, {Claim(5, 1, true)}, 1, false},
    };
    // The same track takes the cases one after another, and the expected background alternates
    // between long and short. So each case also proves that SetData undoes what the case before it
    // showed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        track->SetData(Progress(5, c.point, c.paid), c.claims, S(Status::ACTIVE), false);
        const auto& items = track->p_itemInfoList();
        ASSERT_EQ(items.size(), 7u);
        for (const ZuZovuzaPassItemInfo& item : items) {
            EXPECT_EQ(item.isRewardOpen, item.step <= c.reachedStep) << item.step;
            // The selected item is the step being worked towards, one past the reached step: step
            // 4 at 250 points, step 2 at 0 points.
            EXPECT_EQ(item.isSelected, item.step == c.reachedStep + 1) << item.step;
            EXPECT_EQ(item.isProgressPaid, c.paid);
            EXPECT_FALSE(item.isUnlock);
            EXPECT_EQ(item.normalData.step, item.step);
            EXPECT_TRUE(item.paidData.paid);
            EXPECT_EQ(item.paidData.step, item.step);
        }
        // The two backgrounds exclude each other and the claim-all button goes with the long one.
        // At 0 points with the pass bought, step 1's free and paid rewards make two, so it is
        // long; with the paid one claimed a single reward is left, so it is short.
        EXPECT_EQ(ShownSelf(Child(track, "Bg_02")), c.longBackground);
        EXPECT_EQ(ShownSelf(Child(track, "Bg_01")), !c.longBackground);
        EXPECT_EQ(ShownSelf(Child(track, "Btn_ReceiveAll")), c.longBackground);
        EXPECT_EQ(Text(Child(track, "Panel_Level"), "Label_CurrentLv"),
                  std::to_string(c.reachedStep));
    }
    // The track's items each show their own step.
    const auto made = track->p_scrollView()->GetItemList<ZuUIL_ZovuzaPassStepItem>(true);
    // The list holds the item objects that were made, which need not be one for each of the seven
    // steps, so the check asks only for a few and goes by data index.
    ASSERT_TRUE(made && made->size() >= 3u);
    for (std::size_t i = 0; i < made->size(); ++i) {
        ZuUIL_ZovuzaPassStepItem* item = (*made)[i];
        // The pointer form of any_cast gives null when the bound data has another type, which the
        // next line reports; the reference form would throw instead.
        const auto* info = std::any_cast<ZuZovuzaPassItemInfo>(&item->BoundData()->data);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->step, item->p_dataIdx() + 1) << i;
        // An item carries its level label inside its Selected child while that child is shown, so
        // the label has to be looked up there. Searching from the item itself could read the label
        // of the hidden look.
        pf::SceneObject* selected = Child(item, "Selected");
        EXPECT_EQ(Text(ShownSelf(selected) ? selected : item->gameObject(), "Label_Lv"), std::to_string(info->step))
            << i;
    }
    std::vector<int> bound;
    for (ZuUIL_ZovuzaPassStepItem* item : *made) bound.push_back(item->p_dataIdx());
    // std::unique compares neighbours only, so the indexes must be sorted first for a repeat to be
    // found.
    std::sort(bound.begin(), bound.end());
    EXPECT_EQ(std::unique(bound.begin(), bound.end()), bound.end()) << "no two items show one step";
    // 250 points: 50 points to the next step, the bar half full, in the free colour.
    track->SetData(Progress(5, 250), {}, S(Status::ACTIVE), false);
    // Step 3 opens at 200 and step 4 at 300. At 250 points 300 - 250 = 50 are missing, and the bar
    // stands at (250 - 200) / 100 = 0.5.
    EXPECT_EQ(Text(track, "Label_Desc"), "50 to go");
    EXPECT_FLOAT_EQ(Child(track, "Slider_Progress")->GetComponent<pf::ui::Slider>()->Value(), 0.5f);
    EXPECT_EQ(Text(Child(track, "Button_YV"), "Label"), "ZOVUZAPASS_MAIN_01") << "not bought: the pass is offered";
    // Exactly 300 points count as step 4 reached, so the distance is measured to step 5: 400 - 300
    // = 100, with the bar back at 0. A comparison that left the limit out would show 0 to go and a
    // full bar.
    track->SetData(Progress(5, 300, true), {}, S(Status::ACTIVE), false);
    EXPECT_EQ(Text(track, "Label_Desc"), "100 to go") << "a step just reached";
    EXPECT_FLOAT_EQ(Child(track, "Slider_Progress")->GetComponent<pf::ui::Slider>()->Value(), 0.f);
    EXPECT_EQ(Text(Child(track, "Button_YV"), "Label"), "ZOVUZAPASS_MAIN_02") << "bought: steps are offered";
    // A claim record stands only for its own step and track.
    track->SetData(Progress(5, 300, true), {Claim(5, 2, true), Claim(5, 9, false)}, S(Status::ACTIVE), false);
    // Items are indexed from 0, so step 2 is items[1]. The claim for step 9 names a step the
    // episode does not have; it must attach to no item and must not disturb the others.
    const auto& items = track->p_itemInfoList();
    EXPECT_TRUE(items[1].paidReward.has_value());
    EXPECT_FALSE(items[1].normalReward.has_value());
    EXPECT_FALSE(items[2].paidReward.has_value());

    // A step without its paid row: the later steps keep their own paid rewards.
    track->SetData(Progress(7, 300, true), {}, S(Status::ACTIVE), false);
    const auto& gap = track->p_itemInfoList();
    // One item per step, not per row: five rows give three items. Step 2 keeps an item whose paid
    // side has no goods, and step 3 finds its paid row by step number.
    ASSERT_EQ(gap.size(), 3u);
    EXPECT_FALSE(gap[1].paidData.goods.has_value());
    EXPECT_EQ(gap[2].paidData.step, 3);
    EXPECT_TRUE(gap[2].paidData.paid);
}

// The track's first step shows its free and paid rewards as buttons a finger
// at their place reaches.
TEST_F(ZovuzaPassScreenTest, AFingerAtAStepsRewardReachesThatReward) {
    pf::Camera* camera = dwtest::MakeTouchCamera();
    ZuUIL_ZovuzaPassDetail* detail = Open();
    ASSERT_NE(detail, nullptr);
    ZuUIL_ZovuzaPassCompensation* track = Track(detail);
    ASSERT_NE(track, nullptr);
    // The pass is bought and step 1 is reached, so both the free and the paid reward of the first
    // item are in play.
    track->SetData(Progress(5, 250, true), {}, S(Status::ACTIVE), false);
    const auto made = track->p_scrollView()->GetItemList<ZuUIL_ZovuzaPassStepItem>(true);
    ASSERT_TRUE(made && !made->empty());
    for (const char* reward : {"Btn_FreeItem", "Btn_YVItem"}) {
        pf::SceneObject* button = Child((*made)[0], reward);
        ASSERT_NE(button, nullptr) << reward;
        ASSERT_TRUE(button->ActiveInHierarchy()) << reward;
        // Looks up what a touch at the button's place would hit. Comparing it with the button
        // itself catches another object lying over it, which a direct OnClick would never notice.
        pf::SceneObject* reached = dwtest::FingerReaches(button, camera);
        EXPECT_EQ(reached, button) << reward << " reached " << (reached ? reached->Name() : "nothing");
    }
}

// The status handed to SetData is not always the one the track keeps: the DISABLE variants fold
// into EXPIRED and CLEAR_PAID_STEP_LABEL into CLEAR. Each row gives the status handed in, the one
// kept, and what the buttons and items must then show.
TEST_F(ZovuzaPassScreenTest, EachStatusDecidesTheQuestButtonThePurchaseButtonAndTheCountdown) {
    ZuUIL_ZovuzaPassCompensation* track = Track(Open());
    ASSERT_NE(track, nullptr);
    struct Case {
        Status status;
        int point;
        bool paid;
        Status effective;
        bool questGrey;
        bool purchaseShown;
        bool unlock;
    };
    // In these rows the purchase button disappears only when the pass is bought and the points are
    // 6000; either one alone leaves it. The unlock mark goes with the four statuses that report a
    // bought episode, and not with bought steps. The quest button is grey exactly where the kept
    // status is EXPIRED or CLEAR.
    const Case cases[] = {
        {Status::ACTIVE, 250, false, Status::ACTIVE, false, true, false},
        {Status::PAID_STEP_LEVEL, 250, true, Status::PAID_STEP_LEVEL, false, true, false},
        {Status::PAID_EPISODE, 250, true, Status::PAID_EPISODE, false, true, true},
        {Status::PREMIUM_PAID_EPISODE, 250, true, Status::PREMIUM_PAID_EPISODE, false, true, true},
        {Status::DISABLE_PAID_EPISODE, 250, true, Status::EXPIRED, true, true, true},
        {Status::DISABLE_PREMIUM_PAID_EPISODE, 6000, true, Status::EXPIRED, true, false, true},
        {Status::EXPIRED, 5999, false, Status::EXPIRED, true, true, false},
        {Status::DISABLE_PAID_STEP_LEVEL, 300, true, Status::EXPIRED, true, true, false},
        {Status::CLEAR, 6000, true, Status::CLEAR, true, false, false},
        {Status::CLEAR_PAID_STEP_LABEL, 6000, false, Status::CLEAR, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        track->SetData(Progress(5, c.point, c.paid), {}, S(c.status), false);
        EXPECT_EQ(track->p_currentStatus(), S(c.effective));
        EXPECT_EQ(Button(track, "Btn_Point")->IsGrayScale(), c.questGrey);
        EXPECT_EQ(ShownSelf(Child(track, "Button_YV")), c.purchaseShown);
        for (const ZuZovuzaPassItemInfo& item : track->p_itemInfoList()) EXPECT_EQ(item.isUnlock, c.unlock);
        const std::string countdown = Text(track, "Label_Time");
        if (c.effective == Status::EXPIRED)
            EXPECT_EQ(countdown, "ZOVUZAPASS_MAIN_EXPIRE_02");
        else
            EXPECT_NE(countdown, "ZOVUZAPASS_MAIN_EXPIRE_02");
        // The background follows the purchase alone, whatever the status: a bought pass keeps the
        // paid look even once it has expired.
        EXPECT_EQ(Child(track, "Sprite_Condition")->GetComponent<pf::ui::Sprite>()->SpriteName(),
                  c.paid ? "AP_YVBg" : "AP_FreeBg");
    }
    // Cleared with every reward claimed: nothing to claim, the info area goes.
    std::vector<ZovuzaPassReward> all;
    for (int step = 1; step <= 7; ++step) {
        all.push_back(Claim(5, step, false));
        all.push_back(Claim(5, step, true));
    }
    // Seven steps with two tracks each give 14 claims, which leaves nothing open.
    track->SetData(Progress(5, 6000, true), all, S(Status::CLEAR), false);
    EXPECT_FALSE(ShownSelf(Child(track, "IsmpassInfo")));
    // Removes the claim pushed last, the paid reward of step 7. A single open reward is enough to
    // bring the info area back.
    all.pop_back();
    track->SetData(Progress(5, 6000, true), all, S(Status::CLEAR), false);
    EXPECT_TRUE(ShownSelf(Child(track, "IsmpassInfo"))) << "one reward still to claim";
    // Every step of a cleared episode is open, whatever its points.
    track->SetData(Progress(5, 0, true), {}, S(Status::CLEAR), false);
    // By points alone, 0 would open only step 1; here the CLEAR status overrides them.
    for (const ZuZovuzaPassItemInfo& item : track->p_itemInfoList()) EXPECT_TRUE(item.isRewardOpen) << item.step;
}

// Grey does not mean dead: a press on the grey button is still handled and answers with a message
// that depends on the status. The live button is pressed last because it leaves the screen.
TEST_F(ZovuzaPassScreenTest, TheGreyQuestButtonExplainsAndTheLiveOneLeadsToThePassQuests) {
    ZuUIL_ZovuzaPassCompensation* track = Track(Open());
    ASSERT_NE(track, nullptr);
    struct Case {
        Status status;
        const char* message;
    };
    for (const Case& c : {Case{Status::EXPIRED, "ZOVUZAPASS_SP_07"}, Case{Status::CLEAR, "ZOVUZAPASS_SP_08"}}) {
        track->SetData(Progress(5, 300), {}, S(c.status), false);
        Press(track, "Btn_Point");
        EXPECT_EQ(BoxesOf(c.message), 1) << c.message;
        EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_ZovuzaPass_Detail) << "the screen stays";
    }
    track->SetData(Progress(5, 300), {}, S(Status::ACTIVE), false);
    // The record already holds the two messages from above, so silence is checked as an unchanged
    // size, not as an empty record.
    const std::size_t boxes = box->shown.size();
    Press(track, "Btn_Point");
    EXPECT_EQ(box->shown.size(), boxes);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Quest);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIPart(), ZuE_UI_PART::L_Quest_Zovuza);
}

// Steps are sold only while the pass is bought and not cleared, and expiry does not change that. A
// cleared pass leads to the pass popup, even when it is bought already.
TEST_F(ZovuzaPassScreenTest, ThePurchaseButtonSellsStepsOnceThePassIsBoughtAndThePassOtherwise) {
    ZuUIL_ZovuzaPassCompensation* track = Track(Open());
    ASSERT_NE(track, nullptr);
    struct Case {
        bool paid;
        Status status;
        bool steps; // the step purchase popup, else the pass purchase popup
    };
    // Made before the first press, as closed popups are: hidden.
    for (ZuUIPopup* popup : {ZuUIPopupManager::Instance().p_zovuzaPassPaid<ZuUIPopup>(),
                             ZuUIPopupManager::Instance().p_zovuzaPassYVPass<ZuUIPopup>()}) {
        ASSERT_NE(popup, nullptr);
        // Hidden by hand, so that a popup found showing after a press was opened by that press.
        popup->gameObject()->SetActive(false);
    }
    for (const Case& c : {Case{false, Status::ACTIVE, false}, Case{true, Status::ACTIVE, true},
                          Case{true, Status::EXPIRED, true}, Case{true, Status::CLEAR, false},
                          Case{false, Status::CLEAR, false}}) {
        SCOPED_TRACE(std::to_string(c.paid) + " " + std::to_string(S(c.status)));
        track->SetData(Progress(5, c.status == Status::CLEAR ? 6000 : 300, c.paid), {}, S(c.status), false);
        // The handler is called directly because the button itself is hidden for a bought, cleared
        // pass at 6000 points, one of the cases here.
        track->OnClickBuyPassButton();
        auto* steps = ZuUIPopupManager::Instance().p_zovuzaPassPaid<ZuUIPopup>();
        auto* pass = ZuUIPopupManager::Instance().p_zovuzaPassYVPass<ZuUIPopup>();
        EXPECT_EQ(ShownSelf(steps->gameObject()), c.steps);
        EXPECT_EQ(ShownSelf(pass->gameObject()), !c.steps);
        // Whichever popup opened is closed and given half a second of frames to go away. The
        // ASSERT after it stops the test if one stays, since the next case would take it for its
        // own result.
        for (ZuUIPopup* popup : {steps, pass})
            if (ShownSelf(popup->gameObject())) popup->Close();
        for (int frame = 0; frame < 5; ++frame) engine.Step(0.1f);
        ASSERT_FALSE(ShownSelf(steps->gameObject()) || ShownSelf(pass->gameObject()));
    }
}

// Runs on the manual clock: time moves only by engine.Step, so the moment of each pass can be
// bracketed from both sides.
TEST_F(ZovuzaPassScreenTest, BoughtStepsCountUpOneStepEveryStepUpTime) {
    ZuUIL_ZovuzaPassCompensation* track = Track(Open());
    ASSERT_NE(track, nullptr);
    track->SetData(Progress(5, 250, true), {}, S(Status::ACTIVE), false);
    // Three steps bought at 250 points, as the detail screen hands them on.
    const ZovuzaPassProgress bought = Progress(5, 550, true);
    // Must come before SetData with the new points. The gain is measured against the progress the
    // track still holds: from 250 points (step 3) to 550 (step 6) makes three steps. Once the
    // track held 550 there would be no gain left to count.
    track->SetStepUp(bought);
    // The last argument is true here, unlike in the other direct calls: it tells SetData that the
    // level labels belong to the running step-up, so it must not write the final level over them.
    track->SetData(bought, {}, S(Status::PAID_STEP_LEVEL), true);
    ASSERT_TRUE(track->p_isStepUpRunning());
    auto* current = Child(track, "Label_CurrentLv")->GetComponent<pf::ui::Label>();
    auto* next = Child(track, "Label_NextLv")->GetComponent<pf::ui::Label>();
    EXPECT_EQ(std::make_pair(current->Text(), next->Text()), std::make_pair(std::string("2"), std::string("3")))
        << "SetData leaves the level to the step-up";
    // The first of the three passes is on the labels already, so only two more are listed.
    const std::pair<std::string, std::string> passes[] = {{"3", "4"}, {"4", "5"}};
    for (const auto& pass : passes) {
        // Just before the next pass nothing has moved on; at it the labels do.
        for (int frame = 0; frame < 14; ++frame) engine.Step(0.1f);
        // Fourteen steps of 0.1 make 1.4 seconds, still short of the next pass. If the step-up
        // time is changed, this count and the ones below must change with it.
        EXPECT_NE(current->Text(), pass.first);
        engine.Step(0.1f);
        // A sum of fifteen 0.1 floats can fall just under 1.5, so a small extra step carries the
        // clock safely past the limit.
        engine.Step(0.01f);
        EXPECT_EQ(std::make_pair(current->Text(), next->Text()), pass);
    }
    // 1.6 seconds is longer than one pass, so the third pass has time to end.
    for (int frame = 0; frame < 16; ++frame) engine.Step(0.1f);
    EXPECT_FALSE(track->p_isStepUpRunning()) << "three passes, then done";
    EXPECT_EQ(current->Text(), "4");

    // No step gained: no step-up; hiding the panel stops a running one.
    track->SetStepUp(Progress(5, 599, true));
    EXPECT_FALSE(track->p_isStepUpRunning());
    // 900 points lie beyond the last step at 600, so the level can rise only from 6 to 7; that
    // single step is enough to start.
    track->SetStepUp(Progress(5, 900, true));
    ASSERT_TRUE(track->p_isStepUpRunning());
    // The panel's timed work must not outlive its being shown: both the step-up and the check that
    // drives the preview end when it is hidden.
    track->gameObject()->SetActive(false);
    EXPECT_FALSE(track->p_isStepUpRunning());
    EXPECT_FALSE(track->p_isStepCheckRunning());
}

TEST_F(ZovuzaPassScreenTest, ThePreviewShowsTheNextSpecialRewardAtOrBeyondTheVisibleEdge) {
    // Step 1 is never previewed; a later row of a step replaces its entry in place.
    std::vector<ZovuzaPassData> rows = GameDB::zovuzaPass()->GetEpisodeData(5);
    const auto specials = ZuUIL_ZovuzaPassCompensation::BuildSpecialSteps(rows);
    // Three steps of episode 5 hold special goods, 1, 3 and 6, and step 1 is left out. Step 3 is
    // special for its paid row and step 6 for its free one, so a special may sit on either track.
    ASSERT_EQ(specials.size(), 2u);
    EXPECT_EQ(specials[0].step, 3);
    ASSERT_TRUE(specials[0].normalData && specials[0].paidData);
    EXPECT_FALSE(specials[0].normalData->paid);
    EXPECT_TRUE(specials[0].paidData->paid) << "the partner of a paid special is found by step and track";
    EXPECT_EQ(specials[1].step, 6);

    ZuUIL_ZovuzaPassCompensation* track = Track(Open());
    ASSERT_NE(track, nullptr);
    track->SetData(Progress(5, 250), {Claim(5, 6, false)}, S(Status::ACTIVE), false);
    // The preview takes the first special whose step is not below the current one: 4 passes over
    // step 3 and gives 6, while 3 still gives 3. The order of the rows matters, since 7 finds none
    // and is expected to keep the 6 shown by the row before it.
    struct Case {
        int currentStep;
        int shown; // the step the preview shows after it
    };
    // At or beyond the edge; past the last special the preview keeps what it showed.
    for (const Case& c : {Case{1, 3}, Case{3, 3}, Case{4, 6}, Case{6, 6}, Case{7, 6}}) {
        track->SetSpecialStep(c.currentStep, specials, {Claim(5, 6, false)});
        EXPECT_EQ(track->p_currentShowStep(), c.shown) << c.currentStep;
        EXPECT_EQ(Text(Child(track, "Special"), "Label_Lv"),
                  "Lv." + std::to_string(c.shown));
    }
    // The step check has run once at once, with the track at its start.
    EXPECT_TRUE(track->p_isStepCheckRunning());

    // An episode without specials past step 1: one error line, no check.
    std::vector<std::string> errors;
    // The view holds a reference to the local list, so it must be taken off again before the test
    // ends. Only error lines are kept, as other levels may be logged freely.
    ZuFirebase::SetLineView([&errors](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Error) errors.emplace_back(text);
    });
    // Hiding the panel stops the check still running for episode 5. Without this, the later
    // expectation could not tell an old check from one started for episode 3.
    track->gameObject()->SetActive(false);
    track->gameObject()->SetActive(true);
    track->SetData(Progress(3, 0), {}, S(Status::ACTIVE), false);
    ZuFirebase::SetLineView({});
    EXPECT_FALSE(track->p_isStepCheckRunning());
    // The count must be exactly 1: the line has to appear, and it must not be repeated.
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "[ZuUIL_ZovuzaPassCompensation.RunCheckCurrentStep] specialItemDic Count is Zero"),
              1);
}

// ---------------------------------------------------------------- the screen

TEST_F(ZovuzaPassScreenTest, SetDataShowsTheServersEpisodeAndAnEmptyOrFailedReplyGoesToTheLobby) {
    ServerPass({Progress(1, 120)}, {Claim(1, 1, false)});
    ZuUIL_ZovuzaPassDetail* detail = OpenWith(1, S(Status::ACTIVE));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(Text(detail, "Label_Ep"), "Ep. 1");
    EXPECT_EQ(detail->GetCurrentProgress()->point, 120);
    // Episode 1 has three steps in the client's table, so three items appear though the server
    // sent a single claim. The claim lands on step 1, items[0].
    const auto& items = Track(detail)->p_itemInfoList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0].normalReward.has_value()) << "the server's claim";
    EXPECT_FALSE(PassShown(detail->p_noticeObject()));
    EXPECT_TRUE(detail->p_isFollowingRefresh());

    // Episode 0 is ignored: nothing is sent.
    const int before = Heard("/zovuza/pass/progress/" + std::to_string(userNum) + "/0");
    // The path ends in the episode number, so a request for episode 0 would have its own count.
    // That count is compared with the one before the call, after a frame in which a request could
    // have gone out.
    detail->SetData(0, S(Status::ACTIVE), true, false, true, false);
    engine.Step(0.02f);
    EXPECT_EQ(Heard("/zovuza/pass/progress/" + std::to_string(userNum) + "/0"), before);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_ZovuzaPass_Detail);

    // An episode the server refuses (never opened): back to the lobby.
    detail->SetData(3, S(Status::ACTIVE), true, false, true, false);
    // The player has no progress for episode 3, so the server has nothing to give. The way back
    // runs through the reply, hence the wait instead of a check right after the call.
    ASSERT_TRUE(StepUntil([] { return ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_Lobby; }));
    // A manager refresh after this point must not reload a screen nobody sees.
    EXPECT_FALSE(detail->p_isFollowingRefresh()) << "the screen left stops following the manager";
}

TEST_F(ZovuzaPassScreenTest, TheNoticeAndTheOpeningEffectsFollowTheStatusAndTheBackKeyHidesThem) {
    // The status handed in picks the opening effect, while the server's 6000 points make the
    // notice and the track cleared, although neither the argument nor the record says CLEAR.
    ServerPass({Progress(1, 6000, true)});
    ZuUIL_ZovuzaPassDetail* detail = OpenWith(1, S(Status::PREMIUM_PAID_EPISODE));
    ASSERT_NE(detail, nullptr);
    // The premium pass bought at 6000 points: its effect, the cleared notice, a cleared track.
    EXPECT_TRUE(ShownSelf(detail->p_openPremiumPaidEffect()));
    EXPECT_FALSE(ShownSelf(detail->p_openPaidEffect()));
    EXPECT_TRUE(PassShown(detail->p_noticeObject()));
    EXPECT_TRUE(ShownSelf(Child(detail, "Table_Clear")));
    EXPECT_FALSE(ShownSelf(Child(detail, "Table_Expiration")));
    EXPECT_EQ(Text(detail->p_noticeObject(), "Label_Desc"), "ZOVUZAPASS_CONDITION_SUB_02");
    EXPECT_EQ(Track(detail)->p_currentStatus(), S(Status::CLEAR));
    // The back key hides the effect and the screen stays; with none showing it is not consumed.
    EXPECT_TRUE(detail->OnBack());
    EXPECT_FALSE(ShownSelf(detail->p_openPremiumPaidEffect()));
    EXPECT_FALSE(detail->OnBack());

    struct Case {
        Status status;
        bool plain, premium, first, expiredNotice, clearNotice;
    };
    // Replaces the 6000 points with 250, so that from here on a notice can come only from the
    // status of the case.
    ServerPass({Progress(1, 250, true)});
    // The DISABLE rows open the same effect as their plain counterparts and show no notice, even
    // though the track itself treats them as EXPIRED.
    const Case cases[] = {
        {Status::PAID_EPISODE, true, false, false, false, false},
        {Status::DISABLE_PAID_EPISODE, true, false, false, false, false},
        {Status::DISABLE_PREMIUM_PAID_EPISODE, false, true, false, false, false},
        {Status::FIRST, false, false, true, false, false},
        {Status::EXPIRED, false, false, false, true, false},
        {Status::CLEAR, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        // OnBack returns true as long as it had an effect to hide, so the loop ends once none is
        // showing. An effect left from the case before would otherwise be counted for this one.
        while (detail->OnBack()) {}
        detail->SetData(1, S(c.status), true, false, false, false);
        // The track holds 0 points, or 6000 in the first round, until the reply arrives, so 250
        // can only be the new one. The line at the end of the loop puts the 0 back; without it the
        // wait would be over before the next reply.
        ASSERT_TRUE(StepUntil([&] { return Track(detail)->p_bindProgress()->point == 250; }));
        engine.Step(0.02f);
        EXPECT_EQ(ShownSelf(detail->p_openPaidEffect()), c.plain);
        EXPECT_EQ(ShownSelf(detail->p_openPremiumPaidEffect()), c.premium);
        EXPECT_EQ(ShownSelf(detail->p_openFirstEffect()), c.first);
        EXPECT_EQ(PassShown(detail->p_noticeObject()), c.expiredNotice || c.clearNotice);
        if (c.expiredNotice) { EXPECT_TRUE(ShownSelf(Child(detail, "Table_Expiration"))); }
        if (c.clearNotice) { EXPECT_TRUE(ShownSelf(Child(detail, "Table_Clear"))); }
        Track(detail)->SetData(Progress(1, 0), {}, S(Status::ACTIVE), false); // marks the next reply
    }

    // A new episode's opening rolls to the table's date; without a date the cells keep theirs.
    const auto cells = [&] {
        // Joins what the effect's number cells hold into one text for comparing with the table's
        // date; a missing cell shows up as "?".
        std::string shown;
        for (const auto& cell : detail->p_openFirstEffect()->GetComponent<VP_SceneEffect>()->numberList)
            shown += cell ? cell->number : "?";
        return shown;
    };
    // Left by the FIRST case of the loop; the cases after it open no first effect and so do not
    // touch the cells.
    EXPECT_EQ(cells(), "2026.12");
    ServerPass({Progress(3, 0)});
    detail->SetData(3, S(Status::FIRST), true, false, false, false);
    // Waits for the episode to change, as a progress is present all along from episode 1.
    ASSERT_TRUE(StepUntil([&] { return detail->GetCurrentProgress()->episode == 3; }));
    EXPECT_TRUE(ShownSelf(detail->p_openFirstEffect()));
    EXPECT_EQ(cells(), "2026.12") << "the cells keep the characters they had";
}

// Claims only leave a flag, and the requests go out when the screen is left. A flag set twice
// still means one request, so many claims cost the server no more than one.
TEST_F(ZovuzaPassScreenTest, LeavingAfterAClaimAsksForWhatTheClaimChangedOnce) {
    ServerPass({Progress(1, 120)});
    struct Case {
        const char* what;
        std::vector<ZuE_ZovuzaPassFlagType> flags;
        int inven;
        int potential;
    };
    const Case cases[] = {
        {"no claim", {}, 0, 0},
        {"an inventory reward", {ZuE_ZovuzaPassFlagType::UPDATE_INVEN}, 1, 0},
        {"a potential skill", {ZuE_ZovuzaPassFlagType::UPDATE_POTENTIAL}, 0, 1},
        {"two inventory rewards", {ZuE_ZovuzaPassFlagType::UPDATE_INVEN, ZuE_ZovuzaPassFlagType::UPDATE_INVEN}, 1, 0},
    };
    const std::string inven = "/inven";
    const std::string potential = "/users/" + std::to_string(userNum) + "/potentialSkillList";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(OpenWith(1, S(Status::ACTIVE)), nullptr);
        // As the reward buttons note their claims on the screen shown.
        for (ZuE_ZovuzaPassFlagType flag : c.flags) ZuFlagService::Instance().SetFlag(flag);
        // Taken after the screen is open, so that anything opening it asked for is not counted as
        // sent by the leave.
        const int invenBefore = Heard(inven);
        const int potentialBefore = Heard(potential);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
        // Waits for at least the expected number. Where that is 0 the condition holds at once and
        // proves nothing, which is why the round trip below follows.
        EXPECT_TRUE(StepUntil([&] {
            return Heard(inven) - invenBefore >= c.inven && Heard(potential) - potentialBefore >= c.potential;
        }));
        // A round trip sent after the leave: whatever the leave sent has arrived by its end.
        bool answered = false;
        // The handler refers to the local variable, so the test waits for the answer before the
        // round ends. The last argument forces a real request, since an answer from the cache
        // would prove nothing about what the server has received.
        ZuZovuzaPassManager::Instance().RequestZovuzaPassProgress(
            [&answered](const std::vector<ZovuzaPassProgress>*, const RequestDelegateError*) { answered = true; },
            true);
        EXPECT_TRUE(StepUntil([&] { return answered; }));
        // Exact equality now, which also catches a request sent twice or one sent for the wrong
        // kind of reward.
        EXPECT_EQ(Heard(inven) - invenBefore, c.inven);
        EXPECT_EQ(Heard(potential) - potentialBefore, c.potential);
        // The flag must be used up by the leave, or the next visit would send the request again
        // without a claim.
        EXPECT_FALSE(ZuFlagService::Instance().IsContainsFlag(ZuE_UI_SCENE::L_ZovuzaPass_Detail,
                                                             ZuE_ZovuzaPassFlagType::UPDATE_INVEN));
    }
}

// Three answers are tried in turn on one screen: cancel, OK with a refusal, OK with success.
// Success comes last because it leaves the screen.
TEST_F(ZovuzaPassScreenTest, StoppingAsksFirstAndLeavesForTheLobbyOnlyWhenTheServerStoppedIt) {
    ServerPass({Progress(1, 120)});
    ZuUIL_ZovuzaPassDetail* detail = OpenWith(1, S(Status::ACTIVE));
    ASSERT_NE(detail, nullptr);
    const std::string stop = "/zovuza/pass/progress/status/0";

    // Cancel: nothing is sent, the screen stays.
    Press(detail, "Btn_Stop");
    ASSERT_FALSE(box->shown.empty());
    // A copy, not a reference: a later message added to the record may move its entries and leave
    // a reference dangling.
    const Box::Shown asked = box->shown.back();
    EXPECT_EQ(asked.call, Box::Call::Custom);
    EXPECT_EQ(asked.message, "SB_IP_22");
    EXPECT_EQ(asked.title, "ZOVUZAPASS_SP_03_TITLE");
    EXPECT_EQ(asked.ok, "SB_IP_24");
    EXPECT_EQ(asked.cancel, LocalizationDB::Dynamic("취소"));
    // The recording box answers nothing by itself, so the test plays the player's choice by
    // calling the handler that came with the message.
    asked.handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    engine.Step(0.1f);
    EXPECT_EQ(Heard(stop), 0);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_ZovuzaPass_Detail);

    // A stop the server refuses (the episode it names was never opened): the screen stays.
    ServerPass({Progress(5, 120)});
    // The screen still shows episode 1 while the server now knows only episode 5, so the request
    // is well formed and the refusal comes from the server.
    Press(detail, "Btn_Stop");
    box->shown.back().handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    // Until the refusal is in: the server hears the request before it answers.
    ASSERT_TRUE(StepUntil([&] { return Heard(stop) == 1 && !ZuZovuzaPassManager::Instance().IsInFlight("status/1"); }));
    // A mistaken change to the lobby could come a few frames after the reply, so some frames pass
    // before the screen is checked.
    for (int i = 0; i < 10; ++i) engine.Step(0.02f);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_ZovuzaPass_Detail);

    // Stopped: the lobby.
    ServerPass({Progress(1, 120)});
    Press(detail, "Btn_Stop");
    box->shown.back().handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntil([] { return ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_Lobby; }));
    // The refused stop and the accepted one make two; the cancelled one never left the client.
    EXPECT_EQ(Heard(stop), 2);
    EXPECT_EQ(ServerRequests()[stop], 2);
}

TEST_F(ZovuzaPassScreenTest, ClaimAllAnnouncesOnlyAClaimThatWentThroughAndReloadsTheTrack) {
    ServerPass({Progress(1, 120)});
    ZuUIL_ZovuzaPassDetail* detail = OpenWith(1, S(Status::ACTIVE));
    ASSERT_NE(detail, nullptr);
    ZuUIL_ZovuzaPassCompensation* track = Track(detail);
    // 120 points reach step 2 (100) of episode 1 without the pass, so two free rewards are open,
    // which is just enough for the claim-all button.
    ASSERT_TRUE(ShownSelf(Child(track, "Btn_ReceiveAll"))) << "steps 1 and 2 free are claimable";
    const std::string all = "/zovuza/pass/reward/add/Available/1";

    // Refused (the server's episode 1 is gone): no success message, the track as it was.
    ServerPass({Progress(5, 120)});
    Press(track, "Btn_ReceiveAll");
    // The request is counted when it reaches the server, before the client has the answer. Only
    // when it is no longer in flight has the refusal been handled.
    ASSERT_TRUE(StepUntil([&] { return Heard(all) == 1 && !ZuZovuzaPassManager::Instance().IsInFlight("reward-all/1"); }));
    for (int i = 0; i < 10; ++i) engine.Step(0.02f);
    EXPECT_EQ(BoxesOf("ZOVUZAPASS_SP_05"), 0);
    EXPECT_FALSE(track->p_itemInfoList()[0].normalReward.has_value());

    // Granted: the message, and the refresh shows both claims.
    ServerPass({Progress(1, 120)});
    Press(track, "Btn_ReceiveAll");
    // The message and the reloaded track come from separate steps, the second after another reply,
    // so both are waited for together and neither order is assumed.
    ASSERT_TRUE(StepUntil([&] {
        return BoxesOf("ZOVUZAPASS_SP_05") == 1 && track->p_itemInfoList()[1].normalReward.has_value();
    }));
    EXPECT_TRUE(track->p_itemInfoList()[0].normalReward.has_value());
    EXPECT_FALSE(track->p_itemInfoList()[2].normalReward.has_value()) << "step 3 needs 250 points";
    EXPECT_FALSE(ShownSelf(Child(track, "Btn_ReceiveAll"))) << "nothing left to claim";
}

TEST_F(ZovuzaPassScreenTest, TheLobbysSlotAndTheManagersRefreshReloadTheShownEpisode) {
    ServerPass({Progress(1, 120)});
    ZuUIL_ZovuzaPassDetail* detail = Open();
    ASSERT_NE(detail, nullptr);
    // The lobby reaches the screen only through this hook, so an unset one is reported here;
    // calling an empty function would end the test with an exception.
    ASSERT_TRUE(dw::LobbyHooks::Get().zovuzaPassDetailSetData);
    // The third argument is false here, where OpenWith passes true: even a call that does not
    // force a reload must end with the server's progress on the screen.
    dw::LobbyHooks::Get().zovuzaPassDetailSetData(1, S(Status::NONE), false, false, true, false);
    ASSERT_TRUE(StepUntil([&] { return detail->GetCurrentProgress().has_value(); }));
    EXPECT_EQ(detail->GetCurrentProgress()->point, 120);

    // A refresh forces the reply: the server's new points show.
    ServerPass({Progress(1, 260)});
    ZuZovuzaPassManager::Instance().OnRefreshScene(1, S(Status::ACTIVE), true, false);
    // The screen already holds a progress, so the wait is for the new points. 260 passes the 250
    // of step 3, which was closed at 120, so the open flag shows that the track was rebuilt as
    // well.
    ASSERT_TRUE(StepUntil([&] { return detail->GetCurrentProgress()->point == 260; }));
    EXPECT_EQ(Track(detail)->p_itemInfoList()[2].isRewardOpen, true);

    // The story button lists the episode's story chapters in a popup.
    detail->OnClickStoryButton();
    auto* stories = ZuUIPopupManager::Instance().p_zovuzaPassStoryArchive();
    ASSERT_NE(stories, nullptr);
    EXPECT_TRUE(ShownSelf(stories->gameObject()));
}

} // namespace
