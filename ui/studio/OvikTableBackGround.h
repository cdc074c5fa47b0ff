#pragma once
// Keeps a background sprite sized to the widgets of a set of target
// objects, every frame: the summed widths and heights of each target's
// widget bounds plus the margins, or the fixed sides when they are not 0,
// and at least minSizeY high when that is not 0.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Sprite;
}

class OvikTableBackGround : public pf::ScriptBehaviour {
public:
    std::vector<pf::Ref<pf::SceneObject>> target;
    pf::Ref<pf::ui::Sprite> bgSprite;
    int marginX = 0;
    int marginY = 0;
    int minSizeY = 0;
    int fixedX = 0;
    int fixedY = 0;

    void Update() override;
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;
};
