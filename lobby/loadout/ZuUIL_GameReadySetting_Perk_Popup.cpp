/*
 * Looks up the title label and the scroll view once on creation, then hands each opening's preset
 * list to the scroll view, which draws it with the item template.
 */
#include "lobby/loadout/ZuUIL_GameReadySetting_Perk_Popup.h"

#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "lobby/loadout/GameReadySettingTemplate.h"
#include "net/api/PerkApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "ui/widgets/ZuUIScrollView.h"

void ZuUIL_GameReadySetting_Perk_Popup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    if (auto* title = ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_Title", false))
        title->SetText(LocalizationDB::Dynamic("SB_PERK_25"));
    if (ZuObjectFinder::FindComponent<ZuUIScrollView>(self, "ScrollView", _scrollView, false))
        _scrollView->SetTemplate(ITEM_TEMPLATE);
}

void ZuUIL_GameReadySetting_Perk_Popup::_SetData(const std::any& data) {
    const auto* presets = std::any_cast<std::vector<PerkApi::PerkPreset>>(&data);
    // The cast gives null for any other type, and the old list then stays; the presets are passed
    // on in their given order, without sorting.
    if (presets && _scrollView) _scrollView->SetData(*presets);
}

void ZuUIL_GameReadySetting_Perk_Popup::BuildTemplate(pf::SceneObject& root) {
    BuildLoadoutChoicePopupTemplate(root);
    root.AddComponent<ZuUIL_GameReadySetting_Perk_Popup>();
    root.SetActive(false);
}
