// The PC settings page and the account deletion end to end (the run answers
// every box with OK): the hidden PC
// tab opened by its handler's name, the search key edited with a key press
// and saved (the player's bindings then hold every action code), shown
// again after a restart; then the help menu's deletion entry, the nickname
// typed, the server deletes the account and the client is back at the start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/lib/Json.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"

namespace {

constexpr long kSettingsPcFrames = 4000;
constexpr double kSettingsPcSeconds = 150;
class SettingsPcE2E : public e2e::RoadTest {
protected:
    // The player's bindings as the client stored them on disk.
    std::string StoredBindings() const {
        std::ifstream in(std::filesystem::path(data.path()) / "persistent" / "PlayerPrefs.json");
        if (!in) return {};
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const pf::JsonValue prefs = pf::JsonValue::Parse(text);
        const pf::JsonValue stored = prefs.Get("string").Get("keySetting");
        return stored.IsString() ? stored.AsString() : std::string();
    }
};

TEST_F(SettingsPcE2E, AnEditedKeyIsSavedShownAfterARestartAndTheAccountIsDeletedByItsNickname) {
    // The road `scripts/run --road settings` plays these two runs last.
    const e2e::Road road("settings");
    StartServer(road.Rest());
    const std::string edit = road.InlineSteps(2);
    const e2e::ClientRun first = e2e::RunClient(GuestScriptArgs(edit, kSettingsPcFrames, "none"), kSettingsPcSeconds);
    ASSERT_TRUE(Has(first, "script: step 14 view")) << Tail(first.out);
    // What fails the road fails its test: an [Error] line it does not name, a request the server missed.
    EXPECT_EQ(road.ErrorFaults(2, first.out) + road.ReceivedFaults(2, *server), "") << Tail(first.out);
    const std::string stored = StoredBindings();
    EXPECT_EQ(std::count(stored.begin(), stored.end(), '\n'), 107) << stored;
    EXPECT_NE(stored.find("\nBASIC_SEARCH=K,"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\nMINI_MAP_HORIZONTAL=+D,-A,"), std::string::npos) << "the signs stay\n" << stored;

    const std::string again = road.InlineSteps(3);
    const e2e::Road::Notes before = e2e::Road::Received(*server);
    const e2e::ClientRun second =
        e2e::RunClient(GuestScriptArgs(again, kSettingsPcFrames, "none"), kSettingsPcSeconds);
    const std::string rows = e2e::ViewBlock(ViewAfter(second.out, "script: step 5 view"), "Grid_PvP");
    EXPECT_EQ(e2e::ViewLabel(e2e::ViewBlock(rows, "SettingItem(Clone)"), "Label_Key"), "K") << rows;

    const std::string requests = Requests();
    EXPECT_NE(requests.find("\"/withdrawal/"), std::string::npos) << Tail(second.out);
    EXPECT_TRUE(Has(second, "script: step 12 view when scene StartScene")) << Tail(second.out);
    EXPECT_EQ(road.ErrorFaults(3, second.out) + road.ReceivedFaults(3, *server, before), "") << Tail(second.out);
    const pf::JsonValue gone = pf::JsonValue::Parse(pf::HttpGetSync(server->url("/_dev/withdrawals")).body);
    EXPECT_EQ(gone.Get("rst").Get("userNums").Size(), 1u);
}

} // namespace
