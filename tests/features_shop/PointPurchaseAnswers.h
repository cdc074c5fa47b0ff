#pragma once
// The answer to a purchase paid in expedition points, given by the test: the
// player of dw::ExpeditionShopSender is the application's, above this suite.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/app/Roles.h"
#include "features/shop/store/ExpeditionShopSender.h"

namespace shoptest {

using PointAnswer = std::function<void(const std::string& productId, ZuPurchaseManager::RouteDone done)>;

class PointPurchaseAnswers : public dw::ExpeditionShopSender {
public:
    explicit PointPurchaseAnswers(PointAnswer answer) : answer_(std::move(answer)) {}
    void SendPurchase(const std::string& productId, ZuPurchaseManager::RouteDone done) override {
        answer_(productId, std::move(done));
    }

private:
    PointAnswer answer_;
};

inline void AnswerPointPurchases(PointAnswer answer) {
    if (answer)
        dw::SetRole<dw::ExpeditionShopSender>(std::make_unique<PointPurchaseAnswers>(std::move(answer)));
    else
        dw::SetRole<dw::ExpeditionShopSender>(nullptr);
}

} // namespace shoptest
