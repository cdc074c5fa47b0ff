// The actor model: actors kept by id and built from their metadata's
// implementation, one construction for concurrent adds, failures that free
// the id, states saved as JSON texts and rebuilt on load, the metadata map,
// the one-component changes and the orthographic placement.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/lib/Exceptions.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/model/ActorExtensions.h"
#include "story/actors/model/ActorImplementations.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/text/TextManager.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/story_actors/StageTestSupport.h"

namespace Kestrova::actormodeltest {

// What the probes saw: constructions by id, disposals, and gates an
// initialisation waits on (by id) or failures it raises.
struct ProbeLog {
    // Ids in order of construction. An actor logs itself before its initialisation, so one whose
    // start fails is listed as well.
    std::vector<std::string> constructed;
    std::vector<std::string> disposed;
    // Indexing this map creates a closed gate. That has to happen before the add, because an
    // initialisation looks its gate up once and runs straight on when there is none.
    std::map<std::string, pf::TaskCompletionSource<void>> gates;
    // Read only after the gate has opened, so a failure can be held back until several callers
    // wait for the same actor.
    std::set<std::string> failing;
};
// One log for the whole process, since actors are built by the registry and cannot be handed a log
// of their own. It outlives each test and therefore has to be emptied in SetUp.
ProbeLog& Probes() {
    static ProbeLog log;
    return log;
}

// A character actor that only keeps its properties.
class ProbeCharacter : public ICharacterActor, public IDisposable {
public:
    // The metadata is ignored. Two entries for one id in the log mean that the manager built the
    // actor twice.
    ProbeCharacter(const std::string& id, const CharacterMetadata&) : id_(id) { Probes().constructed.push_back(id); }

    const std::string& Id() const override { return id_; }
    std::string Appearance() const override { return appearance_; }
    void SetAppearance(const std::string& appearance) override { appearance_ = appearance; }
    bool IsVisible() const override { return visible_; }
    void SetIsVisible(bool isVisible) override { visible_ = isVisible; }
    pf::Vector3 Position() const override { return position_; }
    void SetPosition(pf::Vector3 position) override { position_ = position; }
    pf::Quaternion Rotation() const override { return rotation_; }
    void SetRotation(pf::Quaternion rotation) override { rotation_ = rotation; }
    pf::Vector3 Scale() const override { return scale_; }
    void SetScale(pf::Vector3 scale) override { scale_ = scale; }
    pf::Color TintColor() const override { return tint_; }
    void SetTintColor(pf::Color tintColor) override { tint_ = tintColor; }
    CharacterLookDirection LookDirection() const override { return look_; }
    void SetLookDirection(CharacterLookDirection lookDirection) override { look_ = lookDirection; }

    pf::Task<void> InitializeAsync() override {
        // The id is copied into the coroutine, because the manager and its actor may be gone by
        // the time the gate opens. After the wait only this copy and the static log are touched,
        // never a member.
        const std::string id = id_;
        // find is used instead of indexing, which would create a closed gate and leave every
        // ungated actor waiting for ever.
        if (auto gate = Probes().gates.find(id); gate != Probes().gates.end()) {
            pf::Task<void> opened = gate->second.Task();
            co_await opened;
        }
        // Thrown inside the coroutine, so it surfaces as a faulted task and not as an exception at
        // the call.
        if (Probes().failing.count(id)) throw pf::InvalidOperationException(id + " cannot start");
    }
    // Like the other changes below, this ignores duration and easing and awaits nothing: the
    // target value is set in one step, so tests can check the end value without counting frames.
    pf::Task<void> ChangeAppearanceAsync(std::string appearance, float, EasingType) override {
        SetAppearance(appearance);
        co_return;
    }
    pf::Task<void> ChangeVisibilityAsync(bool isVisible, float, EasingType) override {
        SetIsVisible(isVisible);
        co_return;
    }
    pf::Task<void> ChangePositionAsync(pf::Vector3 position, float, EasingType) override {
        SetPosition(position);
        co_return;
    }
    pf::Task<void> ChangeRotationAsync(pf::Quaternion rotation, float, EasingType) override {
        SetRotation(rotation);
        co_return;
    }
    pf::Task<void> ChangeScaleAsync(pf::Vector3 scale, float, EasingType) override {
        SetScale(scale);
        co_return;
    }
    pf::Task<void> ChangeTintColorAsync(pf::Color tintColor, float, EasingType) override {
        SetTintColor(tintColor);
        co_return;
    }
    pf::Task<void> ChangeLookDirectionAsync(CharacterLookDirection lookDirection, float, EasingType) override {
        SetLookDirection(lookDirection);
        co_return;
    }
    pf::Task<void> HoldResourcesAsync(const void*, std::string) override { co_return; }
    void ReleaseResources(const void*, const std::string&) override {}
    // Only logs the id and frees nothing, so the log shows both how often and in which order a
    // manager disposes its actors.
    void Dispose() override { Probes().disposed.push_back(id_); }

private:
    std::string id_;
    std::string appearance_;
    bool visible_ = false;
    pf::Vector3 position_;
    pf::Quaternion rotation_;
    // Scale and tint start at one, not zero. These values reach the saved JSON of an actor that
    // nobody has changed, which the save test compares as text.
    pf::Vector3 scale_{1, 1, 1};
    pf::Color tint_{1, 1, 1, 1};
    CharacterLookDirection look_ = CharacterLookDirection::Center;
};

// A background class, which a character's metadata must not be able to name.
class ProbeBackground : public ProbeCharacter, public IBackgroundActor {
public:
    // Through its base this is a character actor too, and its construction would be logged like
    // one. What sets it apart in the registry is the BackgroundMetadata it is registered with.
    ProbeBackground(const std::string& id, const BackgroundMetadata&) : ProbeCharacter(id, CharacterMetadata{}) {}
    pf::Task<void> TransitionAppearanceAsync(std::string appearance, float, EasingType, std::optional<TransitionType>,
                                             std::optional<pf::Vector4>, pf::Texture2D*) override {
        SetAppearance(appearance);
        co_return;
    }
};

// The registry compares this name with letter case; the failure test asks for it in lower case and
// gets no actor.
constexpr const char* kProbeCharacterClass = "Kestrova.Tests.ProbeCharacter";

// Holds the services a CharacterManager needs, while the manager itself is built by each test
// through Characters, with the configuration that test wants.
class ActorModelTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Drops gates, failures and records left by the previous test; a leftover gate or failing
        // id would change how an actor of the same name starts.
        Probes() = {};
        ActorImplementations::Register<ProbeCharacter, CharacterMetadata>(kProbeCharacterClass);
        ActorImplementations::Register<ProbeBackground, BackgroundMetadata>("Kestrova.Tests.ProbeBackground");
    }
    void TearDown() override {
        // The manager goes first, while the services and the registered classes it works with
        // still exist. Only then are the gates opened, so no waiting add resumes into a live
        // manager.
        characters_.reset();
        // A coroutine still parked at a gate would otherwise never end. TrySetResult is used
        // because a test may have opened the gate already.
        for (auto& [id, gate] : Probes().gates) gate.TrySetResult();
        // Lets the released coroutines run to their end before the registrations and the base
        // fixture go away.
        Frames(2);
        // Registrations are static and would otherwise remain visible to later tests in the same
        // process.
        ActorImplementations::Remove(kProbeCharacterClass);
        ActorImplementations::Remove("Kestrova.Tests.ProbeBackground");
        StageTest::TearDown();
    }

    // A second call in one test replaces the manager: the new one is built first, then the old one
    // is destroyed, and references or actor pointers taken from the old one are no longer valid.
    CharacterManager& Characters(CharactersConfiguration config = ProbeConfiguration()) {
        characters_ = std::make_unique<CharacterManager>(config, camera_, texts_, localization_, variables_);
        return *characters_;
    }
    // Static, so that it can serve as the default argument of Characters. Every id without a
    // metadata record of its own then resolves to the probe class.
    static CharactersConfiguration ProbeConfiguration() {
        CharactersConfiguration config;
        config.DefaultMetadata.Implementation = kProbeCharacterClass;
        return config;
    }
    // For tasks expected to succeed, as GetResult rethrows the failure of a faulted one. Tests
    // that expect a fault call Settle and look at the task instead.
    template <class T>
    T Result(pf::Task<T> task) {
        Finish(task);
        return task.GetResult();
    }

    // Just enough to construct a CameraManager: there is no root object, and a routine passed to
    // it is dropped without running.
    struct NoBehaviour : IEngineBehaviour {
        pf::SceneObject* GetRootObject() override { return nullptr; }
        void AddChildObject(pf::SceneObject*) override {}
        void Destroy() override {}
        pf::RoutineHandle StartRoutine(pf::Routine) override { return {}; }
        void StopRoutine(const pf::RoutineHandle&) override {}
    } behaviour_;
    // Declaration order matters from here on: each service is constructed from references to those
    // above it, and destruction runs the other way round, with the character manager first.
    CameraManager camera_{CameraConfiguration{}, behaviour_};
    ResourceProviderManager providers_{ResourceProviderConfiguration{}};
    LocalizationManager localization_{LocalizationConfiguration{}, providers_};
    TextManager texts_{ManagedTextConfiguration{}, providers_, localization_};
    CustomVariableManager variables_;
    std::unique_ptr<CharacterManager> characters_;
};

TEST_F(ActorModelTest, ConcurrentAddsOfOneIdShareOneConstruction) {
    CharacterManager& characters = Characters();
    // Creates the closed gate, so that the three requests below all arrive while the actor is
    // still initialising.
    Probes().gates["Mira"];
    pf::Task<ICharacterActor*> first = characters.AddActorAsync("Mira");
    pf::Task<ICharacterActor*> second = characters.AddActorAsync("Mira");
    pf::Task<ICharacterActor*> viaGetOrAdd = characters.GetOrAddActorAsync("Mira");
    // Two frames give the adds every chance to complete; with the gate closed none of them may.
    Frames(2);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(characters.ActorExists("Mira")) << "pending, not yet managed";
    EXPECT_EQ(characters.GetActor("Mira"), nullptr);
    // A single error for two lookups: GetActor reports a missing actor, while ActorExists asks
    // silently.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Can't find 'Mira' actor."}));

    Probes().gates["Mira"].TrySetResult();
    ICharacterActor* actor = Result(first);
    EXPECT_EQ(Result(second), actor);
    EXPECT_EQ(Result(viaGetOrAdd), actor);
    // Three requests, one entry: the later two joined the pending construction instead of starting
    // their own.
    EXPECT_EQ(Probes().constructed, (std::vector<std::string>{"Mira"}));
    EXPECT_EQ(characters.GetAllActors(), (std::vector<ICharacterActor*>{actor}));
    // Joining a pending add is no cause for a warning; that is kept for an id which is already
    // managed, as the next step shows.
    EXPECT_TRUE(Warnings().empty());

    // Adding a managed id warns and gives the same actor; letter case makes another id.
    EXPECT_EQ(Result(characters.AddActorAsync("Mira")), actor);
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Actor 'Mira' was requested to be added, but it already exists."}));
    // This id has no gate, so it starts without waiting even though it differs from the gated one
    // only in case.
    ICharacterActor* other = Result(characters.AddActorAsync("mira"));
    EXPECT_NE(other, actor);
    EXPECT_EQ(characters.GetAllActors().size(), 2u);
}

TEST_F(ActorModelTest, AFailedConstructionFailsEveryWaiterAndFreesTheId) {
    struct Case {
        const char* what;
        std::string implementation;
    };
    const Case cases[] = {
        {"no class of that name", "Kestrova.NoSuchActor"},
        {"a class of another contract", "Kestrova.Tests.ProbeBackground"},
        {"a name differing in case", "kestrova.tests.probecharacter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the captured log, so that the count of one error below belongs to this case
        // alone.
        lines.clear();
        CharactersConfiguration config;
        config.DefaultMetadata.Implementation = c.implementation;
        // A fresh manager for each case, since the implementation name comes from the
        // configuration it is built with.
        CharacterManager& characters = Characters(config);
        pf::Task<ICharacterActor*> add = characters.AddActorAsync("Ghost");
        // Settle and not Result, because reading the result of this faulted task would throw and
        // end the test.
        Settle(add);
        EXPECT_TRUE(add.IsFaulted());
        EXPECT_FALSE(characters.ActorExists("Ghost"));
        EXPECT_EQ(Errors().size(), 1u);
        // The error has to name the class that was asked for, or a wrong name in the metadata
        // would be hard to trace.
        EXPECT_NE(Errors().at(0).find(c.implementation), std::string::npos) << Errors().at(0);
        // A later add of the id tries again (and fails again the same way).
        pf::Task<ICharacterActor*> again = characters.AddActorAsync("Ghost");
        Settle(again);
        EXPECT_TRUE(again.IsFaulted());
    }

    // An initialisation that throws reaches both waiting callers.
    CharacterManager& characters = Characters();
    // The closed gate makes sure that the second add joins the first before the failure happens.
    // Without it the first could fail early and the second would be a retry.
    Probes().gates["Rook"];
    Probes().failing.insert("Rook");
    pf::Task<ICharacterActor*> first = characters.AddActorAsync("Rook");
    pf::Task<ICharacterActor*> second = characters.AddActorAsync("Rook");
    Probes().gates["Rook"].TrySetResult();
    Settle(first);
    Settle(second);
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_TRUE(second.IsFaulted());
    // The caller that merely joined receives the original exception type, not a general failure.
    EXPECT_THROW(second.GetResult(), pf::InvalidOperationException);
    EXPECT_FALSE(characters.ActorExists("Rook"));
    // The gate stays open from before, so the retry passes it at once and now finds nothing that
    // makes it fail.
    Probes().failing.clear();
    EXPECT_NE(Result(characters.AddActorAsync("Rook")), nullptr) << "the id is free again";
}

TEST_F(ActorModelTest, SaveRemoveLoadRebuildsEveryActorInOrder) {
    CharacterManager& characters = Characters();
    // Mira is added before Aldo although the names sort the other way, so a list in alphabetical
    // order would fail the checks below.
    ICharacterActor* mira = Result(characters.AddActorAsync("Mira"));
    ICharacterActor* aldo = Result(characters.AddActorAsync("Aldo"));
    // Every saved property of this actor is moved off its starting value, so a field lost in
    // saving or loading shows up. Aldo changes only his appearance, and his record shows the
    // starting values.
    mira->SetAppearance("Smile");
    mira->SetIsVisible(true);
    mira->SetPosition({1.5f, -2, 3});
    mira->SetRotation(pf::Quaternion::Euler(0, 30, 0));
    mira->SetScale({2, 2, 1});
    mira->SetTintColor({0.5f, 0.25f, 1, 0.75f});
    mira->SetLookDirection(CharacterLookDirection::Left);
    aldo->SetAppearance("Frown");

    GameStateMap saved;
    Finish(characters.SaveServiceStateAsync(saved));
    const std::string* record = saved.Find(CharacterManager::GameStateKey());
    ASSERT_NE(record, nullptr);
    // The key is part of the save format. A record stored under another text is not found on load,
    // and the actors are then left as they are without an error.
    EXPECT_EQ(CharacterManager::GameStateKey(),
              "Kestrova.ActorManager`2+GameState[[Kestrova.ICharacterActor],[Kestrova.CharacterState]]");
    const auto list = pf::FromJson<ActorManagerGameState>(*record).ActorStateJsonList;
    ASSERT_EQ(list.size(), 2u);
    // A new character stands at the scene origin, the bottom centre.
    EXPECT_EQ(list[1], R"({"Id":"Aldo","Appearance":"Frown","IsVisible":false,"Position":{"x":0.0,"y":-5.4,"z":0.0},)"
                       R"("Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"Scale":{"x":1.0,"y":1.0,"z":1.0},)"
                       R"("TintColor":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"LookDirection":0})");

    characters.RemoveActor("Mira");
    characters.RemoveActor("Aldo");
    // Removing an id that is not managed must neither throw nor dispose anything; the list below
    // holds just the two real actors.
    characters.RemoveActor("Nobody");
    EXPECT_EQ(Probes().disposed, (std::vector<std::string>{"Mira", "Aldo"}));
    EXPECT_TRUE(characters.GetAllActors().empty());

    Finish(characters.LoadServiceStateAsync(saved));
    // These are new objects. The pointers mira and aldo belong to removed actors and must not be
    // used from here on.
    const std::vector<ICharacterActor*> back = characters.GetAllActors();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->Id(), "Mira");
    EXPECT_EQ(back[1]->Id(), "Aldo");
    EXPECT_EQ(back[0]->Appearance(), "Smile");
    EXPECT_TRUE(back[0]->IsVisible());
    EXPECT_EQ(back[0]->Position(), pf::Vector3(1.5f, -2, 3));
    // Rotation is compared with ExactlyEqual, so the JSON text has to carry enough digits to read
    // back the very same quaternion.
    EXPECT_TRUE(pf::Quaternion::ExactlyEqual(back[0]->Rotation(), pf::Quaternion::Euler(0, 30, 0)));
    EXPECT_EQ(back[0]->Scale(), pf::Vector3(2, 2, 1));
    EXPECT_EQ(back[0]->TintColor(), (pf::Color{0.5f, 0.25f, 1, 0.75f}));
    EXPECT_EQ(back[0]->LookDirection(), CharacterLookDirection::Left);
    EXPECT_EQ(back[1]->Appearance(), "Frown");

    // A map without the record leaves the actors as they are; a reset removes them.
    Finish(characters.LoadServiceStateAsync(GameStateMap{}));
    EXPECT_EQ(characters.GetAllActors(), back);
    characters.ResetService();
    EXPECT_TRUE(characters.GetAllActors().empty());
    // Two disposals came from the removals and two from the reset, so loading disposed nothing and
    // the reset missed none.
    EXPECT_EQ(Probes().disposed.size(), 4u);
}

TEST_F(ActorModelTest, StatesWithoutAnIdAddNothingAndUnknownIdsHaveNoState) {
    CharacterManager& characters = Characters();
    CharacterState unnamed;
    // An id of blanks counts as undefined, just like a missing one.
    unnamed.Id = "  ";
    EXPECT_EQ(Result(characters.AddActorAsync(&unnamed)), nullptr);
    // The cast picks the overload that takes a state; a bare nullptr could also be converted to
    // the string id.
    EXPECT_EQ(Result(characters.AddActorAsync(static_cast<const CharacterState*>(nullptr))), nullptr);
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{"Can't add an actor with 'CharacterState' state: actor name is undefined.",
                                        "Can't add an actor with '' state: actor name is undefined."}));
    // The states are turned down before anything is built, not cleaned up afterwards.
    EXPECT_TRUE(Probes().constructed.empty());

    CharacterState named;
    named.Id = "Mira";
    named.Appearance = "Wink";
    named.LookDirection = CharacterLookDirection::Right;
    // Goes through the general entry, which returns a plain IActor. The look direction exists only
    // on characters and must still be applied.
    IActor* actor = Result(characters.AddAnyActorAsync(&named));
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->Appearance(), "Wink");
    EXPECT_EQ(characters.GetActor("Mira")->LookDirection(), CharacterLookDirection::Right);

    lines.clear();
    EXPECT_EQ(characters.GetActorState("Nobody"), nullptr);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Can't find 'Nobody' actor."}));
    // The caller owns the returned state. It is a snapshot taken from the actor, not a view of it.
    std::unique_ptr<CharacterState> state = characters.GetActorState("Mira");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Id, "Mira");
    EXPECT_EQ(state->LookDirection, CharacterLookDirection::Right);
}

TEST_F(ActorModelTest, ManagersTakeTheMetadataOfTheirIdOrTheDefault) {
    CharactersConfiguration config = ProbeConfiguration();
    CharacterMetadata custom;
    // This class does not exist, which does no harm here: only the metadata is read and no actor
    // is added for the id.
    custom.Implementation = "Kestrova.NoSuchActor";
    custom.DisplayName = "Aldo";
    config.Metadata.AddRecord("Aldo", custom);
    CharacterManager& characters = Characters(config);
    EXPECT_EQ(characters.GetActorMetadataOf<CharacterMetadata>("Aldo")->DisplayName, "Aldo");
    EXPECT_EQ(characters.GetActorMetadata("Mira")->Implementation, kProbeCharacterClass);
    // Asking for the wrong metadata type gives null, even though the id itself resolves to the
    // default character metadata.
    EXPECT_EQ(characters.GetActorMetadataOf<BackgroundMetadata>("Mira"), nullptr);
    EXPECT_EQ(characters.DefaultEasingType(), EasingType::SmoothStep);

    BackgroundsConfiguration backgrounds;
    // The record for the main background is there in a newly constructed configuration, without
    // any being added.
    EXPECT_TRUE(backgrounds.Metadata.ContainsId(BackgroundManager::MainActorId));
    EXPECT_EQ(backgrounds.DefaultMetadata.Pivot, pf::Vector2(0.5f, 0.5f));
    // Characters pivot at the bottom centre and backgrounds at their middle, so the same position
    // places them differently.
    EXPECT_EQ(CharacterMetadata().Pivot, pf::Vector2(0.5f, 0.0f));
    // The usual text form of a guid: 32 hex digits and 4 hyphens. Each new metadata object gets
    // its own.
    EXPECT_EQ(CharacterMetadata().Guid().size(), 36u);
    EXPECT_NE(CharacterMetadata().Guid(), CharacterMetadata().Guid());
}

TEST(ActorMetadataMapTest, KeepsFirstAddedOrderAndReplacesInPlace) {
    ActorMetadataMap<CharacterMetadata> map;
    CharacterMetadata a, b, c;
    a.DisplayName = "A";
    b.DisplayName = "B";
    c.DisplayName = "C";
    map.AddRecord("a", a);
    map.AddRecord("b", b);
    map.AddRecord("c", c);
    CharacterMetadata replaced;
    replaced.DisplayName = "B2";
    // The id is known already, so the entry at index 1 is overwritten and the length stays 3
    // instead of growing to 4.
    map.AddRecord("b", replaced);
    EXPECT_EQ(map.ids, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(map.GetMetaById("b")->DisplayName, "B2");
    EXPECT_EQ(map.Length(), 3);

    map.RemoveRecord("a");
    map.RemoveRecord("zz");
    EXPECT_EQ(map.ids, (std::vector<std::string>{"b", "c"}));
    // Ids and metadata are parallel lists matched by index. After "a" has gone both must have
    // moved up together, or "b" would answer with another's metadata.
    EXPECT_EQ(map.GetAllMetas().at(0).DisplayName, "B2");
    EXPECT_EQ(map.GetMetaById("a"), nullptr);
    EXPECT_EQ(map["c"]->DisplayName, "C");
    EXPECT_EQ(map.ToDictionary().size(), 2u);

    const auto back = pf::FromJson<ActorMetadataMap<CharacterMetadata>>(pf::ToJson(map));
    EXPECT_EQ(back.ids, map.ids);
    EXPECT_EQ(back.metas.at(1).DisplayName, "C");
    EXPECT_EQ(back.metas.at(1).Guid(), map.metas.at(1).Guid()) << "the stored guid travels as it stands";

    // Lists that came apart answer only the ids that have metadata.
    const auto torn = pf::FromJson<ActorMetadataMap<CharacterMetadata>>(R"({"ids": ["x", "y"], "metas": [{}]})");
    // Index 0 has an id and metadata, so "x" resolves. "y" sits at index 1, past the end of the
    // single metadata entry, and must give null instead of reading beyond the list.
    EXPECT_NE(torn.GetMetaById("x"), nullptr);
    EXPECT_EQ(torn.GetMetaById("y"), nullptr);
    EXPECT_EQ(torn.ToDictionary().size(), 1u);

    map.RemoveAllRecords();
    EXPECT_EQ(map.Length(), 0);
    EXPECT_TRUE(map.metas.empty());
}

TEST(ActorStateTest, JsonOverwritesOnlyTheFieldsItHolds) {
    CharacterState state;
    // A new state is zero throughout, even in scale, alpha and the rotation's w. It is therefore
    // not the state of a new actor, whose record holds ones there.
    EXPECT_EQ(state.ToJson(), R"({"Id":"","Appearance":"","IsVisible":false,"Position":{"x":0.0,"y":0.0,"z":0.0},)"
                              R"("Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":0.0},"Scale":{"x":0.0,"y":0.0,"z":0.0},)"
                              R"("TintColor":{"r":0.0,"g":0.0,"b":0.0,"a":0.0},"LookDirection":0})");
    state.Id = "Mira";
    state.Appearance = "Smile";
    // Id is absent from the text and has to survive. Position names only x; y and z were zero
    // before, so this checks that they are not disturbed, not that other values would be kept.
    state.OverwriteFromJson(R"({"Appearance": "Cry", "Position": {"x": 2}, "LookDirection": 2})");
    EXPECT_EQ(state.Id, "Mira");
    EXPECT_EQ(state.Appearance, "Cry");
    EXPECT_EQ(state.Position, pf::Vector3(2, 0, 0));
    EXPECT_EQ(state.LookDirection, CharacterLookDirection::Right);
    // Text without an object in it leaves the state alone and does not throw.
    for (const char* blank : {"", "  ", "null"}) {
        state.OverwriteFromJson(blank);
        EXPECT_EQ(state.Appearance, "Cry") << "'" << blank << "'";
    }
    BackgroundState background;
    background.OverwriteFromJson(R"({"Id": "MainBackground", "IsVisible": true})");
    EXPECT_EQ(background.Id, "MainBackground");
    EXPECT_TRUE(background.IsVisible);
    EXPECT_EQ(background.ToJson().find("LookDirection"), std::string::npos);
}

TEST_F(ActorModelTest, OneComponentChangesKeepTheOthers) {
    // Built directly, without a manager: the extension functions need nothing but the actor.
    ProbeCharacter actor("Mira", CharacterMetadata{});
    actor.SetPosition({1, 2, 3});
    actor.SetScale({4, 5, 6});
    actor.SetRotation(pf::Quaternion::Euler(0, 30, 0));

    ActorExtensions::ChangeRotationZ(actor, 90);
    const pf::Vector3 angles = actor.Rotation().EulerAngles();
    // Angles are compared with a tolerance because they pass through a quaternion and back, which
    // rounds. Setting z to 90 on (0, 30, 0) has to give (0, 30, 90).
    EXPECT_NEAR(angles.y, 30, 1e-3f);
    EXPECT_NEAR(angles.z, 90, 1e-3f);
    EXPECT_NEAR(angles.x, 0, 1e-3f);

    ActorExtensions::ChangePositionY(actor, -7);
    EXPECT_EQ(actor.Position(), pf::Vector3(1, -7, 3));
    Finish(ActorExtensions::ChangePositionZAsync(actor, 9, 0.5f));
    EXPECT_EQ(actor.Position(), pf::Vector3(1, -7, 9));
    // The scale goes from (4, 5, 6) to (0.5, 5, 6) and then to (0.5, 5, 8), each change starting
    // from what the last one left.
    ActorExtensions::ChangeScaleX(actor, 0.5f);
    Finish(ActorExtensions::ChangeScaleZAsync(actor, 8, 1));
    EXPECT_EQ(actor.Scale(), pf::Vector3(0.5f, 5, 8));
    Finish(ActorExtensions::ChangeRotationXAsync(actor, 10, 1));
    EXPECT_NEAR(actor.Rotation().EulerAngles().x, 10, 1e-3f);
    EXPECT_NEAR(actor.Rotation().EulerAngles().z, 90, 1e-3f);
}

TEST_F(ActorModelTest, OrthographicManagersPlaceByTheCamerasReferenceFrame) {
    CharactersConfiguration config = ProbeConfiguration();
    // Starts from the default metadata to keep the probe class as implementation; a plain
    // CharacterMetadata would not name it.
    CharacterMetadata tall = config.DefaultMetadata;
    // A y pivot far outside 0 to 1, so that its share in the placement is a full unit and cannot
    // vanish in the tolerance.
    tall.Pivot = {0.5f, 50};
    config.Metadata.AddRecord("Tall", tall);
    CharacterManager& characters = Characters(config);
    struct Case {
        pf::Vector2 scene;
        pf::Vector2 world;
    };
    // The frame is 19.2 by 10.8 world units around zero, so world = (scene - 0.5) * size. For x =
    // 0.25 that is -0.25 * 19.2 = -4.8, and y = 0 gives -5.4.
    const Case cases[] = {
        {{0, 0}, {-9.6f, -5.4f}}, {{0.5f, 0.5f}, {0, 0}}, {{1, 1}, {9.6f, 5.4f}}, {{0.25f, 0}, {-4.8f, -5.4f}}};
    for (const Case& c : cases) {
        const pf::Vector2 world = characters.SceneToWorldSpace(c.scene);
        EXPECT_NEAR(world.x, c.world.x, 1e-5f);
        EXPECT_NEAR(world.y, c.world.y, 1e-5f);
    }
    EXPECT_NEAR(characters.GlobalSceneOrigin().x, 0, 1e-5f);
    EXPECT_NEAR(characters.GlobalSceneOrigin().y, -5.4f, 1e-5f);

    ICharacterActor* plain = Result(characters.AddActorAsync("Mira"));
    ICharacterActor* lifted = Result(characters.AddActorAsync("Tall"));
    plain->SetPosition({3, 1, 2});
    lifted->SetScale({1, 2, 1});
    characters.MoveActorToBottom(*plain);
    characters.MoveActorToBottom(*lifted);
    // With a y pivot of 0 nothing is added, so the actor lands right on the bottom edge, and x
    // keeps its value of 3.
    EXPECT_NEAR(plain->Position().y, -5.4f, 1e-5f);
    EXPECT_EQ(plain->Position().x, 3);
    // The lift grows with pivot and vertical scale: 50 * 2 / 100 = 1, so y becomes 1 - 5.4 = -4.4.
    EXPECT_NEAR(lifted->Position().y, 50 * 2 / 100.0f - 5.4f, 1e-5f);
}

} // namespace Kestrova::actormodeltest
