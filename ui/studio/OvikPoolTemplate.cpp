/*
 * Hands out rows from a list of copies and adds a copy when all are in use. A row's dirty flag,
 * set by its Init and dropped by its Clear, decides whether it is free; its activity does not. A
 * caller therefore has to Init the row it got before asking for another, or it gets the same one
 * again. Sort passes a comparison to the table or grid, which finds each child's row by its
 * transform.
 */
#include "ui/studio/OvikPoolTemplate.h"

#include <algorithm>
#include <string>

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Table.h"
#include "platform/ui/Tools.h"

// --- OvikPoolTemplateEntry ---

void OvikPoolTemplateEntry::Init() {
    gameObject()->SetActive(true);
    isDirty = true;
}

// The order number is kept, so a reused row sorts by its old number until SetOrder is called.
void OvikPoolTemplateEntry::Clear() {
    gameObject()->SetActive(false);
    isDirty = false;
}

// --- OvikPoolTemplate ---

void OvikPoolTemplate::DropDead() {
    std::erase_if(entries, [](const pf::Ref<OvikPoolTemplateEntry>& entry) { return !entry; });
}

// Returns the pool's own list, not a copy. A later GetPoolTemplate can append to it, so do not
// call that while iterating over the result.
const std::vector<pf::Ref<OvikPoolTemplateEntry>>& OvikPoolTemplate::GetEntries() {
    DropDead();
    return entries;
}

OvikPoolTemplateEntry* OvikPoolTemplate::GetPoolTemplate() {
    DropDead();
    for (const auto& entry : entries)
        if (!entry->IsDirty()) return entry.Get();

    pf::SceneObject* parent = grid ? grid->gameObject() : table ? table->gameObject() : nullptr;
    if (!parent) {
        ZuLogger::LogError("[OvikPoolTemplate.GetPoolTemplate] " + gameObject()->Name() + " has no grid or table to parent a copy");
        return nullptr;
    }
    if (!poolTemplate) {
        ZuLogger::LogError("[OvikPoolTemplate.GetPoolTemplate] " + gameObject()->Name() + " has no poolTemplate");
        return nullptr;
    }
    pf::SceneObject* copy = pf::ui::Tools::AddChild(parent, poolTemplate.Get());
    if (!copy) return nullptr;
    auto* entry = copy->GetComponent<OvikPoolTemplateEntry>();
    if (!entry) {
        ZuLogger::LogError("[OvikPoolTemplate.GetPoolTemplate] " + gameObject()->Name() + ": template " +
                           poolTemplate->Name() + " carries no OvikPoolTemplateEntry");
        // Destroyed at once, before the error return, so a Sort that follows does not meet the
        // copy as a stranger.
        pf::DestroyImmediate(copy);
        return nullptr;
    }
    entries.emplace_back(entry);
    return entry;
}

void OvikPoolTemplate::Hide() {
    // A handed-out row keeps its dirty flag while hidden, so GetPoolTemplate does not give it to a
    // second caller.
    for (const auto& entry : GetEntries()) entry->gameObject()->SetActive(false);
}

void OvikPoolTemplate::Show() {
    for (const auto& entry : GetEntries()) entry->gameObject()->SetActive(true);
}

void OvikPoolTemplate::Clear() {
    for (const auto& entry : GetEntries()) entry->Clear();
}

OvikPoolTemplateEntry* OvikPoolTemplate::EntryOf(const pf::Transform* transform) const {
    // Being const, this cannot drop dead handles, so it tests each one before use.
    for (const auto& entry : entries)
        if (entry && entry->transform() == transform) return entry.Get();
    return nullptr;
}

OvikPoolTemplate::IPoolTemplateOrder* OvikPoolTemplate::GetOrder(pf::Transform* transform) {
    // A null transform matches no row and ends in the log below as "null".
    if (OvikPoolTemplateEntry* entry = EntryOf(transform)) return entry;
    ZuLogger::LogError("[OvikPoolTemplate.GetOrder] " + gameObject()->Name() + ": " +
                       (transform ? transform->gameObject()->Name() : std::string("null")) + " is no entry of this pool");
    return nullptr;
}

bool OvikPoolTemplate::Before(pf::Transform* a, pf::Transform* b) const {
    const OvikPoolTemplateEntry* ea = EntryOf(a);
    const OvikPoolTemplateEntry* eb = EntryOf(b);
    // A row against a stranger gives true, a stranger against a row false, and two strangers false
    // both ways, which makes them equal.
    if (!ea || !eb) return ea && !eb; // strangers last
    // Orders 3 and 7 give true, 7 and 3 false. Equal orders give false both ways, so their
    // sequence is left to the kit's sort.
    return ea->GetOrder() < eb->GetOrder();
}

void OvikPoolTemplate::LogStrangers(pf::SceneObject* parent) const {
    for (int i = 0; i < parent->ChildCount(); ++i) {
        pf::SceneObject* child = parent->GetChild(i);
        // Inactive strangers are not reported.
        if (child->ActiveSelf() && !EntryOf(child->transform())) {
            ZuLogger::LogError("[OvikPoolTemplate.Sort] " + gameObject()->Name() + ": " + child->Name() +
                               " is no entry of this pool; sorted last");
            return;
        }
    }
}

void OvikPoolTemplate::Sort() {
    DropDead();
    // The callback keeps a plain pointer to this pool and stays set on the table or grid after
    // Sort returns, so the pool has to live as long as that object may be laid out. The sorting
    // mode and the callback are both set before Reposition, which uses them.
    auto compare = [this](pf::Transform* a, pf::Transform* b) { return Before(a, b); };
    if (table) {
        LogStrangers(table->gameObject());
        table->sorting = pf::ui::Table::Sorting::Custom;
        table->onCustomSort = compare;
        table->Reposition();
    } else if (grid) {
        LogStrangers(grid->gameObject());
        grid->sorting = pf::ui::Grid::Sorting::Custom;
        grid->onCustomSort = compare;
        grid->Reposition();
    }
}
