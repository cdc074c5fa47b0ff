#pragma once
// The ally popup of the search. The scene's screen root only asks whether it
// shows; the offer itself is not built yet.
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_Search_AlliancePopupUI : public ZuUIComponent {};

} // namespace Duskwarden::PvE
