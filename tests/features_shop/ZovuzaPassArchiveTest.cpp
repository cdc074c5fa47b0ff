// The season pass's entry screen and its resume popup, against the
// development server's pass state: the order and look of the entries, what a
// touch opens, the codex's episode opened at once, and the one-active-episode
// rule of the resume button.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/records/Goods.h"
#include "data/records/ProductRecords.h"
#include "data/records/ZovuzaPassRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ZovuzaPassDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassArchive.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassArchivePopup.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassDetail.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassStoryArchivePopup.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Duskwarden::Model::ZovuzaPassProgress;
using Status = Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;
using Box = dwtest::RecordingMessageBox;

constexpr std::int32_t S(Status status) { return static_cast<std::int32_t>(status); }

ZovuzaPassProgress Progress(int episode, int point, Status status, int daysLeft) {
    ZovuzaPassProgress p;
    p.episode = episode;
    p.point = point;
    p.status = S(status);
    p.expireDtm = pf::DateTime::Now().AddDays(daysLeft);
    return p;
}

bool ShownSelf(const pf::SceneObject* object) { return object && object->ActiveSelf(); }

class ZovuzaPassArchiveTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesShop();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        dwtest::CoreRoles().Resources().loadTemplateAsset = [](const std::string& name) {
            return pf::Resources::Load<pf::Template>(name);
        };
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<Box>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        // Episodes 1 to 4, each cleared at 100 points; a ticket for each.
        ZovuzaPassDB::Model pass;
        ProductDB::Model products;
        for (int episode = 1; episode <= 4; ++episode) {
            pass.zovuzaPass.push_back({episode, 1, 0, false, Goods(GoodsType::ASSET, "GOLD", 10), "2026.12"});
            pass.zovuzaPass.push_back({episode, 2, 100, false, Goods(GoodsType::ASSET, "GOLD", 10), "2026.12"});
            products.products.emplace_back("pass_" + std::to_string(episode),
                                           Goods(GoodsType::TICKET, "ZOVUZA_PASS_" + std::to_string(episode), 1));
        }
        GameDB::set_zovuzaPass(std::make_shared<ZovuzaPassDB>(std::move(pass)));
        GameDB::set_product(std::make_shared<ProductDB>(std::move(products)));
        LocalizationDB::LoadDB(SupportLanguage::Korean, {{"SB_IP_26", std::vector<std::string>(16, "resume")},
                                                         {"SB_IP_08", std::vector<std::string>(16, "start")}});
        ZuZovuzaPassManager::Instance().ClearCaching();
        ZuZovuzaPassManager::Instance().p_activeZovuzaPass.reset();
    }
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        ZuZovuzaPassManager::Instance().ClearCaching();
        ZuZovuzaPassManager::Instance().p_activeZovuzaPass.reset();
        LocalizationDB::ResetForTests();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        RestSessionTest::TearDown();
    }

    void ServerPass(const std::vector<ZovuzaPassProgress>& progress) {
        nlohmann::json body = {{"userNum", userNum}, {"progress", nlohmann::json::array()},
                               {"rewards", nlohmann::json::array()}};
        for (const ZovuzaPassProgress& p : progress) body["progress"].push_back(nlohmann::json::parse(pf::ToJson(p)));
        dwtest::DevControl(*server, "/_dev/zovuza_pass/state", body.dump());
    }
    int Heard(const std::string& prefix) {
        int n = 0;
        for (const auto& entry : nlohmann::json::parse(dwtest::DevControl(*server, "/_dev/requests")))
            n += entry.value("path", "").rfind(prefix, 0) == 0;
        return n;
    }
    ZuUIL_ZovuzaPassArchive* OpenArchive() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Archive, ZuE_UI_PART::None);
        engine.Step(0.02f);
        return ZuUIManager::Instance().p_zovuzaPassArchive();
    }
    // An entry item on its own, built from the registered template.
    ZuUIL_ZovuzaPassArchiveItem* Item() {
        pf::SceneObject* root = pf::SceneObject::Create("Item");
        ZuUIL_ZovuzaPassArchiveItem::BuildTemplate(*root);
        auto* item = root->GetComponent<ZuUIL_ZovuzaPassArchiveItem>();
        item->Init();
        return item;
    }
    static pf::SceneObject* Child(pf::Component* parent, const char* name) {
        return parent ? ZuObjectFinder::FindChild(parent->gameObject(), name) : nullptr;
    }
    static std::string Text(pf::Component* parent, const char* name) {
        pf::SceneObject* child = Child(parent, name);
        auto* label = child ? child->GetComponent<pf::ui::Label>() : nullptr;
        return label ? label->Text() : "<no label>";
    }
    int BoxesOf(const std::string& key) const {
        int n = 0;
        for (const auto& shown : box->shown) n += shown.message == key;
        return n;
    }
    static ZuArchiveItemInfo Entry(int episode, std::optional<ZovuzaPassProgress> progress, bool clear) {
        return {episode, Goods(GoodsType::TICKET, "ZOVUZA_PASS_" + std::to_string(episode), 1), std::move(progress),
                clear};
    }

    Box* box = nullptr;
};

TEST_F(ZovuzaPassArchiveTest, TheListIsNewestFirstWithThePlaceholderLast) {
    ServerPass({Progress(2, 50, Status::DISABLE, 10), Progress(4, 50, Status::ACTIVE, 10)});
    ZuUIL_ZovuzaPassArchive* archive = OpenArchive();
    ASSERT_NE(archive, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !archive->p_itemInfoList().empty(); }));
    const auto& list = archive->p_itemInfoList();
    ASSERT_EQ(list.size(), 5u);
    const int episodes[] = {4, 3, 2, 1, 0};
    const bool withProgress[] = {true, false, true, false, false};
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].episode, episodes[i]);
        EXPECT_EQ(list[i].progress.has_value(), withProgress[i]);
        EXPECT_EQ(list[i].ticket.has_value(), episodes[i] != 0);
        EXPECT_FALSE(list[i].isClear);
    }
    // The archive is where the pass screens return to, not the screen before it.
    EXPECT_EQ(ZuUIManager::Instance().p_reservationScene(), ZuE_UI_SCENE::None);
}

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
        ZuUIL_ZovuzaPassArchiveItem* item = Item();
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
    item->SetData(std::any(ZuArchiveItemInfo(0, std::nullopt, std::nullopt, false)));
    EXPECT_FALSE(ShownSelf(Child(item, "Condition")));
    EXPECT_FALSE(ShownSelf(Child(item, "Sprite_Expiration")));
    EXPECT_EQ(Text(item, "Label_Title"), "");
    EXPECT_FALSE(item->p_bindItemInfo().has_value());

    // Only the running episode is marked selected.
    ZuZovuzaPassManager::Instance().p_activeZovuzaPass = Progress(2, 0, Status::ACTIVE, 3);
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
    ASSERT_TRUE(StepUntil([&] { return !archive->p_itemInfoList().empty(); }));
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_ZovuzaPass_Archive);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    archive->SetWantShowEpisode(3);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Archive, ZuE_UI_PART::None);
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
    item->SetData(std::any(archive->p_itemInfoList()[1]));
    ASSERT_EQ(item->p_bindItemInfo()->episode, 3);
    item->OnClickItem();
    auto* popup = ZuUIPopupManager::Instance().p_zovuzaPassArchive();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(ShownSelf(popup->gameObject()));
    EXPECT_FALSE(popup->p_isFirst());
    EXPECT_EQ(Text(popup, "Label_Info"), "resume");

    // Another episode runs: refused before the server is asked.
    ZuZovuzaPassManager::Instance().p_activeZovuzaPass = Progress(1, 0, Status::ACTIVE, 3);
    popup->OnClickButton();
    EXPECT_EQ(BoxesOf("SB_IP_32"), 1);
    EXPECT_EQ(Heard("/zovuza/pass/progress/status/"), 0);
    EXPECT_TRUE(ShownSelf(popup->gameObject()));

    ZuZovuzaPassManager::Instance().p_activeZovuzaPass.reset();
    popup->OnClickButton();
    ASSERT_TRUE(StepUntil([] { return ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_ZovuzaPass_Detail; }));
    EXPECT_EQ(Heard("/zovuza/pass/progress/status/1"), 1);
    ASSERT_TRUE(StepUntil([&] { return !ShownSelf(popup->gameObject()); }));
}

TEST_F(ZovuzaPassArchiveTest, ThePopupClosesOnAnEntryWithoutTicketAndTouchesWithoutOneAreRefused) {
    auto* popup = ZuUIPopupManager::Instance().p_zovuzaPassArchive();
    ASSERT_NE(popup, nullptr);
    popup->SetData(std::any(std::make_pair(ZuArchiveItemInfo(2, std::nullopt, std::nullopt, false), false)));
    EXPECT_TRUE(StepUntil([&] { return !ShownSelf(popup->gameObject()); }));
    EXPECT_FALSE(popup->p_bindItemInfo().has_value());

    // The placeholder entry leads nowhere.
    ZuUIL_ZovuzaPassArchiveItem* item = Item();
    item->SetData(std::any(ZuArchiveItemInfo(0, std::nullopt, std::nullopt, false)));
    item->OnClickItem();
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::None);
}

} // namespace
