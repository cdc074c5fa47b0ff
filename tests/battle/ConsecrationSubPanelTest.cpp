// The consecration choice in the field-skill panel: which bag items it
// offers, the mark and confirm state as rows are tapped and the list
// rebuilt, what a confirm does with an item still held or gone meanwhile,
// and the frame each of the hosted choices sits in.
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
#include "battle/panels/ConsecrationSubPanel.h"
#include "battle/panels/GoSquirrelGoSubPanel.h"
#include "battle/panels/TransmogSubPanel.h"
#include "battle/panels/FieldSkillPanel.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/battle/SkillSubPanelScene.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

// This skill code keys the whole suite: the host is built with it, the panel opened by it, and the
// confirmed choice read back under it.
constexpr int kConsecration = 2033;
// Rows of content/metaData/item.json.
constexpr int kKitchenKnife = 101101; // weapon, first stat 12
// Neither a weapon nor a protector, like the whetstone below: both stand for bag items the list
// must leave out.
constexpr int kBandage = 401101;
constexpr int kWhetstone = 601101;
constexpr int kCottonShirt = 22001; // protector
constexpr int kLeatherQuiver = 25101; // protector (a bag slot)

// Drives the panel inside a hosted skill scene without a server. Show() fills the bag, opens the
// skill and keeps the panel in a member; the row, code and confirm helpers read that member, so
// they need a Show() first.
class ConsecrationSubPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.Build(engine, {kConsecration});
        // The text is repeated for all sixteen columns, so the language picked does not matter.
        // The "ATK" in the expected point line comes from here.
        LocalizationDB::LoadDB(SupportLanguage::Korean, {{"item_option_101", std::vector<std::string>(16, "ATK")}});
    }
    void TearDown() override {
        // The loaded texts are static and outlive the fixture; without the reset the next test
        // would still see them.
        LocalizationDB::ResetForTests();
        host.TearDown();
    }

    // Opens the skill on a bag of these items.
    ConsecrationSubPanel* Show(const std::vector<int>& bag) {
        // The bag is filled before the panel opens because the list is built from what is held at
        // that moment.
        host.Hold(bag);
        panel = host.Open<ConsecrationSubPanel>(kConsecration);
        return panel;
    }
    std::vector<ConsecrationSubPanelItem*> Rows() const {
        // The list comes back as an optional; an absent one is read as no rows, so callers can
        // compare sizes and codes directly.
        return panel->p_scrollView()->GetItemList<ConsecrationSubPanelItem>(true).value_or(
            std::vector<ConsecrationSubPanelItem*>{});
    }
    std::vector<int> ShownCodes() const {
        std::vector<int> codes;
        for (ConsecrationSubPanelItem* row : Rows()) codes.push_back(row->GetItemCode());
        return codes;
    }
    bool ConfirmEnabled() const {
        // The button's state is read from its collider, the part that takes taps. A button without
        // a collider counts as disabled.
        const auto* collider = panel->p_confirmButton()->gameObject()->GetComponent<pf::BoxCollider>();
        return collider && collider->Enabled();
    }
    // Goes through the row's own button, so the wiring from button to panel is tested too. Tests
    // that call OnClickItem on the panel skip that step.
    static void Tap(ConsecrationSubPanelItem* row) { row->gameObject()->GetComponent<ZuUIButton>()->OnClick(); }
    static std::string Text(ConsecrationSubPanelItem* row, const char* label) {
        return row->transform()->Find(label)->gameObject()->GetComponent<pf::ui::Label>()->Text();
    }

    pf::Engine engine;
    dwtest::SkillSubPanelScene host;
    // Bound to a member of host, so host has to stay declared above it.
    dwtest::BattleUiScene& scene = host.scene;
    ConsecrationSubPanel* panel = nullptr;
};

TEST_F(ConsecrationSubPanelTest, OffersTheWeaponsAndProtectorsOfTheBagInBagOrder) {
    ASSERT_NE(Show({kBandage, kKitchenKnife, kWhetstone, kCottonShirt, kLeatherQuiver}), nullptr);

    ASSERT_TRUE(host.Shown());
    // Of five items the bandage and the whetstone drop out, and the other three keep their order
    // in the bag.
    EXPECT_EQ(ShownCodes(), (std::vector<int>{kKitchenKnife, kCottonShirt, kLeatherQuiver}));
    // The option's text from SetUp followed by the knife's first stat, 12.
    EXPECT_EQ(Text(Rows()[0], "Point"), "ATK 12");
    for (ConsecrationSubPanelItem* row : Rows()) EXPECT_FALSE(row->IsSelected());
    EXPECT_FALSE(ConfirmEnabled());
}

TEST_F(ConsecrationSubPanelTest, AWeaponWithoutBaseStatsShowsAnEmptyPointLine) {
    constexpr int kBareKnife = 101199;
    nlohmann::json table = nlohmann::json::parse(dwtest::SubPanelContent("metaData/item.json"));
    // The loop runs over a copy of the rows because its body appends to the table's own array,
    // which could move the elements being iterated.
    for (const nlohmann::json& row : nlohmann::json(table["items"]))
        if (row["cod"] == kKitchenKnife) {
            // The same weapon under a new code and without its "prop" entry, so missing stats are
            // the one difference between the two knives.
            nlohmann::json bare = row;
            bare["cod"] = kBareKnife;
            bare.erase("prop");
            table["items"].push_back(bare);
        }
    // Has to happen before Show(), so that the list is built with the new code already in the
    // table.
    GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(table.dump())));

    ASSERT_NE(Show({kBareKnife, kKitchenKnife}), nullptr);
    ASSERT_EQ(ShownCodes(), (std::vector<int>{kBareKnife, kKitchenKnife}));
    EXPECT_EQ(Text(Rows()[0], "Point"), "");
    // The ordinary knife beside it shows that the empty line belongs to the bare row and is not a
    // failed text lookup.
    EXPECT_EQ(Text(Rows()[1], "Point"), "ATK 12");
}

TEST_F(ConsecrationSubPanelTest, ABagWithoutWeaponsOrProtectorsGivesAnEmptyListThatCannotBeConfirmed) {
    ASSERT_NE(Show({kBandage, kWhetstone}), nullptr);

    ASSERT_TRUE(host.Shown());
    EXPECT_TRUE(ShownCodes().empty());
    EXPECT_FALSE(ConfirmEnabled());
    // Called directly, past the disabled button. An option of 0 is also what a confirmed protector
    // leaves, so the panel still being shown is what proves that nothing was confirmed.
    panel->OnClickConfirmButton();
    EXPECT_EQ(host.host->GetOptionInt(kConsecration), 0);
    EXPECT_TRUE(host.Shown());
}

TEST_F(ConsecrationSubPanelTest, ATapMovesTheMarkAndAShowingAgainStartsUnselected) {
    ASSERT_NE(Show({kKitchenKnife, kCottonShirt}), nullptr);
    std::vector<ConsecrationSubPanelItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);

    Tap(rows[0]);
    EXPECT_TRUE(rows[0]->IsSelected());
    EXPECT_TRUE(ConfirmEnabled());
    Tap(rows[1]);
    EXPECT_FALSE(rows[0]->IsSelected());
    EXPECT_TRUE(rows[1]->IsSelected());

    host.Close();
    // The same panel object comes back, so an old selection could survive in it. The row marks,
    // the selected item and the confirm button are therefore each checked.
    EXPECT_EQ(Show({kKitchenKnife, kCottonShirt}), panel) << "the hidden panel is shown again";
    for (ConsecrationSubPanelItem* row : Rows()) EXPECT_FALSE(row->IsSelected());
    EXPECT_EQ(panel->p_selectItem(), nullptr);
    EXPECT_FALSE(ConfirmEnabled());
}

TEST_F(ConsecrationSubPanelTest, TheConfirmedItemsTopCategoryBecomesTheSkillsOptionAndClosesThePanel) {
    struct Case {
        int code;
        int option;
    };
    // The knife gives 3 and the shirt 0. As 0 is also the value before a confirm, the shirt's case
    // rests on the panel closing. The knife goes first so that its 3 would show if it carried over
    // into the second opening.
    for (const Case& c : {Case{kKitchenKnife, 3}, Case{kCottonShirt, 0}}) {
        SCOPED_TRACE(c.code);
        ASSERT_NE(Show({c.code}), nullptr);
        ASSERT_EQ(Rows().size(), 1u);
        EXPECT_EQ(host.host->GetOptionInt(kConsecration), 0) << "each opening starts without the int option";
        panel->OnClickItem(Rows()[0]);
        panel->OnClickConfirmButton();
        EXPECT_EQ(host.host->GetOptionInt(kConsecration), c.option);
        EXPECT_TRUE(host.ClosedAfterFadeOut());
        EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    }
}

TEST_F(ConsecrationSubPanelTest, AnItemGoneSinceTheListWasBuiltIsRefusedAndTheListBuiltAgain) {
    ASSERT_NE(Show({kKitchenKnife, kCottonShirt}), nullptr);
    panel->OnClickItem(Rows()[0]);
    // Replaces the bag behind the open panel, whose selected row still points at the knife.
    host.Hold({kCottonShirt});

    panel->OnClickConfirmButton();

    EXPECT_EQ(host.host->GetOptionInt(kConsecration), 0);
    EXPECT_TRUE(scene.LoggedError("fieldItem is Null"));
    ASSERT_TRUE(host.Shown());
    // The refusal keeps the panel open on a list built from the present bag. The mark goes with
    // the old rows, so the confirm button is disabled again.
    EXPECT_EQ(ShownCodes(), (std::vector<int>{kCottonShirt}));
    EXPECT_FALSE(ConfirmEnabled());
}

TEST_F(ConsecrationSubPanelTest, ClosesOutsideTheIdleState) {
    // The fight has to start before the panel opens, since the state is checked on opening. A
    // weapon is in the bag, so an empty list cannot be the reason for closing.
    scene.Fight(true);
    Show({kKitchenKnife});
    EXPECT_FALSE(host.Shown());
    EXPECT_TRUE(host.ClosedAfterFadeOut());
}

TEST_F(ConsecrationSubPanelTest, ClosesForASkillContextWithoutAnItemChoice) {
    auto& contexts = scene.session->player->characterSkillContextList;
    SkillData row;
    // Only the ids are set, so the context built from this row carries nothing that asks for an
    // item.
    row.id = row.skillId = kConsecration;
    contexts.clear();
    contexts.push_back(std::make_unique<CharacterSkillContext>(row, *scene.session->player));
    Show({kKitchenKnife});
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(host.Shown());
    EXPECT_TRUE(host.ClosedAfterFadeOut());
    // The bag holds a knife that would otherwise be listed; the panel closes without having
    // gathered it.
    EXPECT_TRUE(panel->p_infoList().empty());
}

// Each hosted choice sits in the frame its marker names, whose title (and,
// when shown, tooltip) the choice sets once its data is in place.
class SkillSubPanelFrameTest : public ::testing::Test {
protected:
    void TearDown() override { host.TearDown(); }

    pf::Engine engine;
    dwtest::SkillSubPanelScene host;
};

TEST_F(SkillSubPanelFrameTest, EachChoiceSetsTheTitleOfItsOwnFrame) {
    constexpr int kSquirrel = 2035, kTransmog = 2034;
    host.Build(engine, {kConsecration, kSquirrel, kTransmog});
    // The squirrel choice takes its found items as a boxed argument at opening, while the other
    // two open without one.
    const pf::Box found(std::vector<std::int32_t>{kCottonShirt});
    struct Case {
        int skill;
        ZuE_FrameType frame;
        // Each panel is a different template argument to Open, so the call is wrapped to let one
        // loop run all three.
        std::function<bool()> open; // true once the choice is shown
    };
    const std::vector<Case> cases = {
        {kConsecration, ZuE_FrameType::NORMAL, [&] { return host.Open<ConsecrationSubPanel>(kConsecration) != nullptr; }},
        {kSquirrel, ZuE_FrameType::FLAT, [&] { return host.Open<GoSquirrelGoSubPanel>(kSquirrel, found) != nullptr; }},
        {kTransmog, ZuE_FrameType::BIG,
         [&] {
             // The title follows the server's list, handed in as its reply would be.
             auto* transmog = host.Open<TransmogSubPanel>(kTransmog);
             // An empty list is enough to set the title. A panel that failed to open is left alone
             // here and reported by the returned false.
             if (transmog) transmog->SetData(std::vector<std::int32_t>{});
             return transmog != nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        ASSERT_TRUE(c.open());
        EXPECT_TRUE(host.Shown());
        EXPECT_TRUE(host.host->Frame(c.frame)->gameObject()->ActiveSelf());
        // For the first case this is "Skill_PanelTitle/2033". The code in the key makes the three
        // titles differ, so one set by the wrong choice is noticed.
        EXPECT_EQ(host.Title(c.frame), "Skill_PanelTitle/" + std::to_string(c.skill));
        // The cases share one host, so each has to close its choice before the next one opens.
        host.Close();
    }
}

// A confirm against the development server's battle peer: the HUD's button
// opens the choice, the choice goes out, and its reply requests the skill
// itself and leaves the blessing's flag for the cast effect.
class ConsecrationPeerTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        host.Build(engine, {kConsecration});
        dwtest::AnswerPingsAtOnce();
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        object->AddComponent<Ingame_Socket>();
        client = object->AddComponent<IngameClient>();
        engine.Step(0.016f);
        // The scenario is loaded before the client connects, so the peer already has its answers
        // when the first request arrives.
        peer.Load(nlohmann::json::parse(dwtest::SubPanelContent("battle/scenarios/subpanel-consecration.json")));
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        // The peer answers over a real connection, so the wait steps the engine in real time
        // instead of a fixed number of frames.
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return connected; }));
    }
    void TearDown() override {
        host.TearDown();
        pf::SetLogEcho(true);
    }

    pf::Engine engine;
    dwtest::SkillSubPanelScene host;
    dwtest::BattlePeer peer{*server};
    IngameClient* client = nullptr;
};

TEST_F(ConsecrationPeerTest, TheHudsButtonOpensTheChoiceAndTheConfirmSendsTheChosenItem) {
    host.Hold({kKitchenKnife, kCottonShirt});
    FieldSkillPanel::inst()->OpenForSkill(kConsecration);
    host.scene.Frames(2);
    // The cast also checks the type: a different sub panel gives null and stops the test at the
    // assertion.
    auto* panel = dynamic_cast<ConsecrationSubPanel*>(host.host->CurrentSubPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->p_infoList().size(), 2u);
    panel->OnClickItem(panel->p_scrollView()->GetItemList<ConsecrationSubPanelItem>(true)->at(0));
    panel->OnClickConfirmButton();

    // Read before any stepping, so the option is set by the confirm itself and not by the reply.
    EXPECT_EQ(host.host->GetOptionInt(kConsecration), 3) << "a weapon";
    // Both conditions are needed: two requests may have reached the peer while the client still
    // waits for the second reply, and the flag checked below comes from a reply.
    ASSERT_TRUE(dwtest::StepUntilReal(
        engine, [&] { return peer.Requests().size() >= 2u && client->PendingRequests().empty(); }))
        << testing::PrintToString(peer.RequestMethods());
    EXPECT_TRUE(host.ClosedAfterFadeOut());
    EXPECT_EQ(peer.RequestMethods(), (std::vector<std::string>{"selectUseItemForSkill", "useFieldSkill"}));
    // The request names the held item by its field code, "fi-" and 101101 here, and not by the
    // bare item number.
    EXPECT_EQ(peer.Requests().front()["prm"]["itemCode"], "fi-101101");
    EXPECT_TRUE(host.host->GetOptionBool(kConsecration)) << "the reply's upgradeEquipment";
    EXPECT_TRUE(peer.Log()["mismatches"].empty()) << peer.Log()["mismatches"].dump();
}

} // namespace
