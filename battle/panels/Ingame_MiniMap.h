#pragma once
// The island map: one tile per area with its name, its restriction state,
// the survivors seen there, the player's own place, team-mates on the team
// map, faces of known players and a row of small icons for what skills
// revealed. Ten seconds before the next restriction the safe areas flash.
// A tap on an area asks to move there ("shiftField"); a restricted area
// refuses and the map stays open.
//
// The map draws only the session state (GameContext, PlayerContext, the
// team context) and redraws on the hub's OnFieldUpdate, OnFieldUpdateIcons
// and OnUpdateAllTeamPlayers.
//
// Decided:
// - Known-player marks are made per area row, keyed by the area code, under
//   the map root of the game's map type: area codes are not contiguous and
//   the team map has its own root.
// - An area with no row or no object on the map is logged and skipped; the
//   other areas go on.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/connection/records/MapIconType.h"
#include "battle/panels/AreaNamePlate.h"
#include "battle/session/panels/Ingame_Panel.h"
#include "data/model/EnemyRecords.h"
#include "data/model/WorldRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

class ButtonProperty;
class FieldMapSkillIcon;
struct FieldTypeData;
class IngameEventManager;
class MiniMapDesc;
namespace Duskwarden::Model {
struct TeamPlayer;
}
namespace pf {
class SceneObject;
class Template;
class Transform;
} // namespace pf
namespace pf::ui {
class Grid;
class Label;
class Sprite;
class TextureWidget;
class TweenAlpha;
class TweenScale;
} // namespace pf::ui

// The mates of one area on the team map.
class MiniMapTeamCountView : public pf::ScriptBehaviour {
public:
    static void BuildParts(pf::SceneObject& root);
    void Awake() override;
    void SetTeamPlayers(const std::vector<Duskwarden::Model::TeamPlayer>& mates, bool isMyPlace);

    pf::Ref<pf::SceneObject> teamPlayerAlone;
    pf::Ref<pf::SceneObject> teamPlayers;
    pf::Ref<pf::ui::TextureWidget> aloneTexture;
    pf::Ref<pf::SceneObject> deadMark;
    pf::Ref<pf::ui::Label> playersCount;
};

struct MinimapIcon {
    Duskwarden::Model::MapIconType skilltype = Duskwarden::Model::MapIconType::None;
    Duskwarden::Model::TimeTrailStatus timeTrailStatus = Duskwarden::Model::TimeTrailStatus::NONE;
    int monsterClass = 0;
    pf::Ref<FieldMapSkillIcon> icon;

    // Re-initialises the icon for a new, different filming status; the
    // recorded status stays.
    void ChangeIcon_TimeTrail(Duskwarden::Model::TimeTrailStatus status);
    void GrayScaleIcon(bool grey);
    void RemoveIcon();
};

struct MinimapIcons {
    std::int32_t fieldType = 0;
    std::vector<MinimapIcon> icons;

    bool Exists(Duskwarden::Model::MapIconType kind) const;
    bool ExistsMonsterClass(std::int32_t area, int monsterClass) const;
    bool ExistsTimeTrail() const;
    MinimapIcon* Find(Duskwarden::Model::MapIconType kind);
    std::vector<MinimapIcon*> FindAll(Duskwarden::Model::MapIconType kind);
    void Add(Duskwarden::Model::MapIconType kind, FieldMapSkillIcon* icon, Duskwarden::Model::TimeTrailStatus status,
             int monsterClass);
    void Remove(Duskwarden::Model::MapIconType kind);
    void Remove(Duskwarden::Model::MapIconType kind, int monsterClass);
};

class Ingame_MiniMap : public Ingame_Panel<Ingame_MiniMap> {
public:
    static constexpr std::int32_t MAP_NONE = 0;
    static constexpr std::int32_t MAP_GATE = 23;
    static constexpr int safeEffectActiveTime = 11;
    static constexpr const char* kIconTemplate = "UI/FieldMapSkillIcon";

    // One area's widgets; copies share them.
    struct FieldObject {
        pf::Ref<pf::ui::Sprite> MapImg;
        pf::Ref<pf::Transform> gameObj;
        pf::Ref<pf::SceneObject> Warning;
        pf::Ref<pf::Transform> WarningTransform;
        pf::Ref<pf::ui::Sprite> warningback;
        pf::Ref<pf::ui::Sprite> redEffect;
        pf::Ref<pf::SceneObject> Ban;
        pf::Ref<pf::ui::Sprite> PositionMark;
        pf::Ref<pf::ui::Label> UserCount;
        pf::Ref<pf::ui::Label> mapName;
        pf::Ref<pf::ui::Sprite> nameback;
        pf::Ref<pf::ui::Grid> skillGrid;
        pf::Ref<pf::ui::TweenScale> hoverAnimation;
        pf::Ref<pf::ui::Sprite> SafetyEffect;
        pf::Ref<pf::ui::TweenAlpha> SafetyTweenAlpha;
        std::map<Duskwarden::Model::MapIconType, pf::Ref<pf::Transform>> skillIconPos;
        std::string name;
        AreaNamePlate plate;
        pf::Ref<MiniMapTeamCountView> teamCountView;

        void SetupMapStatus(Duskwarden::Model::FieldStatus status, bool isForever);
        void SetupUserCount(int count, bool isMyPlace, bool isRader);
        void SetTeamPlayerCount(const std::vector<Duskwarden::Model::TeamPlayer>& mates, int count, bool isMyPlace,
                                bool isRader);
        void SetSafety(bool on);
    };

    // "UI/Ingame_MiniMap": the legend "MiniMapDesc", the map roots "Map"
    // (the island) and "Map_Seoul" (the team map), each with one object per
    // area row of its map type named by the code, the prison camp left out.
    static void BuildTemplate(pf::SceneObject& root);

    void UpdateFields();
    void UpdateMinimapIcons(float duration);
    void ViewIconBySkill(Duskwarden::Model::MapIconType kind);
    void UpdateAllTeamPlayers();
    void SetSafetyEffect(int timeForSec);
    void SetAiPosition(const std::vector<Duskwarden::Model::EnemyInfomation>& enemies);
    void SetGrayScaleDeadMonster(const std::vector<std::int32_t>* aliveMonsterAreas);
    virtual void OnClickPlace(const ButtonProperty& button);
    void MoveMap(const FieldTypeData* fieldType);
    // The move towards the area of that field code; nothing for a code the
    // field table does not know.
    void MoveMapToArea(std::int32_t fieldCode);
    void RemoveSkillIconAll(Duskwarden::Model::MapIconType kind);
    void RemoveSkillIcon(std::int32_t area, Duskwarden::Model::MapIconType kind);
    void RemoveSkillIcon(std::int32_t area, Duskwarden::Model::MapIconType kind, int monsterClass);
    FieldMapSkillIcon* CreateSkillIcon(std::int32_t field, Duskwarden::Model::MapIconType kind, int monsterClass,
                                       Duskwarden::Model::TimeTrailStatus status);
    FieldMapSkillIcon* CreateMonsterIconByTeam(std::int32_t field, int mob_team);
    FieldMapSkillIcon* CreateRuvezazuIcon(std::int32_t field);
    static pf::Transform* GetFieldObject(pf::Transform* root, std::int32_t code);

    // The seconds to the next restriction, written by the battle timer.
    int Time = 0;

    const std::map<std::int32_t, FieldObject>& p_CurrentFieldStatus() const { return CurrentFieldStatus; }
    const std::map<std::int32_t, MinimapIcons>& p_SkillObjects() const { return SkillObjects; }
    // The known-player mark of an area, or none.
    pf::ui::Sprite* AiMark(std::int32_t area) const;

protected:
    void _OnCreate() override;
    void _OnRemove() override;
    void OnInit() override;
    void OnClose() override;

private:
    pf::Transform* MapTransform() const;
    void BuildFields();
    FieldObject MakeFieldObject(pf::Transform& area, const FieldTypeData& row);
    MinimapIcons& IconsOf(std::int32_t area);
    FieldMapSkillIcon* Instantiate(std::int32_t field, Duskwarden::Model::MapIconType kind);
    void CreateUserMark();

    std::map<std::int32_t, FieldObject> CurrentFieldStatus;
    std::map<std::int32_t, MinimapIcons> SkillObjects;
    const pf::Template* skillObj = nullptr;
    std::map<std::int32_t, pf::Ref<pf::ui::Sprite>> aiCharacters;
    pf::Ref<MiniMapDesc> desc;
    std::shared_ptr<IngameEventManager> hub_;
};
