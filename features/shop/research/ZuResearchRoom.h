#pragma once
// What the research room (L_Technology) is to the draw tabs that hang on it:
// the tabs ask it to show them (it refreshes the products and the draw
// notices first when it must, then fills them), borrow its spinner and its
// promotion-image loader, and open its chance and preview popups for their
// draw kind. The room plays this role; a tab finds it as its screen (or, for
// the shared panel, as the screen above it) and does without it when the
// screen is another.
#include "core/ui/ZuUITypes.h"
#include "data/records/ProductTableRecords.h"

class ZuTextureLoader;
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
};
