#pragma once
// The player's own character panel: the picture with its health look and
// idle or rest motion, name, level, attack, defence and stance; the mastery
// grade of the seven weapon kinds with the equipped kind's row highlighted;
// the equipped kind's mastery rank with its current and next rank effects
// and the progress to the next; the stat list; the six equipment slots; the
// three research perks; and the give-up button. A tapped slot opens the item
// popup on the worn item (take off, craft); the panel also takes an item off
// by slot number for the desktop keys.
//
// The HUD's own-character button opens it (IngameUIManager::OpenCharInfo);
// IngameUIManager::CloseCharInfo closes it with the item popup. Its object
// is named "Ingame_CharInfo", which is how the manager finds it.
//
// Decided:
// - Without the battle session (the scene is going) the panel fills
//   nothing and its buttons do nothing.
// - The scene may build the panel before the match's session exists: each
//   open also follows the mastery event of the session's hub when creation
//   could not, and sets the give-up button by the match's mode again.
#include <array>
#include <memory>
#include <string>

#include "battle/session/panels/Ingame_Panel.h"
#include "core/Hooks.h"
#include "data/model/CharacterAbility.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "platform/engine/Object.h"

class ButtonProperty;
class CharInfoEquipItem;
class IngameEventManager;
class Ingame_CharInfo_Research;
class Ingame_CharInfo_Stat;
class MasteryUI;
namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class ProgressBar;
class Sprite;
} // namespace pf::ui

class Ingame_CharInfo : public Ingame_Panel<Ingame_CharInfo>, public dw::IBackKeyTarget {
public:
    using FieldCharacter = Duskwarden::Model::FieldCharacter;
    using FieldItem = Duskwarden::Model::FieldItem;
    using Equipments = Duskwarden::Model::Equipments;
    using ItemType = Duskwarden::Model::ItemType;
    using WeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE;

    static constexpr int kSlots = 6;
    static constexpr int kMasteryRows = 7;
    static constexpr const char* kTitle = "내 상태를 살펴볼까";

    // The rows of the grade table, in order.
    enum class WeaponType_SceneObject_Index { PUNCH = 0, THROW, BLUNT, BOW, BLADE, GUN, STAB };

    // The tree ("UI/Ingame_CharInfo"): "Label_Title", "SkinRenderer",
    // "Obj_BlockTooltip" and "Info" with "Btn_GiveUp", the name box, the
    // status and mastery blocks, "Equip_1".."Equip_6", "AbilityInfo" and
    // "Research". The object starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    // The item type of slot 1-6 (weapon, arm, trinket, head, chest, leg);
    // NONE for any other number.
    static ItemType SlotItemType(int slot);
    // The grade-table row of a weapon kind; -1 for a kind without a row.
    static int MasteryRow(WeaponType type);

    void SetCharInfo(const FieldCharacter* fieldCharacter);
    void EquipItemUpdate(const Equipments* equipments, bool update);
    void SetVeteran(WeaponType type);
    void SetItemEquip(const FieldItem& item, ItemType itemType, bool update);
    void ClearEquipments();
    void SetColorEquipedFamiliarityText();
    void SetAtkValue(float value);
    void SetDfnValue(float value);
    void SetCharacterLevel(int level);
    void SetStance(Duskwarden::Model::CharacterStance stance);
    void SetStatus(Duskwarden::Model::HealthStatus status);
    void SetupFullCharacterTexture(int skinCode, bool isLive2D);
    void PlayMotion(const std::string& stateName);
    void PlayTrigger(const std::string& triggerName);
    void Unload();

    // --- the hub's events ---
    void OnEquipmentsUpdated(const Equipments* equipments);
    void OnUpdateCharacterLevel(int level, float expPercent, bool isLevelUp);
    void OnUpdateCharacterOffenceAndDeffence(float offence, float defence);
    void OnFamiliarityUpdated(WeaponType type, float value);

    // --- buttons ---
    void OnClickEquipedItem(const ButtonProperty* button);
    void OnClickReleaseItem(const ButtonProperty* button);
    void ReleaseItem(int slot);
    void OnClickGiveUp();
    void OnClickVeteranTooltip();
    void OnClickBackKey();
    void OnDebugGiveUp() {}
    // A refusal: the red reason in the title and a shake, while shown.
    void Vibration(const std::string& text);

    // --- dw::IBackKeyTarget ---
    bool IsBackKeyActive(dw::BackKeyTarget kind) const override;
    void OnBackKey(dw::BackKeyTarget kind) override;

    CharInfoEquipItem* Slot(int slot) const;
    bool p_isInitSkin() const { return isInitSkin; }

    // The parts, found at creation.
    pf::Ref<pf::ui::Label> titleLabel, userName, userLevel, atkValue, dfnValue, stanceValue;
    pf::Ref<pf::ui::Sprite> stanceIcon;
    pf::Ref<pf::SceneObject> veteranTooltip;
    std::array<pf::Ref<pf::ui::Label>, kMasteryRows> gradeLabels{}, typeLabels{};
    pf::Ref<pf::ui::Label> veteranTypeLabel;
    pf::Ref<pf::ui::Sprite> familiarityTypeIcon;
    pf::Ref<pf::ui::ProgressBar> expProgress;
    pf::Ref<MasteryUI> currentRank, nextRank;
    pf::Ref<pf::ui::Label> currentRankEffect, nextRankEffect;
    pf::Ref<pf::SceneObject> skinRenderer;
    pf::Ref<Ingame_CharInfo_Stat> statList;
    pf::Ref<Ingame_CharInfo_Research> research;
    std::array<pf::Ref<CharInfoEquipItem>, kSlots> Equipitems{};
    pf::Ref<pf::SceneObject> giveupButton;
    pf::Ref<pf::SceneObject> blockTooltipButton;
    bool isInitSkin = false;

protected:
    void _OnCreate() override;
    void _OnRemove() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void FindParts();
    void Subscribe();
    void Unsubscribe();
    // The mastery event stays followed from the first chance to removal.
    void FollowFamiliarity();
    void SetGiveUpByMode();
    bool partsFound_ = false;
    std::weak_ptr<IngameEventManager> familiarityHub_;
};
