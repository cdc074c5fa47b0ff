// The spawn manager and the stock effects on the whole engine, on the
// manual clock: spawning by path, the phases of a spawned object, the saved
// record and what a load may spawn again, and rain, snow, the shakes and the
// digital glitch as scripts use them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Random.h"
#include "story/actors/effects/DefaultEffectTemplates.h"
#include "story/actors/effects/DigitalGlitch.h"
#include "story/actors/effects/ShakeActor.h"
#include "story/actors/effects/WeatherEffects.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/actors/spawn/SpawnManager.h"
#include "story/actors/camera/CameraManager.h"
#include "story/engine/resources/ResourceLoader.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/state/StateMap.h"
#include "tests/story_actors/BacklogAndChoiceStage.h"

namespace Kestrova::spawneffectstest {

using Strings = std::vector<std::string>;

// A template part that records what the spawn manager asks of it; its
// appearing and disappearing end when the test says so.
class SpawnProbe : public pf::ScriptBehaviour,
                   public ISpawnParameterized,
                   public ISpawnAwaitable,
                   public IDestroySpawnedParameterized,
                   public IDestroySpawnedAwaitable {
public:
    // Static because the template's builder makes the probe and the tests never hold the instance.
    // The list therefore outlives a spawned object and carries over between tests until SetUp
    // clears it.
    static inline Strings journal;
    // While these are empty, the probe's waits pass straight through. A test that wants to hold a
    // phase must emplace the source before the probe reaches that wait, and then call SetResult to
    // let it go.
    static inline std::optional<pf::TaskCompletionSource<void>> appearing, disappearing;

    void SetSpawnParameters(const SpawnParameters& parameters) override {
        journal.push_back("spawn params " + Join(parameters));
    }
    // The second entry is written only after the wait, so a journal ending in "appearing" shows an
    // object that is still held, and "appeared" one that got through.
    pf::Task<void> AwaitSpawnAsync() override {
        journal.push_back("appearing");
        if (appearing) co_await appearing->Task();
        journal.push_back("appeared");
    }
    void SetDestroyParameters(const SpawnParameters& parameters) override {
        journal.push_back("destroy params " + Join(parameters));
    }
    // Nothing is written after this wait, so "disappearing" stays the last entry even once the
    // removal has finished. The phase test reads the end of the journal on that basis.
    pf::Task<void> AwaitDestroyAsync() override {
        journal.push_back("disappearing");
        if (disappearing) co_await disappearing->Task();
    }

private:
    // Puts a whole parameter list into one journal entry: {"0.5", "3"} becomes "[0.5,3]", and an
    // empty list becomes "[]".
    static std::string Join(const SpawnParameters& parameters) {
        std::string out;
        for (const std::string& p : parameters) out += (out.empty() ? "" : ",") + p;
        return "[" + out + "]";
    }
};

// Tests call Start themselves, after SetUp has registered the templates, so a test can register
// one of its own first. SpawnNow waits until a spawn has ended; Begin leaves it running, for tests
// that look at an effect midway or at one that ends only when removed.
class SpawnEffectsTest : public choicestage::BacklogAndChoiceStage {
protected:
    void SetUp() override {
        BacklogAndChoiceStage::SetUp();
        SpawnProbe::journal.clear();
        SpawnProbe::appearing.reset();
        SpawnProbe::disappearing.reset();
        RegisterDefaultEffectTemplates();
        // The probe's folder is one a save may name, the other template's is not.
        pf::RegisterTemplate("Game/Templates/Probe", [](pf::SceneObject& root) {
            // The probe sits on a child rather than on the root, so its journal entries also show
            // that the manager reaches parts below the root of a template.
            pf::CreateChild(root, "Part")->AddComponent<SpawnProbe>();
        });
        pf::RegisterTemplate("Game/Templates/Plain", [](pf::SceneObject&) {});
        pf::RegisterTemplate("Secret/Plain", [](pf::SceneObject&) {});
        SpawnManager::AddRestorablePathPrefix("Game/Templates/");
        // A fixed seed makes the engine's random draws, such as those behind the varied shakes,
        // start from the same state in each test.
        pf::EngineRandom::InitState(7);
    }
    // The stage goes down while the completion sources still exist, since a probe may still be
    // waiting on one of them. The restorable folders are static and would otherwise carry over
    // into the next test.
    void TearDown() override {
        BacklogAndChoiceStage::TearDown();
        SpawnManager::ResetRestorablePathPrefixesForTests();
        SpawnProbe::appearing.reset();
        SpawnProbe::disappearing.reset();
    }
    static SpawnManager& Spawner() { return *Engine::GetService<SpawnManager>(); }
    // The result comes only after the object has appeared, so a fade-in is over by then. Don't use
    // it for a shake with count zero, whose spawn ends only with its removal.
    std::optional<SpawnedObject> SpawnNow(const std::string& path, std::optional<SpawnParameters> params = {}) {
        return Run(Spawner().SpawnAsync(path, std::move(params)));
    }
    // The spawn started, once its template has loaded and its object is made
    // (a few frames of a tenth of a millisecond each).
    pf::Task<std::optional<SpawnedObject>> Begin(const std::string& path, std::optional<SpawnParameters> params) {
        pf::Task<std::optional<SpawnedObject>> spawn = Spawner().SpawnAsync(path, std::move(params));
        // Stops as soon as the object is listed or the spawn has ended, which covers a spawn that
        // fails early. The 50 steps add up to 5 ms at most, so fades and shakes have hardly begun.
        // A path that is already spawned ends the loop before any step.
        for (int i = 0; i < 50 && !spawn.IsCompleted() && !Spawner().IsObjectSpawned(path); ++i) engine.Step(0.0001f);
        return spawn;
    }
    // Gives null for a path that is not spawned. The pointer does not keep the object alive, so
    // read through it before the effect is removed or removes itself.
    static pf::SceneObject* Spawned(const std::string& path) {
        const std::optional<SpawnedObject> spawned = Spawner().GetSpawnedObject(path);
        return spawned ? spawned->Object.Get() : nullptr;
    }
    // Counts in the scene tree instead of asking the manager, so a duplicate or a leftover that
    // the manager doesn't list would still show. Objects already marked for destruction are passed
    // over. Only direct children of the engine's root are looked at.
    static int ObjectsNamed(const std::string& name) {
        int count = 0;
        pf::Transform* root = Engine::RootObject()->transform();
        for (int i = 0; i < root->ChildCount(); ++i) {
            pf::SceneObject* child = root->GetChild(i)->gameObject();
            if (child->Name() == name && !child->IsDying()) ++count;
        }
        return count;
    }
    static Strings SavedPaths(const GameStateMap& map) {
        Strings paths;
        // A map without a spawn state and a state with no objects both give an empty list.
        if (auto state = map.DeserializeObject<SpawnManager::GameState>())
            for (const SpawnedObjectState& s : state->SpawnedObjects) paths.push_back(s.Path);
        return paths;
    }
    GameStateMap Save() {
        GameStateMap map;
        Run(Spawner().SaveServiceStateAsync(map));
        return map;
    }
    // Frames of `step` seconds until `done` or `limit` seconds; the seconds it took.
    float StepUntil(const std::function<bool()>& done, float step = 0.01f, float limit = 5.f) {
        float elapsed = 0;
        // The condition is tested before each step, so one that already holds costs no time and
        // returns 0. Running into the limit is not a failure here: the caller has to check the
        // condition or the returned time. The time is the sum of the steps, whatever the time
        // scale.
        while (!done() && elapsed < limit) {
            engine.Step(step);
            elapsed += step;
        }
        return elapsed;
    }
    IActor* DialoguePrinter() {
        auto& printers = *Engine::GetService<TextPrinterManager>();
        IActor* printer = Run(printers.AddActorAsync("Dialogue"));
        printers.SetActivePrinter("Dialogue");
        // A position away from the origin lets the shake tests tell "back where it began" from
        // "reset to zero". The test that shakes with default parameters passes no printer name and
        // counts on this printer being found.
        printer->SetPosition({1, 2, 0});
        return printer;
    }
    bool Warned(const std::string& text) const {
        // Compares whole messages, so a warning that differs in a single character does not count.
        return std::find(warnings.begin(), warnings.end(), text) != warnings.end();
    }
};

// ---- the spawn manager -----------------------------------------------------------

TEST_F(SpawnEffectsTest, APathIsSpawnedOnceUntilItIsDestroyedAndItsObjectIsNamedAfterIt) {
    Start();
    ASSERT_TRUE(SpawnNow("Game/Templates/Plain").has_value());
    EXPECT_FALSE(SpawnNow("Game/Templates/Plain").has_value()) << "a second spawn of a spawned path";
    EXPECT_TRUE(Warned("Object `Game/Templates/Plain` is already spawned and can't be spawned again before it's "
                       "destroyed."));
    Frames(1);
    EXPECT_EQ(ObjectsNamed("Game/Templates/Plain"), 1);

    EXPECT_FALSE(SpawnNow("Game/Templates/Missing").has_value());
    EXPECT_TRUE(Warned("Failed to spawn 'Game/Templates/Missing': resource is not valid."));

    EXPECT_TRUE(Spawner().DestroySpawnedObject("Game/Templates/Plain"));
    Frames(1);
    EXPECT_EQ(ObjectsNamed("Game/Templates/Plain"), 0);
    EXPECT_TRUE(SpawnNow("Game/Templates/Plain").has_value()) << "spawned again once destroyed";

    // Cleared so that the comparison below sees just the two attempts that follow. The immediate
    // and the awaited removal each log the same text once, hence a list of two equal strings.
    warnings.clear();
    EXPECT_FALSE(Spawner().DestroySpawnedObject("Never/Spawned"));
    pf::Task<bool> later = Spawner().DestroySpawnedAsync("Never/Spawned", SpawnParameters{"1"});
    ASSERT_TRUE(later.IsCompleted()) << "no wait for a path that is not spawned";
    EXPECT_FALSE(later.GetResult());
    EXPECT_EQ(warnings, Strings(2, "Failed to destroy spawned object 'Never/Spawned': the object is not found."));
}

TEST_F(SpawnEffectsTest, TwoSpawnsOfAPathWhileItsTemplateLoadsLeaveOneObject) {
    Start();
    pf::Task<std::optional<SpawnedObject>> first = Spawner().SpawnAsync("Game/Templates/Plain", std::nullopt);
    // Called before the engine has stepped again, so the first spawn has not been waited for yet.
    // The first call gets the object, and the second ends with no value instead of making another.
    pf::Task<std::optional<SpawnedObject>> second = Spawner().SpawnAsync("Game/Templates/Plain", std::nullopt);
    EXPECT_TRUE(Run(first).has_value());
    EXPECT_FALSE(Run(second).has_value());
    Frames(1);
    EXPECT_EQ(ObjectsNamed("Game/Templates/Plain"), 1);
}

TEST_F(SpawnEffectsTest, AnObjectTakesItsParametersThenAppearsAndStaysSpawnedWhileItDisappears) {
    Start();
    // Emplaced before the spawn starts; otherwise the probe would pass its wait at once and the
    // state "spawned but still appearing" could not be seen.
    SpawnProbe::appearing.emplace();
    pf::Task<std::optional<SpawnedObject>> spawn =
        Begin("Game/Templates/Probe", SpawnParameters{"0.5", "3"});
    Frames(3);
    // Parameters come before the appearing, so an object can use them, for instance as a fade
    // time, while it appears. The missing "appeared" shows that it is still held.
    EXPECT_EQ(SpawnProbe::journal, (Strings{"spawn params [0.5,3]", "appearing"}));
    EXPECT_FALSE(spawn.IsCompleted()) << "the spawn waits for the object to appear";
    EXPECT_TRUE(Spawner().IsObjectSpawned("Game/Templates/Probe")) << "spawned while it appears";
    SpawnProbe::appearing->SetResult();
    ASSERT_TRUE(Run(spawn).has_value());

    SpawnProbe::disappearing.emplace();
    pf::Task<bool> removal = Spawner().DestroySpawnedAsync("Game/Templates/Probe", SpawnParameters{"2"});
    Frames(3);
    EXPECT_FALSE(removal.IsCompleted());
    EXPECT_TRUE(Spawner().IsObjectSpawned("Game/Templates/Probe"));
    EXPECT_EQ(SavedPaths(Save()), Strings{"Game/Templates/Probe"}) << "a save meanwhile still lists it";
    SpawnProbe::disappearing->SetResult();
    EXPECT_TRUE(Run(removal));
    // The path leaves the list only after the disappearing has ended, so until then it can't be
    // spawned anew.
    EXPECT_FALSE(Spawner().IsObjectSpawned("Game/Templates/Probe"));
    EXPECT_EQ(SpawnProbe::journal.back(), "disappearing");
    // The journal now holds five entries: spawn params, appearing, appeared, destroy params,
    // disappearing. The last but one is therefore what the object was given before it began to
    // disappear.
    EXPECT_EQ(SpawnProbe::journal[SpawnProbe::journal.size() - 2], "destroy params [2]");
}

TEST_F(SpawnEffectsTest, ALoadSpawnsAgainWithTheSavedParametersOnlyUnderRestorableFolders) {
    Start();
    ASSERT_TRUE(SpawnNow("Game/Templates/Probe", SpawnParameters{"0.5", "3"}));
    ASSERT_TRUE(SpawnNow("Secret/Plain"));
    GameStateMap saved = Save();
    EXPECT_EQ(SavedPaths(saved), (Strings{"Game/Templates/Probe", "Secret/Plain"})) << "in spawn order";

    Engine::Reset();
    EXPECT_TRUE(Spawner().SpawnedObjects().empty());
    EXPECT_TRUE(SavedPaths(Save()).empty()) << "a reset leaves nothing to save";
    Frames(1);
    EXPECT_EQ(ObjectsNamed("Game/Templates/Probe"), 0);

    // Drops the entries of the first spawn, so that what is compared below comes from the load
    // alone.
    SpawnProbe::journal.clear();
    errors.clear();
    Run(Spawner().LoadServiceStateAsync(saved));
    // The end of the load task is not taken to mean that the object is there, so the test goes on
    // stepping until the manager lists it.
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [] { return Spawner().IsObjectSpawned("Game/Templates/Probe"); }));
    Frames(2);
    EXPECT_EQ(SpawnProbe::journal, (Strings{"spawn params [0.5,3]", "appearing", "appeared"}));
    EXPECT_EQ(ObjectsNamed("Game/Templates/Probe"), 1);
    EXPECT_FALSE(Spawner().IsObjectSpawned("Secret/Plain")) << "a folder no one registered";
    EXPECT_EQ(errors, Strings{"Saved spawned object `Secret/Plain` is not under a restorable template folder and "
                              "is not spawned again."});

    // Paths that only look as if they were under a registered folder.
    EXPECT_TRUE(SpawnManager::IsRestorablePath("Kestrova/FX/Rain"));
    // The bare folder names no template, a parent step would lead out of the folder, and upper and
    // lower case must match. A plain test for the prefix would let the first two through.
    EXPECT_FALSE(SpawnManager::IsRestorablePath("Kestrova/FX/"));
    EXPECT_FALSE(SpawnManager::IsRestorablePath("Kestrova/FX/../Secret/Plain"));
    EXPECT_FALSE(SpawnManager::IsRestorablePath("kestrova/fx/Rain"));
}

TEST_F(SpawnEffectsTest, TheLastHolderOfATemplateUnloadsIt) {
    Start();
    // A separate loader over the same project providers, so that it reports what the providers
    // hold and not what the spawn manager believes.
    ResourceLoader<pf::Template> view(
        Engine::GetService<ResourceProviderManager>()->GetProviderList({ResourceProviderType::Project}));
    // The integers serve only as identities, and their values are never read. A holder is passed
    // as a shared pointer when it takes the template and by its plain address when it releases it.
    auto first = std::make_shared<int>(1), second = std::make_shared<int>(2);
    Run(Spawner().HoldResourcesAsync(first, "Game/Templates/Plain"));
    Run(Spawner().HoldResourcesAsync(second, "Game/Templates/Plain"));
    ASSERT_TRUE(view.IsLoaded("Game/Templates/Plain"));
    Spawner().ReleaseResources(first.get(), "Game/Templates/Plain");
    EXPECT_TRUE(view.IsLoaded("Game/Templates/Plain")) << "another holder remains";
    Spawner().ReleaseResources(second.get(), "Game/Templates/Plain");
    EXPECT_FALSE(view.IsLoaded("Game/Templates/Plain"));
    // A template is dropped by the provider, never unloaded as an asset.
    EXPECT_TRUE(errors.empty()) << errors.front();
    Run(Spawner().HoldResourcesAsync(first, "Game/Templates/Plain"));
    EXPECT_TRUE(view.IsLoaded("Game/Templates/Plain")) << "and loads again";
}

TEST_F(SpawnEffectsTest, AnObjectThatRefusesItsParametersIsNotLeftSpawned) {
    Start();
    // The seventh parameter is the horizontal flag, and "sideways" is not a boolean. The refusal
    // comes out as an empty result and one logged error, not as an exception to the caller.
    // Weather differs: there an unreadable number falls back to the default.
    const std::optional<SpawnedObject> shake =
        SpawnNow("Kestrova/FX/ShakePrinter", SpawnParameters{"", "1", "0.1", "0", "1", "0", "sideways"});
    EXPECT_FALSE(shake.has_value());
    EXPECT_FALSE(Spawner().IsObjectSpawned("Kestrova/FX/ShakePrinter"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Failed to spawn `Kestrova/FX/ShakePrinter`"), std::string::npos) << errors[0];
    Frames(1);
    EXPECT_EQ(ObjectsNamed("Kestrova/FX/ShakePrinter"), 0);
}

// ---- rain and snow ---------------------------------------------------------------

TEST_F(SpawnEffectsTest, WeatherFadesInToItsIntensityAndOutBeforeItGoes) {
    Start();
    struct Case {
        std::string path;
        std::optional<SpawnParameters> params;
        float intensity, fadeIn;
    };
    // The last two rows cover odd input. A fade time of "-2" counts as 2 s, while "many" and an
    // empty string leave the defaults of 100 and 5 s in place.
    const std::vector<Case> cases = {
        {"Kestrova/FX/Rain", std::nullopt, 500, 5},
        {"Kestrova/FX/Snow", std::nullopt, 100, 5},
        {"Kestrova/FX/Rain", SpawnParameters{"200", "-2"}, 200, 2},
        {"Kestrova/FX/Snow", SpawnParameters{"many", ""}, 100, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " fading in over " + std::to_string(c.fadeIn));
        pf::Task<std::optional<SpawnedObject>> spawn = Begin(c.path, c.params);
        pf::SceneObject* object = Spawned(c.path);
        ASSERT_NE(object, nullptr);
        auto* weather = object->GetComponent<WeatherEffect>();
        ASSERT_NE(weather, nullptr);
        EXPECT_EQ(object->transform()->Position(), pf::Vector3(0, 0, 99)) << "in front of the first background";
        // The last step of the fade and the hand-overs to the spawn take a few frames.
        const float took = StepUntil([&] { return spawn.IsCompleted(); }, 0.05f, 20.f);
        EXPECT_GE(took, c.fadeIn - 0.01f);
        EXPECT_LE(took, c.fadeIn + 0.3f);
        EXPECT_FLOAT_EQ(weather->EmissionRateMultiplier(), c.intensity);

        // The sign is dropped here too, so this is a fade-out of one second.
        pf::Task<bool> removal = Spawner().DestroySpawnedAsync(c.path, SpawnParameters{"-1"});
        // Steps until the first drop, so that the half-way point is counted from the real start of
        // the fade. Ten frames of 0.05 s then make half of the one second: rain at 500 should be
        // near 250, give or take 50.
        StepUntil([&] { return weather->EmissionRateMultiplier() < c.intensity; }, 0.05f);
        Frames(10, 0.05f);
        EXPECT_NEAR(weather->EmissionRateMultiplier(), c.intensity / 2, c.intensity * 0.1f) << "half way out";
        EXPECT_TRUE(Spawner().IsObjectSpawned(c.path)) << "stays while it fades out";
        // Adds the half second already stepped above, so the bound applies to the whole fade-out.
        const float out = StepUntil([&] { return removal.IsCompleted(); }, 0.05f) + 0.5f;
        EXPECT_LE(out, 1.f + 0.3f);
        EXPECT_TRUE(removal.GetResult());
        EXPECT_FALSE(Spawner().IsObjectSpawned(c.path));
        // Lets the removed object go before the next case, as rain and snow each come up twice
        // under the same path.
        Frames(1);
    }
}

TEST_F(SpawnEffectsTest, RainMultipliesItsParticleVelocityAndNothingFallsBeforeTheFadeIn) {
    Start();
    pf::Task<std::optional<SpawnedObject>> spawn =
        Begin("Kestrova/FX/Rain", SpawnParameters{"10", "1", "2", "-3"});
    auto* rain = Spawned("Kestrova/FX/Rain")->GetComponent<Rain>();
    // Must be read right after Begin, while only a few very short frames of the one-second fade
    // have passed.
    EXPECT_LT(rain->EmissionRateMultiplier(), 0.01f) << "it starts from nothing";
    EXPECT_FLOAT_EQ(rain->Particles()->VelocityOverLifetime().xMultiplier, 2);
    // The velocity multipliers keep their sign, unlike the fade times.
    EXPECT_FLOAT_EQ(rain->Particles()->VelocityOverLifetime().yMultiplier, -3);
    // Lets the fade-in end, so the test does not leave a spawn pending.
    Run(spawn);
}

// ---- shakes ----------------------------------------------------------------------

TEST_F(SpawnEffectsTest, ACountedShakeMovesOutAcrossAndBackThenRemovesItselfWhereItBegan) {
    Start();
    IActor* printer = DialoguePrinter();
    // Three shakes of 0.15 s without variation: 0.0375 s out, 0.075 s across, 0.0375 s back.
    pf::Task<std::optional<SpawnedObject>> spawn = Begin(
        "Kestrova/FX/ShakePrinter", SpawnParameters{"Dialogue", "3", "0.15", "0", "0.4", "0", "true", "false"});
    // Both start at the printer's own x of 1, so they change only when the shake really moves it
    // to that side.
    float lowest = 1, highest = 1, elapsed = 0;
    while (!spawn.IsCompleted() && elapsed < 2) {
        // Frames of 2 ms put about 19 of them into the shortest move of 0.0375 s, fine enough to
        // catch the turning points and to keep the measured time close.
        engine.Step(0.002f);
        elapsed += 0.002f;
        lowest = std::min(lowest, printer->Position().x);
        highest = std::max(highest, printer->Position().x);
    }
    ASSERT_TRUE(spawn.IsCompleted());
    // Each of the nine moves hands over to the next within a few frames.
    EXPECT_GE(elapsed, 0.45f - 0.005f);
    EXPECT_LE(elapsed, 0.45f + 0.08f);
    // With an amplitude of 0.4, x runs from 1 to 0.8, then to 1.4, then back to 1. Both offsets
    // are measured from where the actor began, not from where the previous move ended.
    EXPECT_NEAR(lowest, 1 - 0.2f, 1e-3f) << "half the amplitude out";
    EXPECT_NEAR(highest, 1 + 0.4f, 1e-3f) << "the whole amplitude across";
    EXPECT_EQ(printer->Position(), pf::Vector3(1, 2, 0)) << "only x moved, and back";
    EXPECT_FALSE(Spawner().IsObjectSpawned("Kestrova/FX/ShakePrinter")) << "removed itself";
}

TEST_F(SpawnEffectsTest, ShakeDefaultsVaryEachShakeByAQuarterOfItsDuration) {
    Start();
    IActor* printer = DialoguePrinter();
    pf::Task<std::optional<SpawnedObject>> spawn = Begin("Kestrova/FX/ShakePrinter", std::nullopt);
    auto* shake = Spawned("Kestrova/FX/ShakePrinter")->GetComponent<ShakeActor>();
    EXPECT_EQ(shake->ShakesCount, 3);
    EXPECT_FLOAT_EQ(shake->ShakeDuration, 0.15f);
    EXPECT_FLOAT_EQ(shake->DurationVariation, 0.25f);
    EXPECT_FALSE(shake->ShakeHorizontally);
    EXPECT_TRUE(shake->ShakeVertically);
    const float took = StepUntil([&] { return spawn.IsCompleted(); }, 0.002f);
    // With a variation of 0.25, a shake of 0.15 s lasts between 0.1125 and 0.1875 s. Three of them
    // take 0.3375 to 0.5625 s, and the upper bound leaves 0.08 s for the hand-overs between moves.
    EXPECT_GE(took, 3 * 0.15f * 0.75f - 0.005f);
    EXPECT_LE(took, 3 * 0.15f * 1.25f + 0.08f);
    EXPECT_EQ(printer->Position(), pf::Vector3(1, 2, 0));
}

TEST_F(SpawnEffectsTest, ShakeParametersAreClampedAndTakenAsAbsoluteValues) {
    Start();
    DialoguePrinter();
    SpawnProbe::journal.clear();
    pf::Task<std::optional<SpawnedObject>> spawn = Begin(
        "Kestrova/FX/ShakePrinter", SpawnParameters{"Dialogue", "-2", "-0.1", "2", "-1", "-3", "TRUE", "False"});
    auto* shake = Spawned("Kestrova/FX/ShakePrinter")->GetComponent<ShakeActor>();
    // Count, duration and amplitude lose their sign. The two variations keep it and are held
    // between 0 and 1: "2" becomes 1, and "-3" becomes 0, where an absolute value would have given
    // 1. The flags are read whatever their case.
    EXPECT_EQ(shake->ShakesCount, 2);
    EXPECT_FLOAT_EQ(shake->ShakeDuration, 0.1f);
    EXPECT_FLOAT_EQ(shake->DurationVariation, 1.f) << "clamped";
    EXPECT_FLOAT_EQ(shake->ShakeAmplitude, 1.f);
    EXPECT_FLOAT_EQ(shake->AmplitudeVariation, 0.f) << "clamped";
    EXPECT_TRUE(shake->ShakeHorizontally);
    EXPECT_FALSE(shake->ShakeVertically);
    // Only a count of zero makes a shake endless; "-2" is two shakes.
    EXPECT_FALSE(shake->Loops());
    Run(spawn);
}

TEST_F(SpawnEffectsTest, AShakeOfCountZeroRunsUntilRemovedThenPutsTheActorBack) {
    Start();
    IActor* printer = DialoguePrinter();
    pf::Task<std::optional<SpawnedObject>> spawn =
        Begin("Kestrova/FX/ShakePrinter", SpawnParameters{"Dialogue", "0", "0.2", "0", "1", "0"});
    bool moved = false;
    for (int i = 0; i < 150; ++i) {
        engine.Step(0.01f);
        // Remembers any movement, because the printer comes back to its start between shakes and a
        // single look at the end could miss it.
        moved = moved || printer->Position() != pf::Vector3(1, 2, 0);
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(spawn.IsCompleted()) << "still shaking after 1.5 s";
    EXPECT_TRUE(Spawner().DestroySpawnedObject("Kestrova/FX/ShakePrinter"));
    // The task from Begin is still waiting on the endless shake. Removing the object has to finish
    // it, or whoever awaits the spawn would wait for good.
    EXPECT_LT(StepUntil([&] { return spawn.IsCompleted(); }), 0.1f) << "the spawn ends with the removal";
    EXPECT_EQ(printer->Position(), pf::Vector3(1, 2, 0));
    // These 0.3 s are longer than one shake of 0.2 s, so a move left over from before the removal
    // would show.
    Frames(30, 0.01f);
    EXPECT_EQ(printer->Position(), pf::Vector3(1, 2, 0)) << "no move after the removal";
}

TEST_F(SpawnEffectsTest, AShakeOfAnActorThatDoesNotExistRemovesItselfAndSaysSo) {
    Start();
    struct Case {
        std::string path, id, warning;
    };
    const std::vector<Case> cases = {
        {"Kestrova/FX/ShakePrinter", "Nobody", "Failed to apply `ShakePrinter` FX to `Nobody` actor: actor not found."},
        {"Kestrova/FX/ShakeCharacter", "", "Failed to apply `ShakeCharacter` FX to `` actor: actor not found."},
        {"Kestrova/FX/ShakeBackground", "Hills", "Failed to apply `ShakeBackground` FX to `Hills` actor: actor not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        warnings.clear();
        // The spawn still returns a value, although the object has already removed itself by then.
        // A missing actor is only a warning, while refused parameters make the spawn fail.
        EXPECT_TRUE(SpawnNow(c.path, SpawnParameters{c.id}).has_value());
        EXPECT_FALSE(Spawner().IsObjectSpawned(c.path));
        EXPECT_TRUE(Warned(c.warning)) << (warnings.empty() ? "" : warnings.back());
        Frames(1);
        EXPECT_EQ(ObjectsNamed(c.path), 0);
    }
}

TEST_F(SpawnEffectsTest, AnActorRemovedWhileItShakesEndsTheShake) {
    Start();
    DialoguePrinter();
    pf::Task<std::optional<SpawnedObject>> spawn =
        Begin("Kestrova/FX/ShakePrinter", SpawnParameters{"Dialogue", "0", "0.2"});
    Frames(5, 0.01f);
    Engine::GetService<TextPrinterManager>()->RemoveActor("Dialogue");
    // This returns quietly on reaching its limit, so the check after it is what fails if the shake
    // hangs.
    StepUntil([&] { return spawn.IsCompleted(); });
    EXPECT_TRUE(spawn.IsCompleted());
    EXPECT_FALSE(Spawner().IsObjectSpawned("Kestrova/FX/ShakePrinter"));
}

TEST_F(SpawnEffectsTest, EffectsStillRunningWhenTheEngineGoesAreTakenDownWithIt) {
    Start();
    DialoguePrinter();
    pf::Task<std::optional<SpawnedObject>> shake =
        Begin("Kestrova/FX/ShakePrinter", SpawnParameters{"Dialogue", "0", "0.2"});
    pf::Task<std::optional<SpawnedObject>> rain = Begin("Kestrova/FX/Rain", std::nullopt);
    pf::Task<std::optional<SpawnedObject>> glitch = Begin("Kestrova/FX/DigitalGlitch", SpawnParameters{"3"});
    Frames(5, 0.02f);
    Engine::Destroy();
    // Half a second is far less than the rain's five-second fade-in and the shake is endless, so
    // both tasks can end here only because the engine went.
    Frames(10, 0.05f);
    EXPECT_TRUE(shake.IsCompleted());
    EXPECT_TRUE(rain.IsCompleted());
    EXPECT_FALSE(Engine::IsInitialized());
    // Another 3.5 s take the clock past the glitch's three-second wait. Its task is checked only
    // now because it ends with that wait, after the engine is gone.
    Frames(70, 0.05f);
    EXPECT_TRUE(glitch.IsCompleted()) << "its wait ends and finds nothing left to do";
}

// ---- the digital glitch ----------------------------------------------------------

TEST_F(SpawnEffectsTest, AGlitchShowsOnTheStoryCameraForItsDurationInScaledTime) {
    Start();
    pf::Camera* camera = Engine::GetService<CameraManager>()->Camera();
    ASSERT_NE(camera, nullptr);
    // Set before the spawn so that the whole wait runs at this speed: 0.5 s of game time pass in
    // 0.05 s of steps.
    pf::Time::SetTimeScale(10);
    pf::Task<std::optional<SpawnedObject>> spawn =
        Begin("Kestrova/FX/DigitalGlitch", SpawnParameters{"0.5", "-2"});
    // The effect adds its pass to the camera's own object, not to the spawned one, so it has to be
    // taken off there when the glitch ends. Don't read this pointer after the spawn has completed.
    auto* pass = camera->gameObject()->GetComponent<DigitalGlitch::CameraComponent>();
    ASSERT_NE(pass, nullptr);
    EXPECT_FLOAT_EQ(pass->Intensity, 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // One frame has to be drawn before the material is looked at, since the pass may not have made
    // it yet. The 0.02 s are added to the measured time further down.
    engine.Step(0.02f);
    EXPECT_FALSE(spawn.IsCompleted());
    ASSERT_NE(pass->MaterialIfMade(), nullptr) << "drawn through its material";
    EXPECT_FLOAT_EQ(pass->MaterialIfMade()->GetFloat("_Intensity"), 2);
    const float took = StepUntil([&] { return spawn.IsCompleted(); }, 0.01f) + 0.02f;
    // Half a second of game time at ten times speed, and a few frames of hand-over.
    EXPECT_GE(took, 0.045f);
    EXPECT_LE(took, 0.1f);
    // The pass is looked for again only after one more frame, which gives its removal time to take
    // effect.
    Frames(1, 0.01f);
    EXPECT_EQ(camera->gameObject()->GetComponent<DigitalGlitch::CameraComponent>(), nullptr);
    EXPECT_FALSE(Spawner().IsObjectSpawned("Kestrova/FX/DigitalGlitch"));
}

TEST_F(SpawnEffectsTest, AGlitchTemplateWithoutItsShaderSaysSoAndLeavesThePicture) {
    // Registered before Start like the templates in SetUp. It carries the glitch component alone,
    // with neither shader nor texture assigned, which accounts for the two errors below.
    pf::RegisterTemplate("Kestrova/FX/BareGlitch", [](pf::SceneObject& root) { root.AddComponent<DigitalGlitch>(); });
    Start();
    pf::Task<std::optional<SpawnedObject>> spawn =
        Begin("Kestrova/FX/BareGlitch", SpawnParameters{"0.2"});
    EXPECT_EQ(errors.size(), 2u) << "the shader and the texture";
    pf::Camera* camera = Engine::GetService<CameraManager>()->Camera();
    auto* pass = camera->gameObject()->GetComponent<DigitalGlitch::CameraComponent>();
    ASSERT_NE(pass, nullptr);
    // The pass is still on the camera after the errors; it is checked for being switched off only
    // once a frame has gone by.
    engine.Step(0.05f);
    EXPECT_FALSE(pass->Enabled()) << "disabled without a shader";
    // Even without a shader the effect ends normally after its 0.2 s, so a script waiting for it
    // goes on.
    Run(spawn);
}

} // namespace Kestrova::spawneffectstest
