/*
 * Declares the row types of the wiki list and the data each one takes. A shared base holds the
 * selection logic for folder and file rows; a folder row owns its file rows, and a category row
 * owns its folder rows. Owners pass each child its data by SetData, while the static RaiseDeselect
 * calls link rows that do not know each other.
 */
#pragma once
// The wiki page's rows: a category row that folds its folder rows open and
// shut (one category open at a time), and the folder and file rows, of which
// one is selected at a time; selecting one shows its entry in the wiki's
// content area.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/codex/codex/ZuCodexData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/EnumTable.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
class Transform;
namespace ui {
class Grid;
class Label;
class Table;
class Widget;
} // namespace ui
} // namespace pf

// Named ahead because the folder row keeps references to file rows and is defined before them.
class ZuUIL_CodexPopup_Wiki_FileSmallItem;

class ZuUIL_CodexPopup_Wiki_FileItem_Base : public ZuUIScrollViewItem {
public:
    // The numbers count from 1 and are set by the owning row from list positions; together they
    // form the text keys.
    struct ItemData {
        std::int32_t subjectNum = 0;
        std::int32_t categoryNum = 0;
        std::int32_t folderNum = 0;
        std::int32_t fileNum = 0; // 0 for a folder
        // For a folder its fileDataList yields the file rows; a file row gets its own element of
        // that list.
        ZuCodexWikiFileData fileData;

        std::string GetFolderTitle() const;
        std::string GetFileTitle() const;
    };

    // Expects an ItemData inside the any; another type is ignored and the old data stays.
    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;
    // Deselects unless `ignored` is this row.
    virtual void Deselect(const ZuUIL_CodexPopup_Wiki_FileItem_Base* ignored);
    void OnEnable() override;
    void OnDisable() override;

    bool p_isSelected() const { return _isSelected; }
    const ItemData& p_itemData() const { return _itemData; }
    pf::ui::Label* p_label() const { return _label.Get(); }

    // Every active folder and file row deselects except `selected`.
    static void RaiseDeselect(const ZuUIL_CodexPopup_Wiki_FileItem_Base* selected);

protected:
    void _Init() override;
    void _Clear() override;
    void _OnClick_Btn() override;
    // Called by SetData once _itemData holds the new values, so overrides read from there.
    virtual void _UpdateData() = 0;

    pf::Ref<pf::ui::Label> _label;
    pf::Ref<pf::SceneObject> _selectedObj;
    pf::Ref<pf::SceneObject> _unselectedObj;
    ItemData _itemData;
    // Changes together with the two marks; set one without the other and the click guard no longer
    // fits what is shown.
    bool _isSelected = false;
};

class ZuUIL_CodexPopup_Wiki_FileItem : public ZuUIL_CodexPopup_Wiki_FileItem_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Codex_Wiki_FileItem";
    static void BuildTemplate(pf::SceneObject& root);

    void UpdateItem();
    void Deselect(const ZuUIL_CodexPopup_Wiki_FileItem_Base* ignored) override;
    // The row's height in the open list.
    float GetItemSize() const;
    const std::vector<pf::Ref<ZuUIL_CodexPopup_Wiki_FileSmallItem>>& p_smallItemList() const { return _smallItemList; }
    pf::ui::Grid* p_grid() const { return _grid.Get(); }

protected:
    void _Init() override;
    void _UpdateData() override;

private:
    pf::Ref<pf::ui::Grid> _grid;
    // Only grows. It can hold more rows than there are files, so go by the data's count, not by
    // its size.
    std::vector<pf::Ref<ZuUIL_CodexPopup_Wiki_FileSmallItem>> _smallItemList;
};

class ZuUIL_CodexPopup_Wiki_FileSmallItem : public ZuUIL_CodexPopup_Wiki_FileItem_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Codex_Wiki_FileSmallItem";
    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _UpdateData() override;
};

class ZuUIL_CodexPopup_Wiki_CategoryItem : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Codex_Wiki_CategoryItem";
    // The fold's length.
    static constexpr float OPEN_TIME = 0.25f;
    static void BuildTemplate(pf::SceneObject& root);

    // Progress covers both directions of the fold. Clicks open a row only from Closed.
    PF_ENUM_IN_CLASS(ZuE_OPEN_STATE, std::int32_t, (Opened, 0), (Progress, 1), (Closed, 2));

    struct ItemData {
        std::int32_t subjectNum = 0;
        std::int32_t categoryNum = 0;
        // One element for each folder row; index 0 is folder 1.
        std::vector<ZuCodexWikiFileData> fileDataList;

        std::string GetCategoryTitle() const;
    };

    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;
    void UpdateItem();
    void OnOpen();
    // Starts the closing fold and returns; the rows are hidden when it ends.
    void Deselect(const ZuUIL_CodexPopup_Wiki_CategoryItem* ignored);
    // Does nothing unless the state is already Closed, so set that first.
    void OnClosed();
    // Takes 0 for flat and 1 for full size, and clamps values outside. With reposition false it
    // changes only this row's own look.
    void UpdateUIForOpenState(float progress, bool reposition);
    void OnEnable() override;
    void OnDisable() override;

    ZuE_OPEN_STATE p_openState() const { return _openState; }
    const std::vector<pf::Ref<ZuUIL_CodexPopup_Wiki_FileItem>>& p_itemList() const { return _itemList; }
    pf::SceneObject* p_selectedObj() const;
    pf::ui::Widget* p_selectedObjBgWidget() const { return _selectedObjBgWidget.Get(); }

    // Every other active category row folds shut.
    static void RaiseDeselect(const ZuUIL_CodexPopup_Wiki_CategoryItem* opened);

protected:
    void _Init() override;
    void _Clear() override;
    void _OnClick_Btn() override;

private:
    // Started under the name "OpenEffect", by which Deselect stops it.
    pf::Routine OpenEffect(ZuE_OPEN_STATE target, std::function<void()> endAction);

    pf::Ref<pf::ui::Label> _label;
    pf::Ref<pf::SceneObject> _selectedSpriteObj;
    // Held as a transform because the fold scales it; p_selectedObj gets the object from it.
    pf::Ref<pf::Transform> _selectedObjTr;
    pf::Ref<pf::ui::Widget> _selectedObjBgWidget;
    pf::Ref<pf::ui::Table> _fileItemTable;
    ItemData _itemdata;
    // Starts as Closed, the one state from which a click can open the row.
    ZuE_OPEN_STATE _openState = ZuE_OPEN_STATE::Closed;
    // Kept for reuse like the file rows, so entries past the data's count are hidden leftovers.
    std::vector<pf::Ref<ZuUIL_CodexPopup_Wiki_FileItem>> _itemList;
};
