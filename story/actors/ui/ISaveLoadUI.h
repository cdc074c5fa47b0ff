#pragma once
// The kind of the save-and-load menu, as the camera hides it for the
// thumbnails. For now it carries only what that needs: Hide, which managed
// UIs do not declare yet; the menu itself and its presentation modes come
// with the save and load panels.
#include "story/engine/ActorServices.h"

namespace Kestrova {

class ISaveLoadUI : public virtual IManagedUI {
public:
    virtual void Hide() = 0;
};

} // namespace Kestrova
