/*
 * Starts each FieldStatusNoti in the running battle's current area, read once at construction, so
 * a later move leaves an existing record's fieldType unchanged.
 */
#include "data/model/BattleNotifications.h"

#include <utility>

#include "data/model/DataBattleSession.h"

namespace Duskwarden::Model {

namespace {
std::int32_t PlayerCurrentFieldType() {
    return dw::RunningBattle::CurrentFieldType();
}
} // namespace

FieldStatusNoti::FieldStatusNoti() : fieldType(PlayerCurrentFieldType()) {}

FieldStatusNoti::FieldStatusNoti(FieldStatusSet set)
    : fieldType(PlayerCurrentFieldType()), fieldStatusSet(std::move(set)) {}

} // namespace Duskwarden::Model
