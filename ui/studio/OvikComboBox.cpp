/*
 * Drives a drop-down list: a click on the selected box opens or closes a container of rows, and a
 * click on a row writes its text to the selected label, runs its callback and closes the list.
 * Rows in use stand in comboBoxItemList in display order; rows taken out wait in freeComboBoxItems
 * until AddItem uses them again. UpdateComboList lays out the window of up to maxRow rows that
 * starts at currentIndex, and Scroll moves that window. Init, run from Awake, has to find the
 * container and label before the rest has any visible effect.
 */
#include "ui/studio/OvikComboBox.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"

namespace {

// All four channels at zero stand for "no colour set", and callers then keep the widget's own
// colour. Transparent black therefore cannot be applied as a font or hover colour.
bool IsZero(pf::Color32 c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0; }

int Sign(float v) { return v < 0.0f ? -1 : 1; } // a zero counts as positive

} // namespace

// --- ComboBoxItem ---

pf::Ref<pf::Template>& OvikComboBox::ComboBoxItem::Template() {
    // One function-level static shared by all combo boxes, so the row template is loaded once. If
    // loading gave nothing, the reference stays empty and the next Create tries again.
    static pf::Ref<pf::Template> source;
    return source;
}

std::shared_ptr<OvikComboBox::ComboBoxItem> OvikComboBox::ComboBoxItem::Create(pf::Transform* parent) {
    pf::Ref<pf::Template>& source = Template();
    if (!source) {
        auto* resources = dw::RoleOf<dw::CoreResources>();
        source = pf::Ref<pf::Template>(resources ? resources->LoadTemplate(TEMPLATE_NAME) : nullptr);
    }
    pf::SceneObject* copy = source ? pf::Instantiate(source.Get(), parent) : nullptr;
    if (!copy) {
        ZuLogger::LogError(std::string("[OvikComboBox.ComboBoxItem.Create] the row template ") + TEMPLATE_NAME +
                           " is missing");
        return nullptr;
    }
    copy->transform()->SetLocalScale(pf::Vector3(1.0f, 1.0f, 1.0f));
    auto row = std::make_shared<ComboBoxItem>();
    row->obj = pf::Ref<pf::SceneObject>(copy);
    row->uiWidget = pf::Ref<pf::ui::Widget>(copy->GetComponent<pf::ui::Widget>());
    if (pf::SceneObject* label = ZuObjectFinder::FindChild(copy, "Label"))
        row->uiLabel = pf::Ref<pf::ui::Label>(label->GetComponent<pf::ui::Label>());
    if (pf::SceneObject* bg = ZuObjectFinder::FindChild(copy, "Bg")) {
        row->uiButton = pf::Ref<pf::ui::Button>(bg->GetComponent<pf::ui::Button>());
        row->uiSprite = pf::Ref<pf::ui::Sprite>(bg->GetComponent<pf::ui::Sprite>());
    }
    return row;
}

void OvikComboBox::ComboBoxItem::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Widget>()->SetDimensions(200, 40);
    pf::SceneObject* bg = pf::CreateChild(root, "Bg");
    auto* sprite = bg->AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(200, 40);
    sprite->autoResizeBoxCollider = true;
    bg->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(200.0f, 40.0f, 0.0f));
    bg->AddComponent<pf::ui::Button>();
    bg->AddComponent<UIDragComboBox>();
    auto* label = pf::CreateChild(root, "Label")->AddComponent<pf::ui::Label>();
    label->SetDimensions(200, 40);
}

void OvikComboBox::ComboBoxItem::Bind(OvikComboBox* owner) {
    if (!uiSprite) return;
    // The drag component sits on the same "Bg" object as the sprite, so the sprite is the way to
    // reach it.
    if (auto* drag = uiSprite->GetComponent<UIDragComboBox>()) drag->Bind(owner);
}

bool OvikComboBox::ComboBoxItem::IsActive() const { return obj && obj->ActiveSelf(); }

// Hides and blanks the row but keeps its object for reuse. The old click callback stays attached
// until AttachCallback replaces it.
void OvikComboBox::ComboBoxItem::Release() {
    if (!obj) return;
    obj->SetActive(false);
    obj->SetName("");
    if (uiLabel) uiLabel->SetText("");
}

void OvikComboBox::ComboBoxItem::SetActive(bool active) {
    if (uiWidget) uiWidget->SetAlpha(active ? 1.0f : 0.0f);
    if (obj) obj->SetActive(active);
}

void OvikComboBox::ComboBoxItem::SetOnClickEvent(Callback onClick) {
    // Set replaces the whole list, so a reused row does not also run the callback of the item it
    // showed before.
    if (uiButton) pf::ui::EventDelegate::Set(uiButton->onClick, pf::ui::EventDelegate(std::move(onClick)));
}

void OvikComboBox::ComboBoxItem::Execute() {
    if (uiButton) pf::ui::EventDelegate::Execute(uiButton->onClick);
}

std::string OvikComboBox::ComboBoxItem::GetText() const { return uiLabel ? uiLabel->Text() : std::string(); }

void OvikComboBox::ComboBoxItem::SetText(const std::string& text, pf::ui::LabelAlignment alignment) {
    if (uiLabel) {
        uiLabel->SetAlignment(alignment);
        uiLabel->SetText(text);
    }
    if (obj) obj->SetName(text);
}

void OvikComboBox::ComboBoxItem::SetFontSize(int size) {
    if (uiLabel) uiLabel->SetFontSize(size);
}

void OvikComboBox::ComboBoxItem::SetFontColor(pf::Color32 color) {
    if (uiLabel) uiLabel->SetColor32(color);
}

void OvikComboBox::ComboBoxItem::SetSize(int width, int height) {
    if (uiWidget) uiWidget->SetDimensions(width, height);
    if (uiSprite) {
        uiSprite->SetDimensions(width, height);
        // The collider has to follow the new sprite size, or clicks and drags would still be taken
        // from the old area.
        uiSprite->ResizeCollider();
    }
    if (uiLabel) uiLabel->SetDimensions(width, height);
}

void OvikComboBox::ComboBoxItem::SetPosition(pf::Vector3 localPosition) {
    if (obj) obj->transform()->SetLocalPosition(localPosition);
}

// Doubling the level gives each row two depths of its own. Level 11 puts the sprite at 22 and the
// label at 23, and level 12 starts at 24, so a label lies above its own sprite and below the next
// row.
void OvikComboBox::ComboBoxItem::SetDepthLevel(int level) {
    if (uiSprite) uiSprite->SetDepth(2 * level);
    if (uiLabel) uiLabel->SetDepth(2 * level + 1);
}

void OvikComboBox::ComboBoxItem::SetHoverColor(pf::Color32 color) {
    if (uiButton && !IsZero(color)) uiButton->hover = pf::Color::FromColor32(color);
}

// --- OvikComboBox ---

OvikComboBox::OvikComboBox(const OvikComboBox& other)
    : pf::ScriptBehaviour(other), boxNumber(other.boxNumber), fontColor(other.fontColor),
      rightAnchor(other.rightAnchor), leftAnchor(other.leftAnchor), hoverColor(other.hoverColor), maxRow(other.maxRow),
      can_init_localPos(other.can_init_localPos), can_change_container_size_x(other.can_change_container_size_x),
      can_change_comboBoxItem_size(other.can_change_comboBoxItem_size), use_scrollbar(other.use_scrollbar) {}

pf::SceneObject* OvikComboBox::Part(pf::Transform* from, std::string_view path) const {
    pf::Transform* found = from ? from->Find(path) : nullptr;
    if (!found) {
        ZuLogger::LogError("[OvikComboBox.Init] " + gameObject()->Name() + " has no " + std::string(path));
        return nullptr;
    }
    return found->gameObject();
}

void OvikComboBox::Awake() { Init(); }

// Looks up only the parts that are still empty, so references already set are kept and a second
// call does not repeat their setup. A part that is not found is logged by Part and stays empty,
// and the other methods test for that.
void OvikComboBox::Init() {
    pf::Transform* self = transform();
    if (!uiPanel) uiPanel = pf::Ref<pf::ui::Panel>(GetComponent<pf::ui::Panel>());
    if (!container) {
        if (pf::SceneObject* found = Part(self, "Container")) {
            container = pf::Ref<pf::Transform>(found->transform());
            if (can_init_localPos) container->SetLocalPosition(pf::Vector3(0.0f, 0.0f, 0.0f));
            ClearAllItem();
        }
    }
    pf::SceneObject* box = nullptr;
    if (!comboxBg || !listDownBtn) box = Part(self, "SeletedBox");
    if (!comboxBg && box) comboxBg = pf::Ref<pf::ui::Sprite>(box->GetComponent<pf::ui::Sprite>());
    if (!listDownBtn && box) {
        listDownBtn = pf::Ref<pf::ui::Button>(box->GetComponent<pf::ui::Button>());
        if (listDownBtn) {
            // Handlers already on the button are dropped first; a second toggle on the same click
            // would close the list as soon as it opened.
            listDownBtn->onClick.clear();
            pf::Ref<OvikComboBox> me(this);
            pf::ui::EventDelegate::Add(listDownBtn->onClick, pf::ui::EventDelegate([me] {
                                           if (me) me->OnClickComboBox();
                                       }));
        }
    }
    if (!listBg && container) listBg = pf::Ref<pf::ui::Sprite>(container->GetComponent<pf::ui::Sprite>());
    if (!selectedLabel)
        if (pf::SceneObject* label = Part(self, "SeletedBox/Label"))
            selectedLabel = pf::Ref<pf::ui::Label>(label->GetComponent<pf::ui::Label>());
    if (!scrollbar && use_scrollbar)
        if (pf::SceneObject* bar = Part(self, "Container/Scrollbar"))
            scrollbar = pf::Ref<pf::ui::Sprite>(bar->GetComponent<pf::ui::Sprite>());
    // Rows take their font size from the selected label, so running Init again replaces a size
    // given through SetFontSize.
    if (selectedLabel) fontSize = selectedLabel->FontSize();
    UpdateChildEventObjectList();
    UpdateComboList();
}

void OvikComboBox::Update() {
    if (!isShowing()) return;
    // The close check waits for the pointer to be lifted: a press elsewhere
    // selects that object, and the list closes when the press ends.
    if (pf::ui::UiCamera::IsPressed()) return;
    // Nothing selected also counts as outside, so the list closes then too.
    if (!IsOwnObject(pf::ui::UiCamera::SelectedObject())) Hide();
}

bool OvikComboBox::IsOwnObject(const pf::SceneObject* object) const {
    if (!object) return false;
    for (const pf::Ref<pf::BoxCollider>& collider : childEventObject)
        if (collider && collider->gameObject() == object) return true;
    return false;
}

void OvikComboBox::UpdateChildEventObjectList() {
    childEventObject.clear();
    // The true argument takes in inactive objects as well; without it the colliders of hidden rows
    // would be missed and a click on one shown later would count as outside.
    for (pf::BoxCollider* collider : gameObject()->GetComponentsInChildren<pf::BoxCollider>(true))
        childEventObject.emplace_back(collider);
}

OvikComboBox::Row OvikComboBox::FindRow(const std::string& name) const {
    for (const Row& row : comboBoxItemList)
        if (row->GetText() == name) return row;
    return nullptr;
}

// Prefers a row that is already in the list but not in use. The listed flag tells AddItem that
// such a row must not be appended a second time.
OvikComboBox::Row OvikComboBox::CreateComboBoxItem(bool& listed) {
    for (const Row& row : comboBoxItemList) {
        if (!row->IsUsing()) {
            listed = true;
            return row;
        }
    }
    listed = false;
    Row row = ComboBoxItem::Create(container.Get());
    if (row) row->Bind(this);
    return row;
}

void OvikComboBox::AttachCallback(const Row& row, Callback callback) {
    pf::Ref<OvikComboBox> me(this);
    // The click list holds the row weakly, so it does not keep a dropped row alive; ChooseRow does
    // nothing once the row is gone.
    std::weak_ptr<ComboBoxItem> weak = row;
    row->SetOnClickEvent([me, weak, callback = std::move(callback)] {
        if (me) me->ChooseRow(weak, callback);
    });
}

void OvikComboBox::ChooseRow(const std::weak_ptr<ComboBoxItem>& weak, const Callback& callback) {
    const Row row = weak.lock();
    if (!row) return;
    const std::string text = row->GetText();
    // Choosing the text already shown runs no callback and just closes the list.
    if (text != SelectedItem()) {
        // The label changes before the callback runs, so a callback that asks for SelectedItem()
        // gets the new text.
        if (selectedLabel) selectedLabel->SetText(text);
        // A copy: the callback may replace this row's click list.
        const Callback run = callback;
        if (run) run();
    }
    Hide();
}

// Names are unique within the list: adding "A" twice leaves one row, in its first place, with the
// second callback and alignment. A new name takes the oldest free row, and a row is looked for or
// created only when none is free. If creation fails, the list is unchanged.
void OvikComboBox::AddItem(const std::string& name, Callback callback, pf::ui::LabelAlignment alignment) {
    if (Row row = FindRow(name)) {
        row->SetText(name, alignment);
        AttachCallback(row, std::move(callback));
        row->SetHoverColor(hoverColor);
        row->SetActive(true);
    } else {
        bool listed = false;
        if (freeComboBoxItems.empty()) {
            row = CreateComboBoxItem(listed);
            if (!row) return;
            row->SetText(name, alignment);
            row->SetHoverColor(hoverColor);
            AttachCallback(row, std::move(callback));
        } else {
            row = freeComboBoxItems.front();
            freeComboBoxItems.pop_front();
            row->SetText(name, alignment);
            AttachCallback(row, std::move(callback));
            row->SetActive(true);
            row->SetHoverColor(hoverColor);
        }
        if (!listed) comboBoxItemList.push_back(std::move(row));
    }
    // The row may have brought a new collider, which must be known before Update next decides
    // whether a click was outside.
    UpdateChildEventObjectList();
    if (isShowing()) UpdateComboList();
}

void OvikComboBox::ReleaseRow(const Row& row) {
    row->Release();
    freeComboBoxItems.push_back(row);
}

void OvikComboBox::RemoveItem(const std::string& name) {
    const Row row = FindRow(name);
    // This shared copy keeps the row alive while it is moved from the list to the free queue.
    if (!row) return;
    ReleaseRow(row);
    std::erase(comboBoxItemList, row);
    if (isShowing()) UpdateComboList();
}

// Takes out the rows in use and keeps the others in their order. They are gathered in a second
// vector because erasing inside the loop would invalidate the iteration.
void OvikComboBox::ClearAllItem() {
    std::vector<Row> kept;
    for (const Row& row : comboBoxItemList) {
        if (row->IsUsing())
            ReleaseRow(row);
        else
            kept.push_back(row);
    }
    comboBoxItemList = std::move(kept);
    if (isShowing()) UpdateComboList();
}

// Unlike ClearAllItem, this frees every row whatever its state and does not lay the open list out
// again.
void OvikComboBox::Clear() {
    for (const Row& row : comboBoxItemList) ReleaseRow(row);
    comboBoxItemList.clear();
}

void OvikComboBox::UpdateComboList() {
    const int count = static_cast<int>(comboBoxItemList.size());
    // Pulls the window back when it would run past the end. With 10 rows, maxRow 4 and
    // currentIndex 8, 10 < 12 moves the index to 6, so the last four rows show. A list shorter
    // than maxRow starts at 0.
    if (count < maxRow + currentIndex)
        currentIndex = std::max(count - maxRow, 0);
    else if (currentIndex < 0)
        currentIndex = 0;

    // Everything is hidden first, so rows that have left the window do not stay visible; the loop
    // below shows only those inside it.
    for (const Row& row : comboBoxItemList) row->SetActive(false);

    const int w = comboxBg ? comboxBg->Width() : 0;
    const int h = comboxBg ? comboxBg->Height() : 0;
    const int baseDepth = listBg ? listBg->Depth() : 0;
    int shown = 0;
    for (int n = 0; n < maxRow && currentIndex + n < count; ++n) {
        const Row& row = comboBoxItemList[static_cast<std::size_t>(currentIndex + n)];
        // Rows hang downwards from the container's origin: with a box height of 40 the third row
        // (n = 2) sits at y = -80.
        row->SetPosition(pf::Vector3(0.0f, -static_cast<float>(h * n), 0.0f));
        if (can_change_comboBoxItem_size) row->SetSize(w, h);
        row->SetFontSize(fontSize);
        row->SetDepthLevel(baseDepth + n + 1);
        row->SetActive(true);
        if (!IsZero(fontColor)) row->SetFontColor(fontColor);
        ++shown;
    }

    if (pf::ui::Sprite* bar = scrollbar.Get()) {
        if (maxRow < count) {
            bar->SetAlpha(1.0f);
            // The bar takes the same share of the visible height as the window takes of the list.
            // With h 40, maxRow 5 and 10 rows, 40 * 5 * 5 / 10 gives 100, half of the 200 visible.
            const float height = static_cast<float>(h) * static_cast<float>(maxRow) * static_cast<float>(maxRow) /
                                 static_cast<float>(count);
            bar->SetDimensions(5, static_cast<int>(std::nearbyint(height)));
            // Dividing by the full count matches the bar's height: in that example the last window
            // starts at index 5, so t is 0.5 and the bar moves to -100, with its 100 units filling
            // the rest.
            const float t = static_cast<float>(currentIndex) / static_cast<float>(count);
            const pf::Vector3 at = bar->transform()->LocalPosition();
            bar->transform()->SetLocalPosition(
                pf::Vector3(at.x, pf::Mathf::Lerp(0.0f, -static_cast<float>(h * maxRow), t), 0.0f));
        } else {
            bar->SetAlpha(0.0f);
        }
    }

    if (pf::ui::Sprite* bg = listBg.Get()) {
        // An empty list still gets a background one row high.
        bg->SetDimensions(can_change_container_size_x ? w : bg->Width(), h * std::max(1, shown));
        bg->UpdateAnchors();
    }
}

// Adds up small wheel and drag steps until they pass scrollThreshold, then moves the window by one
// row however large the total is, and starts again from zero. A change of direction drops what was
// gathered. Positive totals move to later rows, and both ends are clamped.
void OvikComboBox::Scroll(float delta) {
    if (Sign(scrollDelta) != Sign(delta)) scrollDelta = 0.0f;
    scrollDelta += delta;
    if (std::fabs(scrollDelta) <= scrollThreshold) return;
    const int count = static_cast<int>(comboBoxItemList.size());
    if (scrollDelta > 0.0f)
        currentIndex = std::min(currentIndex + 1, std::max(count - maxRow, 0));
    else
        currentIndex = std::max(currentIndex - 1, 0);
    scrollDelta = 0.0f;
    UpdateComboList();
}

// --- selection ---

void OvikComboBox::UpdateSelection(const std::string& name) {
    // Changes only the label, with no callback and no close; SelectItem is the way to run the
    // row's action. A name not in the list empties the label.
    if (!selectedLabel) return;
    const Row row = FindRow(name);
    selectedLabel->SetText(row ? row->GetText() : std::string());
}

void OvikComboBox::UpdateSelection(int index) {
    if (!selectedLabel) return;
    if (index == -1)
        selectedLabel->SetText("");
    else if (index >= 0 && index < static_cast<int>(comboBoxItemList.size()))
        UpdateSelection(*comboBoxItemList[static_cast<std::size_t>(index)]);
}

void OvikComboBox::UpdateSelection(const ComboBoxItem& row) {
    if (selectedLabel) selectedLabel->SetText(row.GetText());
}

void OvikComboBox::SelectItem(const std::string& name) {
    // Goes through the row's own click, so the callback runs only if the text differs from the
    // current selection, and the list is hidden afterwards.
    if (const Row row = FindRow(name))
        row->Execute();
    else if (selectedLabel)
        selectedLabel->SetText("");
}

void OvikComboBox::SelectItem(int index) {
    if (index == -1) {
        if (selectedLabel) selectedLabel->SetText("");
    } else if (index >= 0 && index < static_cast<int>(comboBoxItemList.size())) {
        // A shared copy, because the callback may change the list while the row is being executed.
        // Any index other than -1 outside the list is ignored.
        const Row row = comboBoxItemList[static_cast<std::size_t>(index)];
        row->Execute();
    }
}

std::string OvikComboBox::SelectedItem() const { return selectedLabel ? selectedLabel->Text() : std::string(); }

int OvikComboBox::GetIndexOfItem(const std::string& name) const {
    for (std::size_t i = 0; i < comboBoxItemList.size(); ++i)
        if (comboBoxItemList[i]->GetText() == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> OvikComboBox::GetItemNames() const {
    std::vector<std::string> names;
    for (const Row& row : comboBoxItemList)
        if (row->IsUsing()) names.push_back(row->GetText());
    return names;
}

int OvikComboBox::Count() const {
    return static_cast<int>(
        std::count_if(comboBoxItemList.begin(), comboBoxItemList.end(), [](const Row& row) { return row->IsUsing(); }));
}

// --- settings ---

void OvikComboBox::SetMaxRow(int row) {
    // Zero and negative counts are ignored, which keeps the window at its former size.
    if (row > 0) maxRow = row;
    UpdateComboList();
}

void OvikComboBox::SetFontSize(int size) {
    fontSize = size;
    UpdateComboList();
}

void OvikComboBox::SetFontColor(pf::Color32 color) {
    fontColor = color;
    UpdateComboList();
}

void OvikComboBox::SetLabelAnchor(int right, int left) {
    rightAnchor = right;
    leftAnchor = left;
}

void OvikComboBox::SetSize(pf::Vector2 size) {
    if (!uiPanel) return;
    const pf::Vector4 region = uiPanel->BaseClipRegion();
    // Only the width and height of the clip region change; its x and y are kept.
    uiPanel->SetBaseClipRegion(pf::Vector4(region.x, region.y, size.x, size.y));
}

void OvikComboBox::SetSubEvent(Callback openEvent, Callback closeEvent) {
    subOpenEvent = std::move(openEvent);
    subCloseEvent = std::move(closeEvent);
}

// --- opening and closing ---

bool OvikComboBox::isShowing() const { return container && container->gameObject()->ActiveSelf(); }

void OvikComboBox::Show() {
    // Runs before the layout, so rows the event adds or removes are already in place when the list
    // appears. Each opening starts at the first row.
    if (subOpenEvent) subOpenEvent();
    currentIndex = 0;
    UpdateComboList();
    if (container) container->gameObject()->SetActive(true);
}

void OvikComboBox::Hide() {
    // Called while the container is still in its former state. There is no test for an open list,
    // so choosing a row from code runs this event even when the list is closed.
    if (subCloseEvent) subCloseEvent();
    if (container) container->gameObject()->SetActive(false);
}

void OvikComboBox::OnClickComboBox() {
    if (isShowing())
        Hide();
    else
        Show();
}

// --- UIDragComboBox ---

void UIDragComboBox::OnScroll(float delta) {
    if (comboBox) comboBox->Scroll(delta);
}

void UIDragComboBox::OnDrag(pf::Vector2 delta) {
    // Only vertical movement counts. Drags share the running total and threshold with the wheel.
    if (comboBox) comboBox->Scroll(dragFactor * delta.y);
}
