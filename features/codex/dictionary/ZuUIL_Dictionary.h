#pragma once
// The dictionary (L_Dictionary, template "UIL_Dictionary"): a read-only
// lobby screen over the game-data tables and the text database, with five
// parts under one row of main tabs (items, areas, wild animals, the rule
// book and beginner's guide, the background stories). The lobby's button
// enters it on the item part. It makes no server call.
//
// - The main tabs are toggle group L_Dictionary; a tab click moves between
//   parts through the UI manager, which ignores a click on the part shown.
// - Entering from another screen selects the main tab of the part asked
//   for; a part id that is not one of the five selects none.
// - The screen never takes the back key itself: its guide and story parts
//   take it while their reading page is open.
#include "features/codex/dictionary/ZuUIL_DictionaryParts.h"
#include "ui/ZuUIScene.h"
#include "ui/widgets/ZuUITabButton.h"

namespace pf {
class SceneObject;
}

class ZuUIL_Dictionary : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Dictionary";
    static constexpr ZuE_TOOGLE_GROUP MAIN_TABS = ZuE_TOOGLE_GROUP::L_Dictionary;

    // One part: its id, its object under the screen, its main tab and the tab's text key.
    struct PartInfo {
        ZuE_UI_PART part;
        const char* child;
        const char* tab;
        const char* labelKey;
    };
    static const PartInfo PARTS[5];

    ZuUIL_Dictionary() = default;
    ZuUIL_Dictionary(const ZuUIL_Dictionary& other) : ZuUIScene(other) {}
    static void BuildTemplate(pf::SceneObject& root);

    ZuUIL_DictionaryPart_Item* p_partItem() const { return _partItem.Get(); }
    ZuUIL_DictionaryPart_Area* p_partArea() const { return _partArea.Get(); }
    ZuUIL_DictionaryPart_WildAnimals* p_partWildAnimals() const { return _partWildAnimals.Get(); }
    ZuUIL_DictionaryPart_Guide* p_partGuide() const { return _partGuide.Get(); }
    ZuUIL_DictionaryPart_ResearchBackground* p_partResearchBackground() const {
        return _partResearchBackground.Get();
    }

    void OnClick_Btn_Item();
    void OnClick_Btn_Area();
    void OnClick_Btn_WildAnimals();
    void OnClick_Btn_Guide();
    void OnClick_Btn_ResearchBackground();

protected:
    void _OnCreate() override;
    void _ChangeScene(ZuE_UI_PART partType) override;
    bool _OnBack() override { return false; }

private:
    pf::Ref<ZuUIL_DictionaryPart_Item> _partItem;
    pf::Ref<ZuUIL_DictionaryPart_Area> _partArea;
    pf::Ref<ZuUIL_DictionaryPart_WildAnimals> _partWildAnimals;
    pf::Ref<ZuUIL_DictionaryPart_Guide> _partGuide;
    pf::Ref<ZuUIL_DictionaryPart_ResearchBackground> _partResearchBackground;
};
