#include "data/model/BattleNotifications.h"

#include <utility>

#include "data/model/IngameHooks.h"

namespace Duskwarden::Model {

namespace {
std::int32_t PlayerCurrentFieldType() {
    const auto& slot = dw::IngameHooks::Get().currentFieldType;
    return slot ? slot() : 0;
}
} // namespace

FieldStatusNoti::FieldStatusNoti() : fieldType(PlayerCurrentFieldType()) {}

FieldStatusNoti::FieldStatusNoti(FieldStatusSet set)
    : fieldType(PlayerCurrentFieldType()), fieldStatusSet(std::move(set)) {}

} // namespace Duskwarden::Model
