#include "data/records/ModelRecords.h"

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"

namespace Duskwarden::Model {

std::string LeagueBorderExtension::GetName(LeagueBorder border) {
    return LocalizationDB::LoadText("Lobby_LUI/League/" + PfEnumTable(border).ToString(border));
}

bool GameModeStatus::IsExpired() const {
    const auto& clock = dw::CoreHooks::Get().serverTimeUtc;
    const pf::DateTime now = clock ? clock() : pf::DateTime::UtcNow();
    return endDtm.ToUniversalTime() < now.ToUniversalTime();
}

} // namespace Duskwarden::Model
