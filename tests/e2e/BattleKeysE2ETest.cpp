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

#include "platform/lib/HttpTransport.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/BattlePeer.h"

namespace {

using e2e::ClientProcess;
using nlohmann::json;

constexpr const char* kBattleKeysSpeed = "6";
constexpr long kBattleKeysFrames = 4500;

const std::string kBattleKeysSteps =
    "tap Btn_GameReady when log LobbyData Request - Complete; tap Btn_ClassicGame; tap Btn_NomalMode;"
    "tap Btn_Main_01;"
    // The battle screen: the map key (M) once the intro has ended.
    "key M when log [IntroEffect.Clear];"
    "tap Map/2 when shows Ingame_MiniMap/Map/2;"
    // The player's search key (K) in the new area, the attack key (1) once the
    // search has met the enemy and the fight's screen has taken keys (it
    // takes none for its first 0.12 s).
    "view when log [MoveMapEffect] arrived in area 2;"
    "key K;"
    "view when log [BattleManager] fight; wait 0.5; view; key Alpha1;"
    // The victory's confirm (Return), then the result screen's, which asks
    // to leave.
    "key Return when shows GameWinEffect/GameWin/btn_off;"
    "key Return when shows Ingame_Result/Panel/btn_end";

class BattleKeysE2E : public e2e::RoadTest {
protected:
    bool LoadMatching(const json& scenario) {
        pf::HttpRequest request;
        request.method = "POST";
        request.url = server->url("/_dev/matching/scenario");
        request.body = scenario.dump();
        request.contentType = "application/json";
        request.totalTimeoutMs = 10'000;
        const pf::HttpResult result = pf::HttpTransportPool::Perform(request);
        if (result.status == 200) return true;
        why = "the development server has no matchmaking peer (" + std::to_string(result.status) + ")";
        return false;
    }
    static json Matched() {
        return {{"methods",
                 {{"EnterMatching",
                   {{"push",
                     {{{"mtd", "MatchingComplete"},
                       {"prm", {{"roomKey", "room-1"}, {"host", "$battleWs"}}},
                       {"afterMs", 50}}}}}}}}};
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        const json log = peer->Log();
        for (const auto& r : log["received"])
            if (r["message"].is_object() && r["message"].value("mtd", "") != "ping")
                methods.push_back(r["message"].value("mtd", ""));
        return methods;
    }

    std::unique_ptr<dwtest::BattlePeer> peer;
    std::string why;
};

TEST_F(BattleKeysE2E, TheMapSearchAttackAndResultKeysPlayAMatchToTheLobby) {
    StartServer();
    peer = std::make_unique<dwtest::BattlePeer>(*server);
    peer->LoadSample("match-normal");
    if (!LoadMatching(Matched())) GTEST_SKIP() << why;
    // The player's copy of the bindings, as the PC settings page saves it:
    // only the search moves, every other action keeps the base file's keys.
    const std::filesystem::path prefs = std::filesystem::path(data.path()) / "persistent";
    std::filesystem::create_directories(prefs);
    std::ofstream(prefs / "PlayerPrefs.json") << json{{"string", {{"keySetting", "BASIC_SEARCH=K,\n"}}}}.dump();
    std::vector<std::string> args = {"--server",
                                     Root(),
                                     "--data",
                                     data.path(),
                                     "--speed",
                                     kBattleKeysSpeed,
                                     "--steps",
                                     "-v",
                                     "--view",
                                     "end",
                                     "--battle-keys",
                                     "--frames",
                                     std::to_string(kBattleKeysFrames)};
    args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
    args.insert(args.end(), {"--script-steps", kBattleKeysSteps});
    ClientProcess client(args);
    ASSERT_TRUE(client.WaitFor("script: step 8 key K", 120)) << client.out();
    EXPECT_TRUE(client.WaitFor("script: step 14 key Return", 120)) << client.out();
    client.Finish(60);
    const std::string& out = client.out();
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
