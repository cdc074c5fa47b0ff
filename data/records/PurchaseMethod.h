#pragma once
// How a product is paid (PurchaseMethod, data/records/GoodsSubTypes.h). Each
// currency method names the balance of the same name in the player's asset
// record (AssetType); IAP is paid in the store and has no balance.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "core/text/LocalizationDB.h"
#include "platform/lib/Format.h"

#include "data/records/AssetType.h"
#include "data/records/GoodsSubTypes.h"
#include "data/records/ModelSmallEnums.h"

namespace Duskwarden::Model {

// The balance a method pays from; none for IAP, NONE and numbers that name
// no method.
inline std::optional<AssetType> PurchaseMethodAsset(PurchaseMethod method) {
    switch (method) {
        case PurchaseMethod::GOLD: return AssetType::GOLD;
        case PurchaseMethod::GEM: return AssetType::GEM;
        case PurchaseMethod::VORNPOINT: return AssetType::VORNPOINT;
        case PurchaseMethod::CREDIT: return AssetType::CREDIT;
        case PurchaseMethod::MILEAGE: return AssetType::MILEAGE;
        case PurchaseMethod::EXPERIMENT_MEMORY: return AssetType::EXPERIMENT_MEMORY;
        case PurchaseMethod::TOURNAMENT_POINT: return AssetType::TOURNAMENT_POINT;
        case PurchaseMethod::VOTE_TICKET: return AssetType::VOTE_TICKET;
        case PurchaseMethod::VOTE_STAMP: return AssetType::VOTE_STAMP;
        case PurchaseMethod::LABYRINTH_POINT: return AssetType::LABYRINTH_POINT;
        case PurchaseMethod::NONE:
        case PurchaseMethod::IAP: break;
    }
    return std::nullopt;
}

// What the price boxes and popups show of a currency.
struct PurchaseMethodExtension {
    // The currency's icon sprite; empty for NONE, IAP and numbers that name no method.
    static std::string GetSpriteName(PurchaseMethod method) {
        switch (method) {
            case PurchaseMethod::GOLD: return "Common_Icon_Gold";
            case PurchaseMethod::GEM: return "Common_Icon_Gem";
            case PurchaseMethod::VORNPOINT: return "Common_Icon_VornPoint";
            case PurchaseMethod::CREDIT: return "Common_Icon_Credit";
            case PurchaseMethod::MILEAGE: return "Common_Icon_Mileage";
            case PurchaseMethod::EXPERIMENT_MEMORY: return "Common_Icon_Experimental_memory";
            case PurchaseMethod::TOURNAMENT_POINT: return "Tp_Icon";
            case PurchaseMethod::VOTE_TICKET: return "Common_VoteToken";
            case PurchaseMethod::VOTE_STAMP: return "Common_Icon_Vote_Stamp";
            case PurchaseMethod::LABYRINTH_POINT: return "Common_Icon_PvE_Point";
            case PurchaseMethod::NONE:
            case PurchaseMethod::IAP: break;
        }
        return {};
    }

    // The text key of the currency's shortage message; empty for the others.
    static std::string GetAlertTextKey(PurchaseMethod method) {
        switch (method) {
            case PurchaseMethod::GOLD: return "금화부족";
            case PurchaseMethod::GEM: return "보석부족";
            case PurchaseMethod::VORNPOINT: return "포인트부족";
            case PurchaseMethod::CREDIT: return "크레딧부족";
            case PurchaseMethod::MILEAGE: return "마일리지부족";
            case PurchaseMethod::EXPERIMENT_MEMORY: return "SB_IP_21";
            case PurchaseMethod::TOURNAMENT_POINT: return "토너먼트 포인트가 부족합니다";
            case PurchaseMethod::VOTE_TICKET: return "VOTE_VOTE_TICKET_LACK_POPUP";
            case PurchaseMethod::VOTE_STAMP: return "VOTE_VOTE_STAMP_LACK_POPUP";
            case PurchaseMethod::LABYRINTH_POINT: return "PVE_LACKING_POINT_POPUP_LABEL_01";
            case PurchaseMethod::NONE:
            case PurchaseMethod::IAP: break;
        }
        return {};
    }

    // The looked-up shortage message; empty for the currencies without one.
    static std::string GetAlertText(PurchaseMethod method) {
        const std::string key = GetAlertTextKey(method);
        return key.empty() ? key : LocalizationDB::Dynamic(key);
    }

    // The count format with {0} for the amount: the localised "{0}개" for
    // gold and gems, "{0}점" for points, the bare "{0}" for the others.
    static std::string GetCountName(PurchaseMethod method) {
        switch (method) {
            case PurchaseMethod::GOLD:
            case PurchaseMethod::GEM: return LocalizationDB::Dynamic("{0}개");
            case PurchaseMethod::VORNPOINT: return LocalizationDB::Dynamic("{0}점");
            default: return "{0}";
        }
    }

    // The purchase popup's button: small positive without a method, the gold
    // button for gold, the gem button for every other method.
    static PopupButtonStyle GetPopupStyle(PurchaseMethod method) {
        switch (method) {
            case PurchaseMethod::NONE: return PopupButtonStyle::POSITIVE_SMALL;
            case PurchaseMethod::GOLD: return PopupButtonStyle::BUY_GOLD_BUTTON;
            default: return PopupButtonStyle::BUY_GEM_BUTTON;
        }
    }

    // (price text, currency icon, flag) of a shop entry paid by the method;
    // the flag is always false. price is the product's price; iapPriceText
    // the product manager's localised price, asked only for IAP.
    template <class IapPriceText>
    static std::tuple<std::string, std::string, bool> GetShopItemData(PurchaseMethod method, float price,
                                                                      IapPriceText&& iapPriceText) {
        switch (method) {
            case PurchaseMethod::GOLD:
            case PurchaseMethod::GEM:
            case PurchaseMethod::VORNPOINT:
            case PurchaseMethod::EXPERIMENT_MEMORY: return {PlainNumber(price), GetSpriteName(method), false};
            case PurchaseMethod::IAP: return {std::string(iapPriceText()), std::string(), false};
            default: return {LocalizationDB::Dynamic("구매불가"), std::string(), false};
        }
    }

private:
    // A price as a plain number under en-US, without group separators.
    static std::string PlainNumber(float value) { return pf::Format("{0}", value); }
};

} // namespace Duskwarden::Model
