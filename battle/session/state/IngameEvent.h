#pragma once
// One multicast event of the battle session: a pf::Event, with .NET's
// delegate rules (subscription order; the same binding added twice runs
// twice; removal takes the last equal entry; a raise goes over the list as
// it stood when it began, so a handler removed during it by an earlier one
// still runs in it, and one added runs from the next raise on; raising
// without handlers does nothing), plus subscriptions by token and owner:
// - Subscribe answers a token that removes that subscription alone.
// - An owner names the subscriptions of one subscriber: Unsubscribe(owner)
//   removes its latest, UnsubscribeAll(owner) all of them.
// - An owner may be held weakly (a std::weak_ptr, or an engine object
//   through its life record). Decided: once it is gone its handlers are
//   skipped, a raise under way included, and dropped, so a subscriber that
//   ends without unsubscribing is never called dangling.
// - What a handler throws passes to the raiser (as a .NET event does).
//
// HandlerType names the signature of a family of events: every event that
// carries the same announcement has the type `Handler::Event`, and events of
// different handler types are different types even when their arguments
// agree, as two delegate types are.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/lib/Event.h"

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
class IngameEvent : public pf::Event<Args...> {
    using Base = pf::Event<Args...>;

public:
    using Handler = typename Base::Handler;

    IngameEvent() = default;

    // A handler without owner: only its token removes it.
    SubscriptionToken Subscribe(Handler handler) { return Track(nullptr, {}, std::move(handler)); }
    // A handler of `owner`, which Unsubscribe(owner) removes; the owner is not
    // watched for liveness.
    SubscriptionToken Subscribe(const void* owner, Handler handler) { return Track(owner, {}, std::move(handler)); }
    // A handler of an owner held weakly, kept alive while its handler runs.
    template <class T>
    SubscriptionToken Subscribe(const std::weak_ptr<T>& owner, Handler handler) {
        const void* identity = owner.lock().get();
        if (!handler || !identity) return detail::NextSubscriptionToken();
        Handler guarded = [owner, fn = std::move(handler)](Args... args) {
            if (auto alive = owner.lock()) fn(args...);
        };
        return Track(identity, [owner] { return !owner.expired(); }, std::move(guarded));
    }
    // A handler of an engine object.
    template <class T>
        requires std::is_base_of_v<pf::Object, T>
    SubscriptionToken Subscribe(T* owner, Handler handler) {
        if (!handler || !owner) return detail::NextSubscriptionToken();
        pf::Ref<pf::Object> ref(static_cast<pf::Object*>(owner));
        Handler guarded = [ref, fn = std::move(handler)](Args... args) {
            if (ref.Get()) fn(args...);
        };
        return Track(owner, [ref] { return ref.Get() != nullptr; }, std::move(guarded));
    }

    // Removes that subscription; an unknown token does nothing.
    void Unsubscribe(SubscriptionToken token) {
        auto found = std::find_if(tracked_.begin(), tracked_.end(), [token](const Tracked& t) { return t.id == token; });
        if (found != tracked_.end()) Untrack(found);
    }
    // Removes the latest subscription of that owner; none does nothing.
    void Unsubscribe(const void* owner) {
        if (!owner) return;
        auto found = std::find_if(tracked_.rbegin(), tracked_.rend(), [owner](const Tracked& t) { return t.owner == owner; });
        if (found != tracked_.rend()) Untrack(std::next(found).base());
    }
    // Removes every subscription of that owner.
    void UnsubscribeAll(const void* owner) {
        if (!owner) return;
        for (auto it = tracked_.begin(); it != tracked_.end();) {
            if (it->owner == owner) {
                Base::Remove(it->token);
                it = tracked_.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Handlers whose owner is still there (or that have none).
    std::size_t Count() const {
        const auto gone = std::count_if(tracked_.begin(), tracked_.end(), [](const Tracked& t) { return t.Gone(); });
        return Base::Count() - static_cast<std::size_t>(gone);
    }
    bool HasHandlers() const { return Count() > 0; }
    bool Empty() const { return Count() == 0; }

    void Raise(Args... args) {
        DropGone();
        Base::Raise(args...);
    }
    void operator()(Args... args) { Raise(args...); }

    // --- replacing every handler ---
    // Removes every subscription, tracked ones included, so counts stay
    // right; for events whose one listener replaces whatever was there.
    void Clear() {
        Base::Clear();
        tracked_.clear();
    }

private:
    struct Tracked {
        SubscriptionToken id = 0;
        pf::EventToken token;
        const void* owner = nullptr;
        std::function<bool()> alive; // empty: always alive
        bool Gone() const { return alive && !alive(); }
    };

    SubscriptionToken Track(const void* owner, std::function<bool()> alive, Handler handler) {
        const SubscriptionToken id = detail::NextSubscriptionToken();
        if (!handler) return id;
        const pf::EventToken token = Base::Add(std::move(handler));
        tracked_.push_back(Tracked{id, token, owner, std::move(alive)});
        return id;
    }
    void Untrack(typename std::vector<Tracked>::iterator it) {
        Base::Remove(it->token);
        tracked_.erase(it);
    }
    void DropGone() {
        for (auto it = tracked_.begin(); it != tracked_.end();) {
            if (it->Gone()) {
                Base::Remove(it->token);
                it = tracked_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::vector<Tracked> tracked_;
};

// The events of one handler type. Tag makes the type its own.
template <class Tag, class... Args>
class TypedEvent : public IngameEvent<Args...> {};

// The base of a handler type: `struct XHandler : HandlerType<XHandler, A, B> {};`
template <class Self, class... Args>
struct HandlerType {
    // A callable of the type, as a subscriber keeps it.
    using Function = std::function<void(Args...)>;
    // The type of every event that carries this announcement.
    using Event = TypedEvent<Self, Args...>;
};

} // namespace dw::battle
