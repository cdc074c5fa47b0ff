// Scene and video backgrounds on the manual clock: loaded scenes placed apart
// and shared by name in any case, videos prepared, looping and left playing
// when the background moves on, empty names, tints that show nothing,
// missing content, overlapping loads of one name, and the class-wide content
// torn down with the last actor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VideoPlayer.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/backgrounds/LiveBackgrounds.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/pictures/TransitionalSpriteRenderer.h"
#include "story/engine/Engine.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ProjectResources.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "tests/story_actors/StageTestSupport.h"

namespace Kestrova::livebackgroundstest {

// Runs scene and video backgrounds against content registered in memory. SetUp registers the
// scenes and clips, StartStage builds the services by hand and Background() adds actors, in that
// order. Loaded scenes, prepared players and actor counts belong to the background classes, not to
// one actor, so the cases read them through the class and see them change as actors share content
// or leave. Finish() drives the tasks meant to succeed, Settle() those whose fault is then
// checked.
class LiveBackgroundsTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        RegisterStoryActors();
        // Cleared after the registration; in the other order, anything the registration put into
        // the service table would remain beside the services StartStage passes in.
        ServiceTable::Clear();
        // The build list outlives a case, so it is emptied here and again in TearDown, and the
        // scene indices from 10 up start from an empty list.
        pf::SceneManager::ClearBuildList();
        // Each background scene: a framing camera and a prop; "Empty" has no camera.
        int index = 10;
        for (const char* name : {"Forest", "Beach", "Cave", "Town", "Empty"}) {
            const std::string scene = name;
            // The callback runs when the scene is loaded, long after this loop has ended, so it
            // holds its own copy of the name.
            pf::SceneManager::RegisterScene(index++, scene, [scene](pf::Scene&) {
                if (scene != "Empty") pf::SceneObject::Create(scene + "Camera")->AddComponent<pf::Camera>();
                pf::SceneObject::Create(scene + "Prop");
            });
        }
        std::vector<std::string> paths;
        for (const char* name : {"Sea", "Rain"}) {
            const std::string path = std::string("Backgrounds/Live/") + name;
            pf::Resources::Register<pf::VideoClip>(path, [path] { return pf::VideoClip::Create(path, 4.0); });
            paths.push_back(path);
        }
        // The clips' paths go into the project's resource list as well as into the registry.
        // "Storm" is in neither, which makes it the missing clip of the video case.
        pf::Resources::Register(ProjectResources::ResourcePath, pf::NewAsset<ProjectResources>(paths));
    }
    void TearDown() override {
        // The stage comes down first, so the build list is still in place while the engine and its
        // scenes go.
        StageTest::TearDown();
        pf::SceneManager::ClearBuildList();
    }

    // Backgrounds "Live" and "Other" of one implementation, and "Live2"/"Other2" of the other.
    void StartStage(const char* implementation) {
        BackgroundsConfiguration config;
        for (const char* id : {"Live", "Other"}) {
            BackgroundMetadata meta;
            meta.Implementation = implementation;
            config.Metadata.AddRecord(id, meta);
        }
        // Localization takes the providers by reference and the backgrounds take the camera, so
        // those two are built first. Moving the owning pointers into the list later leaves the
        // objects where they are, and the references stay good.
        auto providers = std::make_unique<ResourceProviderManager>(ResourceProviderConfiguration{});
        auto localization = std::make_unique<LocalizationManager>(LocalizationConfiguration{}, *providers);
        behaviour = RuntimeBehaviour::Create();
        CameraConfiguration cameraConfig;
        // This resolution is where the 1280 by 720 of the scene and video textures comes from.
        cameraConfig.ReferenceResolution = {1280, 720};
        auto camera = std::make_unique<CameraManager>(cameraConfig, *behaviour);
        auto backgrounds = std::make_unique<BackgroundManager>(config, *camera);
        // Taken before ownership moves into the service list, because the local pointer is empty
        // after that.
        backgrounds_ = backgrounds.get();
        std::vector<std::unique_ptr<IEngineService>> services;
        services.push_back(std::move(camera));
        services.push_back(std::move(providers));
        services.push_back(std::move(localization));
        services.push_back(std::move(backgrounds));
        Start(std::move(services));
    }
    // Runs the adding task to its end and casts the actor by reference, so an actor of another
    // implementation throws std::bad_cast instead of giving null.
    template <class T>
    T& Background(const std::string& id) {
        pf::Task<IBackgroundActor*> added = backgrounds_->AddActorAsync(id);
        Finish(added);
        return dynamic_cast<T&>(*added.GetResult());
    }

    // Not owned: the engine holds the manager. Null until StartStage has run.
    BackgroundManager* backgrounds_ = nullptr;
};

TEST_F(LiveBackgroundsTest, ScenesLoadApartEachIntoItsOwnTextureAndAreSharedByNameInAnyCase) {
    StartStage(SceneBackground::FullTypeName);
    SceneBackground& live = Background<SceneBackground>("Live");
    SceneBackground& other = Background<SceneBackground>("Other");
    EXPECT_EQ(SceneBackground::LiveActorCount(), 2);
    EXPECT_FALSE(live.IsVisible());
    EXPECT_FLOAT_EQ(live.SpriteRenderer()->Opacity(), 0.f);

    // Each loaded scene lies further out than the one before.
    const std::vector<std::pair<std::string, pf::Vector3>> placed = {
        {"Forest", {1000, 0, 0}}, {"Beach", {1000, 2000, 0}}, {"Cave", {3000, 2000, 0}}, {"Town", {3000, 4000, 0}}};
    // The order of the list matters, since a place depends on the loads before it. Forest takes x
    // from 0 to 1000, Beach y from 0 to 2000, Cave x from 1000 to 3000 and Town y from 2000 to
    // 4000, so the two axes take turns.
    for (const auto& [name, where] : placed) {
        Finish(live.ChangeAppearanceAsync(name, 0));
        pf::SceneObject* root = SceneBackground::LoadedSceneRoot(name);
        ASSERT_NE(root, nullptr) << name;
        EXPECT_EQ(root->Name(), "Assets/Scenes/" + name + ".scene");
        EXPECT_EQ(root->transform()->Position(), where) << name;
        pf::RenderTexture* texture = SceneBackground::LoadedSceneTexture(name);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), 1280);
        EXPECT_EQ(texture->Height(), 720);
        EXPECT_EQ(texture->Depth(), 0);
        EXPECT_EQ(live.SpriteRenderer()->MainTexture(), texture);
        // The scene's camera, now under the root, draws into that texture.
        auto* camera = root->GetComponentInChildren<pf::Camera>();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->TargetTexture(), texture);
        // The prop has to be under the root too: it is the root that is moved out, and only its
        // children move with it.
        EXPECT_NE(root->transform()->Find(name + "Prop"), nullptr);
    }
    // One actor went through all four names, so the count shows that moving on to another scene
    // does not unload the one before.
    EXPECT_EQ(SceneBackground::LoadedSceneCount(), 4);

    // Another actor naming "forest" reuses the loaded Forest.
    Finish(other.ChangeAppearanceAsync("forest", 0));
    // The actor keeps the name as it was asked for, in lower case, though the lookup ignores case
    // and finds the scene loaded as "Forest".
    EXPECT_EQ(other.Appearance(), "forest");
    EXPECT_EQ(SceneBackground::LoadedSceneCount(), 4);
    EXPECT_EQ(other.SpriteRenderer()->MainTexture(), SceneBackground::LoadedSceneTexture("Forest"));

    // A scene without a camera loads, and nothing draws into its texture.
    Finish(other.ChangeAppearanceAsync("Empty", 0));
    ASSERT_NE(SceneBackground::LoadedSceneRoot("Empty"), nullptr);
    EXPECT_EQ(SceneBackground::LoadedSceneRoot("Empty")->GetComponentInChildren<pf::Camera>(), nullptr);

    // The last actor's disposal unloads every scene; the next actor starts afresh.
    const int scenesWithBackgrounds = pf::SceneManager::SceneCount();
    // Live brought in four of the five scenes, yet its removal unloads none: they stay until no
    // scene background is left, whoever loaded them.
    backgrounds_->RemoveActor("Live");
    EXPECT_EQ(SceneBackground::LoadedSceneCount(), 5);
    backgrounds_->RemoveActor("Other");
    Frames(2);
    EXPECT_EQ(SceneBackground::LiveActorCount(), 0);
    EXPECT_EQ(SceneBackground::LoadedSceneCount(), 0);
    // Compared with the count taken before the removals, because the scene manager may also hold
    // scenes that are not backgrounds. The five that go are the four placed ones and "Empty".
    EXPECT_EQ(pf::SceneManager::SceneCount(), scenesWithBackgrounds - 5);
    EXPECT_EQ(pf::SceneManager::GetSceneByName("Forest"), nullptr);
    SceneBackground& again = Background<SceneBackground>("Live");
    Finish(again.ChangeAppearanceAsync("Beach", 0));
    // Beach was second before and lay at y 2000. Now it is the first load and takes Forest's old
    // place, so the placing starts over along with the scenes.
    EXPECT_EQ(SceneBackground::LoadedSceneRoot("Beach")->transform()->Position(), (pf::Vector3{1000, 0, 0}));
}

TEST_F(LiveBackgroundsTest, EmptyNamesTintsAndMissingScenesLeaveThePictureAsItWas) {
    StartStage(SceneBackground::FullTypeName);
    SceneBackground& live = Background<SceneBackground>("Live");
    Finish(live.ChangeVisibilityAsync(true, 0));
    EXPECT_TRUE(live.IsVisible());
    EXPECT_FLOAT_EQ(live.SpriteRenderer()->Opacity(), 1.f);
    Finish(live.ChangeAppearanceAsync("Forest", 0));
    // Kept to compare by identity: the empty name and the missing scene must both leave this very
    // texture on the renderer.
    pf::Texture* shown = live.SpriteRenderer()->MainTexture();

    Finish(live.ChangeAppearanceAsync("", 0));
    EXPECT_EQ(live.Appearance(), "");
    EXPECT_EQ(live.SpriteRenderer()->MainTexture(), shown);

    // A tint is the actor's only.
    const pf::Color tintBefore = live.SpriteRenderer()->TintColor();
    Finish(live.ChangeTintColorAsync({1, 0, 0, 0.5f}, 0));
    EXPECT_EQ(live.TintColor(), (pf::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(live.SpriteRenderer()->TintColor(), tintBefore);
    // The tint's alpha of 0.5 must not reach the renderer either; opacity follows visibility and
    // stays at 1.
    EXPECT_FLOAT_EQ(live.SpriteRenderer()->Opacity(), 1.f);

    // A scene outside the build faults, with the name stored.
    pf::Task<void> missing = live.ChangeAppearanceAsync("Nowhere", 0);
    Settle(missing);
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_EQ(live.Appearance(), "Nowhere");
    EXPECT_EQ(live.SpriteRenderer()->MainTexture(), shown);
    // Forest is still the only entry, so the failed load left nothing behind in the table of
    // loaded scenes.
    EXPECT_EQ(SceneBackground::LoadedSceneCount(), 1);
}

TEST_F(LiveBackgroundsTest, TwoLoadsOfOneNameOverlappingKeepOneSceneAndNoOrphan) {
    StartStage(SceneBackground::FullTypeName);
    SceneBackground& live = Background<SceneBackground>("Live");
    SceneBackground& other = Background<SceneBackground>("Other");
    // A baseline, since the scene manager's count may include scenes other than backgrounds.
    const int before = pf::SceneManager::SceneCount();
    pf::Task<void> first = live.ChangeAppearanceAsync("Cave", 0);
    // Started before the first task is finished, so the second request for Cave can arrive while
    // the first is still loading and is not yet in the table.
    pf::Task<void> second = other.ChangeAppearanceAsync("Cave", 0);
    Finish(first);
    Finish(second);
    Frames(2);
    EXPECT_EQ(SceneBackground::LoadedSceneCount(), 1);
    // The class's own count would stay at 1 even if a second copy of Cave had been loaded and
    // forgotten. The scene manager's count would then be two above the baseline, so both are
    // checked.
    EXPECT_EQ(pf::SceneManager::SceneCount(), before + 1);
    EXPECT_EQ(live.SpriteRenderer()->MainTexture(), other.SpriteRenderer()->MainTexture());
    EXPECT_EQ(live.SpriteRenderer()->MainTexture(), SceneBackground::LoadedSceneTexture("Cave"));
}

TEST_F(LiveBackgroundsTest, VideosPrepareLoopSilentlyAndKeepPlayingWhenTheBackgroundMovesOn) {
    StartStage(VideoBackground::FullTypeName);
    VideoBackground& live = Background<VideoBackground>("Live");
    VideoBackground& other = Background<VideoBackground>("Other");
    // The loader's folder ends in the actor's id, so "Sea" on Live is "Backgrounds/Live/Sea". No
    // clips are registered for Other, which can show only what is already prepared.
    EXPECT_EQ(live.VideoLoader().PathPrefix, "Backgrounds/Live");

    // Clips live under each actor's own folder.
    pf::Task<void> sea = live.ChangeAppearanceAsync("Sea", 0);
    Finish(sea);
    pf::VideoPlayer* seaPlayer = VideoBackground::PreparedVideoPlayer("Sea");
    ASSERT_NE(seaPlayer, nullptr);
    // The player's object carries the clip's name, which is what the later search for a leftover
    // "Storm" under the engine root relies on.
    EXPECT_EQ(seaPlayer->gameObject()->Name(), "Sea");
    EXPECT_TRUE(seaPlayer->IsPrepared());
    EXPECT_TRUE(seaPlayer->IsPlaying());
    EXPECT_TRUE(seaPlayer->IsLooping());
    EXPECT_EQ(seaPlayer->AudioOutputMode(), pf::VideoAudioOutputMode::None);
    EXPECT_EQ(seaPlayer->RenderMode(), pf::VideoRenderMode::RenderTexture);
    ASSERT_NE(seaPlayer->TargetTexture(), nullptr);
    EXPECT_EQ(seaPlayer->TargetTexture()->Width(), 1280);
    EXPECT_EQ(live.SpriteRenderer()->MainTexture(), seaPlayer->TargetTexture());

    Finish(live.ChangeAppearanceAsync("Rain", 0));
    pf::VideoPlayer* rainPlayer = VideoBackground::PreparedVideoPlayer("Rain");
    ASSERT_NE(rainPlayer, nullptr);
    EXPECT_TRUE(rainPlayer->IsPlaying());
    // Live now shows Rain, but the Sea player was neither stopped nor destroyed, so another actor
    // can take it up as it runs.
    EXPECT_TRUE(seaPlayer->IsPlaying());
    Frames(50); // past the clip's length: it loops
    EXPECT_TRUE(seaPlayer->IsPlaying());

    // "SEA" from another actor is the same player; the tint shows nothing.
    Finish(other.ChangeAppearanceAsync("SEA", 0));
    // Still Sea and Rain: "SEA" found the existing player. Had the name been matched by case, the
    // load would have gone to Other's own folder, where there is no such clip.
    EXPECT_EQ(VideoBackground::PreparedVideoCount(), 2);
    EXPECT_EQ(other.SpriteRenderer()->MainTexture(), seaPlayer->TargetTexture());
    const pf::Color tint = other.SpriteRenderer()->TintColor();
    other.SetTintColor({0, 0, 1, 1});
    EXPECT_EQ(other.TintColor(), (pf::Color{0, 0, 1, 1}));
    EXPECT_EQ(other.SpriteRenderer()->TintColor(), tint);

    // A missing clip faults and leaves no player behind.
    pf::Task<void> missing = other.ChangeAppearanceAsync("Storm", 0);
    Settle(missing);
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_EQ(other.Appearance(), "Storm");
    // Gives a pending destruction a frame to take effect before the players are counted and the
    // object is searched for.
    Frames(1);
    EXPECT_EQ(VideoBackground::PreparedVideoCount(), 2);
    EXPECT_EQ(Engine::RootObject()->transform()->Find("Storm"), nullptr);

    // Held clips stay with the actor; the last disposal tears the players down.
    Finish(live.HoldResourcesAsync(this, "Rain"));
    TypedResource<pf::VideoClip> rain = live.VideoLoader().GetLoadedOrNull("Rain");
    ASSERT_TRUE(rain.IsValid());
    // One holder, the test itself, although Live is also showing Rain at this point.
    EXPECT_EQ(rain->HoldersCount(), 1);
    backgrounds_->RemoveActor("Live");
    // The test never releases its hold; removing the actor drops it. The resource handle can still
    // be asked for its holders afterwards.
    EXPECT_EQ(rain->HoldersCount(), 0);
    // Other is still alive, so the shared players outlast the actor that first prepared them.
    EXPECT_TRUE(seaPlayer->IsPlaying());
    // A tracking reference, taken while the player still exists, turns false once it is destroyed.
    // The raw pointer could not be asked after the last removal.
    pf::Ref<pf::VideoPlayer> kept = seaPlayer;
    backgrounds_->RemoveActor("Other");
    Frames(2);
    EXPECT_EQ(VideoBackground::PreparedVideoCount(), 0);
    EXPECT_FALSE(kept);
    EXPECT_EQ(VideoBackground::LiveActorCount(), 0);
}

} // namespace Kestrova::livebackgroundstest
