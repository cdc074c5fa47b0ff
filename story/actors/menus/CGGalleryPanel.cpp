/*
 * Fills a grid with a slot for each picture its resource loaders locate, loads the textures when
 * the panel becomes visible and shows an unlocked picture in a viewer. InitializeAsync builds the
 * slots, and those of one source share its loader. A slot's id is also its unlockable id, which
 * decides between the picture and the locked texture. Event handlers are held from OnShow to
 * OnHide or OnRemove, and the return button hides the panel above it.
 */
#include "story/actors/menus/CGGalleryPanel.h"

#include "platform/canvas/Text.h"
#include "platform/engine/SceneObject.h"
#include "story/engine/Engine.h"
#include "story/engine/common/ObjectUtils.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/unlockables/UnlockableManager.h"

namespace Kestrova {

// Shared by all return buttons and read only in WriteLabel, so a changed text appears when a
// button is created or the locale changes.
std::string CGGalleryReturnButton::LabelText = "RETURN";

// --- the slot ---

CGGalleryGridSlot::CGGalleryGridSlot(const CGGalleryGridSlot& other)
    : ScriptableGridSlot(other), thumbnailImage(other.thumbnailImage), lockedTexture(other.lockedTexture),
      loadingTexture(other.loadingTexture), textureLocalPath(other.textureLocalPath),
      textureLoader(other.textureLoader) {}

void CGGalleryGridSlot::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    ScriptableGridSlot::RemapClonedReferences(remap);
    // A cloned slot must draw on its own image instead of the prototype's. The textures are not
    // remapped and stay shared.
    pf::RemapClonedRef(thumbnailImage, remap);
}

CGGalleryGridSlot::Constructor::Constructor(const CGGalleryGridSlot* prototype, std::string unlockableId,
                                            std::string localPath, std::shared_ptr<TextureLoader> loader,
                                            OnClicked onClicked) {
    KestroCommon::ScriptableGridSlot::Constructor<CGGalleryGridSlot> made(prototype, unlockableId, std::move(onClicked));
    ConstructedSlot = made.ConstructedSlot;
    if (!ConstructedSlot) return;
    std::string objectName = unlockableId;
    // An id's "/" would read as a path step in the names of objects.
    for (char& c : objectName)
        if (c == '/') c = '_';
    ConstructedSlot->gameObject()->SetName(objectName);
    ConstructedSlot->textureLoader = std::move(loader);
    ConstructedSlot->textureLocalPath = std::move(localPath);
    if (ConstructedSlot->thumbnailImage) ConstructedSlot->thumbnailImage->SetTexture(ConstructedSlot->loadingTexture.Get());
}

void CGGalleryGridSlot::OnCreate() {
    ScriptableGridSlot::OnCreate();
    using Required = ObjectUtils::Required;
    // loadingTexture is not required: without it the thumbnail is given a null texture while
    // loading.
    ObjectUtils::AssertRequiredObjects(this, {Required::Of(thumbnailImage), Required::Of(lockedTexture)});
}

// The texture is returned even when the item is locked; only the thumbnail changes to
// lockedTexture. A caller that displays the result has to check the unlock itself, as
// HandleSlotClicked does.
pf::Task<pf::Texture2D*> CGGalleryGridSlot::LoadCGTextureAsync() {
    if (!textureLoader) co_return nullptr;
    pf::Ref<CGGalleryGridSlot> self(this);
    // This copy keeps the loader alive through the wait even if the slot is destroyed meanwhile.
    std::shared_ptr<TextureLoader> loader = textureLoader;
    pf::Texture2D* texture = nullptr;
    // A texture already loaded skips the placeholder and the wait.
    if (loader->IsLoaded(textureLocalPath)) {
        texture = loader->GetLoadedOrNull(textureLocalPath).Object();
    } else {
        if (thumbnailImage) thumbnailImage->SetTexture(loadingTexture.Get());
        pf::Task<TypedResource<pf::Texture2D>> loading = loader->LoadAsync(textureLocalPath);
        TypedResource<pf::Texture2D> resource = co_await loading;
        texture = resource.Object();
    }
    // With the slot gone, the thumbnail and id can no longer be used, but the caller still gets
    // the texture.
    if (!self) co_return texture;
    auto* unlockables = Engine::GetService<UnlockableManager>();
    // Asked after the wait, so an item unlocked during loading shows its picture. Without the
    // service it counts as locked.
    const bool unlocked = unlockables && unlockables->ItemUnlocked(Id);
    if (thumbnailImage)
        thumbnailImage->SetTexture(unlocked ? static_cast<pf::Texture*>(texture) : lockedTexture.Get());
    co_return texture;
}

void CGGalleryGridSlot::UnloadCGTexture() {
    if (textureLoader) textureLoader->Unload(textureLocalPath);
    // The thumbnail goes back to the placeholder so that it does not keep showing a texture this
    // slot has released.
    if (thumbnailImage) thumbnailImage->SetTexture(loadingTexture.Get());
}

// --- the panel ---

CGGalleryPanel::CGGalleryPanel() {
    isVisibleOnCreate = false;
    cgSources = {ResourceLoaderConfiguration{"Unlockables/CG"},
                 ResourceLoaderConfiguration{"Backgrounds/MainBackground/CG"}};
}

// The service pointer and the subscription state are not copied; a clone gets them through its own
// OnCreate and OnShow.
CGGalleryPanel::CGGalleryPanel(const CGGalleryPanel& other)
    : ScriptableUIBehaviour(other), unlockableIdPrefix(other.unlockableIdPrefix), cgSources(other.cgSources),
      viewerPanel(other.viewerPanel), viewerImage(other.viewerImage), grid(other.grid) {}

void CGGalleryPanel::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    ScriptableUIBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(viewerPanel, remap);
    pf::RemapClonedRef(viewerImage, remap);
    pf::RemapClonedRef(grid, remap);
}

void CGGalleryPanel::OnCreate() {
    ScriptableUIBehaviour::OnCreate();
    using Required = ObjectUtils::Required;
    ObjectUtils::AssertRequiredObjects(this, {Required::Of(viewerPanel), Required::Of(viewerImage), Required::Of(grid)});
    unlockables_ = Engine::GetService<UnlockableManager>();
}

pf::Task<void> CGGalleryPanel::InitializeAsync() {
    auto* providers = Engine::GetService<ResourceProviderManager>();
    auto* localization = Engine::GetService<LocalizationManager>();
    if (!providers || !grid) co_return;
    pf::Ref<CGGalleryPanel> self(this);
    for (const ResourceLoaderConfiguration& source : cgSources) {
        auto loader = std::make_shared<CGGalleryGridSlot::TextureLoader>(source, *providers, localization);
        pf::Task<std::vector<std::string>> locating = loader->LocateAsync();
        const std::vector<std::string> located = co_await locating;
        // The panel or its grid may have gone while the paths were being located.
        if (!self || !grid) co_return;
        for (const std::string& path : located) {
            const std::string localPath = loader->BuildLocalPath(path).value_or(path);
            // With prefix "CG" and local path "Beach" the id is "CG/Beach". The source is not part
            // of it, so equal local paths from two sources collide.
            const std::string id = unlockableIdPrefix + "/" + localPath;
            // On a collision the source listed first in cgSources wins, and a second run adds no
            // slot twice.
            if (grid->SlotExists(id)) continue;
            CGGalleryGridSlot::Constructor made(grid->SlotPrototype(), id, localPath, loader,
                                                [this](const std::string& slotId) { HandleSlotClicked(slotId).Forget(); });
            grid->AddSlot(made.ConstructedSlot);
        }
    }
}

void CGGalleryPanel::OnShow() {
    ScriptableUIBehaviour::OnShow();
    // A repeated show must not add the handlers again, as their first tokens would be overwritten
    // and could not be removed.
    if (subscribed_) return;
    visibilityToken_ = OnVisibilityChanged.Add([this](bool visible) { HandleVisibilityChanged(visible); });
    if (viewerPanel) {
        // Remembers which viewer holds the token, so that Unsubscribe removes it there even if
        // viewerPanel has changed since.
        subscribedViewer_ = viewerPanel;
        viewerToken_ = viewerPanel->OnButtonClicked.Add([this] { HideViewer(); });
    }
    if (auto* input = Engine::GetService<InputManager>()) {
        if (InputSampler* cancel = input->Cancel()) cancelToken_ = cancel->OnStart.Add([this] { HideViewer(); });
    }
    subscribed_ = true;
}

void CGGalleryPanel::OnHide() {
    ScriptableUIBehaviour::OnHide();
    Unsubscribe();
}

void CGGalleryPanel::OnRemove() {
    // Handles a panel removed while still shown: the handlers capture this object and must not
    // outlive it. After an earlier OnHide the flag makes this do nothing.
    Unsubscribe();
    ScriptableUIBehaviour::OnRemove();
}

void CGGalleryPanel::Unsubscribe() {
    if (!subscribed_) return;
    OnVisibilityChanged.Remove(visibilityToken_);
    if (subscribedViewer_) subscribedViewer_->OnButtonClicked.Remove(viewerToken_);
    subscribedViewer_.Reset();
    if (auto* input = Engine::GetService<InputManager>()) {
        if (InputSampler* cancel = input->Cancel()) cancel->OnStart.Remove(cancelToken_);
    }
    subscribed_ = false;
}

void CGGalleryPanel::HideViewer() {
    if (viewerPanel) viewerPanel->Hide();
}

void CGGalleryPanel::HandleVisibilityChanged(bool visible) {
    if (visible) {
        // Started without waiting, so the panel is visible while its thumbnails fill in.
        LoadAllTexturesAsync().Forget();
        return;
    }
    if (!grid) return;
    for (CGGalleryGridSlot* slot : grid->GetAllSlots()) slot->UnloadCGTexture();
}

pf::Task<void> CGGalleryPanel::LoadAllTexturesAsync() {
    if (!grid) co_return;
    // Slots may be removed during the waits, so they are held by references that can be tested.
    // After the first wait only this local list is used, never a member of the panel.
    std::vector<pf::Ref<CGGalleryGridSlot>> slots;
    for (CGGalleryGridSlot* slot : grid->GetAllSlots()) slots.emplace_back(slot);
    for (const pf::Ref<CGGalleryGridSlot>& slot : slots) {
        if (!slot) continue;
        pf::Task<pf::Texture2D*> loading = slot->LoadCGTextureAsync();
        // Awaited inside the loop, so the textures load one after another in grid order.
        co_await loading;
    }
}

pf::Task<void> CGGalleryPanel::HandleSlotClicked(std::string slotId) {
    // A click on a locked item does nothing.
    if (!unlockables_ || !unlockables_->ItemUnlocked(slotId) || !grid) co_return;
    pf::Ref<CGGalleryGridSlot> slot(grid->GetSlot(slotId));
    if (!slot) co_return;
    pf::Ref<CGGalleryPanel> self(this);
    pf::Task<pf::Texture2D*> loading = slot->LoadCGTextureAsync();
    pf::Texture2D* texture = co_await loading;
    if (!self) co_return;
    // The picture is set before the viewer is shown, so the viewer does not open on the previous
    // one.
    if (viewerImage) viewerImage->SetTexture(texture);
    if (viewerPanel) viewerPanel->Show();
}

// --- the return button ---

void CGGalleryReturnButton::OnCreate() {
    ScriptableButton::OnCreate();
    gallery_ = GetComponentInParent<CGGalleryPanel>(true);
    WriteLabel();
}

void CGGalleryReturnButton::OnShow() {
    ScriptableButton::OnShow();
    if (subscribed_) return;
    if (auto* localization = Engine::GetService<LocalizationManager>()) {
        localeToken_ = localization->OnLocaleChanged.Add([this](const std::string&) { WriteLabel(); });
        // Set only when the service was there, so a show without it leaves the next one free to
        // try again.
        subscribed_ = true;
    }
}

void CGGalleryReturnButton::OnHide() {
    ScriptableButton::OnHide();
    if (!subscribed_) return;
    if (auto* localization = Engine::GetService<LocalizationManager>()) localization->OnLocaleChanged.Remove(localeToken_);
    subscribed_ = false;
}

void CGGalleryReturnButton::WriteLabel() {
    if (auto* text = GetComponentInChildren<pf::canvas::Text>(true)) text->SetText(LabelText);
}

void CGGalleryReturnButton::OnButtonClick() {
    // The reference is empty if OnCreate found no panel above the button, and the click then does
    // nothing.
    if (CGGalleryPanel* gallery = gallery_.Get()) gallery->Hide();
}

} // namespace Kestrova
