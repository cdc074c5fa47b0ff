// The field skill panel against the development server's battle peer: the
// turret's gun and area reach "selectRobotField", the weapon evolution asks
// "checkEvolutionCondition" before a row can be chosen and then sends
// "evolutionFieldItem", and replies leave their option and result data on
// the panel. Openings the panel refuses send nothing.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/CallOfCadmusSubPanel.h"
#include "battle/panels/FieldSkillPanel.h"
#include "battle/panels/FieldSkillPanelMinimap.h"
#include "battle/panels/RobotSubPanel.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "data/model/Inventory.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Files.h"
#include "platform/lib/Json.h"
#include "tests/battle/BattleUiFixture.h"
#include "tests/battle/FieldSkillFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using namespace dwtest::fieldskill;
using nlohmann::json;

constexpr int kNearArea = 21; // a neighbour of area 1 in the sample areas

// Reads from the source tree through DW_SOURCE_DIR, so the tests use the repository's own content
// files and do not depend on the working directory.
std::string Content(const std::string& path) {
    return pf::Files::ReadAllText(std::string(DW_SOURCE_DIR) + "/content/" + path);
}

// Joins a battle UI scene, which holds the player and the panel, to a client talking to the battle
// peer. A test loads a scenario with Connect, gives the player items with Hold or Equip, opens the
// panel with OpenFor and then reads what the peer received. Connect has to come before anything
// that sends a request.
class FieldSkillPeerTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        scene.Build(engine);
        dwtest::AnswerPingsAtOnce();
        PlayerContext& player = *scene.session->player;
        // The choice of skills matters to the refusal test. TRANSMOG is left out, so its opening
        // fails for want of a context, while PEACEMAKER is included, so its opening gets past that
        // check and fails for want of a sub-panel.
        for (const SkillData& row : LoadTables({Skill::CALL_OF_CADMUS, Skill::ACTIVATE_TURRET, Skill::CONSECRATION,
                                                Skill::GO_SQUIRREL_GO, Skill::PEACEMAKER}))
            player.characterSkillContextList.push_back(CharacterSkillContextFactory::Create(row, player));
        // The minimap needs the field table to know the areas. GameDB is static, so TearDown
        // clears it again to keep the table out of later tests.
        GameDB::set_fieldType(
            std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(Content("metaData/field.json")), nullptr));
        GameContext& game = *scene.session->game;
        game.mapType = Duskwarden::Model::MapType::TARSEL;
        game.ResetFieldInformation();
        // Area 1 is the starting point that makes kNearArea a neighbour, which the turret test
        // relies on when it taps that field.
        player.currentFieldType = 1;
        // Hold and Equip dereference the inventory and the equipment without a check, so both must
        // exist before a test body runs.
        if (!player.equipments) player.equipments = std::make_shared<Duskwarden::Model::Equipments>();
        if (!player.inventory) player.inventory = std::make_shared<Duskwarden::Model::Inventory>();
        panel = FieldSkillPanel::inst();
        ASSERT_NE(panel, nullptr);
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        facade = object->AddComponent<Ingame_Socket>();
        client = object->AddComponent<IngameClient>();
    }
    void TearDown() override {
        GameDB::Clear();
        scene.TearDown();
        pf::SetLogEcho(true);
    }
    void Connect(const json& scenario) {
        // The scenario is in place before the client connects, so the peer can answer from the
        // first request on.
        peer.Load(scenario);
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return connected; }));
    }
    static json Sample(const std::string& name) {
        return json::parse(Content("battle/scenarios/" + name + ".json"));
    }
    // Both conditions are needed. When one request is sent only after the reply to another, the
    // pending list can be empty in between, so the count guards against stopping early; the empty
    // list then shows that the last reply has arrived too.
    bool Answered(std::size_t requests) {
        return dwtest::StepUntilReal(engine, [&] {
            return peer.Requests().size() >= requests && client->PendingRequests().empty();
        });
    }
    // The instance code is derived from the item code: 790021 becomes "fi-790021", the form that
    // the requests carry and the tests compare. Holding the same code twice would give two entries
    // with one instance code.
    void Hold(int code) const {
        Duskwarden::Model::FieldItem item;
        item.fieldItemCode = "fi-" + std::to_string(code);
        item.item = code;
        item.quantity = 1;
        scene.session->player->inventory->FieldItems.push_back(item);
    }
    // Assigns the weapon slot, so a second call replaces the first weapon. The instance code is
    // the same fixed text whatever the item.
    void Equip(int code) const {
        Duskwarden::Model::FieldItem weapon;
        weapon.fieldItemCode = "fi-weapon";
        weapon.item = code;
        weapon.quantity = 1;
        scene.session->player->equipments->equips[kWeaponSlot] = weapon;
    }
    // As the HUD's field-skill button does; then the fade-in ends.
    void OpenFor(Skill skill) const {
        FieldSkillPanel::inst()->OpenForSkill(static_cast<int>(skill));
        // Steps frame by frame until the fade ends, with a cap of 200 so that a fade that never
        // finishes fails the test instead of hanging it. A refused opening passes through here as
        // well.
        for (int frame = 0; frame < 200 && panel->IsFading(); ++frame) scene.Frames(1);
        scene.Frames(2);
    }
    json Mismatches() const { return peer.Log()["mismatches"]; }

    // Members are destroyed in reverse order, so the engine, declared first, outlives the scene
    // and the peer that follow it.
    pf::Engine engine;
    dwtest::BattleUiScene scene;
    dwtest::BattlePeer peer{*server};
    FieldSkillPanel* panel = nullptr;
    Ingame_Socket* facade = nullptr;
    IngameClient* client = nullptr;
};

// Follows one use of the skill from the taps to the wire: an item slot, then an area, then the
// confirm button. The panel sends the choice first and the use of the skill second.
TEST_F(FieldSkillPeerTest, TheTurretSendsTheChosenGunAndAreaThenUsesTheSkill) {
    Connect(Sample("fieldskill-turret"));
    Hold(kBlade);
    Hold(kGun);
    OpenFor(Skill::ACTIVATE_TURRET);
    auto* turret = dynamic_cast<RobotSubPanel*>(panel->CurrentSubPanel());
    ASSERT_NE(turret, nullptr);
    ASSERT_NE(turret->items[0]->Item(), nullptr);
    turret->items[0]->itemButton->Tap();
    FieldSkillPanelField* area = turret->minimap->Field(kNearArea);
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(area->gameObject()->ActiveSelf()) << "a neighbour of the player's area";
    area->button->Tap();
    // The button accepts a tap only once an item and an area are chosen. Checking it first tells a
    // refused tap from a lost request.
    ASSERT_TRUE(turret->confirmButton->isColliderEnabled());
    turret->confirmButton->Tap();

    // One tap on confirm leads to two requests, so the wait is for two.
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(peer.RequestMethods(), (std::vector<std::string>{"selectRobotField", "useFieldSkill"}));
    // The first request is the one with the choice; its parameters must name the tapped area and
    // the instance code of the held item, not the bare item code.
    const json request = peer.Requests().front()["prm"];
    EXPECT_EQ(request["typeCode"], kNearArea);
    EXPECT_EQ(request["itemCode"], "fi-790021");
    EXPECT_TRUE(Mismatches().empty()) << Mismatches().dump();
    // The panel closes by itself after the use, and the second gives its fade-out time to finish.
    scene.Seconds(1.f);
    EXPECT_FALSE(panel->IsOpened());
}

TEST_F(FieldSkillPeerTest, AnEvolutionRowIsChosenOnlyAfterTheServerAgrees) {
    Connect(Sample("fieldskill-evolution"));
    Equip(kOneTarget);
    OpenFor(Skill::CALL_OF_CADMUS);
    auto* evolution = dynamic_cast<CallOfCadmusSubPanel*>(panel->CurrentSubPanel());
    ASSERT_NE(evolution, nullptr);
    OvikTweenButton& select = *evolution->itemList[0]->selectButton;
    // The row starts without a working button. It becomes tappable when the reply to
    // checkEvolutionCondition arrives, which takes real time over the socket, so this waits on the
    // state and not on a number of frames.
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return select.isColliderEnabled(); }));
    // Opening the panel has sent the check and nothing else; the evolution itself goes out only
    // after the tap below.
    EXPECT_EQ(peer.RequestMethods(), std::vector<std::string>{"checkEvolutionCondition"});

    select.Tap();
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(peer.RequestMethods().back(), "evolutionFieldItem");
    EXPECT_EQ(peer.Requests().back()["prm"]["childItemCode"], kTargetA);
    EXPECT_TRUE(Mismatches().empty()) << Mismatches().dump();
    // The reply to the evolution leaves the chosen target on the panel as text, so the numeric
    // code is converted before comparing.
    EXPECT_EQ(panel->GetOptionParam(), std::vector<std::string>{std::to_string(kTargetA)});
    scene.Seconds(1.f);
    EXPECT_FALSE(panel->IsOpened());
}

TEST_F(FieldSkillPeerTest, ARefusedEvolutionLeavesTheRowUnselectable) {
    json scenario = Sample("fieldskill-evolution");
    // Changes one field of the sample reply and keeps the rest, so the refusal is the only
    // difference from the test above.
    scenario["methods"]["checkEvolutionCondition"]["rst"]["isEvolution"] = false;
    Connect(scenario);
    Equip(kOneTarget);
    OpenFor(Skill::CALL_OF_CADMUS);
    auto* evolution = dynamic_cast<CallOfCadmusSubPanel*>(panel->CurrentSubPanel());
    ASSERT_NE(evolution, nullptr);
    // The reply must have arrived before the button is checked. Otherwise a disabled button would
    // prove nothing, as the row is also disabled while the check is under way.
    ASSERT_TRUE(Answered(1));
    scene.Frames(3);
    OvikTweenButton& select = *evolution->itemList[0]->selectButton;
    EXPECT_FALSE(select.isColliderEnabled());
    // A tap on the disabled button must go nowhere: the list of requests below still holds the
    // check alone, and the panel stays open.
    select.Tap();
    scene.Frames(3);
    EXPECT_EQ(peer.RequestMethods(), std::vector<std::string>{"checkEvolutionCondition"});
    EXPECT_TRUE(panel->IsOpened());
}

TEST_F(FieldSkillPeerTest, RepliesLeaveTheirOptionAndResultDataOnThePanel) {
    Connect(Sample("fieldskill-results"));
    // The consecration's item choice; the skill itself is used after it.
    facade->SelectUseItemForSkill(0, static_cast<int>(Skill::CONSECRATION), "fi-790021", {});
    // One call to the facade, two requests: the item choice and then the use of the skill.
    ASSERT_TRUE(Answered(2));
    EXPECT_TRUE(panel->GetOptionBool(Skill::CONSECRATION)) << "the reply's upgradeEquipment";

    facade->UseFieldSkill(static_cast<int>(Skill::GO_SQUIRREL_GO));
    ASSERT_TRUE(Answered(3));
    EXPECT_TRUE(Mismatches().empty()) << Mismatches().dump();
    // The panel was never opened here. The binding comes from the handling of this skill's use, so
    // a result can be matched to its skill when the panel opens later.
    EXPECT_EQ(panel->BindSkill(), Skill::GO_SQUIRREL_GO);
    // The result data can hold different types, so it is asked for as the list this skill returns,
    // and a null pointer means that it holds no such list.
    const auto* found = panel->ResultData().TryValue<std::vector<std::int32_t>>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, (std::vector<std::int32_t>{790011, 790012}));
    EXPECT_TRUE(panel->GetOptionBool(Skill::CONSECRATION)) << "a bool option lasts the battle";
}

TEST_F(FieldSkillPeerTest, RefusedOpeningsAreLoggedAndSendNothing) {
    Connect(Sample("fieldskill-evolution"));
    Equip(kOneTarget);
    // With a weapon equipped and a gun held, none of the refusals below can be put down to an
    // empty inventory.
    Hold(kGun);
    struct Case {
        const char* what;
        Skill skill;
        const char* missingTemplate;
        const char* message;
    };
    const Case cases[] = {
        {"a skill the player does not have", Skill::TRANSMOG, nullptr, "skillContext is Null"},
        {"a skill no sub-panel serves", Skill::PEACEMAKER, nullptr, "ZuFieldSkillPanelAttribute"},
        {"a sub-panel template the content lacks", Skill::ACTIVATE_TURRET, "RobotSubPanel",
         "_currentOpenSubPanel is Null"},
    };
    // Keeps the fixture's own loader. Each case wraps this one and not the previous wrapper, so a
    // template missing in one case is served again in the next.
    const auto serve = dwtest::CoreRoles().Resources().loadInstantiate;
    for (const Case& c : cases) {
        const std::string missing = c.missingTemplate ? c.missingTemplate : "";
        // Both captures are copies, because the loader is stored in the shared roles and outlives
        // the loop variable it was made from.
        dwtest::CoreRoles().Resources().loadInstantiate = [serve,
                                                           missing](const std::string& name) -> pf::SceneObject* {
            return name == missing ? nullptr : serve(name);
        };
        // Messages pile up across cases; clearing them ties each check to its own opening.
        scene.lines.clear();
        OpenFor(c.skill);
        EXPECT_TRUE(scene.Logged(c.message)) << c.what;
        EXPECT_FALSE(panel->IsOpened()) << c.what;
    }
    // Puts the plain loader back, so the last case's missing template does not carry on past the
    // loop.
    dwtest::CoreRoles().Resources().loadInstantiate = serve;
    // A request that goes: everything the cases sent would have come before it.
    facade->CheckEvolutionCondition(kOneTarget, kTargetA, {});
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(peer.RequestMethods(), std::vector<std::string>{"checkEvolutionCondition"});
}

} // namespace
