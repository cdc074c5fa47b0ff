#pragma once
// What the shop's records read of the shop above this library: the player's
// purchases and the products' presentation (the client's product file,
// ZuProductConfig, by the entry of a product id). The shop plays it; without
// a player a product was never bought and has no texts or atlas.
#include <cstdint>
#include <string>

namespace pf::ui {
class Atlas;
} // namespace pf::ui

namespace dw {

class RecordShopProducts {
public:
    virtual ~RecordShopProducts() = default;

    // How many of the player's purchase histories name the product id.
    virtual std::int32_t PurchaseHistoryCount(const std::string& productId) const = 0;
    // The player's purchase histories hold one of the product id.
    virtual bool IsPurchasedProduct(const std::string& productId) const = 0;

    // The texts of the presentation entry of a product id: ZuProductConfig's
    // operation of the same name on GetProductName(productId).
    enum class ProductText { Name, Desc, PopupDesc, PopupTooltip, PopupTooltipKey, SpriteName };
    virtual std::string PresentationText(const std::string& productId, ProductText which) const = 0;
    // ZuProductConfig.GetAtlas of the entry of a product id.
    virtual pf::ui::Atlas* PresentationAtlas(const std::string& productId) const = 0;
};

} // namespace dw
