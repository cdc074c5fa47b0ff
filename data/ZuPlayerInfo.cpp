#include "data/ZuPlayerInfo.h"

ZuPlayerInfo& ZuPlayerInfo::Create() {
    instance_ = std::make_unique<ZuPlayerInfo>();
    return *instance_;
}
