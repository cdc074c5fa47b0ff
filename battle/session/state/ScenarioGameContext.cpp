#include "battle/session/state/ScenarioGameContext.h"

#include "core/config/ModelEnums.h"
#include "data/model/ActionResults.h"

using namespace Duskwarden::Model;

ScenarioGameContext::ScenarioGameContext(IngameEventManager& hub) : GameContext(hub) {
    mode = static_cast<int>(Duskwarden::Model::PlayMode::TUTORIAL);
    // The map is not set yet: the areas of the unset map and the prison
    // camp open, until the script's join record names the map.
    ResetFieldInformation();
}

ScenarioGameContext::~ScenarioGameContext() = default;

void ScenarioGameContext::SetFieldInfo(std::int32_t type, FieldStatus status) {
    if (MiniMapData* area = fieldInformation.GetFieldData(type)) area->status = status;
}
