// The together team room end to end, the client binary against the
// development server: the player makes a prepare room as its host, the
// server's member list brings the scripted friend into the first slot, the
// free slot opens the invitation popup, which lists the other friend only,
// and its invitation reaches the server with the room's key; the host's
// start then leads through the team pick to the battle scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/BattlePeer.h"

namespace {

using e2e::ClientProcess;
using nlohmann::json;

class TeamPrepareRoomE2E : public e2e::RoadTest {
protected:
    void SetUp() override {
        StartServer();
        battle = std::make_unique<dwtest::BattlePeer>(*server);
        battle->LoadSample("team-queue");
        matching = std::make_unique<dwtest::BattlePeer>(*server, "matching");
        matching->LoadSample("team-prepare");
    }
    std::vector<std::string> Args(const std::string& steps) const {
        std::vector<std::string> args = {"--server", Root(), "--data",  data.path(),  "--speed", "6",
                                         "--steps",  "-v",   "--view",  "every:2",   "--until", "scene=Ingame",
                                         "--frames", "6000"};
        args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
        args.insert(args.end(), {"--script-steps", steps});
        return args;
    }
    std::vector<std::string> MatchingMethods() const {
        std::vector<std::string> out;
        for (const json& r : matching->Requests())
            if (r.value("mtd", "") != "Ping") out.push_back(r.value("mtd", ""));
        return out;
    }

    std::unique_ptr<dwtest::BattlePeer> battle;
    std::unique_ptr<dwtest::BattlePeer> matching;
};

TEST_F(TeamPrepareRoomE2E, TheHostSeesTheFriendInvitesAnotherAndStartsIntoTheBattle) {
    const std::string item = "UIL_InviteFriend_Item(Clone)0";
    ClientProcess client(Args("tap Btn_GameReady when log LobbyData Request - Complete; tap Btn_TeamGame;"
                              "tap Btn_TeamGame/Grid_Btns/Btn_TogetherMode when shows Btn_NormalMode/Sprite_Selected_Bg;"
                              "tap Grid_Btn_Normal/Btn_Main_01 when shows Btn_TogetherMode/Sprite_Selected_Bg;"
                              // The friend's chat line shown: the room has taken in its members
                              // (and the player's ownership) before it.
                              "tap Part_TeamRoom/User_02 when shows Label reading player7001 : [[]ff0000]ready;"
                              "tap " + item + "/Btn_Invite;"
                              "tap Frame/Button_Close when shows " + item + "/Sprite_Inviting;"
                              // The start button refuses a second click within half a second.
                              "wait 0.5; tap Grid_Btn_Normal/Btn_Main_01;"
                              "tap Button_Ready when log updateTeamReady"));
    EXPECT_EQ(client.Finish(60), 0) << client.out();
    const std::string& out = client.out();

    // The room made as its host, then started with its key.
    EXPECT_EQ(MatchingMethods(), (std::vector<std::string>{"PrepareMatching", "StartMatching"})) << out;
    json prepare, start;
    for (const json& r : matching->Requests()) {
        if (r.value("mtd", "") == "PrepareMatching") prepare = r;
        if (r.value("mtd", "") == "StartMatching") start = r;
    }
    ASSERT_TRUE(prepare.is_object() && start.is_object()) << out;
    EXPECT_EQ(prepare.value("/prm/matchingParam/host"_json_pointer, false), true);
    EXPECT_EQ(prepare.value("/prm/matchingParam/battleMode"_json_pointer, 0), 40);
    EXPECT_EQ(start.value("/prm/roomKey"_json_pointer, ""), "room-p1");

    // The room's view: its code, the friend in the first slot, the friend's
    // chat line as text.
    EXPECT_NE(out.find("Label_RoomCode: Label \"Room code: room-p1\""), std::string::npos) << out;
    EXPECT_NE(out.find("Label: Label \"player7001\""), std::string::npos) << out;
    EXPECT_NE(out.find("player7001 : [[]ff0000]ready"), std::string::npos) << out;

    // The popup: the other friend alone, and the invitation the server recorded.
    EXPECT_NE(out.find("Label_Nickname: Label \"player7002\""), std::string::npos) << out;
    EXPECT_EQ(out.find("Label_Nickname: Label \"player7001\""), std::string::npos) << out;
    EXPECT_EQ(out.find("UIL_InviteFriend_Item(Clone)1"), std::string::npos) << out;
    json invitation;
    for (const json& note : json::parse(Requests()))
        if (note.value("path", "") == "/community/game/invite/") invitation = note;
    ASSERT_TRUE(invitation.contains("body")) << Requests();
    EXPECT_EQ(invitation["body"]["rk"], "room-p1");
    EXPECT_EQ(invitation["body"]["tunm"], 7002);
    EXPECT_EQ(invitation["body"]["hunm"], 8001);

    EXPECT_NE(out.find(": scene Ingame #2"), std::string::npos) << out;
}

} // namespace
