#pragma once
// A mate's search result: a text and, for found items, up to three item
// cells, each with the item's icon, coloured name and, for rare and better
// items, the find animation of its grade.
//
// Decided: nothing in the match routes a mate's search result here yet; the
// view offers the showing for whoever does. A found-items result with no
// items keeps the cells as they were and logs the fault.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/ActionResultEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ItemData;
namespace Duskwarden::Model {
struct FieldItem;
} // namespace Duskwarden::Model
namespace pf {
class SceneObject;
class Texture;
} // namespace pf
namespace pf::ui {
class Label;
class SpriteAnimation;
class TextureWidget;
} // namespace pf::ui

class TeamEquipedItem : public pf::ScriptBehaviour {
public:
    // The cell on `root`: "Icon", "Name" and the animation "FindAni" (hidden).
    static TeamEquipedItem* Build(pf::SceneObject& root);

    void SetItem(const ItemData& itemData);
    void SetItemIcon(pf::Texture* texture);
    void SetItemName(const std::string& name);
    // Grades RARE, EPIC and LEGEND play their find animation; others none.
    void ShowFindAnimation(int grade);
    void Clear();

    std::int32_t ItemCode() const { return itemCode_; }
    bool IsDirty() const { return isDirty_; }

    void Awake() override;

private:
    pf::Ref<pf::ui::TextureWidget> itemIcon_;
    pf::Ref<pf::ui::Label> itemName_;
    pf::Ref<pf::ui::SpriteAnimation> findItemAni_;
    std::int32_t itemCode_ = 0;
    std::int32_t itemGrade_ = 0;
    bool isDirty_ = false;
};

class TeamSearchResultView : public pf::ScriptBehaviour {
public:
    static constexpr int MaxShownItems = 3;
    // The text's height above the cells when items are shown.
    static constexpr float DescRaisedY = 60.f;

    // The view on `root`: "Desc" and "FindItem" with its cells "Item_01" to
    // "Item_03".
    static TeamSearchResultView* Build(pf::SceneObject& root);

    void SetResult(Duskwarden::Model::BattleSearchResultType resultType,
                   const std::vector<Duskwarden::Model::FieldItem>* items, const std::string& desc);
    void SetFindItems(const std::vector<Duskwarden::Model::FieldItem>* items);

    TeamEquipedItem* Cell(int index) const;

    void Awake() override;

private:
    pf::Ref<pf::ui::Label> desc_;
    pf::Ref<pf::SceneObject> findItem_;
    std::array<pf::Ref<TeamEquipedItem>, MaxShownItems> findItemsView_;
};
