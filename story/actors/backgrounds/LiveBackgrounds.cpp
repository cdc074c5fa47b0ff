/*
 * Draws backgrounds whose picture comes from a running scene or a looping video. Both kinds put
 * that content into a render texture, and the common base shows the texture through a transitional
 * sprite renderer, so an appearance change first waits for the content and then runs the
 * transition. Prepared content is kept per kind in a static map by appearance name and shared by
 * the actors of that kind. A reference count keeps it until the last of them lets go. Code that
 * resumes after a wait checks a shared liveness flag before using the actor again.
 */
#include "story/actors/backgrounds/LiveBackgrounds.h"

#include <exception>
#include <vector>

#include "core/log/ZuLogger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Exceptions.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/pictures/TransitionalSpriteRenderer.h"
#include "story/engine/Engine.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/common/LiteralMap.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"

namespace Kestrova {

// --- the shared part ---

LiveBackground::LiveBackground(const std::string& id, const BackgroundMetadata& metadata)
    : ComponentActor(id, metadata) {
    // Without a scene object the renderer reference stays empty. The methods below then still
    // record appearance and visibility but draw nothing.
    if (pf::SceneObject* object = SceneObject()) spriteRenderer_ = object->AddComponent<TransitionalSpriteRenderer>();
    if (TransitionalSpriteRenderer* renderer = SpriteRenderer()) {
        renderer->SetPivot(metadata.Pivot);
        renderer->SetPixelsPerUnit(metadata.PixelsPerUnit);
    }
    SetVisibility(false);
}

// The flag is cleared for coroutines still waiting: they hold their own copy of the pointer, so
// they can read it after this object is gone.
LiveBackground::~LiveBackground() {
    *alive_ = false;
    // Running tweens are completed here, before the base destructor runs. The reference may
    // already be empty.
    if (TransitionalSpriteRenderer* renderer = SpriteRenderer()) renderer->CompleteRunningTweens();
}

TransitionalSpriteRenderer* LiveBackground::SpriteRenderer() const { return spriteRenderer_.Get(); }

// The content may still have to load, so the new picture can appear later than this call, even
// with a duration of 0.
void LiveBackground::SetAppearance(const std::string& appearance) {
    AsyncExtensions::WrapAsync(ChangeAppearanceAsync(appearance, 0, EasingType::Linear));
}

void LiveBackground::SetVisibility(bool isVisible) {
    AsyncExtensions::WrapAsync(ChangeVisibilityAsync(isVisible, 0, EasingType::Linear));
}

// Records the name, waits for the derived class to supply a texture, then lets the renderer change
// to it. The name is recorded first, so it is already the new one while loading and stays so if
// loading throws.
pf::Task<void> LiveBackground::ChangeAppearanceAsync(std::string appearance, float duration, EasingType easingType) {
    appearance_ = appearance;
    // An empty name is only recorded: the texture shown before stays on the renderer.
    if (appearance.empty()) co_return;
    // Copied to a local because the actor, and alive_ with it, may be destroyed during the wait
    // below.
    const std::shared_ptr<bool> alive = alive_;
    pf::Texture* texture = co_await PrepareContentAsync(appearance);
    // Has to come before SpriteRenderer(), which reads a member of the actor.
    if (!*alive) co_return;
    TransitionalSpriteRenderer* renderer = SpriteRenderer();
    if (!renderer) co_return;
    co_await renderer->TransitionToAsync(texture, duration, easingType);
}

// The flag takes its final value before the fade, so during a fade-out the background already
// counts as hidden.
pf::Task<void> LiveBackground::ChangeVisibilityAsync(bool isVisible, float duration, EasingType easingType) {
    isVisible_ = isVisible;
    TransitionalSpriteRenderer* renderer = SpriteRenderer();
    if (!renderer) co_return;
    co_await renderer->FadeToAsync(isVisible ? 1.0f : 0.0f, duration, easingType);
}

pf::Task<void> LiveBackground::TransitionAppearanceAsync(std::string appearance, float duration,
                                                         EasingType easingType,
                                                         std::optional<TransitionType> transitionType,
                                                         std::optional<pf::Vector4> transitionParams,
                                                         pf::Texture2D* customDissolveTexture) {
    // The renderer gets the transition's kind, parameters and dissolve texture before the ordinary
    // change, whose TransitionToAsync call comes only after the content is ready.
    if (TransitionalSpriteRenderer* renderer = SpriteRenderer())
        renderer->PrepareTransition(transitionType, transitionParams, customDissolveTexture);
    co_await ChangeAppearanceAsync(std::move(appearance), duration, easingType);
}

pf::Color LiveBackground::GetBehaviourTintColor() const { return pf::Color{1, 1, 1, 1}; }

// The tint is ignored, in keeping with the getter, which reports white whatever was set.
void LiveBackground::SetBehaviourTintColor(pf::Color /*tintColor*/) {}

// Falls back to 1920 by 1080 without a camera service. Otherwise the reference resolution is cut
// to whole pixels, so 1280.8 becomes 1280.
void LiveBackground::ReferenceTextureSize(int& width, int& height) {
    width = 1920;
    height = 1080;
    if (CameraManager* camera = Engine::GetService<CameraManager>()) {
        const pf::Vector2 resolution = camera->ReferenceResolution();
        width = static_cast<int>(resolution.x);
        height = static_cast<int>(resolution.y);
    }
}

pf::RenderTexture* LiveBackground::CreateContentTexture(int width, int height) {
    return pf::RenderTexture::Create(width, height, 0, pf::RenderTextureFormat::Default);
}

// --- scenes ---

namespace {

// The handle is kept beside the path because a scene loaded later from the same path is a
// different scene. LoadedScene compares both, so a record can't unload a scene that isn't its own.
struct SceneData {
    std::string Path;
    int SceneHandle = 0;
    pf::Ref<pf::SceneObject> RootObject;
    pf::Ref<pf::RenderTexture> RenderTexture;
};

struct SceneShared {
    bool initialized = false;
    int refCounter = 0;
    int width = 0;
    int height = 0;
    LiteralMap<SceneData> sceneDataMap;
};

SceneShared& Scenes() {
    static SceneShared shared;
    return shared;
}

// The scene the record names while it is still loaded; none once gone.
pf::Scene* LoadedScene(const SceneData& data) {
    pf::Scene* scene = pf::SceneManager::GetSceneByPath(data.Path);
    return scene && scene->Handle() == data.SceneHandle ? scene : nullptr;
}

// Also works when the scene is already gone: then just the texture is destroyed. The unload is
// started but not waited for.
void UnloadSceneData(const SceneData& data) {
    if (pf::Scene* scene = LoadedScene(data)) {
        // LetGo calls this in a loop and can itself run from a destructor. An exception let
        // through would leave the remaining scenes loaded or end the program.
        try {
            pf::SceneManager::UnloadSceneAsync(scene);
        } catch (const std::exception& error) {
            ZuLogger::LogError("Failed to unload `" + data.Path + "` background scene: " + error.what());
        }
    }
    if (data.RenderTexture) pf::Destroy(data.RenderTexture.Get());
}

pf::Camera* FirstActiveCamera(pf::SceneObject& root) {
    for (pf::Camera* camera : root.GetComponentsInChildren<pf::Camera>())
        if (camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

} // namespace

SceneBackground::SceneBackground(const std::string& id, const BackgroundMetadata& metadata)
    : LiveBackground(id, metadata) {
    SceneShared& shared = Scenes();
    // The first actor fixes the texture size for all scenes. A later change of the reference
    // resolution has no effect until every actor has let go and a new one arrives.
    if (!shared.initialized) {
        ReferenceTextureSize(shared.width, shared.height);
        shared.sceneDataMap.clear();
        shared.initialized = true;
    }
    ++shared.refCounter;
}

SceneBackground::~SceneBackground() { LetGo(); }

// Called by both Dispose and the destructor; counted_ makes the second call do nothing, so an
// actor is subtracted once. With two actors the count goes from 2 to 1 and the scenes stay, then
// from 1 to 0 and all are unloaded.
void SceneBackground::LetGo() {
    if (!counted_) return;
    counted_ = false;
    SceneShared& shared = Scenes();
    if (--shared.refCounter > 0) return;
    for (const auto& [name, data] : shared.sceneDataMap) UnloadSceneData(data);
    shared.sceneDataMap.clear();
    shared.refCounter = 0;
    shared.initialized = false;
}

void SceneBackground::Dispose() {
    ComponentActor::Dispose();
    LetGo();
}

int SceneBackground::LoadedSceneCount() { return static_cast<int>(Scenes().sceneDataMap.size()); }
int SceneBackground::LiveActorCount() { return Scenes().refCounter; }

// Null for a name that was not prepared, and also when the root object has since been destroyed.
pf::SceneObject* SceneBackground::LoadedSceneRoot(const std::string& name) {
    const auto found = Scenes().sceneDataMap.find(name);
    return found == Scenes().sceneDataMap.end() ? nullptr : found->second.RootObject.Get();
}

pf::RenderTexture* SceneBackground::LoadedSceneTexture(const std::string& name) {
    const auto found = Scenes().sceneDataMap.find(name);
    return found == Scenes().sceneDataMap.end() ? nullptr : found->second.RenderTexture.Get();
}

// Returns the texture of a scene already kept, or loads the scene additively, gathers its objects
// under one root, moves it to a place of its own and points its camera at a new texture. The
// record enters the map only at the end, so a lookup never finds a half-built scene.
pf::Task<pf::Texture*> SceneBackground::PrepareContentAsync(std::string name) {
    SceneShared& shared = Scenes();
    if (const auto found = shared.sceneDataMap.find(name); found != shared.sceneDataMap.end())
        co_return found->second.RenderTexture.Get();

    const std::string path = std::string(pathPrefix) + name + ".scene";
    // A scene outside the build list is refused at the call, which faults this task.
    std::shared_ptr<pf::SceneOperation> load = pf::SceneManager::LoadSceneAsync(path, pf::LoadSceneMode::Additive);
    co_await AsyncExtensions::WaitAsync(load);
    pf::Scene* scene = pf::SceneManager::GetSceneByPath(path);
    if (!scene) throw pf::InvalidOperationException("Failed to load `" + path + "` background scene.");

    SceneData data;
    data.Path = path;
    data.SceneHandle = scene->Handle();
    pf::SceneObject* root = pf::SceneObject::Create(path);
    pf::SceneManager::MoveGameObjectToScene(root, scene);
    // The new root has been moved into the scene and so is among its root objects; it must be
    // skipped, or it would become its own parent. With everything below it, one move shifts the
    // whole scene.
    for (pf::SceneObject* object : scene->GetRootGameObjects()) {
        if (object != root) object->transform()->SetParent(root->transform(), false);
    }
    data.RootObject = root;
    data.RenderTexture = CreateContentTexture(shared.width, shared.height);

    // A load of the same name that finished first is the one kept.
    if (const auto found = shared.sceneDataMap.find(name); found != shared.sceneDataMap.end()) {
        UnloadSceneData(data);
        co_return found->second.RenderTexture.Get();
    }

    // Scenes share one world, so each gets its own offset. In units of rootPadding, n = 0 gives
    // (1, 0), 1 gives (1, 2), 2 gives (3, 2) and 3 gives (3, 4). Entries are removed only all
    // together, so no n repeats while scenes are kept, and no wait lies between this count and the
    // insertion.
    const int n = static_cast<int>(shared.sceneDataMap.size());
    const bool even = n % 2 == 0;
    const float x = static_cast<float>((even ? n + 1 : n) * rootPadding);
    const float y = static_cast<float>((even ? n : n + 1) * rootPadding);
    root->transform()->SetPosition(root->transform()->Position() + pf::Vector3{x, y, 0});
    // A scene without an active camera is still kept, but nothing here is set to draw into its
    // texture.
    if (pf::Camera* camera = FirstActiveCamera(*root)) camera->SetTargetTexture(data.RenderTexture.Get());

    // Taken before the record is moved into the map, since data should not be read afterwards.
    pf::RenderTexture* texture = data.RenderTexture.Get();
    shared.sceneDataMap[name] = std::move(data);
    co_return texture;
}

// The holder isn't recorded: a prepared scene belongs to the shared map and stays until the last
// actor lets go.
pf::Task<void> SceneBackground::HoldResourcesAsync(const void* /*holder*/, std::string appearance) {
    if (appearance.empty()) co_return;
    co_await PrepareContentAsync(std::move(appearance));
}

// --- videos ---

namespace {

struct VideoData {
    pf::Ref<pf::VideoPlayer> Player;
    pf::Ref<pf::RenderTexture> RenderTexture;
};

struct VideoShared {
    bool initialized = false;
    int refCounter = 0;
    int width = 0;
    int height = 0;
    LiteralMap<VideoData> videoDataMap;
};

VideoShared& Videos() {
    static VideoShared shared;
    return shared;
}

// Accepts a partly built record, with the player or the texture missing. The player's whole object
// is destroyed, because one is created for each video.
void TearDownVideoData(const VideoData& data) {
    if (pf::VideoPlayer* player = data.Player.Get()) {
        player->Stop();
        pf::Destroy(player->gameObject());
    }
    if (data.RenderTexture) pf::Destroy(data.RenderTexture.Get());
}

} // namespace

VideoBackground::VideoBackground(const std::string& id, const BackgroundMetadata& metadata)
    : LiveBackground(id, metadata) {
    VideoShared& shared = Videos();
    if (!shared.initialized) {
        ReferenceTextureSize(shared.width, shared.height);
        shared.videoDataMap.clear();
        shared.initialized = true;
    }
    ++shared.refCounter;

    ProviderList providers;
    if (ResourceProviderManager* manager = Engine::GetService<ResourceProviderManager>())
        providers = manager->GetProviderList(metadata.LoaderConfiguration.ProviderTypes);
    // Clips are looked up under the actor's own id: prefix "Backgrounds" and id "MainBackground"
    // give "Backgrounds/MainBackground". Without a provider manager the provider list is empty.
    videoLoader_ = std::make_unique<LocalizableResourceLoader<pf::VideoClip>>(
        std::move(providers), Engine::GetService<LocalizationManager>(),
        metadata.LoaderConfiguration.PathPrefix + "/" + Id());
}

VideoBackground::~VideoBackground() { LetGo(); }

void VideoBackground::LetGo() {
    if (!counted_) return;
    counted_ = false;
    // Each actor releases the clips of its own loader, even while others keep the shared players
    // alive. This comes after the counted_ check, so it too happens once.
    for (const TypedResource<pf::VideoClip>& clip : videoLoader_->GetAllLoaded()) clip->Release(holder_.get(), true);
    VideoShared& shared = Videos();
    if (--shared.refCounter > 0) return;
    for (const auto& [name, data] : shared.videoDataMap) TearDownVideoData(data);
    shared.videoDataMap.clear();
    shared.refCounter = 0;
    shared.initialized = false;
}

void VideoBackground::Dispose() {
    ComponentActor::Dispose();
    LetGo();
}

int VideoBackground::PreparedVideoCount() { return static_cast<int>(Videos().videoDataMap.size()); }
int VideoBackground::LiveActorCount() { return Videos().refCounter; }

pf::VideoPlayer* VideoBackground::PreparedVideoPlayer(const std::string& name) {
    const auto found = Videos().videoDataMap.find(name);
    return found == Videos().videoDataMap.end() ? nullptr : found->second.Player.Get();
}

// Reuses a prepared player or builds one, and in both cases makes sure it is playing before
// returning its texture. The map is keyed by appearance name alone, so actors asking for the same
// name share one player and show the same frame.
pf::Task<pf::Texture*> VideoBackground::PrepareContentAsync(std::string name) {
    VideoShared& shared = Videos();
    VideoData data;
    if (const auto found = shared.videoDataMap.find(name); found != shared.videoDataMap.end()) {
        data = found->second;
    } else {
        // Needed for the error message below, which reads Id() after the wait and must leave it
        // out if the actor is gone.
        const std::shared_ptr<bool> alive = alive_;
        data.RenderTexture = CreateContentTexture(shared.width, shared.height);
        pf::SceneObject* object = Engine::CreateObjectWith<pf::VideoPlayer>(name);
        if (object) data.Player = object->GetComponent<pf::VideoPlayer>();
        TypedResource<pf::VideoClip> clip = co_await videoLoader_->LoadAsync(name);
        // The texture and the object already exist at this point and are in no map, so they are
        // torn down before the throw; LetGo would not find them.
        if (!clip.IsValid() || !data.Player) {
            TearDownVideoData(data);
            throw pf::InvalidOperationException(
                "Failed to load `" + name + "` video clip for `" + (*alive ? Id() : std::string()) + "` background.");
        }
        pf::VideoPlayer* player = data.Player.Get();
        player->SetPlayOnAwake(false);
        player->SetSource(pf::VideoSource::VideoClip);
        player->SetClip(clip.Object());
        player->SetRenderMode(pf::VideoRenderMode::RenderTexture);
        player->SetTargetTexture(data.RenderTexture.Get());
        player->SetIsLooping(true);
        player->SetAudioOutputMode(pf::VideoAudioOutputMode::None);
        player->Prepare();
        // Checks once per frame. The reference is tested each time because the player's object can
        // be destroyed during the wait, and the loop would otherwise call into a missing player.
        while (data.Player && !data.Player->IsPrepared())
            co_await AsyncExtensions::WaitAsync(pf::WaitForEndOfFrame{});
        if (!data.Player) {
            TearDownVideoData(data);
            throw pf::InvalidOperationException("The player of `" + name + "` video was destroyed while preparing.");
        }
        // A preparation of the same name that finished first is the one kept.
        if (const auto found = shared.videoDataMap.find(name); found != shared.videoDataMap.end()) {
            // Two calls for one name can both miss the map, as entries are added only once
            // prepared. The later one discards its own player and texture and goes on with the
            // stored pair.
            TearDownVideoData(data);
            data = found->second;
        } else {
            shared.videoDataMap[name] = data;
        }
    }
    // A reused player may have been stopped or paused in the meantime; one already running is left
    // alone, so its playback isn't disturbed.
    if (pf::VideoPlayer* player = data.Player.Get(); player && !player->IsPlaying()) player->Play();
    co_return data.RenderTexture.Get();
}

// Prepares the video, then holds its clip under the actor's own holder_, not under the caller's
// holder, which is ignored.
pf::Task<void> VideoBackground::HoldResourcesAsync(const void* /*holder*/, std::string appearance) {
    if (appearance.empty()) co_return;
    const std::shared_ptr<bool> alive = alive_;
    // Copied before the first wait, like the flag, so that no member is read to get it later.
    const std::shared_ptr<const int> holder = holder_;
    co_await PrepareContentAsync(appearance);
    // The next step uses videoLoader_, which is gone if the actor was destroyed while the video
    // was being prepared.
    if (!*alive) co_return;
    // Held for the actor itself until it is disposed. The prepared video may
    // come from another actor's loader, so the clip is taken through this one.
    TypedResource<pf::VideoClip> clip = co_await videoLoader_->LoadAsync(appearance);
    // The actor may also have gone during this second wait, so the flag is read again. The hold is
    // made with the same pointer that LetGo passes to Release; a different one would not match.
    if (*alive && clip.IsValid()) clip->Hold(std::shared_ptr<const void>(holder));
}

} // namespace Kestrova
