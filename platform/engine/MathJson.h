#pragma once
// The JSON form of the engine's maths values, as the engine's own JSON writer
// gave them: objects keyed by the component names ("x", "y", "z", "w" and
// "r", "g", "b", "a"). A missing component keeps its default, as for every
// record (platform/lib/Json.h).
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/lib/Json.h"

namespace pf {

PF_JSON_FIELDS(Vector2, x, y);
PF_JSON_FIELDS(Vector3, x, y, z);
PF_JSON_FIELDS(Vector4, x, y, z, w);
PF_JSON_FIELDS(Vector2Int, x, y);
PF_JSON_FIELDS(Quaternion, x, y, z, w);
PF_JSON_FIELDS(Color, r, g, b, a);

} // namespace pf
