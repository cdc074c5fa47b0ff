// The season pass's first story end to end: the client binary signs in on
// the development server, reaches the lobby and plays episode 1, step 1 as
// the pass screen's play button will ("story 1 1"): the "SB_APS_1" box is
// answered OK and the story scene loads. The view shows the background,
// both characters with their textures, the speaker and the line; Return
// shows a line whole, the next Return plays the next line; the two choices
// show their summaries and the second is tapped by its summary, its
// branch's line follows; the log button lists the lines in the backlog and
// closes it again; the skip button, confirmed, ends the story in the lobby,
// loaded once, with the engine gone.
// The second step ("story 1 2") is played to its "endStory" by Return and a
// tap on a choice whose "set" sends the "if" down its branch; the sound
// events start and stop in the script's order; skipped at its first line it
// reaches the lobby sooner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"

namespace {

constexpr long kPassStoryE2EFrames = 6000;
constexpr double kPassStoryE2ESeconds = 120;
constexpr const char* kPassStoryFirst = "[Story] E01S01: The gate is open.";
constexpr const char* kPassStorySecond = "[Story] E01S01: Then we go down together.";
constexpr const char* kPassStoryRope = "[Story] E01S01: The rope holds. Down we go.";

class PassStoryE2E : public e2e::RoadTest {
protected:
    // The dialogue's text as far as it is revealed in a view.
    static std::string RevealedText(const std::string& view) {
        std::size_t at = view.find("ZovuzaDialogue:");
        if (at == std::string::npos || (at = view.find("RevealableUIText \"", at)) == std::string::npos) return {};
        at += std::string("RevealableUIText \"").size();
        return view.substr(at, view.find('"', at) - at);
    }
    static std::size_t Count(const std::string& out, const std::string& text) {
        std::size_t n = 0;
        for (auto at = out.find(text); at != std::string::npos; at = out.find(text, at + text.size())) ++n;
        return n;
    }
};

TEST_F(PassStoryE2E, TheFirstEpisodePlaysItsLinesAndChoicesAndTheSkipEndsItInTheLobby) {
    StartServer();
    const std::string script =
        std::string("tap Btn_GameReady when log LobbyData Request - Complete; story 1 1;") + " view when shows ZovuzaDialogue/Content/TextPanel/Text reading The gate; wait 0.1;"
        " view; wait 0.05; key Return; wait 0.05; view; wait 0.05; key Return; view when log " + kPassStorySecond +
        "; key Return;" +
        " wait 1; view; wait 1;" +
        " tap UI_ButtonList/ContentPanel/UI_ChoiceHandlerButton reading Climb down the rope; tap LogButton when log " +
        kPassStoryRope +
        "; wait 1; view; wait 1; tap LogButton; wait 1; view; wait 1; tap SkipButton; tap Popup/ApplyButton; wait 3";
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kPassStoryE2EFrames), kPassStoryE2ESeconds);
    const std::string tail = run.out.size() > 20000 ? run.out.substr(run.out.size() - 20000) : run.out;

    ASSERT_NE(run.out.find("scene ZovuzaStory #5"), std::string::npos) << "the box was answered\n" << tail;
    // The first line a few characters in, then whole after Return, and the
    // second line only after the next Return.
    const std::string revealing = RevealedText(ViewAfter(run.out, "script: step 5 view"));
    EXPECT_FALSE(revealing.empty()) << tail;
    EXPECT_LT(revealing.size(), std::string("The gate is open.").size()) << revealing;
    EXPECT_EQ(std::string("The gate is open.").rfind(revealing, 0), 0u) << revealing;
    EXPECT_EQ(RevealedText(ViewAfter(run.out, "script: step 9 view")), "The gate is open.");
    EXPECT_GT(run.out.find(kPassStorySecond), run.out.find("script: step 11 key Return")) << tail;
    // At the second line: the background, both characters with their
    // textures, the game's dialogue with the speaker and the line, and the
    // two choices' summaries by their keys once the line is continued.
    const std::string line = ViewAfter(run.out, kPassStorySecond);
    EXPECT_NE(line.find("MainBackground: ProxyBehaviour | MeshFilter | MeshRenderer | TransitionalSpriteRenderer \"Bg_GateRuins\""),
              std::string::npos) << line;
    EXPECT_NE(line.find("TransitionalSpriteRenderer \"CharFull_00101\""), std::string::npos) << line;
    EXPECT_NE(line.find("TransitionalSpriteRenderer \"CharFull_00201\""), std::string::npos) << line;
    EXPECT_NE(line.find("RevealableUIText \"Then we go down together.\""), std::string::npos) << line;
    EXPECT_NE(line.find("Text: Text \"Rurad\""), std::string::npos) << "the speaker's name plate\n" << line;
    const std::string choices = ViewAfter(run.out, "script: step 15 view");
    EXPECT_NE(choices.find("Text: Text \"Take the stairs\""), std::string::npos) << choices;
    EXPECT_NE(choices.find("Text: Text \"Climb down the rope\""), std::string::npos) << choices;
    // The second choice's branch, and the backlog the log button opened.
    EXPECT_EQ(Count(run.out, std::string("[Log] ") + kPassStoryRope), 1u) << tail;
    EXPECT_EQ(run.out.find("We take the stairs"), std::string::npos) << "the other branch is not played\n" << tail;
    const std::string log = ViewAfter(run.out, "script: step 20 view");
    EXPECT_NE(log.find("KestoCustomBacklog visible"), std::string::npos) << log;
    for (const char* entry : {"The gate is open.", "Then we go down together.", "The rope holds. Down we go."})
        EXPECT_NE(log.find(std::string("</color> ") + entry), std::string::npos) << entry << "\n" << log;
    // The log button again closes the backlog.
    const std::string closed = ViewAfter(run.out, "script: step 24 view");
    EXPECT_NE(closed.find("KestoCustomBacklog hidden"), std::string::npos) << closed;
    // The confirmed skip: the lobby once, the engine gone.
    ASSERT_TRUE(Has(run, "script: step 28 wait 3")) << "every step ran\n" << tail;
    const std::size_t story = run.out.find("scene ZovuzaStory #5");
    EXPECT_EQ(Count(run.out.substr(story), "scene LobbyScene #1\n"), 1u) << tail;
    const std::string end = run.out.substr(run.out.rfind("--- view:"));
    EXPECT_EQ(end.find("Kestrova<Runtime>"), std::string::npos) << end;
}

// The second step's lines as the story prints them.
constexpr const char* kSecondStepLog = "[Story] E01S02: ";

std::string SecondStepRun(const std::string& steps) {
    return std::string("tap Btn_GameReady when log LobbyData Request - Complete; story 1 2; ") + steps +
           " view when scene LobbyScene; wait 2; view";
}

// A line shown, made whole by Return, continued by the next.
std::string ReadLine(const std::string& line) {
    return "key Return when log " + std::string(kSecondStepLog) + line + "; wait 0.3; key Return; ";
}

TEST_F(PassStoryE2E, TheSecondStepBranchesOnItsChoiceAndEndsInTheLobbyWithItsSoundsInOrder) {
    StartServer();
    const std::string script = SecondStepRun(
        ReadLine("The stairs end here.") + ReadLine("Something moves below.") +
        "tap UI_ButtonList/ContentPanel/UI_ChoiceHandlerButton reading Light the torch; " +
        ReadLine("I light the torch.") + ReadLine("The walls are carved") + ReadLine("Water, somewhere close.") +
        "wait 0.3; key Return; " + // the wait for input after the monologue's line
        ReadLine("There, the river.") + ReadLine("We follow it down."));
    const e2e::ClientRun run =
        e2e::RunClient(GuestScriptArgs(script, kPassStoryE2EFrames, "none"), kPassStoryE2ESeconds);
    const std::string tail = run.out.size() > 20000 ? run.out.substr(run.out.size() - 20000) : run.out;

    const std::size_t story = run.out.find("scene ZovuzaStory #5");
    ASSERT_NE(story, std::string::npos) << "the box was answered\n" << tail;
    ASSERT_TRUE(Has(run, "script: step 29 view")) << "every step ran\n" << tail;
    const std::string played = run.out.substr(story);
    // The choice's "set" took the "if" down its branch, and only that one.
    EXPECT_NE(played.find(std::string(kSecondStepLog) + "The walls are carved with old names."), std::string::npos)
        << tail;
    EXPECT_EQ(played.find("Only our own steps answer."), std::string::npos) << tail;
    EXPECT_EQ(played.find("We wait in the dark."), std::string::npos) << tail;
    // What was heard, in the script's order, then the lobby's music again.
    const std::vector<std::string> heard = {"sound event:/AMB/Lobby stops", "sound event:/AMB/Story_GateRuins starts",
                                            "sound event:/SFX/EffectEvent starts",
                                            "sound event:/AMB/Story_GateRuins stops",
                                            "[ZuEndScriptCommand.ExecuteAsync] End Script", "scene LobbyScene #1",
                                            "sound event:/AMB/Lobby starts"};
    std::size_t at = 0;
    for (const std::string& event : heard) {
        const std::size_t next = played.find(event, at);
        ASSERT_NE(next, std::string::npos) << event << " after the one before\n" << tail;
        at = next;
    }
    // The lobby once, the engine gone, no template unloaded as an asset.
    EXPECT_EQ(Count(played, "scene LobbyScene #1\n"), 1u) << tail;
    const std::string end = run.out.substr(run.out.rfind("--- view:"));
    EXPECT_EQ(end.find("Kestrova<Runtime>"), std::string::npos) << end;
    EXPECT_EQ(played.find("can not be used on templates"), std::string::npos) << tail;
    EXPECT_EQ(played.find("effect catch Failed"), std::string::npos) << "the fade's cover is in the script\n" << tail;

    // Skipped at its first line, the same step reaches the lobby sooner.
    const long playedFrames =
        e2e::FrameOf(played, "scene LobbyScene #1") - e2e::FrameOf(played, "scene ZovuzaStory #5");
    const std::string skip = SecondStepRun(
        "tap SkipButton when shows ZovuzaDialogue/Content/TextPanel/Text reading The stairs; tap Popup/ApplyButton;");
    const e2e::ClientRun skipped =
        e2e::RunClient(GuestScriptArgs(skip, kPassStoryE2EFrames, "none"), kPassStoryE2ESeconds);
    const std::size_t skippedStory = skipped.out.find("scene ZovuzaStory #5");
    ASSERT_NE(skippedStory, std::string::npos) << skipped.out.substr(skipped.out.size() > 8000 ? skipped.out.size() - 8000 : 0);
    const std::string rest = skipped.out.substr(skippedStory);
    const long skippedFrames =
        e2e::FrameOf(rest, "scene LobbyScene #1") - e2e::FrameOf(rest, "scene ZovuzaStory #5");
    ASSERT_GT(skippedFrames, 0) << rest.substr(0, 8000);
    EXPECT_LT(skippedFrames, playedFrames) << "skipped " << skippedFrames << ", played " << playedFrames;
    EXPECT_EQ(rest.find("Something moves below."), std::string::npos) << "the rest is not played";
    EXPECT_EQ(Count(rest, "scene LobbyScene #1\n"), 1u);
}

} // namespace
