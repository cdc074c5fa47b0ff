/*
 * Shows the areas of the current map as tiles with their ban state, player counts, team mates and
 * skill icons, and moves the player when a tile is clicked. BuildTemplate lays out both maps ahead
 * of time; at run time UpdateFields collects the tiles of the current map into CurrentFieldStatus
 * once and then refreshes them from the game's fieldInformation. Icons are kept apart in
 * SkillObjects, by area, and are brought into line with the data by ViewIconBySkill. The session's
 * event hub triggers these updates between _OnCreate and _OnRemove. Area codes tie it together:
 * they name the tile objects, number the buttons and key the maps.
 */
#include "battle/panels/Ingame_MiniMap.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/AreaNamePlate.h"
#include "battle/panels/FieldMapSkillIcon.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/MiniMapDesc.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/TeamContexts.h"
#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/SlotCalls.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/BattleNotifications.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::EnemyInfomation;
using Duskwarden::Model::FieldStatus;
using Duskwarden::Model::MapIconType;
using Duskwarden::Model::MapType;
using Duskwarden::Model::MiniMapData;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::TeamPlayer;
using Duskwarden::Model::TimeTrailStatus;

namespace {

constexpr pf::Color32 kNormalName{252, 255, 255, 255};
constexpr pf::Color32 kPreBanName{252, 175, 42, 220};
constexpr pf::Color32 kBanName{120, 114, 114, 255};
// A tint for areas closed for good, darker than the white used for a ban that can end; both are
// drawn in grey as well.
constexpr pf::Color32 kForeverBanImage{70, 70, 70, 255};
constexpr pf::Color32 kWhite{255, 255, 255, 255};

GameContext* MiniMapGame() {
    Ingame* session = Ingame::inst();
    return session ? session->game.get() : nullptr;
}

PlayerContext* MiniMapPlayer() {
    Ingame* session = Ingame::inst();
    return session ? session->player.get() : nullptr;
}

// Gives 0 without a player. MoveMap refuses 0 as a destination, so it doesn't stand for an area
// one can move to.
int MyArea() {
    const PlayerContext* player = MiniMapPlayer();
    return player ? player->currentFieldType : 0;
}

// Decides by play mode, while TeamGame below decides by the class of the context. UpdateFields
// uses this one to pick the way of counting, and MatesIn relies on the other.
bool IsTeamGame(const GameContext& game) {
    return game.PlayMode() == static_cast<int>(PlayMode::TEAM) ||
           game.PlayMode() == static_cast<int>(PlayMode::TEAM_PRIVATE);
}

// dynamic_cast gives null for a null pointer as well as for another kind of context, so no
// separate session check is needed.
TeamGameContext* TeamGame() { return dynamic_cast<TeamGameContext*>(MiniMapGame()); }

std::vector<TeamPlayer> MatesIn(std::int32_t area) {
    const TeamGameContext* team = TeamGame();
    return team ? team->getTeamPlayerInField(area) : std::vector<TeamPlayer>{};
}

// Gives an empty Ref when the root, the path or the component is missing. The users of these Refs
// test them, so a tile lacking a part still works without it.
template <class T>
pf::Ref<T> Part(pf::SceneObject* root, std::string_view path) {
    pf::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return pf::Ref<T>(found ? found->gameObject()->GetComponent<T>() : nullptr);
}

pf::Ref<pf::SceneObject> ObjectAt(pf::SceneObject* root, std::string_view path) {
    pf::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return pf::Ref<pf::SceneObject>(found ? found->gameObject() : nullptr);
}

void MiniMapSetActive(const pf::Ref<pf::SceneObject>& object, bool on) {
    if (pf::SceneObject* live = object.Get()) live->SetActive(on);
}

// The overload for widgets switches the whole object, children included, and not just the
// component. SetSafety does the opposite and enables only the sprite.
template <class W>
void MiniMapSetActive(const pf::Ref<W>& widget, bool on) {
    if (W* live = widget.Get()) live->gameObject()->SetActive(on);
}

pf::SceneObject* UiChild(pf::SceneObject& parent, std::string name) {
    return pf::CreateChild(parent, std::move(name), pf::TemplateRoot::UI);
}

pf::ui::Sprite* MiniMapSprite(pf::SceneObject& parent, std::string name) {
    return UiChild(parent, std::move(name))->AddComponent<pf::ui::Sprite>();
}

// One area of a map root: the tile, its marks and its name plate.
// The areas of a map in rows of six over the middle of the screen, in the
// table's order, each a tap wide apart from its neighbours.
constexpr int kMiniMapColumns = 6;
constexpr float kMiniMapLeftX = -475.f;
constexpr float kMiniMapTopY = 220.f;
constexpr float kMiniMapStepX = 190.f;
constexpr float kMiniMapStepY = 120.f;

// Builds one tile named after its area code, which is how GetFieldObject finds it later. Index 7
// falls in column 1 of row 1, so x = -475 + 190 = -285 and y = 220 - 120 = 100. The child names
// here are the paths MakeFieldObject looks up.
void BuildArea(pf::SceneObject& root, std::int32_t code, int index) {
    const float x = kMiniMapLeftX + kMiniMapStepX * static_cast<float>(index % kMiniMapColumns);
    const float y = kMiniMapTopY - kMiniMapStepY * static_cast<float>(index / kMiniMapColumns);
    pf::SceneObject* area = dw::templates::Hit<pf::ui::Sprite>(root, std::to_string(code).c_str(), x, y, 170, 100, 20,
                                                               pf::TemplateRoot::UI)
                                ->gameObject();
    // OnClickPlace gets the area from this number, so it has to be the code and not the index.
    area->AddComponent<ButtonProperty>()->optionNumber = code;
    area->AddComponent<pf::ui::TweenScale>()->style = pf::ui::TweenStyle::PingPong;
    pf::SceneObject* warning = MiniMapSprite(*area, "Spr_Warning")->gameObject();
    MiniMapSprite(*warning, "Spr_WarningIcon");
    MiniMapSprite(*warning, "Sprite");
    UiChild(*area, "Spr_Ban");
    pf::SceneObject* position = MiniMapSprite(*area, "Position")->gameObject();
    UiChild(*position, "Label_Count")->AddComponent<pf::ui::Label>();
    pf::SceneObject* nameback = MiniMapSprite(*area, "Nameback")->gameObject();
    UiChild(*nameback, "Label_MapName")->AddComponent<pf::ui::Label>();
    UiChild(*nameback, "MapSkill")->AddComponent<pf::ui::Grid>();
    pf::SceneObject* safety = MiniMapSprite(*area, "SafetyEffect")->gameObject();
    // Off until SetSafety starts it; otherwise the fade would run on a tile that isn't marked.
    safety->AddComponent<pf::ui::TweenAlpha>()->SetEnabled(false);
    MiniMapTeamCountView::BuildParts(*UiChild(*area, "teamPlayer"));
}

} // namespace

// ---- MiniMapTeamCountView ----

void MiniMapTeamCountView::BuildParts(pf::SceneObject& root) {
    // The children come first and the component last, so they are in place whenever its Awake
    // looks for them.
    pf::SceneObject* alone = UiChild(root, "Alone");
    UiChild(*alone, "Texture")->AddComponent<pf::ui::TextureWidget>();
    UiChild(*UiChild(root, "Players"), "Label_Count")->AddComponent<pf::ui::Label>();
    UiChild(root, "Dead");
    root.AddComponent<MiniMapTeamCountView>();
}

// Fills in only the references that are still empty, so parts assigned beforehand are kept.
void MiniMapTeamCountView::Awake() {
    pf::SceneObject* root = gameObject();
    if (!teamPlayerAlone) teamPlayerAlone = ObjectAt(root, "Alone");
    if (!teamPlayers) teamPlayers = ObjectAt(root, "Players");
    if (!aloneTexture) aloneTexture = Part<pf::ui::TextureWidget>(root, "Alone/Texture");
    if (!deadMark) deadMark = ObjectAt(root, "Dead");
    if (!playersCount) playersCount = Part<pf::ui::Label>(root, "Players/Label_Count");
}

// The mates don't include the player, who is counted through isMyPlace. One mate alone elsewhere
// is shown by face; any larger gathering, or one mate together with the player, is shown as a
// number.
void MiniMapTeamCountView::SetTeamPlayers(const std::vector<TeamPlayer>& mates, bool isMyPlace) {
    MiniMapSetActive(deadMark, false);
    const std::size_t count = mates.size();
    // In other words: two or more mates, or one mate in the player's own area. One mate here plus
    // the player shows 2, three mates elsewhere show 3.
    if (count >= 1 && !(count == 1 && !isMyPlace)) {
        MiniMapSetActive(teamPlayerAlone, false);
        MiniMapSetActive(teamPlayers, true);
        const std::size_t shown = count + (isMyPlace ? 1 : 0);
        if (pf::ui::Label* label = playersCount.Get())
            label->SetText(pf::Format(LocalizationDB::Dynamic("팀{0}"), shown));
    } else if (count == 1) {
        if (pf::ui::TextureWidget* face = aloneTexture.Get())
            face->SetMainTexture(CharacterDB::GetEventStatTexture(mates.front().activeSkinType));
        MiniMapSetActive(teamPlayerAlone, true);
        MiniMapSetActive(teamPlayers, false);
    } else {
        // No mates: the count stays visible only in the player's own area, where it reads 1 for
        // the player, and the view is empty elsewhere.
        MiniMapSetActive(teamPlayerAlone, false);
        MiniMapSetActive(teamPlayers, isMyPlace);
        if (isMyPlace)
            if (pf::ui::Label* label = playersCount.Get()) label->SetText("1");
    }
}

// ---- the icon records ----

void MinimapIcon::ChangeIcon_TimeTrail(TimeTrailStatus status) {
    FieldMapSkillIcon* widget = icon.Get();
    if (!widget) {
        ZuLogger::Log("MinimapIcon.ChangeIcon :: FieldMapSkillIcon is null");
        return;
    }
    if (status != TimeTrailStatus::NONE && status != timeTrailStatus) widget->Init_TimeTrail(status);
}

void MinimapIcon::GrayScaleIcon(bool grey) {
    if (FieldMapSkillIcon* widget = icon.Get()) widget->SetGrayScale(grey);
}

// Destroys the icon's object and empties the reference, so a second call does nothing. The record
// itself stays in its list until MinimapIcons::Remove erases it.
void MinimapIcon::RemoveIcon() {
    if (FieldMapSkillIcon* widget = icon.Get()) pf::Destroy(widget->gameObject());
    icon.Reset();
}

bool MinimapIcons::Exists(MapIconType kind) const {
    return std::any_of(icons.begin(), icons.end(), [kind](const MinimapIcon& i) { return i.skilltype == kind; });
}

bool MinimapIcons::ExistsMonsterClass(std::int32_t area, int monsterClass) const {
    // The list belongs to one area, set by IconsOf, and answers no for another. The search goes by
    // monster class whatever the icon's kind, and icons that aren't about a monster carry class 0.
    if (area != fieldType) return false;
    return std::any_of(icons.begin(), icons.end(),
                       [monsterClass](const MinimapIcon& i) { return i.monsterClass == monsterClass; });
}

bool MinimapIcons::ExistsTimeTrail() const {
    // Tests the stored status of icons of any kind, not just TimeTrail ones, so a yes doesn't
    // promise that Find(TimeTrail) gives an icon.
    return std::any_of(icons.begin(), icons.end(),
                       [](const MinimapIcon& i) { return i.timeTrailStatus != TimeTrailStatus::NONE; });
}

// The pointer leads into the vector, so it must not be kept across an Add or Remove. The same
// holds for the pointers from FindAll.
MinimapIcon* MinimapIcons::Find(MapIconType kind) {
    for (MinimapIcon& i : icons)
        if (i.skilltype == kind) return &i;
    return nullptr;
}

std::vector<MinimapIcon*> MinimapIcons::FindAll(MapIconType kind) {
    std::vector<MinimapIcon*> found;
    for (MinimapIcon& i : icons)
        if (i.skilltype == kind) found.push_back(&i);
    return found;
}

void MinimapIcons::Add(MapIconType kind, FieldMapSkillIcon* icon, TimeTrailStatus status, int monsterClass) {
    icons.push_back(MinimapIcon{kind, status, monsterClass, pf::Ref<FieldMapSkillIcon>(icon)});
}

void MinimapIcons::Remove(MapIconType kind) {
    if (!Exists(kind)) return;
    // Destroys the icon in the same pass that drops its record, so no icon is left on the tile
    // that the list no longer knows.
    std::erase_if(icons, [kind](MinimapIcon& i) {
        if (i.skilltype != kind) return false;
        i.RemoveIcon();
        return true;
    });
}

// Removes the icons of one monster and leaves the others of the same kind, which SuperEye needs
// because it has an icon for each monster.
void MinimapIcons::Remove(MapIconType kind, int monsterClass) {
    if (!Exists(kind)) return;
    std::erase_if(icons, [kind, monsterClass](MinimapIcon& i) {
        if (i.skilltype != kind || i.monsterClass != monsterClass) return false;
        i.RemoveIcon();
        return true;
    });
}

// ---- one area ----

void Ingame_MiniMap::FieldObject::SetupMapStatus(FieldStatus status, bool isForever) {
    // Every status change starts with the safety sprite off. Normal below switches its object on
    // but not the sprite, so it stays invisible until SetSafety(true); for PreBan and Ban the
    // object is off too, and SetSafety can't make it appear there.
    SetSafety(false);
    if (pf::ui::Label* label = mapName.Get()) label->SetText(name);
    auto hover = [this](bool on) {
        if (pf::ui::TweenScale* tween = hoverAnimation.Get()) tween->SetEnabled(on);
    };
    auto image = [this](pf::Color32 colour, bool grey) {
        if (pf::ui::Sprite* sprite = MapImg.Get()) {
            sprite->SetColor32(colour);
            sprite->SetGray(grey);
        }
    };
    // The position comes from the fitted plate, shifted to make room when a warning or ban mark
    // stands beside the name.
    auto nameAt = [this](bool shifted) {
        pf::ui::Label* label = mapName.Get();
        if (!label) return;
        label->gameObject()->transform()->SetLocalPosition(plate.NamePosition(shifted));
    };
    auto nameColour = [this](pf::Color32 colour) {
        if (pf::ui::Label* label = mapName.Get()) label->SetColor32(colour);
    };
    switch (status) {
    case FieldStatus::Normal:
        hover(true);
        image(kWhite, false);
        MiniMapSetActive(Warning, false);
        MiniMapSetActive(Ban, false);
        nameColour(kNormalName);
        nameAt(false);
        MiniMapSetActive(SafetyEffect, true);
        break;
    case FieldStatus::PreBan:
        hover(true);
        image(kWhite, false);
        MiniMapSetActive(Warning, true);
        MiniMapSetActive(Ban, false);
        nameColour(kPreBanName);
        nameAt(true);
        MiniMapSetActive(SafetyEffect, false);
        break;
    // isForever matters only in this case. A ban that can end greys the tile and leaves its name
    // in place; one for good also darkens it, shows the ban mark and shifts the name.
    case FieldStatus::Ban:
        hover(false);
        MiniMapSetActive(Warning, false);
        image(isForever ? kForeverBanImage : kWhite, true);
        MiniMapSetActive(Ban, isForever);
        nameAt(isForever);
        nameColour(kBanName);
        MiniMapSetActive(SafetyEffect, false);
        break;
    // An unknown status keeps the previous look, apart from the name text and the safety sprite
    // already set above.
    default: break;
    }
}

// The count passed in includes the player when this is the player's area. The mark appears in that
// area or, with the radar, anywhere that isn't empty.
void Ingame_MiniMap::FieldObject::SetupUserCount(int count, bool isMyPlace, bool isRader) {
    pf::ui::Sprite* mark = PositionMark.Get();
    if (!mark) return;
    // With two others in the player's area the caller passes 3. The label below reads 2 with the
    // radar, which leaves the player out, and 3 without it.
    mark->gameObject()->SetActive((isMyPlace || isRader) && count != 0);
    if (pf::ui::Label* label = UserCount.Get())
        label->SetText(std::to_string(isMyPlace && isRader ? count - 1 : count));
    // The order matters when both hold: the player's own mark is set last and replaces the enemy
    // one.
    if (isRader) mark->SetSpriteName("Ingame_Map_Icon_Enemy");
    if (isMyPlace) mark->SetSpriteName("Ingame_Map_Icon_Me");
}

// Team mates go to their own view, so the position mark here is about the radar alone. Unlike in
// SetupUserCount, the caller adds nothing for the player.
void Ingame_MiniMap::FieldObject::SetTeamPlayerCount(const std::vector<TeamPlayer>& mates, int count, bool isMyPlace,
                                                     bool isRader) {
    if (MiniMapTeamCountView* view = teamCountView.Get()) view->SetTeamPlayers(mates, isMyPlace);
    pf::ui::Sprite* mark = PositionMark.Get();
    if (!mark) return;
    // Hidden first, so the early return below also clears a mark left from an earlier call, for
    // example when the radar has ended.
    mark->gameObject()->SetActive(false);
    if (count < 1 || !isRader) return;
    // A count of 1 in the player's own area is taken to be the player, so nothing is shown. With 3
    // there the label reads 2, and with 3 elsewhere it reads 3.
    mark->gameObject()->SetActive(!(count == 1 && isMyPlace));
    if (pf::ui::Label* label = UserCount.Get()) label->SetText(std::to_string(isMyPlace ? count - 1 : count));
    mark->SetSpriteName("Ingame_Map_Icon_Enemy");
}

void Ingame_MiniMap::FieldObject::SetSafety(bool on) {
    pf::ui::Sprite* sprite = SafetyEffect.Get();
    if (!sprite) return;
    // Switching off stops at the sprite; the tween is left alone because it can't be seen.
    // Switching on resets the colour and restarts the fade from its beginning, so a repeated call
    // starts it over.
    sprite->SetEnabled(on);
    if (!on) return;
    sprite->SetColor32(kWhite);
    if (pf::ui::TweenAlpha* tween = SafetyTweenAlpha.Get()) {
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// ---- the panel ----

void Ingame_MiniMap::BuildTemplate(pf::SceneObject& root) {
    // Over the HUD, as a map opened over the field.
    auto* panel = root.AddComponent<pf::ui::Panel>();
    panel->SetAlpha(0.f);
    panel->SetDepth(20);
    MiniMapDesc::BuildTemplate(*UiChild(root, "MiniMapDesc"));
    pf::SceneObject* island = UiChild(root, "Map");
    pf::SceneObject* team = UiChild(root, "Map_Seoul");
    if (const FieldTypeDB* areas = GameDB::fieldType()) {
        int index = 0;
        // The index is the place in the table's list and sets the tile's row and column, while the
        // code names it. It starts again from 0 for the second map.
        for (const FieldTypeData* row : areas->FindAll(MapType::TARSEL, true)) BuildArea(*island, row->code, index++);
        index = 0;
        for (const FieldTypeData* row : areas->FindAll(MapType::SEOUL, true)) BuildArea(*team, row->code, index++);
    }
    // Both roots stay hidden until BuildFields shows the one for the current map.
    island->SetActive(false);
    team->SetActive(false);
    root.AddComponent<Ingame_MiniMap>();
    root.SetActive(false);
}

void Ingame_MiniMap::_OnCreate() {
    SetOption(Options::Closable);
    CurrentFieldStatus.clear();
    SkillObjects.clear();
    auto* resources = dw::RoleOf<dw::CoreResources>();
    // Without the resources role or the template, skillObj is null and Instantiate makes no icons;
    // the rest of the map works as usual.
    skillObj = resources ? resources->LoadTemplate(kIconTemplate) : nullptr;
    desc = Part<MiniMapDesc>(gameObject(), "MiniMapDesc");
    if (Ingame* session = Ingame::inst()) {
        // The hub is kept so that _OnRemove unsubscribes from the very one used here, even if the
        // session has been replaced or has ended since.
        hub_ = session->eventManager;
        hub_->OnFieldUpdate.Subscribe(this, [this] { UpdateFields(); });
        hub_->OnFieldUpdateIcons.Subscribe(this, [this](float duration) { UpdateMinimapIcons(duration); });
        hub_->OnUpdateAllTeamPlayers.Subscribe(this, [this] { UpdateAllTeamPlayers(); });
    }
    // Fills the tiles at once instead of waiting for the first event. UpdateFields returns early
    // without a game context, in which case a later call builds them.
    UpdateFields();
}

void Ingame_MiniMap::_OnRemove() {
    // hub_ is empty if there was no session at creation or if this has already run. The handlers
    // capture the panel, so they have to be taken off before it goes away.
    if (!hub_) return;
    hub_->OnFieldUpdate.UnsubscribeAll(this);
    hub_->OnFieldUpdateIcons.UnsubscribeAll(this);
    hub_->OnUpdateAllTeamPlayers.UnsubscribeAll(this);
    hub_.reset();
}

// A refresh needs either a connection or the running tutorial, which plays without one.
void Ingame_MiniMap::OnInit() {
    if (Ingame_Socket::instance() || dw::TutorialRunning())
        UpdateFields();
    else
        ZuLogger::LogError("[Ingame_MiniMap.Start] socket is null");
}

void Ingame_MiniMap::OnClose() {
    // After the base class has closed the panel, the radar gets null in place of the counts that
    // SetAiPosition passes, and three kinds of icon are taken away. Icons of the other kinds stay
    // on their tiles for the next opening.
    Ingame_PanelBase::OnClose();
    if (GameContext* game = MiniMapGame()) {
        game->UseFieldRader(nullptr);
        game->RemoveMapskill();
    }
    RemoveSkillIconAll(MapIconType::HieAndSeek);
    RemoveSkillIconAll(MapIconType::Azael);
    RemoveSkillIconAll(MapIconType::TEAM_Monster);
}

// Without a game context it falls back to Map, so callers that need the right map also check for
// the game, as BuildFields and CreateUserMark do.
pf::Transform* Ingame_MiniMap::MapTransform() const {
    const GameContext* game = MiniMapGame();
    const bool team = game && game->GetMapType() == MapType::SEOUL;
    return gameObject()->transform()->Find(team ? "Map_Seoul" : "Map");
}

pf::Transform* Ingame_MiniMap::GetFieldObject(pf::Transform* root, std::int32_t code) {
    if (!root) return nullptr;
    pf::SceneObject* found = ZuObjectFinder::FindChild(root->gameObject(), std::to_string(code));
    return found ? found->transform() : nullptr;
}

// Runs when CurrentFieldStatus is empty. An area without a tile is logged and left out, so code
// that looks an area up by its code has to expect that it isn't there.
void Ingame_MiniMap::BuildFields() {
    const GameContext* game = MiniMapGame();
    const FieldTypeDB* areas = GameDB::fieldType();
    pf::Transform* root = MapTransform();
    if (!game || !areas || !root) return;
    const MapType mapType = game->GetMapType();
    for (const FieldTypeData* row : areas->FindAll(mapType, true)) {
        // Shows the map root as soon as the table has an area for it; a map without areas keeps
        // its root hidden.
        root->gameObject()->SetActive(true);
        ZuLogger::Debug("[Ingame_MiniMap] mapType PATH = " + PfEnumTable(mapType).ToString(mapType) +
                        " / mapNumber = " + std::to_string(row->code));
        pf::Transform* area = GetFieldObject(root, row->code);
        if (!area) {
            ZuLogger::LogWarning("[Ingame_MiniMap] no area object " + std::to_string(row->code));
            continue;
        }
        CurrentFieldStatus.emplace(row->code, MakeFieldObject(*area, *row));
    }
}

// Gathers the parts made by BuildArea into one record. The paths must match the names used there:
// a wrong one gives an empty Ref and a part that silently never changes.
Ingame_MiniMap::FieldObject Ingame_MiniMap::MakeFieldObject(pf::Transform& area, const FieldTypeData& row) {
    pf::SceneObject* go = area.gameObject();
    FieldObject field;
    field.MapImg = pf::Ref<pf::ui::Sprite>(go->GetComponent<pf::ui::Sprite>());
    field.gameObj = pf::Ref<pf::Transform>(&area);
    field.Warning = ObjectAt(go, "Spr_Warning");
    if (pf::Transform* icon = area.Find("Spr_Warning/Spr_WarningIcon")) field.WarningTransform = pf::Ref<pf::Transform>(icon);
    field.warningback = Part<pf::ui::Sprite>(go, "Spr_Warning");
    field.redEffect = Part<pf::ui::Sprite>(go, "Spr_Warning/Sprite");
    field.Ban = ObjectAt(go, "Spr_Ban");
    field.PositionMark = Part<pf::ui::Sprite>(go, "Position");
    field.UserCount = Part<pf::ui::Label>(go, "Position/Label_Count");
    field.mapName = Part<pf::ui::Label>(go, "Nameback/Label_MapName");
    if (pf::ui::Label* label = field.mapName.Get()) label->SetEffectStyle(pf::ui::LabelEffect::Outline8);
    field.nameback = Part<pf::ui::Sprite>(go, "Nameback");
    field.skillGrid = Part<pf::ui::Grid>(go, "Nameback/MapSkill");
    field.hoverAnimation = pf::Ref<pf::ui::TweenScale>(go->GetComponent<pf::ui::TweenScale>());
    field.SafetyEffect = Part<pf::ui::Sprite>(go, "SafetyEffect");
    field.SafetyTweenAlpha = Part<pf::ui::TweenAlpha>(go, "SafetyEffect");
    field.name = row.Name();
    field.teamCountView = Part<MiniMapTeamCountView>(go, "teamPlayer");
    if (MiniMapTeamCountView* view = field.teamCountView.Get()) {
        const GameContext* game = MiniMapGame();
        // The team view belongs to the SEOUL map, so it is switched by map type here and not by
        // play mode.
        view->gameObject()->SetActive(game && game->GetMapType() == MapType::SEOUL);
    }

    MiniMapSetActive(field.PositionMark, false);
    // Runs before the plate is fitted, so the name takes the default position for now.
    // UpdateFields sets the status again with the fitted plate right after building, where it has
    // data for the area.
    field.SetupMapStatus(FieldStatus::Normal, false);

    // A long name widens its plate; the warning and ban marks follow it.
    field.plate = AreaNamePlate::Fit(field.mapName.Get(), field.nameback.Get(), field.warningback.Get(),
                                     field.redEffect.Get(), field.Ban.Get() ? field.Ban.Get()->transform() : nullptr,
                                     field.WarningTransform.Get());

    if (pf::SceneObject* tile = go) {
        // Held through a Ref and tested at the click, since the handler can outlive the property.
        pf::Ref<ButtonProperty> property(tile->GetComponent<ButtonProperty>());
        ZuUIButton::EventClick(tile, [this, property] {
            if (const ButtonProperty* live = property.Get()) OnClickPlace(*live);
        });
    }
    return field;
}

// Refreshes the legend and the tiles, building the tiles on the first run that has a game context.
// The status is set before the counts, and a tile without data is logged and keeps its look.
void Ingame_MiniMap::UpdateFields() {
    GameContext* game = MiniMapGame();
    if (!game) return;
    ZuLogger::Debug("MiniMap::: Minimapanel Open");
    MiniMapDesc* legend = desc.Get();
    // Before the first restriction step all tiles are shown as banned for the time being and the
    // legend is set to step 1. This applies once tiles exist; while there are none, the method
    // goes on to build them and shows the status from the data.
    if (!CurrentFieldStatus.empty() && game->GetRestrictionFieldStep() < 1) {
        if (legend) legend->SetRestrictionStep(1, game->GetReopenFieldStep());
        for (auto& [code, field] : CurrentFieldStatus) field.SetupMapStatus(FieldStatus::Ban, false);
        return;
    }
    if (legend) legend->SetRestrictionStep(game->GetRestrictionFieldStep(), game->GetReopenFieldStep());
    if (CurrentFieldStatus.empty()) BuildFields();
    const Duskwarden::Model::FieldInformation& info = game->fieldInformation;
    const int mine = MyArea();
    const bool team = IsTeamGame(*game);
    for (auto& [code, field] : CurrentFieldStatus) {
        const MiniMapData* data = info.GetFieldData(code);
        if (!data) {
            ZuLogger::LogWarning("[Ingame_MiniMap] no data for area " + std::to_string(code));
            continue;
        }
        field.SetupMapStatus(data->status, data->IsForeverRestriction());
        // The two ways of counting differ: in a team game userCount is passed as it is, otherwise
        // the player is added in their own area. A userCount of 2 there becomes 3, and
        // SetupUserCount takes the player off again for the radar.
        if (team)
            field.SetTeamPlayerCount(MatesIn(code), data->userCount, code == mine, info.isRader());
        else
            field.SetupUserCount(data->userCount + (code == mine ? 1 : 0), code == mine, info.isRader());
    }
}

void Ingame_MiniMap::UpdateAllTeamPlayers() {
    GameContext* game = MiniMapGame();
    if (!TeamGame() || !game) return;
    const Duskwarden::Model::FieldInformation& info = game->fieldInformation;
    const int mine = MyArea();
    for (auto& [code, field] : CurrentFieldStatus) {
        const MiniMapData* data = info.GetFieldData(code);
        // An area without data counts as 0 here and is still refreshed, so its mates are up to
        // date; UpdateFields skips such an area.
        field.SetTeamPlayerCount(MatesIn(code), data ? data->userCount : 0, code == mine, info.isRader());
    }
}

// Goes to all tiles, but only those in Normal status show it, because SetupMapStatus hides the
// effect's object for the others. The comparison is strict: a time equal to the limit switches it
// off.
void Ingame_MiniMap::SetSafetyEffect(int timeForSec) {
    for (auto& [code, field] : CurrentFieldStatus) field.SetSafety(timeForSec < safeEffectActiveTime);
}

// ---- icons ----

MinimapIcons& Ingame_MiniMap::IconsOf(std::int32_t area) {
    auto [at, made] = SkillObjects.try_emplace(area);
    // A new list is stamped with its area, because ExistsMonsterClass answers no for an area that
    // doesn't match. Without this, each update would add the monster icons again.
    if (made) at->second.fieldType = area;
    return at->second;
}

// Goes through the values of MapIconType and updates each kind over the whole map; the duration
// from the event isn't used.
void Ingame_MiniMap::UpdateMinimapIcons(float /*duration*/) {
    for (const MapIconType kind : PfEnumTable(MapIconType{}).Values()) ViewIconBySkill(kind);
}

// Compares the icons on the tiles with the current data for one kind: removes those no longer
// wanted, changes or keeps those that are there and creates the missing ones. Calling it again
// with the same data adds nothing, as existing icons are checked before creating.
void Ingame_MiniMap::ViewIconBySkill(MapIconType kind) {
    GameContext* game = MiniMapGame();
    if (!game) {
        ZuLogger::Log("Ingame_MiniMap.ViewIconBySkill:: Ingame.instance is null");
        return;
    }
    for (const auto& [area, data] : game->fieldInformation.fieldInfos()) {
        if (area == MAP_NONE || area == MAP_GATE) continue;
        MinimapIcons& list = IconsOf(area);
        // An empty record or a kind that isn't enabled for the area removes its icons first, so
        // the cases below deal only with icons that should be shown.
        if (data.IsEmpty() || !game->IsEnableIcon(kind, &data)) {
            list.Remove(kind);
            continue;
        }
        if (kind == MapIconType::TimeTrail && data.trailStatus != TimeTrailStatus::NONE && list.ExistsTimeTrail()) {
            // Find is still needed after ExistsTimeTrail, because icons of other kinds are stored
            // with the area's trail status too. If no TimeTrail icon exists, the code goes on and
            // creates one below.
            if (MinimapIcon* trail = list.Find(MapIconType::TimeTrail)) {
                trail->ChangeIcon_TimeTrail(data.trailStatus);
                continue;
            }
        }
        // SuperEye has one icon for each monster class in the area. With icons for 3 and 5 and
        // data listing 5 and 7, the icon for 3 is removed, 5 stays and 7 is added.
        if (kind == MapIconType::SuperEye) {
            // The classes are collected before anything is removed, because FindAll returns
            // pointers into the list and Remove would make them invalid.
            std::vector<int> gone;
            for (const MinimapIcon* icon : list.FindAll(kind))
                if (std::find(data.mob.begin(), data.mob.end(), icon->monsterClass) == data.mob.end())
                    gone.push_back(icon->monsterClass);
            for (const int monster : gone) list.Remove(kind, monster);
            for (const std::int32_t monster : data.mob) {
                // 0 means no monster. The list is asked again for each entry, after the previous
                // Add, so a class listed twice still gets one icon.
                if (monster == 0 || list.ExistsMonsterClass(area, monster)) continue;
                if (FieldMapSkillIcon* icon = CreateSkillIcon(area, kind, monster, data.trailStatus))
                    list.Add(kind, icon, data.trailStatus, monster);
            }
            continue;
        }
        if (kind == MapIconType::TEAM_Monster && IsTeamGame(*game)) {
            // The icon for this monster is already there, so nothing is to be done; 0 isn't looked
            // up because other icons carry class 0.
            if (data.mob_team != 0 && list.ExistsMonsterClass(area, data.mob_team)) continue;
            if (FieldMapSkillIcon* icon = CreateMonsterIconByTeam(area, data.mob_team)) {
                list.Add(kind, icon, TimeTrailStatus::NONE, data.mob_team);
                continue;
            }
        }
        // The remaining kinds have at most one icon in an area, stored with monster class 0.
        if (!list.Exists(kind))
            if (FieldMapSkillIcon* icon = CreateSkillIcon(area, kind, 0, data.trailStatus))
                list.Add(kind, icon, data.trailStatus, 0);
    }
}

// Puts a copy of the icon template into the area's skill grid. Gives null without the template,
// for an area that has no tile, or when its grid is gone, and the callers then skip the icon.
FieldMapSkillIcon* Ingame_MiniMap::Instantiate(std::int32_t field, MapIconType kind) {
    if (!skillObj) return nullptr;
    auto found = CurrentFieldStatus.find(field);
    if (found == CurrentFieldStatus.end() || !found->second.skillGrid) return nullptr;
    pf::ui::Grid* grid = found->second.skillGrid.Get();
    pf::SceneObject* made = pf::Instantiate(skillObj, grid->gameObject());
    FieldMapSkillIcon* icon = made ? made->GetComponent<FieldMapSkillIcon>() : nullptr;
    if (!icon) return nullptr;
    found->second.skillIconPos.try_emplace(kind, pf::Ref<pf::Transform>(made->transform()));
    return icon;
}

FieldMapSkillIcon* Ingame_MiniMap::CreateSkillIcon(std::int32_t field, MapIconType kind, int monsterClass,
                                                   TimeTrailStatus status) {
    FieldMapSkillIcon* icon = Instantiate(field, kind);
    if (!icon) return nullptr;
    if (kind == MapIconType::TimeTrail && status != TimeTrailStatus::NONE)
        icon->Init_TimeTrail(status);
    else
        icon->Init(kind, monsterClass);
    // Instantiate succeeded, so the entry and its grid exist and the index operator can't add an
    // empty record. The grid is laid out again only after the icon has been set up.
    CurrentFieldStatus[field].skillGrid->Reposition();
    return icon;
}

FieldMapSkillIcon* Ingame_MiniMap::CreateMonsterIconByTeam(std::int32_t field, int mob_team) {
    FieldMapSkillIcon* icon = Instantiate(field, MapIconType::TEAM_Monster);
    if (!icon) return nullptr;
    icon->InitMonsterIconByTeam(mob_team);
    CurrentFieldStatus[field].skillGrid->Reposition();
    return icon;
}

// Hands the icon to the caller without entering it in SkillObjects, so the RemoveSkillIcon methods
// don't find it unless it is added there.
FieldMapSkillIcon* Ingame_MiniMap::CreateRuvezazuIcon(std::int32_t field) {
    FieldMapSkillIcon* icon = Instantiate(field, MapIconType::Observer_Ruvezazu);
    if (!icon) return nullptr;
    icon->Init_Ruvezazu();
    CurrentFieldStatus[field].skillGrid->Reposition();
    return icon;
}

void Ingame_MiniMap::RemoveSkillIconAll(MapIconType kind) {
    for (auto& [area, list] : SkillObjects) list.Remove(kind);
}

void Ingame_MiniMap::RemoveSkillIcon(std::int32_t area, MapIconType kind) {
    // Uses find and not IconsOf, so that removing from an area without icons doesn't create an
    // empty list for it.
    if (auto found = SkillObjects.find(area); found != SkillObjects.end()) found->second.Remove(kind);
}

void Ingame_MiniMap::RemoveSkillIcon(std::int32_t area, MapIconType kind, int monsterClass) {
    if (auto found = SkillObjects.find(area); found != SkillObjects.end()) found->second.Remove(kind, monsterClass);
}

void Ingame_MiniMap::SetGrayScaleDeadMonster(const std::vector<std::int32_t>* aliveMonsterAreas) {
    // Null leaves the icons as they are, while an empty list means no area has a living monster
    // and turns the eyes grey.
    if (!aliveMonsterAreas) return;
    for (auto& [area, list] : SkillObjects) {
        MinimapIcon* eye = list.Find(MapIconType::SuperEye);
        if (!eye) continue;
        const bool alive =
            std::find(aliveMonsterAreas->begin(), aliveMonsterAreas->end(), area) != aliveMonsterAreas->end();
        eye->GrayScaleIcon(!alive);
    }
}

// ---- known players ----

pf::ui::Sprite* Ingame_MiniMap::AiMark(std::int32_t area) const {
    auto found = aiCharacters.find(area);
    return found == aiCharacters.end() ? nullptr : found->second.Get();
}

void Ingame_MiniMap::CreateUserMark() {
    // The marks are made once and reused; SetAiPosition hides and shows them by alpha. If the
    // game, the table or the map root is missing, the map stays empty and the next call tries
    // again.
    if (!aiCharacters.empty()) return;
    const GameContext* game = MiniMapGame();
    const FieldTypeDB* areas = GameDB::fieldType();
    pf::Transform* root = MapTransform();
    if (!game || !areas || !root) return;
    for (const FieldTypeData* row : areas->FindAll(game->GetMapType(), true)) {
        if (row->code == MAP_GATE) continue;
        pf::Transform* area = GetFieldObject(root, row->code);
        if (!area) continue;
        pf::SceneObject* mark = UiChild(*area->gameObject(), "ai");
        mark->SetLayer(area->gameObject()->Layer());
        pf::Vector3 at{};
        // The mark sits 20 above the area's Position mark, or above the tile's centre if that part
        // is missing.
        if (pf::Transform* position = area->Find("Position")) at = position->LocalPosition();
        mark->transform()->SetLocalPosition(pf::Vector3(at.x, at.y + 20.f, 0.f));
        auto* sprite = mark->AddComponent<pf::ui::Sprite>();
        sprite->SetSpriteName("Ingame_tutorial_Mark_AI");
        sprite->SetDimensions(106, 120);
        sprite->SetDepth(27);
        sprite->SetAlpha(0.f);
        pf::SceneObject* face = UiChild(*mark, "face");
        face->transform()->SetLocalPosition(pf::Vector3(0.f, 7.f, 0.f));
        auto* texture = face->AddComponent<pf::ui::TextureWidget>();
        texture->SetDimensions(110, 110);
        // One above the mark's own depth of 27, so the face is drawn over its frame.
        texture->SetDepth(28);
        aiCharacters.emplace(row->code, pf::Ref<pf::ui::Sprite>(sprite));
    }
}

// Shows a face where exactly one known enemy was last met and leaves the other areas to the
// radar's counts. With enemies in 3, 5 and 5 and the player in 7, the counts are 3:1, 5:2 and 7:1;
// area 3 gets its face, and 5:2 and 7:1 go to the radar.
void Ingame_MiniMap::SetAiPosition(const std::vector<EnemyInfomation>& enemies) {
    CreateUserMark();
    for (auto& [area, mark] : aiCharacters)
        if (pf::ui::Sprite* sprite = mark.Get()) sprite->SetAlpha(0.f);

    std::map<std::int32_t, std::int32_t> counts;
    for (const EnemyInfomation& enemy : enemies) {
        pf::ui::Sprite* mark = AiMark(enemy.lastEncounteredFieldType);
        // An area without a mark, such as the gate, isn't counted. Where several enemies share an
        // area the last face set remains, but the mark stays hidden then.
        if (!mark) continue;
        if (auto* face = mark->gameObject()->GetComponentInChildren<pf::ui::TextureWidget>())
            face->SetMainTexture(CharacterDB::GetEventStatTexture(enemy.activeCharacterSkinType));
        ++counts[enemy.lastEncounteredFieldType];
    }
    // Counting the player makes the number at least 2 where an enemy shares the player's area, so
    // no face is shown there.
    ++counts[MyArea()];
    for (const EnemyInfomation& enemy : enemies) {
        const std::int32_t area = enemy.lastEncounteredFieldType;
        if (area == MAP_GATE) continue;
        auto found = counts.find(area);
        if (found == counts.end()) continue;
        pf::ui::Sprite* mark = AiMark(area);
        if (found->second == 1) {
            if (mark) mark->SetAlpha(1.f);
            // Taken out of the counts because the face already stands for this enemy; the radar
            // would otherwise be given the area as well.
            counts.erase(found);
        } else if (mark) {
            mark->SetAlpha(0.f);
        }
    }
    // Passed even when empty. The map is a local, so the pointer is good only for the length of
    // this call.
    if (GameContext* game = MiniMapGame()) game->UseFieldRader(&counts);
}

// ---- moving ----

void Ingame_MiniMap::OnClickPlace(const ButtonProperty& button) {
    const FieldTypeDB* areas = GameDB::fieldType();
    const FieldTypeData* row = areas ? areas->Find(button.optionNumber) : nullptr;
    if (!row) {
        ZuLogger::LogError("[Ingame_MiniMap.OnClickPalce] fieldData is Null  / optionNumber = " +
                           std::to_string(button.optionNumber));
        return;
    }
    MoveMap(row);
}

void Ingame_MiniMap::MoveMapToArea(std::int32_t fieldCode) {
    const FieldTypeDB* areas = GameDB::fieldType();
    // An unknown code gives a null row, which MoveMap ignores without a message; a click on such a
    // tile is logged by OnClickPlace instead.
    MoveMap(areas ? areas->Find(fieldCode) : nullptr);
}

// The refusals come first and leave the panel open: no area, a finished game, code 0 or a banned
// area. Once past them the HUD is tidied, the move is started and the panel closes.
void Ingame_MiniMap::MoveMap(const FieldTypeData* fieldType) {
    if (!fieldType) return;
    if (ZuGameManager::Instance().p_modeStatus() == ZuE_GAME_MODE::PLAYEND) {
        ZuLogger::LogError("[Ingame_MiniMap.MoveMap] ZuGameManager.Instance.p_modeStatus = PALYEND");
        return;
    }
    const std::int32_t code = fieldType->code;
    if (code == 0) {
        ZuLogger::LogError("[Ingame_MiniMap.MoveMap] fieldType = " + std::to_string(code));
        return;
    }
    GameContext* game = MiniMapGame();
    // Without a game context the ban can't be checked and the move goes ahead.
    if (game && game->IsSameFieldStatus(code, FieldStatus::Ban)) {
        ZuLogger::Debug("[Ingame_MiniMap.MoveMap] IsSameFieldStatus = Ban");
        return;
    }
    ZuLogger::Log("OnClickPlace:: SUCCESS[" + std::to_string(code) + "]");
    if (IngameUIManager* ui = IngameUIManager::Instance()) ui->HideTooltip();
    if (Ingame_Basic* hud = Ingame_Basic::inst()) {
        hud->RemoveWarnningMsg();
        // 0 keeps the field panel with all its buttons: 1 or 2 would hide it
        // until the next fight ended, leaving the player no move or search.
        hud->SetActiveFieldBtn(0);
    }
    // With a connection the move is handed to the socket, and the player's area isn't changed
    // here. Without one the change is made on the spot: the area first, then the navigator, which
    // is told to update its map, and last the effect. Choosing the current area in that case just
    // closes the panel.
    if (Ingame_Socket* socket = Ingame_Socket::instance()) {
        socket->StartMoveMap(code);
    } else if (PlayerContext* player = MiniMapPlayer(); player && player->currentFieldType != code) {
        player->SetCurrentFieldType(code);
        if (Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::inst()) navigator->UpdateCurrentMap();
        MoveMapEffect::Instance()->OnStartMoveEffect(code, nullptr);
    }
    close();
}
