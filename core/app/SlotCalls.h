#pragma once
// Calls through hook slots (std::function members of a module's hook table):
// an empty slot is a part that is not there, so a call is skipped and a
// question answers the given "none".
#include <functional>
#include <utility>

namespace dw {

template <class F, class... A>
void Call(const F& slot, A&&... args) {
    if (slot) slot(std::forward<A>(args)...);
}

template <class F, class R, class... A>
R Ask(const F& slot, R none, A&&... args) {
    return slot ? slot(std::forward<A>(args)...) : none;
}

// A yes-or-no question: an empty slot answers no.
inline bool Ask(const std::function<bool()>& slot) { return slot && slot(); }

} // namespace dw
