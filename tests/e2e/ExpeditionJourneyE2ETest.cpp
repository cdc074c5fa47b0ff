// The expedition's journey end to end, on the development server's stored run
// one district from the laboratory's boss (content/expedition/labyrinth-boss.json):
// the client binary, --fast and seeded, signs in as a new guest and, from the
// lobby scene's game-ready screen, opens the expedition ranking (each ranked
// player's detail asked once, however often the line is chosen), buys the
// expedition shop's cheapest exchange product (a second the same day refused),
// and continues the stored run from the expedition tab's start button. On
// the map it taps the laboratory and the boss district's ready button; in
// the preparation an item is moved, one equipped, one crafted and a unit's
// info opened, all by touch, and the preparation screen's start button
// begins the search; the party walks (finds given up) to the boss, and the
// battle is played by dragging hand cards onto the boss with the finger
// until the party falls.
// The lost run's message, the result's three steps and the last confirm lead
// back to the lobby scene. The client's steps are the road
// content/roads/expedition-journey.json, which `scripts/run --road
// expedition-journey` plays too.
//
// What the server saw is checked against the run: the continue's auto-start
// (type 2, never a new run), the district chosen, the ranking and shop
// requests, and the one reward claimed, which names the stored run's start,
// difficulty and party.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/ExpeditionRoad.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/DevControl.h"

namespace {

using e2e::ClientProcess;
using nlohmann::json;

// The stored run's room key and start time, and its party as the headless
// view shows it (slot:class:HP).
constexpr const char* kStoredRoom = "ROOM-BOSS-0001";
constexpr std::int64_t kStoredStart = 1767000000000;
constexpr const char* kStoredParty = "team=[0:2:408,1:1:408]";
// The laboratory's boss team (group BOSS_EASY_01) halfway along the 50 metres.
constexpr const char* kBossOnTheRadar = "enemies=[101@25.0]";
constexpr const char* kBossMet = "search=EnemySpotted field=211 district=1";
constexpr const char* kPartyFallen = "team=[0:2:0,1:1:0]";
// The boss's HP on its info block after the dragged cards (2,012 at the start).
constexpr const char* kBossAfterTheCards = "Label_HP: Label \"1,421 / 2,012\"";
// The bag the search starts with: the craft's two materials gone, the food
// moved in from the storage.
constexpr const char* kPreparedBag = "bag=[32001x3,31007x2]";
constexpr const char* kUnitInfoShown = "UIP_TeamUI_InfoPopup: Panel";
// The storage after the preparation: the weapon the first unit wore, and the crafted bullets.
const std::string kStoredSword = "Label_Name: Label \"[2ac0ff]" + dwtest::ShippedGameText("Item/Name/103201", 2) + "\"";
const std::string kCraftedBullets = "Label_Name: Label \"[C4C4C4]" + dwtest::ShippedGameText("Item/Name/42001", 2) + "\"";
// The shop's messages: a purchase done, and the product already bought today.
constexpr const char* kExchangeBought = "box \"\": Purchase complete [OK]";
constexpr const char* kOnceADay = "box \"\": This item can be bought once a day. [OK]";
constexpr const char* kBackInTheLobby = "scene LobbyScene #1\n";
constexpr const char* kExpeditionScene = "scene PvE #8\n";

class ExpeditionJourneyE2E : public e2e::ExpeditionRoadTest {
protected:
    // The road `scripts/run --road expedition-journey` plays: its steps and options.
    const e2e::Road road{"expedition-journey"};
    std::vector<std::string> JourneyArgs() const {
        std::vector<std::string> args = {"--server", Root(), "--data", data.path(), "--steps"};
        const std::vector<std::string> own = road.Args(0);
        args.insert(args.end(), own.begin(), own.end());
        args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
        args.insert(args.end(), {"--script", road.Steps(0)});
        return args;
    }
    // The whole line of the output that holds `at`.
    static std::string LineAt(const std::string& out, std::size_t at) {
        const auto begin = out.rfind('\n', at);
        const auto end = out.find('\n', at);
        return out.substr(begin == std::string::npos ? 0 : begin + 1,
                          end == std::string::npos ? std::string::npos
                                                   : end - (begin == std::string::npos ? 0 : begin + 1));
    }
    // The path segments after the user number of each request of `route`.
    static std::vector<std::vector<std::string>> Routes(const std::vector<Seen>& seen, const std::string& route) {
        std::vector<std::vector<std::string>> out;
        for (const Seen& s : seen)
            if (s.segments[0] == route)
                out.emplace_back(s.segments.begin() + std::min<std::size_t>(2, s.segments.size()), s.segments.end());
        return out;
    }
    static std::vector<std::string> Bodies(const std::vector<Seen>& seen, const std::string& route) {
        std::vector<std::string> out;
        for (const Seen& s : seen)
            if (s.segments[0] == route) out.push_back(s.body);
        return out;
    }
};

TEST_F(ExpeditionJourneyE2E, FromTheLobbyThroughRankingShopAndTheStoredRunsBossBattleBackToTheLobby) {
    StartServer(road.Rest());
    std::string out;
    std::size_t expedition = std::string::npos, back = std::string::npos;
    {
        ClientProcess client(JourneyArgs());
        expedition = After(client, kExpeditionScene);
        if (expedition != std::string::npos) back = After(client, kBackInTheLobby, expedition);
        client.WaitFor("\x01\x02", 1.0); // anything the client would send after it
        client.Signal(SIGTERM);
        client.Finish(30);
        out = client.out();
    }
    ASSERT_NE(expedition, std::string::npos) << Tail(out);
    ASSERT_NE(back, std::string::npos) << "the result's last confirm loads the lobby scene\n" << Tail(out);
    EXPECT_EQ(road.Faults(0, out, *server), "") << Tail(out);

    // The search met the boss with the stored run's party; the dragged cards
    // hurt it; the party fell.
    const std::size_t met = out.find(kBossMet, expedition);
    ASSERT_NE(met, std::string::npos) << Tail(out);
    const std::string shown = LineAt(out, met);
    EXPECT_NE(shown.find(kStoredParty), std::string::npos) << "the stored run's party: " << shown;
    EXPECT_NE(shown.find(kBossOnTheRadar), std::string::npos) << "the boss team on the radar: " << shown;
    EXPECT_NE(shown.find(kPreparedBag), std::string::npos) << "the item moved and the craft: " << shown;
    const std::size_t start = out.find("script: step", out.find("tap Panel_TopUI/Button_Start"));
    EXPECT_NE(out.rfind(kUnitInfoShown, start), std::string::npos) << "a unit's info opened in the preparation";
    EXPECT_NE(out.rfind(kStoredSword, start), std::string::npos) << "the equipped weapon's predecessor in the storage";
    EXPECT_NE(out.rfind(kCraftedBullets, start), std::string::npos) << "the craft's result in the storage";
    EXPECT_NE(out.find(kBossAfterTheCards, met), std::string::npos) << "the cards dropped on the boss by touch";
    EXPECT_NE(out.find(kPartyFallen, met), std::string::npos);
    for (const char* step : {"tap Step_01/Panel_Info/Button_Confirm", "tap Step_02/Main/Button_Confirm",
                             "tap Step_03/Panel_Info/Button_Confirm"}) {
        EXPECT_NE(out.find(step, met), std::string::npos) << step;
    }

    const std::vector<Seen> seen = LabyrinthSeen();
    // Each ranked player's detail once: the first line's again comes from
    // what the client kept.
    std::vector<std::string> asked;
    for (const std::string& body : Bodies(seen, "totalRankDetail")) asked.push_back(json::parse(body).value("nn", ""));
    EXPECT_EQ(asked, (std::vector<std::string>{"하늘빛", "dev"}));
    EXPECT_EQ(Routes(seen, "totalRanking").size(), 1u);
    // The shop's list once; the cheapest exchange product bought once, the
    // second tap refused by the client with the once-a-day message.
    std::vector<std::vector<std::string>> shop;
    for (const Seen& s : seen)
        if (s.segments[0] == "shop") shop.push_back(s.segments);
    EXPECT_EQ(shop, (std::vector<std::vector<std::string>>{{"shop"}, {"shop", "purchase", "pve-gold-5000"}}));
    const std::size_t bought = out.find(kExchangeBought);
    EXPECT_NE(bought, std::string::npos) << "the purchase's message";
    EXPECT_NE(out.find(kOnceADay, bought == std::string::npos ? 0 : bought), std::string::npos)
        << "the second tap the same day";

    // The stored run continued at EASY, never a new run; the boss district chosen.
    EXPECT_EQ(Routes(seen, "autoStart"), (std::vector<std::vector<std::string>>{{"2", "1"}}));
    EXPECT_EQ(Routes(seen, "selectArea"), (std::vector<std::vector<std::string>>{{"211", "1"}}));
    EXPECT_TRUE(Routes(seen, "deletePlayData").empty());
    EXPECT_TRUE(Routes(seen, "clearArea").empty()) << "a lost battle clears no district";
    // The continue's upload carries the stored run on.
    const std::vector<std::string> uploads = Bodies(seen, "update");
    ASSERT_FALSE(uploads.empty());
    const json record = json::parse(json::parse(uploads.front()).get<std::string>());
    EXPECT_EQ(record.value("rky", ""), kStoredRoom);
    EXPECT_EQ(record.value("sdt", std::int64_t{0}), kStoredStart);

    // One reward, claimed for this run: lost (lose case 1, all units dead) at
    // EASY on the tenth day, the stored run's start, its continue counted,
    // and its party with the weapons they wore.
    const std::vector<std::string> claims = Bodies(seen, "reward");
    ASSERT_EQ(claims.size(), 1u);
    const json claim = json::parse(claims.front());
    EXPECT_EQ(claim.value("wn", true), false) << claim.dump();
    EXPECT_EQ(claim.value("df", 0), 1);
    EXPECT_EQ(claim.value("lc", 0), 1);
    EXPECT_EQ(claim.value("dy", 0), 10);
    EXPECT_EQ(claim.value("cc", 0), 1);
    EXPECT_DOUBLE_EQ(claim.value("stm", 0.0), static_cast<double>(kStoredStart));
    std::vector<std::pair<int, int>> party;
    for (const json& unit : claim.value("lci", json::array()))
        party.emplace_back(unit.value("uc", 0), unit.value("eqi", json::object()).value("WEAPON", 0));
    EXPECT_EQ(party, (std::vector<std::pair<int, int>>{{2, 103202}, {1, 12000}}))
        << "the first unit wears the weapon equipped in the preparation: " << claim.dump();
}

} // namespace
