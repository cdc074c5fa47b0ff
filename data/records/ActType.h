#pragma once
// The kind of a scenario task: the tutorial or the advanced training. The
// task records of the REST replies carry it, so it stands below the data
// model; its texts are ActTypeExtension (data/model/BattleEnums.h).
#include <cstdint>

#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

PF_ENUM(ActType, std::int32_t, (NONE, 0), (TUTORIAL, 1), (PRACTICE, 2));

} // namespace Duskwarden::Model
