/*
 * Stores a handler as a callback or as a target with a method name, and runs such handlers singly
 * or as a list. Add and Set give a delegate an id if it has none, and copies keep it. The list
 * form of Execute relies on these ids to find entries again, because handlers may change the list
 * while it runs. Each entry then goes through the single Execute, which reports a failed call
 * through the log and its return value.
 */
#include "platform/ui/EventDelegate.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace pf::ui {

namespace {
// The first id is 1, which leaves 0 to mean "no id yet", the state of a default-constructed
// delegate.
std::uint64_t NextId() {
    static std::uint64_t next = 0;
    return ++next;
}
} // namespace

EventDelegate::EventDelegate(Component* target, std::string methodName)
    : target_(target), methodName_(std::move(methodName)), id_(NextId()) {}

EventDelegate::EventDelegate(Callback callback) : callback_(std::move(callback)), id_(NextId()) {}

bool EventDelegate::IsValid() const {
    if (callback_) return true;
    return target_ && !methodName_.empty();
}

bool EventDelegate::Execute() const {
    if (callback_) {
        callback_();
        return true;
    }
    Component* target = target_.Get();
    // A delegate with neither a raw target nor a method name returns false without a warning.
    if (!target || methodName_.empty()) {
        // A handler whose target went away is skipped; say so once.
        if (!warned_ && (target_.Raw() != nullptr || !methodName_.empty())) {
            warned_ = true;
            LogWarning("EventDelegate: target of \"" + methodName_ + "\" is destroyed; skipped");
        }
        return false;
    }
    if (!FindNamedMethod(*target, methodName_)) {
        if (!warned_) {
            warned_ = true;
            LogWarning("EventDelegate: " + target->TypeName() + " has no method \"" + methodName_ + "\"; skipped");
        }
        return false;
    }
    try {
        return CallNamedMethod(*target, methodName_, parameter_);
    } catch (const ArgumentException& e) {
        // Unlike the warnings above, this is logged on every failing call, since warned_ is not
        // set. Other exception types pass through and also end a list run.
        LogError(std::string("EventDelegate: ") + e.what());
        return false;
    }
}

// Compares the raw pointer, so an entry whose target is destroyed can still be found and removed.
// Callback delegates never match.
bool EventDelegate::Matches(const Component* target, std::string_view methodName) const {
    return !callback_ && target_.Raw() == target && methodName_ == methodName;
}

void EventDelegate::Execute(std::vector<EventDelegate>& list) {
    std::vector<std::uint64_t> ids;
    ids.reserve(list.size());
    for (auto& d : list) {
        // Entries pushed straight into the vector, without Add or Set, may still lack an id.
        if (d.id_ == 0) d.id_ = NextId();
        ids.push_back(d.id_);
    }
    for (std::uint64_t id : ids) {
        auto it = std::find_if(list.begin(), list.end(), [&](const EventDelegate& d) { return d.id_ == id; });
        if (it == list.end()) continue; // removed by an earlier handler
        // The handler may grow or shrink the list, which invalidates the iterator, so a copy is
        // run. A one-shot entry is erased before its call: a handler that adds it again is then
        // not refused as a duplicate.
        EventDelegate copy = *it;
        if (copy.oneShot_) list.erase(it);
        copy.Execute();
        // Carry the "warned" mark back so a dead target warns only once.
        if (!copy.oneShot_ && copy.warned_) {
            auto again = std::find_if(list.begin(), list.end(), [&](const EventDelegate& d) { return d.id_ == id; });
            if (again != list.end()) again->warned_ = true;
        }
    }
}

bool EventDelegate::IsValid(const std::vector<EventDelegate>& list) {
    return std::any_of(list.begin(), list.end(), [](const EventDelegate& d) { return d.IsValid(); });
}

void EventDelegate::Set(std::vector<EventDelegate>& list, EventDelegate del) {
    // The delegate is taken by value, so passing an element of this same list survives the
    // clear().
    if (del.id_ == 0) del.id_ = NextId();
    list.clear();
    list.push_back(std::move(del));
}

void EventDelegate::Add(std::vector<EventDelegate>& list, EventDelegate del, bool oneShot) {
    if (del.id_ == 0) del.id_ = NextId();
    if (!del.callback_) {
        // On a duplicate the existing entry stays as it is; the new delegate's parameter and
        // one-shot setting are dropped with it.
        for (auto& d : list)
            if (d.Matches(del.target_.Raw(), del.methodName_) && d.target_ == del.target_) return;
    } else {
        // std::function objects cannot be compared with each other, so the id stands in for
        // equality.
        for (auto& d : list)
            if (d.id_ == del.id_) return;
    }
    if (oneShot) del.oneShot_ = true;
    list.push_back(std::move(del));
}

bool EventDelegate::Remove(std::vector<EventDelegate>& list, const Component* target, std::string_view methodName) {
    auto it = std::remove_if(list.begin(), list.end(),
                             [&](const EventDelegate& d) { return d.Matches(target, methodName); });
    bool removed = it != list.end();
    list.erase(it, list.end());
    return removed;
}

void EventDelegate::Remap(const std::function<Object*(Object*)>& remap) {
    RemapClonedRef(target_, remap);
    // An object passed as the argument may lie in the cloned tree too, so it is remapped like the
    // target.
    if (auto* obj = std::get_if<Object*>(&parameter_)) {
        if (*obj && !(*obj)->IsDestroyed()) *obj = remap(*obj);
    }
}

} // namespace pf::ui
