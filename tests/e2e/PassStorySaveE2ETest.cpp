// The season pass's first story saved and loaded again end to end: the client
// plays episode 1, step 1 to the second choice's line, with the rain and the
// story's music, and saves it in game slot 1 through the control panel. A
// second client on the same data folder starts the story again and loads slot
// 1 ("1. " and the time): the view shows the same line, the characters in
// their appearances and the rain; the story ends with "returnPass" in the lobby.
// The two runs' steps are the road content/roads/story.json.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"

namespace {

constexpr long kPassSaveE2EFrames = 6000;
constexpr double kPassSaveE2ESeconds = 120;

class PassStorySaveE2E : public e2e::RoadTest {
protected:
    // The road `scripts/run --road story` plays: the story saved, then loaded in a new client.
    const e2e::Road road{"story"};
    e2e::ClientRun Run(const std::string& script) {
        return e2e::RunClient(GuestScriptArgs(script, kPassSaveE2EFrames), kPassSaveE2ESeconds);
    }
};

TEST_F(PassStorySaveE2E, AStorySavedInSlotOneLoadsAgainInANewClientAndEndsInThePass) {
    StartServer();
    const e2e::ClientRun first = Run(road.InlineSteps(0));
    // What fails the road fails its test: an [Error] line it does not name, a request the server missed.
    EXPECT_EQ(road.ErrorFaults(0, first.out) + road.ReceivedFaults(0, *server), "") << Tail(first.out);
    const std::string saving = ViewAfter(first.out, "script: step 6 view");
    EXPECT_NE(saving.find("Kestrova/FX/Rain: ParticleSystemRenderer | ParticleSystem | Rain"), std::string::npos)
        << saving;
    EXPECT_NE(saving.find("sound event:/AMB/Story_GateRuins playing"), std::string::npos) << saving;
    const std::string saved = ViewAfter(first.out, "script: step 12 view");
    ASSERT_NE(saved.find("Title: Text \"1. 20"), std::string::npos) << "slot 1 holds a save\n" << Tail(first.out);
    std::string file;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path()))
        if (entry.path().filename() == "GameSave001.json") file = entry.path().string();
    ASSERT_NE(file.find("KestrovaData/Saves/GameSave001.json"), std::string::npos) << file;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("The rope holds. Down we go."), std::string::npos) << "the printed text is saved";

    const e2e::Road::Notes before = e2e::Road::Received(*server);
    const e2e::ClientRun second = Run(road.InlineSteps(1));
    EXPECT_EQ(road.ErrorFaults(1, second.out) + road.ReceivedFaults(1, *server, before), "") << Tail(second.out);
    const std::string slots = ViewAfter(second.out, "script: step 5 view");
    EXPECT_TRUE(std::regex_search(slots, std::regex(R"(LoadGrid[^]*GameSave001[^\n]*\n *Title: Text "1\. \d{4}-\d\d-\d\d \d\d:\d\d:\d\d")")))
        << "slot 1 by its number and time\n" << slots;
    const std::string loaded = ViewAfter(second.out, "script: step 9 view");
    EXPECT_NE(loaded.find("RevealableUIText \"The rope holds. Down we go.\""), std::string::npos) << loaded;
    EXPECT_NE(loaded.find("Zividu: ProxyBehaviour | MeshFilter | MeshRenderer | TransitionalSpriteRenderer \"CharFull_00101\""),
              std::string::npos) << loaded;
    EXPECT_NE(loaded.find("Rurad: ProxyBehaviour | MeshFilter | MeshRenderer | TransitionalSpriteRenderer \"CharFull_00201\""),
              std::string::npos) << loaded;
    EXPECT_NE(loaded.find("Kestrova/FX/Rain: ParticleSystemRenderer | ParticleSystem | Rain"), std::string::npos) << loaded;
    // "returnPass" after the line: the lobby, the engine gone.
    ASSERT_TRUE(Has(second, "script: step 12 wait 3")) << "every step ran\n" << Tail(second.out);
    const std::size_t ended = second.out.find("script: step 11 key Return");
    EXPECT_NE(second.out.find("scene LobbyScene #1\n", ended), std::string::npos) << Tail(second.out);
    const std::string end = second.out.substr(second.out.rfind("--- view:"));
    EXPECT_EQ(end.find("Kestrova<Runtime>"), std::string::npos) << end;
}

} // namespace
