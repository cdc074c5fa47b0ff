#pragma once
// The actor that shows one picture, its appearance, on a transitional sprite
// renderer on its own object. An appearance is turned into a game texture by
// the story resource converter (role dw::StoryPictureNames) and loaded through
// the game's resource manager (role dw::CoreResources); a name that gives no
// texture shows the plain white texture. The appearance loader (under
// "<metadata prefix>/<id>") serves the default appearance and the resources
// held ahead of a command.
//
// A sprite actor starts hidden (opacity 0) without a texture; the first
// texture it gets is shown without a blend. While it is hidden, tinting keeps
// its opacity, so only showing it reveals it.
//
// Decided:
// - Holders are keys: what a holder holds stays held until it is released
//   or the actor is gone, whichever comes first.
// - An appearance or visibility change still running when the actor is
//   removed ends without touching it.
#include <memory>
#include <optional>
#include <string>

#include "story/actors/model/ActorMetadata.h"
#include "story/actors/model/ComponentActor.h"
#include "story/engine/resources/LocalizableResourceLoader.h"
#include "story/engine/resources/Resource.h"

namespace pf {
class Texture2D;
}

namespace Kestrova {

class TransitionalSpriteRenderer;

class SpriteActor : public ComponentActor {
public:
    SpriteActor(const std::string& id, const OrthoActorMetadata& metadata);
    ~SpriteActor() override;

    std::string Appearance() const override { return appearance_; }
    void SetAppearance(const std::string& appearance) override;
    bool IsVisible() const override { return isVisible_; }
    void SetIsVisible(bool isVisible) override { SetVisibility(isVisible); }

    TransitionalSpriteRenderer* SpriteRenderer() const;
    LocalizableResourceLoader<pf::Texture2D>& AppearanceLoader() const { return *appearanceLoader_; }

    pf::Task<void> ChangeAppearanceAsync(std::string appearance, float duration,
                                         EasingType easingType = EasingType::Linear) override;
    pf::Task<void> ChangeVisibilityAsync(bool isVisible, float duration,
                                         EasingType easingType = EasingType::Linear) override;
    pf::Task<void> HoldResourcesAsync(const void* holder, std::string appearance) override;
    void ReleaseResources(const void* holder, const std::string& appearance) override;
    void Dispose() override;

    // The appearance through the appearance loader, clamped; none with a
    // warning when it does not load.
    virtual pf::Task<TypedResource<pf::Texture2D>> LoadAppearanceAsync(std::string appearance);
    // Loaded once: the located default, else the plain white texture; it
    // becomes the main texture of a renderer that has none.
    virtual pf::Task<TypedResource<pf::Texture2D>> LoadDefaultAppearanceAsync();
    // Among the textures under the loader's prefix, local paths: the first
    // ending in the id, else in "Default", else the first; none without any.
    virtual pf::Task<std::optional<std::string>> LocateDefaultAppearanceAsync();

protected:
    virtual std::unique_ptr<LocalizableResourceLoader<pf::Texture2D>>
    ConstructAppearanceLoader(const OrthoActorMetadata& metadata);
    // Fire-and-forget changes with duration 0.
    virtual void SetVisibility(bool isVisible);
    virtual void ApplyTextureSettings(pf::Texture* texture);

    pf::Color GetBehaviourTintColor() const override;
    void SetBehaviourTintColor(pf::Color tintColor) override;

    // The key this actor holds its own resources under.
    const void* OwnHolder() const { return holder_.get(); }

private:
    std::shared_ptr<const void> HolderFor(const void* holder) const;

    std::unique_ptr<LocalizableResourceLoader<pf::Texture2D>> appearanceLoader_;
    pf::Ref<TransitionalSpriteRenderer> spriteRenderer_;
    std::string appearance_;
    bool isVisible_ = false;
    TypedResource<pf::Texture2D> defaultAppearance_;
    // Lives as long as the actor: the holds made through it end with it.
    std::shared_ptr<const int> holder_ = std::make_shared<const int>(0);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Kestrova
