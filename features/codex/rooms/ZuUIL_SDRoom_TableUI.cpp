/*
 * Holds the parts of the room's row lists that do not depend on the row class: finding the title
 * and table, creating row objects and laying them out. The class template in the header adds the
 * typed item list on top, with its AddItem calling AttachRow. Initialize has to find the table and
 * SetItemTemplate has to name a template before rows can be attached.
 */
#include "features/codex/rooms/ZuUIL_SDRoom_TableUI.h"

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "ui/ZuUIComponentManager.h"

// The parameter's real type is tested at run time, so kinds from outside this room are accepted
// too and print as an empty object.
std::string SDRoomParameterJson(const ZuTableItemUI::Parameter& param) {
    if (const auto* own = dynamic_cast<const SDRoomRowParameter*>(&param)) return own->ToJson();
    return "{}";
}

void SDRoomRejectParameter(ZuTableItemUI& row, const ZuTableItemUI::Parameter& param) {
    // The exception is only logged, not thrown, so the caller carries on with the row hidden.
    ZuLogger::LogException(pf::ArgumentException("Invalid parameter. ZuUIL_SDRoomTableItemUI.Set<T>.\n[param] : " +
                                                  SDRoomParameterJson(param)));
    ZuUIComponent::SetActive(row.gameObject(), false);
}

void ZuUIL_SDRoom_TableUIBase::Initialize() {
    label_Name = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Name", true));
    table = pf::Ref<pf::ui::Table>(FindComponent<pf::ui::Table>(transform(), true));
}

void ZuUIL_SDRoom_TableUIBase::SetItemTemplate(const std::string& name) {
    template_TableItem = name;
    auto* resources = dw::RoleOf<dw::CoreResources>();
    if (!resources || !resources->LoadTemplate(name))
        ZuLogger::LogException(std::runtime_error("[ZuUIL_SDRoom_TableUI] template is missing : " + name));
}

void ZuUIL_SDRoom_TableUIBase::SetTableName(const std::string& text) { SetLabel(label_Name.Get(), text); }

// Counts transform children, not tracked items. RemoveAll loops this many times, so children that
// AddItem did not make each lead to a warning once the items run out.
int ZuUIL_SDRoom_TableUIBase::ChildCount() const {
    const pf::ui::Table* layout = table.Get();
    return layout ? layout->transform()->ChildCount() : 0;
}

pf::SceneObject* ZuUIL_SDRoom_TableUIBase::AttachRow() const {
    pf::ui::Table* layout = table.Get();
    if (!layout || template_TableItem.empty()) return nullptr;
    pf::SceneObject* row = ZuUIComponentManager::AttatchObject(layout->gameObject(), template_TableItem, true);
    if (row) row->SetActive(true);
    return row;
}

namespace {

// The reference is taken by value because the routine outlives the call that started it, and it is
// resolved only after the wait, when the table may be gone.
pf::Routine TableRepositionAtEndOfFrame(pf::Ref<pf::ui::Table> layout) {
    co_await pf::WaitForEndOfFrame();
    if (pf::ui::Table* table = layout.Get()) table->Reposition();
}

} // namespace

void ZuUIL_SDRoom_TableUIBase::Reposition() {
    if (!activeInHierarchy()) return;
    StartRoutine(TableRepositionAtEndOfFrame(table));
}

// The padding setters only store the value; they do not call Reposition themselves.
void ZuUIL_SDRoom_TableUIBase::SetPadding(float x, float y) {
    if (pf::ui::Table* layout = table.Get()) layout->padding = pf::Vector2(x, y);
}

void ZuUIL_SDRoom_TableUIBase::SetPaddingX(float x) {
    if (pf::ui::Table* layout = table.Get()) layout->padding.x = x;
}

void ZuUIL_SDRoom_TableUIBase::SetPaddingY(float y) {
    if (pf::ui::Table* layout = table.Get()) layout->padding.y = y;
}
