#pragma once
// The team box of the team players view: one entry per team player's box,
// showing its owner ("Me" for the player), the item's icon, name and point
// text, the empty lock or the almost-broken mark, and the found-item
// sparkle when a box receives another item. Tapping a filled entry opens the
// item popup with the team-box buttons.
//
// The view forwards each replaced box list to TeamInventory::UpdateInventory
// (the team game context's OnUpdateTeamInventory). Entries no box reached
// keep what they showed.
//
// Decided: a mate box whose owner is no known mate shows an empty owner
// name; mate boxes past the last mate entry are skipped.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/model/Inventory.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ItemData;
namespace pf {
class SceneObject;
class BoxCollider;
} // namespace pf
namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui

class TeamInventoryEntry : public pf::ScriptBehaviour {
public:
    using FieldItem = Duskwarden::Model::FieldItem;
    using TeamInvenBox = Duskwarden::Model::TeamInvenBox;

    // The entry's children: "Empty", "BG" (the tap area), "IconItem",
    // "Name", "Point", "Owner", "IconBroken", "FindItem".
    static pf::SceneObject* Build(pf::SceneObject& parent, const std::string& name, bool isMyInven);

    bool isMyInven = false;
    pf::Ref<pf::SceneObject> EmptyLock;
    pf::Ref<pf::BoxCollider> touchCollider;
    pf::Ref<pf::ui::TextureWidget> iconItem;
    pf::Ref<pf::ui::Label> itemName;
    pf::Ref<pf::ui::Label> itemPoint;
    pf::Ref<pf::ui::Label> nickName;
    pf::Ref<pf::SceneObject> markBroken;
    pf::Ref<pf::SceneObject> FindItem;
    std::optional<FieldItem> fieldItem;
    std::int32_t preItemCode = 0;

    void Awake() override;

    void SetItem(const std::string& owner, const TeamInvenBox& box);
    void SetBoxType(bool isEmpty, bool isBroken);
    void SetItemIcon(const ItemData* itemData);
    void ShowFindEffect(Duskwarden::Model::ItemGrade grade);
    void OnClickItem();
    void Clear() { isDirty_ = false; }
    bool IsDirty() const { return isDirty_; }

private:
    void FindParts();

    bool isDirty_ = false;
    bool found_ = false;
};

class TeamInventory : public pf::ScriptBehaviour {
public:
    static constexpr const char* kMyOwnerText = "Me";

    // `mates` mate entries "Mate (i)" after the player's own entry "Mine".
    static void BuildContent(pf::SceneObject& root, int mates = 2);

    std::vector<pf::Ref<TeamInventoryEntry>> entries;

    // Takes the TeamInventoryEntry children when the scene wired none.
    void Awake() override;
    // The team's boxes arrive while the panel may still be hidden, before its
    // first Awake: the entries are taken then too.
    void UpdateInventory(const std::vector<Duskwarden::Model::TeamInvenBox>* items);

private:
    void TakeEntries();
};
