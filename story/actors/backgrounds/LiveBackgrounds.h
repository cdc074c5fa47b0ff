#pragma once
// Backgrounds that show live content rather than a picture: SceneBackground
// shows a separately built scene through that scene's own camera, and
// VideoBackground a looping video clip. The content renders into a texture
// the size of the camera manager's reference resolution, which the actor's
// transitional sprite renderer shows and blends like any picture. The
// appearance is the scene's or the clip's name.
//
// Loaded scenes and prepared videos belong to the class, not to one actor:
// two actors (or two appearance changes) naming the same content, in any
// letter case, share it. The content lives from the first actor of the class
// to the disposal of the last one.
//
// Decided:
// - Tints are stored on the actor but never change the picture: the content
//   brings its own colours.
// - Two loads of one name that overlap each build content, and the later to
//   finish would otherwise leave the earlier one loaded where no lookup
//   reaches it: the later one tears its own content down and shares the
//   content already kept.
// - A missing scene or clip faults the change that asked for it; the name is
//   stored all the same.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Object.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/model/ComponentActor.h"
#include "story/actors/model/IActor.h"
#include "story/engine/resources/LocalizableResourceLoader.h"

namespace pf {
class RenderTexture;
class Scene;
class Texture;
class VideoClip;
class VideoPlayer;
} // namespace pf

namespace Kestrova {

class TransitionalSpriteRenderer;

// What the two classes share: the renderer, the stored appearance and
// visibility, and the untinted picture.
class LiveBackground : public ComponentActor, public IBackgroundActor {
public:
    LiveBackground(const std::string& id, const BackgroundMetadata& metadata);
    ~LiveBackground() override;

    std::string Appearance() const override { return appearance_; }
    void SetAppearance(const std::string& appearance) override;
    bool IsVisible() const override { return isVisible_; }
    void SetIsVisible(bool isVisible) override { SetVisibility(isVisible); }

    TransitionalSpriteRenderer* SpriteRenderer() const;

    pf::Task<void> ChangeAppearanceAsync(std::string appearance, float duration,
                                         EasingType easingType = EasingType::Linear) override;
    pf::Task<void> ChangeVisibilityAsync(bool isVisible, float duration,
                                         EasingType easingType = EasingType::Linear) override;
    pf::Task<void> TransitionAppearanceAsync(std::string appearance, float duration,
                                             EasingType easingType = EasingType::Linear,
                                             std::optional<TransitionType> transitionType = std::nullopt,
                                             std::optional<pf::Vector4> transitionParams = std::nullopt,
                                             pf::Texture2D* customDissolveTexture = nullptr) override;

protected:
    // The texture the named content renders into, loading it when needed.
    virtual pf::Task<pf::Texture*> PrepareContentAsync(std::string name) = 0;
    void SetVisibility(bool isVisible);

    pf::Color GetBehaviourTintColor() const override;
    void SetBehaviourTintColor(pf::Color tintColor) override;

    // The shared render-target size: the reference resolution, truncated.
    static void ReferenceTextureSize(int& width, int& height);
    static pf::RenderTexture* CreateContentTexture(int width, int height);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

private:
    pf::Ref<TransitionalSpriteRenderer> spriteRenderer_;
    std::string appearance_;
    bool isVisible_ = false;
};

class SceneBackground : public LiveBackground {
public:
    static constexpr const char* FullTypeName = "Kestrova.SceneBackground";
    static constexpr const char* pathPrefix = "Assets/Scenes/";
    static constexpr int rootPadding = 1000;

    SceneBackground(const std::string& id, const BackgroundMetadata& metadata);
    ~SceneBackground() override;

    pf::Task<void> HoldResourcesAsync(const void* holder, std::string appearance) override;
    void Dispose() override;

    // The class's kept content, for the view and tests.
    static int LoadedSceneCount();
    static pf::SceneObject* LoadedSceneRoot(const std::string& name);
    static pf::RenderTexture* LoadedSceneTexture(const std::string& name);
    static int LiveActorCount();

protected:
    pf::Task<pf::Texture*> PrepareContentAsync(std::string name) override;

private:
    void LetGo();
    bool counted_ = true;
};

class VideoBackground : public LiveBackground {
public:
    static constexpr const char* FullTypeName = "Kestrova.VideoBackground";

    VideoBackground(const std::string& id, const BackgroundMetadata& metadata);
    ~VideoBackground() override;

    pf::Task<void> HoldResourcesAsync(const void* holder, std::string appearance) override;
    void Dispose() override;

    LocalizableResourceLoader<pf::VideoClip>& VideoLoader() const { return *videoLoader_; }

    static int PreparedVideoCount();
    static pf::VideoPlayer* PreparedVideoPlayer(const std::string& name);
    static int LiveActorCount();

protected:
    pf::Task<pf::Texture*> PrepareContentAsync(std::string name) override;

private:
    void LetGo();
    std::unique_ptr<LocalizableResourceLoader<pf::VideoClip>> videoLoader_;
    // The key this actor holds its clips under.
    std::shared_ptr<const int> holder_ = std::make_shared<const int>(0);
    bool counted_ = true;
};

} // namespace Kestrova
