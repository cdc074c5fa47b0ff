#include "battle/panels/NavigatorTreeEntries.h"

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"

void NavigatorTreeEntries::Init() { _useNewNavi = ZuUserConfig::Instance().GetUseNewNavi(true); }

void NavigatorTreeEntries::ChangeNaviType() {
    _useNewNavi = !_useNewNavi;
    if (latestRecipe) UpdateMaterials(NavigatorTreeRecipe(*latestRecipe));
}

void NavigatorTreeEntries::UpdateMaterials(const NavigatorTreeRecipe& recipe) {
    latestRecipe = recipe;
    if (!recipe.materials) ZuLogger::LogError("[NavigatorTreeEntries.UpdateMaterials] materials is null");
}

void NavigatorTreeEntries::UpdateCurrentMap() {
    if (latestRecipe && latestRecipe->materials) UpdateMaterials(NavigatorTreeRecipe(*latestRecipe));
}
