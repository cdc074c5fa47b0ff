#pragma once
// The looks of the generic popup's buttons and title line. Records of the data
// model store them (product tables name a purchase button's style) and the
// popup in ui draws them, so they live below both.
#include <cstdint>

#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

// The look of a button of the generic popup; its sprite, colours and size
// come from the popup builder.
PF_ENUM(PopupButtonStyle, std::int32_t, (POSITIVE_SMALL, 0), (NEGATIVE_SMALL, 1), (BUY_GEM_BUTTON, 2),
        (BUY_GOLD_BUTTON, 3));

// The title style of the generic popup.
PF_ENUM(PopupTitleType, std::int32_t, (DEFAULT, 0), (NOTITLE, 1), (ERROR, 2));

} // namespace Duskwarden::Model
