#pragma once
// What the shop (features_shop) is to the network layer: the product state
// the characters and daily-deal replies update, and the follow-ups of the
// failed purchases.
#include <functional>
#include <string>
#include <vector>

#include "data/records/CharacterResults.h"
#include "data/records/ModelRecords.h"
#include "data/records/ProductRecords.h"

namespace dw {

class NetShopState {
public:
    virtual ~NetShopState() = default;
    // ZuProductManager.UpdateAllProduct with the seven product fields of a
    // characters or skins reply, and its cached list of all skins.
    virtual void UpdateAllProduct(const CharacterProductFields& fields) = 0;
    virtual void SetAllSkinList(const std::vector<Duskwarden::Model::CharacterSkin>& skins) = 0;
    // ZuProductManager.UpdateDailyProductList: stores and sorts the daily deals.
    virtual void UpdateDailyProductList(const std::vector<Duskwarden::Model::UserDailyProduct>& list) = 0;
    // ZuProductManager.UpdatePromotions: the promotion list requested again.
    virtual void UpdatePromotions() = 0;
    // The season pass's purchase popup (p_zovuzaPassYVPass) closed when it
    // is open.
    virtual void CloseZovuzaPassPurchasePopup() = 0;
    // The avatar room's purchase popup (p_sdRoom) given its five values:
    // message, title, confirm action, cancel action, button text.
    virtual void ShowSDRoomPurchasePopup(const std::string& message, const std::string& title,
                                         std::function<void()> confirm, std::function<void()> cancel,
                                         const std::string& buttonText) = 0;
};

} // namespace dw
