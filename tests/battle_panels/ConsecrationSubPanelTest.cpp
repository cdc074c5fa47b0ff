// The consecration panel on the battle scene: which bag items it offers,
// the mark and confirm state as rows are tapped and the list rebuilt, and
// what a confirm does with an item still held or gone meanwhile.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/panels/ConsecrationSubPanel.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Files.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/connection/facade/Ingame_Socket.h"
#include "tests/battle_panels/BattleUiFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::FieldItem;

// Fills a player's bag, opens the consecration panel on it, marks a row and confirms, then looks
// at what the panel hands on. Show builds the rows from the bag, and a confirm needs the marked
// item to be in the bag still before it passes on the option and closes. The first fixture
// replaces the panel's addOptionParam with a recorder and needs no connection; the second leaves
// it alone and watches the requests that reach a battle peer. The data tables are global, so each
// TearDown clears the ones its SetUp loaded.
constexpr int kConsecration = 2033;
// Rows of content/metaData/item.json.
constexpr int kKitchenKnife = 101101; // weapon, first stat 12
// This and the whetstone are neither weapon nor protector, so the panel must leave them out.
constexpr int kBandage = 401101;
constexpr int kWhetstone = 601101;
constexpr int kCottonShirt = 22001; // protector
constexpr int kLeatherQuiver = 25101; // protector (a bag slot)

std::string Content(const std::string& path) {
    return pf::Files::ReadAllText(std::string(DW_SOURCE_DIR) + "/content/" + path);
}

// fieldItemCode is derived from the item code, so Stack(22001) carries "fi-22001" each time, and a
// bag rebuilt with the same code holds the same identifier.
FieldItem Stack(int code) {
    FieldItem item;
    item.item = code;
    item.quantity = 1;
    item.fieldItemCode = "fi-" + std::to_string(code);
    return item;
}

class ConsecrationSubPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build(engine);
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(Content("metaData/item.json"))));
        // All 16 entries hold the same text, so the label reads "ATK" whichever of them the
        // language picks.
        LocalizationDB::LoadDB(SupportLanguage::Korean, {{"item_option_101", std::vector<std::string>(16, "ATK")}});
        SkillData row;
        row.id = row.skillId = kConsecration;
        // The skill goes into the player's own contexts before any test calls Show with its id.
        auto& list = scene.session->player->characterSkillContextList;
        list.push_back(CharacterSkillContextFactory::Create(row, *scene.session->player));
        pf::SceneObject* object = dw::CoreHooks::Get().loadInstantiate("ConsecrationSubPanel");
        ASSERT_NE(object, nullptr);
        panel = object->GetComponent<ConsecrationSubPanel>();
        // Records the skill and option in place of sending them, so `options` stays empty when a
        // confirm is refused.
        panel->addOptionParam = [this](int skillId, int option) { options.emplace_back(skillId, option); };
    }
    void TearDown() override {
        GameDB::set_item(nullptr);
        LocalizationDB::ResetForTests();
        scene.TearDown();
    }

    // Replaces the whole bag without telling the panel, so a test can make the rows already built
    // differ from what the player holds.
    void Hold(std::vector<int> codes) const {
        auto& bag = scene.session->player->inventory->FieldItems;
        bag.clear();
        for (int code : codes) bag.push_back(Stack(code));
    }
    std::vector<ConsecrationSubPanelItem*> Rows() const {
        return panel->p_scrollView()->GetItemList<ConsecrationSubPanelItem>(true).value_or(
            std::vector<ConsecrationSubPanelItem*>{});
    }
    std::vector<int> ShownCodes() const {
        std::vector<int> codes;
        for (ConsecrationSubPanelItem* row : Rows()) codes.push_back(row->GetItemCode());
        return codes;
    }
    bool ConfirmEnabled() const {
        // Whether the button can be pressed is read from its collider; a button without a collider
        // counts as disabled.
        const auto* collider = panel->p_confirmButton()->gameObject()->GetComponent<pf::BoxCollider>();
        return collider && collider->Enabled();
    }
    static void Tap(ConsecrationSubPanelItem* row) { row->gameObject()->GetComponent<ZuUIButton>()->OnClick(); }
    static std::string Text(ConsecrationSubPanelItem* row, const char* label) {
        return row->transform()->Find(label)->gameObject()->GetComponent<pf::ui::Label>()->Text();
    }

    pf::Engine engine;
    dwtest::BattleUiScene scene;
    ConsecrationSubPanel* panel = nullptr;
    std::vector<std::pair<int, int>> options;
};

TEST_F(ConsecrationSubPanelTest, OffersTheWeaponsAndProtectorsOfTheBagInBagOrder) {
    Hold({kBandage, kKitchenKnife, kWhetstone, kCottonShirt, kLeatherQuiver});
    panel->Show(kConsecration);

    ASSERT_TRUE(panel->IsOpen());
    EXPECT_EQ(ShownCodes(), (std::vector<int>{kKitchenKnife, kCottonShirt, kLeatherQuiver}));
    // The localized option name followed by the knife's first stat: "ATK" from SetUp and 12 from
    // the item table.
    EXPECT_EQ(Text(Rows()[0], "Point"), "ATK 12");
    for (ConsecrationSubPanelItem* row : Rows()) EXPECT_FALSE(row->IsSelected());
    EXPECT_FALSE(ConfirmEnabled());
}

TEST_F(ConsecrationSubPanelTest, ABagWithoutWeaponsOrProtectorsGivesAnEmptyListThatCannotBeConfirmed) {
    Hold({kBandage, kWhetstone});
    panel->Show(kConsecration);

    ASSERT_TRUE(panel->IsOpen());
    EXPECT_TRUE(ShownCodes().empty());
    EXPECT_FALSE(ConfirmEnabled());
    // Calls the handler directly, past the disabled collider, to show that it refuses by itself
    // when no row is marked: nothing is recorded and the panel stays open.
    panel->OnClickConfirmButton();
    EXPECT_TRUE(options.empty());
    EXPECT_TRUE(panel->IsOpen());
}

TEST_F(ConsecrationSubPanelTest, ATapMovesTheMarkAndAShowingAgainStartsUnselected) {
    Hold({kKitchenKnife, kCottonShirt});
    panel->Show(kConsecration);
    std::vector<ConsecrationSubPanelItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);

    Tap(rows[0]);
    EXPECT_TRUE(rows[0]->IsSelected());
    EXPECT_TRUE(ConfirmEnabled());
    Tap(rows[1]);
    EXPECT_FALSE(rows[0]->IsSelected());
    EXPECT_TRUE(rows[1]->IsSelected());

    panel->Close();
    panel->Show(kConsecration);
    for (ConsecrationSubPanelItem* row : Rows()) EXPECT_FALSE(row->IsSelected());
    EXPECT_EQ(panel->p_selectItem(), nullptr);
    EXPECT_FALSE(ConfirmEnabled());
}

TEST_F(ConsecrationSubPanelTest, TheConfirmedItemsTopCategoryBecomesTheSkillsOption) {
    struct Case {
        int code;
        int option;
    };
    // The knife, a weapon, gives 3 and the shirt, a protector, gives 0, so the first round expects
    // the single pair {2033, 3}. A confirm closes the panel, so each round clears the record and
    // shows the panel again on a bag of one item.
    for (const Case& c : {Case{kKitchenKnife, 3}, Case{kCottonShirt, 0}}) {
        SCOPED_TRACE(c.code);
        options.clear();
        Hold({c.code});
        panel->Show(kConsecration);
        ASSERT_EQ(Rows().size(), 1u);
        panel->OnClickItem(Rows()[0]);
        panel->OnClickConfirmButton();
        EXPECT_EQ(options, (std::vector<std::pair<int, int>>{{kConsecration, c.option}}));
        EXPECT_FALSE(panel->IsOpen());
    }
}

TEST_F(ConsecrationSubPanelTest, AnItemGoneSinceTheListWasBuiltIsRefusedAndTheListBuiltAgain) {
    Hold({kKitchenKnife, kCottonShirt});
    panel->Show(kConsecration);
    panel->OnClickItem(Rows()[0]);
    // The knife leaves the bag while its row is still marked in the open panel.
    Hold({kCottonShirt});

    panel->OnClickConfirmButton();

    EXPECT_TRUE(options.empty());
    EXPECT_TRUE(scene.LoggedError("fieldItem is Null"));
    ASSERT_TRUE(panel->IsOpen());
    // The refused confirm drops the mark and rebuilds from the current bag, so the shirt alone is
    // left and the button stays disabled until a new choice.
    EXPECT_EQ(ShownCodes(), (std::vector<int>{kCottonShirt}));
    EXPECT_FALSE(ConfirmEnabled());
}

TEST_F(ConsecrationSubPanelTest, ClosesOutsideTheIdleState) {
    Hold({kKitchenKnife});
    // The fight is set before Show, so the panel ends up closed even though the bag has a weapon
    // to offer.
    scene.Fight(true);
    panel->Show(kConsecration);
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(ConsecrationSubPanelTest, ClosesForASkillWithoutAnItemChoice) {
    Hold({kKitchenKnife});
    // Id 2034 has no entry in the player's skill contexts, so the knife in the bag makes no
    // difference.
    panel->Show(kConsecration + 1);
    EXPECT_FALSE(panel->IsOpen());
}


// A confirm against the development server's battle peer: the choice goes
// out, and its reply requests the skill itself.
class ConsecrationPeerTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        scene.Build(engine);
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(Content("metaData/item.json"))));
        SkillDB::Model skills;
        SkillData row;
        row.id = row.skillId = kConsecration;
        // This fixture also loads a skill table, with the skill marked as a FIELD skill, because
        // the reply to the choice leads to a useFieldSkill request.
        row.skillType = Duskwarden::Model::SkillType::FIELD;
        skills.skillData.push_back(row);
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
        scene.session->player->characterSkillContextList.push_back(
            CharacterSkillContextFactory::Create(row, *scene.session->player));
        panel = dw::CoreHooks::Get().loadInstantiate("ConsecrationSubPanel")->GetComponent<ConsecrationSubPanel>();
        dwtest::AnswerPingsAtOnce();
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        object->AddComponent<Ingame_Socket>();
        client = object->AddComponent<IngameClient>();
        engine.Step(0.016f);
        peer.Load(nlohmann::json::parse(Content("battle/scenarios/subpanel-consecration.json")));
        bool connected = false;
        // The callback sets a local variable by reference, and SetUp waits for it before
        // returning.
        client->Connect(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return connected; }));
    }
    void TearDown() override {
        GameDB::set_item(nullptr);
        GameDB::set_skill(nullptr);
        scene.TearDown();
        pf::SetLogEcho(true);
    }

    pf::Engine engine;
    dwtest::BattleUiScene scene;
    dwtest::BattlePeer peer{*server};
    IngameClient* client = nullptr;
    ConsecrationSubPanel* panel = nullptr;
};

TEST_F(ConsecrationPeerTest, TheConfirmSendsTheChosenItemAndItsReplyUsesTheSkill) {
    scene.session->player->inventory->FieldItems = {Stack(kKitchenKnife), Stack(kCottonShirt)};
    panel->Show(kConsecration);
    ASSERT_EQ(panel->p_infoList().size(), 2u);
    // Rows follow the bag's order, so index 1 is the cotton shirt.
    panel->OnClickItem(panel->p_scrollView()->GetItemList<ConsecrationSubPanelItem>(true)->at(1));
    panel->OnClickConfirmButton();

    EXPECT_FALSE(panel->IsOpen());
    // Both conditions are needed. The second request follows from the first one's reply, so the
    // pending list alone could be empty too early, and the count alone could be met before the
    // second reply is in. If the wait fails, the methods received so far are printed.
    ASSERT_TRUE(dwtest::StepUntilReal(
        engine, [&] { return peer.Requests().size() >= 2u && client->PendingRequests().empty(); }))
        << testing::PrintToString(peer.RequestMethods());
    EXPECT_EQ(peer.RequestMethods(), (std::vector<std::string>{"selectUseItemForSkill", "useFieldSkill"}));
    EXPECT_TRUE(peer.Log()["mismatches"].empty()) << peer.Log()["mismatches"].dump();
}

} // namespace
