/*
 * Shows one item as an icon and a tooltip. Both Set overloads end in Show when there is a table
 * row and in Clear when there is none, and Init must have found the parts before either can
 * display anything.
 */
#include "battle/panels/ResultDetailItem.h"

#include "battle/panels/PanelParts.h"
#include "data/model/Inventory.h"
#include "data/tables/ItemData.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TextureWidget.h"
#include "ui/studio/OvikTooltip.h"

void ResultDetailItem::BuildCell(pf::SceneObject& cell) {
    pf::CreateChild(cell, "Tx_Icon", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    cell.AddComponent<OvikTooltip>();
    cell.AddComponent<ResultDetailItem>();
}

// The row decides which of the two added values counts, the item instance supplies it. A weapon
// with an added offence of 3.9 gives 3.
int ResultDetailItem::AddPointOf(const Duskwarden::Model::FieldItem& item, const ::ItemData& row) {
    const float added = row.itemType() == Duskwarden::Model::ItemType::WEAPON ? item.offenceAdd : item.defenceAdd;
    return static_cast<int>(added); // toward zero: -1.5 gives -1
}

void ResultDetailItem::Init() {
    tooltip = pf::Ref<OvikTooltip>(gameObject()->GetComponent<OvikTooltip>());
    icon = dw::parts::At<pf::ui::TextureWidget>(transform(), "Tx_Icon");
    data = nullptr;
    addPoint = 0;
}

void ResultDetailItem::Set(const Duskwarden::Model::FieldItem* item) {
    const ::ItemData* row = item ? item->GetItemData() : nullptr;
    if (!row) {
        Clear();
        return;
    }
    // Must be set before Show, which puts it into the tooltip's stat line.
    addPoint = AddPointOf(*item, *row);
    Show(*row);
}

void ResultDetailItem::Set(const ::ItemData* row) {
    if (!row) {
        Clear();
        return;
    }
    Show(*row);
}

void ResultDetailItem::Show(const ::ItemData& row) {
    // Keeps a pointer to the row and no copy, so the row has to outlive its display here;
    // GetItemCode reads through it later.
    data = &row;
    if (pf::ui::TextureWidget* picture = icon.Get()) picture->SetMainTexture(row.GetIconTexture());
    // The two characters backslash and n: the tooltip's label breaks the line there.
    if (OvikTooltip* tip = tooltip.Get()) tip->SetText(row.GetItemColorName() + "\\n" + row.StatDescBrief(addPoint));
}

void ResultDetailItem::Clear() {
    data = nullptr;
    // The texture is reset only if one is set, so clearing an empty cell leaves the widget alone.
    if (pf::ui::TextureWidget* picture = icon.Get(); picture && picture->MainTexture()) picture->SetMainTexture(nullptr);
    if (OvikTooltip* tip = tooltip.Get()) tip->SetText({});
}

std::int32_t ResultDetailItem::GetItemCode() const { return data ? data->code : 0; }
