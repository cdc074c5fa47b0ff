// The season pass's entry screen, its start and resume popup and the preview
// of an episode never opened, against the development server's pass state:
// the order and look of the entries, what a touch opens, the codex's episode
// opened at once, the one-active-episode rule of the start and resume
// buttons, and the preview's pages (characters, rewards by tier, guide).
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/presentation/SkinRenderer.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/text/LocalizationData.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/records/Goods.h"
#include "data/records/ProductRecords.h"
#include "data/records/ZovuzaPassRecords.h"
#include "data/model/GoodsTexts.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ZovuzaPassDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassArchive.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassArchivePopup.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassDetail.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassPreviewPopup.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassStoryArchivePopup.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassStoryPopup.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/engine/Transform.h"
#include "tests/features_shop/ZovuzaPassTestSupport.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/features_shop/ServerRequests.h"
#include "tests/support/WidgetTaps.h"
#include "platform/engine/ScriptBehaviour.h"
#include "core/ui/ZuUIInterfaces.h"
#include "ui/UiRegistration.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Duskwarden::Model::ZovuzaPassProgress;
using Status = Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;
using Box = dwtest::RecordingMessageBox;

using dwtest::pass::S;
using dwtest::pass::ShownSelf;

// The expiry is counted from the moment of the call, so a positive daysLeft gives a pass still
// running and a negative one gives a pass already over: -1 ends it at this time yesterday. Fields
// not set here keep their defaults.
ZovuzaPassProgress Progress(int episode, int point, Status status, int daysLeft) {
    ZovuzaPassProgress p;
    p.episode = episode;
    p.point = point;
    p.status = S(status);
    p.expireDtm = pf::DateTime::Now().AddDays(daysLeft);
    return p;
}

// The lobby overlay's matchmaking guard.
class MatchingDouble : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILobbyGlobalUI, public dw::IMatchingUI {
public:
    // The double hands itself out as the matchmaking part, so one component registered as the
    // lobby's global UI serves both the lookup and the question asked of it.
    dw::IMatchingUI* p_matchingUI() override { return this; }
    // Answers with whatever the test has put in waiting, and keeps the caller's popup flag so the
    // test can check how the question was put.
    bool IsWaiting(bool isShowPopup) override {
        asked.push_back(isShowPopup);
        return waiting;
    }
    void CancelMatch() override {}
    bool waiting = false;
    // Holds one entry per call in call order. Comparing it with a list of a single true therefore
    // checks the flag and also that the guard was asked exactly once.
    std::vector<bool> asked;
};


// Base fixture of the archive, popup and preview tests. It signs a fresh user in, builds the
// registered screens in an empty scene and fills the static tables with small known data.
// ZovuzaPassPreviewTest derives from it and swaps the pass table for one with skins.
class ZovuzaPassArchiveTest : public dwtest::RestSessionTest {
protected:
    // The order matters: the session comes first, then the scene, then the registrations, because
    // the screens are instantiated from the templates those two calls register. The tables and
    // texts are set last, before a test binds its first entry or opens a screen.
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesShop();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        dwtest::LoadTemplateAssetsFromRegistry();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<Box>();
        // The recording box is put in place twice, as a registered global screen and as the
        // manager's message box, so both ways of reaching the box end in the same record.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        // Episodes 1 to 4 of two steps, each cleared at 100 points; the free
        // track gives gold twice, the paid one gems and then vorn points; a
        // plain (1,500) and a premium (4,500) ticket for each.
        ZovuzaPassDB::Model pass;
        ProductDB::Model products;
        for (int episode = 1; episode <= 4; ++episode) {
            // A row reads episode, step, points needed, paid track, goods and a month text. Step 1
            // needs 0 points and step 2 needs 100, so a progress of 50 stands between the two.
            pass.zovuzaPass.push_back({episode, 1, 0, false, Goods(GoodsType::ASSET, "GOLD", 10), "2026.12"});
            pass.zovuzaPass.push_back({episode, 1, 0, true, Goods(GoodsType::ASSET, "GEM", 5), "2026.12"});
            pass.zovuzaPass.push_back({episode, 2, 100, false, Goods(GoodsType::ASSET, "GOLD", 10), "2026.12"});
            pass.zovuzaPass.push_back({episode, 2, 100, true, Goods(GoodsType::ASSET, "VORNPOINT", 5), "2026.12"});
            const std::string ticket = "ZOVUZA_PASS_" + std::to_string(episode);
            // Both products carry the same ticket code and differ in amount: 1 is the plain tier
            // and 2 the premium one. The reward page's price tests expect 1,500 for the first and
            // 4,500 for the second.
            products.products.emplace_back("pass_" + std::to_string(episode), Goods(GoodsType::TICKET, ticket, 1));
            products.products.back().price = 1500;
            products.products.emplace_back("pass_plus_" + std::to_string(episode), Goods(GoodsType::TICKET, ticket, 2));
            products.products.back().price = 4500;
        }
        // The models are moved into fresh tables that replace those a previous test left in
        // GameDB, so pass and products must not be used after these two lines.
        GameDB::set_zovuzaPass(std::make_shared<ZovuzaPassDB>(std::move(pass)));
        GameDB::set_product(std::make_shared<ProductDB>(std::move(products)));
        // The same text fills all sixteen places of a row, so a lookup gives the same words
        // whichever place it reads. Tests can then compare with "resume", "start", "free" or a
        // filled-in "{0} days".
        LocalizationDB::LoadDB(SupportLanguage::Korean, {{"SB_IP_26", std::vector<std::string>(16, "resume")},
                                                         {"SB_IP_08", std::vector<std::string>(16, "start")},
                                                         {"{0}일", std::vector<std::string>(16, "{0} days")},
                                                         {"Lobby_LUI/Common/Free", std::vector<std::string>(16, "free")}});
        // The manager is a singleton that outlives a test. Its cache and its running episode are
        // cleared separately, here and again in TearDown, since an episode left running would make
        // the start and resume buttons refuse in the next test.
        ZuZovuzaPassManager::Instance().ClearCaching();
        ZuZovuzaPassManager::Instance().p_activeZovuzaPass.reset();
    }
    // Puts back the shared hooks, manager state, texts, preferences and application state before
    // the base class ends the session, which therefore comes last.
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        ZuZovuzaPassManager::Instance().ClearCaching();
        ZuZovuzaPassManager::Instance().p_activeZovuzaPass.reset();
        LocalizationDB::ResetForTests();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        RestSessionTest::TearDown();
    }

    // Replaces the signed-in user's pass state on the development server, with no rewards taken.
    // Call it before OpenArchive, so that the list the screen loads is built from this state.
    void ServerPass(const std::vector<ZovuzaPassProgress>& progress) {
        nlohmann::json body = {{"userNum", userNum}, {"progress", nlohmann::json::array()},
                               {"rewards", nlohmann::json::array()}};
        // ToJson gives text, which is parsed again so that the record is nested in the body as an
        // object and not as a quoted string.
        for (const ZovuzaPassProgress& p : progress) body["progress"].push_back(nlohmann::json::parse(pf::ToJson(p)));
        dwtest::DevControl(*server, "/_dev/zovuza_pass/state", body.dump());
    }
    // Counts the server's requests whose path begins with the prefix, so
    // "/zovuza/pass/progress/status/" also matches a path that goes on with further parts, such as
    // "status/1".
    int Heard(const std::string& prefix) { return shoptest::RequestsTo(*server, prefix, shoptest::PathMatch::Prefix); }
    // Enters the lobby first, so that the archive is reached from another scene, and runs one
    // frame. The entries may not have arrived when this returns, so callers wait with StepUntil
    // until the list is no longer empty.
    ZuUIL_ZovuzaPassArchive* OpenArchive() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Archive, ZuE_UI_PART::None);
        engine.Step(0.02f);
        return ZuUIManager::Instance().p_zovuzaPassArchive();
    }
    // An entry item on its own, built from the registered template.
    ZuUIL_ZovuzaPassArchiveItem* Item() {
        pf::SceneObject* root = dwtest::InstantiateRegisteredTemplate(ZuUIL_ZovuzaPassArchive::ITEM_TEMPLATE);
        auto* item = root ? root->GetComponent<ZuUIL_ZovuzaPassArchiveItem>() : nullptr;
        // A missing template is reported with EXPECT because ASSERT, which returns without a
        // value, cannot be used in a function that returns one. The caller then gets null.
        EXPECT_NE(item, nullptr) << "the registered entry template";
        if (!item) return nullptr;
        // No scroll view owns this item, so the test initialises it by hand before the first
        // SetData.
        item->Init();
        return item;
    }
    // A null parent gives null instead of a crash, which lets Text report a missing widget as a
    // failed comparison.
    static pf::SceneObject* Child(pf::Component* parent, const char* name) {
        return parent ? ZuObjectFinder::FindChild(parent->gameObject(), name) : nullptr;
    }
    // A missing child or label gives "<no label>", not an empty string. A test that expects ""
    // therefore passes only when the label exists and is really empty.
    static std::string Text(pf::Component* parent, const char* name) {
        pf::SceneObject* child = Child(parent, name);
        auto* label = child ? child->GetComponent<pf::ui::Label>() : nullptr;
        return label ? label->Text() : "<no label>";
    }
    // Counts the boxes shown with exactly this message key. SetUp makes a new box for each test,
    // so an expected count of 1 refers to the running test alone.
    int BoxesOf(const std::string& key) const {
        int n = 0;
        for (const auto& shown : box->shown) n += shown.message == key;
        return n;
    }
    // Builds an entry whose ticket has the same code as the fixture's products for that episode.
    // The placeholder is not made this way: it has episode 0 and no ticket, so tests construct it
    // directly.
    static ZuArchiveItemInfo Entry(int episode, std::optional<ZovuzaPassProgress> progress, bool clear) {
        return {episode, Goods(GoodsType::TICKET, "ZOVUZA_PASS_" + std::to_string(episode), 1), std::move(progress),
                clear};
    }

    // Not owned here: the component belongs to the scene object made in SetUp. Tests read the
    // messages from it and answer questions through it.
    Box* box = nullptr;
};

// The server knows progress for episodes 2 and 4 only, while the pass table holds 1 to 4. The list
// must merge the two: four table episodes in falling order, progress attached to two of them, and
// the placeholder with episode 0 at the end.
TEST_F(ZovuzaPassArchiveTest, TheListIsNewestFirstWithThePlaceholderLast) {
    ServerPass({Progress(2, 50, Status::DISABLE, 10), Progress(4, 50, Status::ACTIVE, 10)});
    ZuUIL_ZovuzaPassArchive* archive = OpenArchive();
    ASSERT_NE(archive, nullptr);
    // The entries depend on the server's answer, so the test runs frames until they are there.
    ASSERT_TRUE(StepUntil([&] { return !archive->p_itemInfoList().empty(); }));
    const auto& list = archive->p_itemInfoList();
    // A fatal check, because the loop below uses the list's index in arrays of five.
    ASSERT_EQ(list.size(), 5u);
    const int episodes[] = {4, 3, 2, 1, 0};
    const bool withProgress[] = {true, false, true, false, false};
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].episode, episodes[i]);
        EXPECT_EQ(list[i].progress.has_value(), withProgress[i]);
        EXPECT_EQ(list[i].ticket.has_value(), episodes[i] != 0);
        // Both progresses stand at 50 points, short of the 100 that step 2 needs, and the other
        // entries have no progress, so none counts as clear.
        EXPECT_FALSE(list[i].isClear);
    }
    // The archive is where the pass screens return to, not the screen before it.
    EXPECT_EQ(ZuUIManager::Instance().p_reservationScene(), ZuE_UI_SCENE::None);
}

// The rows of the table combine three facts: running or paused, time left or expired, cleared or
// not. The clear background goes with the active status, the expiry mark with an expired pass, and
// the expiry background with a paused or an expired one. Clearing overrides expiry: the last row
// is past its end and still shows only the clear pair.
TEST_F(ZovuzaPassArchiveTest, AnEntryShowsItsConditionByProgressClearAndExpiry) {
    struct Case {
        const char* name;
        std::optional<ZovuzaPassProgress> progress;
        bool clear;
        bool condition, clearBg, clearMark, expireBg, expireMark, timer;
    };
    const Case cases[] = {
        {"never opened", std::nullopt, false, true, false, false, false, false, false},
        {"paused, time left", Progress(1, 50, Status::DISABLE, 3), false, true, false, false, true, false, true},
        {"active, time left", Progress(1, 50, Status::ACTIVE, 3), false, true, true, false, false, false, true},
        // A countdown already past its end hides its label.
        {"active, expired", Progress(1, 50, Status::ACTIVE, -1), false, true, true, false, true, true, false},
        {"paused, expired", Progress(1, 50, Status::DISABLE, -1), false, true, false, false, true, true, false},
        {"cleared, expired", Progress(1, 100, Status::ACTIVE, -1), true, true, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new item for each case, so that nothing an earlier case switched on or off can make a
        // later one pass.
        ZuUIL_ZovuzaPassArchiveItem* item = Item();
        // std::any gives its value back only for the exact type stored, so the entry is wrapped as
        // the ZuArchiveItemInfo that Entry returns.
        item->SetData(std::any(Entry(1, c.progress, c.clear)));
        EXPECT_EQ(ShownSelf(Child(item, "Condition")), c.condition);
        EXPECT_EQ(ShownSelf(Child(item, "Sprite_Bg_Clear")), c.clearBg);
        EXPECT_EQ(ShownSelf(Child(item, "Sprite_Clear")), c.clearMark);
        EXPECT_EQ(ShownSelf(Child(item, "Sprite_Bg_Expiration")), c.expireBg);
        EXPECT_EQ(ShownSelf(Child(item, "Sprite_Expiration")), c.expireMark);
        auto* timer = Child(item, "Label_Time")->GetComponent<ZuUIL_ExpiredTimeLabel>();
        EXPECT_EQ(ShownSelf(timer->gameObject()), c.timer);
        ASSERT_TRUE(item->p_bindItemInfo().has_value());
    }

    // The placeholder shows its picture only; what it held before is gone.
    ZuUIL_ZovuzaPassArchiveItem* item = Item();
    item->SetData(std::any(Entry(1, Progress(1, 50, Status::ACTIVE, -1), false)));
    // The same item is bound twice on purpose. The first binding is the expired case, which shows
    // the expiry mark, so finding the mark hidden now proves that the placeholder cleared it.
    item->SetData(std::any(ZuArchiveItemInfo(0, std::nullopt, std::nullopt, false)));
    EXPECT_FALSE(ShownSelf(Child(item, "Condition")));
    EXPECT_FALSE(ShownSelf(Child(item, "Sprite_Expiration")));
    EXPECT_EQ(Text(item, "Label_Title"), "");
    EXPECT_FALSE(item->p_bindItemInfo().has_value());

    // Only the running episode is marked selected.
    ZuZovuzaPassManager::Instance().p_activeZovuzaPass = Progress(2, 0, Status::ACTIVE, 3);
    // The mark is judged against the manager's running episode, set by hand to 2. Binding entry 2
    // turns it on, and binding entry 1 to the same item must turn it off again.
    item->SetData(std::any(Entry(2, Progress(2, 0, Status::ACTIVE, 3), false)));
    EXPECT_TRUE(ShownSelf(Child(item, "Sprite_Selected")));
    item->SetData(std::any(Entry(1, Progress(1, 0, Status::DISABLE, 3), false)));
    EXPECT_FALSE(ShownSelf(Child(item, "Sprite_Selected")));
}

TEST_F(ZovuzaPassArchiveTest, TheCodexsEpisodeOpensAtOnceWithItsStoryList) {
    ServerPass({Progress(3, 50, Status::ACTIVE, 10)});
    // The codex sets the episode on the loaded screen, then changes to it.
    ZuUIL_ZovuzaPassArchive* archive = OpenArchive();
    ASSERT_NE(archive, nullptr);
    // The first visit is allowed to finish loading, and the next line checks that it stays on the
    // archive: with no episode wanted, nothing is opened by itself.
    ASSERT_TRUE(StepUntil([&] { return !archive->p_itemInfoList().empty(); }));
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_ZovuzaPass_Archive);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    // The wish has to be set before the scene change, because entering the archive is what acts on
    // it. Here the lobby is showing in between, as it would be for a caller outside the pass
    // screens.
    archive->SetWantShowEpisode(3);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Archive, ZuE_UI_PART::None);
    // Two waits are needed: first for the change to the detail screen, then for the story list
    // that opens over it.
    ASSERT_TRUE(StepUntil([] { return ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_ZovuzaPass_Detail; }));
    auto* stories = ZuUIPopupManager::Instance().p_zovuzaPassStoryArchive();
    ASSERT_NE(stories, nullptr);
    ASSERT_TRUE(StepUntil([&] { return ShownSelf(stories->gameObject()); }));
    // Leaving the archive forgets the episode: the next visit shows the list only.
    EXPECT_EQ(archive->p_wantShowEpisode(), 0);
}

TEST_F(ZovuzaPassArchiveTest, APausedEpisodeResumesThroughThePopupOnlyWhileNoneRuns) {
    ServerPass({Progress(3, 50, Status::DISABLE, 10)});
    ZuUIL_ZovuzaPassArchive* archive = OpenArchive();
    ASSERT_NE(archive, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !archive->p_itemInfoList().empty(); }));
    ZuUIL_ZovuzaPassArchiveItem* item = Item();
    // With the table's four episodes the list runs 4, 3, 2, 1, 0, so index 1 is episode 3, the
    // paused one. The next line makes sure of it before the touch.
    item->SetData(std::any(archive->p_itemInfoList()[1]));
    ASSERT_EQ(item->p_bindItemInfo()->episode, 3);
    // An entry with progress that is not running opens the popup in its resume form: p_isFirst is
    // false and the text comes from SB_IP_26, not SB_IP_08.
    item->OnClickItem();
    auto* popup = ZuUIPopupManager::Instance().p_zovuzaPassArchive();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(ShownSelf(popup->gameObject()));
    EXPECT_FALSE(popup->p_isFirst());
    EXPECT_EQ(Text(popup, "Label_Info"), "resume");

    // Another episode runs: refused before the server is asked.
    ZuZovuzaPassManager::Instance().p_activeZovuzaPass = Progress(1, 0, Status::ACTIVE, 3);
    // The running episode is known on the client, so the refusal comes at once: one box, no status
    // request, and the popup stays open for another try.
    popup->OnClickButton();
    EXPECT_EQ(BoxesOf("SB_IP_32"), 1);
    EXPECT_EQ(Heard("/zovuza/pass/progress/status/"), 0);
    EXPECT_TRUE(ShownSelf(popup->gameObject()));

    ZuZovuzaPassManager::Instance().p_activeZovuzaPass.reset();
    // The same button on the same popup works once nothing runs, which shows that the refusal left
    // the bound entry intact.
    popup->OnClickButton();
    ASSERT_TRUE(StepUntil([] { return ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_ZovuzaPass_Detail; }));
    EXPECT_EQ(Heard("/zovuza/pass/progress/status/1"), 1);
    // The popup's closing is waited for separately, since it may still be showing in the frame in
    // which the detail screen becomes current.
    ASSERT_TRUE(StepUntil([&] { return !ShownSelf(popup->gameObject()); }));
}

TEST_F(ZovuzaPassArchiveTest, ThePopupClosesOnAnEntryWithoutTicketAndTouchesWithoutOneAreRefused) {
    auto* popup = ZuUIPopupManager::Instance().p_zovuzaPassArchive();
    ASSERT_NE(popup, nullptr);
    // The popup takes a pair of the entry and a flag that is true for a first opening. Without a
    // ticket it has nothing to start, so it closes itself and keeps no entry.
    popup->SetData(std::any(std::make_pair(ZuArchiveItemInfo(2, std::nullopt, std::nullopt, false), false)));
    EXPECT_TRUE(StepUntil([&] { return !ShownSelf(popup->gameObject()); }));
    EXPECT_FALSE(popup->p_bindItemInfo().has_value());

    // The placeholder entry leads nowhere.
    ZuUIL_ZovuzaPassArchiveItem* item = Item();
    item->SetData(std::any(ZuArchiveItemInfo(0, std::nullopt, std::nullopt, false)));
    item->OnClickItem();
    // No scene was changed to in this test, so the current one is still None. Any other value
    // would mean that the placeholder's touch had led somewhere.
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::None);
}

// ---------------------------------------------------------------- the story text

TEST_F(ZovuzaPassArchiveTest, AChapterWithoutItsScriptIsReadInTheTextPopupAndAZeroStepCloses) {
    dwtest::Play<dw::LobbyStories, dwtest::StoriesDouble>();
    auto* popup = ZuUIPopupManager::Instance().p_zovuzaPassStory();
    ASSERT_NE(popup, nullptr);
    // The pair is episode and chapter, here 3 and 2, which the expected titles and body repeat as
    // "3-2". Both are spelled as int32 because the std::any must hold exactly that pair type.
    popup->SetData(std::any(std::make_pair(std::int32_t{3}, std::int32_t{2})));
    ASSERT_TRUE(ShownSelf(popup->gameObject()));
    EXPECT_EQ(Text(popup, "EpisodeTitle"), "Episode 3");
    EXPECT_EQ(Text(popup, "ScenarioTitle"), "Title 3-2");
    EXPECT_EQ(Text(popup, "ScenarioBody"), "Body 3-2");

    for (const auto& at : {std::make_pair(0, 2), std::make_pair(3, 0)}) {
        // The trace number joins the two values: 2 stands for episode 0, chapter 2, and 30 for
        // episode 3, chapter 0.
        SCOPED_TRACE(at.first * 10 + at.second);
        // A valid chapter is shown first, so the popup is open before the zero arrives. Without
        // this the second round would start from a popup already closed and prove nothing.
        popup->SetData(std::any(std::make_pair(std::int32_t{3}, std::int32_t{2})));
        popup->SetData(std::any(std::make_pair(std::int32_t{at.first}, std::int32_t{at.second})));
        EXPECT_TRUE(StepUntil([&] { return !ShownSelf(popup->gameObject()); }));
    }
}

// ---------------------------------------------------------------- the preview

TEST_F(ZovuzaPassArchiveTest, ThePreviewStoryPlaysTheEpisodeOnlyOutsideMatchmaking) {
    // The lobby scene, where the matchmaking guard is reached.
    pf::SceneManager::ClearBuildList();
    // The build list is emptied and the lobby registered as scene 1 with an empty builder, so that
    // loading it needs no scene content.
    pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(1);
    engine.Step(0.01f);
    // The load replaced the scene that SetUp filled, so the screens are instantiated again, and
    // the guard is registered after them.
    dwtest::InstantiateScreensFromRegisteredTemplates();
    auto* matching = pf::SceneObject::Create("UIG_LobbyGlobal")->AddComponent<MatchingDouble>();
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, matching);
    auto& stories = dwtest::Play<dw::LobbyStories, dwtest::StoriesDouble>();
    std::vector<std::int32_t> played;
    // The double notes the episode it is asked to play and leaves the completion callback
    // uncalled, so nothing that follows a story runs here.
    stories.startZovuzaPassPreviewStory = [&](std::int32_t episode, std::function<void()>) { played.push_back(episode); };
    auto* preview = ZuUIPopupManager::Instance().p_zovuzaPassPreview();
    ASSERT_NE(preview, nullptr);
    preview->SetData(std::any(std::int32_t{4}));
    preview->ChangeView(2);
    auto* characters = dynamic_cast<ZuUIL_ZovuzaPassPreviewPopup_Preview_2*>(preview->p_page(2));
    ASSERT_NE(characters, nullptr);

    matching->waiting = true;
    characters->OnClick_Btn_Play();
    // One question with the flag true, and no story started: the guard is asked before playing,
    // not afterwards.
    EXPECT_EQ(matching->asked, (std::vector<bool>{true})) << "the guard shows its blocking popup";
    EXPECT_TRUE(played.empty());

    matching->waiting = false;
    characters->OnClick_Btn_Play();
    // The list holds a single 4, so the blocked first press was dropped and not kept for later.
    EXPECT_EQ(played, (std::vector<std::int32_t>{4}));
}

TEST_F(ZovuzaPassArchiveTest, AnEpisodeNeverOpenedShowsThePreviewWhosePagesTurnWithinOneToFour) {
    ZuUIL_ZovuzaPassArchiveItem* item = Item();
    item->SetData(std::any(Entry(3, std::nullopt, false)));
    // Without progress a touch leads to the preview, not to the start or resume popup.
    item->OnClickItem();
    auto* preview = ZuUIPopupManager::Instance().p_zovuzaPassPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(ShownSelf(preview->gameObject()));
    // Checks a whole page position at once: the step, both arrows, and that of the four pages just
    // the one with this number is shown. Pages are counted from 1.
    const auto at = [&](int step, bool left, bool right) {
        SCOPED_TRACE(step);
        EXPECT_EQ(preview->p_curStep(), step);
        EXPECT_EQ(ShownSelf(Child(preview, "Button_L")), left);
        EXPECT_EQ(ShownSelf(Child(preview, "Button_R")), right);
        for (int page = 1; page <= ZuUIL_ZovuzaPassPreviewPopup::PAGE_COUNT; ++page)
            EXPECT_EQ(ShownSelf(preview->p_page(page)->gameObject()), page == step) << page;
    };
    at(1, false, true);
    // rfind with position 0 looks for the text at the very start, so a result of 0 means that the
    // title begins with "Ep. 3 ".
    EXPECT_EQ(Text(preview->p_page(1), "Label_Title").rfind("Ep. 3 ", 0), 0u);
    preview->OnClick_Btn_L();
    at(1, false, true);
    // Three turns lead from page 1 to page 4, the last one. The further turn below must leave the
    // step there, as the turn left did at page 1.
    for (int i = 0; i < 3; ++i) preview->Onclick_Btn_R();
    at(4, true, false);
    preview->Onclick_Btn_R();
    at(4, true, false);
    preview->OnClick_Btn_L();
    at(3, true, true);

    // Closing forgets the episode; the next opening starts at the cover.
    preview->Close();
    ASSERT_TRUE(StepUntil([&] { return !ShownSelf(preview->gameObject()); }));
    // Step 0 means that no page is current. It exists only while the popup is closed, and SetData
    // moves on to page 1.
    EXPECT_EQ(preview->p_curStep(), 0);
    EXPECT_EQ(preview->p_curEpisode(), 0);
    preview->SetData(std::any(std::int32_t{2}));
    at(1, false, true);
}

TEST_F(ZovuzaPassArchiveTest, TheRewardPageListsEachTierWithItsPriceAndSelectsTheFirstReward) {
    auto* preview = ZuUIPopupManager::Instance().p_zovuzaPassPreview();
    ASSERT_NE(preview, nullptr);
    preview->SetData(std::any(std::int32_t{2}));
    preview->ChangeView(3);
    auto* rewards = dynamic_cast<ZuUIL_ZovuzaPassPreviewPopup_Preview_3*>(preview->p_page(3));
    ASSERT_NE(rewards, nullptr);
    // The free track's equal goods are summed; the premium list leads with the level item.
    ASSERT_EQ(rewards->p_listFree().size(), 1u);
    // Episode 2 gives 10 gold at step 1 and 10 at step 2 on the free track, which become one item
    // of 20. The paid goods, gems and vorn points, differ and stay two items; the premium list
    // holds these plus the level item, hence three.
    EXPECT_EQ(rewards->p_listFree()[0].p_goods()->amount, 20);
    ASSERT_EQ(rewards->p_listYV().size(), 2u);
    ASSERT_EQ(rewards->p_listYVPlus().size(), 3u);
    EXPECT_TRUE(rewards->p_listYVPlus()[0].p_isLevelItem());
    EXPECT_EQ(rewards->p_listYVPlus()[0].p_index(), 0);
    EXPECT_EQ(rewards->p_listYVPlus()[1].p_index(), 1);

    // Pointers to members let one loop press a tab and read the list that belongs to it, so the
    // three tabs go through the same checks.
    struct Tab {
        void (ZuUIL_ZovuzaPassPreviewPopup_Preview_3::*press)();
        const std::vector<ZovuzaPassPreviewPopup_PreviewItemData>& (ZuUIL_ZovuzaPassPreviewPopup_Preview_3::*list)()
            const;
        const char* price;
        bool freeFrame;
    };
    using P3 = ZuUIL_ZovuzaPassPreviewPopup_Preview_3;
    // The page opens on the plain tier. Pressing premium, free and then plain makes each press a
    // real change of tab, the last one included.
    const Tab tabs[] = {{&P3::OnClick_Btn_YVPlus, &P3::p_listYVPlus, "4,500", false},
                        {&P3::OnClick_Btn_Free, &P3::p_listFree, "free", true},
                        {&P3::OnClick_Btn_YV, &P3::p_listYV, "1,500", false}};
    // It opens on the plain tier.
    EXPECT_EQ(rewards->p_shownList(), &rewards->p_listYV());
    EXPECT_EQ(Text(rewards, "Label_Price"), "1,500");
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.price);
        (rewards->*tab.press)();
        // Compares addresses, not contents: the page must show the tab's own list, and a different
        // list with equal rewards would not pass.
        EXPECT_EQ(rewards->p_shownList(), &(rewards->*tab.list)());
        EXPECT_EQ(Text(rewards, "Label_Price"), tab.price);
        EXPECT_EQ(ShownSelf(Child(rewards, "FreeFrame")), tab.freeFrame);
        EXPECT_EQ(ShownSelf(Child(rewards, "YVFrame")), !tab.freeFrame);
        // Switching tabs drops the selection and takes the new list's first item.
        ASSERT_TRUE(rewards->p_selectData().has_value());
        EXPECT_EQ(rewards->p_selectData()->p_index(), (rewards->*tab.list)().front().p_index());
        // The index is compared together with the level flag, because the level item has index 0
        // and the index alone would not tell it from a reward with the same number.
        EXPECT_EQ(rewards->p_selectData()->p_isLevelItem(), (rewards->*tab.list)().front().p_isLevelItem());
    }

    // Leaving the page empties the lists; the next showing builds them again.
    preview->ChangeView(4);
    EXPECT_TRUE(rewards->p_listYV().empty());
    preview->ChangeView(3);
    // Two items again, not four: the lists are built anew and not appended to what an earlier
    // showing held.
    EXPECT_EQ(rewards->p_listYV().size(), 2u);
}

TEST_F(ZovuzaPassArchiveTest, TheGuidePageOpensTheEpisodeOnlyWhileNoneRuns) {
    auto* preview = ZuUIPopupManager::Instance().p_zovuzaPassPreview();
    ASSERT_NE(preview, nullptr);
    preview->SetData(std::any(std::int32_t{3}));
    preview->ChangeView(4);
    auto* guide = dynamic_cast<ZuUIL_ZovuzaPassPreviewPopup_Preview_4*>(preview->p_page(4));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(Text(guide, "Label_Desc_01"), "No.3");
    // The text is the fixture's "{0} days" with the number filled in, so the label also shows that
    // the day text is looked up and not fixed.
    EXPECT_EQ(Text(guide, "Label_Desc_02"), "56 days");
    EXPECT_EQ(Text(guide, "Label_Desc_03"), "2");

    // Another episode runs: refused after the question, before any request.
    ZuZovuzaPassManager::Instance().p_activeZovuzaPass = Progress(1, 0, Status::ACTIVE, 3);
    guide->OnClick_Btn_Open();
    EXPECT_EQ(box->Last().message, "ZOVUZAPASS_SP_09");
    // This page asks its question first and checks for a running episode after the OK, unlike the
    // archive popup, which refuses on the press. The answer takes effect within the call, so the
    // next line needs no frame.
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(BoxesOf("SB_IP_32"), 1);
    EXPECT_EQ(Heard("/zovuza/pass/progress/add/"), 0);

    // Cancelling asks nothing either.
    ZuZovuzaPassManager::Instance().p_activeZovuzaPass.reset();
    guide->OnClick_Btn_Open();
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    // One frame is run so that a request sent late would still be counted.
    engine.Step(0.02f);
    EXPECT_EQ(Heard("/zovuza/pass/progress/add/"), 0);

    guide->OnClick_Btn_Open();
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntil([] { return ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_ZovuzaPass_Detail; }));
    EXPECT_EQ(Heard("/zovuza/pass/progress/add/"), 1);
    ASSERT_TRUE(StepUntil([&] { return !ShownSelf(preview->gameObject()); }));
    // The manager must hold the new episode after the server's answer, so that other buttons see
    // it as the running one.
    ASSERT_TRUE(ZuZovuzaPassManager::Instance().p_activeZovuzaPass.has_value());
    EXPECT_EQ(ZuZovuzaPassManager::Instance().p_activeZovuzaPass->episode, 3);
}


// ---------------------------------------------------------------- the preview's characters and rewards

// Episode 7 rewards Zividu's skins 102 (plain, Rare) and 103 (animated,
// Uncommon; Epic as animated) and the rig ticket of 103; 999999 has no
// skin row.
class ZovuzaPassPreviewTest : public ZovuzaPassArchiveTest {
protected:
    static constexpr std::int32_t EPISODE = 7;
    using Item = ZuUIL_ZovuzaPassPreviewPopup_PreviewItem;

    // Builds one row of the skin file. The code is used twice, in the element name and in
    // SkinCode, and the two grades are kept apart because a skin and its rig ticket show different
    // ones.
    static std::string SkinRow(int code, bool animated, const char* grade, const char* animatedGrade) {
        return pf::Format("<Skin_{0} SkinCode=\"{0}\" CharacterType=\"Zividu\" DefaultSkin=\"FALSE\" IngamePivotX=\"0\" "
                          "IngamePivotY=\"0\" IngameScale=\"1\" CharFullPivotX=\"0\" CharFullPivotY=\"0\" "
                          "ParentSkinKey=\"0\" ExistLive2D=\"{1}\" Live2DX=\"0\" Live2DY=\"0\" Live2DScale=\"1\" "
                          "Grade=\"{2}\" Grade_Live2D=\"{3}\"/>",
                          code, animated ? "TRUE" : "FALSE", grade, animatedGrade);
    }
    void SetUp() override {
        ZovuzaPassArchiveTest::SetUp();
        const std::string skins = "<CharacterSkinData>" + SkinRow(102, false, "Rare", "Rare") +
                                  SkinRow(103, true, "Uncommon", "Epic") + "</CharacterSkinData>";
        // The hook must be set before the character table is built, since that is when the skin
        // file is read, and it is removed right after. It answers for this one file name and
        // reports any other as absent.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [skins](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != "CharacterSkinData.xml") return std::nullopt;
            return std::vector<std::uint8_t>(skins.begin(), skins.end());
        };
        // The characters come from the real content file, while the skins come from the two rows
        // above.
        GameDB::set_character(std::make_shared<CharacterDB>(
            pf::FromJson<CharacterDB::Model>(dwtest::ReadContentFile("metaData/character.json"))));
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        ZovuzaPassDB::Model pass;
        const auto row = [&](int step, bool paid, Goods goods) {
            // The points follow from the step: 0 for step 1, 100 for step 2 and 200 for step 3.
            pass.zovuzaPass.push_back({EPISODE, step, 100 * (step - 1), paid, std::move(goods), "2027.02"});
        };
        row(1, false, Goods(GoodsType::CHARACTER_SKIN, "102", 1));
        row(1, true, Goods(GoodsType::CHARACTER_SKIN, "103", 1));
        row(2, false, Goods(GoodsType::ASSET, "GOLD", 10));
        row(2, true, Goods(GoodsType::LIVE2D_SKIN_TICKET, "103", 1));
        row(3, false, Goods(GoodsType::CHARACTER_SKIN, "999999", 1));
        row(3, true, Goods(GoodsType::ASSET, "GEM", 5));
        // An episode that rewards no skin at all.
        pass.zovuzaPass.push_back({8, 1, 0, false, Goods(GoodsType::ASSET, "GOLD", 10), "2027.03"});
        pass.zovuzaPass.push_back({8, 1, 0, true, Goods(GoodsType::ASSET, "GEM", 5), "2027.03"});
        // Replaces the base fixture's table, so episodes 7 and 8 are the ones the tests of this
        // class can open.
        GameDB::set_zovuzaPass(std::make_shared<ZovuzaPassDB>(std::move(pass)));
        const auto text = [](const char* key, const char* value) {
            return LocalizationDataRawData{key, std::vector<std::string>(16, value)};
        };
        LocalizationDB::LoadDB(SupportLanguage::Korean,
                               {text("Character/Name/001", "Zividu"), text("Character/Code/001", "Z-01"),
                                text("skinDesc_00103", "in bloom"), text("skinDesc_00102", "in grey"),
                                text("Ismpass/Episode7/Character_Desc_1", "the keeper of the gate")});
        preview = ZuUIPopupManager::Instance().p_zovuzaPassPreview();
        // A fatal failure in SetUp keeps the test body from running, so the tests use preview
        // without checking it again.
        ASSERT_NE(preview, nullptr);
    }
    void TearDown() override {
        // The character table is taken out again, since the base fixture neither sets nor clears
        // it.
        GameDB::set_character(nullptr);
        ZovuzaPassArchiveTest::TearDown();
    }
    template <class Page>
    Page* Open(std::int32_t episode, int step) {
        // The episode has to be set before the page changes, because a page fills itself from it
        // when shown. The result is null if the page at this step is of another type, which
        // callers check.
        preview->SetData(std::any(episode));
        preview->ChangeView(step);
        return dynamic_cast<Page*>(preview->p_page(step));
    }
    // The list's shown items, by their place in the shown list.
    std::vector<Item*> Items(ZuUIL_ZovuzaPassPreviewPopup_Preview_3* rewards) {
        auto items = rewards->p_scrollView()->GetItemList<Item>(true).value_or(std::vector<Item*>{});
        // The items are sorted by their place in the data, so that items[0] is the list's first
        // reward whatever order the scroll view returns them in.
        std::sort(items.begin(), items.end(), [](Item* a, Item* b) { return a->p_dataIdx() < b->p_dataIdx(); });
        return items;
    }
    // Gives the selection frame of each item in order. Comparing the whole vector checks that the
    // right item has it and that no other kept it.
    static std::vector<bool> Frames(const std::vector<Item*>& items) {
        std::vector<bool> shown;
        for (Item* item : items) shown.push_back(ShownSelf(Child(item, "Sprite_Selected")));
        return shown;
    }

    ZuUIL_ZovuzaPassPreviewPopup* preview = nullptr;
};

TEST_F(ZovuzaPassPreviewTest, TheCharacterPageListsTheRewardSkinsAnimatedFirstAndSelectsTheFirst) {
    auto* characters = Open<ZuUIL_ZovuzaPassPreviewPopup_Preview_2>(EPISODE, 2);
    ASSERT_NE(characters, nullptr);
    // The skin without a row and the rig ticket are no characters of the page.
    EXPECT_EQ(characters->p_skinCodes(), (std::vector<std::int32_t>{103, 102}));
    const auto buttons = [&](bool b1, bool b2, bool b3) {
        EXPECT_EQ(ShownSelf(Child(characters, "Button_Character_01")), b1);
        EXPECT_EQ(ShownSelf(Child(characters, "Button_Character_02")), b2);
        EXPECT_EQ(ShownSelf(Child(characters, "Button_Character_03")), b3);
    };
    buttons(true, true, false);
    ASSERT_NE(characters->p_item(0), nullptr);
    // The first button takes the first code, 103, so the comment label shows that skin's text, "in
    // bloom"; after the touch on the second it shows that of 102.
    EXPECT_EQ(characters->p_item(0)->p_skinCode(), 103);
    EXPECT_EQ(characters->p_selectItem(), characters->p_item(0));
    EXPECT_TRUE(ShownSelf(Child(characters->p_item(0), "Sprite_Selected")));
    EXPECT_EQ(Text(characters, "Label_Comment"), "in bloom");
    EXPECT_EQ(Text(characters, "Label_Name"), "Zividu (Z-01)");
    EXPECT_EQ(Text(characters, "Label_Desc"), "the keeper of the gate");

    // A touch on the second button moves the frame there.
    dwtest::TapWidget(characters, "Button_Character_02");
    EXPECT_EQ(characters->p_selectItem(), characters->p_item(1));
    EXPECT_FALSE(ShownSelf(Child(characters->p_item(0), "Sprite_Selected")));
    EXPECT_TRUE(ShownSelf(Child(characters->p_item(1), "Sprite_Selected")));
    EXPECT_EQ(Text(characters, "Label_Comment"), "in grey");

    // Leaving drops the selection; an episode without skins hides every
    // button and selects none, and the next one shows its buttons again.
    preview->ChangeView(3);
    EXPECT_EQ(characters->p_selectItem(), nullptr);
    EXPECT_FALSE(ShownSelf(Child(characters->p_item(1), "Sprite_Selected")));
    preview->Close();
    // The returned page is not needed: the popup keeps its pages, so characters still points to
    // the one now shown for episode 8.
    Open<ZuUIL_ZovuzaPassPreviewPopup_Preview_2>(8, 2);
    buttons(false, false, false);
    EXPECT_EQ(characters->p_selectItem(), nullptr);
    preview->ChangeView(1);
    Open<ZuUIL_ZovuzaPassPreviewPopup_Preview_2>(EPISODE, 2);
    buttons(true, true, false);
    // The selection is made afresh on this showing: it was null for episode 8 and is the first
    // item again here.
    EXPECT_EQ(characters->p_selectItem(), characters->p_item(0));
}

TEST_F(ZovuzaPassPreviewTest, EachRewardShowsItsIconGradeAndAnimatedMark) {
    auto* rewards = Open<ZuUIL_ZovuzaPassPreviewPopup_Preview_3>(EPISODE, 3);
    ASSERT_NE(rewards, nullptr);
    dwtest::TapWidget(rewards, "Button_YV_Plus");
    struct Case {
        const char* name;
        bool levelTag, texture, sprite;
        const char* grade; // empty: hidden
        int mark;          // 0 hidden, 1 shown, 2 shown grey
    };
    // The premium list: the level item, the rig ticket, the animated skin, the gems.
    const Case premium[] = {
        {"level item", true, false, true, "", 0},
        {"rig ticket", false, true, false, "SkinGrade_Epic", 1},
        {"animated skin", false, true, false, "SkinGrade_Uncommon", 2},
        {"gems", false, false, true, "", 0},
    };
    // The ticket stands before the skin although its row comes later. Both refer to skin 103 but
    // show different grades: the ticket takes the animated grade, Epic, with a full mark, and the
    // skin its own grade, Uncommon, with a grey one.
    const std::vector<Item*> items = Items(rewards);
    ASSERT_EQ(items.size(), std::size(premium));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Case& c = premium[i];
        SCOPED_TRACE(c.name);
        Item* item = items[i];
        EXPECT_EQ(ShownSelf(Child(item, "Texture_Goods")), c.texture);
        EXPECT_EQ(ShownSelf(Child(item, "Sprite_Goods")), c.sprite);
        auto* sprite = Child(item, "Sprite_Goods")->GetComponent<pf::ui::Sprite>();
        // The equality works both ways: the level item must have the tag sprite, and the other
        // three must not.
        EXPECT_EQ(c.levelTag, sprite->SpriteName() == "Tag_Lv20");
        auto* grade = Child(item, "Sprite_SkinGrade")->GetComponent<pf::ui::Sprite>();
        EXPECT_EQ(ShownSelf(grade->gameObject()), *c.grade != '\0');
        // The sprite name counts only while the grade is shown; a hidden one may hold any name.
        // The mark's grey state below is treated in the same way.
        if (*c.grade) {
            EXPECT_EQ(grade->SpriteName(), c.grade);
        }
        auto* mark = Child(item, "Sprite_Live2D")->GetComponent<pf::ui::Sprite>();
        EXPECT_EQ(ShownSelf(mark->gameObject()), c.mark != 0);
        if (c.mark) {
            EXPECT_EQ(mark->IsGray(), c.mark == 2);
        }
    }

    // A plain skin has no animated mark; anything but item data unbinds.
    dwtest::TapWidget(rewards, "Button_Free");
    const std::vector<Item*> free = Items(rewards);
    ASSERT_FALSE(free.empty());
    // The free list begins with skin 102, whose row gives Rare and no animation.
    EXPECT_EQ(Child(free[0], "Sprite_SkinGrade")->GetComponent<pf::ui::Sprite>()->SpriteName(), "SkinGrade_Rare");
    EXPECT_FALSE(ShownSelf(Child(free[0], "Sprite_Live2D")));
    // A value of the wrong type must leave the item without data, and not with the reward it
    // showed before.
    free[0]->SetData(std::any(std::string("not a reward")));
    EXPECT_FALSE(free[0]->p_data().has_value());
}

TEST_F(ZovuzaPassPreviewTest, TheSelectedRewardIsDrawnByKindAndTheFrameFollowsTheSelection) {
    auto* rewards = Open<ZuUIL_ZovuzaPassPreviewPopup_Preview_3>(EPISODE, 3);
    ASSERT_NE(rewards, nullptr);
    // The plain tier opens with its first reward, the rig ticket, selected.
    std::vector<Item*> items = Items(rewards);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(Frames(items), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(ShownSelf(Child(rewards, "Tex_RendererSkin")));
    // The ticket has no picture of its own here: the renderer draws the skin it belongs to, 103,
    // and the label gives that skin's name.
    EXPECT_EQ(rewards->p_renderer()->p_skinCode(), 103);
    EXPECT_EQ(Text(rewards, "Label_GoodsName"), LocalizationDB::CharacterSkinName(103));

    // The gems: their icon and count, no skin view.
    dwtest::TapWidget(items[2], "Button");
    EXPECT_EQ(Frames(items), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(rewards->p_selectItem(), items[2]);
    EXPECT_FALSE(ShownSelf(Child(rewards, "Tex_RendererSkin")));
    // Either widget may carry the gem icon, so the check asks that one of them is shown and does
    // not fix which.
    EXPECT_TRUE(ShownSelf(Child(rewards, "Sprite_Goods")) || ShownSelf(Child(rewards, "Tex_Goods")));
    const Goods gems(GoodsType::ASSET, "GEM", 5);
    EXPECT_EQ(Text(rewards, "Label_GoodsName"),
              GoodsTexts::GetName(gems) + " " + LocalizationDB::StringFormat("{0}개", 5));

    // The premium tab selects its level item: the tag and its caption.
    dwtest::TapWidget(rewards, "Button_YV_Plus");
    // The tab shows another list, with four items instead of three, so the item pointers are
    // fetched again before they are compared.
    items = Items(rewards);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(Frames(items), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(ShownSelf(Child(rewards, "Sprite_Goods")));
    EXPECT_EQ(Child(rewards, "Sprite_Goods")->GetComponent<pf::ui::Sprite>()->SpriteName(), "Tag_Lv20");
    EXPECT_EQ(Text(rewards, "Label_GoodsName"), LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_REWARD_20LEVEL_01"));
    // Only the tab pressed carries the selection marker.
    EXPECT_TRUE(ShownSelf(rewards->transform()->Find("Button_YV_Plus/Selected")->gameObject()));
    EXPECT_FALSE(ShownSelf(rewards->transform()->Find("Button_YV/Selected")->gameObject()));
}

TEST_F(ZovuzaPassPreviewTest, OnATabletTheRendererIsScaledAndRaisedOnce) {
    // Has to be set before the page opens, since the renderer is adjusted on showing.
    ZuUIManager::Instance().set_p_isPadScreen(true);
    auto* rewards = Open<ZuUIL_ZovuzaPassPreviewPopup_Preview_3>(EPISODE, 3);
    ASSERT_NE(rewards, nullptr);
    pf::Transform* renderer = rewards->p_renderer()->transform();
    // Taken after the first showing, so it already includes the raise. If each showing raised the
    // renderer again, the height after the second would differ from it.
    const float y = renderer->LocalPosition().y;
    preview->ChangeView(4);
    preview->ChangeView(3);
    ZuUIManager::Instance().set_p_isPadScreen(false);
    // The scale must equal the constant after two showings, so it is set and not multiplied: a
    // factor applied twice would give its square.
    EXPECT_FLOAT_EQ(renderer->LocalScale().x, ZuUIL_ZovuzaPassPreviewPopup_Preview_3::PAD_SKIN_SIZE);
    EXPECT_FLOAT_EQ(renderer->LocalPosition().y, y) << "the second showing leaves the height as it is";
}

TEST_F(ZovuzaPassPreviewTest, EachPagePlaysItsStateFromTheStartAndLeavingResetsIt) {
    preview->SetData(std::any(EPISODE));
    pf::Animator* animator = preview->p_animator();
    ASSERT_NE(animator, nullptr);
    const char* states[] = {"Preview_01", "Preview_02", "Preview_03", "Preview_04"};
    for (int step = 1; step <= ZuUIL_ZovuzaPassPreviewPopup::PAGE_COUNT; ++step) {
        SCOPED_TRACE(step);
        preview->ChangeView(step);
        // Checked without running a frame, so ChangeView itself must put the animator in the
        // page's state. The step below then shows that the state really advances.
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(states[step - 1]));
        engine.Step(0.2f);
        EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
    }
    // Back to a page restarts its state.
    preview->ChangeView(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Preview_02"));
    // The earlier visit left page 2's state partly played, so a time of exactly 0 shows that it
    // was started again and not continued.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
    preview->Close();
    ASSERT_TRUE(StepUntil([&] { return !ShownSelf(preview->gameObject()); }));
    // Closing leaves the animator in its neutral state and not in the last page's.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Default"));
}

// ---------------------------------------------------------------- the start popup

TEST_F(ZovuzaPassArchiveTest, TheStartPopupOpensANewEpisodeOnlyWhileNoneRuns) {
    auto* popup = ZuUIPopupManager::Instance().p_zovuzaPassArchive();
    ASSERT_NE(popup, nullptr);
    // Episode 3 is one the server's pass table holds.
    popup->SetData(std::any(std::make_pair(Entry(3, std::nullopt, false), true)));
    ASSERT_TRUE(ShownSelf(popup->gameObject()));
    // The second value of the pair chooses the popup's form: true gives the start text and later
    // an add request, false the resume text and a status request.
    EXPECT_TRUE(popup->p_isFirst());
    EXPECT_EQ(Text(popup, "Label_Info"), "start");

    // The suite's server keeps every test's requests: count this test's.
    const int opened = Heard("/zovuza/pass/progress/add/");
    const int resumed = Heard("/zovuza/pass/progress/status/");
    ZuZovuzaPassManager::Instance().p_activeZovuzaPass = Progress(1, 0, Status::ACTIVE, 3);
    // Refused on the client as in the resume form: the box appears, the add count stays as it was
    // and the popup remains open.
    popup->OnClickButton();
    EXPECT_EQ(BoxesOf("SB_IP_32"), 1);
    EXPECT_EQ(Heard("/zovuza/pass/progress/add/"), opened);
    EXPECT_TRUE(ShownSelf(popup->gameObject()));

    ZuZovuzaPassManager::Instance().p_activeZovuzaPass.reset();
    popup->OnClickButton();
    ASSERT_TRUE(StepUntil([] { return ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_ZovuzaPass_Detail; }));
    EXPECT_EQ(Heard("/zovuza/pass/progress/add/"), opened + 1);
    // A first opening goes through the add request alone, so the count of status requests must not
    // have moved.
    EXPECT_EQ(Heard("/zovuza/pass/progress/status/"), resumed);
    ASSERT_TRUE(StepUntil([&] { return !ShownSelf(popup->gameObject()); }));
    ASSERT_TRUE(ZuZovuzaPassManager::Instance().p_activeZovuzaPass.has_value());
    EXPECT_EQ(ZuZovuzaPassManager::Instance().p_activeZovuzaPass->episode, 3);
}

TEST_F(ZovuzaPassArchiveTest, AFailedOpeningLeavesThePreviewAndTheStartPopupOpen) {
    // The server's pass table has no episode 2: it refuses to open it.
    int refused = 0;
    ZuFirebase::SetLineView([&refused](std::string_view text, dw::LogLevel level) {
        // Counts error lines that begin with this tag: find must give 0, so a line that only
        // mentions it further on is not counted.
        refused += level == dw::LogLevel::Error && text.find("[ZuZovuzaPassManager.RequestOpenEpisode]") == 0;
    });
    // Cleared however the test ends, so no later line reaches this frame.
    struct LineViewOff {
        // The view writes to a local counter through a reference. This object is declared after
        // the counter and so is destroyed before it, even when a fatal check leaves the test
        // early.
        ~LineViewOff() { ZuFirebase::SetLineView({}); }
    } lineViewOff;
    const auto refusals = [&] { return refused; };
    auto* preview = ZuUIPopupManager::Instance().p_zovuzaPassPreview();
    auto* start = ZuUIPopupManager::Instance().p_zovuzaPassArchive();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(start, nullptr);
    struct Case {
        const char* name;
        ZuUIPopup* popup;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"the guide page", preview,
         [&] {
             // Episode 2 is in the client's table, so the page and its button work as usual and
             // the refusal comes from the server alone.
             preview->SetData(std::any(std::int32_t{2}));
             preview->ChangeView(4);
             dynamic_cast<ZuUIL_ZovuzaPassPreviewPopup_Preview_4*>(preview->p_page(4))->OnClick_Btn_Open();
             box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
         }},
        {"the start popup", start,
         [&] {
             start->SetData(std::any(std::make_pair(Entry(2, std::nullopt, false), true)));
             start->OnClickButton();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases add to the same counter, so each waits for a rise above its own starting
        // value.
        const int before = refusals();
        c.open();
        ASSERT_TRUE(StepUntil([&] { return refusals() > before; }));
        // One more frame after the refusal, so that a popup closing or a scene changing late would
        // be seen by the checks below.
        engine.Step(0.02f);
        EXPECT_TRUE(ShownSelf(c.popup->gameObject()));
        EXPECT_NE(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_ZovuzaPass_Detail);
        EXPECT_FALSE(ZuZovuzaPassManager::Instance().p_activeZovuzaPass.has_value());
        // Each popup is closed before the next case, so the second one starts without the preview
        // still open.
        c.popup->Close();
        ASSERT_TRUE(StepUntil([&] { return !ShownSelf(c.popup->gameObject()); }));
    }
}

// ---------------------------------------------------------------- the shipped texts

// Every fixed key the archive, its popups and the preview look up has a text
// in the shipped database, so no screen shows a key.
TEST(ZovuzaPassArchiveTexts, TheShippedTextsHoldEveryFixedKeyOfTheArchiveAndPreview) {
    std::set<std::string> keys;
    std::istringstream lines(dwtest::ReadBundleFile("gametext/GameText.strings.bytes"));
    // A line's key is what stands before its first bar sign; lines without one are skipped. The
    // bar is searched for as a string, because it takes several bytes in the file's encoding.
    for (std::string line; std::getline(lines, line);)
        if (const auto bar = line.find("┃"); bar != std::string::npos) keys.insert(line.substr(0, bar));
    for (const char* key :
         {"SB_IP_01", "SB_IP_08", "SB_IP_26", "SB_IP_32", "SB_IP_33", "SB_IP_56", "ZOVUZAPASS_REVIEW_BTN_01",
          "ZOVUZAPASS_SP_02", "ZOVUZAPASS_SP_09", "ZOVUZAPASS_STORY_COLLECTION_01",
          "ZOVUZAPASS_PREVIEW_CHARACTER_BTN_01", "ZOVUZAPASS_PREVIEW_CHARACTER_TITLE_02",
          "ZOVUZAPASS_PURCHASE_YVPASS_01", "ZOVUZAPASS_PURCHASE_YVPASS_PLUS_01", "ZOVUZAPASS_FREE_01",
          "ZOVUZAPASS_PREVIEW_REWARD_20LEVEL_01", "ZOVUZAPASS_PREVIEW_GUIDE_BTN_01",
          "ZOVUZAPASS_PREVIEW_GUIDE_CAPTION_TITLE", "ZOVUZAPASS_PREVIEW_GUIDE_CAPTION_DESC",
          "ZOVUZAPASS_PREVIEW_GUIDE_01", "ZOVUZAPASS_PREVIEW_GUIDE_02", "ZOVUZAPASS_PREVIEW_GUIDE_03",
          "ZOVUZAPASS_PREVIEW_GUIDE_02_TOOLTIP", "ZOVUZAPASS_PREVIEW_GUIDE_03_TOOLTIP", "{0}일",
          "Lobby_LUI/Common/Free"})
        EXPECT_TRUE(keys.count(key)) << key;
}

} // namespace
