#include "features/codex/ZuFurnitureManager.h"

ZuFurnitureManager* ZuFurnitureManager::Current() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? dynamic_cast<ZuFurnitureManager*>(player->p_furnitureManager.get()) : nullptr;
}

void ZuFurnitureManager::InitThemeFurniture() {
    p_placedFurniture.clear();
    p_themeLabNum.reset();
    p_themeBackground.clear();
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_invenManager) return;
    if (const auto* lab = player->p_invenManager->GetThemeLab()) {
        p_themeLabNum = lab->labNum;
        p_themeBackground = lab->bgSubType;
    }
}
