// Characters and backgrounds on sprite actors: the arrangement across the
// screen and facing the origin, look directions by mirroring, display names
// and avatars, focus, the depth of backgrounds and their transitions, and
// default appearances held for a command.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Json.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/audio/AudioManager.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/backgrounds/SpriteBackground.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/characters/SpriteCharacter.h"
#include "story/actors/pictures/TransitionalSpriteRenderer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ProjectResources.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/state/StateMap.h"
#include "story/engine/text/TextManager.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/story_actors/StageTestSupport.h"

namespace Kestrova::characterbackgroundtest {

// Runs the character and background managers on a real camera, with pictures and one sound
// registered in memory. The managers are reached through plain pointers, while the engine owns
// them.
class CharacterBackgroundTest : public stagetest::StageTest {
protected:
    // The base set-up runs first, and the actor types are registered before a test can start the
    // engine. Clearing the service table keeps services of an earlier test from being found.
    void SetUp() override {
        StageTest::SetUp();
        RegisterStoryActors();
        ServiceTable::Clear();
        // Built-in pictures: two avatars of Mira, Mira's own default picture.
        std::vector<std::string> paths = {"CharacterAvatars/Mira/Smile", "CharacterAvatars/Mira/Angry",
                                          "Characters/Mira/Other", "Characters/Mira/Mira"};
        for (const std::string& path : paths) {
            // The path is captured by value because the factory may run long after the loop
            // variable is gone. The texture is named after its path, so a test can tell from the
            // name which picture was loaded.
            pf::Resources::Register<pf::Texture2D>(path, [path] {
                pf::Texture2D* texture = pf::Texture2D::Create(100, 200);
                texture->SetName(path);
                return texture;
            });
        }
        // And a message sound.
        pf::Resources::Register<pf::AudioClip>(
            "Audio/Chime", [] { return pf::AudioClip::Create("Audio/Chime", 100, 1, 1000, false); });
        // Added after the loop so that no texture is registered for the sound. The project's list
        // then holds all five paths, four pictures and one clip.
        paths.push_back("Audio/Chime");
        pf::Resources::Register(ProjectResources::ResourcePath, pf::NewAsset<ProjectResources>(paths));
    }

    // Builds the services by hand because they take references to each other in their
    // constructors. Moving the unique_ptrs later moves only the ownership; the objects stay where
    // they are, so those references remain valid.
    void StartStage(CharactersConfiguration characters = {}, BackgroundsConfiguration backgrounds = {}) {
        auto providers = std::make_unique<ResourceProviderManager>(ResourceProviderConfiguration{});
        auto localization = std::make_unique<LocalizationManager>(LocalizationConfiguration{}, *providers);
        behaviour = RuntimeBehaviour::Create();
        auto camera = std::make_unique<CameraManager>(CameraConfiguration{}, *behaviour);
        // The text manager comes from the spare set and is not started with the engine, while the
        // camera and localization are the ones that are.
        auto characterManager = std::make_unique<CharacterManager>(characters, *camera, unused_->texts, *localization,
                                                                   variables_);
        auto backgroundManager = std::make_unique<BackgroundManager>(backgrounds, *camera);
        auto audio = std::make_unique<AudioManager>(AudioConfiguration{}, *providers, *localization);
        // Has to be created before the providers are moved into the list below, since the
        // unique_ptr is empty from then on.
        clips_ = std::make_unique<ResourceLoader<pf::AudioClip>>(
            providers->GetProviderList({ResourceProviderType::Project}), "Audio");
        characters_ = characterManager.get();
        backgrounds_ = backgroundManager.get();
        std::vector<std::unique_ptr<IEngineService>> services;
        services.push_back(std::move(camera));
        services.push_back(std::move(providers));
        services.push_back(std::move(localization));
        services.push_back(std::move(characterManager));
        services.push_back(std::move(backgroundManager));
        services.push_back(std::move(audio));
        Start(std::move(services));
    }

    // Adds the actor and waits for it. The cast to a reference throws if the manager made another
    // kind of actor, so a wrong implementation stops the test here. Showing takes no time, so the
    // character already counts as visible on return.
    SpriteCharacter& Character(const std::string& id, bool visible = false) {
        pf::Task<ICharacterActor*> added = characters_->AddActorAsync(id);
        Finish(added);
        auto& character = dynamic_cast<SpriteCharacter&>(*added.GetResult());
        if (visible) Finish(character.ChangeVisibilityAsync(true, 0));
        return character;
    }
    SpriteBackground& Background(const std::string& id) {
        pf::Task<IBackgroundActor*> added = backgrounds_->AddActorAsync(id);
        Finish(added);
        return dynamic_cast<SpriteBackground&>(*added.GetResult());
    }

    // The order of the members matters: localization is built from the providers and the texts
    // from both, and members are initialised in the order they are declared.
    struct Unused {
        ResourceProviderManager providers{ResourceProviderConfiguration{}};
        LocalizationManager localization{LocalizationConfiguration{}, providers};
        TextManager texts{ManagedTextConfiguration{}, providers, localization};
    };
    std::unique_ptr<Unused> unused_ = std::make_unique<Unused>();
    // Handed to the character manager by reference and not started as a service, so a test can set
    // a variable at any point and the next name lookup sees it.
    CustomVariableManager variables_;
    // Sees what the audio manager loaded.
    std::unique_ptr<ResourceLoader<pf::AudioClip>> clips_;
    CharacterManager* characters_ = nullptr;
    BackgroundManager* backgrounds_ = nullptr;
};

// Visible characters are sorted by id and placed in turn from the left and right edges inwards, in
// steps of half the width over their number. For three the step is 9.6 / 3 = 3.2: a goes to -9.6 +
// 3.2 = -6.4, b to 6.4 and c to -6.4 + 3.2 = -3.2. For one the step is 9.6, which lands on 0.
TEST_F(CharacterBackgroundTest, VisibleCharactersFillTheScreenFromBothEdgesFacingTheMiddle) {
    StartStage();
    // All the expected x values follow from this width, so the test stops here if the default
    // reference resolution changes.
    ASSERT_FLOAT_EQ(characters_->OrthoCamera.ReferenceSize().x, 19.2f);
    using L = CharacterLookDirection;
    struct Case {
        std::vector<std::string> visible;
        std::vector<std::pair<std::string, float>> expected; // id, x
        std::vector<L> looks;
    };
    const Case cases[] = {
        // Asked to look Center: unmirrored, so the picture's own direction.
        {{"Solo"}, {{"Solo", 0}}, {L::Left}},
        {{"b", "a", "c"}, {{"a", -6.4f}, {"b", 6.4f}, {"c", -3.2f}}, {L::Right, L::Left, L::Right}},
        // Letters without case first, so "a" comes before "B".
        {{"B", "a", "d", "C"},
         {{"a", -7.2f}, {"B", 7.2f}, {"C", -4.8f}, {"d", 4.8f}},
         {L::Right, L::Left, L::Right, L::Left}},
    };
    for (const Case& c : cases) {
        // The step depends on how many characters are visible, so those of the previous row have
        // to go first.
        characters_->RemoveAllActors();
        // Never shown, so it must neither count towards the step nor be moved: its x is still 0
        // after the arrangement.
        Character("Hidden");
        for (const std::string& id : c.visible) Character(id, true);
        Finish(characters_->ArrangeCharactersAsync(0));
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            ICharacterActor* actor = characters_->GetActor(c.expected[i].first);
            EXPECT_NEAR(actor->Position().x, c.expected[i].second, 1e-4f) << c.expected[i].first;
            EXPECT_EQ(actor->LookDirection(), c.looks[i]) << c.expected[i].first;
        }
        EXPECT_FLOAT_EQ(characters_->GetActor("Hidden")->Position().x, 0);
    }
    // The y of a new character is the scene origin's, the bottom edge.
    EXPECT_FLOAT_EQ(characters_->GetActor("Hidden")->Position().y, -5.4f);
    // The sign of x alone decides. There is no dead zone around the middle, as 0.01 to either side
    // already turns the character.
    EXPECT_EQ(characters_->LookAtOriginDirection(0), L::Center);
    EXPECT_EQ(characters_->LookAtOriginDirection(-0.01f), L::Right);
    EXPECT_EQ(characters_->LookAtOriginDirection(0.01f), L::Left);
    EXPECT_TRUE(characters_->AutoArrangeOnAdd());
}

// A picture is drawn facing its baked direction and is mirrored when the opposite side is asked
// for. Center never mirrors, whether it is asked for or baked in. The direction is read back from
// the mirroring, so it can differ from the one that was set.
TEST_F(CharacterBackgroundTest, LookDirectionsMirrorAgainstTheBakedOneAndAreSaved) {
    CharactersConfiguration config;
    CharacterMetadata statue;
    statue.BakedLookDirection = CharacterLookDirection::Center;
    config.Metadata.AddRecord("Statue", statue);
    CharacterMetadata righty;
    righty.BakedLookDirection = CharacterLookDirection::Right;
    config.Metadata.AddRecord("Righty", righty);
    StartStage(config);
    using L = CharacterLookDirection;

    // No metadata is given for this one, so it has the default baked direction, Left.
    SpriteCharacter& mira = Character("Mira");
    TransitionalSpriteRenderer* sprite = mira.SpriteRenderer();
    EXPECT_EQ(mira.LookDirection(), L::Left);
    mira.SetLookDirection(L::Right);
    EXPECT_TRUE(sprite->FlipX());
    EXPECT_EQ(mira.LookDirection(), L::Right);
    // Already facing that way, so the task is complete at once in spite of its duration and the
    // sprite is not turned back.
    EXPECT_TRUE(mira.ChangeLookDirectionAsync(L::Right, 1).IsCompleted());
    EXPECT_TRUE(sprite->FlipX());
    mira.SetLookDirection(L::Center);
    EXPECT_FALSE(sprite->FlipX());
    // Center was asked for and Left comes back: the unmirrored picture faces its baked direction.
    EXPECT_EQ(mira.LookDirection(), L::Left);

    SpriteCharacter& still = Character("Statue");
    // A picture baked as Center has no opposite side, so no request can mirror it.
    for (L look : {L::Left, L::Right, L::Center}) {
        still.SetLookDirection(look);
        EXPECT_FALSE(still.SpriteRenderer()->FlipX());
        EXPECT_EQ(still.LookDirection(), L::Center);
    }
    // The rule runs the other way for a picture baked as Right: here it is Left that needs the
    // mirroring.
    SpriteCharacter& right = Character("Righty");
    right.SetLookDirection(L::Left);
    EXPECT_TRUE(right.SpriteRenderer()->FlipX());
    EXPECT_EQ(right.LookDirection(), L::Left);

    // The state carries the direction as its number and brings it back.
    mira.SetLookDirection(L::Right);
    std::unique_ptr<CharacterState> state = characters_->GetActorState("Mira");
    // Right is written as the number 2. Saves depend on these numbers, so changing the order of
    // the enum would alter what existing saves mean.
    EXPECT_NE(state->ToJson().find("\"LookDirection\":2"), std::string::npos) << state->ToJson();
    // Turned away before the state is applied; otherwise the check below would pass even if
    // applying did nothing.
    mira.SetLookDirection(L::Left);
    state->ApplyToActor(static_cast<ICharacterActor&>(mira));
    EXPECT_EQ(mira.LookDirection(), L::Right);
}

// A display name in braces names a custom variable, and its value is used instead of the text.
// Other names are returned as written. A character without metadata, a blank id and a variable
// that does not exist all give no name, not an empty one.
TEST_F(CharacterBackgroundTest, DisplayNamesComeFromMetadataOrABoundVariable) {
    CharactersConfiguration config;
    CharacterMetadata mira;
    mira.DisplayName = "Mira Vell";
    config.Metadata.AddRecord("Mira", mira);
    CharacterMetadata player;
    player.DisplayName = "{nickName}";
    config.Metadata.AddRecord("Player", player);
    CharacterMetadata ghost;
    ghost.DisplayName = "{missing}";
    config.Metadata.AddRecord("Ghost", ghost);
    StartStage(config);

    EXPECT_EQ(characters_->GetDisplayName("Mira"), std::optional<std::string>("Mira Vell"));
    EXPECT_EQ(characters_->GetDisplayName("Nobody"), std::nullopt);
    EXPECT_EQ(characters_->GetDisplayName("  "), std::nullopt);
    // Set after the start, so the variable must be looked up when the name is asked for, not when
    // the configuration is read.
    variables_.SetVariableValue("nickName", "Rook");
    EXPECT_EQ(characters_->GetDisplayName("Player"), std::optional<std::string>("Rook"));
    // Checked before the unbound name below. An unknown or blank id is an ordinary case and stays
    // silent, while a missing variable is worth a warning.
    EXPECT_TRUE(Warnings().empty());
    EXPECT_EQ(characters_->GetDisplayName("Ghost"), std::nullopt);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Failed to retrieve `missing` custom variable binded to `Ghost` "
                                                   "character display name."});
}

TEST_F(CharacterBackgroundTest, AvatarsBindToExistingCharactersAndLoadedPathsOnly) {
    StartStage();
    std::vector<std::pair<std::string, std::string>> heard;
    // Copies the id and the texture's name out of the event, with "none" for a removed avatar, so
    // that the whole history can be compared in one step.
    characters_->OnCharacterAvatarChanged.Add([&](const CharacterAvatarChangedArgs& args) {
        heard.emplace_back(args.CharacterId, args.AvatarTexture ? args.AvatarTexture->Name() : "none");
    });
    // Avatar paths are given relative to the avatar folder: Mira/Smile stands for
    // CharacterAvatars/Mira/Smile among the registered pictures.
    EXPECT_TRUE(characters_->AvatarTextureExists("Mira/Smile"));
    EXPECT_FALSE(characters_->AvatarTextureExists("Mira/Cry"));

    // The picture exists but the character has not been added yet, so the error names the
    // character. The second attempt has the character but not the picture. Neither binds an avatar
    // or raises the event.
    characters_->SetAvatarTexturePathFor("Mira", "Mira/Smile");
    EXPECT_EQ(Errors().back(), "Failed to assign `Mira/Smile` avatar texture to `Mira` character: character with "
                               "the provided ID not found.");
    Character("Mira");
    characters_->SetAvatarTexturePathFor("Mira", "Mira/Cry");
    EXPECT_EQ(Errors().back(), "Failed to assign `Mira/Cry` avatar texture to `Mira` character: avatar texture "
                               "with the provided path not found.");
    EXPECT_TRUE(heard.empty());

    characters_->SetAvatarTexturePathFor("Mira", "Mira/Smile");
    // Binding the same path again changes nothing and must not raise the event a second time, or
    // listeners would redraw for no reason.
    characters_->SetAvatarTexturePathFor("Mira", "Mira/Smile");
    EXPECT_EQ(characters_->GetAvatarTexturePathFor("Mira"), std::optional<std::string>("Mira/Smile"));
    ASSERT_NE(characters_->GetAvatarTextureFor("Mira"), nullptr);
    characters_->SetAvatarTexturePathFor("Mira", "Mira/Angry");
    characters_->RemoveAvatarTextureFor("Mira");
    // The avatar is already gone, so this removal is silent. Five calls in a row therefore leave
    // three entries: Smile, Angry and none.
    characters_->RemoveAvatarTextureFor("Mira");
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::string>>{
                         {"Mira", "CharacterAvatars/Mira/Smile"},
                         {"Mira", "CharacterAvatars/Mira/Angry"},
                         {"Mira", "none"},
                     }));
    EXPECT_EQ(characters_->GetAvatarTextureFor("Mira"), nullptr);
    EXPECT_EQ(characters_->GetAvatarTexturePathFor("Nobody"), std::nullopt);
    // The avatars go with the service.
    characters_->DestroyService();
    EXPECT_FALSE(characters_->AvatarTextureExists("Mira/Smile"));
}

TEST_F(CharacterBackgroundTest, UnfocusedCharactersDropTintChangesAndSpeakersStartGrey) {
    CharactersConfiguration config;
    CharacterMetadata speaker;
    speaker.HighlightWhenSpeaking = true;
    config.Metadata.AddRecord("Speaker", speaker);
    StartStage(config);
    SpriteCharacter& speakerActor = Character("Speaker");
    // The speaker has not spoken yet, so it starts at half brightness. That tint is separate from
    // the focus, which is on from the beginning.
    EXPECT_FLOAT_EQ(speakerActor.TintColor().r, 0.5f);
    EXPECT_TRUE(speakerActor.IsFocus());

    SpriteCharacter& mira = Character("Mira", true);
    Finish(mira.ChangeFocusAsync(false));
    // Without focus a tint change is dropped, not postponed. The task is complete at once so that
    // a waiting script goes on, and the colour keeps its green of 1, where the requested red would
    // have 0.
    pf::Task<void> dropped = mira.ChangeTintColorAsync({1, 0, 0, 1}, 1);
    EXPECT_TRUE(dropped.IsCompleted());
    EXPECT_FLOAT_EQ(mira.TintColor().g, 1);
    bool logged = false;
    // Searches the whole log and ignores the level, since the test cares that the dropped change
    // is reported, not how severely.
    for (const auto& [text, level] : lines) {
        logged = logged || text == "[SpriteActor.ChangeTintColorAsync] Mira Actor has Not Focus";
    }
    EXPECT_TRUE(logged);
    // With the focus back, the same request is applied. The check reads the renderer this time, so
    // the colour has reached the picture and not just the actor's own property.
    mira.SetIsFocus(true);
    Finish(mira.ChangeTintColorAsync({1, 0, 0, 1}, 0));
    EXPECT_FLOAT_EQ(mira.SpriteRenderer()->TintColor().g, 0);
}

// Depth starts at 100 and falls by one for each background added, which puts later ones nearer to
// the camera. TopmostZPosition is the place the next one will take: 100 while there is none, 98
// once 100 and 99 are in use.
TEST_F(CharacterBackgroundTest, BackgroundsStackNearerEachTimeAndKeepTheirTransition) {
    StartStage();
    EXPECT_EQ(backgrounds_->TopmostZPosition(), 100);
    SpriteBackground& main = Background(BackgroundManager::MainActorId);
    SpriteBackground& second = Background("Flashback");
    EXPECT_FLOAT_EQ(main.Position().z, 100);
    EXPECT_FLOAT_EQ(second.Position().z, 99);
    EXPECT_EQ(backgrounds_->TopmostZPosition(), 98);
    EXPECT_FLOAT_EQ(main.SpriteRenderer()->Pivot().y, 0.5f);

    TransitionalSpriteRenderer* sprite = main.SpriteRenderer();
    pf::Texture2D* mask = pf::Texture2D::Create(8, 8);
    // Type, parameters and mask are all given here and stay on the renderer after the change. The
    // following calls leave some of them out to see which remain.
    Finish(main.TransitionAppearanceAsync("Night", 0, EasingType::Linear, TransitionType::Ripple,
                                          pf::Vector4{1, 2, 3, 0}, mask));
    EXPECT_EQ(main.Appearance(), "Night");
    EXPECT_EQ(sprite->TransitionType(), TransitionType::Ripple);
    EXPECT_FLOAT_EQ(sprite->TransitionParams().y, 2);
    EXPECT_EQ(sprite->CustomDissolveTexture(), mask);
    Finish(main.ChangeAppearanceAsync("Day", 0));
    // A plain appearance change names no transition, so Ripple from the call before is used again
    // and not reset to a default.
    EXPECT_EQ(sprite->TransitionType(), TransitionType::Ripple);
    // Only a type given: the parameters stay as they were.
    Finish(main.TransitionAppearanceAsync("Dusk", 0, EasingType::Linear, TransitionType::Swirl));
    EXPECT_EQ(sprite->TransitionType(), TransitionType::Swirl);
    EXPECT_FLOAT_EQ(sprite->TransitionParams().y, 2);
}

// Resources are counted by holder: a picture stays loaded while something holds it and is unloaded
// when its last holder lets go. Loading a picture does not by itself make a holder.
TEST_F(CharacterBackgroundTest, DefaultAppearanceIsLocatedLoadedOnceAndHeldForACommand) {
    StartStage();
    SpriteCharacter& mira = Character("Mira");
    pf::Task<std::optional<std::string>> located = mira.LocateDefaultAppearanceAsync();
    Finish(located);
    // The path ending in the id wins over the first one.
    EXPECT_EQ(located.GetResult(), std::optional<std::string>("Mira"));

    // Its address serves as the identity of the holder; the value is not used. The same address
    // must be given again to release what was held.
    const int command = 0;
    Finish(mira.HoldResourcesAsync(&command, ""));
    pf::Task<TypedResource<pf::Texture2D>> loaded = mira.LoadDefaultAppearanceAsync();
    Finish(loaded);
    TypedResource<pf::Texture2D> fallback = loaded.GetResult();
    ASSERT_TRUE(fallback.IsValid());
    EXPECT_EQ(fallback.Path(), "Characters/Mira/Mira");
    // One holder, the command, although the default was loaded a second time in the line above. A
    // load that added a holder of its own would make this 2 and keep the picture in memory after
    // the command's release.
    EXPECT_EQ(fallback->HoldersCount(), 1);
    EXPECT_EQ(fallback.Object()->WrapMode(), pf::TextureWrapMode::Clamp);
    EXPECT_EQ(mira.SpriteRenderer()->MainTexture(), fallback.Object());

    Finish(mira.HoldResourcesAsync(&command, "Other"));
    TypedResource<pf::Texture2D> other = mira.AppearanceLoader().GetLoadedOrNull("Other");
    ASSERT_TRUE(other.IsValid());
    EXPECT_EQ(other->HoldersCount(), 1);
    mira.ReleaseResources(&command, "Other");
    // The command was the sole holder, so its release unloads the picture at once.
    EXPECT_FALSE(mira.AppearanceLoader().IsLoaded("Other"));

    // An appearance that does not load: a warning and nothing.
    pf::Task<TypedResource<pf::Texture2D>> missing = mira.LoadAppearanceAsync("Lost");
    Finish(missing);
    // A missing picture gives an invalid resource, not an error, so callers have to check IsValid
    // before using the texture.
    EXPECT_FALSE(missing.GetResult().IsValid());
    EXPECT_EQ(Warnings().back(), "Failed to load 'Lost' appearance texture for `Mira` sprite actor: the resource is "
                                 "not found.");

    // A character without pictures of its own falls back to the white texture.
    SpriteCharacter& aldo = Character("Aldo");
    pf::Task<TypedResource<pf::Texture2D>> white = aldo.LoadDefaultAppearanceAsync();
    Finish(white);
    EXPECT_EQ(white.GetResult().Object(), pf::Texture2D::WhiteTexture());
}

// The character manager takes hold of the sound when the character is added and lets it go when
// the character is removed. The clip is therefore ready before the first message is printed.
TEST_F(CharacterBackgroundTest, AMessageSoundIsHeldWhileItsCharacterExists) {
    CharactersConfiguration config;
    CharacterMetadata chatty;
    chatty.MessageSound = "Chime";
    config.Metadata.AddRecord("Chatty", chatty);
    StartStage(config);
    EXPECT_FALSE(clips_->IsLoaded("Chime"));
    Character("Chatty");
    EXPECT_TRUE(clips_->IsLoaded("Chime"));
    Character("Quiet");
    // This character has no message sound. Removing it must leave alone the clip that is held for
    // the other one.
    characters_->RemoveActor("Quiet");
    EXPECT_TRUE(clips_->IsLoaded("Chime"));
    characters_->RemoveActor("Chatty");
    EXPECT_FALSE(clips_->IsLoaded("Chime"));
}

// Takes a character through save, reset and load, and then checks the renderer as well as the
// actor, because a restored property that does not reach the picture would leave the character
// wrong on screen.
TEST_F(CharacterBackgroundTest, ASavedSpriteCharacterComesBackMirroredAndShown) {
    StartStage();
    SpriteCharacter& mira = Character("Mira");
    mira.SetAppearance("Smile");
    mira.SetIsVisible(true);
    // The alpha of the tint is the sprite's opacity, so 0.5 set here is looked for in Opacity
    // after the load.
    mira.SetTintColor({1, 1, 1, 0.5f});
    mira.SetLookDirection(CharacterLookDirection::Right);
    GameStateMap saved;
    Finish(characters_->SaveServiceStateAsync(saved));
    // The reset removes the actors, so the load has to create the character anew. The old
    // reference must not be used from here on, which is why the character is fetched again below.
    characters_->ResetService();
    EXPECT_TRUE(characters_->GetAllActors().empty());

    Finish(characters_->LoadServiceStateAsync(saved));
    auto* back = dynamic_cast<SpriteCharacter*>(characters_->GetActor("Mira"));
    ASSERT_NE(back, nullptr);
    // Gives the restored character one frame before its renderer is read.
    Frames(1);
    EXPECT_EQ(back->LookDirection(), CharacterLookDirection::Right);
    EXPECT_TRUE(back->SpriteRenderer()->FlipX());
    EXPECT_TRUE(back->IsVisible());
    EXPECT_FLOAT_EQ(back->SpriteRenderer()->Opacity(), 0.5f);
    EXPECT_NE(back->SpriteRenderer()->MainTexture(), nullptr);
}

} // namespace Kestrova::characterbackgroundtest
