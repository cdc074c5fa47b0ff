// The spawn commands, the game's custom effect and template commands, the
// story-step commands and the ending commands: the first on an engine of the
// services they use, the ending ones on the whole story mode.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/effects/DefaultEffectTemplates.h"
#include "story/actors/effects/WeatherEffects.h"
#include "story/actors/spawn/SpawnManager.h"
#include "story/commands/engine/SpawnCommands.h"
#include "story/commands/game/StoryAnalytics.h"
#include "story/commands/game/ZuActorCommand.h"
#include "story/commands/game/ZuCustomEffectCommands.h"
#include "story/commands/game/ZuStoryControlCommands.h"
#include "story/commands/game/ZuZovuzaEndScript.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "tests/story_commands/ActorCommandsStage.h"
#include "tests/story_commands/StoryModeRun.h"

namespace Kestrova::customeffectstest {

using Strings = std::vector<std::string>;
using enginecommandstest::EngineCommandsStage;

// A spawned part that records the parameters it is handed.
class SpawnRecorder : public pf::ScriptBehaviour, public Spawn::IParameterized, public DestroySpawned::IParameterized {
public:
    // Static because the templates create the component and the tests hold no pointer to it. The
    // entries outlive the spawned object, which lets a test look at them after the object is gone;
    // SetUp empties the list for each test.
    static inline Strings journal;
    void SetSpawnParameters(const SpawnParameters& p) override { journal.push_back("spawn " + Join(p)); }
    void SetDestroyParameters(const SpawnParameters& p) override { journal.push_back("destroy " + Join(p)); }

private:
    // Puts a comma between parameters so that one journal entry shows the whole list: the
    // parameters 1 and 2 of a spawn are recorded as "spawn 1,2".
    static std::string Join(const SpawnParameters& p) {
        std::string out;
        for (const std::string& s : p) out += (out.empty() ? "" : ",") + s;
        return out;
    }
};

// Knows two event names in exactly the spelling given, one mixed-case and one upper-case, and
// keeps the numbers it is asked to track in order. Matching is case-sensitive here, so any
// tolerance for other spellings would have to come from the command under test.
class StoryAnalyticsDouble : public dw::StoryAnalytics {
public:
    std::map<std::string, int> types{{"PrologueTalkStart", 27}, {"PROLOGUETALKEND", 30}};
    std::vector<int> tracked;
    int EventTypeAllCase(const std::string& name) const override {
        // An unknown name gives 0, the result that leads the event command to log the event as
        // missing instead of tracking it.
        const auto found = types.find(name);
        return found == types.end() ? 0 : found->second;
    }
    void TrackNewUserEvent(int eventType) override { tracked.push_back(eventType); }
};

class CustomEffectCommandsTest : public EngineCommandsStage {
protected:
    // The base fixture comes first, then the templates and roles the commands look up. No engine
    // is started here; each test calls StartSpawning itself.
    void SetUp() override {
        EngineCommandsStage::SetUp();
        SpawnRecorder::journal.clear();
        RegisterDefaultEffectTemplates();
        pf::RegisterTemplate("Game/Templates/Recorder", [](pf::SceneObject& root) {
            root.AddComponent<SpawnRecorder>();
        });
        // The game's effect objects: one with an "Effect" part (and an
        // inactive piece below it), one without.
        pf::RegisterTemplate("FX_Sparkle", [](pf::SceneObject& root) {
            pf::SceneObject* effect = pf::CreateChild(root, "Effect");
            pf::CreateChild(*effect, "Glow")->SetActive(false);
            // Both layers start at 5 so that finding 0 after the command proves it reset them; an
            // object left at the default would prove nothing.
            root.SetLayer(5);
            effect->SetLayer(5);
        });
        pf::RegisterTemplate("TPL_Banner", [](pf::SceneObject& root) { pf::CreateChild(root, "Cloth"); });
        // Loads by the bare name and builds the template at once. A name that was never registered
        // ends in a null object, which is what the "go is Null" cases rely on.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        // The role is given the address of a fixture member, so it has to be cleared again in
        // TearDown before the fixture is destroyed.
        dw::SetRole<dw::StoryAnalytics>(&analytics);
    }
    void TearDown() override {
        dw::SetRole<dw::StoryAnalytics>(static_cast<dw::StoryAnalytics*>(nullptr));
        dwtest::CoreRoles().Reset();
        EngineCommandsStage::TearDown();
    }
    // Starts an engine with just the camera, resource provider and spawn services. Spawner, Below
    // and Run need it, so the tests call it first.
    void StartSpawning() {
        behaviour = RuntimeBehaviour::Create();
        auto providers = std::make_unique<ResourceProviderManager>(ResourceProviderConfiguration{});
        // The spawn manager takes a reference to the provider manager, so it is built while
        // `providers` still owns that object. Moving the unique_ptr into the list afterwards
        // leaves the object at the same address, and the reference stays valid.
        auto spawn = std::make_unique<SpawnManager>(*providers);
        std::vector<std::unique_ptr<IEngineService>> services;
        services.push_back(std::make_unique<CameraManager>(CameraConfiguration{}, *behaviour));
        services.push_back(std::move(providers));
        services.push_back(std::move(spawn));
        Start(std::move(services));
    }
    // Dereferences the service without a check, so it may be called only after StartSpawning.
    static SpawnManager& Spawner() { return *Engine::GetService<SpawnManager>(); }
    // The live objects of that name below the engine's root, in child order.
    static std::vector<pf::SceneObject*> Below(const std::string& name) {
        std::vector<pf::SceneObject*> found;
        pf::Transform* root = Engine::RootObject()->transform();
        for (int i = 0; i < root->ChildCount(); ++i) {
            pf::SceneObject* child = root->GetChild(i)->gameObject();
            // Objects already marked as dying are left out, so a test can count right after a stop
            // command without running a frame first. Child order also puts the oldest object of a
            // name at the front and the newest at the back.
            if (child->Name() == name && !child->IsDying()) found.push_back(child);
        }
        return found;
    }

    StoryAnalyticsDouble analytics;
};

// ---- spawning ---------------------------------------------------------------------

TEST_F(CustomEffectCommandsTest, SpawnHandsItsParametersOnAndItsUndoRemovesTheObjectWithoutItsRemoval) {
    StartSpawning();
    // Run hands back the executed command itself, because the undo works from what that same
    // instance remembers of its execution.
    auto& spawn = Run<Kestrova::Spawn>("@Spawn Game/Templates/Recorder params:1,2");
    EXPECT_TRUE(Spawner().IsObjectSpawned("Game/Templates/Recorder"));
    EXPECT_EQ(SpawnRecorder::journal, Strings{"spawn 1,2"});
    Finish(spawn.UndoAsync());
    EXPECT_FALSE(Spawner().IsObjectSpawned("Game/Templates/Recorder"));
    EXPECT_EQ(SpawnRecorder::journal, Strings{"spawn 1,2"}) << "no removal parameters on undo";

    // A spawn the manager refuses is not undone either.
    Run("@Spawn Game/Templates/Recorder");
    // The path is still occupied by the line above, so this instance places nothing. Its undo has
    // to know that, or it would take away an object that belongs to another command.
    auto& again = Run<Kestrova::Spawn>("@Spawn Game/Templates/Recorder");
    Finish(again.UndoAsync());
    EXPECT_TRUE(Spawner().IsObjectSpawned("Game/Templates/Recorder")) << "the first spawn's object stays";
}

TEST_F(CustomEffectCommandsTest, EffectsGoUnderTheStockFolderAndARemovalIsUndoneWithTheSpawnsParameters) {
    StartSpawning();
    Run("@fx Snow params:40,0");
    // The script says only "Snow"; the spawn manager knows the object by the full path, and that
    // path is what the lookups here must use.
    ASSERT_TRUE(Spawner().IsObjectSpawned("Kestrova/FX/Snow"));
    auto* snow = Spawner().GetSpawnedObject("Kestrova/FX/Snow")->Object.Get()->GetComponent<Snow>();
    // The first of the two parameters, 40, reaches the snow as its emission multiplier, which
    // shows that the parameters arrive in the component and not just in the manager's record.
    EXPECT_FLOAT_EQ(snow->EmissionRateMultiplier(), 40);

    // The removal carries a parameter of its own, 0, so that the undo below can be caught using
    // the wrong set: the object must come back with 40 and 0.
    auto& stop = Run<DestroySpawnedFx>("@stopFx Snow params:0");
    EXPECT_FALSE(Spawner().IsObjectSpawned("Kestrova/FX/Snow"));
    Finish(stop.UndoAsync());
    ASSERT_TRUE(Spawner().IsObjectSpawned("Kestrova/FX/Snow"));
    const std::optional<SpawnedObject> back = Spawner().GetSpawnedObject("Kestrova/FX/Snow");
    EXPECT_EQ(back->State.Params, (SpawnParameters{"40", "0"})) << "the first spawn's, not the removal's";

    // Drops what the earlier commands logged, because the next check compares the complete list of
    // warnings with a single entry.
    lines.clear();
    Run("@despawn Game/Templates/Nothing");
    EXPECT_EQ(Warnings(), Strings{"Failed to destroy spawned object 'Game/Templates/Nothing': the object is not found."});
}

TEST_F(CustomEffectCommandsTest, ASpawnHoldsItsTemplateAheadAndLetsGoOfIt) {
    StartSpawning();
    // A second loader over the same project providers, used as an outside view: it tells whether
    // the template is loaded without asking the command that holds it.
    ResourceLoader<pf::Template> view(
        Engine::GetService<ResourceProviderManager>()->GetProviderList({ResourceProviderType::Project}));
    // Make builds the command without executing it, so the template can only have been loaded by
    // the hold below. After the release nothing else holds it, and the outside view must see it
    // gone.
    auto& spawn = Make<Kestrova::Spawn>("@Spawn Game/Templates/Recorder");
    Finish(spawn.HoldResourcesAsync());
    EXPECT_TRUE(view.IsLoaded("Game/Templates/Recorder"));
    spawn.ReleaseResources();
    EXPECT_FALSE(view.IsLoaded("Game/Templates/Recorder"));
}

// ---- the game's effects and templates ------------------------------------------------

TEST_F(CustomEffectCommandsTest, EffectsAndTemplatesArePlacedInScenePercentAndScaledWhereTheyTakeIt) {
    StartSpawning();
    // The reference frame is 19.2 x 10.8 world units.
    struct Case {
        // The two commands scale different things. The effect command leaves the root at 1,1,1 and
        // scales the "Effect" child, while the template command scales the root. An empty
        // effectScale belongs to an object without that child and is not compared.
        std::string line, name;
        pf::Vector3 position, rootScale, effectScale;
    };
    // Positions are percentages measured from the lower left, with the middle as origin: 0,100
    // gives x = (0 - 0.5) * 19.2 = -9.6 and y = (1 - 0.5) * 10.8 = 5.4. With pos:75 only x moves,
    // to 0.25 * 19.2 = 4.8. A scale component left out counts as 1, so "2" gives 2,1 and ",2"
    // gives 1,2; z becomes 0 wherever a scale is applied. The banner has no "Effect" child, so
    // scale:2,3 changes nothing on it.
    const std::vector<Case> cases = {
        {"@playCustomEffect FX_Sparkle", "FX_Sparkle", {0, 0, 0}, {1, 1, 1}, {1, 1, 0}},
        {"@playCustomEffect FX_Sparkle pos:0,100 scale:2", "FX_Sparkle", {-9.6f, 5.4f, 0}, {1, 1, 1}, {2, 1, 0}},
        {"@playCustomEffect TPL_Banner scale:2,3", "TPL_Banner", {0, 0, 0}, {1, 1, 1}, {}},
        {"@templates TPL_Banner", "TPL_Banner", {0, 0, 0}, {1, 1, 0}, {}},
        {"@templates TPL_Banner pos:75 scale:,2", "TPL_Banner", {4.8f, 0, 0}, {1, 2, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Run(c.line);
        std::vector<pf::SceneObject*> placed = Below(c.name);
        ASSERT_FALSE(placed.empty());
        // The last match in child order is the one this line has just placed.
        pf::SceneObject* object = placed.back();
        EXPECT_TRUE(object->ActiveSelf());
        const pf::Vector3 at = object->transform()->Position();
        EXPECT_NEAR(at.x, c.position.x, 1e-4f);
        EXPECT_NEAR(at.y, c.position.y, 1e-4f);
        EXPECT_EQ(at.z, 0);
        EXPECT_EQ(object->transform()->LocalScale(), c.rootScale);
        // Only the sparkle has this child; for the banner the whole block is skipped.
        if (pf::Transform* effect = object->transform()->Find("Effect")) {
            EXPECT_EQ(effect->LocalScale(), c.effectScale);
            EXPECT_EQ(effect->gameObject()->Layer(), 0);
            EXPECT_EQ(effect->Find("Glow")->gameObject()->Layer(), 0) << "inactive parts take the layer too";
        }
        EXPECT_EQ(object->Layer(), 0);
        // The frame after the destruction lets the object go before the next case places another
        // one of the same name.
        pf::Destroy(object);
        Frames(1);
    }
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(CustomEffectCommandsTest, EmptyNamesAndMissingObjectsAreLoggedAndTheCommandsComplete) {
    StartSpawning();
    // Each command is given an empty name and a name that matches nothing, and each of the two has
    // its own message. The last line names the engine's root object, which exists but must be
    // answered like an object that is missing.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"@playCustomEffect \"\"", "[ZuCustomEffect.ExecuteAsync] effectName is Null or Empty"},
        {"@playCustomEffect FX_Missing", "[ZuCustomEffect.ExecuteAsync] go is Null"},
        {"@templates \"\"", "[ZuCustomTemplatesCommand.ExecuteAsync] templates is Null or Empty"},
        {"@templates TPL_Missing", "[ZuCustomTemplatesCommand.ExecuteAsync] go is Null"},
        {"@stopCustomEffect effect:\"\"", "[ZuStopCustomEffect.ExecuteAsync] effectName is Null or Empty"},
        {"@stopCustomEffect effect:FX_Sparkle", "[ZuStopCustomEffect.ExecuteAsync] releaseObject is Null"},
        {"@stopCustomEffect effect:Kestrova<Runtime>", "[ZuStopCustomEffect.ExecuteAsync] releaseObject is Null"},
    };
    for (const auto& [line, error] : cases) {
        SCOPED_TRACE(line);
        // Without this, a message logged by an earlier case could satisfy the check, since several
        // cases expect the same text.
        lines.clear();
        Run(line);
        EXPECT_TRUE(Logged(dw::LogLevel::Error, error)) << (Errors().empty() ? "nothing" : Errors().back());
    }
    // The previous loop ended with a request to stop the root by name; had it been honoured, the
    // engine would have lost the object its services live under.
    EXPECT_NE(Engine::RootObject(), nullptr) << "the engine's root is never a custom effect";
}

TEST_F(CustomEffectCommandsTest, StopCustomEffectDestroysTheFirstObjectOfTheNameAndWaitsWholeSeconds) {
    StartSpawning();
    Run("@playCustomEffect FX_Sparkle pos:10");
    Run("@playCustomEffect FX_Sparkle pos:90");
    ASSERT_EQ(Below("FX_Sparkle").size(), 2u);
    // Both objects carry the same name, so the second is remembered by address before the stop;
    // only that can tell which of the two survived.
    pf::SceneObject* later = Below("FX_Sparkle")[1];
    Run("@stopCustomEffect effect:FX_Sparkle");
    ASSERT_EQ(Below("FX_Sparkle").size(), 1u);
    EXPECT_EQ(Below("FX_Sparkle")[0], later) << "the earliest went";

    struct Case {
        std::string line;
        float waits;
    };
    // The fraction of a delay is dropped, not rounded: 0.9 waits 0 seconds, 1.9 waits 1 and 2.5
    // waits 2. A negative delay counts as no wait.
    for (const Case& c : std::vector<Case>{{"@playCustomEffect TPL_Banner delay:0.9", 0},
                                           {"@templates TPL_Banner delay:1.9", 1},
                                           {"@templates TPL_Banner delay:-3", 0},
                                           {"@stopCustomEffect effect:TPL_Banner delay:2.5", 2}}) {
        SCOPED_TRACE(c.line);
        // Executed by hand instead of through Run, so that the game time until completion can be
        // measured in steps of 0.05 s.
        pf::Task<void> run = Make(c.line).ExecuteAsync();
        float elapsed = 0;
        // The limit of 5 s keeps a command that does not complete from hanging the test; the check
        // after the loop then reports it.
        while (!run.IsCompleted() && elapsed < 5) {
            engine.Step(0.05f);
            elapsed += 0.05f;
        }
        EXPECT_TRUE(run.IsCompleted());
        // The small allowance covers rounding in the repeated addition of 0.05. The upper bound
        // leaves four steps for the command to notice that its wait is over.
        EXPECT_GE(elapsed + 0.001f, c.waits);
        EXPECT_LE(elapsed, c.waits + 0.2f);
    }
    // The cut to whole seconds comes before the conversion to milliseconds, so 1.99 becomes 1 and
    // then 1000, not 1990.
    EXPECT_EQ(ZuActorCommand::GetMilSecondsDelay(1.99f), 1000);
    EXPECT_EQ(ZuActorCommand::GetMilSecondsDelay(0.99f), 0);
}

// ---- the story-step commands ---------------------------------------------------------

TEST_F(CustomEffectCommandsTest, EventLogTracksAnEventByItsNameInTheFormsTheAnalyticsKnow) {
    StartSpawning();
    struct Case {
        std::string line;
        std::vector<int> tracked;
        std::string error;
    };
    // The two known names are tracked by their numbers. The all lower-case spelling matches
    // neither entry of the double, so nothing is tracked and the log repeats the name as it was
    // written; an empty name is reported differently.
    const std::vector<Case> cases = {
        {"@eventLog PrologueTalkStart", {27}, ""},
        {"@eventLog PROLOGUETALKEND", {30}, ""},
        {"@eventLog prologuetalkstart", {}, "trackEvent is Missing || parameter = prologuetalkstart"},
        {"@eventLog \"\"", {}, "trackEvent is Null or Empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        lines.clear();
        // The double lives as long as the test, so its record is emptied for each case; otherwise
        // the 27 of the first case would still be there in the second.
        analytics.tracked.clear();
        Run(c.line);
        EXPECT_EQ(analytics.tracked, c.tracked);
        if (!c.error.empty()) {
            EXPECT_TRUE(Logged(dw::LogLevel::Error, c.error));
        }
    }
}

TEST_F(CustomEffectCommandsTest, AnEndingWithNothingOnTheStageFadesNothingAndGoesOnAtOnce) {
    StartSpawning();
    pf::Task<void> fade = ZuZovuzaEndScript::FadeInUI();
    // No frame is stepped between the call and this check, so the fade must complete without
    // waiting when there is nothing to fade.
    EXPECT_TRUE(fade.IsCompleted());
    Run("@ZuZovuzaEndScript");
    EXPECT_TRUE(Logged(dw::LogLevel::Log, "[ZuEndScriptCommand.ExecuteAsync] End Script"));
    EXPECT_TRUE(Engine::IsInitialized()) << "the base only fades";
}

} // namespace Kestrova::customeffectstest

// ---- the ending commands on the whole story mode ------------------------------------------

namespace storymode_test {

// Records, as the player runs it, whether the engine and its player are
// still there.
class EngineProbeCommand : public Kestrova::Command {
public:
    // Static because the script player creates its own instances of the command, and because
    // ProbedReturnPass writes to the same list. One shared list also keeps the order of the
    // entries from both.
    static inline std::vector<std::string> seen;
    const char* ClassName() const override { return "EngineProbeCommand"; }
    pf::Task<void> ExecuteAsync() override {
        // An empty result stands for a missing player, so the probe can describe a stage that is
        // partly or wholly torn down instead of failing on it.
        const auto players = Kestrova::Engine::GetAllServices<Kestrova::ScriptPlayer>();
        seen.push_back(std::string(Kestrova::Engine::IsInitialized() ? "engine" : "no engine") + ", " +
                       (players.empty() ? "no player" : "player"));
        co_return;
    }
};

// "returnPass" that notes, as it asks for the story's end, what is still there.
class ProbedReturnPass : public Kestrova::ReturnPass {
public:
    const char* ClassName() const override { return "ProbedReturnPass"; }

protected:
    void EndScript(bool stopBgm) override {
        // The real request goes first and the notes follow, so the state recorded is the one left
        // behind by the request. If asking for the end tore the engine down on the spot, the probe
        // would record "no engine".
        ReturnPass::EndScript(stopBgm);
        EngineProbeCommand::seen.push_back("asked");
        EngineProbeCommand probe;
        // The probe waits for nothing, so it has finished before the local object goes out of
        // scope and the task need not be kept.
        probe.ExecuteAsync().Forget();
    }
};

class EndingCommandsTest : public StoryModeTest {
protected:
    void SetUp() override {
        StoryModeTest::SetUp();
        EngineProbeCommand::seen.clear();
        // The class name comes first and the alias second; the scripts below use the alias, as in
        // "@probeEngine".
        Kestrova::CommandTypes::Register<EngineProbeCommand>("EngineProbeCommand", "probeEngine");
        Kestrova::CommandTypes::Register<ProbedReturnPass>("ProbedReturnPass", "probedReturnPass");
    }
    // False both when auto-play is off and when there is no player, so a false result means
    // something only while a story is running.
    bool autoPlay() const {
        const auto players = Kestrova::Engine::GetAllServices<Kestrova::ScriptPlayer>();
        return !players.empty() && players.front()->IsAutoPlayActive;
    }
};

TEST_F(EndingCommandsTest, ReturnPassFadesTheStageOutThenEndsTheStoryAfterTheCommandHasCompleted) {
    StartEngineWithCameras();
    // The spoken line gives the fade something to hide, and its wait for input gives the test a
    // definite moment to start the clock.
    auto script = std::make_shared<const Kestrova::Script>("Pass", "Guide: one.\n@probedReturnPass", nullptr,
                                                           false);
    CountingStoryManager manager;
    ZuKestrovaManager::Instance().StartStory(script, ZuE_StoryType::ZOVUZA_STORY, &manager, nullptr, true, {});
    ASSERT_TRUE(Until(Waiting));
    pf::Input::Driver().TapKey(pf::KeyCode::Return);
    // Counting starts at the tap that moves the player on to the command, so the elapsed time is
    // the fade plus the few frames around it.
    float elapsed = 0;
    while (manager.finished == 0 && elapsed < 5) {
        engine.Step(0.05f);
        elapsed += 0.05f;
    }
    EXPECT_EQ(manager.finished, 1);
    // The printer's 1.5 s are the slowest of the fade; then a few frames while
    // the player steps out of the command.
    EXPECT_GE(elapsed, 1.5f);
    EXPECT_LE(elapsed, 1.5f + 0.6f);
    // Exactly one request and one probe entry, in this order: the request was made once, and at
    // that moment both engine and player were present.
    EXPECT_EQ(EngineProbeCommand::seen, (std::vector<std::string>{"asked", "engine, player"}))
        << "the engine and its player outlive the command that asks for the end";
    EXPECT_FALSE(Kestrova::Engine::IsInitialized()) << "then the story ended with the engine";
}

TEST_F(EndingCommandsTest, AStoryEndedDuringTheFadeIsNotEndedAgain) {
    // Run with both settings because the command finds a different world when its fade is over: in
    // one case the engine has gone, in the other it is still running.
    for (const bool destroyAtEnd : {true, false}) {
        SCOPED_TRACE(destroyAtEnd ? "engine destroyed" : "engine kept");
        StartEngineWithCameras();
        auto script = std::make_shared<const Kestrova::Script>("Pass", "Guide: one.\n@returnPass", nullptr, false);
        CountingStoryManager manager;
        ZuKestrovaManager::Instance().StartStory(script, ZuE_StoryType::ZOVUZA_STORY, &manager, nullptr, destroyAtEnd,
                                                 {});
        ASSERT_TRUE(Until(Waiting));
        pf::Input::Driver().TapKey(pf::KeyCode::Return);
        // Ten steps are 0.5 s, well inside the fade of 1.5 s, so the command is still suspended
        // when the story is ended from outside.
        for (int i = 0; i < 10; ++i) engine.Step(0.05f);
        ASSERT_EQ(manager.finished, 0) << "still fading";
        // What a confirmed skip does.
        ZuKestrovaManager::Instance().EndStory(false);
        // Sixty steps are 3 s, long past the moment the fade would have completed. A second end
        // requested by the resumed command would show up as a count of 2.
        for (int i = 0; i < 60; ++i) engine.Step(0.05f);
        EXPECT_EQ(manager.finished, 1);
        // Needed for the pass that keeps the engine, so that nothing of it is left over when the
        // next StartEngineWithCameras or the teardown runs.
        Kestrova::Engine::Destroy();
        for (int i = 0; i < 3; ++i) engine.Step(0.05f);
    }
}

TEST_F(EndingCommandsTest, EndStoryStopsThePlayerSoNothingAfterItRuns) {
    StartEngineWithCameras();
    // There is no spoken line, so no tap is needed to reach the command. The probe on the
    // following line would leave an entry if the player went on past the end.
    auto script =
        std::make_shared<const Kestrova::Script>("Pass", "@endStory stopBgm:false\n@probeEngine", nullptr, false);
    CountingStoryManager manager;
    ZuKestrovaManager::Instance().StartStory(script, ZuE_StoryType::ZOVUZA_STORY, &manager, nullptr, true, {});
    ASSERT_TRUE(Until([&] { return manager.finished == 1; }));
    EXPECT_TRUE(EngineProbeCommand::seen.empty());
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());
}

TEST_F(EndingCommandsTest, ActiveAutoSwitchesTheScriptPlayersAutoPlay) {
    StartEngineWithCameras();
    // Auto-play is switched on before the first text and off before the second, so each text on
    // the stage marks a moment when the state is known.
    auto script = std::make_shared<const Kestrova::Script>(
        "Auto", "@activeAuto isActive:true\nGuide: one.\n@activeAuto isActive:false\nGuide: two.\n@endStory", nullptr,
        false);
    CountingStoryManager manager;
    ZuKestrovaManager::Instance().StartStory(script, ZuE_StoryType::ZOVUZA_STORY, &manager, nullptr, true, {});
    ASSERT_TRUE(Until([&] { return Printed() == Strings{"one."}; }));
    EXPECT_TRUE(autoPlay());
    // No key is tapped here; the second text can appear only because auto-play moved the player
    // on. By then the command in front of it has switched auto-play off again.
    ASSERT_TRUE(Until([&] { return Printed().size() == 2; })) << "auto-play went on to the next line";
    EXPECT_FALSE(autoPlay());
    // With auto-play off, the last text has to be continued before the player reaches the ending,
    // which is why this uses PlayUntil instead of Until.
    ASSERT_TRUE(PlayUntil([&] { return manager.finished == 1; }));
}

} // namespace storymode_test
