// The service host: construction order, one-at-a-time initialisation,
// lookups, tear-down by Destroy and by a scene change, failed start-ups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "story/engine/Engine.h"
#include "story/engine/EngineVersion.h"
#include "story/engine/RuntimeBehaviour.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "tests/story_engine/HostTestSupport.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace Kestrova::hosttest {

// No test registers this service, so a lookup for it must come back empty, with or without a
// running engine.
class UnregisteredService : public IEngineService {
public:
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}
};

struct ProbeConfiguration : Configuration {
    int Speed = 3;
    std::string Label = "plain";
};
// The mapping lets the loader fill the fields by name from JSON. The defaults 3 and "plain" stay
// for what the resource leaves out.
PF_JSON_FIELDS(ProbeConfiguration, Speed, Label);

// Keeps what it was constructed with.
class ConfiguredProbe : public IEngineService {
public:
    // The configuration is copied, but for the behaviour and the other service just the address is
    // kept, so the test can compare identities with what the engine hands out. Neither is owned
    // here.
    ConfiguredProbe(const ProbeConfiguration& config, IEngineBehaviour& behaviour, Probe<1>& first)
        : config(config), behaviour(&behaviour), first(&first) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}
    ProbeConfiguration config;
    IEngineBehaviour* behaviour;
    Probe<1>* first;
};

// A configuration class without a JSON mapping.
struct UnmappedConfiguration : Configuration {
    int Speed = 3;
};

// Reads the sorted table without starting anything, so an order can be checked apart from
// construction.
std::vector<std::string> NamesInOrder() {
    std::vector<std::string> names;
    for (const auto& entry : RuntimeInitializer::OrderedEntries()) names.push_back(entry.name);
    return names;
}

// The first argument is the declared position, the second the priority, lower first and 0 when
// left out. P4 at -1 leads. P1 is next but takes P3, so P3 is pulled ahead of it; P2 then pulls P5
// forward despite its priority of 1. The journal also shows that all five are constructed before
// the first is initialised, and that initialisation follows the same order.
TEST_F(HostTest, OrderIsPriorityFirstThenEachServiceAfterWhatItTakes) {
    // Declared P1..P5; P4 comes first by priority, P1 needs P3, P2 needs P5.
    ServiceTable::Register<Probe<1, Probe<3>>, Probe<3>&>(0);
    ServiceTable::Register<Probe<2, Probe<5>>, Probe<5>&>(1);
    ServiceTable::Register<Probe<3>>(2);
    ServiceTable::Register<Probe<4>>(3, -1);
    ServiceTable::Register<Probe<5>>(4, 1);
    auto start = RuntimeInitializer::InitializeAsync();
    Finish(start);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"new P4", "new P3", "new P1", "new P5", "new P2", "init P4",
                                                   "ready P4", "init P3", "ready P3", "init P1", "ready P1", "init P5",
                                                   "ready P5", "init P2", "ready P2"}));
}

// Registered as 2, 0, 1 and listed as 0, 1, 2: the declared position decides, so the order in
// which registrations happen to run has no effect.
TEST_F(HostTest, RegistrationOrderDoesNotChangeTheDeclaredOrder) {
    ServiceTable::Register<Probe<3>>(2);
    ServiceTable::Register<Probe<1>>(0);
    ServiceTable::Register<Probe<2>>(1);
    ServiceTable::Register<Probe<1>>(0); // registered again: still one entry
    EXPECT_EQ(NamesInOrder(), (std::vector<std::string>{"Probe<1>", "Probe<2>", "Probe<3>"}));
    auto start = RuntimeInitializer::InitializeAsync();
    Finish(start);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"new P1", "new P2", "new P3", "init P1", "ready P1", "init P2",
                                                   "ready P2", "init P3", "ready P3"}));
}

TEST_F(HostTest, TheCoreServicesComeInTheirFixedOrder) {
    // The state manager reads and writes its slot files on a worker: a
    // folder of the test's own, and frames until the worker is done.
    dwtest::TempDir data;
    pf::Application::SetPersistentDataPath(data.path());
    RegisterStoryEngine();
    EXPECT_EQ(NamesInOrder(),
              (std::vector<std::string>{"CustomVariableManager", "InputManager", "ResourceProviderManager",
                                        "LocalizationManager", "TextManager", "ScriptManager", "ScriptPlayer",
                                        "UnlockableManager", "StateManager"}));
    auto start = RuntimeInitializer::InitializeAsync();
    // Real time has to pass as well as frames, because a worker thread does part of the start and
    // a fixed number of steps could end too early.
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }));
    EXPECT_TRUE(Engine::IsInitialized());
    EXPECT_EQ(Engine::GetAllServices<IEngineService>().size(), 9u);
    EXPECT_TRUE(Errors().empty());
    // Drops the path to the temporary folder before the folder object goes out of scope.
    pf::Application::Reset();
}

TEST_F(HostTest, ServicesInitialiseOneAtATimeAndTheStartCompletesAfterTheLast) {
    ServiceTable::Register<Probe<1>>(0);
    ServiceTable::Register<Probe<2>>(1);
    ServiceTable::Register<Probe<3>>(2);
    // Naming a gate is enough to create it, and a service that finds one under its name waits
    // there during initialisation until SetResult. P3 gets none and passes straight through.
    Gates()["P1"];
    Gates()["P2"];
    int raised = 0;
    auto token = Engine::OnInitialized().Add([&] { ++raised; });
    auto start = RuntimeInitializer::InitializeAsync();
    engine.Step(0.1f);
    // All three services are constructed by now, but with P1 held at its gate no "init P2" may
    // follow.
    EXPECT_EQ(Journal().back(), "init P1");
    EXPECT_TRUE(Engine::IsInitializing());
    EXPECT_FALSE(Engine::IsInitialized());

    Gates()["P1"].SetResult();
    engine.Step(0.1f); // P1 resumes
    engine.Step(0.1f); // the host resumes after it
    EXPECT_EQ(Journal().back(), "init P2");
    EXPECT_FALSE(start.IsCompleted());

    Gates()["P2"].SetResult();
    Finish(start);
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_TRUE(Engine::IsInitialized());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Journal().back(), "ready P3");
    // The handler captures a local by reference while the event outlives this test, so it has to
    // be removed before the counter is gone.
    Engine::OnInitialized().Remove(token);
}

TEST_F(HostTest, AStartAfterACompletedOneReturnsAtOnceAndBuildsNothing) {
    ServiceTable::Register<Probe<1>>(0);
    auto first = RuntimeInitializer::InitializeAsync();
    Finish(first);
    pf::SceneObject* root = Engine::RootObject();
    Journal().clear();
    auto second = RuntimeInitializer::InitializeAsync();
    // The task is complete without a single frame step, which shows that the running engine is
    // recognised at once. The same root and an empty journal show that nothing was rebuilt.
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(Engine::RootObject(), root);
}

TEST_F(HostTest, AStartRequestedWhileOneRunsWaitsForItAndMakesNoSecondRoot) {
    ServiceTable::Register<Probe<1>>(0);
    Gates()["P1"];
    auto first = RuntimeInitializer::InitializeAsync();
    // The second request arrives while P1 is held at its gate. It must join the start in progress,
    // so neither task ends before the gate opens and P1 is constructed once.
    auto second = RuntimeInitializer::InitializeAsync();
    engine.Step(0.1f);
    EXPECT_FALSE(second.IsCompleted());
    Gates()["P1"].SetResult();
    Finish(second);
    Finish(first);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"new P1", "init P1", "ready P1"}));
    // Counts by name among the scene's root objects, since a surplus root would not show in the
    // journal or through Engine::RootObject.
    int roots = 0;
    for (pf::SceneObject* object : pf::SceneManager::GetActiveScene()->GetRootGameObjects()) {
        if (object->Name() == RuntimeBehaviour::ObjectName) ++roots;
    }
    EXPECT_EQ(roots, 1);
}

TEST_F(HostTest, TheRootObjectIsTheStoryScenesAndCarriesTheBehaviour) {
    ServiceTable::Register<Probe<1>>(0);
    auto start = RuntimeInitializer::InitializeAsync();
    Finish(start);
    pf::SceneObject* root = Engine::RootObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Kestrova<Runtime>");
    EXPECT_EQ(root->scene(), pf::SceneManager::GetActiveScene());
    EXPECT_EQ(dynamic_cast<RuntimeBehaviour*>(Engine::Behaviour()), root->GetComponent<RuntimeBehaviour>());
}

TEST_F(HostTest, ServicesGetTheirConfigurationTheBehaviourAndTheServicesTheyTake) {
    AddConfiguration("ProbeConfiguration", R"({"Speed": 9})");
    // The template arguments after the service repeat its constructor parameters, and the host
    // uses them to find what to pass. ConfiguredProbe is declared first but takes Probe<1>, so
    // Probe<1> has to be built before it.
    ServiceTable::Register<ConfiguredProbe, const ProbeConfiguration&, IEngineBehaviour&, Probe<1>&>(0);
    ServiceTable::Register<Probe<1>>(1);
    auto start = RuntimeInitializer::InitializeAsync();
    Finish(start);
    auto* probe = Engine::GetService<ConfiguredProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->config.Speed, 9);
    EXPECT_EQ(probe->config.Label, "plain"); // left out of the resource: the default
    EXPECT_EQ(probe->behaviour, Engine::Behaviour());
    EXPECT_EQ(probe->first, Engine::GetService<Probe<1>>());
}

TEST_F(HostTest, AConfigurationResourceThatIsNotValidGivesTheDefaultsWithAWarning) {
    // In turn: cut off, a wrong field type, an array in place of an object, and text after a
    // complete object. The last one holds a readable Speed of 1, yet the result is 3, so a faulty
    // resource is dropped as a whole and not used in part.
    for (const char* json : {"{\"Speed\": ", "{\"Speed\": \"fast\"}", "[1, 2]", "{\"Speed\": 1} tail"}) {
        // Resource and log are both cleared on each pass, so the single expected warning belongs
        // to the current text.
        pf::Resources::ResetForTests();
        lines.clear();
        AddConfiguration("ProbeConfiguration", json);
        const ProbeConfiguration loaded = Configuration::LoadOrDefault<ProbeConfiguration>();
        EXPECT_EQ(loaded.Speed, 3) << json;
        EXPECT_EQ(loaded.Label, "plain") << json;
        ASSERT_EQ(Warnings().size(), 1u) << json;
        EXPECT_NE(Warnings()[0].find("Kestrova/Configuration/ProbeConfiguration"), std::string::npos);
    }
    pf::Resources::ResetForTests();
    lines.clear();
    EXPECT_EQ(Configuration::LoadOrDefault<ProbeConfiguration>().Speed, 3); // no resource: quietly the defaults
    EXPECT_TRUE(lines.empty());
}

TEST_F(HostTest, TheEngineVersionComesFromItsResourceOrIsNone) {
    EXPECT_FALSE(EngineVersion::LoadFromResources().has_value());
    pf::Resources::Register(
        "Kestrova/EngineVersion",
        pf::TextAsset::Create("EngineVersion", R"({"engineVersion": "1.4.2", "buildDate": "2026-12-01"})"));
    const auto version = EngineVersion::LoadFromResources();
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(version->Version(), "1.4.2");
    EXPECT_EQ(version->Build(), "2026-12-01");
    pf::Resources::ResetForTests();
    pf::Resources::Register("Kestrova/EngineVersion", pf::TextAsset::Create("EngineVersion", "{broken"));
    // A broken resource gives the same empty result as a missing one. The difference is the
    // warning, and the count of 1 shows that the missing one at the top was silent.
    EXPECT_FALSE(EngineVersion::LoadFromResources().has_value());
    EXPECT_EQ(Warnings().size(), 1u);
}

// The resource exists and is valid, but with no field mapping there is nothing to read it into.
// Speed stays 3 instead of 9, without a warning.
TEST_F(HostTest, AConfigurationClassWithoutAMappingKeepsItsDefaults) {
    AddConfiguration("UnmappedConfiguration", R"({"Speed": 9})");
    EXPECT_EQ(Configuration::LoadOrDefault<UnmappedConfiguration>().Speed, 3);
    EXPECT_TRUE(lines.empty());
}

TEST_F(HostTest, TheApplicationLoadAndTheInitializerComponentStartTheEngineWhenAsked) {
    ServiceTable::Register<Probe<1>>(0);
    AddConfiguration("EngineConfiguration", R"({"InitializeOnApplicationLoad": false})");
    // The configuration turns the automatic start off, so this call must leave the engine down
    // even after a frame.
    RuntimeInitializer::OnApplicationLoaded();
    engine.Step(0.1f);
    EXPECT_FALSE(Engine::IsInitialized());
    EXPECT_FALSE(RuntimeInitializer::EngineConfig().InitializeOnApplicationLoad);

    pf::Resources::ResetForTests();
    RuntimeInitializer::OnApplicationLoaded(); // the default: start at load
    engine.Step(0.1f);
    EXPECT_TRUE(Engine::IsInitialized());

    Engine::Destroy();
    // The component starts the engine by itself once a frame runs. The engine is destroyed first,
    // because a start on a running engine would build nothing and prove nothing.
    pf::SceneObject::Create("Starter")->AddComponent<RuntimeInitializer>();
    engine.Step(0.1f);
    EXPECT_TRUE(Engine::IsInitialized());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"new P1", "init P1", "ready P1", "destroy P1", "new P1", "init P1",
                                                   "ready P1"}));
}

TEST_F(HostTest, GetServiceBeforeStartAndAfterDestroyGivesNoneWithoutALog) {
    ServiceTable::Register<Probe<1>>(0);
    EXPECT_EQ(Engine::GetService<Probe<1>>(), nullptr);
    // With no engine running, even an unregistered class is not an error. The same lookup on a
    // running engine does log one.
    EXPECT_EQ(Engine::GetService<UnregisteredService>(), nullptr);
    auto start = RuntimeInitializer::InitializeAsync();
    Finish(start);
    Engine::Destroy();
    EXPECT_EQ(Engine::GetService<Probe<1>>(), nullptr);
    EXPECT_EQ(Engine::GetService<UnregisteredService>(), nullptr);
    EXPECT_TRUE(Engine::GetAllServices<IEngineService>().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(HostTest, GetServiceFindsByClassByInterfaceAndByPredicateAndLogsAnUnknownClassOncePerCall) {
    ServiceTable::Register<Probe<1>>(0);
    ServiceTable::Register<MarkedProbe<2>>(1);
    ServiceTable::Register<MarkedProbe<3>>(2);
    auto start = RuntimeInitializer::InitializeAsync();
    Finish(start);
    EXPECT_NE(Engine::GetService<Probe<1>>(), nullptr);
    // Two services carry this interface. The single lookup returns the first in service order,
    // which is MarkedProbe<2>, and the plural one returns both.
    EXPECT_EQ(Engine::GetService<IProbeMarker>(), Engine::GetService<MarkedProbe<2>>());
    EXPECT_EQ(Engine::GetAllServices<IProbeMarker>().size(), 2u);
    // Asking for the common interface makes each service a candidate, so the predicate alone picks
    // the result.
    auto* third = Engine::GetService<IEngineService>(
        [](IEngineService& service) { return dynamic_cast<MarkedProbe<3>*>(&service) != nullptr; });
    EXPECT_EQ(third, Engine::GetService<MarkedProbe<3>>());
    EXPECT_TRUE(Errors().empty());

    // Asked twice on purpose: the error is logged again on each failed call and is not remembered
    // per class.
    EXPECT_EQ(Engine::GetService<UnregisteredService>(), nullptr);
    EXPECT_EQ(Engine::GetService<UnregisteredService>(), nullptr);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "Failed to resolve service of type 'Kestrova.hosttest.UnregisteredService': service not found.",
                  "Failed to resolve service of type 'Kestrova.hosttest.UnregisteredService': service not found."}));
    lines.clear();
    EXPECT_TRUE(Engine::GetAllServices<UnregisteredService>().empty());
    EXPECT_EQ(Engine::GetService<IProbeMarker>([](IProbeMarker&) { return false; }), nullptr);
    EXPECT_EQ(Errors().size(), 1u); // the predicate that matched nothing; GetAllServices never logs
}

TEST_F(HostTest, ResetAndDestroyWalkTheServicesInOrder) {
    ServiceTable::Register<Probe<1>>(0);
    ServiceTable::Register<Probe<2>>(1);
    Engine::Reset(); // nothing to reset yet
    auto start = RuntimeInitializer::InitializeAsync();
    Finish(start);
    Journal().clear();
    Engine::Reset();
    // A weak reference, which turns false once the object is gone; a plain pointer could not be
    // tested after that.
    pf::Ref<pf::SceneObject> root = Engine::RootObject();
    Engine::Destroy();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"reset P1", "reset P2", "destroy P1", "destroy P2"}));
    EXPECT_FALSE(Engine::IsInitialized());
    EXPECT_FALSE(Engine::IsInitializing());
    EXPECT_EQ(Engine::Behaviour(), nullptr);
    // The root is checked after a frame has run, since object destruction takes effect at the
    // frame's end and not inside Destroy.
    engine.Step(0.1f);
    EXPECT_FALSE(root);
    Engine::Destroy(); // twice: nothing more
    EXPECT_EQ(Journal().size(), 4u);
}

TEST_F(HostTest, AServiceFailingToTearDownIsLoggedAndTheRestStillGo) {
    ServiceTable::Register<Probe<1>>(0);
    ServiceTable::Register<Probe<2>>(1);
    // Makes P1 throw while it is being destroyed. P2 comes after it in the order, so its entry
    // shows that the walk went on.
    Failing().insert("destroy P1");
    auto start = RuntimeInitializer::InitializeAsync();
    Finish(start);
    Journal().clear();
    pf::Ref<pf::SceneObject> root = Engine::RootObject();
    Engine::Destroy();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"destroy P1", "destroy P2"}));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("P1 cannot stop"), std::string::npos);
    // The engine's own state is cleared and the root goes too, so one failing service does not
    // leave the engine half up.
    EXPECT_EQ(Engine::Behaviour(), nullptr);
    engine.Step(0.1f);
    EXPECT_FALSE(root);
}

TEST_F(HostTest, ASceneChangeTearsTheEngineDownAndALaterStartBuildsAfresh) {
    ServiceTable::Register<Probe<1>>(0);
    auto first = RuntimeInitializer::InitializeAsync();
    Finish(first);
    IEngineService* before = Engine::GetService<Probe<1>>();
    pf::Ref<pf::SceneObject> oldRoot = Engine::RootObject();
    Journal().clear();

    pf::SceneManager::LoadScene(0);
    // No frame is stepped between the load and these checks: the tear-down happens inside the
    // scene change, and the old root is already gone with its scene.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"destroy P1"}));
    EXPECT_FALSE(Engine::IsInitialized());
    EXPECT_EQ(Engine::GetService<Probe<1>>(), nullptr);
    EXPECT_FALSE(oldRoot);

    auto second = RuntimeInitializer::InitializeAsync();
    Finish(second);
    EXPECT_TRUE(Engine::IsInitialized());
    ASSERT_NE(Engine::RootObject(), nullptr);
    // The new root has to belong to the new scene, or a leftover from the old one would be in use.
    EXPECT_EQ(Engine::RootObject()->scene(), pf::SceneManager::GetActiveScene());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"destroy P1", "new P1", "init P1", "ready P1"}));
    (void)before;
}

TEST_F(HostTest, AFailingServiceFailsTheStartAndLeavesNothingBehind) {
    ServiceTable::Register<Probe<1>>(0);
    ServiceTable::Register<Probe<2>>(1);
    ServiceTable::Register<Probe<3>>(2);
    Failing().insert("P2");
    int raised = 0;
    auto token = Engine::OnInitialized().Add([&] { ++raised; });
    auto start = RuntimeInitializer::InitializeAsync();
    Finish(start);
    ASSERT_TRUE(start.IsFaulted());
    // The awaited result rethrows the service's own exception type.
    EXPECT_THROW(start.GetResult(), pf::InvalidOperationException);
    // P2 fails after "init P2", so it has no "ready" entry and P3 is never initialised. All three
    // were constructed, though, and so all three are destroyed, P3 included.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"new P1", "new P2", "new P3", "init P1", "ready P1", "init P2",
                                                   "destroy P1", "destroy P2", "destroy P3"}));
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(Engine::IsInitialized());
    EXPECT_FALSE(Engine::IsInitializing());
    engine.Step(0.1f);
    // A root left in the scene would join the one made by the next start, so the name must find
    // nothing after a frame.
    EXPECT_EQ(pf::SceneObject::Find("Kestrova<Runtime>"), nullptr);

    // The next start does not wait on the failed one: it builds afresh.
    Failing().clear();
    Journal().clear();
    auto again = RuntimeInitializer::InitializeAsync();
    Finish(again);
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_TRUE(Engine::IsInitialized());
    // The handler added before the failure is still attached, and it fires for the first time on
    // this successful start.
    EXPECT_EQ(raised, 1);
    Engine::OnInitialized().Remove(token);
}

TEST_F(HostTest, AStartWaitingOnAFailingOneGetsItsError) {
    ServiceTable::Register<Probe<1>>(0);
    Gates()["P1"];
    Failing().insert("P1");
    auto first = RuntimeInitializer::InitializeAsync();
    auto second = RuntimeInitializer::InitializeAsync();
    // Both requests are in place before the gate opens, so the second is already waiting when P1
    // fails and has to receive the failure instead of a success or an endless wait.
    Gates()["P1"].SetResult();
    Finish(first);
    Finish(second);
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_TRUE(second.IsFaulted());
}

TEST_F(HostTest, DestroyDuringTheStartEndsItsWaitersInsteadOfLeavingThemWaiting) {
    ServiceTable::Register<Probe<1>>(0);
    ServiceTable::Register<Probe<2>>(1);
    Gates()["P1"];
    auto start = RuntimeInitializer::InitializeAsync();
    engine.Step(0.1f);
    Engine::Destroy();
    // Opened after the tear-down, so P1's suspended initialisation resumes late and writes "ready
    // P1" behind the destroy entries. The start must notice that the engine is gone: P2 gets no
    // "init" entry, and the task ends as cancelled, not as failed or complete.
    Gates()["P1"].SetResult();
    Finish(start);
    EXPECT_TRUE(start.IsCanceled());
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"new P1", "new P2", "init P1", "destroy P1", "destroy P2", "ready P1"}));
    EXPECT_FALSE(Engine::IsInitialized());
}

TEST_F(HostTest, AServiceTakingAServiceOutsideTheTableFailsTheStart) {
    // Probe<9> is named as a constructor parameter but never registered, so there is nothing to
    // pass. The start fails before a service is built, and the root made for it has to go as well.
    ServiceTable::Register<Probe<1, Probe<9>>, Probe<9>&>(0);
    auto start = RuntimeInitializer::InitializeAsync();
    Finish(start);
    EXPECT_TRUE(start.IsFaulted());
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Only `Configuration`, `IEngineBehaviour` and `IEngineService` with an "
                            "`InitializeAtRuntimeAttribute` can be requested in an engine service constructor."}));
    EXPECT_FALSE(Engine::IsInitializing());
    engine.Step(0.1f);
    EXPECT_EQ(pf::SceneObject::Find("Kestrova<Runtime>"), nullptr);
}

// Declared ahead of its specialisations because each one's constructor names the other. Neither
// can be built first, which gives a cycle of two.
template <int N>
class CycleProbe;
template <>
class CycleProbe<1> : public Probe<1> {
public:
    explicit CycleProbe(CycleProbe<2>&) {}
};
template <>
class CycleProbe<2> : public Probe<2> {
public:
    explicit CycleProbe(CycleProbe<1>&) {}
};

TEST_F(HostTest, ACycleIsWarnedOnceAndFailsTheStart) {
    ServiceTable::Register<CycleProbe<1>, CycleProbe<2>&>(0);
    ServiceTable::Register<CycleProbe<2>, CycleProbe<1>&>(1);
    auto start = RuntimeInitializer::InitializeAsync();
    Finish(start);
    EXPECT_TRUE(start.IsFaulted());
    // Exactly one warning, although the cycle can be reached from either of its two services.
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{"Cyclic dependency found while performing topological ordering of Type."}));
    EXPECT_FALSE(Engine::IsInitializing());
}

TEST_F(HostTest, ObjectsAreMadeUnderTheRootOnlyOnceTheEngineHasABehaviour) {
    // Without a behaviour there is no root to attach to, so both forms return null and log an
    // error. The messages differ: the plain form names the object, the typed one also names the
    // component class.
    EXPECT_EQ(Engine::CreateObject("Stage"), nullptr);
    EXPECT_EQ(Engine::CreateObject<RuntimeBehaviour>(), nullptr);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "Failed to create `Stage` object: engine is not ready. Make sure you're not using this inside "
                  "an engine service constructor (use InitializeServiceAsync() instead).",
                  "Failed to create `` object of type `RuntimeBehaviour`: engine is not ready. Make sure you're "
                  "not using this inside an engine service constructor (use InitializeServiceAsync() instead)."}));
    ServiceTable::Register<Probe<1>>(0);
    auto start = RuntimeInitializer::InitializeAsync();
    Finish(start);
    // With no name given, a plain object gets the fixed default, while a typed one below is named
    // after its component class.
    pf::SceneObject* plain = Engine::CreateObject();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Name(), "KestrovaObject");
    EXPECT_EQ(plain->Parent(), Engine::RootObject());
    auto* typed = Engine::CreateObject<ProbeComponent>();
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->gameObject()->Name(), "ProbeComponent");
    EXPECT_EQ(typed->gameObject()->Parent(), Engine::RootObject());
    EXPECT_EQ(Engine::CreateObjectWith<ProbeComponent>("Named")->GetComponent<ProbeComponent>()->gameObject()->Name(),
              "Named");
}

TEST_F(HostTest, TheLayerRuleAppliesToTheNewObjectAndAllItsChildren) {
    struct Case {
        bool overrideLayer;
        int layer;
        int expected;
    };
    // -1 stands for no layer given. {true, 0, 0} shows that 0 is a real choice and not a missing
    // one, so the configured 7 does not replace it. {false, -1, 0} has neither a layer nor an
    // override and stays on 0.
    const Case cases[] = {
        {false, 5, 5},                               // an explicit layer always wins
        {true, 5, 5},   {true, 0, 0}, {true, -1, 7}, // no layer given: the configured one when overriding
        {false, -1, 0},
    };
    for (const Case& c : cases) {
        // Each pass needs an engine started with its own configuration, and a start on a running
        // engine would keep the old one.
        Engine::Destroy();
        pf::Resources::ResetForTests();
        AddConfiguration("EngineConfiguration", std::string("{\"OverrideObjectsLayer\": ") +
                                                    (c.overrideLayer ? "true" : "false") + ", \"ObjectsLayer\": 7}");
        const EngineConfiguration config = Configuration::LoadOrDefault<EngineConfiguration>();
        // Starts the engine directly with an empty service list, since the layer rule needs just
        // the configuration and the behaviour's root object.
        auto start = Engine::InitializeAsync(config, RuntimeBehaviour::Create(), {});
        Finish(start);
        pf::SceneObject* prototype = pf::SceneObject::Create("Prototype");
        // The child is what proves the rule goes down the hierarchy; a layer set on the copy alone
        // would leave it on the prototype's.
        pf::SceneObject::Create("Child")->SetParentObject(prototype);
        pf::SceneObject* copy = Engine::Instantiate(prototype, "Copy", c.layer);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Name(), "Copy");
        EXPECT_EQ(copy->Parent(), Engine::RootObject());
        EXPECT_EQ(copy->Layer(), c.expected) << c.overrideLayer << " " << c.layer;
        EXPECT_EQ(copy->GetChild(0)->Layer(), c.expected) << c.overrideLayer << " " << c.layer;
        EXPECT_EQ(Engine::CreateObject("Made", c.layer)->Layer(), c.expected);
    }
}

} // namespace Kestrova::hosttest
