#pragma once
// The start scene's message box (the start screen's child "UIS_MessageBox"),
// which the UI manager hands out as the message box while the start scene is
// loaded. It is the global message box in every respect but one: its panel is
// always on the sorting layer "Top", whatever layer the request asks for, so
// the start-up's boxes stay above the start scene's own overlays.
#include "ui/ZuUIG_MessageBox.h"

class ZuUIS_MessageBox : public ZuUIG_MessageBox {
public:
    // The global box's tree with this box on its root.
    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _ShowMessage(const ZuMessageBoxInfo& request) override;
};
