#include "story/engine/common/MathUtils.h"

#include "story/engine/common/EasingFunctions.h"

namespace Kestrova {

pf::Vector3 MathUtils::ClampedEulerAngles(const pf::Quaternion& rotation) {
    return ClampAngles(rotation.EulerAngles());
}

pf::Vector3 MathUtils::SmoothStep(pf::Vector3 from, pf::Vector3 to, float progress) {
    return {EasingFunctions::SmoothStep(from.x, to.x, progress), EasingFunctions::SmoothStep(from.y, to.y, progress),
            EasingFunctions::SmoothStep(from.z, to.z, progress)};
}

} // namespace Kestrova
