// A queued normal match played by keys end to end, the client binary with
// --battle-keys against the development server: the lobby's screens into
// the queue by taps, then on the battle screen the key bindings (the base
// file's, with the player's own copy moving the search to K): the map key
// opens the island map (a tap on area 2 moves there), K searches, the attack key fights the enemy the search met, the
// confirm key goes from the victory to the result, and on the result screen the confirm key asks to leave (the run
// answers the question OK) for the lobby. Read through the battle peer's log, the client's game log and the headless
// view's key hints.
//
// The run keeps a paced manual clock (--speed), as the other match roads
// do: the sockets' replies take real milliseconds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/BattlePeer.h"

namespace {

using e2e::ClientProcess;
using nlohmann::json;

class BattleKeysE2E : public e2e::RoadTest {
protected:
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        const json log = peer->Log();
        for (const auto& r : log["received"])
            if (r["message"].is_object() && r["message"].value("mtd", "") != "ping")
                methods.push_back(r["message"].value("mtd", ""));
        return methods;
    }

    // The road `scripts/run --road match-keys` plays: its peers, the player's
    // own bindings, its steps and options.
    const e2e::Road road{"match-keys"};
    std::unique_ptr<dwtest::BattlePeer> peer;
};

TEST_F(BattleKeysE2E, TheMapSearchAttackAndResultKeysPlayAMatchToTheLobby) {
    StartServer();
    road.LoadPeers(*server);
    peer = std::make_unique<dwtest::BattlePeer>(*server);
    // The player's copy of the bindings, as the PC settings page saves it:
    // only the search moves, every other action keeps the base file's keys.
    const json& own = road.Run(0)["files"][0];
    const std::filesystem::path prefs = std::filesystem::path(data.path()) / own["path"].get<std::string>();
    std::filesystem::create_directories(prefs.parent_path());
    std::ofstream(prefs) << own["json"].dump();
    std::vector<std::string> args = {"--server", Root(), "--data", data.path(), "--steps"};
    const std::vector<std::string> options = road.Args(0);
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
    args.insert(args.end(), {"--script", road.Steps(0)});
    ClientProcess client(args);
    ASSERT_TRUE(client.WaitFor("script: step 8 key K", 120)) << client.out();
    EXPECT_TRUE(client.WaitFor("script: step 14 key Return", 120)) << client.out();
    client.Finish(60);
    const std::string& out = client.out();
    EXPECT_EQ(road.Faults(0, out, *server), "") << Tail(out);
    EXPECT_NE(out.find("scene LobbyScene", out.find("script: step 14 key Return")), std::string::npos)
        << "the last confirm leaves for the lobby\n"
        << out;

    // The peer saw the move, the search and the attack in that order.
    const std::vector<std::string> methods = Methods();
    auto at = methods.begin();
    for (const char* m : {"shiftField", "search", "attackFieldCharacter"}) {
        at = std::find(at, methods.end(), m);
        EXPECT_NE(at, methods.end()) << m << " missing or out of order in " << json(methods).dump();
    }
    const json log = peer->Log();
    EXPECT_TRUE(log["mismatches"].empty()) << log["mismatches"].dump();
    EXPECT_NE(client.out().find("[BattleManager] fight NormalAttack against \"Moss\""), std::string::npos)
        << client.out();

    // The key hints name the base bindings: the plain screen's map key, and
    // in the fight its attack key.
    auto viewAfter = [&out](const std::string& step) {
        const std::size_t view = out.find("--- view:", out.find(step));
        return view == std::string::npos ? std::string() : out.substr(view, out.find("--- view:", view + 1) - view);
    };
    const std::string field = viewAfter("script: step 7 view");
    EXPECT_NE(field.find("map: Label \"M\""), std::string::npos) << field;
    const std::string fight = viewAfter("script: step 11 view");
    EXPECT_NE(fight.find("battle_attack: Label \"1\""), std::string::npos) << fight;
}

} // namespace
