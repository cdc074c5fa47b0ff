#pragma once
// The CG gallery: every CG picture its sources hold, in a paged grid of
// slots (named "CG_<local path>"), each showing its picture once its unlockable item ("CG/<local
// path>") is unlocked and a lock picture until then; a click on an
// unlocked slot shows the picture full screen. Pictures are held only
// while the gallery is visible.
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/RawImage.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Event.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/ScriptableControls.h"
#include "story/actors/ui/ScriptableGrid.h"
#include "story/engine/resources/LocalizableResourceLoader.h"
#include "story/engine/resources/ResourceLoaderConfiguration.h"

namespace Kestrova {

class UnlockableManager;

class CGGalleryGridSlot : public KestroCommon::ScriptableGridSlot {
public:
    static constexpr const char* FullTypeName = "Kestrova.CGGalleryGridSlot";
    using TextureLoader = LocalizableResourceLoader<pf::Texture2D>;

    CGGalleryGridSlot() = default;
    CGGalleryGridSlot(const CGGalleryGridSlot& other);

    pf::Ref<pf::canvas::RawImage> thumbnailImage;
    pf::Ref<pf::Texture> lockedTexture;
    pf::Ref<pf::Texture> loadingTexture;
    std::string textureLocalPath;
    std::shared_ptr<TextureLoader> textureLoader;

    const std::string& UnlockableId() const { return Id; }
    // The picture (none when the source has none); the thumbnail shows it
    // when the item is unlocked, the lock picture otherwise.
    pf::Task<pf::Texture2D*> LoadCGTextureAsync();
    void UnloadCGTexture();

    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

    class Constructor {
    public:
        Constructor(const CGGalleryGridSlot* prototype, std::string unlockableId, std::string localPath,
                    std::shared_ptr<TextureLoader> loader, OnClicked onClicked);
        CGGalleryGridSlot* ConstructedSlot = nullptr;
    };

protected:
    void OnCreate() override;
};

class CGGalleryGrid : public KestroCommon::ScriptableGrid<CGGalleryGridSlot> {
public:
    static constexpr const char* FullTypeName = "Kestrova.CGGalleryGrid";
};

class CGGalleryPanel : public KestroCommon::ScriptableUIBehaviour, public ICGGalleryUI {
public:
    static constexpr const char* FullTypeName = "Kestrova.CGGalleryPanel";

    CGGalleryPanel();
    CGGalleryPanel(const CGGalleryPanel& other);

    std::string unlockableIdPrefix = "CG";
    std::vector<ResourceLoaderConfiguration> cgSources;
    pf::Ref<KestroCommon::ScriptableButton> viewerPanel;
    pf::Ref<pf::canvas::RawImage> viewerImage;
    pf::Ref<CGGalleryGrid> grid;

    int CGCount() const override { return grid ? grid->SlotCount() : 0; }
    pf::Task<void> InitializeAsync() override;
    pf::Task<void> HandleSlotClicked(std::string slotId);
    // Every slot's picture, in grid order, one after the other.
    pf::Task<void> LoadAllTexturesAsync();

    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnRemove() override;

private:
    void HandleVisibilityChanged(bool visible);
    void HideViewer();
    void Unsubscribe();

    UnlockableManager* unlockables_ = nullptr;
    bool subscribed_ = false;
    pf::EventToken visibilityToken_{}, viewerToken_{}, cancelToken_{};
    pf::Ref<KestroCommon::ScriptableButton> subscribedViewer_;
};

class CGGalleryReturnButton : public KestroCommon::ScriptableButton {
public:
    static constexpr const char* FullTypeName = "Kestrova.CGGalleryReturnButton";
    // Managed text of "UICGGallery".
    static std::string LabelText;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnButtonClick() override;

private:
    void WriteLabel();
    pf::Ref<CGGalleryPanel> gallery_;
    bool subscribed_ = false;
    pf::EventToken localeToken_{};
};

} // namespace Kestrova
