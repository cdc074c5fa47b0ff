#pragma once
// The base of a player row: the result players list and the survivor list
// each derive their row from it. It fills the parts both rows share (name,
// researcher title, level, picture, team mark, counts, equipment, research,
// weapon, mastery, potential) from a player's record; the derived rows add
// their own views.
//
// Decided:
// - Deaths and assists are team-mode figures (a solo player dies once):
//   outside the team modes their labels are empty and the kill label, wider,
//   reads as player kills.
// - The equipment cells follow the slots WEAPON, HEAD, CHEST, ARM, LEG,
//   TRINKET; a slot without an item is emptied, so an item taken off never
//   stays on the row.
// - Nicknames reach the name label escaped, as peer text.
// - A player without an equipment record shows the mastery grade of the
//   weapon his record names (no equipped weapon can be read).
// - An observed player without an ability record shows the level "?".
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"
#include "platform/lib/DateTime.h"

class MasteryUI;
class PerkData;
class ResultDetailItem;
namespace Duskwarden::Model {
class EnemyInfomation;
struct Equipments;
struct FieldItem;
struct PlayerInformation;
} // namespace Duskwarden::Model
namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
class Table;
class TextureWidget;
} // namespace pf::ui

class PlayerListItem : public pf::ScriptBehaviour {
public:
    static constexpr int EquipmentCount = 6;
    // The potential sprite of a player without one.
    static constexpr const char* DefaultPotentialSprite = "SkillIcon_6001";
    // The team mark outside the team modes, and of a spectator's row.
    static constexpr pf::Color GRAY_COLOR{0.1f, 0.1f, 0.1f, 1.f};
    static constexpr pf::Color32 RedTeamColor{143, 57, 40, 255};
    static constexpr pf::Color32 BlueTeamColor{95, 115, 154, 255};
    // The potential icon of a dead player.
    static constexpr pf::Color DeadPotentialColor{0.5f, 0.5f, 0.5f, 1.f};
    // The kill label's width outside the team modes.
    static constexpr int SoloKillWidth = 160;

    // The shared parts on `row`: "Label_Name", "Sprite_Title", "Label_Level",
    // "Label_Kill", "Label_Dead", "Label_Assist", "Tx_Character", "BG",
    // "PotentialIcon" (with its frame "PotentialIcon/Frame"), "ResearchIcon",
    // "WeaponType", "Mastery", "TeamMark" and the equipment view
    // "ParentView1" with its cells "Equip_01" to "Equip_06". The derived
    // row adds its component.
    static void BuildRow(pf::SceneObject& row);
    // A tween button `name` under `parent` with its sprite and a 2D tap
    // area, at the parent's middle: the spectator's player icons, which are
    // not laid out for the UI camera's finger yet.
    static pf::SceneObject* BuildButton(pf::SceneObject& parent, const char* name);
    // A tween button `name` under `parent` at (x, y), with its sprite of
    // that size and depth and a tap area of its size.
    static pf::SceneObject* BuildButton(pf::SceneObject& parent, const char* name, float x, float y, int width,
                                        int height, int depth);

    // Finds the shared parts once.
    virtual void Init();
    // The default look: the default picture, the name and level in full colour.
    virtual void InitConfig();
    // Fills the row from a known player's record; none hides the row.
    virtual void SetInfo(const Duskwarden::Model::EnemyInfomation* enemy);
    // Fills the row from the observer's record of a player; none hides the
    // row. The play mode is the watched match's, which the spectator gives:
    // an observer runs no battle session to read it from. The team mark is
    // grey whatever the team, and the area of the last meeting stays as it was.
    virtual void SetInfo(const Duskwarden::Model::PlayerInformation* player, int playMode);
    // Dark for a dead player, full colour for a living one.
    virtual void SetAliveList(bool isDead);
    // Shows an equipped item in cell `index`; none empties it.
    virtual void ChangeItemTexture(int index, const Duskwarden::Model::FieldItem* item);
    void ClearItemTexture(int index);
    // The picture's texture and every cell let go.
    void UnloadAllAssets();
    // The first research perk's icon; none hides it.
    void SetResearchIcon(const PerkData* perk);

    void SetName(const std::string& nickname);
    void SetTitleSprite(std::int32_t researcherTitleCode);
    void SetAliveImg(std::int32_t skinType);
    void SetKillCount(int mode, int count);
    void SetDeadCount(int mode, int count);
    void SetAssistCount(int mode, int count);
    void SetEquipInfo(const Duskwarden::Model::Equipments* equipments);
    // "Lv. {0}"; below 1, "?".
    void SetLevel(int level);
    void SetTeamMark(int mode, int team);
    const std::string& GetNickName() const { return nickName; }
    pf::SceneObject* GetParent() { return gameObject(); }
    ResultDetailItem* Equipment(int index) const;

    pf::Ref<pf::ui::Label> UserName, UserLevel, KillCount, deadCount, assistCount;
    // When the row was last filled; none before.
    std::optional<pf::DateTime> MeetTime;
    pf::Ref<pf::ui::TextureWidget> Img;
    pf::Ref<pf::ui::Sprite> Img_BG, potentialIcon, researchIcon, weaponType, titleSprite, teamMark;
    // The table "Table" that lays out a title beside the nickname, in rows
    // that have one.
    pf::Ref<pf::ui::Table> nameTable;
    pf::Ref<MasteryUI> masteryUI;
    std::array<pf::Ref<ResultDetailItem>, EquipmentCount> equipments{};
    pf::Ref<pf::SceneObject> parentView1;
    // The name of the area where the player was last met.
    std::string ShowMap;

protected:
    static void SetText(const pf::Ref<pf::ui::Label>& label, const std::string& text);
    // The battle's play mode; 0 without a session.
    static int SessionMode();
    // The potential icon and its frame, grey or not.
    void SetPotentialGray(bool gray);
    bool baseFound = false;
    std::string nickName;
};
