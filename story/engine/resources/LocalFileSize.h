#pragma once
// The file size a local load reports, "1.5 KB".
#include <string>

namespace Kestrova {
std::string LocalFileSizeText(double bytes);
}
