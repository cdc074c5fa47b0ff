/*
 * Turns a typed request into named JSON values, sends it and later hands the typed result to its
 * callback. Request pairs the values with the catalogue's keys and gives SendTyped a ResponseEntry
 * that holds the callback. IResponse hides the result type, so entries of different types can be
 * handled alike. A null result tells the callback that the request was refused or failed.
 */
#pragma once
// The client's entries of typed requests awaiting their callbacks, and the
// typed send that makes them. Only the client's own sources include this.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/connection/messages/WebSocketRequest.h"
#include "core/log/ZuLogger.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

struct IngameClient::IResponse {
    virtual ~IResponse() = default;
    std::int64_t GetRid() const { return ingameRequest->RequestId(); }
    // The reply has reached the request: the callback with its result.
    virtual void ExcuteCallback() = 0;
    // The request was not sent: the callback at once with none.
    virtual void Refuse() = 0;

    // Null at first, as the entry's constructor takes only the callback; it must be set before
    // GetRid or ExcuteCallback reads it.
    std::shared_ptr<IngameRequest> ingameRequest;
};

template <class T>
struct IngameClient::ResponseEntry : IngameClient::IResponse {
    explicit ResponseEntry(Response<T> callback) : responseCallback(std::move(callback)) {}

    void ExcuteCallback() override {
        const IngameRequestStates state = ingameRequest->State();
        if (state == IngameRequestStates::Error) {
            ZuLogger::DebugHighlight("[INgameClinet.ResponseEntry.ExcuteCallback] error / state = " +
                                     PfEnumTable(state).ToString(state));
            Call(nullptr);
        } else if (state == IngameRequestStates::Done) {
            std::shared_ptr<T> result = ingameRequest->Result<T>();
            // An untyped caller gets an empty object when a finished request has no result, so
            // null still means failure to it. Other types pass the null on.
            if constexpr (std::is_same_v<T, pf::JsonValue>)
                if (!result) result = std::make_shared<pf::JsonValue>(pf::JsonValue::Object());
            Call(std::move(result));
        } else {
            ZuLogger::LogError("[INgameClinet.ResponseEntry.ExcuteCallback] failed / not done / state = " +
                               PfEnumTable(state).ToString(state));
            Call(nullptr);
        }
    }
    void Refuse() override { Call(nullptr); }

    void Call(std::shared_ptr<T> result) {
        if (responseCallback) responseCallback(ingameRequest, std::move(result));
    }

    Response<T> responseCallback;
};

template <class T>
void IngameClient::Request(IngameOperation operation, Response<T> callback, std::vector<pf::JsonValue> values) {
    const IngameRequestEntry& entry = IngameRequestCatalogue::Of(operation);
    // Thrown before anything is sent, and the callback does not run.
    if (values.size() != entry.KeyCount())
        throw pf::ArgumentException("[IngameClient] " + std::string(entry.name) + " takes " +
                                    std::to_string(entry.KeyCount()) + " values");
    std::vector<pf::JsonValue> nameValues;
    nameValues.reserve(values.size() * 2);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Names and values alternate: keys a and b with values 1 and 2 give a, 1, b, 2.
        nameValues.emplace_back(entry.keys[i]);
        nameValues.push_back(std::move(values[i]));
    }
    const WebSocketRequest request = req(entry.method, nameValues);
    SendTyped(request, typeid(T), std::make_unique<ResponseEntry<T>>(std::move(callback)), entry.overlay);
}
