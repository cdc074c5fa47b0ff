#pragma once
// A small goods tile of the pass purchase popups' reward lists (template
// "UIL_ZovuzaPass_LevelPurchase_Item"): the goods' icon (a sprite of an
// atlas, or a texture) and its amount text. Touching it shows the reward's
// information only. It also serves outside a list (StandaloneInit and
// StandaloneSetData), as the pass popup's fixed tiles do.
#include <any>
#include <optional>
#include <string>
#include <tuple>

#include "data/records/Goods.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
class Texture;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_ZovuzaPassRewardItem : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ZovuzaPass_LevelPurchase_Item";
    static constexpr const char* TYPE_NAME = "ZuUIL_ZovuzaPassRewardItem";
    // (sprite name, atlas, texture, goods): an empty sprite name draws the texture.
    using Tile = std::tuple<std::string, std::string, pf::Texture*, Duskwarden::Model::Goods>;
    static void BuildTemplate(pf::SceneObject& root);
    // The tile of a goods, its icon from the pass manager.
    static Tile MakeTile(const Duskwarden::Model::Goods& goods);

    void StandaloneInit();
    void StandaloneSetData(const Tile& tile);
    // Only a Tile is taken; anything else is ignored.
    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;
    void OnClickItem();

    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }
    pf::ui::TextureWidget* p_goodsTexture() const { return _goodsTexture.Get(); }
    pf::ui::Sprite* p_goodsSprite() const { return _goodsSprite.Get(); }
    const std::optional<Duskwarden::Model::Goods>& p_bindGoods() const { return _bindGoods; }

protected:
    void _Init() override { StandaloneInit(); }
    void _Clear() override;

private:
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::ui::TextureWidget> _goodsTexture;
    pf::Ref<pf::ui::Sprite> _goodsSprite;
    std::optional<Duskwarden::Model::Goods> _bindGoods;
};
