#pragma once
// The package tile ("UIL_Shop_Package"): a limited or normal frame, the
// package picture, its name and price, a countdown to its end, the sold-out
// overlay, and for an actuation pack the skin it brings ("SkinVoice").
// Every text and sprite name comes ready-made from the builder.
#include <memory>
#include <string>

#include "features/shop/screens/ZuUIL_ShopItemBase.h"
#include "features/shop/store/ZuPackageSkinVoice.h"
#include "platform/engine/Object.h"
#include "platform/lib/DateTime.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuUIL_ExpiredTimeLabel;

class ZuUIL_ShopPackageItem : public ZuUIL_ShopItemBase {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Shop_Package";
    static constexpr const char* LIMITED_BACKGROUND = "Package_Limited";
    static constexpr const char* NORMAL_BACKGROUND = "Package_Normal";

    ZuUIL_ShopPackageItem() = default;
    // A copy binds its own children at its _Init.
    ZuUIL_ShopPackageItem(const ZuUIL_ShopPackageItem& other) : ZuUIL_ShopItemBase(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    // expiredTime: DateTime::MinValue for none.
    void RenderPackageItem(const std::string& packageSprite, const std::string& assetSprite,
                           const std::string& productName, const std::string& price, const std::string& soldOutText,
                           const pf::DateTime& expiredTime, bool isLimited);
    // The same, then the skin of skinCode in the skin view (a code below 1
    // hides the view).
    void RenderActuationPackageItem(int skinCode, const std::string& packageSprite, const std::string& assetSprite,
                                    const std::string& productName, const std::string& price,
                                    const std::string& soldOutText, const pf::DateTime& expiredTime, bool isLimited);

    pf::ui::Sprite* p_backgroundSprite() const { return _backgroundSprite.Get(); }
    pf::ui::Sprite* p_packageSprite() const { return _packageSprite.Get(); }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::ui::Label* p_priceLabel() const { return _priceLabel.Get(); }
    pf::ui::Sprite* p_assetSprite() const { return _assetSprite.Get(); }
    ZuUIL_ExpiredTimeLabel* p_expiredTimeLabel() const { return _expiredTimeLabel.Get(); }
    pf::SceneObject* p_soldOutObject() const { return _soldOutObject.Get(); }
    pf::ui::Label* p_soldOutLabel() const { return _soldOutLabel.Get(); }
    pf::SceneObject* p_skinVoice() const { return _skinVoice.Get(); }
    const ZuPackageSkinVoice* p_packageSkinVoice() const { return _packageSkinVoice.get(); }

protected:
    void _Init() override;

private:
    pf::Ref<pf::ui::Sprite> _backgroundSprite;
    pf::Ref<pf::ui::Sprite> _packageSprite;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _expiredTimeLabel;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Table> _priceTable;
    pf::Ref<pf::ui::Sprite> _assetSprite;
    pf::Ref<pf::ui::Label> _priceLabel;
    pf::Ref<pf::SceneObject> _soldOutObject;
    pf::Ref<pf::ui::Label> _soldOutLabel;
    pf::Ref<pf::SceneObject> _skinVoice;
    // Bound at _Init: a copied tile gets its own over its own children.
    std::unique_ptr<ZuPackageSkinVoice> _packageSkinVoice;
};
