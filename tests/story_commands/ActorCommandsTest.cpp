// "char" and "back" on the sprite characters and backgrounds: making and
// showing actors with their fade, dressing hidden characters before they
// fade in, auto-arrangement, scene-percent positions and uniform scale,
// tints, easings and look directions, avatars, transitions, undo on rewind,
// and bad script input that is logged while the command still completes;
// "arrange", "hide", "hideAll" and "hideChars" with their undos.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "story/actors/audio/AudioManager.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/backgrounds/SpriteBackground.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/model/ComponentActor.h"
#include "story/actors/pictures/TransitionUtils.h"
#include "story/actors/pictures/TransitionalSpriteRenderer.h"
#include "story/commands/engine/ActorCommands.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ProjectResources.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/text/TextManager.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/story_commands/ActorCommandsStage.h"

namespace Kestrova::actorcommandstest {

using enginecommandstest::EngineCommandsStage;

// Runs script lines such as "@char Mira.Smile pos:25" against real character and background
// managers and checks the actors they leave behind. SetUp registers the pictures; a test then
// calls StartStage, which builds the services, keeps raw pointers to the two managers and hands
// ownership to the story engine. Run builds a line's command and steps frames until it completes,
// while Make with ExecuteAsync lets a test look in mid-fade. The command can be undone later,
// because the base fixture keeps it. The arrange and hide tests build on the same stage through a
// subclass.
class ActorCommandsTest : public EngineCommandsStage {
protected:
    void SetUp() override {
        EngineCommandsStage::SetUp();
        std::vector<std::string> paths = {"CharacterAvatars/Mira/Default", "CharacterAvatars/Mira/Smile",
                                          "Textures/Mask"};
        for (const std::string& path : paths) {
            // The loader takes its path by value because it can run long after the loop, when the
            // list of paths is gone.
            pf::Resources::Register<pf::Texture2D>(path, [path] {
                pf::Texture2D* texture = pf::Texture2D::Create(8, 8);
                texture->SetName(path);
                return texture;
            });
        }
        pf::Resources::Register(ProjectResources::ResourcePath, pf::NewAsset<ProjectResources>(paths));
    }

    // Builds the services and starts the engine on them. It can be called again in one test after
    // Engine::Destroy, and then makes a new behaviour and new managers. With withActors false
    // neither actor manager is made and characters_ and backgrounds_ are not assigned, so
    // Character and BackgroundSprite must not be used on such a stage.
    void StartStage(CharactersConfiguration characters = {}, bool withActors = true) {
        auto providers = std::make_unique<ResourceProviderManager>(ResourceProviderConfiguration{});
        auto localization = std::make_unique<LocalizationManager>(LocalizationConfiguration{}, *providers);
        // Made here and not left to Start, because the camera manager already needs it; Start
        // creates one just when behaviour is null.
        behaviour = RuntimeBehaviour::Create();
        auto camera = std::make_unique<CameraManager>(CameraConfiguration{}, *behaviour);
        std::vector<std::unique_ptr<IEngineService>> services;
        if (withActors) {
            auto characterManager = std::make_unique<CharacterManager>(characters, *camera, unused_->texts,
                                                                       *localization, variables_);
            auto backgroundManager = std::make_unique<BackgroundManager>(BackgroundsConfiguration{}, *camera);
            // Taken before the moves below, which leave the local unique_ptrs empty.
            characters_ = characterManager.get();
            backgrounds_ = backgroundManager.get();
            services.push_back(std::move(characterManager));
            services.push_back(std::move(backgroundManager));
        }
        services.push_back(std::make_unique<AudioManager>(AudioConfiguration{}, *providers, *localization));
        // Each insert goes to the front, so the last one leads: the order becomes camera,
        // providers, localization, characters, backgrounds, audio. Moving a unique_ptr does not
        // move the object, so the references given to the constructors stay good.
        services.insert(services.begin(), std::move(localization));
        services.insert(services.begin(), std::move(providers));
        services.insert(services.begin(), std::move(camera));
        Start(std::move(services));
    }

    // Makes the actor if the id is new, so a test that asks whether an actor exists must use
    // ActorExists; calling this would create the one it looks for.
    ICharacterActor& Character(const std::string& id) {
        pf::Task<ICharacterActor*> got = characters_->GetOrAddActorAsync(id);
        Finish(got);
        return *got.GetResult();
    }
    // The background must already have been made, as GetActor's result is dereferenced at once.
    // The cast to a reference throws std::bad_cast for a background of another class.
    TransitionalSpriteRenderer& BackgroundSprite(const std::string& id = BackgroundManager::MainActorId) {
        return *dynamic_cast<SpriteBackground&>(*backgrounds_->GetActor(id)).SpriteRenderer();
    }

    // Member order matters: localization is built from providers, and texts from both, so each
    // must be declared after what it uses.
    struct Unused {
        ResourceProviderManager providers{ResourceProviderConfiguration{}};
        LocalizationManager localization{LocalizationConfiguration{}, providers};
        TextManager texts{ManagedTextConfiguration{}, providers, localization};
    };
    // Fixture members are destroyed after TearDown has run, so Engine::Destroy comes before these
    // go.
    std::unique_ptr<Unused> unused_ = std::make_unique<Unused>();
    CustomVariableManager variables_;
    // Not owned: the manager belongs to the services passed to Start. After Engine::Destroy the
    // pointer must not be used until StartStage sets it again.
    CharacterManager* characters_ = nullptr;
    BackgroundManager* backgrounds_ = nullptr;
};

// Compares each axis within 1e-4 to allow for float rounding; the text in what names the case in a
// failure.
void ExpectVector(pf::Vector3 actual, pf::Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

TEST_F(ActorCommandsTest, CharWithAnIdMakesAndFadesInTheCharacterAndFollowsItsAvatars) {
    StartStage();
    int avatarChanges = 0;
    characters_->OnCharacterAvatarChanged.Add([&](const CharacterAvatarChangedArgs&) { ++avatarChanges; });

    auto& first = Make("@char Mira");
    pf::Task<void> shown = first.ExecuteAsync();
    // Two frames of 0.1 s make 0.2 s, enough for the actor to exist and too short for the fade to
    // end.
    Frames(2);
    ASSERT_TRUE(characters_->ActorExists("Mira"));
    EXPECT_FALSE(shown.IsCompleted()) << "the fade takes 0.35 s";
    Finish(shown);
    ICharacterActor& mira = Character("Mira");
    EXPECT_TRUE(mira.IsVisible());
    EXPECT_EQ(mira.Appearance(), "") << "no appearance named, none changed";
    EXPECT_EQ(characters_->GetAvatarTexturePathFor("Mira"), "Mira/Default");

    // The part after the dot is the appearance, and the avatar follows it as id/appearance when
    // such a picture is registered.
    Run("@char Mira.Smile");
    EXPECT_EQ(mira.Appearance(), "Smile");
    EXPECT_EQ(characters_->GetAvatarTexturePathFor("Mira"), "Mira/Smile");
    // Earlier lines may have raised the event too, so the count is compared with its value here
    // and not with a fixed number.
    const int afterSmile = avatarChanges;
    Run("@char Mira.Smile");
    EXPECT_EQ(avatarChanges, afterSmile) << "an avatar already assigned is left alone";

    // No avatar for this appearance: back to the default one.
    Run("@char Mira.Cry");
    EXPECT_EQ(characters_->GetAvatarTexturePathFor("Mira"), "Mira/Default");

    Run("@char Mira isVisible:false");
    EXPECT_FALSE(mira.IsVisible());
    // Parameter names are read in any case. An avatar named outright is taken although the
    // appearance is still Cry.
    Run("@char Mira IsVisible:false avatar:Mira/Smile");
    EXPECT_EQ(characters_->GetAvatarTexturePathFor("Mira"), "Mira/Smile") << "hiding still runs the avatar rules";
    // NONE removes the avatar: the path is then an empty optional, not the default picture's path.
    Run("@char Mira avatar:NONE");
    EXPECT_EQ(characters_->GetAvatarTexturePathFor("Mira"), std::nullopt);
    // The message after << is evaluated on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ActorCommandsTest, AHiddenCharacterIsDressedAtOnceAndShowingOneArrangesTheOthers) {
    StartStage();
    Run("@char Kade");
    auto& showMira = Make("@char Mira.Smile");
    pf::Task<void> shown = showMira.ExecuteAsync();
    // Read before the command is awaited: an appearance set after the fade would show the wrong
    // picture for its whole length.
    EXPECT_EQ(Character("Mira").Appearance(), "Smile") << "dressed before the fade";
    Finish(shown);
    // Both visible, by id from both edges: Kade left, Mira right.
    EXPECT_NEAR(Character("Kade").Position().x, -4.8f, 1e-4);
    // The scene runs from x -9.6 to 9.6, so two characters stand at a quarter and three quarters
    // of it: 0.75 * 19.2 - 9.6 = 4.8.
    EXPECT_NEAR(Character("Mira").Position().x, 4.8f, 1e-4);

    // Placed by "pos": no arrangement of the others.
    Run("@char Zed pos:50");
    EXPECT_NEAR(Character("Zed").Position().x, 0, 1e-4);
    EXPECT_NEAR(Character("Kade").Position().x, -4.8f, 1e-4);
    // Hiding arranges nothing.
    Run("@char Zed isvisible:false");
    EXPECT_NEAR(Character("Mira").Position().x, 4.8f, 1e-4);

    CharactersConfiguration still;
    still.AutoArrangeOnAdd = false;
    // The configuration goes in through the character manager's constructor, so changing it takes
    // a new engine and stage.
    Engine::Destroy();
    Frames(3);
    StartStage(still);
    Run("@char Kade");
    Run("@char Mira");
    EXPECT_NEAR(Character("Kade").Position().x, Character("Mira").Position().x, 1e-4) << "both at the scene origin";
}

// Positions and scales a visible character at (9, 2, 3), scale 1, reaches.
TEST_F(ActorCommandsTest, ScenePercentWorldPositionsAndUniformScaleKeepWhatTheyDoNotName) {
    StartStage();
    struct Case {
        const char* line;
        pf::Vector3 position;
        pf::Vector3 scale;
    };
    // pos is in percent of the scene and position in world units; a value left empty keeps the
    // actor's own. For "pos:25,,7" x is 0.25 * 19.2 - 9.6 = -4.8, y stays 2 and z is the depth 7
    // itself. When both are given, pos replaces position altogether: y and z stay 2 and 3, not 1.
    // One scale number goes to all axes, two leave z alone. The background row keeps its own y of
    // 0 and depth of 100.
    const Case cases[] = {
        {"@char Mira pos:50", {0, 2, 3}, {1, 1, 1}},
        {"@char Mira pos:,100", {9, 5.4f, 3}, {1, 1, 1}},
        {"@char Mira pos:,0", {9, -5.4f, 3}, {1, 1, 1}},
        {"@char Mira pos:25,,7", {-4.8f, 2, 7}, {1, 1, 1}},
        {"@char Mira position:1,,5", {1, 2, 5}, {1, 1, 1}},
        {"@char Mira position:1,1,1 pos:50", {0, 2, 3}, {1, 1, 1}},
        {"@char Mira scale:2", {9, 2, 3}, {2, 2, 2}},
        {"@char Mira scale:2,3", {9, 2, 3}, {2, 3, 1}},
        {"@back scale:2 pos:0", {-9.6f, 0, 100}, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        // rfind from index 0 can match just at the start, which makes it a prefix test.
        const bool back = std::string(c.line).rfind("@back", 0) == 0;
        Finish(backgrounds_->GetOrAddActorAsync(BackgroundManager::MainActorId));
        // Both branches are cast to IActor because the conditional needs one common type.
        IActor& actor = back ? static_cast<IActor&>(*backgrounds_->GetActor(BackgroundManager::MainActorId))
                             : static_cast<IActor&>(Character("Mira"));
        // Shown before the line runs: a hidden character that a line without pos shows would be
        // auto-arranged, and the x of 9 in the scale rows would be lost.
        actor.SetIsVisible(true);
        // The same actor serves every character row, so its start is set anew; the background is
        // left at its own place and depth.
        if (!back) actor.SetPosition({9, 2, 3});
        actor.SetScale({1, 1, 1});
        Run(c.line);
        ExpectVector(actor.Position(), c.position, c.line);
        ExpectVector(actor.Scale(), c.scale, c.line);
    }
    Run("@char Mira rotation:,,90");
    EXPECT_NEAR(Character("Mira").Rotation().EulerAngles().z, 90, 1e-3);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ActorCommandsTest, TintsEasingsAndLookDirectionsAreReadInAnyCaseAndBadOnesAreLogged) {
    StartStage();
    ICharacterActor& mira = Character("Mira");
    mira.SetIsVisible(true);
    // The last pair of the colour is alpha: 80 in hex is 128, and 128 / 255 is about 0.502.
    Run("@char Mira tint:#FF000080 easing:easeinoutquad look:RIGHT");
    EXPECT_NEAR(mira.TintColor().r, 1, 1e-3);
    EXPECT_NEAR(mira.TintColor().g, 0, 1e-3);
    EXPECT_NEAR(mira.TintColor().a, 128 / 255.0f, 1e-3);
    EXPECT_EQ(mira.LookDirection(), CharacterLookDirection::Right);
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();

    // Three bad values in one line each get a message of their own: an error for the tint and the
    // look, a warning for the easing.
    Run("@char Mira tint:nope easing:wobble look:up");
    // Green at 0 tells the red tint from plain white, where it would be 1.
    EXPECT_NEAR(mira.TintColor().g, 0, 1e-3) << "the tint stays";
    EXPECT_EQ(mira.LookDirection(), CharacterLookDirection::Right);
    EXPECT_TRUE(Logged(dw::LogLevel::Error, "Failed to parse `nope` color to apply tint modification for `Mira` "
                                            "actor. See the API docs for supported color formats."));
    EXPECT_TRUE(Logged(dw::LogLevel::Warning, "Failed to parse `wobble` easing."));
    EXPECT_TRUE(Logged(dw::LogLevel::Error, "Unsupported value for LookDirection."));
}

TEST_F(ActorCommandsTest, BackModifiesTheMainBackgroundWithTheNamedTransitionOverItsDefaults) {
    StartStage();
    Run("@back");
    ASSERT_TRUE(backgrounds_->ActorExists(BackgroundManager::MainActorId));
    EXPECT_TRUE(backgrounds_->GetActor(BackgroundManager::MainActorId)->IsVisible());

    Run("@back Dusk");
    EXPECT_EQ(backgrounds_->GetActor(BackgroundManager::MainActorId)->Appearance(), "Dusk");
    EXPECT_EQ(BackgroundSprite().TransitionType(), TransitionType::Crossfade);

    // The part after the dot names the transition. params gives one number, which replaces x; y, z
    // and w come from the transition's defaults.
    Run("@back Night.RadialBlur params:0.2 dissolve:Textures/Mask");
    const pf::Vector4 defaults = TransitionUtils::GetDefaultParams(TransitionType::RadialBlur);
    TransitionalSpriteRenderer& sprite = BackgroundSprite();
    EXPECT_EQ(sprite.TransitionType(), TransitionType::RadialBlur);
    EXPECT_FLOAT_EQ(sprite.TransitionParams().x, 0.2f);
    EXPECT_FLOAT_EQ(sprite.TransitionParams().y, defaults.y);
    EXPECT_FLOAT_EQ(sprite.TransitionParams().z, defaults.z);
    EXPECT_FLOAT_EQ(sprite.TransitionParams().w, defaults.w);
    ASSERT_NE(sprite.CustomDissolveTexture(), nullptr);
    EXPECT_EQ(sprite.CustomDissolveTexture()->Name(), "Textures/Mask");

    // A name that is no transition: logged, and cross-faded.
    Run("@back Day.Sparkle");
    EXPECT_EQ(backgrounds_->GetActor(BackgroundManager::MainActorId)->Appearance(), "Day");
    EXPECT_EQ(sprite.TransitionType(), TransitionType::Crossfade);
    EXPECT_EQ(Warnings().back(), "Script `Test` at line #1: `Sparkle` is not a transition; cross-fading instead.");

    // id picks another background, made when missing; Ruins is then its appearance and not the
    // main one's.
    Run("@back Ruins id:Flashback");
    EXPECT_EQ(backgrounds_->GetActor("Flashback")->Appearance(), "Ruins");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ActorCommandsTest, UndoPutsTheActorBackAtOnceAndKeepsItsRecordWhileTheActorIsGone) {
    StartStage();
    // A new actor starts hidden, so the command also shows it, and the undo has to hide it again.
    ICharacterActor& kade = Character("Kade");
    kade.SetAppearance("Calm");
    kade.SetPosition({1, 2, 3});
    auto& change = Run("@char Kade.Grin pos:25 tint:#00FF00");
    EXPECT_EQ(kade.Appearance(), "Grin");
    Finish(change.UndoAsync());
    EXPECT_FALSE(kade.IsVisible());
    EXPECT_EQ(kade.Appearance(), "Calm");
    ExpectVector(kade.Position(), {1, 2, 3}, "position back");
    // The command's green has a red part of 0, so 1 here shows that the tint was restored as well.
    EXPECT_NEAR(kade.TintColor().r, 1, 1e-3);
    // Undone once: a second undo changes nothing.
    kade.SetAppearance("Other");
    Finish(change.UndoAsync());
    EXPECT_EQ(kade.Appearance(), "Other");

    // A second execution makes a new record, now with the appearance Other and the character
    // hidden; the checks at the end of the test rely on it.
    Finish(change.ExecuteAsync());
    // This removes the actor, so the reference kade must not be used after it.
    characters_->RemoveActor("Kade");
    Finish(change.UndoAsync());
    EXPECT_EQ(Warnings().back(), "Actor `Kade` not found while undoing `ModifyActor`3` task.");
    // The record stayed: once the actor is back, the undo applies.
    ICharacterActor& again = Character("Kade");
    // Shown by hand so that the undo has something to change back.
    again.SetIsVisible(true);
    Finish(change.UndoAsync());
    EXPECT_FALSE(again.IsVisible());
    EXPECT_EQ(again.Appearance(), "Other");
}

TEST_F(ActorCommandsTest, ScriptMistakesAreLoggedAndTheCommandStillCompletes) {
    CharactersConfiguration config;
    CharacterMetadata ghost;
    // No class goes by this name, so making the Ghost actor fails.
    ghost.Implementation = "Kestrova.NoSuchActor";
    config.Metadata.AddRecord("Ghost", ghost);
    StartStage(config);

    // Run checks completion itself: Finish asserts that the task ended and calls GetResult on a
    // faulted one, so the command has to log its failure and return normally.
    Run("@char Ghost.Boo");
    EXPECT_FALSE(characters_->ActorExists("Ghost"));
    EXPECT_TRUE(Logged(dw::LogLevel::Error, "Script `Test` at line #1: failed to get `Ghost` actor; nothing modified."));

    Run("@char");
    EXPECT_TRUE(Logged(dw::LogLevel::Error, "Actor ID was not provided."));

    // A braced value that cannot be read gives no id, as an absent one.
    Run("@char {1+}");
    EXPECT_EQ(Errors().back(), "Actor ID was not provided.");

    Engine::Destroy();
    Frames(3);
    // No character or background manager is started this time, so both lines have nowhere to look
    // for their actor.
    StartStage({}, false);
    Run("@char Mira");
    Run("@back Dusk");
    EXPECT_TRUE(Logged(dw::LogLevel::Error, "Can't resolve actors manager."));
}

// ---- arrange, hide, hideAll, hideChars ----

class ArrangeAndHideTest : public ActorCommandsTest {
protected:
    // Takes percent as a script line writes it and passes on the fraction the manager expects: 25
    // becomes 0.25.
    float SceneX(float percent) const { return characters_->SceneToWorldSpace({percent / 100, 0}).x; }
    // Characters at the scene origin, shown, at the given depths.
    void Stand(const std::vector<std::pair<std::string, float>>& depths) {
        for (const auto& [id, z] : depths) {
            ICharacterActor& character = Character(id);
            // Set directly on the actor and not by a script line, so no fade has to be waited for.
            character.SetIsVisible(true);
            // Every character gets the same x, so a later difference in x comes from the command
            // under test.
            character.SetPosition({characters_->GlobalSceneOrigin().x, 0, z});
        }
    }
    // Place and direction, copied by value so that they can be compared after an undo.
    struct Pose {
        pf::Vector3 position;
        CharacterLookDirection look;
    };
    // Where the character stands on screen now (Position is where it goes).
    pf::Vector3 Shown(const std::string& id) {
        return dynamic_cast<ComponentActor&>(Character(id)).Transform()->Position();
    }
    Pose PoseOf(const std::string& id) { return {Character(id).Position(), Character(id).LookDirection()}; }
    void ExpectPose(const std::string& id, const Pose& pose) {
        ExpectVector(Character(id).Position(), pose.position, id);
        EXPECT_EQ(Character(id).LookDirection(), pose.look) << id;
    }
};

TEST_F(ArrangeAndHideTest, ArrangePlacesCharactersFacingTheMiddleAndUndoPutsThemBack) {
    StartStage();
    Stand({{"A", 0}, {"B", 0}, {"C", 0}});
    // A's direction and C's place are set by hand, so the undo has particular values to restore.
    Character("A").SetLookDirection(CharacterLookDirection::Left);
    Character("C").SetPosition({-3, 1, 0});
    const Pose a = PoseOf("A"), b = PoseOf("B"), c = PoseOf("C");

    auto& arrange = Make<ArrangeCharacters>("@arrange a.10,B.50,C.90 time:0.5");
    pf::Task<void> moving = arrange.ExecuteAsync();
    Frames(1);
    EXPECT_FALSE(moving.IsCompleted()) << "the moves take their time";
    Finish(moving);
    EXPECT_NEAR(Character("A").Position().x, SceneX(10), 1e-4) << "ids match without regard to case";
    EXPECT_NEAR(Character("B").Position().x, SceneX(50), 1e-4);
    EXPECT_NEAR(Character("C").Position().x, SceneX(90), 1e-4);
    EXPECT_NEAR(Character("C").Position().y, 1, 1e-4) << "only x moves";
    // A ends left of the middle and C right of it, so they turn right and left to face it.
    EXPECT_EQ(Character("A").LookDirection(), CharacterLookDirection::Right);
    EXPECT_EQ(characters_->LookAtOriginDirection(SceneX(50)), CharacterLookDirection::Center);
    // A sprite facing the middle shows its picture unturned.
    ICharacterActor& reference = Character("Reference");
    // B's direction is compared with what another sprite reports after being set to Center, not
    // with Center itself.
    reference.SetLookDirection(CharacterLookDirection::Center);
    EXPECT_EQ(Character("B").LookDirection(), reference.LookDirection()) << "at the origin's x";
    EXPECT_EQ(Character("C").LookDirection(), CharacterLookDirection::Left);
    // Reference was made after the command ran, so it is not among the three recorded characters.
    EXPECT_EQ(arrange.Undo().size(), 3u);

    characters_->RemoveActor("Reference");
    Finish(arrange.UndoAsync());
    ExpectPose("A", a);
    ExpectPose("B", b);
    ExpectPose("C", c);
    EXPECT_TRUE(arrange.Undo().empty());
    // Moved away from the recorded place; a record still held would pull B back.
    Character("B").SetPosition({7, 7, 7});
    Finish(arrange.UndoAsync()); // a second undo changes nothing
    ExpectVector(Character("B").Position(), {7, 7, 7}, "after a second undo");
    EXPECT_TRUE(Errors().empty() && Warnings().empty());
}

TEST_F(ArrangeAndHideTest, OnePassOverTheReversedNamesPutsTheFirstNamedInFront) {
    StartStage();
    struct Case {
        const char* line;
        std::vector<std::pair<std::string, float>> before;
        std::vector<std::pair<std::string, float>> after;
    };
    // The names are walked from last to first in neighbouring pairs, and a pair swaps depths when
    // the later-named one has the larger z. With depths 1, 2, 3 for A, B, C the pair (C, B) gives
    // B 3 and C 2, then (B, A) gives A 3 and B 1. B and C end at 1 and 2, so this is no full sort.
    // In the last row an unknown name sits between A and B, so they are not neighbours and keep
    // their depths.
    const std::vector<Case> cases = {
        {"@arrange A.20,B.80 time:0", {{"A", 1}, {"B", 2}}, {{"A", 2}, {"B", 1}}},
        {"@arrange A.20,B.80 time:0", {{"A", 3}, {"B", 2}}, {{"A", 3}, {"B", 2}}},
        // (C, B) swaps, then (B, A) swaps the value B just took: one pass.
        {"@arrange A.10,B.50,C.90 time:0", {{"A", 1}, {"B", 2}, {"C", 3}}, {{"A", 3}, {"B", 1}, {"C", 2}}},
        {"@arrange A.10,Nobody.50,B.90 time:0", {{"A", 1}, {"B", 2}}, {{"A", 1}, {"B", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Stand(c.before);
        Run(c.line);
        for (const auto& [id, z] : c.after) EXPECT_NEAR(Character(id).Position().z, z, 1e-4) << id;
    }
}

TEST_F(ArrangeAndHideTest, ATimedArrangeThatSwapsDepthsStillMovesOverItsTime) {
    StartStage();
    Stand({{"A", 1}, {"B", 2}});
    // Stand puts A and B at the same x, so one start value serves both.
    const float startX = Character("A").Position().x;
    // The fixture owns the command Make returns, so it outlives this statement and the running
    // task.
    pf::Task<void> moving = Make<ArrangeCharacters>("@arrange A.20,B.80 time:0.5").ExecuteAsync();
    Frames(2);
    ASSERT_FALSE(moving.IsCompleted()) << "the moves take their time";
    for (const auto& [id, percent] : {std::pair<std::string, float>{"A", 20}, {"B", 80}}) {
        SCOPED_TRACE(id);
        const float x = Shown(id).x;
        // Writing the new depth could end the sideways move early or hold it still; being away
        // from the goal rules out the first, being away from the start the second.
        EXPECT_GT(std::abs(x - SceneX(percent)), 1e-3) << "on its way, not at its place";
        EXPECT_GT(std::abs(x - startX), 1e-4) << "moving";
    }
    // Position gives the goal, so its depth is already the swapped one while x is still moving on
    // screen.
    EXPECT_NEAR(Character("A").Position().z, 2, 1e-4) << "the depths swap at once";
    EXPECT_NEAR(Character("B").Position().z, 1, 1e-4);
    Finish(moving);
    EXPECT_NEAR(Shown("A").x, SceneX(20), 1e-4);
    EXPECT_NEAR(Shown("B").x, SceneX(80), 1e-4);
    EXPECT_NEAR(Shown("A").z, 2, 1e-4);
    EXPECT_NEAR(Shown("B").z, 1, 1e-4);
}

TEST_F(ArrangeAndHideTest, ArrangeWithoutPositionsLaysOutTheShownOnesAndUndoStillRestoresAll) {
    StartStage();
    Stand({{"A", 0}, {"B", 0}});
    // H stays hidden and is set away from the origin, so a layout that counted hidden characters
    // would show in its pose.
    ICharacterActor& hidden = Character("H");
    hidden.SetPosition({-4, 0, 0});
    hidden.SetLookDirection(CharacterLookDirection::Right);
    const Pose a = PoseOf("A"), b = PoseOf("B"), h = PoseOf("H");

    auto& arrange = Run<ArrangeCharacters>("@arrange time:0");
    EXPECT_GT(std::abs(Character("A").Position().x - Character("B").Position().x), 0.1f) << "spread apart";
    ExpectPose("H", h);
    Finish(arrange.UndoAsync());
    ExpectPose("A", a);
    ExpectPose("B", b);
    ExpectPose("H", h);
}

TEST_F(ArrangeAndHideTest, ArrangeNamingMissingOrMalformedEntriesWarnsAndMovesTheRest) {
    StartStage();
    // Gone is shown but not named in the line; the command records it all the same, as the warning
    // at undo shows.
    Stand({{"A", 0}, {"Gone", 0}});
    const Pose a = PoseOf("A");
    // One entry of four is good: Nobody is unknown, B has no percent and far is not a number.
    auto& arrange = Run<ArrangeCharacters>("@arrange Nobody.50,A.30,B,C.far time:0");
    EXPECT_NEAR(Character("A").Position().x, SceneX(30), 1e-4);
    // Comparing the whole list also checks that the warnings follow the order of the entries and
    // that there are no others.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "Script `Test` at line #1: no character `Nobody` to arrange.",
                              "Script `Test` at line #1: `B` is not of the form id.percent; not arranged.",
                              "Script `Test` at line #1: `C.far` is not of the form id.percent; not arranged.",
                          }));
    characters_->RemoveActor("Gone");
    Finish(arrange.UndoAsync());
    ExpectPose("A", a);
    EXPECT_EQ(Warnings().back(), "Character `Gone` is gone; its arrangement is not undone.");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ArrangeAndHideTest, HideFadesOneActorOutAndAnUnknownIdIsLogged) {
    StartStage();
    Stand({{"Mira", 0}});
    Finish(backgrounds_->GetOrAddActorAsync(BackgroundManager::MainActorId));
    IActor& back = *backgrounds_->GetActor(BackgroundManager::MainActorId);
    back.SetIsVisible(true);

    auto& hideMira = Make<HideActor>("@hide Mira time:0.5");
    pf::Task<void> hiding = hideMira.ExecuteAsync();
    Frames(1);
    EXPECT_FALSE(hiding.IsCompleted()) << "the fade takes its time";
    Finish(hiding);
    EXPECT_FALSE(Character("Mira").IsVisible());
    EXPECT_TRUE(back.IsVisible());
    // The record names the manager that hid the actor. The cast brings both pointers to the common
    // base type for the comparison.
    EXPECT_EQ(hideMira.Undo().Manager, static_cast<IActorManager*>(characters_));
    Finish(hideMira.UndoAsync());
    EXPECT_TRUE(Character("Mira").IsVisible()) << "shown again at once";
    // Hidden by hand, so an undo that still held its record would show her again.
    Character("Mira").SetIsVisible(false);
    Finish(hideMira.UndoAsync()); // a second undo changes nothing
    EXPECT_FALSE(Character("Mira").IsVisible());

    // The first manager holding the id is the one that hides it.
    auto& hideBack = Run<HideActor>(std::string("@hide ") + BackgroundManager::MainActorId + " time:0");
    EXPECT_FALSE(back.IsVisible());
    EXPECT_EQ(hideBack.Undo().Manager, static_cast<IActorManager*>(backgrounds_));
    Finish(hideBack.UndoAsync());
    EXPECT_TRUE(back.IsVisible());

    auto& nobody = Run<HideActor>("@hide Nobody");
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Can't find manager with `Nobody` actor."}));
    // Nothing was hidden, so the record stays unexecuted, and the undo below neither changes an
    // actor nor logs a second error.
    EXPECT_FALSE(nobody.Undo().Executed);
    Finish(nobody.UndoAsync());
    EXPECT_TRUE(back.IsVisible());
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(ArrangeAndHideTest, HideAllAndHideCharsUndoToExactlyTheEarlierVisibleOnes) {
    StartStage();
    Stand({{"Shown", 0}, {"Hidden", 0}});
    // Hidden before the command runs, so an undo that simply showed every character would fail.
    Character("Hidden").SetIsVisible(false);
    Finish(backgrounds_->GetOrAddActorAsync(BackgroundManager::MainActorId));
    IActor& back = *backgrounds_->GetActor(BackgroundManager::MainActorId);
    back.SetIsVisible(true);

    auto& chars = Make<HideAllCharacters>("@hideChars time:0.5");
    pf::Task<void> hiding = chars.ExecuteAsync();
    Frames(1);
    EXPECT_FALSE(hiding.IsCompleted());
    Finish(hiding);
    EXPECT_FALSE(Character("Shown").IsVisible());
    EXPECT_TRUE(back.IsVisible()) << "characters only";
    Finish(chars.UndoAsync());
    EXPECT_TRUE(Character("Shown").IsVisible());
    EXPECT_FALSE(Character("Hidden").IsVisible());

    auto& all = Run<HideAllActors>("@hideAll time:0");
    EXPECT_FALSE(Character("Shown").IsVisible());
    EXPECT_FALSE(back.IsVisible());
    // Two characters and the background: the one already hidden is recorded too.
    EXPECT_EQ(all.Undo().size(), 3u);
    Finish(all.UndoAsync());
    EXPECT_TRUE(Character("Shown").IsVisible());
    EXPECT_FALSE(Character("Hidden").IsVisible());
    EXPECT_TRUE(back.IsVisible());
    Character("Shown").SetIsVisible(false);
    Finish(all.UndoAsync()); // the record is spent
    EXPECT_FALSE(Character("Shown").IsVisible());

    // An actor removed between the hide and its undo is passed over.
    Run("@hideAll time:0");
    // Made but not yet run: the line above has hidden everything, and the background is shown
    // again first so that this record holds one visible actor.
    auto& again = Make<HideAllActors>("@hideAll time:0");
    back.SetIsVisible(true);
    Finish(again.ExecuteAsync());
    // Shown is in the record and now gone; the undo must skip it without an error and still show
    // the background.
    characters_->RemoveActor("Shown");
    Finish(again.UndoAsync());
    EXPECT_TRUE(back.IsVisible());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

} // namespace Kestrova::actorcommandstest
