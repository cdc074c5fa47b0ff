#pragma once
// The corpse popup: a dead survivor or wild animal that a search found or a
// fight left, its picture, whose corpse it is and who killed it, and up to
// twelve of its items. A tapped item offers the take button when the
// inventory has room, else the remember button; the take sends
// "takeEnemyItem" or "takeMonsterItem", and a close without a take leaves
// the corpse ("abandonDeadEnemy" or "abandonDeadMonster"). The replies close
// the popup and empty its slots (Ingame_Socket::OnCorpseReply).
//
// Decided:
// - A take the server refuses (the refusal shakes the popup, Vibration)
//   gives the corpse back to the popup: the player can pick again, and a
//   close without a take then leaves it. Only the take's reply empties it.
// - The search fills the popup before its first open: the parts are found
//   then already.
// - A take with no item selected (a key press before any tap) does nothing.
// - Nicknames reach the name line escaped, as peer text.
#include <array>
#include <string>
#include <vector>

#include "battle/session/panels/Ingame_Panel.h"
#include "data/model/Inventory.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

class ButtonProperty;
namespace pf {
class Texture;
}
namespace pf::ui {
class Label;
class Sprite;
class TextureWidget;
class Widget;
} // namespace pf::ui

// One item slot of the corpse popup.
class CorpseInvenItem : public pf::ScriptBehaviour {
public:
    pf::Ref<pf::ui::Widget> InvenItemWidget;
    pf::Ref<pf::ui::TextureWidget> InvenItemIcon;
    pf::Ref<pf::ui::Label> InvenItemName;
    pf::Ref<pf::ui::Label> InvenItemPoint;
    pf::Ref<pf::ui::Sprite> MainBG;
    pf::Ref<pf::SceneObject> brokenMark;
    pf::Ref<pf::SceneObject> LabelNone;

    // Empty without an item (the item shown before stays as ItemInfo).
    void SetInven(const Duskwarden::Model::FieldItem* fieldItem);
    void SetItemIcon(const ::ItemData* itemData);
    void SetLocalScale(float x, float y, float z);
    void SetAlpha(float alpha);
    void SetDepthButton(bool isDepthHigh);
    void UnloadAllAssests();
    pf::Transform* GetTransform() { return transform(); }
    const Duskwarden::Model::FieldItem& GetItemInfo() const { return ItemInfo; }
    bool IsEmpty() const { return isEmpty; }
    bool IsUpGetButton() const { return isUpGetButton; }
    // The slot holds an item ("none" is not shown).
    bool SelectInvenItem() const;

    Duskwarden::Model::FieldItem ItemInfo;
    bool isUpGetButton = false;
    bool isEmpty = true;
};

class Ingame_Corpse : public Ingame_Panel<Ingame_Corpse> {
public:
    static constexpr int MAX_INVEN_FORM = 12;
    // The first slot whose buttons open upward.
    static constexpr int REVERSE_START_INDEX = 9;
    static constexpr int FocusDepth = 9;
    static constexpr int RestDepth = 6;

    // The tree ("UI/Ingame_Corpse"): "Label_Title", "Tx_Corpse",
    // "Label_Name", "ItemParent/Inven_01" to "Inven_12" (each a tap area with
    // its index, "Icon", "Label_Name", "Label_Point", "BG", "BrokenMark",
    // "Label_None"), the buttons "btn_Get" and "btn_Memory" and the arrow
    // "Arrow". The object starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    void SetupCorpseName(const std::string& name, const std::string& killer);
    void SetupCorpseName(int monsterClass, const std::string& killer);
    void SetupCorpseName(const std::string& name, int killerMonsterClass);
    void SetupCorpseMonster(int monsterClass);
    void SetupCorpsePlayer(int skinType);
    void SetCorpseTexture(pf::Texture* texture);
    // Slot i shows item i; past the list the slots are empty, past twelve
    // the items are not shown. None changes nothing.
    void SetupCorpseItems(const std::vector<Duskwarden::Model::FieldItem>* list);

    void OnClickHaveItem(const ButtonProperty& property);
    void GetSelectedItem();
    void AbandonCorpse();
    void ClearCorpseItem();
    void InitCorpseUI();
    void FocusOff();
    void setFocusOn(int index);
    void setFocusOff(int index);
    // A take the server refused: the corpse is the popup's again, so it can
    // be taken again or, closed, left.
    void GiveBackRefusedTake();
    // A refused take: the red reason in the title and a shake, while the
    // popup is fully shown.
    void Vibration(const std::string& text);
    void setSelectedIndex(int index) { selectedItemIndex = index; }
    int GetSelectedIndex() const { return selectedItemIndex; }

    pf::Ref<pf::ui::Label> Title;
    pf::Ref<pf::ui::TextureWidget> CorpseFull;
    pf::Ref<pf::ui::Label> CorpseName;
    std::array<pf::Ref<CorpseInvenItem>, MAX_INVEN_FORM> InvenItem{};
    int EnemySkin = 0;
    int MonsterType = 0;
    bool isGetItem = false;
    pf::Ref<pf::SceneObject> buttonGet;
    pf::Ref<pf::SceneObject> buttonMemory;
    pf::Ref<pf::SceneObject> buttonArrowEffect;
    pf::Vector2 arrowUpPostion{0.0f, 100.0f};
    pf::Vector2 arrowDownPostion{0.0f, -78.5f};
    int selectedItemIndex = -1;

protected:
    void _OnCreate() override;
    void OnOpen() override;
    void OnClosed() override;

private:
    void ShowGetButton(pf::Vector3 itemPosition, int index);
    void ShowMemoryButton(pf::Vector3 itemPosition, int index);
    void SetName(const std::string& name, const std::string& killer);
    CorpseInvenItem* Slot(int index) const;
    void SetFocus(int index, bool on);
    void Hide(const pf::Ref<pf::SceneObject>& object);
    // The parts, found once: at creation, or at the first fill of a popup
    // whose object has not been shown yet (it is created at its first open).
    void FindParts();
    bool partsFound_ = false;

    // The corpse a take was sent for, until its reply (or refusal) comes.
    int takingSkin_ = 0;
    int takingMonster_ = 0;
};
