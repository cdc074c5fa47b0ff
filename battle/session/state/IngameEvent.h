#pragma once
// One multicast event of the battle session: an ordered list of handlers,
// called in subscription order with the raise's arguments.
//
// Decided:
// - Subscribing appends; the same handler (or owner) may be subscribed more
//   than once and then runs once per subscription.
// - A subscription is named by the token Subscribe answers, or by its owner:
//   Unsubscribe(owner) removes one subscription of that owner, the latest,
//   as .NET's delegate removal takes the last matching entry.
// - An owner may be held weakly (a std::weak_ptr, or an engine object through
//   its life record): once it is gone its handlers are skipped and dropped,
//   so subscribers that never unsubscribe are never called dangling.
// - A raise runs over a snapshot: a handler may subscribe or unsubscribe
//   (itself or others) while it runs. One removed during the raise is not
//   called after its removal; one added during the raise first runs on the
//   next raise.
// - What a handler throws passes to the raiser (as a .NET event does).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace dw::battle {

using SubscriptionToken = std::int64_t;

namespace detail {
// Shared by every event, so a token kept across a new session never removes
// a subscription of another event or hub.
inline SubscriptionToken NextSubscriptionToken() {
    static SubscriptionToken next = 1;
    return next++;
}
} // namespace detail

template <class... Args>
class IngameEvent {
public:
    using Handler = std::function<void(Args...)>;

    IngameEvent() = default;
    IngameEvent(const IngameEvent&) = delete;
    IngameEvent& operator=(const IngameEvent&) = delete;

    // A handler without owner: only its token removes it.
    SubscriptionToken Subscribe(Handler handler) { return Add(nullptr, {}, std::move(handler)); }
    // A handler of `owner`, which Unsubscribe(owner) removes; the owner is not
    // watched for liveness.
    SubscriptionToken Subscribe(const void* owner, Handler handler) { return Add(owner, {}, std::move(handler)); }
    // A handler of an owner held weakly: skipped and dropped once it expires.
    template <class T>
    SubscriptionToken Subscribe(const std::weak_ptr<T>& owner, Handler handler) {
        const void* identity = owner.lock().get();
        return Add(identity, [owner] { return !owner.expired(); }, std::move(handler));
    }
    // A handler of an engine object: skipped and dropped once it is destroyed.
    template <class T>
        requires std::is_base_of_v<pf::Object, T>
    SubscriptionToken Subscribe(T* owner, Handler handler) {
        pf::Ref<pf::Object> ref(static_cast<pf::Object*>(owner));
        return Add(owner, [ref] { return ref.Get() != nullptr; }, std::move(handler));
    }

    // Removes that subscription; an unknown token does nothing.
    void Unsubscribe(SubscriptionToken token) {
        auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [token](const std::shared_ptr<Entry>& e) { return e->token == token; });
        if (found != entries_.end()) Erase(found);
    }
    // Removes the latest subscription of that owner; none does nothing.
    void Unsubscribe(const void* owner) {
        if (!owner) return;
        auto found = std::find_if(entries_.rbegin(), entries_.rend(),
                                  [owner](const std::shared_ptr<Entry>& e) { return e->owner == owner; });
        if (found != entries_.rend()) Erase(std::next(found).base());
    }
    // Removes every subscription of that owner.
    void UnsubscribeAll(const void* owner) {
        if (!owner) return;
        for (auto& e : entries_)
            if (e->owner == owner) e->removed = true;
        std::erase_if(entries_, [owner](const std::shared_ptr<Entry>& e) { return e->owner == owner; });
    }

    // Subscriptions whose owner is alive (or that have none).
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const std::shared_ptr<Entry>& e) { return Alive(*e); }));
    }
    bool HasHandlers() const { return Count() > 0; }

    // Calls every live handler in subscription order.
    void Raise(Args... args) {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !Alive(*e); });
        if (entries_.empty()) return;
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const std::shared_ptr<Entry>& entry : snapshot) {
            if (entry->removed || !Alive(*entry)) continue;
            entry->handler(args...);
        }
    }

private:
    struct Entry {
        SubscriptionToken token = 0;
        const void* owner = nullptr;
        std::function<bool()> alive; // empty: always alive
        Handler handler;
        bool removed = false;
    };

    static bool Alive(const Entry& e) { return !e.removed && (!e.alive || e.alive()); }

    SubscriptionToken Add(const void* owner, std::function<bool()> alive, Handler handler) {
        const SubscriptionToken token = detail::NextSubscriptionToken();
        if (!handler) return token;
        auto entry = std::make_shared<Entry>();
        entry->token = token;
        entry->owner = owner;
        entry->alive = std::move(alive);
        entry->handler = std::move(handler);
        entries_.push_back(std::move(entry));
        return token;
    }

    template <class It>
    void Erase(It it) {
        (*it)->removed = true;
        entries_.erase(it);
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace dw::battle
