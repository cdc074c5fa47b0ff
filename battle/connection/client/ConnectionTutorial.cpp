/*
 * Asks the tutorial role's player, if set, whether it runs.
 */
#include "battle/connection/client/ConnectionTutorial.h"

#include "core/app/Roles.h"

bool dw::TutorialRunning() {
    ConnectionTutorial* tutorial = RoleOf<ConnectionTutorial>();
    return tutorial && tutorial->Running();
}
