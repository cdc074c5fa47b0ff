#pragma once
// The foldable material list under the crafting navigator panel, in one of
// two views: the tree view ("OldNavi"), one row per line of the target's
// tree, indented by depth and nested under the item it is a material of,
// each telling whether the item is held, can be made now or where it lies;
// and the summary view ("Table_NewNavi") of the one-shot planner: what can
// be made now, what the current area holds, the areas worth visiting and
// the materials still needed. The view starts from the player's preference
// "UseNewNavi" each battle and is flipped by the panel's swap button; the
// preference itself is not written. Folding keeps the tree view's size so
// that unfolding restores it.
//
// Parts (BuildTemplate): "Background" (sprite with a collider), "ScrollView"
// (the scroll view and its clipping panel) holding "OldNavi" (the rows, and
// "StartingPosition" where the target's row goes) and "Table_NewNavi" with
// the blocks "MakeItem", "CanFoundItems", "NextField" and "NeedItems";
// "RowTemplate" (hidden) is the row copied for each line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/panels/TreeNavigator.h"
#include "data/tables/FieldTypeDB.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/OrderedMap.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Label;
class Panel;
class ScrollView;
class Sprite;
class Table;
} // namespace pf::ui

// One row of the tree view.
class NavigatorTreeEntry : public pf::ScriptBehaviour {
public:
    static void BuildTemplate(pf::SceneObject& row);
    void Awake() override;

    // Under `parent` at local zero, identity rotation, scale 1, the parent's layer.
    void InitChild(pf::Transform* parent);
    // The same for another row under this one.
    void MoveChild(NavigatorTreeEntry& row);
    // Back under `parent`, unlinked, without a line.
    void Clear(pf::Transform* parent);
    void InitTreeItem(const NaviTreeItem& item, float width, float height);
    // Both rows linked as this item's materials (and moved under it).
    void AddMaterialEntries(NavigatorTreeEntry* first, NavigatorTreeEntry* second);
    void SetPosition(float x, float y);
    bool IsExistMaterial() const { return materialEntry1 && materialEntry2; }
    // Both materials linked and held.
    bool IsMakeable() const;
    // This row and the rows nested under it.
    float GetTotalHeight() const;
    int GetDescWidth() const;
    const std::optional<NaviTreeItem>& GetTreeItem() const { return treeItem; }
    pf::Transform* GetTransform() { return transform(); }
    bool IsUsedMateiral() const { return isDirty; }
    void SetUsedMateiral(bool used) { isDirty = used; }

    void UpdateStatus(bool isPickableTarget, bool isTargetItem);
    void UpdatePosition(bool isTargetItem);
    void SetMakeable(bool makeable, const std::string& name, const std::string& areas);
    void SetHave(const std::string& name, const std::optional<std::string>& areas);
    void SetNoneHave(const std::string& name, const std::string& areas);

    pf::Ref<pf::ui::Label> desc;
    pf::Ref<pf::ui::Sprite> icon;
    pf::Ref<pf::SceneObject> iconBg;
    pf::Ref<NavigatorTreeEntry> materialEntry1;
    pf::Ref<NavigatorTreeEntry> materialEntry2;
    std::optional<NaviTreeItem> treeItem;
    float baseWidth = 0.f;
    float baseHeight = 0.f;

private:
    void FindParts();
    bool isDirty = false;
};

// One text block of the summary view.
class ZuUIB_NavigatorTreeItem : public pf::ScriptBehaviour {
public:
    struct ItemInfo {
        std::string titleText;
        std::string subText;
        char16_t splitChar = u',';
        bool isUseWordWrap = false;
        int wordWrapLength = 0;
        std::string addSplitText;
    };

    static void BuildTemplate(pf::SceneObject& block);
    void Awake() override { FindLabels(); }
    void SetData(const ItemInfo& info);
    void Clear();
    int GetDescWidth();

    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Label> _listLabel;

private:
    void FindLabels();
};

class NavigatorTreeEntries : public pf::ScriptBehaviour {
public:
    static constexpr int minWidth = 277;
    static constexpr int maxHeight = 300;
    static constexpr int rightMargin = 14;
    static constexpr int bottomMargin = 7;
    static constexpr int treeGradeFrontWidth = 15;
    static constexpr int perHeight = 20;
    static constexpr int panelBaseSizeY = 300;
    static constexpr int summaryHeight = 235;
    static constexpr int summaryMinWidth = 332;
    static constexpr int summaryMargin = 18;

    static void BuildTemplate(pf::SceneObject& entries);
    void Awake() override;

    void Init();
    // Flips the view and redraws the last recipe, if any.
    void ChangeNaviType();
    // Draws a recipe; one without a materials list is logged and not drawn.
    void UpdateMaterials(const NavigatorTreeRecipe& recipe);
    // Redraws the last recipe when it has a materials list.
    void UpdateCurrentMap();
    void Open();
    void Close();
    void UpdateBgAndScrollViewSize();
    int GetLongestWidth() const;
    void SetBackgroudSize();
    void UpdateNaviInfo(std::int32_t targetCode);

    bool UseNewNavi() const { return _useNewNavi; }
    const std::optional<NavigatorTreeRecipe>& LatestRecipe() const { return latestRecipe; }

    // The summary blocks' texts, from the planner's maps.
    static std::string MakeItemText(const NeedItemMap& makeItems);
    static std::string NextFieldText(const pf::OrderedMap<std::int32_t, std::int32_t>& fields, std::int32_t current);
    static std::string FoundItemsText(const NeedItemMap& found);
    static std::string NeedItemsText(const NeedItemMap& need, const NeedItemMap& have);

    pf::Ref<pf::SceneObject> templateNaviMateiral;
    pf::Ref<pf::ui::Sprite> background;
    pf::Ref<pf::Transform> startingPosition;
    pf::Ref<pf::ui::ScrollView> scrollView;
    pf::Ref<pf::ui::Panel> scrollPanel;
    std::vector<pf::Ref<NavigatorTreeEntry>> entrties;
    pf::Ref<pf::SceneObject> _oldNaviObj;
    pf::Ref<pf::ui::Table> _newNaviTable;
    pf::Ref<ZuUIB_NavigatorTreeItem> _newNaviMakeItemTreeItem;
    pf::Ref<ZuUIB_NavigatorTreeItem> _newNaviCanFoundItemsTreeItem;
    pf::Ref<ZuUIB_NavigatorTreeItem> _newNaviNextFieldTreeItem;
    pf::Ref<ZuUIB_NavigatorTreeItem> _newNaviNeedItemsTreeItem;
    int currentWidth = minWidth;
    int currentHeight = 0;

private:
    void FindParts();
    void FindViews();
    void DrawTree(const NavigatorTreeRecipe& recipe);
    std::vector<NavigatorTreeEntry*> GetMaterials(NavigatorTreeEntry& row,
                                                  const std::vector<NavigatorTreeEntry*>& rows);
    void SetBackground(int width, int height);

    std::optional<NavigatorTreeRecipe> latestRecipe;
    bool _useNewNavi = false;
};
