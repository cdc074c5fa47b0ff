// The script player on the manual clock, with small commands of its own:
// printed texts and variables of scripts (labels, gosub and return across
// scripts, conditions), skip, auto-play, rewinds, saving its place, and the
// failures it must survive.
#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "story/engine/ActorServices.h"
#include "story/engine/Engine.h"
#include "story/engine/commands/Command.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "story/engine/variables/ExpressionEvaluator.h"
#include "tests/support/StoryEngineRun.h"

namespace Kestrova::playertest {

using Strings = std::vector<std::string>;

Strings& Printed() {
    static Strings printed;
    return printed;
}

ScriptPlayer& Player() { return *Engine::GetService<ScriptPlayer>(); }
CustomVariableManager& Variables() { return *Engine::GetService<CustomVariableManager>(); }

// Prints its text (braced expressions evaluated) and waits for input unless told not to.
class TestPrint : public Command {
public:
    StringParameter Text;
    StringParameter Actor;
    BooleanParameter WaitInput;
    const char* ClassName() const override { return "PlayerTestPrint"; }
    pf::Task<void> ExecuteAsync() override {
        Printed().push_back((Actor.HasValue() ? Actor.Value() + ": " : std::string()) + Text.Value());
        if (WaitInput.ValueOr(true)) Player().EnableWaitingForInput();
        co_return;
    }
    pf::Task<void> UndoAsync() override {
        Printed().push_back("undo " + Text.ValueOr(""));
        co_return;
    }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override {
        Command::DescribeParameters(out);
        out.push_back({"Text", "text", &Text, true});
        out.push_back({"Actor", "actor", &Actor, false});
        out.push_back({"WaitInput", "waitInput", &WaitInput, false});
    }
};

class TestWaitForInput : public Command {
public:
    const char* ClassName() const override { return "PlayerTestWait"; }
    pf::Task<void> ExecuteAsync() override {
        Player().EnableWaitingForInput();
        co_return;
    }
};

// "@set name=expression"; undo puts the old value back.
class TestSet : public Command {
public:
    StringParameter Assignment;
    const char* ClassName() const override { return "PlayerTestSet"; }
    pf::Task<void> ExecuteAsync() override {
        const std::string text = Assignment.Value();
        const std::size_t equals = text.find('=');
        name_ = text.substr(0, equals);
        previous_ = Variables().GetVariableValue(name_);
        std::string error;
        auto value = ExpressionEvaluator::Evaluate<std::string>(text.substr(equals + 1),
                                                                [&](const std::string& e) { error = e; });
        if (!value) throw ScriptExpressionException(error);
        Variables().SetVariableValue(name_, *value);
        co_return;
    }
    pf::Task<void> UndoAsync() override {
        if (previous_) Variables().SetVariableValue(name_, *previous_);
        co_return;
    }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override {
        Command::DescribeParameters(out);
        out.push_back({"Assignment", "", &Assignment, true});
    }

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// "Script.Label", ".Label" (this script) or "Script".
class TestGoto : public Command {
public:
    StringParameter Path;
    const char* ClassName() const override { return "PlayerTestGoto"; }
    pf::Task<void> ExecuteAsync() override {
        std::string text = Path.Value();
        const std::size_t dot = text.find('.');
        std::string script = dot == std::string::npos ? text : text.substr(0, dot);
        const std::string label = dot == std::string::npos ? std::string() : text.substr(dot + 1);
        if (script.empty()) script = ScriptName;
        BeforeJump();
        co_await Player().PreloadAndPlayAsync(script, 0, 0, label);
    }

protected:
    virtual void BeforeJump() {}
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override {
        Command::DescribeParameters(out);
        out.push_back({"Path", "", &Path, true});
    }
};

class TestGosub : public TestGoto {
public:
    const char* ClassName() const override { return "PlayerTestGosub"; }

protected:
    void BeforeJump() override {
        const Command* played = Player().PlayedCommand();
        Player().LastGosubReturnSpots.push_back({ScriptName, played ? played->LineIndex + 1 : 0, 0});
    }
};

class TestReturn : public Command {
public:
    const char* ClassName() const override { return "PlayerTestReturn"; }
    pf::Task<void> ExecuteAsync() override {
        auto& spots = Player().LastGosubReturnSpots;
        if (spots.empty()) co_return;
        const PlaybackSpot spot = spots.back();
        spots.pop_back();
        co_await Player().PreloadAndPlayAsync(spot.ScriptName, spot.LineIndex, spot.InlineIndex);
    }
};

class TestStop : public Command {
public:
    const char* ClassName() const override { return "PlayerTestStop"; }
    pf::Task<void> ExecuteAsync() override {
        Player().Stop();
        co_return;
    }
};

// The command type table is shared by the whole test program: these names
// must not take the story commands' own ("print", "set", ...).
void RegisterTestCommands() {
    CommandTypes::Register<TestPrint>("PlayerTestPrint", "tprint");
    CommandTypes::Register<TestWaitForInput>("PlayerTestWait", "twaitForInput");
    CommandTypes::Register<TestSet>("PlayerTestSet", "tset");
    CommandTypes::Register<TestGoto>("PlayerTestGoto", "tgoto");
    CommandTypes::Register<TestGosub>("PlayerTestGosub", "tgosub");
    CommandTypes::Register<TestReturn>("PlayerTestReturn", "treturn");
    CommandTypes::Register<TestStop>("PlayerTestStop", "tstop");
}

// Scripts are written as a reader would ("Mira: text", "@set", "@gosub");
// this gives the test commands' names: a text line becomes an explicit
// print, "@name" becomes "@tname".
std::string WithTestCommands(const std::string& text) {
    std::string out;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line[0] == '@') {
            line = "@t" + line.substr(1);
        } else if (!line.empty() && line[0] != '#' && line[0] != ';') {
            std::string actor;
            const std::size_t colon = line.find(": ");
            if (colon != std::string::npos && line.substr(0, colon).find(' ') == std::string::npos) {
                actor = " actor:" + line.substr(0, colon);
                line = line.substr(colon + 2);
            }
            line = "@tprint text:\"" + line + "\"" + actor;
        }
        out += line + "\n";
        pos = end + 1;
    }
    return out;
}

// Scripts from texts the test gives.
class TestScripts : public ScriptManager {
public:
    using ScriptManager::ScriptManager;
    pf::Task<std::shared_ptr<Script>> LoadScriptAsync(const std::string& name) override {
        auto it = texts.find(name);
        if (it == texts.end()) co_return nullptr;
        co_return std::make_shared<Script>(name, std::string_view(it->second));
    }
    pf::Task<std::vector<std::shared_ptr<Script>>> LoadAllScriptsAsync() override {
        std::vector<std::shared_ptr<Script>> all;
        for (const auto& [name, text] : texts) all.push_back(std::make_shared<Script>(name, std::string_view(text)));
        co_return all;
    }
    std::map<std::string, std::string> texts;
};

class TestPrinter : public ITextPrinterActor {
public:
    float PrintDelay() const override { return delay; }
    const std::string& LastPrintedText() const override { return text; }
    float delay = 0.05f;
    std::string text;
};

class TestPrinters : public IEngineService, public ITextPrinterManager {
public:
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}
    ITextPrinterActor* GetActivePrinter() override { return active ? &printer : nullptr; }
    TestPrinter printer;
    bool active = false;
};

class ScriptPlayerTest : public dwtest::StoryEngineRun {
protected:
    void SetUp() override {
        StoryEngineRun::SetUp();
        Printed().clear();
        RegisterTestCommands();
    }
    void Start(std::map<std::string, std::string> texts, ScriptPlayerConfiguration playerConfig = {}) {
        auto printerService = std::make_unique<TestPrinters>();
        printers = printerService.get();
        std::vector<std::unique_ptr<IEngineService>> more;
        more.push_back(std::move(printerService));
        StartEngine(
            [&](ResourceProviderManager& providers, LocalizationManager& localization) {
                auto manager = std::make_unique<TestScripts>(ScriptsConfiguration{}, providers, localization);
                for (auto& [name, text] : texts) manager->texts[name] = WithTestCommands(text);
                scripts = manager.get();
                return std::unique_ptr<ScriptManager>(std::move(manager));
            },
            playerConfig, std::move(more));
    }

    TestScripts* scripts = nullptr;
    TestPrinters* printers = nullptr;
};

TEST_F(ScriptPlayerTest, ScriptsPrintTextsAndSetVariables) {
    const std::vector<PlayCase> cases = {
        {"lines, braced values and an actor",
         {{"Main", "@set n=2\nMira: I count {n}.\n@set n=n*10\nNow {n}."}},
         {"Mira: I count 2.", "Now 20."},
         {{"n", "20"}}},
        {"false conditions are skipped",
         {{"Main", "@set x=1\n@print text:\"one\" if:x==1\n@print text:\"two\" if:x==2\n@set x=5 if:x>3\nend {x}"}},
         {"one", "end 1"},
         {{"x", "1"}}},
        {"labels and a goto within the script",
         {{"Main", "# Start\nfirst\n@goto .End\nnever\n# End\nlast"}},
         {"first", "last"},
         {}},
        {"gosub into another script and return after the call",
         {{"Main", "before\n@gosub Side.Greet\nafter {g_met}"},
          {"Side", "ignored\n# Greet\nside greets\n@set g_met=true\n@return"}},
         {"before", "side greets", "after True"},
         {{"g_met", "True"}}},
        {"nested gosubs unwind in order",
         {{"Main", "@gosub A\nmain end"}, {"A", "in A\n@gosub B\nback in A\n@return"}, {"B", "in B\n@return"}},
         {"in A", "in B", "back in A", "main end"},
         {}},
        {"a wait of its own after a print that does not wait",
         {{"Main", "@print text:\"Hello \" waitInput:false\n@set v=2\n@print text:\"again {v}\" waitInput:false\n"
                   "@waitForInput\ndone"}},
         {"Hello ", "again 2", "done"},
         {{"v", "2"}}},
    };
    for (const PlayCase& c : cases) {
        Printed().clear();
        RunPlayCase(c, [this](const PlayCase& one) { Start(one.scripts); }, [] { return Printed(); });
    }
}

TEST_F(ScriptPlayerTest, WaitsForInputAndContinuesOnReturn) {
    Start({{"Main", "one\ntwo"}});
    Finish(Player().PreloadAndPlayAsync("Main"));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Printed(), Strings{"one"});
    EXPECT_TRUE(Player().IsWaitingForInput);
    Continue();
    EXPECT_EQ(Printed(), (Strings{"one", "two"}));
    Continue();
    // At the end the routine ends by itself but the player counts as playing until stopped.
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_FALSE(infos.empty());
    EXPECT_NE(infos.back().find("'Main' has finished playing"), std::string::npos);
    int stops = 0;
    Player().OnStop.Add([&] { ++stops; });
    Player().Stop();
    Player().Stop();
    EXPECT_EQ(stops, 1);
}

TEST_F(ScriptPlayerTest, PlayEdgesAndRefusals) {
    Start({{"Main", "# Here\none\ntwo"}, {"Empty", "; nothing to do"}});
    Player().Play();
    EXPECT_EQ(errors, Strings{"Failed to start script playback: the script is not set."});

    errors.clear();
    Finish(Player().PreloadAndPlayAsync("Missing"));
    Finish(Player().PreloadAndPlayAsync("Main", 0, 0, "nowhere"));
    EXPECT_EQ(errors, (Strings{"Script player failed to start: script with name `Missing` wasn't able to load.",
                               "Failed to jump to `nowhere` label: label not found in `Main` script."}));

    errors.clear();
    Finish(Player().PreloadAndPlayAsync("Main", 9, 0));
    EXPECT_EQ(errors, Strings{"Script player failed to start: no commands found in script `Main` at line #10.0."});

    Finish(Player().PreloadAndPlayAsync("Main", 0, 0, "HERE"));
    Player().Play(-1); // not a command: the next one, 0
    EXPECT_EQ(Player().PlayedIndex, 0);
    EXPECT_TRUE(Player().IsPlaying());
    Continue(); // the wait of the first play still holds
    EXPECT_EQ(Printed(), (Strings{"one", "one"}));

    infos.clear();
    Finish(Player().PreloadAndPlayAsync("Empty"));
    EXPECT_FALSE(Player().IsPlaying());
    ASSERT_FALSE(infos.empty());
    EXPECT_NE(infos.back().find("'Empty' has finished playing"), std::string::npos);

    Engine::Reset();
    errors.clear();
    Player().Play();
    EXPECT_EQ(errors, Strings{"Failed to start script playback: the script is not set."});
    EXPECT_EQ(Player().PlayedIndex, -1);
}

TEST_F(ScriptPlayerTest, AnUnevaluableConditionEndsThePlayRoutineAndThePlayerGoesOn) {
    Start({{"Main", "@print text:\"bad\" if:1+\nafter"}});
    Finish(Player().PreloadAndPlayAsync("Main"));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(Printed().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ScriptExpressionException"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("`1+` syntax error"), std::string::npos) << errors[0];
    EXPECT_EQ(Player().PlayedIndex, 0) << "the place is kept";

    Player().Play(1);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Printed(), Strings{"after"});
}

TEST_F(ScriptPlayerTest, ReadOnlySkipStopsAtTheFirstUnreadLine) {
    for (PlayerSkipMode mode : {PlayerSkipMode::ReadOnly, PlayerSkipMode::Everything}) {
        Printed().clear();
        Start({{"Main", "a\nb\nc\nd"}});
        Player().SkipMode = mode;
        Finish(Player().PreloadAndPlayAsync("Main"));
        Continue(); // a and b read
        EXPECT_EQ(Printed(), (Strings{"a", "b"}));
        Player().Play(0);
        Frame();
        pf::Input::Driver().PressKey(pf::KeyCode::LeftControl);
        for (int i = 0; i < 5; ++i) Frame();
        if (mode == PlayerSkipMode::ReadOnly) {
            EXPECT_EQ(Printed(), (Strings{"a", "b", "a", "b", "c"}));
            EXPECT_FALSE(Player().IsSkipActive);
            EXPECT_TRUE(Player().IsWaitingForInput);
            EXPECT_EQ(pf::Time::TimeScale(), 1.f);
        } else {
            EXPECT_EQ(Printed(), (Strings{"a", "b", "a", "b", "c", "d"}));
            EXPECT_TRUE(Player().IsSkipActive);
            EXPECT_EQ(pf::Time::TimeScale(), 10.f);
        }
        pf::Input::Driver().ReleaseKey(pf::KeyCode::LeftControl);
        Frame();
        EXPECT_FALSE(Player().IsSkipActive);
        EXPECT_EQ(pf::Time::TimeScale(), 1.f);
        Shutdown();
    }
}

TEST_F(ScriptPlayerTest, SkipOnWhenTheEngineIsDestroyedGivesTheTimeScaleBack) {
    Start({{"Main", "a\nb"}});
    Player().SkipMode = PlayerSkipMode::Everything;
    Finish(Player().PreloadAndPlayAsync("Main"));
    Player().EnableSkip();
    ASSERT_EQ(pf::Time::TimeScale(), 10.f);
    Shutdown();
    EXPECT_EQ(pf::Time::TimeScale(), 1.f);
}

TEST_F(ScriptPlayerTest, AutoPlayWaitsByThePrintedTextWithAMinimum) {
    struct Case {
        float delay;
        float expectedSeconds;
        bool offDuringTheDelay; // then the wait goes on until the player continues
    };
    // 40 visible characters; the tag and the bracketed run do not count.
    const std::string text = "<b>" + std::string(20, 'x') + "</b>[wait 1]" + std::string(20, 'y');
    for (const Case c : {Case{0.05f, 3.f, false}, Case{0.1f, 4.f, false}, Case{0.05f, 3.f, true}}) {
        SCOPED_TRACE(c.expectedSeconds);
        SCOPED_TRACE(c.offDuringTheDelay ? "turned off during the delay" : "left on");
        Printed().clear();
        Start({{"Main", "one\ntwo\nthree"}});
        printers->active = true;
        printers->printer.delay = c.delay;
        printers->printer.text = text;
        Finish(Player().PreloadAndPlayAsync("Main"));
        Player().EnableAutoPlay();
        EXPECT_FALSE(Player().IsWaitingForInput) << "turning auto-play on ends the current wait";
        double from = -1;
        double at = -1;
        for (int i = 0; i < 200 && at < 0; ++i) {
            Frame(0.05f);
            if (Printed().size() == 2 && from < 0) from = pf::Time::TimeAsDouble();
            if (Printed().size() == 3) at = pf::Time::TimeAsDouble() - from;
            if (c.offDuringTheDelay && from >= 0 && pf::Time::TimeAsDouble() - from >= 1) Player().DisableAutoPlay();
        }
        if (c.offDuringTheDelay) {
            EXPECT_LT(at, 0) << "ten seconds on, the wait still holds";
            EXPECT_TRUE(Player().IsWaitingForInput);
            Player().DisableWaitingForInput();
            for (int i = 0; i < 5; ++i) Frame(0.05f);
            EXPECT_EQ(Printed().size(), 3u) << "continuing ends the wait";
            Shutdown();
            continue;
        }
        // The wait plus the few frames the routine takes to resume.
        EXPECT_GE(at, c.expectedSeconds);
        EXPECT_LT(at, c.expectedSeconds + 0.3);
        Shutdown();
    }
}

// A mark closes only on its own line. The long cases would take tens of
// seconds if every open mark read the rest of the text again.
TEST(ScriptPlayerVisibleLengthTest, CountsWhatAReaderSeesInOnePass) {
    struct Case {
        std::string text;
        std::size_t length;
    };
    constexpr std::size_t kLong = 2'000'000;
    std::string tagged;
    for (std::size_t i = 0; i < kLong / 4; ++i) tagged += "<b>x";
    const Case cases[] = {
        {"", 0},
        {"<b>Hi</b> [wait 1]!", 4},
        {"a < b <c> d", 4},
        {"<open\n> and [x\n]", 16},
        {"\xF0\x9F\x98\x80<i>", 2},
        {std::string(kLong, '<'), kLong},
        {std::string(kLong / 2, '[') + std::string(kLong / 2, 'x'), kLong},
        {std::string(kLong, '<') + "\n>", kLong + 2},
        {tagged, kLong / 4},
    };
    for (const Case& c : cases) EXPECT_EQ(ScriptPlayer::VisibleLength(c.text), c.length) << c.text.substr(0, 20);
}

TEST_F(ScriptPlayerTest, SkipNextWaitForInputCancelsExactlyOneWait) {
    Start({{"Main", "a\nb\nc"}});
    Player().SkipNextWaitForInput = true;
    Finish(Player().PreloadAndPlayAsync("Main"));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Printed(), (Strings{"a", "b"}));
    EXPECT_FALSE(Player().SkipNextWaitForInput);
    EXPECT_TRUE(Player().IsWaitingForInput);
}

TEST_F(ScriptPlayerTest, RewindsForwardAndBackward) {
    Start({{"Main", "@set x=1\none\n@set x=2\ntwo\n@set x=3\nthree"}, {"Other", "other"}});
    Finish(Player().PreloadAndPlayAsync("Main"));
    EXPECT_EQ(Printed(), Strings{"one"});

    // Forward to line 5: the commands in between run with skip on.
    pf::Task<bool> forward = Player().RewindAsync(5, 0);
    Finish(forward);
    EXPECT_TRUE(forward.GetResult());
    EXPECT_EQ(Printed(), (Strings{"one", "two"}));
    EXPECT_EQ(Variables().GetVariableValue("x"), "3");
    EXPECT_EQ(Player().PlayedCommand()->LineIndex, 5);
    EXPECT_FALSE(Player().IsSkipActive);
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(pf::Time::TimeScale(), 1.f);

    // Back to line 1: every executed command after it is undone.
    Printed().clear();
    pf::Task<bool> backward = Player().RewindAsync(1, 0);
    Finish(backward);
    EXPECT_TRUE(backward.GetResult());
    EXPECT_EQ(Printed(), (Strings{"undo two", "undo one"}));
    EXPECT_EQ(Variables().GetVariableValue("x"), "1");
    EXPECT_EQ(Player().PlayedCommand()->LineIndex, 1);

    errors.clear();
    pf::Task<bool> nowhere = Player().RewindAsync(40, 0);
    Finish(nowhere);
    EXPECT_FALSE(nowhere.GetResult());
    EXPECT_EQ(errors, Strings{"Script player failed to rewind: target line index (40) is not valid for `Main` script."});
}

TEST_F(ScriptPlayerTest, SaveResetAndLoadRestoreThePlaceAndTheVariables) {
    Start({{"Main", "@set n=7\n@set g_seen=true\none\n@gosub Side\ntwo {n}"}, {"Side", "side\n@return"}});
    Finish(Player().PreloadAndPlayAsync("Main"));
    Continue(); // "side" waits inside the gosub
    ASSERT_EQ(Printed(), (Strings{"one", "side"}));
    StateManager& state = *Engine::GetService<StateManager>();
    Finish(state.SaveGameAsync("GameSave001"));
    const std::string script = Player().PlayedScript->Name();
    const int index = Player().PlayedIndex;

    Finish(state.ResetStateAsync());
    EXPECT_EQ(Player().PlayedScript, nullptr);
    Variables().ResetLocalVariables();
    Finish(state.LoadGameAsync("GameSave001"));
    ASSERT_NE(Player().PlayedScript, nullptr);
    EXPECT_EQ(Player().PlayedScript->Name(), script);
    EXPECT_EQ(Player().PlayedIndex, index);
    EXPECT_TRUE(Player().IsWaitingForInput);
    EXPECT_EQ(Player().LastGosubReturnSpots, (std::vector<PlaybackSpot>{{"Main", 4, 0}}));
    EXPECT_EQ(Variables().GetVariableValue("n"), "7");
    EXPECT_FALSE(Player().IsPlaying()) << "loading does not play";

    Printed().clear();
    Player().Play();
    PlayThrough(3);
    EXPECT_EQ(Printed(), Strings{"two 7"});
}

TEST_F(ScriptPlayerTest, ASaveNamingAMissingScriptFailsThatLoad) {
    Start({{"Main", "one"}});
    GameStateMap saved;
    ScriptPlayer::GameState record;
    record.PlayedScriptName = "Gone";
    record.PlayedIndex = 3;
    saved.SerializeObject(record);
    pf::Task<void> load = Player().LoadServiceStateAsync(std::as_const(saved));
    for (int i = 0; i < 5 && !load.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(load.IsFaulted());
    EXPECT_THROW(load.GetResult(), pf::InvalidOperationException);

    // A save without a script changes nothing; the player still plays.
    Finish(Player().LoadServiceStateAsync(GameStateMap{}));
    Finish(Player().PreloadAndPlayAsync("Main"));
    EXPECT_EQ(Printed(), Strings{"one"});
}

TEST_F(ScriptPlayerTest, SettingsAndGlobalStateRoundTrip) {
    Start({{"Main", "one\ntwo"}});
    Finish(Player().PreloadAndPlayAsync("Main"));
    EXPECT_EQ(Player().PlayedCommandsCount(), 1);
    EXPECT_EQ(Player().TotalCommandsCount, 2);
    EXPECT_EQ(ExpressionEvaluator::Evaluate<std::string>("CalculateProgress()"), std::optional<std::string>("0.5"));

    Player().SkipMode = PlayerSkipMode::Everything;
    SettingsStateMap settings;
    GlobalStateMap global;
    Finish(Player().SaveServiceStateAsync(settings));
    Finish(Player().SaveServiceStateAsync(global));
    Finish(Player().LoadServiceStateAsync(SettingsStateMap{}));
    Finish(Player().LoadServiceStateAsync(GlobalStateMap{}));
    EXPECT_EQ(Player().SkipMode, PlayerSkipMode::ReadOnly);
    EXPECT_EQ(Player().PlayedCommandsCount(), 0);
    Finish(Player().LoadServiceStateAsync(std::as_const(settings)));
    Finish(Player().LoadServiceStateAsync(std::as_const(global)));
    EXPECT_EQ(Player().SkipMode, PlayerSkipMode::Everything);
    EXPECT_EQ(Player().PlayedCommandsCount(), 1);
}

} // namespace Kestrova::playertest
