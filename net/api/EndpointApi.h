#pragma once
// The steps the request wrappers of the endpoint classes share (CharacterApi,
// TournamentApi, PerkApi, NavPresetApi, BattleApi, BroadcastApi, ReadyRoomApi,
// LobbyApi, NoticeApi, RankingApi). Included by their .cpp files only.
//
// The family of a wrapper:
// 1. show the global loading overlay with a close time of 10 s (it hides
//    itself then if nothing hides it before);
// 2. hand the builder's running request to RequestDelegate::request with
//    the HTTP-error flag (true unless a wrapper says otherwise);
// 3. on the reply: hide the overlay; on an error log its message and stop
//    (the caller's callback is not called); otherwise apply the wrapper's
//    state updates, then call the caller's callback when one was given.
// Since the runner calls back a second time after a retry chosen in the
// error dialog, the handler may run twice for one call: first with the
// error, later with the retry's result.
//
// Decided: a wrapper whose path needs the signed-in user's number ("own")
// sends nothing before sign-in and logs an error naming itself; the caller
// gets no call, as after a failed request.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "core/log/ZuLogger.h"
#include "net/api/RequestDelegate.h"
#include "platform/lib/Box.h"
#include "platform/lib/Json.h"

namespace dw::endpoint {

using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

inline constexpr float LoadingCloseTime = 10.0f;

// ZuUIG_Loading.Show(true, 10) and Show(false, 10) on the overlay the UI
// manager holds; nothing while there is none.
void ShowLoading();
void HideLoading();

// The signed-in user's number; none before sign-in, after logging
// "[<caller>] no signed-in user" as an error.
std::optional<std::int64_t> OwnUserNum(std::string_view caller);

// A record as the JSON body of a POST or PUT.
template <class T>
pf::Box Body(const T& record) {
    return pf::Box(pf::ToJsonValue(record));
}

// The family, with the state updates `apply` runs before the callback.
template <class T>
void Request(RequestPtr req, std::function<void(const T&)> callback, std::function<void(const T&)> apply = {},
             bool isHandleHttpError = true) {
    ShowLoading();
    RequestDelegate::request<T>(std::move(req), isHandleHttpError,
                                [callback = std::move(callback), apply = std::move(apply)](
                                    std::optional<RequestDelegateError> error, std::optional<T> result) {
                                    HideLoading();
                                    if (error) {
                                        ZuLogger::LogError(error->message);
                                        return;
                                    }
                                    if (!result) return;
                                    if (apply) apply(*result);
                                    if (callback) callback(*result);
                                });
}

} // namespace dw::endpoint
