#pragma once
// The five parts of the dictionary screen (ZuUIL_Dictionary) and the item
// part's cell.
//
// - Item part: the item grid (ZuUIL_Dictionary_ItemView) on the part's own
//   object with four category tabs; every show resets it to the weapon tab,
//   its first sub-tab and page 1 and starts one swipe watch, every leave
//   stops it.
// - Area part: the island map and the city map, each a picture whose
//   buttons are named by their area code; every show starts on the island.
// - Wild-animal part: one button per monster class 1 to 50 of the island
//   map, built the first time the part shows.
// - Guide and story parts: lists of title buttons, built the first time
//   they show, each opening a reading page that the back key closes first.
//   Leaving the part keeps its page open.
#include <string>
#include <vector>

#include "features/codex/ZuUIL_Dictionary_ItemView_Item.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPart.h"
#include "ui/widgets/ZuUITabButton.h"

struct MonsterData;
class ZuUIL_Dictionary_GuideDetailView;
class ZuUIL_Dictionary_ItemView;
class ZuUIL_Dictionary_ResearchBackgroundDetailView;
namespace pf {
class SceneObject;
}

// The dictionary's item cell: a touch opens the item popup over the cell's
// sub-tab list and holds the grid's swipe paging until the popup closes.
class ZuUIL_DictionaryPart_SearchItem : public ZuUIL_Dictionary_ItemView_Item {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Dictionary_SearchItem";

    ZuUIL_DictionaryPart_SearchItem() = default;
    ZuUIL_DictionaryPart_SearchItem(const ZuUIL_DictionaryPart_SearchItem& other)
        : ZuUIL_Dictionary_ItemView_Item(other) {}
    static void BuildTemplate(pf::SceneObject& root);

    void OnClick_Btn_Info() override;
};

class ZuUIL_DictionaryPart_Item : public ZuUIPart {
public:
    static constexpr ZuE_TOOGLE_GROUP CATEGORY_TABS = ZuE_TOOGLE_GROUP::L_Dictionary_Item;
    static constexpr ZuE_TOOGLE_GROUP SUB_TABS = ZuE_TOOGLE_GROUP::L_Dictionary_ItemSub;
    static constexpr const char* SUB_TAB_TEMPLATE = "UIL_Dictionary_SubTab";

    ZuUIL_DictionaryPart_Item() = default;
    ZuUIL_DictionaryPart_Item(const ZuUIL_DictionaryPart_Item& other) : ZuUIPart(other) {}
    static void BuildSubTabTemplate(pf::SceneObject& root);

    ZuUIL_Dictionary_ItemView* p_dicItemView() const { return _dicItemView.Get(); }

    void Awake() override { Create(); }
    void _ChangePart() override;
    void _ClosePart() override;
    bool _OnBack() override { return false; }

private:
    void Create();
    bool _created = false;
    pf::Ref<ZuUIL_Dictionary_ItemView> _dicItemView;
};

class ZuUIL_DictionaryPart_Area : public ZuUIPart {
public:
    static constexpr ZuE_TOOGLE_GROUP MAP_TABS = ZuE_TOOGLE_GROUP::L_Dictionary_Area;
    static constexpr const char* MAP_NAME_KEY = "Concept/Map_Name/";

    ZuUIL_DictionaryPart_Area() = default;
    ZuUIL_DictionaryPart_Area(const ZuUIL_DictionaryPart_Area& other) : ZuUIPart(other) {}

    void Awake() override { Create(); }
    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    void OnClick_Tab_Seoul();
    void OnClick_Tab_Tarsel();
    // Names and binds every button under root; a button whose object name is
    // not a whole number is left alone.
    void SetOnClickEvent(pf::SceneObject* root);
    void OnClick_Btn_Map(int mapNumber);

    pf::SceneObject* p_goSeoul() const { return _goSeoul.Get(); }
    pf::SceneObject* p_goTarsel() const { return _goTarsel.Get(); }

private:
    void Create();
    bool _created = false;
    pf::Ref<pf::SceneObject> _goSeoul;
    pf::Ref<pf::SceneObject> _goTarsel;
};

class ZuUIL_DictionaryPart_WildAnimals : public ZuUIPart {
public:
    // Classes above this are second variants of a class (CROW2 ...).
    static constexpr int MAX_SHOWN_CLASS = 50;

    ZuUIL_DictionaryPart_WildAnimals() = default;
    ZuUIL_DictionaryPart_WildAnimals(const ZuUIL_DictionaryPart_WildAnimals& other) : ZuUIPart(other) {}

    void Awake() override;
    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    // Opens the wild-animal popup on the row's class; nothing without a row.
    void OnClick_Btn_Monster(const MonsterData* data);

    pf::SceneObject* p_grid() const { return _grid.Get(); }

private:
    void Build();
    bool _built = false;
    pf::Ref<pf::SceneObject> _grid;
};

class ZuUIL_DictionaryPart_Guide : public ZuUIPart {
public:
    static constexpr const char* RULE_TITLE_KEY = "faq";
    static constexpr const char* GUIDE_TITLE_KEY = "beginner";

    ZuUIL_DictionaryPart_Guide() = default;
    ZuUIL_DictionaryPart_Guide(const ZuUIL_DictionaryPart_Guide& other) : ZuUIPart(other) {}

    void Awake() override { Create(); }
    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override;

    ZuUIL_Dictionary_GuideDetailView* p_detailView() const { return _detialView.Get(); }
    const std::vector<std::string>& p_listRuleTitle() const { return _listRuleTitle; }
    const std::vector<std::string>& p_listGuideTitle() const { return _listGuideTitle; }

private:
    void Create();
    void Build();
    bool _created = false;
    bool _built = false;
    pf::Ref<pf::SceneObject> _goOrgBtnGuideItem;
    std::vector<std::string> _listRuleTitle;
    std::vector<std::string> _listGuideTitle;
    pf::Ref<pf::SceneObject> _gdRule;
    pf::Ref<pf::SceneObject> _gdGuide;
    pf::Ref<ZuUIL_Dictionary_GuideDetailView> _detialView;
};

class ZuUIL_DictionaryPart_ResearchBackground : public ZuUIPart {
public:
    ZuUIL_DictionaryPart_ResearchBackground() = default;
    ZuUIL_DictionaryPart_ResearchBackground(const ZuUIL_DictionaryPart_ResearchBackground& other)
        : ZuUIPart(other) {}

    void Awake() override { Create(); }
    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override;

    ZuUIL_Dictionary_ResearchBackgroundDetailView* p_detailView() const { return _detialView.Get(); }

private:
    void Create();
    void Build();
    bool _created = false;
    bool _built = false;
    pf::Ref<pf::SceneObject> _grid;
    pf::Ref<ZuUIL_Dictionary_ResearchBackgroundDetailView> _detialView;
};
