// Following one player of a spectated match in the detail view, end to end:
// the observer seat of ObserverSeatE2ETest, where the bar's view switch
// opens the detail view once the feed runs and a touch on the second
// portrait later follows that player. The client's side is
// content/battle/scenarios/observer-detail.steps, the peer's
// observer-detail.json beside it: the recorded match of
// content/battle/observer/detailMatch.json, whose state updates give the
// players' health, worn items and bag, from a start record that gives each
// an ability, a bag and worn items.
//
// Read through the client's output: each frame's released actions and a
// view every half second, the poll's period. At every view of the detail
// view, the side panel shows what the last released update of the followed
// player says.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/BattlePeer.h"

namespace {

using e2e::ClientProcess;
using nlohmann::json;

constexpr const char* kObserverDetailSpeed = "6";
constexpr long kObserverDetailFrames = 3800;
constexpr std::int64_t kFox = 1001, kWolf = 1002;
constexpr const char* kObserverDetailLeave = "script: step 8 tap Ingame_Result_Players/Btn_Left";

// "[SpectatorQueueManager] released at C ms: t1, t2, ...", where in the output.
struct ObserverDetailRelease {
    std::size_t at;
    std::vector<std::int64_t> times;
};
std::vector<ObserverDetailRelease> ObserverDetailReleases(const std::string& out) {
    const std::string key = "[SpectatorQueueManager] released at ";
    std::vector<ObserverDetailRelease> releases;
    for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + 1)) {
        const std::size_t from = at + key.size();
        const std::string line = out.substr(from, out.find('\n', from) - from);
        ObserverDetailRelease release{at, {}};
        std::stringstream times(line.substr(line.find(": ") + 2));
        for (std::string time; std::getline(times, time, ',');) release.times.push_back(std::stoll(time));
        releases.push_back(std::move(release));
    }
    return releases;
}

// What the side panel shows of a player: the health text, the amount under
// the weapon slot and under each of the first two bag slots.
struct SidePanel {
    std::string health;
    std::string weapon;
    std::string bag0;
    std::string bag1;
    bool operator==(const SidePanel&) const = default;
};
std::ostream& operator<<(std::ostream& os, const SidePanel& p) {
    return os << '{' << p.health << " | " << p.weapon << " | " << p.bag0 << " | " << p.bag1 << '}';
}

std::string ObserverDetailWhole(double value) { return std::to_string(static_cast<long long>(std::trunc(value))); }

// The amount a slot shows of a recorded item: the rounds of a loading weapon
// (by the sample table's capacities), the count of thrown weapons, else
// nothing; in the bag, the count from two up.
std::string ObserverDetailWeaponAmount(const json& item) {
    const int code = item.value("itm", 0);
    if (code == 18000) return std::to_string(item.value("lqt", 0)) + "/6"; // Crude Gun
    if (code == 16000) return "x" + std::to_string(item.value("bqt", 0));  // Crude Ball, thrown
    return "";
}
std::string ObserverDetailBagAmount(const json& items, std::size_t i) {
    if (i >= items.size()) return "";
    const int count = items[i].value("bqt", 0);
    return count >= 2 ? "x" + std::to_string(count) : "";
}

// The slot block "Slot (i)" of a slot row and its amount label.
std::string ObserverDetailSlotAmount(const std::string& row, int i) {
    return e2e::ViewLabel(e2e::ViewBlock(row, "Slot (" + std::to_string(i) + ")"), "Label");
}

class ObserverDetailE2E : public e2e::RoadTest {
protected:
    void SetUp() override {
        StartServer();
        peer = std::make_unique<dwtest::BattlePeer>(*server);
        peer->LoadSample("observer-detail");
        const std::string content = std::string(DW_SOURCE_DIR) + "/content/battle/observer/";
        std::ifstream match(content + "detailMatch.json");
        recorded = json::parse(match);
        std::ifstream start(content + "detailStartRecord.json");
        const json startRecord = json::parse(start);
        for (const json& player : startRecord["observerPlayers"])
            starts[player["unm"].get<std::int64_t>()] = player;
        for (const json& action : recorded["actions"]) byTime[action["tm"].get<std::int64_t>()].push_back(action);
    }
    std::vector<std::string> Args() const {
        std::vector<std::string> args = {"--server", Root(), "--data", data.path(), "--speed", kObserverDetailSpeed,
                                         "--steps", "-v", "--view", "every:30", "--frames",
                                         std::to_string(kObserverDetailFrames), "--script",
                                         std::string(DW_SOURCE_DIR) +
                                             "/content/battle/scenarios/observer-detail.steps"};
        args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
        return args;
    }
    // The side panel of the player after the released actions: its last
    // update, else its start record.
    SidePanel Expected(std::int64_t userNum, const std::vector<std::int64_t>& released) const {
        const json& start = starts.at(userNum);
        SidePanel panel{ObserverDetailWhole(start["cha"]["hea"].get<double>()) + " / " +
                            ObserverDetailWhole(start["cha"]["tmh"].get<double>()),
                        "", "", ""};
        for (const std::int64_t tm : released)
            for (const json& action : byTime.at(tm)) {
                if (action.value("at", 0) != 111 || !action.contains("a") || action["a"].value("unm", 0LL) != userNum)
                    continue;
                const json& u = action["u"];
                panel.health = ObserverDetailWhole(u.value("chp", 0.0)) + " / " + ObserverDetailWhole(u.value("mhp", 0.0));
                const json worn = u.value("eit", json::array());
                panel.weapon = worn.empty() ? "" : ObserverDetailWeaponAmount(worn[0]);
                const json bag = u.value("iit", json::array());
                panel.bag0 = ObserverDetailBagAmount(bag, 0);
                panel.bag1 = ObserverDetailBagAmount(bag, 1);
            }
        return panel;
    }

    std::unique_ptr<dwtest::BattlePeer> peer;
    json recorded;
    std::map<std::int64_t, json> starts;
    std::map<std::int64_t, std::vector<json>> byTime;
};

TEST_F(ObserverDetailE2E, TheSidePanelShowsTheFollowedPlayersLastUpdateAtEveryPoll) {
    ClientProcess client(Args());
    EXPECT_TRUE(client.WaitFor(kObserverDetailLeave, 120)) << Tail(client.out());
    EXPECT_EQ(client.Finish(120), 0) << Tail(client.out());
    const std::string& out = client.out();
    EXPECT_TRUE(peer->Log()["mismatches"].empty()) << peer->Log()["mismatches"].dump();

    const std::size_t toggled = out.find("script: step 6 tap SpectateCommonUI/Btn_Toggle");
    const std::size_t tapped = out.find("script: step 7 tap AllPlayerUI/PlayerIcon_02/Button");
    const std::size_t ended = out.find("{\"mtd\":\"playerStatus\"");
    ASSERT_NE(toggled, std::string::npos) << Tail(out);
    ASSERT_NE(tapped, std::string::npos) << Tail(out);
    ASSERT_NE(ended, std::string::npos) << Tail(out);
    const std::vector<ObserverDetailRelease> releases = ObserverDetailReleases(out);
    // The toggle is tapped after its frame, just before that frame's view:
    // the detail view it opens fills its side panel from the next frame on.
    const long toggledFrame = e2e::FrameOf(out, "script: step 6 tap SpectateCommonUI/Btn_Toggle");

    int checked = 0, checkedWolf = 0, woundShown = 0;
    for (const e2e::View& view : e2e::Views(out)) {
        if (view.frame <= toggledFrame || view.at > ended) continue;
        const std::string detail = e2e::ViewBlock(view.text, "SpectatorDetailPanel");
        ASSERT_FALSE(detail.empty()) << "the detail view stays open, frame " << view.frame;
        std::vector<std::int64_t> released;
        for (const ObserverDetailRelease& release : releases)
            if (release.at < view.at) released.insert(released.end(), release.times.begin(), release.times.end());

        const std::int64_t followed = view.at > tapped ? kWolf : kFox;
        const std::string side = e2e::ViewBlock(detail, "PlayerUI");
        const std::string profile = e2e::ViewBlock(side, "Profile");
        EXPECT_EQ(e2e::ViewLabel(profile, "Nickname"), followed == kFox ? "Fox" : "Wolf") << "frame " << view.frame;
        const std::string equip = e2e::ViewBlock(side, "Equip"), bag = e2e::ViewBlock(side, "Inven");
        const SidePanel shown{e2e::ViewLabel(e2e::ViewBlock(profile, "HpBar"), "Label_Point"),
                              ObserverDetailSlotAmount(equip, 0), ObserverDetailSlotAmount(bag, 0),
                              ObserverDetailSlotAmount(bag, 1)};
        EXPECT_EQ(shown, Expected(followed, released)) << "frame " << view.frame;
        for (int i = 1; i < 6; ++i) EXPECT_EQ(ObserverDetailSlotAmount(equip, i), "") << i << ", frame " << view.frame;

        // Fox's head wound (21.5 s) shows in the strip while he is followed;
        // the portrait touch rebuilds the strip for Wolf, who has none.
        const std::string strip = e2e::ViewBlock(side, "StatusIcons");
        const bool wounded = followed == kFox && std::count(released.begin(), released.end(), 21500) > 0;
        EXPECT_EQ(strip.find("Sprite StatusIcons(Clone)/S300030") != std::string::npos, wounded) << "frame " << view.frame << "\n" << strip;
        // The area effect of 19 s in Fox's area adds its icon beside him only.
        if (strip.find("Sprite StatusIcons(Clone)/SkillIcon_201") != std::string::npos) {
            EXPECT_EQ(followed, kFox) << "frame " << view.frame;
            EXPECT_GT(std::count(released.begin(), released.end(), 19000), 0) << "frame " << view.frame;
        }
        woundShown += wounded;
        ++checked;
        checkedWolf += followed == kWolf;

        // The followed player's portrait carries the marker.
        const std::string row = e2e::ViewBlock(detail, "AllPlayerUI");
        const std::string mine = e2e::ViewBlock(row, followed == kFox ? "PlayerIcon_01" : "PlayerIcon_02");
        EXPECT_NE(mine.find("\n              Target"), std::string::npos) << "frame " << view.frame << "\n" << row;
    }
    EXPECT_GE(checked, 50) << "a view every half second from 13 s to the end at 43 s";
    EXPECT_GE(checkedWolf, 30) << "Wolf followed from 24 s on";
    EXPECT_GE(woundShown, 3) << "from 21.5 s to the touch at 24 s";
}

} // namespace
