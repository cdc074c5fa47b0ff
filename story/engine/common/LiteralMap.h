#pragma once
// String-keyed maps whose keys compare ordinally ignoring case (each UTF-16
// unit folded by .NET's invariant simple upper-case mapping), so script
// defines, command parameters and command names match whatever their letter
// case. Entries walk in the order their keys were first added; assigning to
// a present key replaces its value and keeps the key as first stored.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lib/OrderedMap.h"

namespace Kestrova {

struct LiteralKeyHash {
    std::size_t operator()(std::string_view key) const noexcept;
};

struct LiteralKeyEqual {
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};

template <class TValue>
using LiteralMap = pf::OrderedMap<std::string, TValue, LiteralKeyHash, LiteralKeyEqual>;

} // namespace Kestrova
