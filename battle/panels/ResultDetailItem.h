#pragma once
// One equipment cell of a player row (the result players list and the
// survivor list): the item's icon, and in the cell's tooltip the item's
// coloured name and its short stat line with the instance's added point.
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ItemData;
class OvikTooltip;
namespace Duskwarden::Model {
struct FieldItem;
} // namespace Duskwarden::Model
namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class TextureWidget;
} // namespace pf::ui

class ResultDetailItem : public pf::ScriptBehaviour {
public:
    // The cell's parts on `cell`: the icon "Tx_Icon", the tooltip and this
    // component.
    static void BuildCell(pf::SceneObject& cell);

    // The added point of an item instance: the whole part (toward zero) of
    // its added offence for a weapon, of its added defence otherwise.
    static int AddPointOf(const Duskwarden::Model::FieldItem& item, const ::ItemData& row);

    void Init();
    // An equipped item with its added point; an item without a row clears
    // the cell.
    void Set(const Duskwarden::Model::FieldItem* item);
    // An item row with the added point the cell already has.
    void Set(const ::ItemData* row);
    void Clear();
    // The shown item's code, 0 when none: callers skip an unchanged item.
    std::int32_t GetItemCode() const;

    pf::Ref<pf::ui::TextureWidget> icon;
    const ::ItemData* data = nullptr;
    int addPoint = 0;
    pf::Ref<OvikTooltip> tooltip;

private:
    void Show(const ::ItemData& row);
};
