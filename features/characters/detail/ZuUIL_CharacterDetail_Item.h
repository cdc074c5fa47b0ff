#pragma once
// One card of the detail page's skin list: the skin's profile picture, its
// state or sale price (with the struck-through old price and the discount tag
// under a promotion), its grade frame, its Live2D mark, "not owned" and the
// "in use" frame. A touch selects the skin on the main page.
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_CharacterDetail_Item : public ZuUIScrollViewItem {
public:
    static constexpr const char* NOT_FOR_SALE_KEY = "구매 불가";
    static constexpr const char* DISCOUNT_FORMAT = "[s]{0}[-]";

    struct SkinData {
        std::int32_t skinType = 0;
        std::string priceIconSpriteName; // empty: a state text instead of a price
        std::string originPrice;         // set only under a promotion
        std::string price;               // the price, or the state text
        int discountPercent = 0;
        bool isHaveLive2D = false;
        bool isOwn = false;
        bool isClicked = false;
    };

    static void BuildTemplate(pf::SceneObject& root);

    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;
    void UpdateLive2DTag();
    void UpdatePrice();
    void UpdateSkinGradeSprite();
    void SetTextureGrayScale(bool gray);

    const SkinData* p_skinData() const { return _hasData ? &_skinData : nullptr; }

    void OnDestroy() override;

protected:
    void _Init() override;
    void _Clear() override;

private:
    void OnClick();
    template <class T>
    T* Child(const char* name, pf::Ref<T>& slot);

    SkinData _skinData;
    bool _hasData = false;
    pf::Ref<pf::ui::Sprite> _live2DSprite;
    pf::Ref<pf::ui::Sprite> _discountSprite;
    pf::Ref<pf::SceneObject> _notHaveObj;
    pf::Ref<pf::ui::TextureWidget> _characterTexture;
    pf::Ref<pf::ui::Label> _stateLabel;
    pf::Ref<pf::ui::Sprite> _priceIconSprite;
    pf::Ref<pf::ui::Label> _priceLabel;
    pf::Ref<pf::SceneObject> _discountObj;
    pf::Ref<pf::ui::Label> _discountLabel;
    pf::Ref<pf::SceneObject> _selectedObj;
    pf::Ref<pf::ui::Sprite> _gradeBgSprite;
    pf::Ref<pf::ui::Sprite> _gradeLineSprite;
};
