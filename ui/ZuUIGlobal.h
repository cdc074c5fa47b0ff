#pragma once
// The base of the global screens (message boxes, the loading, fade and door
// overlays, the tooltip box, the lobby's global bar): a component that the UI
// manager tells of every screen change and offers the back key. Both calls do
// nothing in the base (dw::IUIGlobal).
#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuUIGlobal : public pf::ScriptBehaviour, public dw::IUIGlobal {};
