/*
 * Divides a byte count by 1024 until it is below 1024 or the unit is YB, so 1536 gives "1.5 KB".
 */
#include "story/engine/resources/LocalFileSize.h"

#include "platform/lib/Format.h"

namespace Kestrova {

std::string LocalFileSizeText(double bytes) {
    static const char* const units[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    int unit = 0;
    while (bytes >= 1024 && unit < 8) {
        bytes *= 1.0 / 1024;
        ++unit;
    }
    return pf::Format("{0:G4} {1}", bytes, units[unit]);
}

} // namespace Kestrova
