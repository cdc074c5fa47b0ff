// The battle screen's texts frame by frame on the manual clock: the timed and
// counted alerts, the character's monologues with their holds, the fixed
// lines at the match's start, and the answers to a clue.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/panels/Ingame_Choices.h"
#include "battle/session/panels/Ingame_GameStartMonologue.h"
#include "battle/session/panels/Ingame_Monologue.h"
#include "battle/session/panels/PanelTextAlert.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationControl.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "tests/battle/HudCommandsFixture.h"
#include "tests/support/SampleTables.h"

namespace {

using namespace dwtest;
using Clue = Ingame_Choices::ClueType;

// Shared fixture: a battle scene with the text panels built in it and a clock that moves only when
// a test steps the engine. Panels are reached through their static accessors, so a test must not
// touch them before SetUp has built the templates.
class TextAlerts : public ::testing::Test {
protected:
    void SetUp() override {
        LoadEmptyBattleScene(engine);
        RegisterBattleSession();
        // Mode and win flag live in singletons rather than in the fixture, so they are set here to
        // give each test the same starting state.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        ZuNetworkManager::Instance().isGameWin = false;
        PanelTextAlert::BuildTemplate(*pf::SceneObject::Create("PanelTextAlert"));
        Ingame_Choices::BuildTemplate(*pf::SceneObject::Create("Ingame_Choices"));
        Ingame_Monologue::BuildTemplate(*pf::SceneObject::Create("Ingame_Monologue"));
        startRoot = pf::SceneObject::Create("Ingame_GameStartMonologue");
        Ingame_GameStartMonologue::BuildTemplate(*startRoot);
        Run(0.2f); // the scene's pending starts
    }
    // The monologue test installs a field table in static GameDB state; clearing it here keeps it
    // from reaching the next test.
    void TearDown() override { GameDB::set_fieldType(nullptr); }

    // Frames of 0.05 s for `seconds`.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame, since a float quotient can land just under
        // the integer and truncation would lose a frame. Run(1.9f) is 38 frames and Run(0.15f) is
        // 3.
        for (int frames = static_cast<int>(seconds / 0.05f + 0.5f); frames > 0; --frames) engine.Step(0.05f);
    }
    // Seconds until `done` holds, in frames of 0.05 s (at most `cap`).
    float Until(const std::function<bool()>& done, float cap = 20.f) {
        // The condition is tested before the first step, so one that already holds returns 0.
        // Reaching the cap is not a failure in itself: about 20 comes back, and the caller's
        // comparison has to catch it.
        float t = 0;
        while (!done() && t < cap) {
            engine.Step(0.05f);
            t += 0.05f;
        }
        return t;
    }
    PanelTextAlert& Alert() const { return *PanelTextAlert::inst(); }
    std::string Desc() const { return Alert().p_desc()->Text(); }
    // Hidden is stricter than not showing text: during the fade out the object is still active and
    // IsOpened still holds.
    bool Hidden() const { return !Alert().gameObject()->ActiveSelf(); }

    pf::Engine engine;
    // Kept from creation because the object starts inactive, and FindObjectOfType does not return
    // its component in that state.
    pf::SceneObject* startRoot = nullptr;
};

TEST_F(TextAlerts, AnAlertClosesAfterItsDurationAndZeroKeepsItOpen) {
    int ended = 0;
    Alert().ShowTextAlert("Gate", 2.f, true, 10.f, 20.f, [&] { ++ended; });
    EXPECT_EQ(Desc(), "Gate");
    EXPECT_EQ(Alert().p_desc()->gameObject()->transform()->LocalPosition().x, 10.f);
    EXPECT_EQ(Alert().p_desc()->gameObject()->transform()->LocalPosition().y, 20.f);
    EXPECT_FALSE(Alert().p_button()->ActiveSelf());
    // 38 frames stop just short of the 2 s duration; the 3 frames that follow reach 2.05 s, so the
    // callback has to fall between the two checks. The last 0.3 s covers the fade and shows that
    // the callback does not repeat.
    Run(1.9f);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(Alert().IsOpened());
    Run(0.15f);
    EXPECT_EQ(ended, 1);
    Run(0.3f);
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(ended, 1);

    Alert().ShowTextAlert("Stay", 0.f, false, 0.f, 0.f, [&] { ++ended; });
    // Ten seconds is far beyond the other durations used here. The count stays at the 1 left by
    // the first alert, so a zero duration neither closes the panel nor calls back.
    Run(10.f);
    EXPECT_TRUE(Alert().IsOpened());
    EXPECT_EQ(ended, 1);
}

TEST_F(TextAlerts, TheFirstShowingHasTheShadeWhateverItAsksLaterOnesFollowIsBlock) {
    Alert().ShowTextAlert("one", 1.f, false, 0.f, 0.f);
    Run(0.1f);
    EXPECT_TRUE(Alert().p_backShade()->ActiveSelf()) << "the opening hook runs at the panel's first frame";
    Run(1.5f);
    ASSERT_TRUE(Hidden());
    Alert().ShowTextAlert("two", 1.f, false, 0.f, 0.f);
    Run(0.1f);
    EXPECT_FALSE(Alert().p_backShade()->ActiveSelf());
    Alert().ShowTextAlert("three", 1.f, true, 0.f, 0.f);
    // Checked without stepping a frame: once the panel has had its first showing, the shade is
    // switched inside the call itself.
    EXPECT_TRUE(Alert().p_backShade()->ActiveSelf());
}

TEST_F(TextAlerts, ANewAlertReplacesTheRunningOneWhoseCallbackNeverRuns) {
    int first = 0, second = 0;
    Alert().ShowTextAlert("first", 1.f, true, 0.f, 0.f, [&] { ++first; });
    Run(0.5f);
    Alert().ShowTextAlert("second", 1.f, true, 0.f, 0.f, [&] { ++second; });
    // This is 1.2 s after the first alert and 0.7 s after the second. The first one's second is
    // over, so its callback would have run by now had the replacement not dropped it; the second
    // still has 0.3 s left.
    Run(0.7f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(Desc(), "second");
    Run(0.4f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// An alert asked for while the last one fades out is shown in full: the
// fade's end must not hide it.
TEST_F(TextAlerts, AnAlertDuringTheLastOnesFadeOutStaysForItsWholeDuration) {
    int ended = 0;
    bool firstEnded = false;
    Alert().ShowTextAlert("first", 1.f, true, 0.f, 0.f, [&] { firstEnded = true; });
    // The callback runs when the duration ends, before the fade is finished, which makes it the
    // signal that the fade out has just begun.
    Until([&] { return firstEnded; });
    ASSERT_TRUE(Alert().IsOpened() && Alert().IsFading()) << "fading out";
    Alert().ShowTextAlert("second", 1.f, true, 0.f, 0.f, [&] { ++ended; });
    // Half a second outlasts the fade of the first alert, so a leftover end of that fade would
    // already have hidden the second one.
    Run(0.5f);
    EXPECT_FALSE(Hidden());
    EXPECT_EQ(Desc(), "second");
    EXPECT_TRUE(Alert().p_desc()->gameObject()->ActiveSelf());
    // The 0.5 s already run plus 0.5 s more make up the full duration of 1 s. The tolerance allows
    // one frame of 0.05 s and some float error.
    EXPECT_NEAR(Until([&] { return ended > 0; }), 0.5f, 0.06f);
}

TEST_F(TextAlerts, ACountdownFromSixTurnsRedBelowFiveAndClosesHalfASecondAfterZero) {
    int ended = 0;
    std::vector<std::string> shown;
    Alert().ShowTextCounting("Revive", 6, 1.f, true, [&] { ++ended; }, 0.f, 0.f, nullptr, "");
    // Reads the opening text before any frame passes, and gives the lambda below a last element to
    // compare with.
    shown.push_back(Desc());
    const float closedAt = Until([&] {
        // Until calls this once per frame, so recording only changes yields each text once and in
        // order, the final zero included.
        if (shown.back() != Desc()) shown.push_back(Desc());
        return ended > 0;
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"Revive 6초", "Revive 5초", "Revive [FF0000FF]4초[-]",
                                               "Revive [FF0000FF]3초[-]", "Revive [FF0000FF]2초[-]",
                                               "Revive [FF0000FF]1초[-]", "Revive [FF0000FF]0초[-]"}));
    // Six steps of 1 s bring the count from 6 to 0, and zero stays up for another 0.5 s.
    EXPECT_NEAR(closedAt, 6.5f, 0.06f);
    EXPECT_FALSE(Alert().p_button()->ActiveSelf()) << "no button without its callback";
    Run(0.3f);
    EXPECT_TRUE(Hidden());
}

TEST_F(TextAlerts, TheButtonRunsItsActionOnATapAndAgainWhenTheTimeIsUp) {
    int taps = 0;
    Alert().ShowTextAlertButton("Help?", 3.f, false, 0.f, 0.f, [&] { ++taps; }, "OK");
    EXPECT_TRUE(Alert().p_button()->ActiveSelf());
    EXPECT_EQ(Alert().p_buttonDesc()->Text(), "OK");
    // The tap runs the action but does not end the alert, so the same action runs a second time
    // when the 3 s are over.
    Alert().OnClickButton();
    EXPECT_EQ(taps, 1);
    Run(3.1f);
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(Alert().IsOpened() && !Alert().IsFading());

    // A later alert without a button drops the earlier tap action.
    Alert().ShowTextAlert("plain", 0.f, false, 0.f, 0.f);
    Alert().OnClickButton();
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(Alert().p_button()->ActiveSelf());
}

class Monologues : public TextAlerts {
protected:
    Ingame_Monologue& Mono() const { return *Ingame_Monologue::Instance(); }
    float Alpha() const { return Mono().p_objMonologue()->GetComponent<pf::ui::Panel>()->Alpha(); }
    bool Shown() const { return Mono().p_objMonologue()->ActiveSelf(); }
    float TitleY() const { return Mono().p_title()->gameObject()->transform()->LocalPosition().y; }
};

TEST_F(Monologues, NothingFoundHoldsThreeTenthsAtHeightSixtyAnAreaOneSecondAtEighty) {
    // Must come before the case list, which already looks up area 11 in this table for its
    // expected title.
    GameDB::set_fieldType(std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(SessionSampleTable("field")), nullptr));
    struct Case {
        const char* name;
        int fieldType;
        float lifeTime;
        float titleY;
        std::string title;
    };
    const std::vector<Case> cases = {
        {"nothing found", 0, 0.3f, 60.f,
         LocalizationControl::GetTextData(eTextPath_01::Game_Log, eTextPath_02::Logue_Search, "Nothing")},
        {"an area", 11, 1.f, 80.f, GameDB::fieldType()->Find(11)->Name()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mono().ShowMonologue_MoveMap(c.fieldType, c.lifeTime);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Alpha(), 0.f);
        EXPECT_EQ(TitleY(), c.titleY);
        EXPECT_EQ(Mono().p_title()->Text(), c.title);
        std::vector<std::string> lines;
        // The line shown may be any of three variants, so the test accepts each of them instead of
        // depending on which was picked.
        for (int r = 1; r <= 3; ++r)
            lines.push_back(c.fieldType == 0
                                ? LocalizationControl::GetTextData(eTextPath_01::Game_Log, eTextPath_02::Logue_Search,
                                                                   "Nothing_Mono_" + std::to_string(r))
                                : LocalizationControl::GetTextData(eTextPath_01::Game_Log, eTextPath_02::Map_Mono,
                                                                   "11_" + std::to_string(r)));
        EXPECT_NE(std::find(lines.begin(), lines.end(), Mono().p_substance()->Text()), lines.end())
            << Mono().p_substance()->Text();
        EXPECT_NEAR(Until([&] { return Alpha() >= 1.f; }), 1.f, 0.06f);
        // Fully shown for the life time, then a fade of one second.
        Run(c.lifeTime - 0.05f);
        EXPECT_EQ(Alpha(), 1.f);
        EXPECT_NEAR(Until([&] { return !Shown(); }), 1.05f, 0.11f);
    }
}

TEST_F(Monologues, AnEventMonologueKeepsTheLastHoldAndHeightAndANewOneStartsOver) {
    Mono().ShowMonologue_MoveMap(7, 1.f);
    Run(0.5f);
    Mono().ShowMonoLogueByType(2); // a trap right after the arrival
    EXPECT_EQ(Alpha(), 0.f) << "starts again from transparent";
    EXPECT_EQ(TitleY(), 80.f);
    EXPECT_EQ(Mono().p_title()->Text(),
              LocalizationControl::GetTextData(eTextPath_01::Game_Log, eTextPath_02::Logue_Search, "Trap"));
    // One second of fading in, the 1 s hold carried over from the area call, and one second of
    // fading out. The half second run before the trap does not count.
    EXPECT_NEAR(Until([&] { return !Shown(); }), 3.f, 0.11f);

    EXPECT_EQ(Ingame_Monologue::StemOf(103), "Hacked_Nothing");
    EXPECT_EQ(Ingame_Monologue::StemOf(6), "") << "an event without texts";
}

TEST_F(Monologues, TheMatchStartLinesShowOnceThenHide) {
    auto* start = pf::FindObjectOfType<Ingame_GameStartMonologue>();
    EXPECT_EQ(start, nullptr) << "hidden until shown";
    pf::SceneObject* root = startRoot;
    EXPECT_FALSE(root->ActiveSelf());
    // Unlike the search above, Instance() reaches the component while its object is inactive.
    start = Ingame_GameStartMonologue::Instance();
    ASSERT_EQ(start, root->GetComponent<Ingame_GameStartMonologue>());
    EXPECT_EQ(root->transform()->Find("Label_1")->gameObject()->GetComponent<pf::ui::Label>()->Text(),
              LocalizationDB::Dynamic("INGAME_START_ITEM_LABEL_04"));
    start->Show();
    EXPECT_TRUE(root->ActiveSelf());
    Run(1.f);
    EXPECT_GT(root->GetComponent<pf::ui::Panel>()->Alpha(), 0.9f) << "faded in over the first second";
    // Counted from the end of the first second, so the lines are gone about 2 s after Show.
    EXPECT_NEAR(Until([&] { return !root->ActiveSelf(); }), 1.f, 0.06f);
}

class ClueChoices : public TextAlerts {
protected:
    void SetUp() override {
        TextAlerts::SetUp();
        // The pass code entry, which finds no scene for the pass code here.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) {
            // Entries are counted by their log line, so this text must match the one logged. If
            // the two drift apart the count stays 0, and the cases that expect 0 would pass
            // without proving anything.
            if (text.find("[Ingame_Socket.ShowPassCodeEnter]") != std::string_view::npos) ++passCodes;
        });
    }
    void TearDown() override {
        // The view captures this fixture, so it has to be removed before the fixture is destroyed;
        // a later log line would otherwise call into a dead object.
        ZuFirebase::SetLineView({});
        TextAlerts::TearDown();
    }
    Ingame_Choices& Choices() const { return *Ingame_Choices::inst(); }
    // The answers as a search that found a clue sets them.
    void Open(const std::string& first, Clue firstClue) {
        // Answers are set by index from 0, while ExcuteSelect counts from 1: selecting 1 takes the
        // answer at index 0.
        Choices().SetupClueQuestion(0, first, firstClue);
        Choices().SetupClueQuestion(1, "아무것도 하지 않는다", Clue::NONE);
        // An empty text hides its answer, leaving two to choose from.
        Choices().SetupClueQuestion(2, "", Clue::NONE);
        Choices().openPopup();
    }
    void MakeFacade() {
        pf::SceneObject* socket = pf::SceneObject::Create("Ingame_Socket");
        socket->AddComponent<IngameClient>();
        socket->AddComponent<Ingame_Socket>();
    }
    int passCodes = 0;
};

TEST_F(ClueChoices, TheSearchsAnswersShowWithTheEmptyThirdHidden) {
    Open("시스템 해제 코드 사용", Clue::PASSCODE);
    EXPECT_TRUE(Choices().IsOpened());
    EXPECT_EQ(Choices().p_answer(0).Text->Text(), "시스템 해제 코드 사용");
    EXPECT_TRUE(Choices().p_answer(1).Parent->ActiveSelf());
    EXPECT_FALSE(Choices().p_answer(2).Parent->ActiveSelf());
    EXPECT_EQ(Choices().p_clue(0), Clue::PASSCODE);
    EXPECT_EQ(Choices().p_clue(1), Clue::NONE);
    // A later text shows the answer again.
    Choices().SetupClueQuestion(2, "more", Clue::GET_EXP);
    EXPECT_TRUE(Choices().p_answer(2).Parent->ActiveSelf());
    Choices().SetupClueQuestion(3, "none", Clue::NONE); // no fourth answer: ignored
}

TEST_F(ClueChoices, ThePassCodeAnswerOpensTheEntryOnlyWithAFacadeAndNotTwice) {
    struct Case {
        const char* name;
        bool facade;
        ZuE_GAME_MODE mode;
        int answer;
        int entries;
    };
    MakeFacade();
    const std::vector<Case> cases = {
        {"pass code while playing", true, ZuE_GAME_MODE::PLAYING, 1, 1},
        {"already in the pass code", true, ZuE_GAME_MODE::PASSCODE, 1, 0},
        {"doing nothing", true, ZuE_GAME_MODE::PLAYING, 2, 0},
        {"an answer out of range", true, ZuE_GAME_MODE::PLAYING, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter and the mode carry over from the previous case, so both are reset before the
        // popup opens again.
        passCodes = 0;
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        Open("시스템 해제 코드 사용", Clue::PASSCODE);
        Run(0.3f);
        // The mode changes only after the popup is open, so the pass code case shows that it is
        // the mode at the moment of answering that counts.
        ZuGameManager::Instance().set_p_modeStatus(c.mode);
        Choices().ExcuteSelect(c.answer);
        // Checked before any frame runs: the entry is requested within the select call, while
        // closing is given 0.3 s.
        EXPECT_EQ(passCodes, c.entries);
        Run(0.3f);
        EXPECT_FALSE(Choices().IsOpened()) << "every answer closes";
    }
}

TEST_F(ClueChoices, WithoutABattleServerThePassCodeAnswerOnlyCloses) {
    // MakeFacade is not called here, so the scene has no Ingame_Socket and the same answer that
    // counts one entry above counts none.
    Open("시스템 해제 코드 사용", Clue::PASSCODE);
    Run(0.3f);
    Choices().ExcuteSelect(1);
    EXPECT_EQ(passCodes, 0);
    Run(0.3f);
    EXPECT_FALSE(Choices().IsOpened());
}

} // namespace
