#pragma once
// The requests a socket has in flight, matched to their replies by id: both
// the battle client and the matchmaking socket keep them in sending order.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>

// Takes the request that the reply `id` answers out of `pending`; none when
// no request waits for it (a late or unknown reply).
template <class Request>
std::shared_ptr<Request> TakePending(std::deque<std::shared_ptr<Request>>& pending, std::int64_t id) {
    const auto found =
        std::find_if(pending.begin(), pending.end(), [id](const auto& request) { return request->RequestId() == id; });
    if (found == pending.end()) return nullptr;
    std::shared_ptr<Request> request = *found;
    pending.erase(found);
    return request;
}
