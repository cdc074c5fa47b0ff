/*
 * Subtracts before it tests, so 0.4 seconds left shows "0" and the first negative value leaves the
 * label alone.
 */
#include "battle/session/IngameReconnectUIControl.h"

#include <cmath>
#include <string>

#include "platform/engine/Time.h"
#include "platform/ui/Label.h"

void IngameReconnectUIControl::Update() {
    progressTime -= pf::Time::DeltaTime();
    if (progressTime < 0.f) return;
    if (progressTimeLabel) progressTimeLabel->SetText(std::to_string(static_cast<int>(std::floor(progressTime))));
}
