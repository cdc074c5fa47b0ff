#pragma once
// What the research room (L_Technology) is to the draw tabs that hang on it:
// the tabs ask it to show them (it refreshes the products and the draw
// notices first when it must, then fills them), borrow its spinner and its
// promotion-image loader, and open its chance and preview popups for their
// draw kind. The room plays this role; a tab finds it as its screen (or, for
// the shared panel, as the screen above it) and does without it when the
// screen is another.
#include <functional>

#include "core/ui/ZuTextureLoader.h"
#include "core/ui/ZuUITypes.h"
#include "data/records/ProductTableRecords.h"

namespace pf {
class ScriptBehaviour;
class Texture;
} // namespace pf

class ZuUIRotateControl;

class ZuResearchRoom {
public:
    virtual ~ZuResearchRoom() = default;
    // Shows the tab of the part, its data refreshed first when needed.
    virtual void RequestShow(ZuE_UI_PART part) = 0;
    // None when the room holds none.
    virtual ZuUIRotateControl* p_rotateControl() const = 0;
    virtual ZuTextureLoader* p_textureLoader() const = 0;
    virtual void OpenGachaInfo(Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType) = 0;
    virtual void OpenGachaPreview(Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType) = 0;

    // The room's spinner shown or hidden after `delay`; nothing without one.
    void ShowSpinner(bool show, float delay) const;
    // A promotion picture through the room's texture loader, run as a
    // routine of `owner` (so it ends with the tab); `done` may get none
    // after a failed download, and is never called without a loader.
    void LoadPromotionTexture(pf::ScriptBehaviour& owner, ZuTextureLoader::TextureInfo info,
                              std::function<void(pf::Texture*)> done) const;
};
