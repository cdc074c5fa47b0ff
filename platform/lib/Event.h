#pragma once
// Multicast events with .NET's delegate semantics:
// - handlers run in subscription order; adding the same binding twice makes
//   it run twice;
// - removing by (object, member) or by function takes away the LAST equal
//   entry, as delegate removal does; lambdas have no identity and are removed
//   by the token Add returned;
// - Raise walks a snapshot taken when it starts: handlers added during a
//   raise run from the next raise on, and a handler removed during a raise
//   that has not run yet is STILL called by that raise (the runtime's
//   delegate is immutable, so an invocation in progress keeps its list);
// - an exception thrown by a handler ends the raise (later handlers do not
//   run) and reaches the caller of Raise;
// - weak bindings (std::weak_ptr + member) are skipped once the object is
//   gone and are dropped from the list at the next change or raise.
//
// Event<Args...> is for the main thread. ConcurrentEvent<Args...> may be
// added to, removed from and raised on any thread; its handlers run on the
// raising thread without any lock held, so they may change the event.
//
// Plain assignable single-cast callbacks are std::function, not an Event.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace pf {

// Names one subscription; the default token names none.
class EventToken {
public:
    EventToken() = default;
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(EventToken, EventToken) = default;

private:
    template <class Lock, class... Args>
    friend class BasicEvent;
    explicit EventToken(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

namespace detail {

// The (object, method) identity of a binding. Member-function pointers of
// different classes cannot be compared directly, so the pointer is kept as
// its bytes beside the type it had, and compared only within one type.
struct BindingId {
    const void* object = nullptr;
    const std::type_info* methodType = nullptr; // null: no identity (lambda)
    alignas(std::max_align_t) unsigned char method[4 * sizeof(void*)] = {};
    std::size_t methodSize = 0;

    template <class M>
    static BindingId Make(const void* object, M fn) {
        static_assert(std::is_trivially_copyable_v<M> && sizeof(M) <= sizeof(BindingId::method));
        BindingId id;
        id.object = object;
        id.methodType = &typeid(M);
        std::memcpy(id.method, &fn, sizeof(M));
        id.methodSize = sizeof(M);
        return id;
    }
    bool HasIdentity() const { return methodType != nullptr; }
    friend bool operator==(const BindingId& a, const BindingId& b) {
        return a.methodType && b.methodType && a.object == b.object && *a.methodType == *b.methodType &&
               a.methodSize == b.methodSize && std::memcmp(a.method, b.method, a.methodSize) == 0;
    }
};

struct NoLock {
    void lock() {}
    void unlock() {}
};

} // namespace detail

template <class Lock, class... Args>
class BasicEvent {
    static_assert(((!std::is_rvalue_reference_v<Args>) && ...),
                  "every handler receives the same arguments, so none may be moved from");

public:
    using Handler = std::function<void(Args...)>;

    BasicEvent() = default;
    // Subscriptions belong to one event object; copying one would let a
    // token of the copy remove a handler of the original.
    BasicEvent(const BasicEvent&) = delete;
    BasicEvent& operator=(const BasicEvent&) = delete;

    // A handler without identity (lambda, std::function): removed by token only.
    template <class F>
        requires(std::is_invocable_v<F&, Args...> && !std::is_pointer_v<std::decay_t<F>>)
    EventToken Add(F&& handler) {
        Handler fn(std::forward<F>(handler));
        if (!fn) return {};
        return Insert(std::move(fn), detail::BindingId{}, {});
    }
    // A free or static function: identity is the function.
    EventToken Add(void (*function)(Args...)) {
        if (!function) return {};
        return Insert(Handler(function), detail::BindingId::Make(nullptr, function), {});
    }
    template <class T>
    EventToken Add(T* object, void (T::*method)(Args...)) {
        return Insert(Bind(object, method), detail::BindingId::Make(object, method), {});
    }
    template <class T>
    EventToken Add(const T* object, void (T::*method)(Args...) const) {
        return Insert(Bind(object, method), detail::BindingId::Make(object, method), {});
    }
    // Skipped once the object is gone; the object is kept alive while its
    // handler runs.
    template <class T, class M>
    EventToken AddWeak(const std::weak_ptr<T>& object, M method) {
        auto locked = object.lock();
        if (!locked) return {};
        std::weak_ptr<T> weak = object;
        Handler fn = [weak, method](Args... args) {
            if (auto p = weak.lock()) ((*p).*method)(args...);
        };
        return Insert(std::move(fn), detail::BindingId::Make(locked.get(), method), std::weak_ptr<const void>(locked));
    }

    // Adds only when no equal binding is there. Returns whether it added.
    template <class T>
    bool AddIfAbsent(T* object, void (T::*method)(Args...)) {
        return AddIfAbsentImpl(detail::BindingId::Make(object, method), [&] { return Bind(object, method); });
    }
    template <class T>
    bool AddIfAbsent(const T* object, void (T::*method)(Args...) const) {
        return AddIfAbsentImpl(detail::BindingId::Make(object, method), [&] { return Bind(object, method); });
    }
    bool AddIfAbsent(void (*function)(Args...)) {
        if (!function) return false;
        return AddIfAbsentImpl(detail::BindingId::Make(nullptr, function), [&] { return Handler(function); });
    }

    bool Remove(EventToken token) {
        if (!token) return false;
        return RemoveWhere([&](const Entry& e) { return e.token == token.id_; });
    }
    template <class T>
    bool Remove(T* object, void (T::*method)(Args...)) {
        return RemoveLastEqual(detail::BindingId::Make(object, method));
    }
    template <class T>
    bool Remove(const T* object, void (T::*method)(Args...) const) {
        return RemoveLastEqual(detail::BindingId::Make(object, method));
    }
    bool Remove(void (*function)(Args...)) { return RemoveLastEqual(detail::BindingId::Make(nullptr, function)); }

    template <class T>
    bool Contains(T* object, void (T::*method)(Args...)) const {
        return ContainsId(detail::BindingId::Make(object, method));
    }
    template <class T>
    bool Contains(const T* object, void (T::*method)(Args...) const) const {
        return ContainsId(detail::BindingId::Make(object, method));
    }
    bool Contains(void (*function)(Args...)) const { return ContainsId(detail::BindingId::Make(nullptr, function)); }

    void Clear() {
        std::lock_guard guard(lock_);
        list_.reset();
    }
    // Subscriptions whose object is still there.
    std::size_t Count() const {
        auto list = Snapshot();
        std::size_t n = 0;
        if (list)
            for (const auto& e : *list) n += e.Alive();
        return n;
    }
    bool Empty() const { return Count() == 0; }

    // Raising with no subscriber does nothing.
    void Raise(Args... args) {
        auto list = Snapshot();
        if (!list) return;
        bool sawDead = false;
        for (const auto& e : *list) {
            if (!e.Alive()) {
                sawDead = true;
                continue;
            }
            e.fn(args...);
        }
        if (sawDead) PruneDead();
    }
    void operator()(Args... args) { Raise(args...); }

private:
    struct Entry {
        std::uint64_t token;
        Handler fn;
        detail::BindingId id;
        std::weak_ptr<const void> weak;
        bool isWeak;
        bool Alive() const { return !isWeak || !weak.expired(); }
    };
    using List = std::vector<Entry>;

    template <class T, class M>
    static Handler Bind(T* object, M method) {
        return [object, method](Args... args) { (object->*method)(args...); };
    }

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard guard(lock_);
        return list_;
    }

    // Copy-on-write: a raise in progress keeps the list it started with.
    template <class Edit>
    void Modify(Edit&& edit) {
        std::lock_guard guard(lock_);
        auto next = std::make_shared<List>();
        if (list_) {
            next->reserve(list_->size() + 1);
            for (const auto& e : *list_)
                if (e.Alive()) next->push_back(e);
        }
        edit(*next);
        list_ = std::move(next);
    }

    EventToken Insert(Handler fn, const detail::BindingId& id, std::weak_ptr<const void> weak) {
        const bool isWeak = !weak.expired();
        std::uint64_t token = 0;
        Modify([&](List& list) {
            token = ++lastToken_;
            list.push_back(Entry{token, std::move(fn), id, std::move(weak), isWeak});
        });
        return EventToken(token);
    }

    template <class MakeHandler>
    bool AddIfAbsentImpl(const detail::BindingId& id, MakeHandler&& make) {
        bool added = false;
        Modify([&](List& list) {
            for (const auto& e : list)
                if (e.id == id) return;
            list.push_back(Entry{++lastToken_, make(), id, {}, false});
            added = true;
        });
        return added;
    }

    template <class Pred>
    bool RemoveWhere(Pred&& pred) {
        bool removed = false;
        Modify([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (pred(*it)) {
                    list.erase(std::next(it).base());
                    removed = true;
                    return;
                }
            }
        });
        return removed;
    }

    bool RemoveLastEqual(const detail::BindingId& id) {
        return RemoveWhere([&](const Entry& e) { return e.id == id; });
    }

    bool ContainsId(const detail::BindingId& id) const {
        auto list = Snapshot();
        if (!list) return false;
        for (const auto& e : *list)
            if (e.Alive() && e.id == id) return true;
        return false;
    }

    void PruneDead() {
        Modify([](List&) {});
    }

    mutable Lock lock_;
    std::shared_ptr<const List> list_;
    std::uint64_t lastToken_ = 0;
};

template <class... Args>
using Event = BasicEvent<detail::NoLock, Args...>;

template <class... Args>
using ConcurrentEvent = BasicEvent<std::mutex, Args...>;

} // namespace pf
