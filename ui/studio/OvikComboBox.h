#pragma once
// The studio's combo box: rows made from the "ComboBoxItem" template and
// kept in its own pool, identified by their text, at most `maxRow` of them
// shown at a time under "Container", scrolled one row at a time by wheel or
// drag, with a scroll bar.
//
// Parts, found by name when the object is created (Init): the panel on the
// object (clipping), "Container" (the rows; its sprite is the list
// background; active while the list is open), "SeletedBox" (its sprite
// gives every row's size, its button opens and closes), "SeletedBox/Label"
// (the current choice) and "Container/Scrollbar".
//
// - A row is in use while its label has text. Choosing a row (its click, or
//   SelectItem) shows its text and runs its callback only when the text
//   differs from the current choice, then closes the list in every case.
// - Rows are never destroyed: RemoveItem, ClearAllItem and Clear put them on
//   a free queue that AddItem takes from first.
// - Scroll gathers deltas in one direction (a change of direction starts
//   again from zero) and moves one row once more than 1.0 is gathered. A
//   wheel turn over a row scrolls by the wheel delta, a drag by 0.02 times
//   its vertical movement.
// - While the list is open it closes as soon as no pointer is held down and
//   the kit's selected object is none of the objects with a box collider
//   under the combo box: a touch elsewhere closes it when it is lifted, a
//   press on a row or the box itself keeps it open.
//
// Decided:
// - The colliders the close check knows are gathered at Init as well as at
//   every AddItem, so an empty combo box that is opened stays open until the
//   user touches elsewhere.
// - Releasing a row also empties its label, so a released row is never
//   "in use"; a listed row that is not in use is reused in place, never
//   listed twice.
// - The row template is loaded through the resource manager on the first
//   row made and kept; a missing one is logged on each row that cannot be
//   made (and asked for again then, so a template registered later is found).
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiEvents.h"

namespace pf {
class BoxCollider;
class SceneObject;
class Template;
class Transform;
} // namespace pf
namespace pf::ui {
class Button;
class Panel;
class Sprite;
class Widget;
} // namespace pf::ui

class ComboBoxInterface {
public:
    virtual ~ComboBoxInterface() = default;
    virtual void SetMaxRow(int size) = 0;
    virtual void UpdateSelection(const std::string& name) = 0;
    virtual void UpdateSelection(int index) = 0;
    virtual void SelectItem(const std::string& name) = 0;
    virtual void SelectItem(int index) = 0;
    // The current choice; empty when there is none.
    virtual std::string SelectedItem() const = 0;
    virtual int GetIndexOfItem(const std::string& name) const = 0;
    virtual std::vector<std::string> GetItemNames() const = 0;
    virtual int Count() const = 0;
    virtual void AddItem(const std::string& name, Callback callback, pf::ui::LabelAlignment alignment) = 0;
    virtual void RemoveItem(const std::string& name) = 0;
    virtual void ClearAllItem() = 0;
    virtual void SetSize(pf::Vector2 size) = 0;
    virtual void SetFontSize(int fontSize) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class OvikComboBox : public pf::ScriptBehaviour, public ComboBoxInterface {
public:
    static constexpr float scrollThreshold = 1.0f;

    // One row: a copy of the row template under the container.
    class ComboBoxItem {
    public:
        static constexpr const char* TEMPLATE_NAME = "ComboBoxItem";

        // A new row under the parent, or none (logged) without the template.
        static std::shared_ptr<ComboBoxItem> Create(pf::Transform* parent);
        // The row template: "Bg" (sprite, box collider, button, UIDragComboBox)
        // and "Label".
        static void BuildTemplate(pf::SceneObject& root);
        // Forgets the loaded template, so the next row loads it again.
        static void ResetForTests() { Template().Reset(); }

        void Bind(OvikComboBox* owner);
        bool IsActive() const;
        bool IsUsing() const { return !GetText().empty(); }
        void Release();
        void SetActive(bool active);
        // Replaces the button's click list with this one entry.
        void SetOnClickEvent(Callback onClick);
        // Runs the button's click list.
        void Execute();
        std::string GetText() const;
        void SetText(const std::string& text, pf::ui::LabelAlignment alignment);
        void SetFontSize(int fontSize);
        void SetFontColor(pf::Color32 color);
        void SetSize(int width, int height);
        void SetPosition(pf::Vector3 localPosition);
        // The sprite draws at 2 x level, the label just above it.
        void SetDepthLevel(int level);
        // All zero keeps the template's colour.
        void SetHoverColor(pf::Color32 color);

        pf::Ref<pf::SceneObject> obj;
        pf::Ref<pf::ui::Widget> uiWidget;
        pf::Ref<pf::ui::Label> uiLabel;
        pf::Ref<pf::ui::Button> uiButton;
        pf::Ref<pf::ui::Sprite> uiSprite;

    private:
        static pf::Ref<pf::Template>& Template();
    };
    using Row = std::shared_ptr<ComboBoxItem>;

    OvikComboBox() = default;
    // A copy finds its own parts and makes its own rows.
    OvikComboBox(const OvikComboBox& other);

    void Awake() override;
    void Update() override;

    void Init();
    void Clear();

    // --- ComboBoxInterface ---
    void SetMaxRow(int row) override;
    void UpdateSelection(const std::string& name) override;
    void UpdateSelection(int index) override;
    void UpdateSelection(const ComboBoxItem& row);
    void SelectItem(const std::string& name) override;
    void SelectItem(int index) override;
    std::string SelectedItem() const override;
    int GetIndexOfItem(const std::string& name) const override;
    std::vector<std::string> GetItemNames() const override;
    int Count() const override;
    void AddItem(const std::string& name, Callback callback, pf::ui::LabelAlignment alignment) override;
    void RemoveItem(const std::string& name) override;
    void ClearAllItem() override;
    void SetSize(pf::Vector2 size) override;
    void SetFontSize(int size) override;
    void Show() override;
    void Hide() override;

    int SelectedItemIndex() const { return GetIndexOfItem(SelectedItem()); }
    bool isShowing() const;
    ComboBoxInterface* tool() { return this; }
    int BoxNumber() const { return boxNumber; }
    void SetFontColor(pf::Color32 color);
    void SetHoverColor(pf::Color32 color) { hoverColor = color; }
    void SetLabelAnchor(int right, int left);
    void SetSubEvent(Callback openEvent, Callback closeEvent);
    void OnClickComboBox();
    void Scroll(float delta);
    void UpdateComboList();
    void UpdateChildEventObjectList();

    // Each clears its switch; call them before the object is created.
    void CanNotInitLocalPos() { can_init_localPos = false; }
    void CanNotChangeContainerSizeX() { can_change_container_size_x = false; }
    void CanNotChangeComboBoxItemSize() { can_change_comboBoxItem_size = false; }
    void UnUseScrollbar() { use_scrollbar = false; }

    const std::vector<Row>& p_comboBoxItemList() const { return comboBoxItemList; }
    std::size_t p_freeCount() const { return freeComboBoxItems.size(); }
    int p_currentIndex() const { return currentIndex; }
    int p_maxRow() const { return maxRow; }
    pf::ui::Sprite* p_listBg() const { return listBg.Get(); }
    pf::ui::Sprite* p_scrollbar() const { return scrollbar.Get(); }
    pf::ui::Label* p_selectedLabel() const { return selectedLabel.Get(); }

    // Set on the object when it is built.
    int boxNumber = 0;

private:
    pf::SceneObject* Part(pf::Transform* from, std::string_view path) const;
    Row FindRow(const std::string& name) const;
    Row CreateComboBoxItem(bool& listed);
    void AttachCallback(const Row& row, Callback callback);
    void ChooseRow(const std::weak_ptr<ComboBoxItem>& row, const Callback& callback);
    bool IsOwnObject(const pf::SceneObject* object) const;
    void ReleaseRow(const Row& row);

    std::vector<Row> comboBoxItemList;
    std::deque<Row> freeComboBoxItems;
    pf::Ref<pf::ui::Panel> uiPanel;
    pf::Ref<pf::ui::Sprite> comboxBg;
    pf::Ref<pf::ui::Sprite> listBg;
    pf::Ref<pf::ui::Button> listDownBtn;
    pf::Ref<pf::ui::Label> selectedLabel;
    pf::Ref<pf::ui::Sprite> scrollbar;
    pf::Ref<pf::Transform> container;
    int fontSize = 0;
    pf::Color32 fontColor{};
    int rightAnchor = 0;
    int leftAnchor = 10;
    pf::Color32 hoverColor{};
    int maxRow = 3;
    int currentIndex = 0;
    std::vector<pf::Ref<pf::BoxCollider>> childEventObject;
    bool can_init_localPos = true;
    bool can_change_container_size_x = true;
    bool can_change_comboBoxItem_size = true;
    bool use_scrollbar = true;
    float scrollDelta = 0.0f;
    Callback subOpenEvent;
    Callback subCloseEvent;
};

// On each row's "Bg": hands wheel turns and drags over the row to its combo box.
class UIDragComboBox : public pf::ScriptBehaviour, public pf::ui::UiEvents {
public:
    static constexpr float dragFactor = 0.02f;

    void Bind(OvikComboBox* box) { comboBox = pf::Ref<OvikComboBox>(box); }
    void OnScroll(float delta) override;
    void OnDrag(pf::Vector2 delta) override;

    OvikComboBox* p_comboBox() const { return comboBox.Get(); }

private:
    pf::Ref<OvikComboBox> comboBox;
};
