#pragma once
// The opponent's panel during a fight: name, level, weapon and mastery grade
// (for a wild animal its attack kind and danger rank), health bar, wounds,
// the slayer tag, the research icon and six item boxes (a survivor's
// equipment, a wild animal's drops). It only shows. The fighters fill it and
// slide it in and out; the fight player starts its health-bar animation.
//
// Decided:
// - A new health-bar animation replaces one still running.
// - A max health of 0 shows an empty bar rather than dividing by it.
// - Item codes without a row keep their slot's unknown picture and an empty
//   name, with a log line.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/session/panels/Ingame_Panel.h"
#include "data/model/EnemyRecords.h"
#include "data/model/Inventory.h"
#include "data/model/SurvivorEnums.h"
#include "data/model/WorldRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/Grid.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace pf::ui

PF_ENUM(EnemyStatusType, std::int32_t, (None, 0), (Wound, 1));

struct EnemyStatus {
    EnemyStatusType statusType = EnemyStatusType::None;
    std::int32_t value = 0; // the WoundType of a wound
    Duskwarden::Model::WoundType GetWoundType() const { return static_cast<Duskwarden::Model::WoundType>(value); }
};

class EnemyStatusIcon : public pf::ScriptBehaviour {
public:
    pf::Ref<pf::ui::Sprite> sprite;
    void SetImage(const std::string& spriteName);
    // A copy made from the template shows its own sprite.
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;
};

// The wound icons; grown from the template on demand, never shrunk.
class EnemyStatusGrid : public pf::ui::Grid {
public:
    pf::Ref<pf::SceneObject> templateStatus;
    std::vector<pf::Ref<EnemyStatusIcon>> icons;

    std::unique_ptr<pf::Component> CloneComponent() const override;
    void Init(pf::SceneObject* statusTemplate);
    void SetStatus(const std::vector<EnemyStatus>& list);
    void Reset();
};

class Ingame_EnemyInfo : public Ingame_Panel<Ingame_EnemyInfo> {
public:
    static constexpr int kItemSlots = 6;
    static constexpr float kAppearSeconds = 0.1f;
    static constexpr float kDisappearSeconds = 0.3f;
    static constexpr float kDisappearX = 810.f;
    static constexpr float kDamageSeconds = 1.f;
    static constexpr std::size_t kNameLineLength = 14;

    // The six item boxes: "Itembox_00" to "Itembox_05" under "Obj_ItemBox".
    struct ItemBox {
        std::array<pf::Ref<pf::ui::TextureWidget>, kItemSlots> itemTextureList;
        std::array<pf::Ref<pf::ui::Sprite>, kItemSlots> itemSpriteList;   // the empty-slot picture
        std::array<pf::Ref<pf::ui::Sprite>, kItemSlots> randomSpriteList; // the unknown-drop mark
        std::array<pf::Ref<pf::ui::Label>, kItemSlots> itemNameList;
        int count = 0; // slots filled

        void Bind(pf::SceneObject* root);
        // An index past the six is ignored; code 0 shows the unknown mark.
        void SetItem(int index, std::int32_t itemCode);
        void AddItem(std::int32_t itemCode) { SetItem(count, itemCode); }
        void Reset();
    };

    // A wild animal's danger row.
    struct Danger {
        int level = 0;
        const char* attackText = ""; // a source sentence of the text database
        const char* rank = "";
    };
    static std::optional<Danger> DangerOf(std::int32_t monsterClass);
    // The green bar's fill: a tenth at least for any living opponent.
    static float HealthFill(float health, float maxHealth);

    // The template "UI/Ingame_EnemyInfo".
    static void BuildTemplate(pf::SceneObject& root);

    pf::Ref<pf::Transform> InfoUI;
    pf::Ref<pf::Transform> transEnemyInfoBG;
    pf::Ref<pf::ui::Label> lbEnemyName;
    pf::Ref<pf::ui::Label> lbEnemyLevel;
    pf::Ref<pf::ui::Label> lbEnemyFamiliarity;
    pf::Ref<pf::ui::Label> lbEnemyMasteryRank;
    pf::Ref<pf::ui::Sprite> sprHealthGreenBar;
    pf::Ref<pf::ui::Sprite> sprHealthRedBar;
    pf::Ref<pf::ui::Sprite> sprResearchIcon;
    pf::Ref<pf::SceneObject> tagSlayer;
    pf::Ref<EnemyStatusGrid> statusGrid;
    pf::Ref<pf::ui::Sprite> statusGridBg;
    pf::Ref<pf::SceneObject> templateStatus;
    ItemBox itemBox;
    bool isAppearedUI_EnemyInfo = false;

    void SetupEnemy(const Duskwarden::Model::EnemyInfomation& infomation);
    void SetupMonster(const Duskwarden::Model::MonsterInfomation& monsterInfo);
    void SetupEnemyHealthProgress(float health, float maxhealth);
    void SetupEnemyHealth(float health, float maxhealth) { SetupEnemyHealthProgress(health, maxhealth); }
    // The health before the player's strike at once, then the lost part
    // shrinks to the health left over a second, after `delay`.
    void PlayDamageEffect(float sigHealth, float maxhealth, float damage, float delay);
    void SetupEnemyWounds(const std::vector<Duskwarden::Model::WoundType>* wounds);
    void SetupEnemyNickName(const std::string& name);
    void SetupEnemyLevel(int level);
    void SetupEnemyFamiliarity(const std::string& text, const std::string& rank);
    // The weapon kind's name and the mastery grade the battle table gives for
    // that familiarity.
    void SetupEnemyFamiliarity(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, float familiarity);
    void SetEnemyEquipment(const Duskwarden::Model::FieldItem& fieldItem);
    void SetEnemyEquipment(Duskwarden::Model::ItemType type, std::int32_t itemCode);
    void SetDefaultItemIcon();

    void AppearUI();
    void DisappearUI();
    void SetUIAlpha(float alpha) { setPanelAlpha(alpha); }

protected:
    void _OnCreate() override;

private:
    static pf::Routine DamageRoutine(Ingame_EnemyInfo* self, float health, float maxhealth, float damage,
                                     float delay);
    void SetResearchIcon(const Duskwarden::Model::EnemyInfomation& infomation);

    pf::RoutineHandle damage_;
};
