#include "features/shop/research/ZuPickUpDraw.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/PurchaseMethod.h"

using Duskwarden::Model::PurchaseMethod;

PickUpApi::UserPickUpEvent ZuPickUpDraw::UserEventOf(std::int32_t eventId) {
    const auto& held = ZuPlayerInfo::Get().p_userPickUpEvents;
    if (held)
        for (const PickUpApi::UserPickUpEvent& record : *held)
            if (record.eventId() == eventId) return record;
    PickUpApi::UserPickUpEvent none;
    none.json = pf::JsonValue::Object();
    none.json.Set("eventId", pf::JsonValue::From(eventId));
    none.json.Set("rewardedIndexList", pf::JsonValue::Array());
    return none;
}

bool ZuPickUpDraw::IsValidReply(const PickUpApi::PickUpEvent& event, const PickUpApi::UserPickUpEvent& before,
                                const PickUpApi::PickUpResult& result) {
    const std::int32_t last = result.userPickUpLastIndex;
    const std::vector<PickUpApi::PickUpEventGoods> box = event.goodsList();
    const bool inBox = std::any_of(box.begin(), box.end(), [&](const auto& prize) { return prize.index == last; });
    const std::vector<std::int32_t> drawn = before.rewardedIndexList();
    const bool fresh = std::find(drawn.begin(), drawn.end(), last) == drawn.end();
    const std::vector<std::int32_t> after = result.userPickUpEvent.rewardedIndexList();
    const bool recorded = std::find(after.begin(), after.end(), last) != after.end();
    return inBox && fresh && recorded && result.userPickUpEvent.eventId() == event.eventId();
}

bool ZuPickUpDraw::Draw(const PickUpApi::PickUpEvent& event, Callback callback) {
    const std::int32_t eventId = event.eventId();
    const std::string tag = "[ZuPickUpDraw.Draw] event " + std::to_string(eventId) + ": ";
    if (!event.IsProgress()) {
        ZuLogger::LogWarning(tag + "not in progress");
        return false;
    }
    const PickUpApi::UserPickUpEvent before = UserEventOf(eventId);
    const std::size_t index = before.rewardedIndexList().size();
    if (index >= event.goodsList().size()) {
        ZuLogger::LogWarning(tag + "the box is empty");
        return false;
    }
    const std::vector<PurchaseMethod> methods = event.purchaseMethod();
    const std::vector<float> prices = event.price();
    if (index >= methods.size() || index >= prices.size()) {
        ZuLogger::LogError(tag + "no price for draw " + std::to_string(index));
        return false;
    }
    if (!ZuPlayerInfo::Get().IsEnoughCurrency(methods[index], prices[index])) {
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessage(Duskwarden::Model::PurchaseMethodExtension::GetAlertText(methods[index]), std::string(),
                             ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        return false;
    }
    PickUpApi::RequestPickUp(eventId, [event, before, tag, callback = std::move(callback)](
                                          const PickUpApi::PickUpResult& result) {
        if (!IsValidReply(event, before, result)) {
            ZuLogger::LogError(tag + "the reply names prize " + std::to_string(result.userPickUpLastIndex) +
                               ", which is not left in the box; nothing is applied");
            return;
        }
        auto& held = ZuPlayerInfo::Get().p_userPickUpEvents;
        if (!held) held.emplace();
        auto same = std::find_if(held->begin(), held->end(),
                                 [&](const PickUpApi::UserPickUpEvent& record) { return record.eventId() == event.eventId(); });
        if (same != held->end())
            *same = result.userPickUpEvent;
        else
            held->push_back(result.userPickUpEvent);
        if (callback) callback(result);
    });
    return true;
}
