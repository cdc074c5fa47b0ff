/*
 * Fills and drives the parts of the dictionary screen: it finds named children under each part's
 * object, clones templates into grids, binds clicks and hands the picked entry to a popup inside a
 * std::any. Four of the parts look up their children in a guarded Create, run by Awake or
 * _ChangePart, whichever comes first, and the guide and story parts add a second guard around
 * cloning their lists. The item part and its cells share the grid's swipe watch: showing the part
 * starts it, leaving the part or touching a cell stops it, and closing the item popup starts it
 * again.
 */
#include "features/codex/dictionary/ZuUIL_DictionaryParts.h"

#include <any>
#include <optional>
#include <charconv>
#include <memory>
#include <string>
#include <system_error>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundModelTypes.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/MonsterDB.h"
#include "features/codex/ZuUIL_Dictionary_ItemView.h"
#include "features/codex/dictionary/ZuUIL_Dictionary.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_DetailViews.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_ItemInfo.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::FieldType;
using Duskwarden::Model::MapType;

namespace {

// Both labels of a tab read the text of its key.
void SetDictionaryTabLabels(pf::SceneObject* tab, const char* key) {
    // Callers pass the result of EventClick straight in, so a null tab is accepted and simply gets
    // no labels.
    if (!tab) return;
    ZuUIManager::Instance().SetUILabel(tab, "Label_Selected", key, true);
    ZuUIManager::Instance().SetUILabel(tab, "Label_UnSelected", key, true);
}

// A label that is not found is skipped without a message, so callers can set optional labels
// without checking first.
void SetDictionaryLabel(pf::SceneObject* root, std::string_view name, const std::string& text) {
    if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(root, name, false)) label->SetText(text);
}

// Call this after the last clone is added: each clone starts at the grid's origin, and they would
// lie on top of each other until the grid lays them out. A null grid is accepted.
void RepositionDictionaryGrid(pf::SceneObject* grid) {
    if (auto* layout = grid ? grid->GetComponent<pf::ui::Grid>() : nullptr) layout->Reposition();
}

// A shown copy of the template under parent, at its origin.
pf::SceneObject* CloneDictionaryEntry(pf::SceneObject* source, pf::SceneObject* parent) {
    // Null comes back when the template or the parent is missing or the copy fails, so callers
    // must test the result before they label or bind it.
    if (!source || !parent) return nullptr;
    pf::SceneObject* clone = pf::Instantiate(source, parent);
    if (!clone) return nullptr;
    clone->transform()->SetLocalPosition({0, 0, 0});
    // The template may already be hidden when it is copied, as in the wild-animal part, so the
    // copy is switched on explicitly.
    clone->SetActive(true);
    return clone;
}

// The whole object name as a number; none for anything else ("12a", "", "-").
std::optional<int> DictionaryAreaCode(const std::string& name) {
    int code = 0;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data(), end, code);
    // from_chars stops at the first character that does not fit, so the end test is what rejects
    // trailing text: "12a" yields 12 but stops at the 'a'. A number too large for int is refused
    // through ec, while "-5" is accepted as -5.
    if (ec != std::errc() || ptr != end || name.empty()) return std::nullopt;
    return code;
}

// The payload's exact type is a contract with the popup, because any_cast does not convert: a
// popup that reads an int finds nothing in an any that holds a long.
template <class T>
void OpenDictionaryPopup(T* popup, std::any data) {
    if (popup) popup->SetData(data);
}

} // namespace

// --- the item cell ---

void ZuUIL_DictionaryPart_SearchItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::HitOn;
    using dw::templates::Place;
    // The cell's own object holds its button, so the touch lands there: a
    // collider on a child would take the finger and click nothing.
    HitOn<pf::ui::Sprite>(root, 200, 240, 10);
    // Depths stack the cell from back to front: the button sprite at 10, the picture at 11, the
    // captions at 12.
    Place(root, "Texture_Item", 0, 30)->AddComponent<pf::ui::TextureWidget>()->SetDepth(11);
    Caption(root, "Label_Name", 0, -70, 12);
    Caption(root, "Label_Desc", 0, -100, 12);
    root.AddComponent<ZuUIL_DictionaryPart_SearchItem>();
}

void ZuUIL_DictionaryPart_SearchItem::OnClick_Btn_Info() {
    // A cell that holds no item ignores the touch, so neither the popup nor the swipe watch
    // changes.
    if (!_data) return;
    // The popup gets its own shared copy of the list, so it does not depend on the cell's list
    // staying as it is while the popup is open.
    auto list = std::make_shared<const ZuDictionaryItemInfo::List>(_listData);
    // Reopening the grid's swipe watch is the popup's close: swipes on the
    // popup must not turn pages underneath.
    ZuDictionaryItemInfo info(list, _data, [] {
        // The callback captures nothing and looks up screen, part and grid again when it runs, so
        // it stays valid even if this cell or the screen is gone by then.
        auto* screen = ZuUIManager::Instance().p_dictionaryUI();
        ZuUIL_DictionaryPart_Item* part = screen ? screen->p_partItem() : nullptr;
        if (ZuUIL_Dictionary_ItemView* view = part ? part->p_dicItemView() : nullptr) view->ExecuteGesture();
    });
    OpenDictionaryPopup(ZuUIPopupManager::Instance().p_itemDetail<ZuUIPopup>(), std::any(info));
    auto* screen = ZuUIManager::Instance().p_dictionaryUI();
    ZuUIL_DictionaryPart_Item* part = screen ? screen->p_partItem() : nullptr;
    // Close ends the swipe watch that _ChangePart started; the callback above is its counterpart
    // and must stay paired with it.
    if (ZuUIL_Dictionary_ItemView* view = part ? part->p_dicItemView() : nullptr) view->Close();
}

// --- the item part ---

void ZuUIL_DictionaryPart_Item::BuildSubTabTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::HitOn;
    using dw::templates::Place;
    // The tab's own object takes the touch: it is the tab button.
    HitOn<pf::ui::Sprite>(root, 140, 60, 10);
    Place(root, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Caption(root, "Label", 0, 0, 12);
}

// Both Awake and _ChangePart call this, so the flag keeps the view from being initialised and the
// tabs from being bound twice.
void ZuUIL_DictionaryPart_Item::Create() {
    if (_created) return;
    _created = true;
    pf::SceneObject* root = gameObject();
    auto* view = root->GetComponent<ZuUIL_Dictionary_ItemView>();
    // A grid view already on the object is reused; one is added only when the layout has none.
    if (!view) view = root->AddComponent<ZuUIL_Dictionary_ItemView>();
    _dicItemView = pf::Ref<ZuUIL_Dictionary_ItemView>(view);
    view->Init();
    auto* resources = dw::RoleOf<dw::CoreResources>();
    // Without resources the grid gets no templates, but the category tabs below are still bound.
    if (resources) {
        view->SetTemplate_SubTab(resources->LoadTemplate(SUB_TAB_TEMPLATE), SUB_TABS);
        view->SetTemplate_Item(resources->LoadTemplate(ZuUIL_DictionaryPart_SearchItem::TEMPLATE_NAME));
    } else {
        ZuLogger::LogError("[ZuUIL_DictionaryPart_Item] no resources for the grid's templates");
    }
    // One row ties a tab's object name to its text key and to the grid method that shows the
    // category; a new category needs only a new row here and a tab of that name in the layout.
    struct Category {
        const char* tab;
        const char* key;
        void (ZuUIL_Dictionary_ItemView::*show)();
    };
    static constexpr Category categories[] = {
        {"Tab_Normal", "도감일반", &ZuUIL_Dictionary_ItemView::OnClick_Tab_Normal},
        {"Tab_Food", "음식", &ZuUIL_Dictionary_ItemView::OnClick_Tab_Food},
        {"Tab_Armor", "방어구", &ZuUIL_Dictionary_ItemView::OnClick_Tab_Armor},
        {"Tab_Weapon", "무기", &ZuUIL_Dictionary_ItemView::OnClick_Tab_Weapon},
    };
    // The lambda copies only the method pointer and fetches the grid through the reference on each
    // click, so a click after the grid is gone does nothing.
    for (const Category& c : categories)
        SetDictionaryTabLabels(ZuUITabButton::EventClick(CATEGORY_TABS, root, c.tab,
                                               [this, show = c.show] {
                                                   if (auto* grid = _dicItemView.Get()) (grid->*show)();
                                               }),
                     c.key);
}

void ZuUIL_DictionaryPart_Item::_ChangePart() {
    Create();
    // The tab highlight and the grid's content are set by separate calls; both must name the same
    // tab, or the lit tab and the shown items disagree.
    ZuUITabButton::ActiveTabButtonUI(CATEGORY_TABS, "Tab_Weapon");
    if (auto* grid = _dicItemView.Get()) {
        grid->OnClick_Tab_Weapon();
        grid->ExecuteGesture();
    }
}

void ZuUIL_DictionaryPart_Item::_ClosePart() {
    if (auto* grid = _dicItemView.Get()) grid->Close();
}

// --- the area part ---

void ZuUIL_DictionaryPart_Area::Create() {
    // Set once, because a second run would bind the tabs and all map buttons again.
    if (_created) return;
    _created = true;
    pf::SceneObject* root = gameObject();
    SetDictionaryTabLabels(ZuUITabButton::EventClick(MAP_TABS, root, "Tab_Seoul", [this] { OnClick_Tab_Seoul(); }), "서울");
    SetDictionaryTabLabels(ZuUITabButton::EventClick(MAP_TABS, root, "Tab_Tarsel", [this] { OnClick_Tab_Tarsel(); }), "타르셀섬");
    _goSeoul = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "SeoulMap"));
    _goTarsel = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "TarselMap"));
    // Binding goes through the references found just above, so those lookups have to come first. A
    // map that was not found is skipped inside SetOnClickEvent.
    SetOnClickEvent(_goSeoul.Get());
    SetOnClickEvent(_goTarsel.Get());
}

void ZuUIL_DictionaryPart_Area::SetOnClickEvent(pf::SceneObject* root) {
    if (!root) return;
    for (pf::ui::Button* button : root->GetComponentsInChildren<pf::ui::Button>(true)) {
        pf::SceneObject* object = button->gameObject();
        // The object name is the only source of the area code: a button named "7" is labelled as
        // field 7 and opens the popup with 7.
        const std::optional<int> code = DictionaryAreaCode(object->Name());
        if (!code) continue;
        const FieldType field = static_cast<FieldType>(*code);
        // An undefined code prints as its digits, so its key ends in the number.
        SetDictionaryLabel(object, "Label_MapName",
                     LocalizationDB::Dynamic(MAP_NAME_KEY + PfEnumTable(field).ToString(field)));
        ZuUIButton::EventClick(object, [this, number = *code] { OnClick_Btn_Map(number); });
    }
}

void ZuUIL_DictionaryPart_Area::OnClick_Btn_Map(int mapNumber) {
    // The payload must stay a plain int, since the area popup reads it back with any_cast<int>.
    OpenDictionaryPopup(ZuUIPopupManager::Instance().p_areaDetail<ZuUIPopup>(), std::any(mapNumber));
}

void ZuUIL_DictionaryPart_Area::_ChangePart() {
    Create();
    ZuUITabButton::ActiveTabButtonUI(MAP_TABS, "Tab_Tarsel");
    // Lighting the tab and switching the maps are separate steps, so the handler is called
    // directly to match the highlight.
    OnClick_Tab_Tarsel();
}

void ZuUIL_DictionaryPart_Area::OnClick_Tab_Tarsel() {
    // Exactly one map is meant to be visible, so each tab handler sets both objects; showing one
    // without hiding the other would leave the two pictures overlapping.
    if (_goTarsel) _goTarsel->SetActive(true);
    if (_goSeoul) _goSeoul->SetActive(false);
}

void ZuUIL_DictionaryPart_Area::OnClick_Tab_Seoul() {
    if (_goSeoul) _goSeoul->SetActive(true);
    if (_goTarsel) _goTarsel->SetActive(false);
}

// --- the wild-animal part ---

void ZuUIL_DictionaryPart_WildAnimals::Awake() {
    _grid = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(gameObject(), "Grid"));
}

void ZuUIL_DictionaryPart_WildAnimals::_ChangePart() {
    // The flag is set before Build runs, so the list is attempted once and later shows reuse the
    // buttons already in the grid.
    if (_built) return;
    _built = true;
    Build();
}

void ZuUIL_DictionaryPart_WildAnimals::Build() {
    pf::SceneObject* source = ZuObjectFinder::FindChild(gameObject(), "WildAnimalsItem");
    // The template is hidden before the table is checked, so it does not appear as an empty entry
    // even when the table is missing.
    if (source) source->SetActive(false);
    const MonsterDB* table = GameDB::monster();
    if (!table) {
        ZuLogger::LogError("MonsterClassData List is null");
        return;
    }
    for (const MonsterData* row : table->FindClassAll(MapType::TARSEL)) {
        // Classes up to and including 50 get a button; 51 and above are passed over, as are null
        // rows.
        if (!row || row->monsterClass > MAX_SHOWN_CLASS) continue;
        pf::SceneObject* item = CloneDictionaryEntry(source, _grid.Get());
        if (!item) continue;
        SetDictionaryLabel(item, "Label_CharacterName", row->GetName());
        // The class is padded to three digits in the texture name, so class 7 asks for
        // "MobFull_007".
        if (auto* texture = ZuUIManager::Instance().CreateTexture(
                item, "Texture_Character", pf::Format("MobFull_{0:000}", row->monsterClass)))
            texture->SetUvRect(row->GetTextureUVRect());
        // The click keeps a pointer to the table's row, not a copy, so the row has to outlive the
        // button.
        ZuUIButton::EventClick(item, [this, row] { OnClick_Btn_Monster(row); });
    }
    RepositionDictionaryGrid(_grid.Get());
}

void ZuUIL_DictionaryPart_WildAnimals::OnClick_Btn_Monster(const MonsterData* data) {
    if (!data) return;
    // Only the class number is passed on, not the row.
    OpenDictionaryPopup(ZuUIPopupManager::Instance().p_mobDetail<ZuUIPopup>(), std::any(data->monsterClass));
}

// --- the guide part ---

void ZuUIL_DictionaryPart_Guide::Create() {
    if (_created) return;
    _created = true;
    pf::SceneObject* root = gameObject();
    _goOrgBtnGuideItem = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Btn_GuideItem"));
    _gdRule = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Grid_Rule"));
    _gdGuide = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Grid_Guide"));
    if (pf::SceneObject* page = ZuObjectFinder::FindChild(root, "GuideDetailView")) {
        auto* view = page->GetComponent<ZuUIL_Dictionary_GuideDetailView>();
        // The reading page's component is added only if the layout lacks it, and is initialised
        // here once, before any title button can open it.
        if (!view) view = page->AddComponent<ZuUIL_Dictionary_GuideDetailView>();
        _detialView = pf::Ref<ZuUIL_Dictionary_GuideDetailView>(view);
        view->Init();
    }
}

void ZuUIL_DictionaryPart_Guide::_ChangePart() {
    Create();
    // Create and Build have separate guards: Awake already does the lookups, while titles are read
    // and cloned only when the part is first shown.
    if (_built) return;
    _built = true;
    Build();
}

void ZuUIL_DictionaryPart_Guide::Build() {
    pf::SceneObject* root = gameObject();
    SetDictionaryLabel(root, "Label_Rule", LocalizationDB::Dynamic("lobby_scenario/main_menu/faq"));
    SetDictionaryLabel(root, "Label_Guide", LocalizationDB::Dynamic("lobby_scenario/main_menu/beginner"));
    _listRuleTitle = LocalizationDB::GetScenarioSelect(RULE_TITLE_KEY);
    _listGuideTitle = LocalizationDB::GetScenarioSelect(GUIDE_TITLE_KEY);
    // The position in the title list doubles as the page number, so the first title opens rule 0
    // and the order of titles must match the order of texts.
    for (std::size_t i = 0; i < _listRuleTitle.size(); ++i) {
        pf::SceneObject* button = CloneDictionaryEntry(_goOrgBtnGuideItem.Get(), _gdRule.Get());
        // A failed clone ends the loop, since later titles would use the same template and grid.
        if (!button) break;
        SetDictionaryLabel(button, "Label", _listRuleTitle[i]);
        ZuUIButton::EventClick(button, [this, n = static_cast<int>(i)] {
            if (auto* page = _detialView.Get()) page->ShowRuleGuide(n);
        });
    }
    for (std::size_t i = 0; i < _listGuideTitle.size(); ++i) {
        pf::SceneObject* button = CloneDictionaryEntry(_goOrgBtnGuideItem.Get(), _gdGuide.Get());
        if (!button) break;
        SetDictionaryLabel(button, "Label", _listGuideTitle[i]);
        ZuUIButton::EventClick(button, [this, n = static_cast<int>(i)] {
            // The title is read from the member list at click time, so that list must not shrink
            // after the buttons are made; the body text is fetched only now.
            if (auto* page = _detialView.Get()) page->ShowGuide(_listGuideTitle[n], LocalizationDB::GetGuideText(n));
        });
    }
    RepositionDictionaryGrid(_gdRule.Get());
    RepositionDictionaryGrid(_gdGuide.Get());
    // Hidden last; the clones are unaffected because each was switched on by itself.
    if (_goOrgBtnGuideItem) _goOrgBtnGuideItem->SetActive(false);
}

bool ZuUIL_DictionaryPart_Guide::_OnBack() {
    ZuUIL_Dictionary_GuideDetailView* page = _detialView.Get();
    // False means there was no open page to close and the back press was not used here; true means
    // the press was spent on closing the page.
    if (!page || !page->IsShown()) return false;
    page->Close();
    return true;
}

// --- the background-story part ---

void ZuUIL_DictionaryPart_ResearchBackground::Create() {
    // The grid and reading page are looked up once; Build relies on the grid reference found here.
    if (_created) return;
    _created = true;
    pf::SceneObject* root = gameObject();
    _grid = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Grid_Button"));
    if (pf::SceneObject* page = ZuObjectFinder::FindChild(root, "ResearchBackgroundDetail")) {
        auto* view = page->GetComponent<ZuUIL_Dictionary_ResearchBackgroundDetailView>();
        if (!view) view = page->AddComponent<ZuUIL_Dictionary_ResearchBackgroundDetailView>();
        _detialView = pf::Ref<ZuUIL_Dictionary_ResearchBackgroundDetailView>(view);
        view->Init();
    }
}

void ZuUIL_DictionaryPart_ResearchBackground::_ChangePart() {
    Create();
    if (_built) return;
    _built = true;
    Build();
}

void ZuUIL_DictionaryPart_ResearchBackground::Build() {
    pf::SceneObject* root = gameObject();
    SetDictionaryLabel(root, "Label_ResearchBackground", LocalizationDB::Dynamic("lobby_scenario/main_menu/background"));
    pf::SceneObject* source = ZuObjectFinder::FindChild(root, "Button");
    const std::vector<std::string> titles = LocalizationDB::GetScenarioSelect("background");
    // Each button keeps only its index, so the local title list may go away after Build; title 2
    // opens story 2.
    for (std::size_t i = 0; i < titles.size(); ++i) {
        pf::SceneObject* button = CloneDictionaryEntry(source, _grid.Get());
        if (!button) break;
        ZuUIButton::EventClick(button, [this, n = static_cast<int>(i)] {
            if (auto* page = _detialView.Get()) page->ShowResearchBackground(n);
        });
        SetDictionaryLabel(button, "Label", titles[i]);
    }
    if (source) source->SetActive(false);
    // The layout runs after the template is hidden and all clones are in place.
    RepositionDictionaryGrid(_grid.Get());
}

bool ZuUIL_DictionaryPart_ResearchBackground::_OnBack() {
    ZuUIL_Dictionary_ResearchBackgroundDetailView* page = _detialView.Get();
    // Same contract as the guide part: the press is consumed only while the reading page is shown.
    if (!page || !page->IsShown()) return false;
    page->Close();
    return true;
}
