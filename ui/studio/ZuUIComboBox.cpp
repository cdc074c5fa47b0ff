/*
 * Runs a drop-down list: the button toggles it, a chosen row reports its entry, and the screen
 * answers with the new choice. A row's click goes to SelectItem, which calls the screen's callback
 * and closes the list; the label and markers change only once SetSelectItem is called. Awake finds
 * the parts by child name and must run before SetData can fill the list. BuildTemplate creates
 * children under those same names, so the two must change together.
 */
#include "ui/studio/ZuUIComboBox.h"

#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Input.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

// The object itself counts as well as its ancestors; a null on either side gives false.
bool IsSelfOrBelow(const pf::SceneObject* object, const pf::SceneObject* top) {
    for (const pf::SceneObject* at = object; at; at = at->Parent())
        if (at == top) return true;
    return false;
}

} // namespace

// --- ZuUIComboBox ---

namespace {

// Shared by the button, the rows, the grid cells and the list's offset, which only line up while
// they use the same height.
constexpr float kComboRowHeight = 40.f;

pf::SceneObject* ComboChild(pf::SceneObject& parent, const char* name, float x, float y) {
    pf::SceneObject* child = pf::CreateChild(parent, name);
    child->transform()->SetLocalPosition(pf::Vector3(x, y, 0.f));
    return child;
}

// A touchable sprite of the box's row size.
pf::SceneObject* ComboHit(pf::SceneObject& parent, const char* name, int width, int depth) {
    pf::SceneObject* child = ComboChild(parent, name, 0, 0);
    auto* sprite = child->AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(width, int(kComboRowHeight));
    sprite->SetDepth(depth);
    // The collider has the sprite's size, so the whole visible row takes touches.
    child->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(float(width), kComboRowHeight, 0.f));
    return child;
}

void ComboCaption(pf::SceneObject& parent, const char* name, int depth) {
    ComboChild(parent, name, 0, 0)->AddComponent<pf::ui::Label>()->SetDepth(depth);
}

} // namespace

pf::SceneObject* ZuUIComboBox::BuildTemplate(pf::SceneObject& parent, const char* name, float x, float y, int width,
                                             int rows, int depth) {
    const float listHeight = float(rows) * kComboRowHeight;
    pf::SceneObject* combo = ComboChild(parent, name, x, y);
    combo->AddComponent<pf::ui::Panel>()->SetDepth(depth);
    pf::SceneObject* select = ComboHit(*combo, "Btn_SeletedBox", width, depth + 1);
    ComboCaption(*select, "Label_Select", depth + 2);
    // The arrow sits 10 in from the right edge: x = 90 for a width of 200.
    ComboChild(*combo, "Arrow", float(width) / 2.f - 10.f, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 2);
    pf::SceneObject* row = ComboHit(*combo, "ListItem", width, depth + 1);
    ComboChild(*row, "Sprite_SelectBG", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 2);
    ComboCaption(*row, "Label_Type", depth + 3);
    // The list hangs under the button, its first row at the top of the clip.
    pf::SceneObject* listBox = ComboChild(*combo, "ListBox", 0, -(listHeight / 2.f + kComboRowHeight / 2.f));
    pf::SceneObject* view = ComboChild(*listBox, "ScrollView", 0, 0);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(depth + 1);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, float(width), listHeight});
    // Places the first row's centre half a row below the clip's top: 100 - 20 = 80 for 5 rows.
    auto* grid = ComboChild(*view, "Container", 0, listHeight / 2.f - kComboRowHeight / 2.f)->AddComponent<pf::ui::Grid>();
    grid->cellWidth = float(width);
    grid->cellHeight = kComboRowHeight;
    grid->maxPerLine = 1;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    // Added last, when all the children that Awake looks up are in place.
    combo->AddComponent<ZuUIComboBox>();
    return combo;
}

// Gives null after logging, so each caller has to test the result or keep it in a reference that
// is tested later.
pf::SceneObject* ZuUIComboBox::Part(std::string_view name) {
    pf::SceneObject* found = ZuObjectFinder::FindChild(gameObject(), name);
    if (!found)
        ZuLogger::LogError("[ZuUIComboBox.Awake] " + gameObject()->Name() + " has no child " + std::string(name));
    return found;
}

void ZuUIComboBox::Awake() {
    if (pf::SceneObject* scroll = Part("ScrollView")) {
        _scr = pf::Ref<ZuUIScrollView>(scroll->GetComponent<ZuUIScrollView>());
        if (!_scr)
            ZuLogger::LogError("[ZuUIComboBox.Awake] " + gameObject()->Name() + ": ScrollView has no ZuUIScrollView");
    }
    if (pf::SceneObject* label = Part("Label_Select"))
        _lblSelect = pf::Ref<pf::ui::Label>(label->GetComponent<pf::ui::Label>());
    _goArrow = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(gameObject(), "Arrow")); // may be absent
    _goListBox = pf::Ref<pf::SceneObject>(Part("ListBox"));
    _goSelectButton = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(
        gameObject(), "Btn_SeletedBox", [this] { OnClick_Btn_Select(); }, ZuE_SOUND_FX_TYPE::UI_BTN));
    if (pf::SceneObject* row = Part("ListItem")) {
        // The row component goes on before the object becomes the template, so that rows made from
        // it have one to bind data to. BuildTemplate does not add it.
        if (!row->GetComponent<ZuUIComboBoxInfo>()) row->AddComponent<ZuUIComboBoxInfo>();
        if (_scr) _scr->SetTemplate(row);
        row->SetActive(false);
    }
    if (_goListBox) _goListBox->SetActive(false);
}

void ZuUIComboBox::Update() { TouchClose(); }

// Closing here also turns the arrow back, so the box is shown closed the next time.
void ZuUIComboBox::OnDisable() {
    if (IsOpen()) Close();
}

void ZuUIComboBox::SetData(dw::EnumRef selectType, const std::vector<Entry>& list, EnumChange callChange) {
    _listInfo = list;
    // Entries learn their box before the rows are bound, since a row asks its entry for the box to
    // decide on its marker.
    for (const Entry& entry : _listInfo)
        if (entry) entry->SetRootComboBox(this);
    if (_scr) _scr->SetData(_listInfo);
    _callEnumChange = std::move(callChange);
    // Only one kind of callback is kept, so a box reused with the other kind of entry does not
    // report to the earlier screen.
    _callStringChange = nullptr;
    SetSelectItem(selectType);
}

void ZuUIComboBox::SetData(const std::string& selectType, const std::vector<Entry>& list, Callbcak_String callChange) {
    _listInfo = list;
    for (const Entry& entry : _listInfo)
        if (entry) entry->SetRootComboBox(this);
    if (_scr) {
        _scr->Clear(true);
        _scr->SetData(_listInfo);
    }
    _callStringChange = std::move(callChange);
    // The counterpart of the enumeration overload: the value callback is dropped here.
    _callEnumChange = nullptr;
    SetSelectItem(selectType);
}

void ZuUIComboBox::SetSelectItem(const dw::EnumRef& type) {
    _selectType = type;
    // Done before the search, which returns at the first match. If no entry matches, the choice is
    // still stored but the label keeps its text.
    RefreshMarkers();
    for (const Entry& entry : _listInfo) {
        if (entry && dw::SameEnumName(entry->p_type(), type)) {
            if (_lblSelect) _lblSelect->SetText(entry->p_text());
            return;
        }
    }
}

// Works like the enumeration overload but compares the text keys exactly.
void ZuUIComboBox::SetSelectItem(const std::string& type) {
    _selectStringType = type;
    RefreshMarkers();
    for (const Entry& entry : _listInfo) {
        if (entry && entry->p_stringType() == type) {
            if (_lblSelect) _lblSelect->SetText(entry->p_text());
            return;
        }
    }
}

void ZuUIComboBox::RefreshMarkers() {
    if (!_scr) return;
    // Covers the rows that exist now; a row bound later sets its own marker in SetData.
    for (ZuUIScrollViewItem* item : _scr->LiveItems())
        if (auto* row = dynamic_cast<ZuUIComboBoxInfo*>(item)) row->RefreshMarker();
}

void ZuUIComboBox::SelectItem(const ZuDropDownData& data) {
    // Copies: a callback may rebind the list (and so this entry) at once.
    EnumChange onEnum = _callEnumChange;
    Callbcak_String onString = _callStringChange;
    const dw::EnumRef type = data.p_type();
    const std::string stringType = data.p_stringType();
    // The screen usually confirms from inside this callback, so label and markers can be up to
    // date before the list closes. With no callback set, the list just closes.
    if (onEnum) onEnum(type);
    if (onString) onString(stringType);
    Close();
}

// Asks for the list's own switch, not its visibility: when a parent is hidden this still answers
// true, and OnDisable can close the list.
bool ZuUIComboBox::IsOpen() const { return _goListBox && _goListBox->ActiveSelf(); }

void ZuUIComboBox::OnClick_Btn_Select() {
    if (IsOpen())
        Close();
    else
        Open();
}

void ZuUIComboBox::Open() {
    if (!_goListBox) return;
    _goListBox->SetActive(true);
    // Collected afresh at each opening, because IsOnBoxPart tests touches against these rows.
    _listItem.clear();
    if (_scr) {
        _scr->RePosition(false);
        std::vector<ZuUIComboBoxInfo*> rows;
        ZuObjectFinder::FindComponentsInchild(_scr->gameObject(), rows);
        for (ZuUIComboBoxInfo* row : rows) _listItem.emplace_back(row);
    }
    if (_goArrow) _goArrow->transform()->SetLocalRotation(pf::Quaternion::Euler(0.0f, 0.0f, 180.0f));
}

// May be called on a closed box; it then sets the same state again.
void ZuUIComboBox::Close() {
    if (_goListBox) _goListBox->SetActive(false);
    if (_goArrow) _goArrow->transform()->SetLocalRotation(pf::Quaternion::identity);
}

bool ZuUIComboBox::IsOnBoxPart(pf::SceneObject* selected) const {
    if (_goSelectButton && IsSelfOrBelow(selected, _goSelectButton.Get())) return true;
    // Rows destroyed since the opening leave empty references, which are skipped.
    for (const auto& row : _listItem)
        if (row && IsSelfOrBelow(selected, row->gameObject())) return true;
    return false;
}

void ZuUIComboBox::TouchClose() {
    if (!gameObject()->ActiveInHierarchy() || !_goListBox || !_goListBox->ActiveInHierarchy()) return;
    pf::SceneObject* selected = pf::ui::UiCamera::SelectedObject();
    // Only the frame of the touch-down counts, and a touch that selects nothing leaves the list
    // open.
    if (!selected || !pf::Input::GetPrimaryPointerDown()) return;
    // The button has to be exempt: closing on its touch-down would make the click that follows
    // find the list closed and open it again.
    if (!IsOnBoxPart(selected)) Close();
}

// --- ZuUIComboBoxInfo ---

void ZuUIComboBoxInfo::_Init() {
    pf::SceneObject* go = gameObject();
    if (pf::SceneObject* marker = ZuObjectFinder::FindChild(go, "Sprite_SelectBG"))
        _sprSelectBG = pf::Ref<pf::ui::Sprite>(marker->GetComponent<pf::ui::Sprite>());
    else
        ZuLogger::LogError("[ZuUIComboBoxInfo._Init] " + go->Name() + " has no child Sprite_SelectBG");
    if (pf::SceneObject* label = ZuObjectFinder::FindChild(go, "Label_Type"))
        _lblType = pf::Ref<pf::ui::Label>(label->GetComponent<pf::ui::Label>());
    else
        ZuLogger::LogError("[ZuUIComboBoxInfo._Init] " + go->Name() + " has no child Label_Type");
}

void ZuUIComboBoxInfo::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing. Data of
    // another type and an empty entry both leave the row unbound, so it is unmarked and ignores
    // clicks.
    const ZuUIComboBox::Entry* entry = std::any_cast<ZuUIComboBox::Entry>(&data);
    if (!entry || !*entry) {
        _data = nullptr;
        return;
    }
    // Set before RefreshMarker, which compares this entry with the box's choice.
    _data = *entry;
    if (_lblType) _lblType->SetText(_data->p_text());
    RefreshMarker();
    ZuUIButton::EventClick(
        gameObject(), [this] { Onclick_Btn_Select(); }, ZuE_SOUND_FX_TYPE::UI_BTN);
}

void ZuUIComboBoxInfo::RefreshMarker() {
    if (_sprSelectBG) _sprSelectBG->gameObject()->SetActive(p_isMarked());
}

bool ZuUIComboBoxInfo::p_isMarked() const {
    if (!_data) return false;
    const ZuUIComboBox* box = _data->p_rootComboBox();
    if (!box) return false;
    // A text choice takes precedence: while the box holds a non-empty key, only the keys are
    // compared and the values are not looked at.
    if (!box->p_selectStringType().empty()) return box->p_selectStringType() == _data->p_stringType();
    // A text-key entry holds no value: it is never the choice by value.
    return _data->p_type() && dw::SameEnumName(box->p_selectType(), _data->p_type());
}

void ZuUIComboBoxInfo::Onclick_Btn_Select() {
    if (!_data) return;
    const ZuUIComboBox::Entry keep = _data; // the callback may rebind this row
    // An entry whose box is gone or was never set does nothing.
    if (ZuUIComboBox* box = keep->p_rootComboBox()) box->SelectItem(*keep);
}
