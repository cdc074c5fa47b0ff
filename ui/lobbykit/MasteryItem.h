#pragma once
// A weapon mastery icon of the character screens: the weapon type's icon,
// the name of the grade the familiarity reaches, and for a random mastery a
// tooltip button whose click opens the explanation of the character's
// mastery; a click on the explanation closes it.
//
// A plain object over a template's transform, made by Create (none when
// the transform has no sprite or no "Label" child). Its clicks hold it
// weakly: a click after the owner dropped it does nothing.
#include <memory>

#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class MasteryItem {
public:
    // The item with its object hidden.
    static std::shared_ptr<MasteryItem> Create(pf::Transform* masteryTransform);

    // weaponType: a ZuE_WEAPON_TYPE value. Shows the item.
    void SetMasteryInfo(int weaponType, float familiarity, float additionalFamiliarity);
    void SetMasterySprite(int weaponType);
    // The grade reached at baseFamiliarity; maxFamiliarity is not used.
    void SetMasteryValue(int weaponType, float baseFamiliarity, float maxFamiliarity);
    void SetMasteryTooltip(bool isRandomMastery, int characterNumber);
    void SetTooltipContents(int characterNumber);

    pf::Ref<pf::Transform> masteryTransform;
    pf::Ref<pf::ui::Sprite> masterySprite;
    pf::Ref<pf::ui::Label> masteryLabel;
    pf::Ref<pf::ui::Label> masteryDescLabel;
    pf::Ref<pf::SceneObject> tooltipButton;
    pf::Ref<pf::SceneObject> tooltipContentsButton;
    pf::Ref<pf::SceneObject> tooltip;
    pf::Ref<pf::SceneObject> descContainer;

private:
    int _characterNumber = 0;
};
