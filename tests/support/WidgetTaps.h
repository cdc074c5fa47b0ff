#pragma once
// A test's tap on a widget's control: the child at `path` under `under`, as
// a tab of a tab group or as a button.
#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/DateTime.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUITabButton.h"

namespace dwtest {

inline void TapWidget(pf::Component* under, const char* path) {
    pf::SceneObject* target = under->transform()->Find(path)->gameObject();
    if (auto* tab = target->GetComponent<ZuUITabButton>()) {
        tab->OnClick();
        return;
    }
    auto* button = target->GetComponent<ZuUIButton>();
    ASSERT_NE(button, nullptr) << path;
    // Taps of a test come faster than the button's guard against double taps.
    button->_time = pf::DateTime::MinValue;
    button->OnClick();
}

} // namespace dwtest
