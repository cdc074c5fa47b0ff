#pragma once
// The paid track's reward button: the free one's behaviour, with a lock
// while the pass is not bought (touching then only shows information), the
// reward drawn as a texture where it has one, a grade frame for skins above
// common, and the unlock animation played when the pass has just been
// bought.
#include <optional>

#include "features/shop/pass/ZuUIL_ZovuzaPassReward.h"

namespace pf {
class Animator;
namespace ui {
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_ZovuzaPassPaidReward : public ZuUIL_ZovuzaPassReward {
public:
    static constexpr const char* TYPE_NAME = "ZuUIL_ZovuzaPassPaidReward";
    static constexpr const char* UNLOCK_STATE = "Unlock";

    static void BuildChildren(pf::SceneObject& root);

    void Init(pf::ui::ScrollView* scrollView) override;
    void SetData(const std::optional<ZovuzaPassReward>& reward, const ZovuzaPassData* data, bool isRewardOpen,
                 bool isProgressPaid) override;
    void SetRewardIcon(const Goods& goods) override;
    void OnClickReward() override;

    void SetSkinGradeSprite(int skinCode, Duskwarden::Model::GoodsType goodsType);
    void PlayUnLockAnimation();

    pf::ui::TextureWidget* p_rewardTexture() const { return _rewardTexture.Get(); }
    pf::SceneObject* p_lockObject() const { return _lockObject.Get(); }
    pf::Animator* p_unLockAnimator() const { return _unLockAnimator.Get(); }
    pf::ui::Sprite* p_skinGradeBgSprite() const { return _skinGradeBgSprite.Get(); }
    pf::ui::Sprite* p_skinGradeLineSprite() const { return _skinGradeLineSprite.Get(); }

private:
    pf::Ref<pf::ui::TextureWidget> _rewardTexture;
    pf::Ref<pf::SceneObject> _lockObject;
    pf::Ref<pf::Animator> _unLockAnimator;
    pf::Ref<pf::ui::Sprite> _skinGradeBgSprite;
    pf::Ref<pf::ui::Sprite> _skinGradeLineSprite;
};
