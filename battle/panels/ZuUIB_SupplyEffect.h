#pragma once
// The confirmation of a received supply: the category's animation at the
// bottom of the battle screen ("Material" or "Recovery" on the animator of
// the child "supply"), with the supply sound; it closes when the animation
// ends. Template "UIB_SupplyEffect" (anchored at the bottom; closed with the
// match; in the supply group): "supply" and the shade "Spr_Shade".
//
// The data is the category as a boxed integer; below 1 it is refused
// ("category is Zero") and the effect closes. A number that is no category
// hides the effect at once, still with the sound; so does an open with a
// refused category, which has no animation to wait for.
#include "battle/panels/ZuBattleUI.h"
#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
}
class ZuAnimator;

class ZuUIB_SupplyEffect : public ZuBattleUI {
public:
    ZuUIB_SupplyEffect() = default;
    // A copy finds its own parts in Init.
    ZuUIB_SupplyEffect(const ZuUIB_SupplyEffect& other) : ZuBattleUI(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    void Init() override;
    void Clear() override;
    void SetData(const pf::Box& info) override;
    void Open() override;
    void Close() override;

    int p_bindCategory() const { return _bindCategory; }
    ZuAnimator* p_animator() const { return _animator.Get(); }

private:
    pf::Ref<ZuAnimator> _animator;
    int _bindCategory = 0;
};
