#pragma once
// The widget kit's event delegates: a (target component, method name) pair,
// with an optional argument, or a plain callback. Buttons, toggles, sliders,
// inputs and tweens keep lists of them.
//
// - Execute() calls the target's method by name through its class's method
//   table (MethodTable.h); a destroyed target or an unknown method is skipped
//   with one warning, never an error. A target whose destruction is still
//   pending (Destroy called this frame) is called, as the engine's
//   deferred destruction leaves it reachable until the frame's end.
// - An argument the method cannot take is logged as an error and skipped.
// - Add treats two delegates as equal when they name the same target and
//   method; callbacks are equal only to copies of themselves.
// - A one-shot delegate is removed from its list after it ran.
// - Executing a list walks a snapshot: handlers added while it runs wait for
//   the next Execute, handlers removed while it runs are not called.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/MethodTable.h"

namespace pf::ui {

class EventDelegate {
public:
    using Callback = std::function<void()>;

    EventDelegate() = default;
    EventDelegate(Component* target, std::string methodName);
    explicit EventDelegate(Callback callback);

    Component* Target() const { return target_.Get(); }
    const std::string& MethodName() const { return methodName_; }
    // The argument passed to the method (none by default).
    const MessageArg& Parameter() const { return parameter_; }
    void SetParameter(MessageArg arg) { parameter_ = std::move(arg); }
    bool OneShot() const { return oneShot_; }
    void SetOneShot(bool oneShot) { oneShot_ = oneShot; }

    // Has a live target with a method name, or a callback.
    bool IsValid() const;
    // Returns true when something was called.
    bool Execute() const;
    bool Matches(const Component* target, std::string_view methodName) const;

    // --- lists ---
    static void Execute(std::vector<EventDelegate>& list);
    static bool IsValid(const std::vector<EventDelegate>& list);
    // Replaces the list with one delegate.
    static void Set(std::vector<EventDelegate>& list, EventDelegate del);
    // Appends unless an equal delegate is already there.
    static void Add(std::vector<EventDelegate>& list, EventDelegate del, bool oneShot = false);
    static bool Remove(std::vector<EventDelegate>& list, const Component* target, std::string_view methodName);

    // For clones: the target moves to the copy when it lay in the cloned tree.
    void Remap(const std::function<Object*(Object*)>& remap);

private:
    Ref<Component> target_;
    std::string methodName_;
    MessageArg parameter_;
    Callback callback_;
    bool oneShot_ = false;
    // Identity kept by copies: list executes find their entries by it.
    std::uint64_t id_ = 0;
    mutable bool warned_ = false;
};

} // namespace pf::ui
