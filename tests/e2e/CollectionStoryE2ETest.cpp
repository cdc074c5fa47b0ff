// The first skin collection's story end to end: from the lobby, "collection 1"
// starts it as the collection screen's theme item will; it plays over the
// lobby (no scene change), its choice's "set" sends the "if" down the kept
// branch, and its end gives the lobby its music back, with the engine gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"

namespace {

constexpr long kCollectionStoryFrames = 4000;
constexpr double kCollectionStorySeconds = 120;

using CollectionStoryE2E = e2e::RoadTest;

TEST_F(CollectionStoryE2E, TheFirstCollectionStoryPlaysOverTheLobbyAndEndsWithTheLobbyMusic) {
    StartServer();
    const std::string script =
        "tap Btn_GameReady when log LobbyData Request - Complete; collection 1;"
        " key Return when log [Story] Collection_0001: This coat was my father's.; wait 0.3; key Return;"
        " tap UI_ButtonList/ContentPanel/UI_ChoiceHandlerButton reading Keep the coat;"
        " key Return when log [Story] Collection_0001: Then I will keep it close.; wait 0.3; key Return;"
        " view when log End Script; wait 3; view";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kCollectionStoryFrames, "none"),
                                              kCollectionStorySeconds);
    const std::string tail = run.out.size() > 20000 ? run.out.substr(run.out.size() - 20000) : run.out;

    ASSERT_TRUE(Has(run, "script: step 12 view")) << "every step ran\n" << tail;
    const std::size_t start = run.out.find("script: step 2 collection 1");
    ASSERT_NE(start, std::string::npos) << tail;
    const std::string played = run.out.substr(start);
    EXPECT_EQ(played.find(": scene "), std::string::npos) << "the story plays over the lobby\n" << tail;
    EXPECT_EQ(played.find("Then let someone else wear it well."), std::string::npos) << "the other branch\n" << tail;
    // The story's music over the lobby's, then the lobby's again once it ended.
    std::size_t at = 0;
    for (const char* event : {"sound event:/AMB/Lobby stops", "sound event:/AMB/Story_GateRuins starts",
                              "End Script", "sound event:/AMB/Story_GateRuins stops", "sound event:/AMB/Lobby starts"}) {
        const std::size_t next = played.find(event, at);
        ASSERT_NE(next, std::string::npos) << event << " after the one before\n" << tail;
        at = next;
    }
    const std::string end = run.out.substr(run.out.rfind("--- view:"));
    EXPECT_NE(end.find("scene LobbyScene #1 (active)"), std::string::npos) << end;
    EXPECT_NE(end.find("sound event:/AMB/Lobby playing"), std::string::npos) << end;
    EXPECT_EQ(end.find("Kestrova<Runtime>"), std::string::npos) << end;
}

} // namespace
