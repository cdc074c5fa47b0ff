/*
 * Declares two kinds of scroll-view row, both filled through a SetData that takes std::any, so a
 * payload of the wrong type is not caught at compile time. A category's data owns a vector of item
 * data by value, and the category row keeps Refs to its item rows beside it. Each class also has a
 * static BuildTemplate and a TEMPLATE_NAME for the object tree it expects. Accessors hand out raw
 * pointers taken from Refs, so callers should be ready for null.
 */
#pragma once
// The rows of the app popup: an item row (title cut to 20 EUC-KR bytes, sub
// title, red dot, selection mark) and a category header row that folds its
// item rows open and shut over 0.25 s.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "features/codex/codex/ZuCodexData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/EnumTable.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class BoxCollider;
class SceneObject;
class Transform;
namespace ui {
class Grid;
class Label;
class Sprite;
class Widget;
} // namespace ui
} // namespace pf

class ZuUIL_CodexPopup_Home_Popup_Item : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Codex_Home_Popup_Item";
    // The limit counts bytes, not characters: a Hangul syllable takes two bytes in EUC-KR and an
    // ASCII letter one, so 20 bytes hold ten syllables or twenty letters.
    static constexpr int TITLE_BYTES = 20;
    static void BuildTemplate(pf::SceneObject& root);

    struct ItemData {
        ZuE_CODEX_HOME_APP_TYPE app = ZuE_CODEX_HOME_APP_TYPE::None;
        std::string category;
        std::int32_t num = 0;
        ZuCodexItemData codexItemData;

        std::string GetTitle() const;
        std::string GetSub() const;
        // Formatted with the signed-in user's nickname as {0}.
        std::string GetContent() const;
    };

    // An override hides the base overloads of the same name, so the using line below is needed for
    // them to stay callable through this type.
    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;
    void Select(bool isSelected);
    void OnEnable() override;
    void OnDisable() override;

    // Null until _bound is set. The pointer leads into the row itself, so it must not outlive the
    // row, and its contents change when the row gets other data.
    const ItemData* p_itemData() const { return _bound ? &_itemData : nullptr; }
    pf::SceneObject* p_redDotObj() const { return _redDotObj.Get(); }
    pf::SceneObject* p_selectedObj() const { return _selectedObj.Get(); }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::ui::Label* p_subLabel() const { return _subLabel.Get(); }

protected:
    void _Init() override;
    void _Clear() override;
    void _OnClick_Btn() override;

private:
    pf::Ref<pf::SceneObject> _redDotObj;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Label> _subLabel;
    pf::Ref<pf::SceneObject> _selectedObj;
    ItemData _itemData;
    // Tells a row with data from a fresh one; a default ItemData could not, since None and 0 are
    // ordinary values of its fields.
    bool _bound = false;
};

class ZuUIL_CodexPopup_Home_Popup_CategoryItem : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Codex_Home_Popup_CategoryItem";
    static constexpr float OPEN_TIME = 0.25f;
    static void BuildTemplate(pf::SceneObject& root);

    PF_ENUM_IN_CLASS(ZuE_OPEN_STATE, std::int32_t, (Opened, 0), (Progress, 1), (Closed, 2));

    struct CategoryData {
        ZuE_CODEX_HOME_APP_TYPE app = ZuE_CODEX_HOME_APP_TYPE::None;
        std::string category;
        std::vector<ZuUIL_CodexPopup_Home_Popup_Item::ItemData> itemDatas;

        std::string GetName() const;
        // The category's sprite, named as written (not lowered).
        std::string GetIconName() const;
    };

    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;
    void UpdateCollider();
    void UpdateTitle();
    void UpdateItem();
    // p from 0 (shut) to 1 (open).
    void UpdateUIForOpenState(float progress);
    void AllDeselectItem();

    ZuE_OPEN_STATE p_openState() const { return _openState; }
    // Returns the live list, not a copy, so a reference kept by the caller sees later changes.
    const std::vector<pf::Ref<ZuUIL_CodexPopup_Home_Popup_Item>>& p_itemList() const { return _itemList; }
    pf::BoxCollider* p_collider() const { return _collider.Get(); }
    pf::ui::Widget* p_itemContainerBgWidget() const { return _itemContainerBgWidget.Get(); }
    pf::ui::Grid* p_itemContainerGrid() const { return _itemContainerGrid.Get(); }
    pf::Transform* p_itemContainerTransform() const { return _itemContainerTransform.Get(); }
    pf::Transform* p_arrowSpriteTransform() const { return _arrowSpriteTransform.Get(); }

protected:
    void _Init() override;
    void _OnClick_Btn() override;

private:
    pf::Routine OpenEffect(ZuE_OPEN_STATE target);

    pf::Ref<pf::BoxCollider> _collider;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Sprite> _iconSprite;
    pf::Ref<pf::Transform> _arrowSpriteTransform;
    pf::Ref<pf::Transform> _itemContainerTransform;
    pf::Ref<pf::ui::Grid> _itemContainerGrid;
    pf::Ref<pf::ui::Widget> _itemContainerBgWidget;
    CategoryData _categoryData;
    // A new row counts as open before any data or click reaches it.
    ZuE_OPEN_STATE _openState = ZuE_OPEN_STATE::Opened;
    std::vector<pf::Ref<ZuUIL_CodexPopup_Home_Popup_Item>> _itemList;
};
