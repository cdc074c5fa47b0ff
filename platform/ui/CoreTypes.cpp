/*
 * Registers five UI types with the TypeRegistry, each with its base class and a string name, and
 * four of them with methods listed by name. It then hands HeadlessView two functions that turn a
 * widget or a panel into a short line of text. Those functions only build a string from the
 * object's getters, and they add gray, clip and alpha parts just when these apply, so a plain
 * element gives a short line.
 */
#include <string>

#include "platform/engine/HeadlessView.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Widget.h"

namespace pf::ui {

namespace {

std::string DescribeWidget(const Widget& w) {
    std::string s = std::to_string(w.Width()) + "x" + std::to_string(w.Height()) + " depth " + std::to_string(w.Depth());
    if (w.IsGray()) s += " gray";
    // The comparison is exact: an alpha of 0.999 still adds the suffix, and only 1 leaves it out.
    if (w.Alpha() != 1.f) s += " alpha " + ViewNumber(w.Alpha());
    return s;
}

std::string DescribePanel(const Panel& p) {
    std::string s = "depth " + std::to_string(p.Depth());
    if (p.HasClipping()) {
        // The region packs two pairs: x and y are printed with a comma between them, z and w as a
        // size.
        Vector4 r = p.FinalClipRegion();
        s += " clip " + ViewNumber(r.x) + "," + ViewNumber(r.y) + " " + ViewNumber(r.z) + "x" + ViewNumber(r.w);
    }
    if (p.Alpha() != 1.f) s += " alpha " + ViewNumber(p.Alpha());
    return s;
}
} // namespace

void RegisterUiCoreTypes() {
    // The strings are independent of the C++ identifiers, so renaming a method in code does not
    // change the name it is registered under.
    TypeRegistry::Register<RectBase, ScriptBehaviour>("UI.RectBase")
        .Method("UpdateAnchors", &RectBase::UpdateAnchors)
        .Method("ResetAnchors", &RectBase::ResetAnchors)
        .Method("SetAlpha", &RectBase::SetAlpha);
    TypeRegistry::Register<Widget, RectBase>("UI.Widget")
        .Method("MarkAsChanged", &Widget::MarkAsChanged)
        .Method("MakePixelPerfect", &Widget::MakePixelPerfect)
        .Method("ResizeCollider", &Widget::ResizeCollider)
        .Method("SetWidth", &Widget::SetWidth)
        .Method("SetHeight", &Widget::SetHeight)
        .Method("SetDepth", &Widget::SetDepth);
    TypeRegistry::Register<Panel, RectBase>("UI.Panel")
        .Method("Refresh", &Panel::Refresh)
        .Method("SetDepth", &Panel::SetDepth);
    TypeRegistry::Register<UiRoot, ScriptBehaviour>("UI.UiRoot").DisallowMultiple();
    TypeRegistry::Register<Anchor, ScriptBehaviour>("UI.Anchor").Method("UpdateAnchor", &Anchor::UpdateAnchor);

    HeadlessView::RegisterDescriber<Widget>(DescribeWidget);
    HeadlessView::RegisterDescriber<Panel>(DescribePanel);
}

} // namespace pf::ui
