#pragma once
// What the social module's reward popup (ZuUIL_RewardPopup, p_reward) is to
// the season pass's reward buttons, which sit below it: the popup given a
// description, an icon (sprite of an atlas named by its ZuE_ATLAS_TYPE
// value) and what closing it does. The application plays it; without a
// player the pass shows no reward popup.
#include <functional>
#include <string>

namespace dw {

class ShopRewardPopup {
public:
    virtual ~ShopRewardPopup() = default;
    virtual void Show(const std::string& description, const std::string& spriteName, const std::string& atlas,
                      std::function<void()> closeAction) = 0;
};

} // namespace dw
