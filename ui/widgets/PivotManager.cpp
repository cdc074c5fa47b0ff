/*
 * Fixes a texture widget to one UV window and derives a pivot from wherever that window currently
 * starts.
 */
#include "ui/widgets/PivotManager.h"

#include <memory>

#include "core/log/ZuLogger.h"
#include "platform/engine/Rect.h"
#include "platform/lib/Format.h"
#include "platform/ui/Panel.h"

void PivotManager::OnInit() {
    pf::ui::TextureWidget::OnInit();
    SetUvRect(pf::Rect(0.0f, 0.0f, 0.378f, 0.555f));
    SetDimensions(194, 284);
}

std::unique_ptr<pf::Component> PivotManager::CloneComponent() const {
    // Only an exact PivotManager is copied here; a derived class goes to the base routine, as this
    // copy would cut it down to a PivotManager.
    if (typeid(*this) != typeid(PivotManager)) return pf::Component::CloneComponent();
    return std::make_unique<PivotManager>(*this);
}

pf::Vector2 PivotManager::SavePivot() {
    const pf::Rect uv = UvRect();
    // A window starting at (0.1, 0) gives (0.299, 0.3375).
    const pf::Vector2 pivot(uv.x + PIVOT_OFFSET_X, uv.y + PIVOT_OFFSET_Y);
    ZuLogger::Log(pf::Format("{0} : {1}", pivot.x, pivot.y));
    return pivot;
}

void PivotManager::RebuildPanel() {
    if (pf::ui::Panel* panel = GetPanel()) panel->RebuildAllDrawCalls();
}
