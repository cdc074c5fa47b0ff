/*
 * Makes the scroll components known to TypeRegistry under their "UI." names, with the methods that
 * can be reached by name, and gives three of them a one-line text for HeadlessView. The names are
 * plain strings bound to member pointers, so renaming a C++ method leaves its registered name as
 * it was.
 */
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/CenterOnClick.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Table.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WrapContent.h"

#include <cstdio>
#include <string>

namespace pf::ui {

namespace {
// snprintf cuts text that is too long for the buffer and still terminates it. %g drops trailing
// zeros, so 0 and -120.5 with the label "offset" give "offset (0, -120.5)".
std::string Pair(const char* label, float x, float y) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s (%g, %g)", label, double(x), double(y));
    return buf;
}
} // namespace

void RegisterUiScrollTypes() {
    // The cast picks the UpdateScrollbars overload without arguments; the bare name would be
    // ambiguous. That overload, ResetPosition and UpdatePosition are virtual, so a call through
    // these pointers reaches a derived view's override.
    TypeRegistry::Register<ScrollView, ScriptBehaviour>("UI.ScrollView")
        .Method("ResetPosition", &ScrollView::ResetPosition)
        .Method("UpdatePosition", &ScrollView::UpdatePosition)
        .Method("UpdateScrollbars", static_cast<void (ScrollView::*)()>(&ScrollView::UpdateScrollbars))
        .Method("InvalidateBounds", &ScrollView::InvalidateBounds)
        .Method("DisableSpring", &ScrollView::DisableSpring)
        .Method("OnScrollBar", &ScrollView::OnScrollBar);
    TypeRegistry::Register<DragScrollView, ScriptBehaviour>("UI.DragScrollView");
    TypeRegistry::Register<SpringPanel, ScriptBehaviour>("UI.SpringPanel");
    TypeRegistry::Register<SpringPosition, ScriptBehaviour>("UI.SpringPosition");
    TypeRegistry::Register<Grid, ScriptBehaviour>("UI.Grid").Method("Reposition", &Grid::Reposition);
    TypeRegistry::Register<Table, ScriptBehaviour>("UI.Table").Method("Reposition", &Table::Reposition);
    // The name WrapContent is bound to Wrap, since a C++ class cannot have an ordinary method with
    // its own name.
    TypeRegistry::Register<WrapContent, ScriptBehaviour>("UI.WrapContent")
        .Method("SortBasedOnScrollMovement", &WrapContent::SortBasedOnScrollMovement)
        .Method("SortAlphabetically", &WrapContent::SortAlphabetically)
        .Method("WrapContent", &WrapContent::Wrap);
    TypeRegistry::Register<CenterOnChild, ScriptBehaviour>("UI.CenterOnChild")
        .Method("Recenter", &CenterOnChild::Recenter);
    TypeRegistry::Register<CenterOnClick, ScriptBehaviour>("UI.CenterOnClick")
        .Method("OnClick", &CenterOnClick::OnClick);

    // The clip offset runs against the content: from offset 0, content moved 50 to the left reads
    // as 50 on x.
    HeadlessView::RegisterDescriber<ScrollView>([](const ScrollView& sv) {
        Panel* p = sv.GetPanel();
        Vector2 o = p ? p->ClipOffset() : Vector2{};
        return Pair("offset", o.x, o.y);
    });
    HeadlessView::RegisterDescriber<Grid>([](const Grid& g) {
        return "children " + std::to_string(g.transform()->ChildCount());
    });
    HeadlessView::RegisterDescriber<Table>([](const Table& t) {
        return "children " + std::to_string(t.transform()->ChildCount());
    });
}

} // namespace pf::ui
