#pragma once
// A tab page of the older lobby panels: bound to a tab button by Init, shown
// while the tab is selected and closed when it is deselected. Show and Close
// act once per change (an active page is not shown again, an inactive one
// not closed again).
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class OvikTabButton;

class ContainerSubView : public pf::ScriptBehaviour {
public:
    // Binds the page to its tab (a page without one is logged and never
    // shown), then OnInit.
    void Init();
    void Show();
    void Close();

    virtual void OnInit() {}
    virtual void OnShow() {}
    virtual void OnClose() {}

    bool IsActive() const { return active; }
    // A ZuE_ROULETTE_TYPE value (data/records), kept as its number: the kit
    // sits below the records and only stores it for the page's owner.
    std::int32_t containerRouletteType() const { return containerRouletteType_; }
    void set_containerRouletteType(std::int32_t type) { containerRouletteType_ = type; }

    pf::Ref<OvikTabButton> tab;

protected:
    bool active = false;

private:
    std::int32_t containerRouletteType_ = 0;
};
