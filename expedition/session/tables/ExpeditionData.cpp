/*
 * Keeps an area's exploration count within its maximum and turns it into a fraction.
 */
#include "expedition/session/tables/ExpeditionData.h"

#include <algorithm>

void ExpeditionData::SetDistrict(const std::vector<ExpeditionAreaData>* districts) {
    p_Districts = districts ? *districts : std::vector<ExpeditionAreaData>{};
}

// With a maximum of 3, a count of 3 stays 3. A negative maximum becomes 0, since std::clamp needs
// its lower bound not above its upper.
void ExpeditionData::AddExpeditionCount() {
    p_ExpeditionCount = std::clamp(p_ExpeditionCount + 1, 0, std::max(p_MaxExpeditionCount, 0));
}

float ExpeditionData::p_ExpeditionRate() const {
    if (p_MaxExpeditionCount <= 0) return p_ExpeditionCount > 0 ? 1.0f : 0.0f;
    // Both are made float first; as integers 1 / 4 would give 0, not 0.25.
    const float rate = static_cast<float>(p_ExpeditionCount) / static_cast<float>(p_MaxExpeditionCount);
    return std::clamp(rate, 0.0f, 1.0f);
}
