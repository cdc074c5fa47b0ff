/*
 * Extends the global message box's template with its two text buttons, and sets the panel's layer
 * after the base has shown the request, so that the base's own choice of layer does not win.
 */
#include "startup/ZuUIS_MessageBox.h"

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Panel.h"

void ZuUIS_MessageBox::BuildTemplate(pf::SceneObject& root) {
    BuildCommonTemplate(root, true);
    pf::SceneObject* buttons = ZuObjectFinder::FindChild(&root, "Button");
    AddTextButton(*buttons, "BTN_OK");
    AddTextButton(*buttons, "BTN_Cancel");
    root.AddComponent<ZuUIS_MessageBox>();
}

void ZuUIS_MessageBox::_ShowMessage(const ZuMessageBoxInfo& request) {
    ZuUIG_MessageBox::_ShowMessage(request);
    if (pf::ui::Panel* panel = _panel.Get()) panel->SetSortingLayerName("Top");
}
