// The squirrel skill's found-items panel: the list it makes of the skill's
// reply, the row selection, and each take reply from the development
// server's battle peer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/facade/Ingame_Socket.h"
#include "battle/panels/GoSquirrelGoSubPanel.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/PlayerContext.h"
#include "data/tables/SkillDB.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/Hooks.h"
#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Files.h"
#include "platform/lib/Json.h"
#include "tests/battle_panels/BattleUiFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

// Gives the found-items panel lists of item codes, taps its rows, and checks what it shows and
// what it asks of the server. FoundItemsScene holds the setup and helpers that both fixtures
// share; the first fixture works on the panel alone, and the second adds a connected client and a
// battle peer that answers from a scenario file. Taking an item needs two taps, since a row's take
// button is hidden until the row is selected, and the reply then closes the panel.
constexpr int kGoSquirrelGo = 2035;
// Rows of content/metaData/item.json.
constexpr int kKitchenKnife = 101101;
constexpr int kCottonShirt = 22001;
constexpr int kBread = 31007;

std::string Content(const std::string& path) {
    return pf::Files::ReadAllText(std::string(DW_SOURCE_DIR) + "/content/" + path);
}

// The panel made from its template on the battle scene, with the item table.
struct FoundItemsScene {
    void Build(pf::Engine& engine) {
        scene.Build(engine);
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(Content("metaData/item.json"))));
        pf::SceneObject* object = dw::CoreHooks::Get().loadInstantiate("GoSquirrelPanel");
        ASSERT_NE(object, nullptr);
        panel = object->GetComponent<GoSquirrelGoSubPanel>();
    }
    void TearDown() {
        GameDB::set_item(nullptr);
        LocalizationDB::ResetForTests();
        scene.TearDown();
    }
    std::vector<GoSquirrelGoSubPanelItem*> Rows() const {
        return panel->p_scrollView()->GetItemList<GoSquirrelGoSubPanelItem>(true).value_or(
            std::vector<GoSquirrelGoSubPanelItem*>{});
    }
    std::vector<int> ShownCodes() const {
        std::vector<int> codes;
        for (GoSquirrelGoSubPanelItem* row : Rows()) codes.push_back(row->p_bindItemId());
        return codes;
    }
    // Without a path the tap goes to the component's own object, with one to the child of that
    // name. It returns void because ASSERT_NE can only stand in a void function.
    static void Tap(pf::Component* under, const char* path = nullptr) {
        pf::SceneObject* target = path ? under->transform()->Find(path)->gameObject() : under->gameObject();
        auto* button = target->GetComponent<ZuUIButton>();
        ASSERT_NE(button, nullptr);
        // Taps of a test come faster than the button's guard against double taps.
        button->_time = pf::DateTime::MinValue;
        button->OnClick();
    }
    static bool ConfirmShown(GoSquirrelGoSubPanelItem* row) {
        return row->transform()->Find("ConfirmButton")->gameObject()->ActiveSelf();
    }

    dwtest::BattleUiScene scene;
    GoSquirrelGoSubPanel* panel = nullptr;
};

class FoundItemsSubPanelTest : public ::testing::Test {
protected:
    void SetUp() override { found.Build(engine); }
    void TearDown() override { found.TearDown(); }

    // Declared before `found`, so the engine is destroyed after it.
    pf::Engine engine;
    FoundItemsScene found;
};

TEST_F(FoundItemsSubPanelTest, RepeatedCodesAreShownOnceInFirstSeenOrder) {
    // Five codes with two repeats: the second bread and the second shirt are dropped, which leaves
    // 31007, 22001, 101101 in the order of first appearance.
    found.panel->Show(kGoSquirrelGo, std::vector<std::int32_t>{kBread, kCottonShirt, kBread, kKitchenKnife, kCottonShirt});

    ASSERT_TRUE(found.panel->IsOpen());
    EXPECT_EQ(found.ShownCodes(), (std::vector<int>{kBread, kCottonShirt, kKitchenKnife}));
    for (GoSquirrelGoSubPanelItem* row : found.Rows()) {
        EXPECT_FALSE(row->p_isSelected());
        EXPECT_FALSE(FoundItemsScene::ConfirmShown(row));
    }
}

TEST_F(FoundItemsSubPanelTest, DataThatIsNotAListOfCodesClosesThePanel) {
    // An empty box, a single code outside a list, and a code as text: a valid item code is not
    // enough, the data has to be a list of integers.
    for (const pf::Box& data : {pf::Box(), pf::Box(std::int32_t{kBread}), pf::Box("22001")}) {
        found.panel->Show(kGoSquirrelGo, data);
        EXPECT_FALSE(found.panel->IsOpen());
    }
    // Read once after the three rounds, so it shows that the message was logged but not by which
    // of them.
    EXPECT_TRUE(found.scene.LoggedError("resultData is not a list of item codes"));
}

TEST_F(FoundItemsSubPanelTest, ATapShowsTheMarkAndTheTakeButtonOnThatRowOnly) {
    found.panel->Show(kGoSquirrelGo, std::vector<std::int32_t>{kBread, kCottonShirt});
    std::vector<GoSquirrelGoSubPanelItem*> rows = found.Rows();
    ASSERT_EQ(rows.size(), 2u);

    // The second round starts with row 0 still selected, so it also shows that the mark and the
    // button leave the old row.
    for (int tapped : {0, 1}) {
        SCOPED_TRACE(tapped);
        FoundItemsScene::Tap(rows[tapped]);
        for (int i : {0, 1}) {
            EXPECT_EQ(rows[i]->p_isSelected(), i == tapped);
            EXPECT_EQ(FoundItemsScene::ConfirmShown(rows[i]), i == tapped);
        }
    }
}

TEST_F(FoundItemsSubPanelTest, TheFrameShowsTheSquirrelSkillsPanelTitleOnly) {
    PlayerContext& player = *found.scene.session->player;
    const auto context = [&](int id) {
        SkillData row;
        row.id = row.skillId = id;
        return CharacterSkillContextFactory::Create(row, player);
    };
    // The first label is "Skill_PanelTitle/" followed by the skill id, and the second is empty.
    // Another skill, such as 2033, or a null context gives two empty strings.
    EXPECT_EQ(GoSquirrelGoSubPanel::GetLabelSet(context(kGoSquirrelGo).get()),
              (std::pair<std::string, std::string>{"Skill_PanelTitle/2035", ""}));
    EXPECT_EQ(GoSquirrelGoSubPanel::GetLabelSet(context(2033).get()), (std::pair<std::string, std::string>{}));
    EXPECT_EQ(GoSquirrelGoSubPanel::GetLabelSet(nullptr), (std::pair<std::string, std::string>{}));
}

// Each take reply of the peer, in the scenario's order.
class FoundItemsTakeTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        found.Build(engine);
        // The key is the text looked up for a full bag. Its 16 entries are alike, so the log line
        // reads the same whichever of them is picked.
        LocalizationDB::LoadDB(SupportLanguage::Korean,
                               {{"인벤토리가 가득 찼어", std::vector<std::string>(16, "The bag is full")}});
        found.scene.session->eventManager->OnActionLog.Subscribe(
            [this](AllLogType, const std::string& text, const std::string&) { actionLog.push_back(text); });
        dwtest::AnswerPingsAtOnce();
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        facade = object->AddComponent<Ingame_Socket>();
        client = object->AddComponent<IngameClient>();
        engine.Step(0.016f);
        peer.Load(nlohmann::json::parse(Content("battle/scenarios/subpanel-found-items.json")));
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return connected; }));
    }
    void TearDown() override {
        found.TearDown();
        pf::SetLogEcho(true);
    }
    // Opens the panel on one code and takes it; true once the reply is applied.
    bool Take(int code, std::size_t requestsSoFar) {
        // The list is given to the panel directly, so no skill request goes out and the take is
        // the next request the test causes.
        found.panel->Show(kGoSquirrelGo, std::vector<std::int32_t>{code});
        std::vector<GoSquirrelGoSubPanelItem*> rows = found.Rows();
        if (rows.size() != 1u) return false;
        FoundItemsScene::Tap(rows[0]);
        FoundItemsScene::Tap(rows[0], "ConfirmButton");
        // `requestsSoFar` is the count before this take: with 1 given, the wait needs a second
        // request and then an empty pending list. Without the count, the requests of an earlier
        // take would satisfy the wait before the new one arrived.
        return dwtest::StepUntilReal(
            engine, [&] { return peer.Requests().size() > requestsSoFar && client->PendingRequests().empty(); });
    }

    pf::Engine engine;
    FoundItemsScene found;
    dwtest::BattlePeer peer{*server};
    Ingame_Socket* facade = nullptr;
    IngameClient* client = nullptr;
    std::vector<std::string> actionLog;
};

TEST_F(FoundItemsTakeTest, EveryReplyClosesThePanelAndAFullBagSaysSo) {
    // The order of these entries must match the order of the scenario's replies. The first reply
    // fills one remember box, and the count stays 1 afterwards, because the box is not emptied
    // between rounds and the later replies add none.
    const struct {
        const char* what;
        int code;
        bool fullBagLine;
        int rememberedBoxes; // filled boxes after the reply
    } replies[] = {
        {"NO_AVAILABLE_SLOT with a remembered item", kCottonShirt, true, 1},
        {"NONE", kBread, false, 1},
        {"SUCCESS", kKitchenKnife, false, 1},
    };
    std::size_t sent = 0;
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.what);
        // Cleared each round, so the full-bag line left by the first reply cannot pass for one
        // from a later reply.
        actionLog.clear();
        ASSERT_TRUE(Take(reply.code, sent));
        ++sent;
        EXPECT_EQ(peer.Requests().back()["prm"]["selectItemId"], reply.code);
        EXPECT_FALSE(found.panel->IsOpen());
        // Compares two bools: where no full-bag line is expected, the log merely has to differ
        // from exactly that one line, so other entries are allowed.
        EXPECT_EQ(actionLog == std::vector<std::string>{"The bag is full"}, reply.fullBagLine);
        EXPECT_EQ(Ingame_RememberBox::inst()->curCount, reply.rememberedBoxes);
    }
    EXPECT_TRUE(found.scene.Logged("inventoryAddResult is None"));
    EXPECT_TRUE(peer.Log()["mismatches"].empty());
}

} // namespace
