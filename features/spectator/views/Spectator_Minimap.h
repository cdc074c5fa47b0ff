#pragma once
// The island minimap of the default spectator view: one zone per area, each
// with its living and dead players, its state, wild animals, strongest trap,
// sound marks and area-effect icons. Touching a zone with living players
// follows one of them and switches to the detail view.
//
// A reveal (corpses, wild animals, traps) lasts three tween periods of 3 s;
// the button flags only decide whether a press on an empty map shows the
// button's message.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "data/model/SpectatorRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Panel;
class Sprite;
class TextureWidget;
class TweenAlpha;
class Widget;
} // namespace pf::ui
class MapFieldObject;
class MapFieldSound;
class MapFieldStatusEffect;
class MapInformation;
class MobFieldObject;
class OvikTweenButton;
class PlayerDeadEffect;
class SpectatorPlayerInformation;

using SpectatorPlayerList = std::vector<SpectatorPlayerInformation*>;

// The player marks of one zone.
class PlayerMapMark : public pf::ScriptBehaviour {
public:
    static constexpr float TWEEN_TIME = 3.0f;
    static constexpr int TWEEN_COUNT = 3;
    static constexpr float kRevealSeconds = TWEEN_TIME * TWEEN_COUNT;
    // The wait of the blink routine, shared by every mark.
    static constexpr float waitForSeconds = 0.1f;

    // "OnePlayer" (with "Texture" and "Situation_Dead"), "Players" (with
    // "PlayersLabel") and "Corpse" (with "corpseAlpha" and its dead frames).
    static void BuildParts(pf::SceneObject& mark);

    void _OnCreate();
    // Null or empty hides both frames and changes nothing else.
    void SetMark(const SpectatorPlayerList* players);
    void SetDeadPlayer(const SpectatorPlayerList* players);
    void ShowDeadPlayers(bool active);
    void StartDeadEffect(std::int32_t skinType);
    void EndEffect();
    bool ExistDeadCharacter() const { return existDeadCharacter; }
    void Update() override;
    int RunningBlinks() const { return static_cast<int>(blinks_.size()); }

    pf::Ref<pf::ui::Sprite> player_frame;
    pf::Ref<pf::ui::TextureWidget> player_image;
    pf::Ref<pf::ui::Sprite> players_frame;
    pf::Ref<pf::ui::Label> players_label;
    pf::Ref<pf::ui::Panel> corpse;
    pf::Ref<pf::ui::TweenAlpha> tween;
    pf::Ref<pf::ui::Sprite> deadplayer_frame;
    pf::Ref<pf::ui::TextureWidget> deadplayer_image;
    pf::Ref<pf::ui::Sprite> deadplayers_frame;
    pf::Ref<pf::ui::Label> deadplayers_label;
    bool existDeadCharacter = false;
    pf::Ref<PlayerDeadEffect> deadEffect;
    float _playerTwTime = 0;

private:
    struct Blink {
        std::int32_t skinType = 0;
        float waited = 0;
        bool hidden = false; // past the first wait
    };
    // What a mark's frames show: how many, and the skin of the one.
    struct Shown {
        std::size_t count = 0;
        std::int32_t skin = 0;
        bool operator==(const Shown&) const = default;
    };
    static Shown ShownOf(const SpectatorPlayerList* players);
    void ShowFace(std::int32_t skinType);
    std::vector<Blink> blinks_;
    // The living players of the last SetMark: their count, and the skin of the one.
    std::size_t livingCount_ = 0;
    std::int32_t livingSkin_ = 0;
    // What the living and the dead frames show since the last SetMark and
    // SetDeadPlayer; none once a death changed the living frame (or no dead
    // list came). A refresh that brings the same players leaves them be.
    std::optional<Shown> livingShown_;
    std::optional<Shown> deadShown_;
};

// The icons of one zone: trap, wild animals, sound marks, area effects.
class MiniMapIconZone : public pf::ScriptBehaviour {
public:
    static constexpr float TWEEN_TIME = 3.0f;
    static constexpr int TWEEN_COUNT = 3;
    static constexpr float kRevealSeconds = TWEEN_TIME * TWEEN_COUNT;

    // "Trap" (with "TrapIcon"), "Monster", "Fx" and "FieldStatusEffect".
    static void BuildParts(pf::SceneObject& icons);

    void _OnCreate();
    void Reset();
    void UpdateMonster(const std::vector<std::int32_t>* classes);
    void SetTrap(std::int32_t itemCode);
    void ShowMonster(bool active);
    void ShowTrap(bool active);
    void ShowFieldSound(Duskwarden::Model::FieldSoundType kind);
    void SetFieldStatusEffect(std::int32_t skillId, float seconds, std::function<void()> onEnd);
    void Update() override;

    pf::Ref<pf::ui::TweenAlpha> trapTween;
    pf::Ref<pf::ui::TweenAlpha> monTween;
    pf::Ref<pf::ui::Sprite> trapFrame;
    pf::Ref<pf::ui::TextureWidget> trapTexture;
    pf::Ref<MobFieldObject> mobIconZone;
    pf::Ref<pf::ui::Widget> mobWidget;
    pf::Ref<MapFieldSound> fieldSound;
    pf::Ref<MapFieldStatusEffect> fieldStatusIcon;
    bool isExistTrap = false;
    bool isShowingTrap = false;
    float _monTwTime = 0;
    float _trapTwTime = 0;

private:
    // The wild animals and the trap last shown; a refresh that brings the
    // same leaves the icons be (the trap mark's visibility follows
    // ShowTrap in between).
    std::optional<std::vector<std::int32_t>> monstersShown_;
    std::optional<std::int32_t> trapShown_;
};

// One area of the minimap.
class SpectateMapZone : public pf::ScriptBehaviour {
public:
    // A zone under `zone`: "PlayerMark", "Zone" (the area, its button and the
    // area code as the button property's option number) and "MapIcons".
    static void BuildParts(pf::SceneObject& zone, std::int32_t fieldType);

    void _OnCreate();
    void Reset();
    // The minimap's refresh of the zone (it keeps what each zone was drawn from).
    void UpdateMapField(const MapInformation& information);
    void UpdatePlayer(const SpectatorPlayerList& players);
    void UpdateTrap(std::int32_t itemCode);
    void ShowDeadPlayer(bool active);
    void ShowTrap(bool active);
    void ShowMonster(bool active);
    void PlayFieldSound(Duskwarden::Model::FieldSoundType kind);
    void StartDeadEffect(std::int32_t skinType);
    void PlayFieldStatusEffect(std::int32_t skillId, float seconds);
    void OnClick();
    std::int32_t FieldType() const { return fieldType; }

    std::int32_t fieldType = 0;
    pf::Ref<PlayerMapMark> playerIcon;
    pf::Ref<MapFieldObject> mapFieldObject;
    pf::Ref<MiniMapIconZone> mapIconZone;
    pf::Ref<OvikTweenButton> button;
    // Living players at the last refresh; none before the first.
    std::vector<std::int64_t> cachePlayers;

private:
    // The storage of each refresh's split, kept from one to the next.
    SpectatorPlayerList living_;
    SpectatorPlayerList dead_;
};

class Spectator_Minimap : public pf::ScriptBehaviour {
public:
    // The area codes of the island's zones, in scene-tree order.
    static const std::vector<std::int32_t>& AreaCodes();
    // "Map_Tarsel" with one zone per area code under `root`.
    static void BuildTemplate(pf::SceneObject& root);

    void Init();
    void Reset();
    void UpdateStatus();
    void PlayerIsDead(std::int64_t userNum);
    void PlayFieldStatusEffect(std::int32_t fieldType, std::int32_t skillId, float seconds);
    void PlayFieldSound(std::int32_t fieldType, Duskwarden::Model::FieldSoundType sound);
    void ShowDeadPlayers(bool click);
    void ShowMonster(bool click);
    void ShowTrap(bool click);
    // The first zone of the area; none when the map has no zone for it.
    SpectateMapZone* Zone(std::int32_t fieldType) const;

    pf::Ref<pf::SceneObject> tarsel;
    std::vector<pf::Ref<SpectateMapZone>> tarselMaps;
    bool IsShowCorpse = false;
    bool isShowTrap = false;
    bool isShowMob = false;

private:
    // Refreshes run once per released action: the model is read in one pass
    // for all zones (each player to the zones of its area, each area's record
    // to its zones, both through the zones ordered by area code), and each
    // zone's parts redraw only what changed.
    void IndexZones();
    // What a zone was last drawn from: its players as the marks show them
    // and its area's record. A zone whose share of the model is the same,
    // while no part was drawn since the last refresh (SpectatorMinimapDraws),
    // is left be.
    struct ZoneModel {
        struct Player {
            std::int64_t userNum = 0;
            std::int32_t skin = 0;
            bool dead = false;
            bool operator==(const Player&) const = default;
        };
        bool drawn = false;
        std::vector<Player> players;
        bool hasArea = false;
        std::int32_t status = 0;
        std::vector<std::int32_t> monsters;
        std::map<std::int32_t, std::int32_t> traps;
        std::int32_t trap = 0; // the one the zone shows
    };
    std::vector<std::pair<std::int32_t, std::size_t>> zonesByCode_; // (area code, index in tarselMaps)
    std::size_t indexedZones_ = 0;                                   // tarselMaps' size when indexed
    std::vector<SpectatorPlayerList> zonePlayers_;
    std::vector<const MapInformation*> zoneAreas_;
    std::vector<ZoneModel> drawnFrom_;
    std::uint64_t drawnOverAt_ = 0;
};
