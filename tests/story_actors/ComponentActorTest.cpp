// Component actors on their scene objects: logical values that lead what is
// shown, tweens completed by the next change, rotations by wrapped Euler
// angles, scaled time; generic actors reporting to their template's
// behaviour, starting hidden, and characters turning by look direction.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/model/ComponentActor.h"
#include "story/actors/model/GenericBackground.h"
#include "story/actors/model/GenericCharacter.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/text/TextManager.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/story_actors/StageTestSupport.h"

namespace Kestrova::componentactortest {

// A component actor that journals what it shows.
class JournalActor : public ComponentActor {
public:
    // The base class does the real work on a scene object of its own. The overrides below stub out
    // appearance and visibility and note each shown position and tint, which exposes the single
    // writes that the logical getters would hide behind the final value.
    JournalActor(const std::string& id) : ComponentActor(id, ActorMetadata{}) {}
    std::string Appearance() const override { return {}; }
    void SetAppearance(const std::string&) override {}
    bool IsVisible() const override { return true; }
    void SetIsVisible(bool) override {}
    pf::Task<void> ChangeAppearanceAsync(std::string, float, EasingType) override { co_return; }
    pf::Task<void> ChangeVisibilityAsync(bool, float, EasingType) override { co_return; }

    std::vector<pf::Vector3> shownPositions;
    std::vector<pf::Color> shownTints;

protected:
    void SetBehaviourPosition(pf::Vector3 position) override {
        shownPositions.push_back(position);
        ComponentActor::SetBehaviourPosition(position);
    }
    // Nothing is rendered here, so the last noted tint stands for the shown one, with white until
    // there is one. Clearing shownTints in a test therefore also sets the shown tint back to
    // white.
    pf::Color GetBehaviourTintColor() const override {
        return shownTints.empty() ? pf::Color{1, 1, 1, 1} : shownTints.back();
    }
    void SetBehaviourTintColor(pf::Color tint) override { shownTints.push_back(tint); }
};

// What a generic actor's template heard.
struct TemplateJournal {
    std::vector<std::string> appearances;
    std::vector<bool> visibilities;
    std::vector<pf::Color> tints;
    std::vector<CharacterLookDirection> looks;
};
// The template listeners are lambdas without captures, so they need one place they can reach
// without the fixture. SetUp assigns an empty journal before every test.
TemplateJournal& Heard() {
    static TemplateJournal journal;
    return journal;
}

class ComponentActorTest : public stagetest::StageTest {
protected:
    // Templates are registered before the managers are built, because adding an actor looks one up
    // by a path such as Characters/Mira. The character templates differ on purpose: Mira reports
    // everything, Statue has turning switched off, and Plain carries no behaviour at all.
    void SetUp() override {
        StageTest::SetUp();
        Heard() = {};
        RegisterStoryActors();
        ServiceTable::Clear();
        // The configured listeners of the templates report here.
        pf::RegisterTemplate("Characters/Mira", [](pf::SceneObject& root) {
            auto* behaviour = root.AddComponent<CharacterActorBehaviour>();
            behaviour->onAppearanceChanged.push_back([](const std::string& a) { Heard().appearances.push_back(a); });
            behaviour->onVisibilityChanged.push_back([](bool v) { Heard().visibilities.push_back(v); });
            behaviour->onTintColorChanged.push_back([](pf::Color c) { Heard().tints.push_back(c); });
            behaviour->onLookDirectionChanged.push_back([](CharacterLookDirection d) { Heard().looks.push_back(d); });
            pf::CreateChild(root, "Body");
        });
        pf::RegisterTemplate("Characters/Statue", [](pf::SceneObject& root) {
            auto* behaviour = root.AddComponent<CharacterActorBehaviour>();
            behaviour->transformByLookDirection = false;
            behaviour->onLookDirectionChanged.push_back([](CharacterLookDirection d) { Heard().looks.push_back(d); });
        });
        pf::RegisterTemplate("Characters/Plain", [](pf::SceneObject& root) { pf::CreateChild(root, "Body"); });
        pf::RegisterTemplate("Backgrounds/Sky", [](pf::SceneObject& root) {
            root.AddComponent<BackgroundActorBehaviour>()->onAppearanceChanged.push_back(
                [](const std::string& a) { Heard().appearances.push_back(a); });
        });

        // The managers are given references to one another, so each is built after those it is
        // given. Moving the unique_ptrs into the service list later does not move the objects, and
        // the references stay valid.
        auto providers = std::make_unique<ResourceProviderManager>(ResourceProviderConfiguration{});
        auto localization = std::make_unique<LocalizationManager>(LocalizationConfiguration{}, *providers);
        behaviour = RuntimeBehaviour::Create();
        auto camera = std::make_unique<CameraManager>(CameraConfiguration{}, *behaviour);
        CharactersConfiguration characters;
        characters.DefaultMetadata.Implementation = GenericCharacter::FullTypeName;
        auto characterManager = std::make_unique<CharacterManager>(characters, *camera, *texts_, *localization,
                                                                   variables_);
        BackgroundsConfiguration backgrounds;
        backgrounds.DefaultMetadata.Implementation = GenericBackground::FullTypeName;
        auto backgroundManager = std::make_unique<BackgroundManager>(backgrounds, *camera);
        // Taken before the moves below, which leave the unique_ptrs empty; from then on the
        // fixture no longer owns the managers.
        characters_ = characterManager.get();
        backgrounds_ = backgroundManager.get();
        std::vector<std::unique_ptr<IEngineService>> services;
        services.push_back(std::move(camera));
        services.push_back(std::move(providers));
        services.push_back(std::move(localization));
        services.push_back(std::move(characterManager));
        services.push_back(std::move(backgroundManager));
        Start(std::move(services));
    }

    // Adds the actor and waits for it. The cast is to a reference, so an actor of another type
    // raises std::bad_cast here rather than giving a null to trip over later.
    GenericCharacter& Character(const std::string& id) {
        pf::Task<ICharacterActor*> added = characters_->AddActorAsync(id);
        Finish(added);
        return dynamic_cast<GenericCharacter&>(*added.GetResult());
    }

    // The character manager's other inputs, which these tests never reach.
    struct Unused {
        // Members are built in the order they are declared, and the later ones here take the
        // earlier ones, so the order matters.
        ResourceProviderManager providers{ResourceProviderConfiguration{}};
        LocalizationManager localization{LocalizationConfiguration{}, providers};
        TextManager texts{ManagedTextConfiguration{}, providers, localization};
    };
    std::unique_ptr<Unused> unused_ = std::make_unique<Unused>();
    TextManager* texts_ = &unused_->texts;
    CustomVariableManager variables_;
    CharacterManager* characters_ = nullptr;
    BackgroundManager* backgrounds_ = nullptr;
};

TEST_F(ComponentActorTest, LogicalValuesLeadWhatIsShownAndAWriteLandsTheOldTargetFirst) {
    JournalActor actor("Probe");
    ASSERT_NE(actor.SceneObject(), nullptr);
    EXPECT_EQ(actor.SceneObject()->Name(), "Probe");
    EXPECT_EQ(actor.Transform()->parent()->gameObject(), Engine::RootObject());
    EXPECT_EQ(actor.Scale(), pf::Vector3(1, 1, 1));
    EXPECT_EQ(actor.TintColor(), (pf::Color{1, 1, 1, 1}));

    pf::Task<void> move = actor.ChangePositionAsync({10, 0, 0}, 1.0f);
    EXPECT_EQ(actor.Position(), pf::Vector3(10, 0, 0)) << "the target at once";
    EXPECT_LT(actor.Transform()->Position().x, 10.0f) << "the object still on its way";
    Frames(3);
    EXPECT_GT(actor.Transform()->Position().x, 0.0f);
    EXPECT_LT(actor.Transform()->Position().x, 10.0f);

    actor.shownPositions.clear();
    actor.SetPosition({-1, 2, 0});
    // The write in the middle of the tween shows two positions: the old target (10, 0, 0), which
    // completes the running move, then the new one. A tween that was just abandoned would give the
    // second alone.
    EXPECT_EQ(actor.shownPositions, (std::vector<pf::Vector3>{{10, 0, 0}, {-1, 2, 0}}));
    Settle(move);
    // Once the old move's task has ended the object must still be at the new position, so the
    // completed tween has not written over it.
    EXPECT_EQ(actor.Transform()->Position(), pf::Vector3(-1, 2, 0));

    // No duration: at once, one step shown.
    actor.shownTints.clear();
    // With a duration of 0 the task is complete when the call returns and the target is shown
    // exactly once, with no step in between.
    EXPECT_TRUE(actor.ChangeTintColorAsync({0, 0, 0, 1}, 0).IsCompleted());
    EXPECT_EQ(actor.shownTints, (std::vector<pf::Color>{{0, 0, 0, 1}}));
    Finish(actor.ChangeScaleAsync({2, 3, 1}, 0));
    EXPECT_EQ(actor.Transform()->LocalScale(), pf::Vector3(2, 3, 1));
    // No manager knows this actor, so the test disposes of it itself.
    actor.Dispose();
}

TEST_F(ComponentActorTest, RotationsTweenTheWrappedEulerAnglesInScaledTime) {
    JournalActor actor("Turner");
    actor.SetRotation(pf::Quaternion::Euler(0, 0, 170));
    pf::Task<void> turn = actor.ChangeRotationAsync(pf::Quaternion::Euler(0, 0, -170), 1.0f);
    // Halfway the shown angle passes 0, the long way round, not 180.
    for (int i = 0; i < 20 && actor.Transform()->EulerAngles().z > 90; ++i) Frames(1);
    const float z = actor.Transform()->EulerAngles().z;
    // The short way would stay between 170 and 190 all along. Angles read back as 0 to 360, so
    // past 0 the long way shows as more than 270, hence the two ranges.
    EXPECT_TRUE(z < 90 || z > 270) << z;
    Settle(turn);
    // The target of -170 reads back as -170 + 360 = 190.
    EXPECT_NEAR(actor.Transform()->EulerAngles().z, 190, 1e-2f);

    // Skip mode's time scale of 10 ends a 2 s move within a few frames of 0.1 s.
    pf::Time::SetTimeScale(10);
    pf::Task<void> move = actor.ChangePositionAsync({4, 0, 0}, 2.0f);
    // Four frames of 0.1 s at scale 10 are 4 s of scaled time, twice the length of the move;
    // unscaled they would be 0.4 s, with the object still under way.
    Frames(4);
    EXPECT_EQ(actor.Transform()->Position(), pf::Vector3(4, 0, 0));
    Settle(move, 3);
    actor.Dispose();
}

TEST_F(ComponentActorTest, AGenericCharacterStartsHiddenUnderItsActorAndReportsToItsTemplate) {
    GenericCharacter& mira = Character("Mira");
    ASSERT_NE(mira.Behaviour(), nullptr);
    EXPECT_FALSE(mira.IsVisible());
    EXPECT_EQ(Heard().visibilities, (std::vector<bool>{false})) << "hidden even though the template is active";
    // Being hidden is only reported: the template's object stays active, and it is left to the
    // listeners to act on it.
    EXPECT_TRUE(mira.Behaviour()->gameObject()->ActiveSelf());
    EXPECT_EQ(mira.Behaviour()->transform()->parent(), mira.Transform());
    EXPECT_EQ(mira.Transform()->parent()->gameObject(), Engine::RootObject());

    mira.SetAppearance("Smile");
    Finish(mira.ChangeAppearanceAsync("", 1.0f));
    // The empty appearance is taken as the logical value all the same; just the report to the
    // template is left out.
    EXPECT_EQ(mira.Appearance(), "");
    EXPECT_EQ(Heard().appearances, (std::vector<std::string>{"Smile"})) << "an empty appearance is not reported";
    mira.SetIsVisible(true);
    EXPECT_EQ(Heard().visibilities, (std::vector<bool>{false, true}));

    EXPECT_TRUE(mira.ChangeTintColorAsync({1, 0, 0, 1}, 0).IsCompleted());
    EXPECT_EQ(Heard().tints, (std::vector<pf::Color>{{1, 0, 0, 1}})) << "exactly the target";
    pf::Task<void> fade = mira.ChangeTintColorAsync({0, 0, 1, 1}, 0.5f);
    Settle(fade);
    // The red report from before is still in the list, so more than 3 entries mean at least three
    // steps of the fade, which lasts about five frames of 0.1 s.
    EXPECT_GT(Heard().tints.size(), 3u) << "every step reaches the template";
    EXPECT_EQ(Heard().tints.back(), (pf::Color{0, 0, 1, 1}));

    // Moving the actor moves the template's copy with it.
    mira.SetPosition({2, 1, 0});
    EXPECT_EQ(mira.Behaviour()->transform()->Position(), pf::Vector3(2, 1, 0));

    pf::SceneObject* object = mira.SceneObject();
    characters_->RemoveActor("Mira");
    Frames(1);
    EXPECT_EQ(Engine::RootObject()->transform()->Find("Mira"), nullptr) << "disposed with its object";
    (void)object;
}

TEST_F(ComponentActorTest, LookDirectionsTurnWhatIsShownOrOnlyReport) {
    GenericCharacter& mira = Character("Mira");
    mira.SetLookDirection(CharacterLookDirection::Left);
    EXPECT_NEAR(mira.Transform()->EulerAngles().y, 30, 1e-3f);
    // SetLookDirection turns the shown transform and leaves Rotation() alone, unlike
    // ChangeLookDirectionAsync below, which makes the turned angle the logical target at once.
    EXPECT_TRUE(pf::Quaternion::ExactlyEqual(mira.Rotation(), pf::Quaternion::identity))
        << "the logical rotation stays";
    EXPECT_EQ(mira.LookDirection(), CharacterLookDirection::Left);

    pf::Task<void> turn = mira.ChangeLookDirectionAsync(CharacterLookDirection::Right, 0.5f);
    // Left is +30 degrees around y and Right is -30, which reads back as 330.
    EXPECT_NEAR(mira.Rotation().EulerAngles().y, 330, 1e-3f) << "the target from the start";
    Settle(turn);
    EXPECT_NEAR(mira.Transform()->EulerAngles().y, 330, 1e-2f);
    EXPECT_EQ(Heard().looks,
              (std::vector<CharacterLookDirection>{CharacterLookDirection::Left, CharacterLookDirection::Right}));

    Heard().looks.clear();
    // Statue has transformByLookDirection off: both ways of changing the direction still report
    // it, but the angle stays 0 and the half second has nothing to turn.
    GenericCharacter& statue = Character("Statue");
    Finish(statue.ChangeLookDirectionAsync(CharacterLookDirection::Left, 0.5f));
    statue.SetLookDirection(CharacterLookDirection::Right);
    EXPECT_NEAR(statue.Transform()->EulerAngles().y, 0, 1e-3f);
    EXPECT_EQ(Heard().looks,
              (std::vector<CharacterLookDirection>{CharacterLookDirection::Left, CharacterLookDirection::Right}));
}

TEST_F(ComponentActorTest, ATemplateMissingOrWithoutItsBehaviourFailsTheConstruction) {
    // The two ids fail at different points: Nobody has no registered template, while the one for
    // Plain lacks its behaviour.
    for (const char* id : {"Nobody", "Plain"}) {
        SCOPED_TRACE(id);
        lines.clear();
        pf::Task<ICharacterActor*> added = characters_->AddActorAsync(id);
        Settle(added);
        EXPECT_TRUE(added.IsFaulted());
        EXPECT_FALSE(characters_->ActorExists(id));
        ASSERT_FALSE(Errors().empty());
        const std::string last = Errors().back();
        EXPECT_EQ(last.rfind("Failed to add '" + std::string(id) + "' actor: ", 0), 0u) << last;
        EXPECT_NE(last.find("Characters/" + std::string(id)), std::string::npos) << last;
        Frames(1);
        EXPECT_EQ(Engine::RootObject()->transform()->Find(id), nullptr) << "the actor's object went with it";
        // For Plain a copy of the template may already exist when the missing behaviour is
        // noticed; that copy must not be left under the root.
        EXPECT_EQ(Engine::RootObject()->transform()->Find("Plain(Clone)"), nullptr);
    }
}

TEST_F(ComponentActorTest, AGenericBackgroundTransitionsAsItChangesAppearance) {
    pf::Task<IBackgroundActor*> added = backgrounds_->AddActorAsync("Sky");
    Finish(added);
    IBackgroundActor* sky = added.GetResult();
    ASSERT_NE(dynamic_cast<GenericBackground*>(sky), nullptr);
    // Whatever the transition type and its length of one second, the template hears the new
    // appearance just once.
    Finish(sky->TransitionAppearanceAsync("Dusk", 1.0f, EasingType::Linear, TransitionType::Ripple));
    EXPECT_EQ(sky->Appearance(), "Dusk");
    EXPECT_EQ(Heard().appearances, (std::vector<std::string>{"Dusk"}));
}

} // namespace Kestrova::componentactortest
