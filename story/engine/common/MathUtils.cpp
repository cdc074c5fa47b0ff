#include "story/engine/common/MathUtils.h"

namespace Kestrova {

pf::Vector3 MathUtils::ClampedEulerAngles(const pf::Quaternion& rotation) {
    return ClampAngles(rotation.EulerAngles());
}

} // namespace Kestrova
