#include "data/model/Inventory.h"

namespace Duskwarden::Model {

namespace {

// The row's largest stack; 0 for a code without a row. The item table
// still keeps its rows as text here, so every code is one without a row.
std::int32_t StackSizeOf(std::int32_t) { return 0; }

} // namespace

bool TeamInvenBox::IsAddable(std::int32_t code) const {
    if (itemCode != code) return true;
    return !fieldItem || fieldItem->quantity < StackSizeOf(code);
}

} // namespace Duskwarden::Model
