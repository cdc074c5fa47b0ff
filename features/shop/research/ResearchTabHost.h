#pragma once
// What the research room is to the draw tabs that live in it: the tab asks
// the room to show it (the room refreshes the products and draw notices
// first when it has none, and selects the tab), to show or hide the room's
// spinner, and to load a notice's promotion picture through the room's
// texture loader. A tab finds it on its screen; a tab shown on a screen that
// is no research room fills itself without these.
#include <functional>
#include <string>

#include "core/ui/ZuUITypes.h"

namespace pf {
class Texture;
}

class ResearchTabHost {
public:
    virtual ~ResearchTabHost() = default;
    virtual void RequestShow(ZuE_UI_PART part) = 0;
    virtual void ShowSpinner(bool show, float delay) = 0;
    // The picture of a promotion image record (locale, image name, hash);
    // `done` may get none after a failed download.
    virtual void LoadPromotionTexture(const std::string& locale, const std::string& imageName,
                                      const std::string& imageHash, std::function<void(pf::Texture*)> done) = 0;
};
