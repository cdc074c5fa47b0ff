#pragma once
// One card of the research draw's result panel: the drawn goods' picture,
// grade colours and live tag, and for a duplicate the credits it pays back
// (the grade's credit, struck through with the bonus beside it when the
// bonus rate is not 1). A tap opens the goods' details, except for
// currencies.
#include <cstdint>
#include <optional>

#include "data/records/ProductTableRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
class Tweener;
} // namespace ui
} // namespace pf
class OvikTweenButton;

class GachaResultItem : public pf::ScriptBehaviour {
public:
    static void RegisterType();

    void Reset();
    // None leaves the card hidden.
    void SetGoods(const Duskwarden::Model::RouletteGoods* goods);
    void SetGlowColor(const Duskwarden::Model::RouletteGoodsGradeData& grade);
    void SetCreditReward(bool active, float bonusRate);
    void OnClick();

    // What a duplicate of the grade pays at the rate: the credit itself at
    // a rate of 1, else the credit times the rate rounded up.
    static std::int32_t CreditOf(std::int32_t credit, float bonusRate);
    static bool IsBonusRate(float bonusRate);

    const std::optional<Duskwarden::Model::RouletteGoods>& p_goods() const { return goods; }
    pf::ui::TextureWidget* p_goodsTex();
    pf::ui::Label* p_goodsName();
    pf::SceneObject* p_liveTag();
    pf::SceneObject* p_creditEffect();
    pf::ui::Label* p_creditLabel();
    pf::ui::Label* p_creditBonusLabel();
    pf::ui::Sprite* p_border();
    pf::ui::Sprite* p_effectBorder();
    pf::ui::Sprite* p_glow();
    pf::ui::Tweener* p_creditAnimation();

    void OnEnable() override;

private:
    void EnsureParts();

    bool partsFound = false;
    std::optional<Duskwarden::Model::RouletteGoods> goods;
    pf::Ref<pf::ui::TextureWidget> goodsTex;
    pf::Ref<pf::ui::Label> goodsName;
    pf::Ref<pf::SceneObject> liveTag;
    pf::Ref<pf::ui::Sprite> border;
    pf::Ref<pf::ui::Sprite> effectBorder;
    pf::Ref<pf::ui::Sprite> glow;
    pf::Ref<OvikTweenButton> button;
    pf::Ref<pf::SceneObject> creditEffectObj;
    pf::Ref<pf::ui::Tweener> creditAnimation;
    pf::Ref<pf::ui::Label> creditLabel;
    pf::Ref<pf::ui::Label> creditBonusLabel;
};
