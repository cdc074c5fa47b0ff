#pragma once
// What the season pass's screen tests share: a status as the number the
// records keep, and whether an object is switched on by its own flag.
#include <cstdint>

#include "data/records/ZovuzaPassRecords.h"
#include "platform/engine/SceneObject.h"

namespace dwtest::pass {

inline constexpr std::int32_t S(Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS status) {
    return static_cast<std::int32_t>(status);
}

inline bool ShownSelf(const pf::SceneObject* object) { return object && object->ActiveSelf(); }

} // namespace dwtest::pass
