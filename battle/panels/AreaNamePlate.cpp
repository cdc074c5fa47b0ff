/*
 * Fits an area's name plate to its text: the name's measured half-width sets how far the back
 * grows on each side, and that same amount moves the marks left and later scales the name's own
 * shift.
 */
#include "battle/panels/AreaNamePlate.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tools.h"

AreaNamePlate AreaNamePlate::Fit(pf::ui::Label* name, pf::ui::Sprite* back, pf::ui::Sprite* warningBack,
                                 pf::ui::Sprite* redEffect, pf::Transform* ban, pf::Transform* warningIcon) {
    AreaNamePlate plate;
    if (!name) return plate;
    // Measured also while the map is still hidden.
    const float halfWidth = pf::ui::Tools::CalculateRelativeWidgetBounds(name->gameObject()->transform(), true).Extents().x;
    if (halfWidth <= 50.f) return plate;
    // The fraction is cut first: a half-width of 70.6 gives 70 - 40 = 30, so a back 100 wide
    // becomes 160 and the marks move 30 to the left.
    plate.panelAppend = static_cast<int>(halfWidth) - 40;
    if (back) {
        back->SetWidth(back->Width() + 2 * plate.panelAppend);
        for (pf::ui::Sprite* follower : {warningBack, redEffect})
            if (follower) follower->SetDimensions(back->Width(), back->Height());
    }
    plate.namePosition = name->gameObject()->transform()->LocalPosition();
    for (pf::Transform* mark : {ban, warningIcon}) {
        if (!mark) continue;
        const pf::Vector3 at = mark->LocalPosition();
        mark->SetLocalPosition(pf::Vector3(at.x - static_cast<float>(plate.panelAppend), at.y, 0.f));
    }
    return plate;
}

pf::Vector3 AreaNamePlate::NamePosition(bool marked) const {
    if (!marked) return namePosition;
    return pf::Vector3(namePosition.x + 0.3f * static_cast<float>(panelAppend), namePosition.y, 0.f);
}
