#pragma once
// A tab page of the older lobby panels: bound to a tab button by Init, shown
// while the tab is selected and closed when it is deselected. Show and Close
// act once per change (an active page is not shown again, an inactive one
// not closed again).
#include "data/records/ProductTableRecords.h"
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
    Duskwarden::Model::ZuE_ROULETTE_TYPE containerRouletteType() const { return containerRouletteType_; }
    void set_containerRouletteType(Duskwarden::Model::ZuE_ROULETTE_TYPE type) { containerRouletteType_ = type; }

    pf::Ref<OvikTabButton> tab;

protected:
    bool active = false;

private:
    Duskwarden::Model::ZuE_ROULETTE_TYPE containerRouletteType_{};
};
