/*
 * Measures the targets afresh each frame and writes the sum, with margins, fixed sides and minimum
 * height applied, to the sprite as its size.
 */
#include "ui/studio/OvikTableBackGround.h"

#include "platform/engine/Bounds.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tools.h"

void OvikTableBackGround::Update() {
    // Only an empty list leaves the sprite as it is. A list whose targets are all destroyed
    // measures 0 by 0.
    if (target.empty()) return;
    float width = 0.f;
    float height = 0.f;
    for (const auto& t : target) {
        // A target destroyed since the editor set it adds nothing.
        pf::SceneObject* go = t.Get();
        if (!go) continue;
        const pf::Bounds b = pf::ui::Tools::CalculateRelativeWidgetBounds(go->transform());
        // Both axes are summed, however the targets are arranged: 100x20 and 80x30 give 180x50.
        width += b.Size().x;
        height += b.Size().y;
    }
    pf::ui::Sprite* bg = bgSprite.Get();
    if (!bg) return;
    // The cast drops the fraction: margin 10 and width 180.7 give 190.
    const int w = fixedX != 0 ? fixedX : static_cast<int>(float(marginX) + width);
    int h = fixedY != 0 ? fixedY : static_cast<int>(float(marginY) + height);
    // Applies to a fixed height too: fixedY 40 with minSizeY 60 gives 60.
    if (minSizeY != 0 && h < minSizeY) h = minSizeY;
    bg->SetDimensions(w, h);
}

void OvikTableBackGround::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    for (auto& t : target) pf::RemapClonedRef(t, remap);
    pf::RemapClonedRef(bgSprite, remap);
}
