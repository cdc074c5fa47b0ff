/*
 * Builds the dictionary screen's object tree and connects its main tabs to its five parts.
 * BuildTemplate lays out the tabs and one subtree for each part, with fixed names that the lookups
 * rely on later. _OnCreate then binds the parts and gives each tab its click handler and texts. A
 * click only asks the UI manager for a scene change, and _ChangeScene marks the tab of the part it
 * is given. The PARTS table ties ids, object names and tabs together.
 */
#include "features/codex/dictionary/ZuUIL_Dictionary.h"

#include <string>

#include "core/ui/ZuUIManager.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_DetailViews.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/TouchGesture.h"

// The order matters: _OnCreate and the click handlers pick entries by index, and the tabs are
// placed from left to right in it. Moving a row means changing those indices as well.
const ZuUIL_Dictionary::PartInfo ZuUIL_Dictionary::PARTS[5] = {
    {ZuE_UI_PART::L_Dictionary_Item, "Part_Item", "Btn_Item", "아이템"},
    {ZuE_UI_PART::L_Dictionary_Area, "Part_Area", "Btn_Area", "지역"},
    {ZuE_UI_PART::L_Dictionary_WildAnimals, "Part_WildAnimals", "Btn_WildAnimals", "야생동물"},
    {ZuE_UI_PART::L_Dictionary_Guide, "Part_Guide", "Btn_Guide", "가이드"},
    {ZuE_UI_PART::L_Dictionary_ResearchBackground, "Part_ResearchBackground", "Btn_ResearchBackground",
     "lobby_scenario/main_menu/background"},
};

namespace {

using dw::templates::Caption;
using dw::templates::Hit;
using dw::templates::Place;

// A tab: its touch area, its selection marker and its two labels.
pf::SceneObject* DictionaryTab(pf::SceneObject& parent, const char* name, float x, float y) {
    pf::SceneObject* tab = Hit<pf::ui::Sprite>(parent, name, x, y, 180, 60, 10)->gameObject();
    // The marker at depth 11 lies under both labels at 12, so it does not cover the text.
    Place(*tab, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Caption(*tab, "Label_Selected", 0, 0, 12);
    Caption(*tab, "Label_UnSelected", 0, 0, 12);
    return tab;
}

// A touchable cell that the kit sees as a button.
pf::SceneObject* DictionaryButtonCell(pf::SceneObject& parent, const char* name, float x, float y, int w, int h) {
    pf::SceneObject* cell = Hit<pf::ui::Sprite>(parent, name, x, y, w, h, 10)->gameObject();
    cell->AddComponent<pf::ui::Button>();
    return cell;
}

// Leaves the grid's settings at their defaults; a caller that needs others gets the component from
// the returned object, as the item part does.
pf::SceneObject* DictionaryGrid(pf::SceneObject& parent, const char* name, float x, float y) {
    pf::SceneObject* grid = Place(parent, name, x, y);
    grid->AddComponent<pf::ui::Grid>();
    return grid;
}

// A reading page: close button, a clipped scroll view with its table, and
// the hidden row template beside them.
void DictionaryReadingPage(pf::SceneObject& parent, const char* name, const char* rowName, bool titled) {
    pf::SceneObject* page = Place(parent, name, 0, 0);
    dw::templates::Button(*page, "Btn_Close", 400, 300, 20, false);
    pf::SceneObject* view = Place(*page, "ScrollView", 0, 0);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 800.f, 560.f});
    view->AddComponent<pf::ui::ScrollView>();
    // Sits at 260, near half the clip height of 560, so the text starts close to the top of the
    // view.
    Place(*view, "Table", 0, 260)->AddComponent<pf::ui::Table>();
    pf::SceneObject* row = Place(*page, rowName, 0, 0);
    row->AddComponent<pf::ui::Table>();
    // Guide rows have a title and background stories do not, so code that fills a story row cannot
    // count on finding "Label_Title".
    if (titled) Caption(*row, "Label_Title", 0, 0, 21);
    Caption(*row, "Label_Content", 0, -40, 21);
    Place(*row, "Texture", 0, -120)->AddComponent<pf::ui::TextureWidget>()->SetDepth(21);
}

void BuildItemPart(pf::SceneObject& part) {
    part.AddComponent<TouchGesture>();
    // Four tabs 200 apart, at -300, -100, 100 and 300, which centres them on the part.
    float x = -300;
    for (const char* tab : {"Tab_Weapon", "Tab_Armor", "Tab_Food", "Tab_Normal"}) {
        DictionaryTab(part, tab, x, 260);
        x += 200;
    }
    DictionaryGrid(part, "Grid_SubTab", -400, 190);
    // A page's eight items in two rows of four between the cursors, the
    // page dots below them.
    auto* items = DictionaryGrid(part, "Grid_SearchItem", -330, 40)->GetComponent<pf::ui::Grid>();
    // Four columns 220 apart span 660, so the start at -330 puts the last at 330 and the page is
    // centred. Eight items fill two such lines.
    items->maxPerLine = 4;
    items->cellWidth = 220.f;
    items->cellHeight = 250.f;
    DictionaryGrid(part, "Grid_Dot", 0, -345);
    Hit<pf::ui::Sprite>(part, "Btn_LeftCursor", -560, -40, 80, 120, 10);
    Hit<pf::ui::Sprite>(part, "Btn_RightCursor", 560, -40, 80, 120, 10);
}

void BuildAreaPart(pf::SceneObject& part) {
    DictionaryTab(part, "Tab_Tarsel", -100, 260);
    DictionaryTab(part, "Tab_Seoul", 100, 260);
    // Island areas 1 to 22 (the prison camp has no button), city areas 101 to 112.
    pf::SceneObject* tarsel = Place(part, "TarselMap", 0, -20);
    for (int code = 1; code <= 22; ++code) {
        pf::SceneObject* area = DictionaryButtonCell(*tarsel, std::to_string(code).c_str(), -500.f + ((code - 1) % 6) * 200.f,
                                           200.f - ((code - 1) / 6) * 120.f, 180, 100);
        Caption(*area, "Label_MapName", 0, 0, 12);
    }
    // Shares its position with the island map, so the two overlap if both are active.
    pf::SceneObject* seoul = Place(part, "SeoulMap", 0, -20);
    // Counts from 101 to get the same layout: 108 also has index 7 and lands at -300, 80. The
    // twelve codes fill two lines.
    for (int code = 101; code <= 112; ++code) {
        pf::SceneObject* area = DictionaryButtonCell(*seoul, std::to_string(code).c_str(), -500.f + ((code - 101) % 6) * 200.f,
                                           200.f - ((code - 101) / 6) * 120.f, 180, 100);
        Caption(*area, "Label_MapName", 0, 0, 12);
    }
}

void BuildWildAnimalsPart(pf::SceneObject& part) {
    DictionaryGrid(part, "Grid", -400, 150);
    // Placed beside the grid and not in it, so it does not take up a grid cell itself.
    pf::SceneObject* item = DictionaryButtonCell(part, "WildAnimalsItem", 0, 0, 200, 260);
    Place(*item, "Texture_Character", 0, 20)->AddComponent<pf::ui::TextureWidget>()->SetDepth(11);
    Caption(*item, "Label_CharacterName", 0, -110, 12);
}

void BuildGuidePart(pf::SceneObject& part) {
    Caption(part, "Label_Rule", -300, 250, 12);
    Caption(part, "Label_Guide", 300, 250, 12);
    DictionaryGrid(part, "Grid_Rule", -300, 180);
    DictionaryGrid(part, "Grid_Guide", 300, 180);
    // One button object stands beside two grids, at the part's own level and outside both.
    pf::SceneObject* button = DictionaryButtonCell(part, "Btn_GuideItem", 0, 0, 400, 70);
    Caption(*button, "Label", 0, 0, 12);
    DictionaryReadingPage(part, "GuideDetailView", "GuideItem", true);
}

void BuildResearchBackgroundPart(pf::SceneObject& part) {
    Caption(part, "Label_ResearchBackground", 0, 250, 12);
    pf::SceneObject* grid = DictionaryGrid(part, "Grid_Button", 0, 180);
    // Unlike the guide's button, this one is a child of the grid, so a lookup has to go through
    // "Grid_Button".
    pf::SceneObject* button = DictionaryButtonCell(*grid, "Button", 0, 0, 400, 70);
    Caption(*button, "Label", 0, 0, 12);
    DictionaryReadingPage(part, "ResearchBackgroundDetail", "ResearchBackground_Item", false);
}

} // namespace

void ZuUIL_Dictionary::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    // Five tabs 240 apart run from -480 to 480, centred on the screen.
    float x = -480;
    for (const PartInfo& info : PARTS) {
        DictionaryTab(root, info.tab, x, 330);
        x += 240;
    }
    // These five names repeat the child names in PARTS, by which _OnCreate looks the parts up;
    // rename them in both places.
    BuildItemPart(*Place(root, "Part_Item", 0, 0));
    BuildAreaPart(*Place(root, "Part_Area", 0, 0));
    BuildWildAnimalsPart(*Place(root, "Part_WildAnimals", 0, 0));
    BuildGuidePart(*Place(root, "Part_Guide", 0, 0));
    BuildResearchBackgroundPart(*Place(root, "Part_ResearchBackground", 0, 0));
    root.AddComponent<ZuUIL_Dictionary>();
}

void ZuUIL_Dictionary::_OnCreate() {
    // Each index is paired with a part type by hand, so the type named here must fit the table
    // entry.
    _partItem = pf::Ref<ZuUIL_DictionaryPart_Item>(
        FindPart<ZuUIL_DictionaryPart_Item>(PARTS[0].part, PARTS[0].child));
    _partArea = pf::Ref<ZuUIL_DictionaryPart_Area>(
        FindPart<ZuUIL_DictionaryPart_Area>(PARTS[1].part, PARTS[1].child));
    _partWildAnimals = pf::Ref<ZuUIL_DictionaryPart_WildAnimals>(
        FindPart<ZuUIL_DictionaryPart_WildAnimals>(PARTS[2].part, PARTS[2].child));
    _partGuide = pf::Ref<ZuUIL_DictionaryPart_Guide>(
        FindPart<ZuUIL_DictionaryPart_Guide>(PARTS[3].part, PARTS[3].child));
    _partResearchBackground = pf::Ref<ZuUIL_DictionaryPart_ResearchBackground>(
        FindPart<ZuUIL_DictionaryPart_ResearchBackground>(PARTS[4].part, PARTS[4].child));

    // In the same order as PARTS, since the loop below joins tab and handler by one index.
    void (ZuUIL_Dictionary::*handlers[5])() = {&ZuUIL_Dictionary::OnClick_Btn_Item, &ZuUIL_Dictionary::OnClick_Btn_Area,
                                               &ZuUIL_Dictionary::OnClick_Btn_WildAnimals,
                                               &ZuUIL_Dictionary::OnClick_Btn_Guide,
                                               &ZuUIL_Dictionary::OnClick_Btn_ResearchBackground};
    for (int i = 0; i < 5; ++i) {
        // The handler pointer is copied into the lambda, because the array is gone by the time a
        // click comes.
        pf::SceneObject* tab =
            ZuUITabButton::EventClick(MAIN_TABS, gameObject(), PARTS[i].tab, [this, h = handlers[i]] { (this->*h)(); });
        // A tab that is not found is passed over, and the remaining ones still get their texts.
        if (!tab) continue;
        // Both labels get the same text, so the tab reads alike whether it is selected or not.
        ZuUIManager::Instance().SetUILabel(tab, "Label_Selected", PARTS[i].labelKey, true);
        ZuUIManager::Instance().SetUILabel(tab, "Label_UnSelected", PARTS[i].labelKey, true);
    }
}

void ZuUIL_Dictionary::_ChangeScene(ZuE_UI_PART partType) {
    // The part ids in the table differ, so at most one tab is marked.
    for (const PartInfo& info : PARTS)
        if (info.part == partType) ZuUITabButton::ActiveTabButtonUI(MAIN_TABS, info.tab);
}

// The five handlers differ only in their index into PARTS. None touches the parts or tabs
// directly; the change goes through the UI manager.
void ZuUIL_Dictionary::OnClick_Btn_Item() {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Dictionary, PARTS[0].part);
}
void ZuUIL_Dictionary::OnClick_Btn_Area() {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Dictionary, PARTS[1].part);
}
void ZuUIL_Dictionary::OnClick_Btn_WildAnimals() {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Dictionary, PARTS[2].part);
}
void ZuUIL_Dictionary::OnClick_Btn_Guide() {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Dictionary, PARTS[3].part);
}
void ZuUIL_Dictionary::OnClick_Btn_ResearchBackground() {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Dictionary, PARTS[4].part);
}
