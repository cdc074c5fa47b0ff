#pragma once
// What the shop (features_shop) is to the modules below it: the product
// state (promotions, animated skins) and the paid nickname change's product,
// balance and requests. Without a player there is no promotion, no animated
// skin and no nickname product, and nothing is sent.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Hooks.h"

namespace pf {
class Routine;
} // namespace pf

namespace dw {

class CoreShop {
public:
    virtual ~CoreShop() = default;
    // --- ZuProductManager ---
    // A promotion exists for the product id.
    virtual bool IsExistPromotion(const std::string& productId) const = 0;
    // The sale price of the product table's row of that id under its
    // promotion (GetPromotion(id).getSalePrice(row)); none without a
    // promotion or without the row.
    virtual std::optional<int> PromotionSalePrice(const std::string& productId) const = 0;
    // The player owns a skin of that skin type whose animated version is
    // switched on.
    virtual bool IsActiveLive2D(int skinType) const = 0;
    // --- NicknameChange: the paid nickname change ---
    // The product of ProductName.NICKNAME_CHANGE: ZuProductConfig's product
    // id and sprite, the product table's row. None without the id or the row.
    virtual std::optional<NicknameChangeProduct> NicknameProduct() const = 0;
    // The gem balance of the signed-in user; none before sign-in.
    virtual std::optional<std::int64_t> SignedInGems() const = 0;
    // UserApi.checkExistNickName, decoded with ApiRequestHandler.Process, as
    // a routine the caller awaits on its own component: it calls back once
    // (the standard error handling has already run for every answer but
    // Free) and then ends; abandoned with its host, it releases the request
    // without calling back.
    virtual pf::Routine CheckExistNickName(std::string name, std::function<void(NicknameCheckAnswer)> answer) = 0;
    // UserApi.modifyShopNickName through RequestDelegate: on success the
    // signed-in user's nickname is the reply's and the player's values are
    // refreshed before the answer.
    virtual void ModifyShopNickName(const std::string& name, std::function<void(const NicknameBuyAnswer&)> answer) = 0;
};

} // namespace dw
