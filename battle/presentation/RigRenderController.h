#pragma once
// The render controller of an animated lobby icon's rig (the matching
// strip's), as lobby views in ui/ reach it: dw::IRigRenderController, found
// among the components of the icon's object.
//
// - It drives the rig (pf::rig::RigModel) set on the template, else the one
//   on its own object, else the first one below it, looked up when first
//   needed so the order the components wake in does not matter.
// - Without a rig each call logs a warning naming the object and does
//   nothing.
#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::rig {
class RigModel;
}

class RigRenderController : public pf::ScriptBehaviour, public dw::IRigRenderController {
public:
    // The rig's drawables sort from that order, back to front by their place
    // in its draw list.
    void SetBackToFrontSorting(int sortingOrder) override;
    // Releases the render textures of the rig's masks.
    void ReleaseMaskTexture() override;

    pf::rig::RigModel* p_rig();

    pf::Ref<pf::rig::RigModel> rig;
};
