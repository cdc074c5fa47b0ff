// The squirrel skill's found items in the field-skill panel: the list it
// makes of the skill's reply, the row selection, and against the
// development server's battle peer each take reply, the skill's own reply
// opening the list and a refused take keeping it open.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/GoSquirrelGoSubPanel.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/PlayerContext.h"
#include "data/tables/SkillDB.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Box.h"
#include "platform/lib/DateTime.h"
#include "tests/battle/SkillSubPanelScene.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

// Opens the squirrel skill's sub-panel with a boxed list of item codes, reads its rows back and
// taps them as a player would. FoundItemsScene holds the helpers, and both fixtures build it on
// their own engine. One fixture hands results straight to the panel; the other connects a client
// to a scripted peer and steps in real time until replies are applied. The row helpers read the
// stored panel pointer, so Show must run first, or the test must set the pointer itself when a
// server reply opens the list.
constexpr int kGoSquirrelGo = 2035;
// Rows of content/metaData/item.json.
constexpr int kFoundItemsSubPanelKitchenKnife = 101101;
constexpr int kFoundItemsSubPanelCottonShirt = 22001;
constexpr int kFoundItemsSubPanelBread = 31007;


using Codes = std::vector<std::int32_t>;

// The found items as the skill's reply hands them to the field-skill panel.
pf::Box Found(Codes codes) { return pf::Box(std::move(codes)); }

// Held as a member rather than inherited, so fixtures with different base classes can share it.
// Build comes before any other call, and panel stays null until Show or a test sets it.
struct FoundItemsScene {
    void Build(pf::Engine& engine) { host.Build(engine, {kGoSquirrelGo}); }
    void TearDown() {
        // The localization table is global; without the reset, texts loaded by one test would
        // reach the next.
        LocalizationDB::ResetForTests();
        host.TearDown();
    }
    GoSquirrelGoSubPanel* Show(Codes codes) {
        // Stored before it is returned, because Rows follows this pointer without a check. That is
        // why callers assert the result before they read rows.
        panel = host.Open<GoSquirrelGoSubPanel>(kGoSquirrelGo, Found(std::move(codes)));
        return panel;
    }
    std::vector<GoSquirrelGoSubPanelItem*> Rows() const {
        // A missing list counts as no rows, so a size check reports 0.
        return panel->p_scrollView()->GetItemList<GoSquirrelGoSubPanelItem>(true).value_or(
            std::vector<GoSquirrelGoSubPanelItem*>{});
    }
    std::vector<int> ShownCodes() const {
        std::vector<int> codes;
        for (GoSquirrelGoSubPanelItem* row : Rows()) codes.push_back(row->p_bindItemId());
        return codes;
    }
    static void Tap(pf::Component* under, const char* path = nullptr) {
        // Without a path the component's own object is tapped, with one the named child, as in
        // Tap(row, "ConfirmButton"). The result of Find is followed unchecked, so the path must
        // exist.
        pf::SceneObject* target = path ? under->transform()->Find(path)->gameObject() : under->gameObject();
        auto* button = target->GetComponent<ZuUIButton>();
        // A fatal assertion leaves this function only: the failure is recorded, but the calling
        // test goes on.
        ASSERT_NE(button, nullptr);
        // Taps of a test come faster than the button's guard against double taps.
        button->_time = pf::DateTime::MinValue;
        button->OnClick();
    }
    static bool ConfirmShown(GoSquirrelGoSubPanelItem* row) {
        return row->transform()->Find("ConfirmButton")->gameObject()->ActiveSelf();
    }

    dwtest::SkillSubPanelScene host;
    // Refers into host, so host must be declared first. A copied FoundItemsScene would still refer
    // to the scene of the original.
    dwtest::BattleUiScene& scene = host.scene;
    GoSquirrelGoSubPanel* panel = nullptr;
};

class FoundItemsSubPanelTest : public ::testing::Test {
protected:
    void SetUp() override { found.Build(engine); }
    void TearDown() override { found.TearDown(); }

    // Declared before found, so it is destroyed after it and the scene never outlives its engine.
    pf::Engine engine;
    FoundItemsScene found;
};

TEST_F(FoundItemsSubPanelTest, RepeatedCodesAreShownOnceInFirstSeenOrder) {
    // Five codes give three rows. The expected order 31007, 22001, 101101 is neither rising nor
    // falling, so a sorted list would fail the comparison.
    ASSERT_NE(found.Show({kFoundItemsSubPanelBread, kFoundItemsSubPanelCottonShirt, kFoundItemsSubPanelBread, kFoundItemsSubPanelKitchenKnife, kFoundItemsSubPanelCottonShirt}), nullptr);

    ASSERT_TRUE(found.host.Shown());
    EXPECT_EQ(found.ShownCodes(), (std::vector<int>{kFoundItemsSubPanelBread, kFoundItemsSubPanelCottonShirt, kFoundItemsSubPanelKitchenKnife}));
    // A fresh list has no selection, and therefore no take button until a row is tapped.
    for (GoSquirrelGoSubPanelItem* row : found.Rows()) {
        EXPECT_FALSE(row->p_isSelected());
        EXPECT_FALSE(FoundItemsScene::ConfirmShown(row));
    }
}

TEST_F(FoundItemsSubPanelTest, ResultDataThatIsNotAListOfCodesIsLoggedAndClosesThePanel) {
    // Nothing, a single code, a text and a list with the wrong element type. The last one matters
    // because a box is matched by its exact type: 64-bit codes are refused although their values
    // would fit.
    const struct {
        pf::Box data;
        const char* typeName;
    } cases[] = {
        {pf::Box(), "null"},
        {pf::Box(std::int32_t{kFoundItemsSubPanelBread}), "System.Int32"},
        {pf::Box(std::to_string(kFoundItemsSubPanelBread)), "System.String"},
        {pf::Box(std::vector<std::int64_t>{kFoundItemsSubPanelBread, kFoundItemsSubPanelCottonShirt}), "std.vector<long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeName);
        // Cleared for each case, so the message found below belongs to this case and not to an
        // earlier one.
        found.scene.errors.clear();
        // Opened through the host directly, because Show can box nothing but a list of codes.
        GoSquirrelGoSubPanel* panel = found.host.Open<GoSquirrelGoSubPanel>(kGoSquirrelGo, c.data);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(found.host.Shown());
        EXPECT_TRUE(found.host.ClosedAfterFadeOut());
        EXPECT_TRUE(found.scene.LoggedError(std::string("resultData is not a list of item codes || resultData = ") +
                                            c.typeName));
        EXPECT_TRUE(panel->p_itemCodes().empty()) << "no row can be taken";
    }
    // The same sub-panel takes a list at the next opening.
    ASSERT_NE(found.Show({kFoundItemsSubPanelBread}), nullptr);
    EXPECT_TRUE(found.host.Shown());
    EXPECT_EQ(found.ShownCodes(), std::vector<int>{kFoundItemsSubPanelBread});
}

TEST_F(FoundItemsSubPanelTest, ATapShowsTheMarkAndTheTakeButtonOnThatRowOnly) {
    ASSERT_NE(found.Show({kFoundItemsSubPanelBread, kFoundItemsSubPanelCottonShirt}), nullptr);
    std::vector<GoSquirrelGoSubPanelItem*> rows = found.Rows();
    ASSERT_EQ(rows.size(), 2u);

    for (int tapped : {0, 1}) {
        SCOPED_TRACE(tapped);
        FoundItemsScene::Tap(rows[tapped]);
        // Both rows are checked after each tap. The second tap follows without any reset, so row 0
        // must lose its mark and its button when row 1 is tapped.
        for (int i : {0, 1}) {
            EXPECT_EQ(rows[i]->p_isSelected(), i == tapped);
            EXPECT_EQ(FoundItemsScene::ConfirmShown(rows[i]), i == tapped);
        }
    }
}

TEST_F(FoundItemsSubPanelTest, TheFrameShowsTheSquirrelSkillsPanelTitleOnly) {
    ASSERT_NE(found.Show({kFoundItemsSubPanelBread}), nullptr);
    PlayerContext& player = *found.scene.session->player;
    // The row carries nothing but its id, so the id alone decides which labels come back.
    const auto context = [&](int id) {
        SkillData row;
        row.id = row.skillId = id;
        return CharacterSkillContextFactory::Create(row, player);
    };
    EXPECT_EQ(found.panel->GetLabelSet(context(kGoSquirrelGo).get()),
              (FieldSkillLabelSet{"Skill_PanelTitle/2035", ""}));
    // Another skill and a missing context both give the empty label set, so null is a valid
    // argument here.
    EXPECT_EQ(found.panel->GetLabelSet(context(2033).get()), FieldSkillLabelSet{});
    EXPECT_EQ(found.panel->GetLabelSet(nullptr), FieldSkillLabelSet{});
}

// The squirrel skill against the development server's battle peer.
class FoundItemsTakeTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        found.Build(engine);
        // Sixteen equal columns give the same English line whichever of them the lookup reads.
        LocalizationDB::LoadDB(SupportLanguage::Korean,
                               {{"인벤토리가 가득 찼어", std::vector<std::string>(16, "The bag is full")}});
        found.scene.session->eventManager->OnActionLog.Subscribe(
            [this](AllLogType, const std::string& text, const std::string&) { actionLog.push_back(text); });
        dwtest::AnswerPingsAtOnce();
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        facade = object->AddComponent<Ingame_Socket>();
        client = object->AddComponent<IngameClient>();
        engine.Step(0.016f);
    }
    void Connect(const char* scenario) {
        // Loaded before connecting, so the peer has its answers ready when the first request
        // arrives.
        peer.Load(nlohmann::json::parse(dwtest::SubPanelContent(std::string("battle/scenarios/") + scenario)));
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return connected; }));
    }
    void TearDown() override {
        found.TearDown();
        pf::SetLogEcho(true);
    }
    bool Answered(std::size_t requests) {
        // Both conditions are needed. The count shows that the peer has received the request, and
        // the empty pending list that the client has dealt with the reply. The pending list alone
        // would also be empty before anything was sent. The count is a total for the peer, not a
        // number of new requests.
        return dwtest::StepUntilReal(
            engine, [&] { return peer.Requests().size() >= requests && client->PendingRequests().empty(); });
    }
    // Taps the row and its take button; true once the reply is applied.
    bool Take(GoSquirrelGoSubPanelItem* row, std::size_t requestsSoFar) {
        // The order matters: selecting the row brings up the button that the second tap presses.
        FoundItemsScene::Tap(row);
        FoundItemsScene::Tap(row, "ConfirmButton");
        // Waits for this take's own request: after one earlier request, the total to reach is 2.
        return Answered(requestsSoFar + 1);
    }

    pf::Engine engine;
    FoundItemsScene found;
    // Initialised when the fixture is constructed, before SetUp, so the suite's server must exist
    // by then.
    dwtest::BattlePeer peer{*server};
    Ingame_Socket* facade = nullptr;
    IngameClient* client = nullptr;
    std::vector<std::string> actionLog;
};

TEST_F(FoundItemsTakeTest, EveryReplyClosesThePanelAndAFullBagSaysSo) {
    Connect("subpanel-found-items.json");
    // The remembered count stays at 1 through all three replies: the first fills a box, and the
    // later ones neither add to it nor empty it.
    const struct {
        const char* what;
        int code;
        bool fullBagLine;
        int rememberedBoxes; // filled boxes after the reply
    } replies[] = {
        {"NO_AVAILABLE_SLOT with a remembered item", kFoundItemsSubPanelCottonShirt, true, 1},
        {"NONE", kFoundItemsSubPanelBread, false, 1},
        {"SUCCESS", kFoundItemsSubPanelKitchenKnife, false, 1},
    };
    // The peer keeps every request of the test, so the total grows from case to case and the third
    // take waits for 3.
    std::size_t sent = 0;
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.what);
        actionLog.clear();
        ASSERT_NE(found.Show({reply.code}), nullptr);
        ASSERT_EQ(found.Rows().size(), 1u);
        ASSERT_TRUE(Take(found.Rows()[0], sent));
        ++sent;
        EXPECT_EQ(peer.Requests().back()["prm"]["selectItemId"], reply.code);
        EXPECT_FALSE(found.host.Shown());
        EXPECT_TRUE(found.host.ClosedAfterFadeOut());
        // Compares the whole log, so with a full bag this line must be the only entry.
        EXPECT_EQ(actionLog == std::vector<std::string>{"The bag is full"}, reply.fullBagLine);
        EXPECT_EQ(Ingame_RememberBox::inst()->curCount, reply.rememberedBoxes);
        found.scene.Frames(1);
    }
    EXPECT_TRUE(found.scene.Logged("inventoryAddResult is None"));
    EXPECT_TRUE(peer.Log()["mismatches"].empty());
}

TEST_F(FoundItemsTakeTest, TheSkillsReplyOpensTheListAndAnItemGoneMeanwhileKeepsItOpen) {
    Connect("subpanel-found-items-skill.json");
    facade->UseFieldSkill(kGoSquirrelGo);
    ASSERT_TRUE(Answered(1));
    found.scene.Frames(2);
    // The reply opened this list, not Show, so the pointer that Rows and ShownCodes read is set by
    // hand. The cast gives null if a different sub-panel is current, and the next assertion
    // catches that.
    found.panel = dynamic_cast<GoSquirrelGoSubPanel*>(found.host.host->CurrentSubPanel());
    ASSERT_NE(found.panel, nullptr);
    ASSERT_TRUE(found.host.Shown());
    ASSERT_EQ(found.ShownCodes(), (std::vector<int>{kFoundItemsSubPanelBread, kFoundItemsSubPanelCottonShirt}));

    // The server answers the bread with "no such item" (4017).
    ASSERT_TRUE(Take(found.Rows()[0], 1));
    found.scene.Frames(1);
    EXPECT_TRUE(found.host.Shown()) << "another item can still be taken";
    EXPECT_TRUE(found.scene.Logged("아이템이 존재하지 않습니다."));

    // Two requests have gone out by now, the skill and the refused take, so this one waits for the
    // third. The refused bread still holds row 0, which leaves the shirt at row 1.
    ASSERT_TRUE(Take(found.Rows()[1], 2));
    found.scene.Frames(1);
    EXPECT_TRUE(found.host.ClosedAfterFadeOut());
    EXPECT_EQ(peer.RequestMethods(), (std::vector<std::string>{"useFieldSkill", "selectPaintItem", "selectPaintItem"}));
    // Request 0 is the skill itself, so the takes start at index 1.
    EXPECT_EQ(peer.Requests()[1]["prm"]["selectItemId"], kFoundItemsSubPanelBread);
    EXPECT_EQ(peer.Requests()[2]["prm"]["selectItemId"], kFoundItemsSubPanelCottonShirt);
    EXPECT_TRUE(peer.Log()["mismatches"].empty()) << peer.Log()["mismatches"].dump();
}

} // namespace
