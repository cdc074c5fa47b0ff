#include "data/records/ModelRecords.h"

#include "core/app/ZuTimer.h"
#include "core/text/LocalizationDB.h"

namespace Duskwarden::Model {

std::string LeagueBorderExtension::GetName(LeagueBorder border) {
    return LocalizationDB::LoadText("Lobby_LUI/League/" + PfEnumTable(border).ToString(border));
}

bool GameModeStatus::IsExpired() const {
    return endDtm.ToUniversalTime() < ZuTimer::GetUTC();
}

} // namespace Duskwarden::Model
