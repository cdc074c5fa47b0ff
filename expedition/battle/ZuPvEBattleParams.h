#pragma once
// Reading the positional parameters of a battle event. Each reader answers
// none (or false) for a slot that is missing or holds another kind, so an
// event with bad parameters does nothing instead of throwing.
//
// How the battle boxes its parameters: units, teams, card uses and hand
// cards as shared objects; lists (of units, hand cards, hits, parameters) and
// enumerations, numbers and flags as values. An enumeration slot also reads
// a boxed integer of its width.
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "platform/lib/Box.h"

namespace Duskwarden::PvE::BattleParams {

using Message = Duskwarden::Event::ZuEventMessage;
using List = std::vector<pf::Box>;

inline const pf::Box* Slot(const List& param, std::size_t index) {
    return index < param.size() ? &param[index] : nullptr;
}

// A shared object of class T (or derived); none.
template <class T>
std::shared_ptr<T> Object(const List& param, std::size_t index) {
    const pf::Box* slot = Slot(param, index);
    return slot ? slot->TryObject<T>() : nullptr;
}

// A boxed value of exactly T; none.
template <class T>
const T* Value(const List& param, std::size_t index) {
    const pf::Box* slot = Slot(param, index);
    return slot ? slot->TryValue<T>() : nullptr;
}

// An enumeration (or integer) T, also from an integer of its width; none.
template <class T>
std::optional<T> Number(const List& param, std::size_t index) {
    const pf::Box* slot = Slot(param, index);
    if (!slot) return std::nullopt;
    if (const T* exact = slot->TryValue<T>()) return *exact;
    if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if (const U* raw = slot->TryValue<U>()) return static_cast<T>(*raw);
    }
    return std::nullopt;
}

inline std::optional<bool> Flag(const List& param, std::size_t index) { return Number<bool>(param, index); }

// The same for an event's parameters.
template <class T>
std::shared_ptr<T> Object(const Message& message, std::size_t index) {
    return Object<T>(message.param, index);
}
template <class T>
const T* Value(const Message& message, std::size_t index) {
    return Value<T>(message.param, index);
}
template <class T>
std::optional<T> Number(const Message& message, std::size_t index) {
    return Number<T>(message.param, index);
}
inline std::optional<bool> Flag(const Message& message, std::size_t index) { return Flag(message.param, index); }

} // namespace Duskwarden::PvE::BattleParams
