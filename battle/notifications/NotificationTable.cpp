/*
 * Upper-cases the first letter of a method name, giving the key that tables use.
 */
#include "battle/notifications/NotificationTable.h"

#include "platform/lib/Ascii.h"

std::string NotificationHandlerName(std::string_view method) {
    std::string name(method);
    if (name.size() > 1) name[0] = pf::ascii::ToUpper(name[0]);
    return name;
}
