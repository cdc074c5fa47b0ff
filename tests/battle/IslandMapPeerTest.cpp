// The island map against the development server's battle peer: a tap on an
// area sends "shiftField" with its code and the reply moves the player; the
// location reply places the computer players on the map.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/config/ModelEnums.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Files.h"
#include "platform/lib/Json.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/BattleUiFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/base/ButtonProperty.h"

namespace {

std::string IslandMapPeerContent(const std::string& path) {
    return pf::Files::ReadAllText(std::string(DW_SOURCE_DIR) + "/content/" + path);
}

// Runs the real client, facade and map against a peer built on the suite's server, so each test
// waits in real time for an answer instead of calling a handler itself. The session is prepared
// first, the map opens on it, and the connection comes last.
class IslandMapPeerTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        scene.Build(engine);
        GameDB::set_fieldType(
            std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(IslandMapPeerContent("metaData/field.json")), nullptr));
        GameContext& game = *scene.session->game;
        game.mapType = Duskwarden::Model::MapType::TARSEL;
        game.ResetFieldInformation();
        // Not 0, because step 0 draws every area as restricted whatever its own status is. The
        // push test also waits for this 1 to become 2.
        game.restrictionFieldStep = 1;
        scene.session->player->currentFieldType = 2;
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        facade = object->AddComponent<Ingame_Socket>();
        client = object->AddComponent<IngameClient>();
        pf::SceneObject* root = pf::SceneObject::Create("Ingame_MiniMap");
        Ingame_MiniMap::BuildTemplate(*root);
        map = root->GetComponent<Ingame_MiniMap>();
        map->openPopup();
        engine.Step(0.016f);

        peer.LoadSample("map-moves");
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        // A fatal failure here keeps the test body from running, so no test acts on a client that
        // is not connected.
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return connected; }));
    }
    void TearDown() override {
        GameDB::Clear();
        scene.TearDown();
        pf::SetLogEcho(true);
    }
    // `requests` is a running total for the test, not the number since the last call. Both
    // conditions are needed: the count alone is met when a request arrives, before its reply is
    // handled, and an empty pending list alone is also true before anything was sent.
    bool Answered(std::size_t requests) {
        return dwtest::StepUntilReal(engine, [&] {
            return peer.Requests().size() >= requests && client->PendingRequests().empty();
        });
    }

    pf::Engine engine;
    dwtest::BattleUiScene scene;
    dwtest::BattlePeer peer{*server};
    Ingame_Socket* facade = nullptr;
    IngameClient* client = nullptr;
    Ingame_MiniMap* map = nullptr;
};

// The restricted tap comes first and gets no wait of its own. If it had sent anything, the exact
// method list after the second tap would hold two entries.
TEST_F(IslandMapPeerTest, ATapSendsTheAreaAndTheReplyMovesThePlayer) {
    ButtonProperty restricted;
    restricted.optionNumber = 11;
    scene.session->game->fieldInformation.SetFieldInfo(11, Duskwarden::Model::FieldStatus::Ban, 1);
    map->OnClickPlace(restricted);
    EXPECT_TRUE(map->IsOpened());

    ButtonProperty tap;
    tap.optionNumber = 21;
    map->OnClickPlace(tap);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(peer.RequestMethods(), std::vector<std::string>{"shiftField"}) << "the restricted area sent nothing";
    EXPECT_TRUE(peer.Log()["mismatches"].empty()) << peer.Log()["mismatches"].dump();
    EXPECT_EQ(scene.session->player->currentFieldType, 21);
    ASSERT_NE(MoveMapEffect::Live(), nullptr);
    EXPECT_TRUE(MoveMapEffect::Live()->IsRunningMoveEffect());
    // The player has moved by now, but the map may take a moment to go; ten steps give it 0.16 s
    // to close.
    for (int i = 0; i < 10; ++i) engine.Step(0.016f);
    EXPECT_FALSE(map->IsOpened());
}

TEST_F(IslandMapPeerTest, APushedRestrictionRedrawsTheAreas) {
    facade->Notification(Duskwarden::Model::PlayMode::NORMAL, false);
    facade->Ready([](bool) {});
    // The step arrives as a push, not as a reply, so the wait looks at the session's step instead
    // of counting requests.
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return scene.session->game->GetRestrictionFieldStep() == 2; }));
    for (int i = 0; i < 3; ++i) engine.Step(0.016f);
    const auto& areas = map->p_CurrentFieldStatus();
    EXPECT_TRUE(areas.at(11).Ban->ActiveSelf()) << "restricted for good";
    EXPECT_TRUE(areas.at(21).Warning->ActiveSelf());
    EXPECT_FALSE(areas.at(1).MapImg->IsGray());
    // rfind from position 0 can only match at the very start, so npos means the error does not
    // begin with the map's tag. Errors with another tag are let through.
    for (const std::string& error : scene.errors) EXPECT_EQ(error.rfind("[Ingame_MiniMap", 0), std::string::npos) << error;
}

TEST_F(IslandMapPeerTest, TheLocationReplyShowsAComputerPlayersFace) {
    facade->FindEverythingLocation(Duskwarden::Model::VarietyLocation::PublicMark);
    ASSERT_TRUE(Answered(1));
    for (int i = 0; i < 3; ++i) engine.Step(0.016f);
    ASSERT_NE(map->AiMark(11), nullptr);
    EXPECT_FLOAT_EQ(map->AiMark(11)->Alpha(), 1.f);
}

} // namespace
