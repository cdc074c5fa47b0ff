/*
 * Shows one picture per actor and changes it in two ways: ChangeAppearanceAsync swaps the texture
 * on the renderer, and ChangeVisibilityAsync fades its opacity. The displayed texture comes from
 * the two dw roles, while the appearance loader serves the default appearance and the hold and
 * release calls. Coroutines such as ChangeAppearanceAsync copy the shared alive_ flag before they
 * wait and test it before touching a member again, as the actor may be destroyed meanwhile.
 */
#include "story/actors/pictures/SpriteActor.h"

#include <vector>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "story/actors/pictures/StoryPictureNames.h"
#include "story/actors/pictures/TransitionalSpriteRenderer.h"
#include "story/engine/Engine.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"

namespace Kestrova {

namespace {

bool IsBlankAppearance(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// The length test comes first because the subtraction would wrap around for a shorter text. For
// "Poses/Default" and "Default" the comparison starts at 13 - 7 = 6.
bool SpriteAppearanceEndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

// A virtual method called from this constructor runs SpriteActor's own version, because no derived
// part exists yet; an override of ConstructAppearanceLoader or SetVisibility is not reached from
// here.
SpriteActor::SpriteActor(const std::string& id, const OrthoActorMetadata& metadata) : ComponentActor(id, metadata) {
    appearanceLoader_ = ConstructAppearanceLoader(metadata);
    if (pf::SceneObject* object = SceneObject()) spriteRenderer_ = object->AddComponent<TransitionalSpriteRenderer>();
    if (TransitionalSpriteRenderer* renderer = SpriteRenderer()) {
        renderer->SetPivot(metadata.Pivot);
        renderer->SetPixelsPerUnit(metadata.PixelsPerUnit);
    }
    SetVisibility(false);
}

// The flag is cleared before the tweens are completed, so that a change resumed by their
// completion finds the actor gone and ends.
SpriteActor::~SpriteActor() {
    *alive_ = false;
    if (TransitionalSpriteRenderer* renderer = SpriteRenderer()) renderer->CompleteRunningTweens();
}

TransitionalSpriteRenderer* SpriteActor::SpriteRenderer() const { return spriteRenderer_.Get(); }

std::unique_ptr<LocalizableResourceLoader<pf::Texture2D>>
SpriteActor::ConstructAppearanceLoader(const OrthoActorMetadata& metadata) {
    ProviderList providers;
    const std::vector<ResourceProviderManager*> managers = Engine::GetAllServices<ResourceProviderManager>();
    // Without a provider manager the list stays empty, and without a localization service the
    // loader gets null. The prefix Characters and the id Kay give Characters/Kay.
    if (!managers.empty()) providers = managers.front()->GetProviderList(metadata.LoaderConfiguration.ProviderTypes);
    const std::vector<LocalizationManager*> localizations = Engine::GetAllServices<LocalizationManager>();
    return std::make_unique<LocalizableResourceLoader<pf::Texture2D>>(
        std::move(providers), localizations.empty() ? nullptr : localizations.front(),
        metadata.LoaderConfiguration.PathPrefix + "/" + Id());
}

void SpriteActor::SetAppearance(const std::string& appearance) {
    AsyncExtensions::WrapAsync(ChangeAppearanceAsync(appearance, 0, EasingType::Linear));
}

void SpriteActor::SetVisibility(bool isVisible) {
    AsyncExtensions::WrapAsync(ChangeVisibilityAsync(isVisible, 0, EasingType::Linear));
}

pf::Task<void> SpriteActor::ChangeAppearanceAsync(std::string appearance, float duration, EasingType easingType) {
    const std::string previous = appearance_;
    // Stored before the wait, so Appearance() reports the new name while the blend still runs, and
    // also when there is no renderer.
    appearance_ = appearance;

    const pf::SceneObject* object = SceneObject();
    const std::string objectName = object ? object->Name() : Id();
    std::string textureName;
    if (auto* names = dw::RoleOf<dw::StoryPictureNames>()) textureName = names->TextureNameFor(objectName, appearance);
    pf::Texture2D* texture = nullptr;
    if (auto* resources = dw::RoleOf<dw::CoreResources>()) texture = resources->LoadTexture2D(textureName, true);

    if (texture) {
        ZuLogger::DebugBlue("[SpriteActor] Texture Name ::: {0}", texture->Name());
    } else {
        ZuLogger::DebugRed("[SpriteActor]Texture is Null. Init WhitTexture");
        texture = pf::Texture2D::WhiteTexture();
    }
    auto resource = std::make_shared<Resource>(std::string(), texture, std::weak_ptr<IResourceProvider>());
    resource->Hold(holder_);

    TransitionalSpriteRenderer* renderer = SpriteRenderer();
    if (!renderer) co_return;
    const std::shared_ptr<bool> alive = alive_;
    co_await renderer->TransitionToAsync(texture, duration, easingType);
    // The flag has to be read before appearance_, which belongs to the actor. If a change from A
    // to B is followed by one back to A during the blend, the first finds previous equal to
    // appearance_ and leaves A held.
    if (!*alive || previous == appearance_) co_return;
    if (TypedResource<pf::Texture2D> old = appearanceLoader_->GetLoadedOrNull(previous); old.IsValid()) {
        old->Release(OwnHolder(), true);
    }
}

pf::Task<void> SpriteActor::ChangeVisibilityAsync(bool isVisible, float duration, EasingType easingType) {
    const std::shared_ptr<bool> alive = alive_;
    // A hidden actor with a blank appearance and no default loaded is given a texture before it
    // fades in. isVisible_ turns true only after that, so tints set meanwhile keep the current
    // opacity.
    if (isVisible && !isVisible_ && IsBlankAppearance(appearance_) && !defaultAppearance_.IsValid()) {
        co_await ChangeAppearanceAsync(std::string(), 0, EasingType::Linear);
        if (!*alive) co_return;
    }
    isVisible_ = isVisible;
    TransitionalSpriteRenderer* renderer = SpriteRenderer();
    if (!renderer) co_return;
    // The fade ends at the tint's alpha rather than at 1: a tint alpha of 0.5 shows the actor at
    // opacity 0.5.
    co_await renderer->FadeToAsync(isVisible ? TintColor().a : 0.0f, duration, easingType);
}

pf::Color SpriteActor::GetBehaviourTintColor() const {
    const TransitionalSpriteRenderer* renderer = SpriteRenderer();
    return renderer ? renderer->TintColor() : TintColor();
}

void SpriteActor::SetBehaviourTintColor(pf::Color tintColor) {
    TransitionalSpriteRenderer* renderer = SpriteRenderer();
    if (!renderer) return;
    // During a fade-out isVisible_ is already false, so a tint with alpha 1 arriving at opacity
    // 0.4 keeps 0.4 and does not flash the actor.
    if (!isVisible_) tintColor.a = renderer->Opacity();
    renderer->SetTintColor(tintColor);
}

pf::Task<TypedResource<pf::Texture2D>> SpriteActor::LoadAppearanceAsync(std::string appearance) {
    TypedResource<pf::Texture2D> texture = co_await appearanceLoader_->LoadAsync(appearance);
    if (texture.IsValid()) {
        ApplyTextureSettings(texture.Object());
        co_return texture;
    }
    ZuLogger::LogWarning("Failed to load '" + appearance + "' appearance texture for `" + Id() +
                         "` sprite actor: the resource is not found.");
    co_return TypedResource<pf::Texture2D>();
}

pf::Task<std::optional<std::string>> SpriteActor::LocateDefaultAppearanceAsync() {
    std::vector<std::string> paths = co_await appearanceLoader_->LocateAsync(std::string());
    const std::string prefix = appearanceLoader_->PathPrefix + "/";
    for (std::string& path : paths) {
        // After an erase the following text has moved to the same index, so the search goes on
        // from there. It ends because the prefix holds at least the slash and each erase shortens
        // the path.
        for (auto at = path.find(prefix); at != std::string::npos; at = path.find(prefix, at))
            path.erase(at, prefix.size());
    }
    // For the id Kay, the paths Happy, Default and Poses/Kay give Poses/Kay; without the last one
    // the result is Default.
    for (const std::string& path : paths) {
        if (SpriteAppearanceEndsWith(path, Id())) co_return path;
    }
    for (const std::string& path : paths) {
        if (SpriteAppearanceEndsWith(path, "Default")) co_return path;
    }
    if (!paths.empty()) co_return paths.front();
    co_return std::nullopt;
}

pf::Task<TypedResource<pf::Texture2D>> SpriteActor::LoadDefaultAppearanceAsync() {
    if (defaultAppearance_.IsValid()) co_return defaultAppearance_;
    const std::shared_ptr<bool> alive = alive_;
    const std::optional<std::string> path = co_await LocateDefaultAppearanceAsync();
    if (!*alive) co_return TypedResource<pf::Texture2D>();
    TypedResource<pf::Texture2D> loaded;
    if (path) {
        loaded = co_await appearanceLoader_->LoadAsync(*path);
        if (!*alive) co_return loaded;
    } else {
        loaded = TypedResource<pf::Texture2D>(std::make_shared<Resource>(std::string(), pf::Texture2D::WhiteTexture(),
                                                                         std::weak_ptr<IResourceProvider>()));
    }
    // A located path that fails to load stores an invalid resource here, so the next call tries
    // again.
    defaultAppearance_ = loaded;
    ApplyTextureSettings(loaded.Object());
    TransitionalSpriteRenderer* renderer = SpriteRenderer();
    // A picture already on the renderer is not replaced by a default that arrives later.
    if (renderer && !renderer->MainTexture() && loaded.Object()) renderer->SetMainTexture(loaded.Object());
    co_return defaultAppearance_;
}

// Clamping keeps the edges of the picture from blending with the opposite side when the texture is
// filtered.
void SpriteActor::ApplyTextureSettings(pf::Texture* texture) {
    if (texture && texture->WrapMode() != pf::TextureWrapMode::Clamp) texture->SetWrapMode(pf::TextureWrapMode::Clamp);
}

// The aliasing constructor pairs ownership of holder_ with the caller's address, so get() gives
// the key back while the caller's object is neither owned nor kept alive.
std::shared_ptr<const void> SpriteActor::HolderFor(const void* holder) const {
    // Shares the actor's lifetime and answers to the caller's key.
    return std::shared_ptr<const void>(holder_, holder);
}

pf::Task<void> SpriteActor::HoldResourcesAsync(const void* holder, std::string appearance) {
    const std::shared_ptr<bool> alive = alive_;
    if (appearance.empty()) {
        TypedResource<pf::Texture2D> fallback = co_await LoadDefaultAppearanceAsync();
        if (*alive && fallback.IsValid()) fallback->Hold(HolderFor(holder));
        co_return;
    }
    TypedResource<pf::Texture2D> resource = co_await appearanceLoader_->LoadAsync(appearance);
    if (*alive && resource.IsValid()) resource->Hold(HolderFor(holder));
}

void SpriteActor::ReleaseResources(const void* holder, const std::string& appearance) {
    if (appearance.empty()) return;
    if (TypedResource<pf::Texture2D> resource = appearanceLoader_->GetLoadedOrNull(appearance); resource) {
        resource->Release(holder, true);
    }
}

void SpriteActor::Dispose() {
    ComponentActor::Dispose();
    // Only the actor's own holds are dropped; a texture that another holder has taken keeps that
    // hold.
    for (const TypedResource<pf::Texture2D>& resource : appearanceLoader_->GetAllLoaded()) {
        resource->Release(OwnHolder(), true);
    }
}

} // namespace Kestrova
