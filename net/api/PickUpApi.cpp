/*
 * Reads pick-up events and the player's draws out of the raw JSON they are kept in, and sends the
 * draw request. The accessors parse their field anew on each call through FieldOf, ListOf or
 * DateOf, which turn missing or unreadable data into a default, an empty list or nullopt.
 * IsProgress builds on the date accessors to decide whether an event is running.
 */
#include "net/api/PickUpApi.h"

#include <string_view>
#include <utility>

#include "core/log/ZuLogger.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/api/ProductApi.h"

namespace {

// A field of a kept record, or its default when it is missing or of another
// type: a malformed event must not take the lobby down with it.
template <class T>
T FieldOf(const pf::JsonValue& record, std::string_view key, T fallback = T{}) {
    if (!record.IsObject()) return fallback;
    const pf::JsonValue value = record.Get(key);
    if (value.IsNull()) return fallback;
    try {
        return value.As<T>();
    } catch (const pf::Exception&) {
        return fallback;
    }
}

// All or nothing: if converting one element throws, the whole list comes back empty and the error
// is logged. A missing field or one that isn't an array gives an empty list without a log line.
template <class T>
std::vector<T> ListOf(const pf::JsonValue& record, std::string_view key) {
    if (!record.IsObject()) return {};
    const pf::JsonValue value = record.Get(key);
    if (!value.IsArray()) return {};
    try {
        return pf::FromJsonValue<std::vector<T>>(value);
    } catch (const pf::Exception& e) {
        ZuLogger::LogError("[PickUpApi] " + std::string(key) + " is unreadable: " + e.what());
        return {};
    }
}

// Nullopt stands for both a missing and an unreadable date; only the unreadable one is logged. A
// caller that must tell them apart has to look at the raw field, as IsProgress does.
std::optional<pf::DateTime> DateOf(const pf::JsonValue& record, std::string_view key) {
    if (!record.IsObject()) return std::nullopt;
    const pf::JsonValue value = record.Get(key);
    if (value.IsNull()) return std::nullopt;
    try {
        return value.As<pf::DateTime>();
    } catch (const pf::Exception& e) {
        ZuLogger::LogError("[PickUpApi.PickUpEvent] " + std::string(key) + " is no date: " + e.what());
        return std::nullopt;
    }
}

} // namespace

std::int32_t PickUpApi::PickUpEvent::eventId() const { return FieldOf<std::int32_t>(json, "eventId"); }

std::vector<Duskwarden::Model::PurchaseMethod> PickUpApi::PickUpEvent::purchaseMethod() const {
    return ListOf<Duskwarden::Model::PurchaseMethod>(json, "purchaseMethod");
}

// Read separately from purchaseMethod, so one list can be empty while the other is filled; check
// both sizes before indexing them with the same draw number.
std::vector<float> PickUpApi::PickUpEvent::price() const { return ListOf<float>(json, "price"); }

std::optional<pf::DateTime> PickUpApi::PickUpEvent::startDtm() const { return DateOf(json, "startDtm"); }

std::optional<pf::DateTime> PickUpApi::PickUpEvent::endDtm() const { return DateOf(json, "endDtm"); }

std::vector<PickUpApi::PickUpEventGoods> PickUpApi::PickUpEvent::goodsList() const {
    return ListOf<PickUpEventGoods>(json, "goodsList");
}

std::string PickUpApi::PickUpEvent::bannerImage() const { return FieldOf<std::string>(json, "bannerImage"); }

std::string PickUpApi::PickUpEvent::bigSizeImage() const { return FieldOf<std::string>(json, "bigSizeImage"); }

// The range is half open: with a start of 10:00 and an end of 12:00 the answer is true at 10:00
// and false at 12:00. The clock is read once, so both comparisons use the same moment.
bool PickUpApi::PickUpEvent::IsProgress() const {
    if (!json.IsObject()) return false;
    const std::optional<pf::DateTime> end = endDtm();
    if (!end) return false;
    const pf::DateTime now = pf::DateTime::Now();
    // A start that is present but unreadable is not taken for "started".
    if (!json.Get("startDtm").IsNull()) {
        const std::optional<pf::DateTime> start = startDtm();
        if (!start || now < *start) return false;
    }
    return now < *end;
}

std::int32_t PickUpApi::UserPickUpEvent::eventId() const { return FieldOf<std::int32_t>(json, "eventId"); }

std::vector<std::int32_t> PickUpApi::UserPickUpEvent::rewardedIndexList() const {
    return ListOf<std::int32_t>(json, "rewardedIndexList");
}

PickUpApi::RequestPtr PickUpApi::PickUp(std::int32_t eventId) {
    return ProductApi::SendOnce("GET", ApiConstants::Url("/event/pickup/{0}", eventId));
}

// PickUp has already sent the request when Request receives it, so calling this twice makes two
// draws.
void PickUpApi::RequestPickUp(std::int32_t eventId, std::function<void(const PickUpResult&)> callback) {
    dw::endpoint::Request<PickUpResult>(PickUp(eventId), std::move(callback));
}
