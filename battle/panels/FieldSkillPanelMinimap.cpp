/*
 * Shows the player's area and its neighbours as tappable buttons, centred on that area, and passes
 * the tapped one to the owning RobotSubPanel. The template holds two hidden maps; OnInit shows the
 * one for the game's map type, collects its buttons and hooks their taps. UpdateField then decides
 * which buttons are visible and paints them from the game's area states. A tap goes through
 * SelectMap, which recolours the buttons, moves the selection icon and tells the owner. OnInit has
 * to wait for a running game, so it may run on waking, from a later Prepare or from the first
 * UpdateField.
 */
#include "battle/panels/FieldSkillPanelMinimap.h"

#include <algorithm>
#include <string>

#include "battle/panels/PanelParts.h"
#include "battle/panels/RobotSubPanel.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/log/ZuLogger.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ButtonProperty.h"
#include "ui/studio/OvikTweenButton.h"

using Duskwarden::Model::FieldStatus;
using Duskwarden::Model::MapType;

namespace {

constexpr pf::Color32 kForeverBan{70, 70, 70, 255};
constexpr pf::Color32 kWhite{255, 255, 255, 255};
// Compared with the game's map type as a number: a match picks the "Seoul" root, anything else the
// "Tarsel" root.
constexpr int kTeamMapType = 2;

pf::SceneObject* UiChild(pf::SceneObject& parent, std::string name) {
    return pf::CreateChild(parent, std::move(name), pf::TemplateRoot::UI);
}

// Accepts null, and leaves an object alone that is already in the wanted state, so repeated
// refreshes do not toggle it.
void SetActive(pf::SceneObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

// One map root with a button per area row of its map type. An area sits
// where its centring offset brings it to the middle of the view.
void BuildMap(pf::SceneObject& root, MapType type) {
    // Both maps start hidden; OnInit activates the one that is played.
    root.SetActive(false);
    const FieldTypeDB* areas = GameDB::fieldType();
    if (!areas) return;
    for (const FieldTypeData* row : areas->FindAll(type, true)) {
        pf::SceneObject* area = UiChild(root, std::to_string(row->code));
        // The negated offset cancels against the anchor, which UpdateField moves by the plain
        // offset. An area with offset (120, -40) sits at (-120, 40); with the anchor at (120, -40)
        // it lands at (0, 0), the middle.
        area->transform()->SetLocalPosition(pf::Vector3(-row->SkillPanelPositionX, -row->SkillPanelPositionY, 0.f));
        FieldSkillPanelField::BuildButton(*area, row->code, row->Name());
    }
}

} // namespace

// ---- one area button ----

void FieldSkillPanelField::BuildButton(pf::SceneObject& area, int code, const std::string& name) {
    area.AddComponent<pf::ui::Sprite>();
    area.AddComponent<pf::PolygonCollider2D>()->CreatePrimitive(6, pf::Vector2(60.f, 40.f));
    area.AddComponent<OvikTweenButton>();
    // The area code lives only here: FieldType reads it back, and a tap hands this same property
    // to SelectMap.
    area.AddComponent<ButtonProperty>()->optionNumber = code;
    pf::SceneObject* nameback = UiChild(area, "Nameback");
    nameback->AddComponent<pf::ui::Sprite>();
    pf::ui::Label* label = UiChild(*nameback, "Label_MapName")->AddComponent<pf::ui::Label>();
    label->SetOverflow(pf::ui::LabelOverflow::ResizeFreely); // the plate follows the name
    label->SetText(name);
    pf::SceneObject* warning = UiChild(area, "Spr_Warning");
    warning->AddComponent<pf::ui::Sprite>();
    UiChild(*warning, "Sprite")->AddComponent<pf::ui::Sprite>();
    UiChild(*warning, "Spr_WarningIcon");
    warning->SetActive(false);
    UiChild(area, "Spr_Ban")->SetActive(false);
    // Added after the children, because its Init finds them by path and needs them all in place
    // whenever it runs.
    area.AddComponent<FieldSkillPanelField>();
}

void FieldSkillPanelField::Awake() { Init(); }

void FieldSkillPanelField::Init() {
    // Init is called by Awake and by the map's OnInit, whichever comes first. A second pass could
    // store the selection colour as normalColor if the area were selected by then.
    if (initialized) return;
    initialized = true;
    using dw::parts::At;
    isSelected = false;
    pf::Transform* self = transform();
    mapName = At<pf::ui::Label>(self, "Nameback/Label_MapName");
    nameback = At<pf::ui::Sprite>(self, "Nameback");
    warningback = At<pf::ui::Sprite>(self, "Spr_Warning");
    redEffect = At<pf::ui::Sprite>(self, "Spr_Warning/Sprite");
    Ban = dw::parts::ObjectAt(self, "Spr_Ban");
    Warning = dw::parts::ObjectAt(self, "Spr_Warning");
    WarningTransform = pf::Ref<pf::Transform>(self->Find("Spr_Warning/Spr_WarningIcon"));
    mapCollider = pf::Ref<pf::PolygonCollider2D>(GetComponent<pf::PolygonCollider2D>());
    button = pf::Ref<OvikTweenButton>(GetComponent<OvikTweenButton>());
    if (OvikTweenButton* live = button.Get()) normalColor = live->color();
    if (pf::ui::Label* label = mapName.Get()) label->SetEffectStyle(pf::ui::LabelEffect::Outline8);
    // The fitted plate remembers where the name goes with and without a mark beside it;
    // SetupMapStatus asks it for that position at every state change.
    plate = AreaNamePlate::Fit(mapName.Get(), nameback.Get(), warningback.Get(), redEffect.Get(),
                               Ban.Get() ? Ban.Get()->transform() : nullptr, WarningTransform.Get());
}

int FieldSkillPanelField::FieldType() const {
    const ButtonProperty* property = GetComponent<ButtonProperty>();
    return property ? property->optionNumber : 0;
}

// A world position 0.2 above the name plate, or above the area itself when there is no plate: a
// plate at (1.0, 0.5) gives (1.0, 0.7).
pf::Vector2 FieldSkillPanelField::IconTransform() const {
    const pf::ui::Sprite* back = nameback.Get();
    const pf::Vector3 at = back ? back->gameObject()->transform()->Position() : transform()->Position();
    return pf::Vector2(at.x, at.y + 0.2f);
}

void FieldSkillPanelField::SetFieldObject(const Duskwarden::Model::MiniMapData& data) {
    SetupMapStatus(data.status, data.IsForeverRestriction());
}

void FieldSkillPanelField::SetupMapStatus(FieldStatus status, bool isForeverRestriction) {
    OvikTweenButton* live = button.Get();
    // Applies one complete look, so nothing of the previous state is left over in these parts. The
    // flags are, in order: warning sign, grey button, ban mark, name moved for a mark, collider
    // on.
    auto look = [&](bool warning, bool grey, bool banMark, bool marked, bool tappable) {
        SetActive(Warning.Get(), warning);
        if (live) live->GrayScale(grey);
        SetActive(Ban.Get(), banMark);
        if (pf::ui::Label* label = mapName.Get())
            label->gameObject()->transform()->SetLocalPosition(plate.NamePosition(marked));
        if (pf::PolygonCollider2D* collider = mapCollider.Get()) collider->SetEnabled(tappable);
    };
    // Becomes true when the state picks the colour itself; normalColor then takes it even while
    // the area is selected. Otherwise a selected area's current colour is only the selection tint
    // and must not be stored.
    bool colourSet = false;
    switch (status) {
    case FieldStatus::Normal: look(false, false, false, false, true); break;
    case FieldStatus::Ban:
        // No banned area can be tapped, but only a permanent ban gets the mark, the shifted name
        // and the dark tint; a temporary one is just grey.
        look(false, true, isForeverRestriction, isForeverRestriction, false);
        if (live) live->set_color(pf::Color::FromColor32(isForeverRestriction ? kForeverBan : kWhite));
        colourSet = true;
        break;
    // An area about to be banned carries the warning sign but can still be chosen.
    case FieldStatus::PreBan: look(true, false, false, true, true); break;
    default: break;
    }
    // The selection colour is not the area's own: keep the one from before.
    if (live && (colourSet || !isSelected)) normalColor = live->color();
}

void FieldSkillPanelField::SetSelected(bool selected) {
    isSelected = selected;
    // Deselecting restores normalColor, so calling it on an area that was not selected changes
    // nothing visible.
    if (OvikTweenButton* live = button.Get())
        live->set_color(selected ? pf::Color::FromColor32(selected_color) : normalColor);
}

// ---- the map ----

void FieldSkillPanelMinimap::BuildTemplate(pf::SceneObject& root) {
    // Both maps hang under the anchor and slide with it. The selection icon is a child of the root
    // instead, so moving the anchor does not carry it along.
    pf::SceneObject* center = UiChild(root, "Anchor");
    pf::SceneObject* all = UiChild(*center, "MapAll");
    BuildMap(*UiChild(*all, "Tarsel"), MapType::TARSEL);
    BuildMap(*UiChild(*all, "Seoul"), MapType::SEOUL);
    pf::SceneObject* icon = UiChild(root, "SelectIcon");
    icon->AddComponent<pf::ui::Sprite>();
    icon->SetActive(false);
    root.AddComponent<FieldSkillPanelMinimap>();
}

void FieldSkillPanelMinimap::Awake() { Prepare(); }

void FieldSkillPanelMinimap::Prepare() {
    FindParts();
    Ingame* session = Ingame::inst();
    // An empty `fields` means OnInit has not run yet. Without a game the map type is unknown, so
    // the call does nothing more and can be repeated later.
    if (!fields && session && session->game) OnInit();
}

void FieldSkillPanelMinimap::FindParts() {
    if (partsFound) return;
    // Set before the lookups and whatever they find, so a missing child is not searched for again;
    // users of these references check them for null.
    partsFound = true;
    anchor = pf::Ref<pf::Transform>(transform()->Find("Anchor"));
    selectIcon = dw::parts::At<pf::ui::Sprite>(transform(), "SelectIcon");
    if (!robotSubPanel) robotSubPanel = pf::Ref<RobotSubPanel>(GetComponentInParent<RobotSubPanel>(true));
}

void FieldSkillPanelMinimap::OnInit() {
    FindParts();
    currentTargetFieldType = 0;
    Ingame* session = Ingame::inst();
    const bool team = session && session->game && static_cast<int>(session->game->GetMapType()) == kTeamMapType;
    pf::Transform* center = anchor.Get();
    mapTrasform = pf::Ref<pf::Transform>(center ? center->Find(team ? "MapAll/Seoul" : "MapAll/Tarsel") : nullptr);
    // Given a value before the map is checked: even when the map is missing, `fields` counts as
    // initialised, and neither Prepare nor UpdateField runs OnInit again.
    fields.emplace();
    pf::Transform* map = mapTrasform.Get();
    if (!map) {
        ZuLogger::LogError(std::string("[FieldSkillPanelMinimap.OnInit] no map ") + (team ? "MapAll/Seoul" : "MapAll/Tarsel"));
        return;
    }
    map->gameObject()->SetActive(true);
    for (FieldSkillPanelField* field : map->gameObject()->GetComponentsInChildren<FieldSkillPanelField>(true)) {
        // Called directly because a button that has not woken yet would still have no `button`
        // reference for the tap below.
        field->Init();
        fields->emplace_back(field);
        if (OvikTweenButton* tap = field->button.Get()) {
            pf::Ref<ButtonProperty> property(field->GetComponent<ButtonProperty>());
            // The property is looked up through its reference at tap time, so a tap whose property
            // is gone selects nothing.
            tap->SetClickCallback(pf::ui::EventDelegate([this, property] {
                if (const ButtonProperty* live = property.Get()) SelectMap(*live);
            }));
        }
    }
}

// Drops references whose object is gone and gives an empty list before OnInit, so callers can loop
// without checks of their own.
std::vector<FieldSkillPanelField*> FieldSkillPanelMinimap::Fields() const {
    std::vector<FieldSkillPanelField*> live;
    if (!fields) return live;
    for (const pf::Ref<FieldSkillPanelField>& field : *fields)
        if (FieldSkillPanelField* f = field.Get()) live.push_back(f);
    return live;
}

FieldSkillPanelField* FieldSkillPanelMinimap::Field(int fieldType) const {
    for (FieldSkillPanelField* field : Fields())
        if (field->FieldType() == fieldType) return field;
    return nullptr;
}

void FieldSkillPanelMinimap::UpdateField() {
    if (!fields) {
        ZuLogger::LogError("[FieldSkillPanelMinimap.UpdateField] fields is Null");
        OnInit();
    }
    Ingame* session = Ingame::inst();
    const PlayerContext* player = session ? session->player.get() : nullptr;
    const FieldTypeData* row = player ? player->CurrentfieldData() : nullptr;
    // No session, player or area row all end here: every button is hidden, and the anchor and the
    // remembered area stay as they were.
    if (!row) {
        for (FieldSkillPanelField* field : Fields()) field->gameObject()->SetActive(false);
        return;
    }
    const std::vector<std::int32_t>& nearField = row->nearField;
    // The anchor moves only when the player's area differs from the remembered one; OnInit resets
    // that to 0 so that the next update centres afresh.
    if (player->currentFieldType != currentTargetFieldType) {
        currentTargetFieldType = row->code;
        if (pf::Transform* center = anchor.Get())
            center->SetLocalPosition(pf::Vector3(row->SkillPanelPositionX, row->SkillPanelPositionY, 0.f));
    }
    // A row was found, so session and player are known to exist here; only the game still needs a
    // check.
    const GameContext* game = session->game.get();
    auto wanted = [&](int code) {
        // With the player in area 4 and neighbours 3 and 5, buttons 3, 4 and 5 are shown and the
        // rest hidden.
        return code == currentTargetFieldType || std::find(nearField.begin(), nearField.end(), code) != nearField.end();
    };
    for (FieldSkillPanelField* field : Fields()) {
        const int code = field->FieldType();
        const bool shown = wanted(code);
        field->gameObject()->SetActive(shown);
        const Duskwarden::Model::MiniMapData* data = game ? game->fieldInformation.GetFieldData(code) : nullptr;
        // Hidden buttons receive their state too, so they already look right when they come into
        // view. A missing state is worth a warning only for a shown button.
        if (data) {
            field->SetFieldObject(*data);
        } else if (shown) {
            ZuLogger::LogWarning("[FieldSkillPanelMinimap.UpdateField] no state for area " + std::to_string(code));
        }
    }
    // The reverse check: a neighbour named by the table may have no button on this map, which the
    // loop over the buttons cannot notice.
    for (int code : nearField)
        if (!Field(code))
            ZuLogger::LogWarning("[FieldSkillPanelMinimap.UpdateField] no button for area " + std::to_string(code));
}

void FieldSkillPanelMinimap::SelectMap(const ButtonProperty& property) {
    FieldSkillPanelField* chosen = Field(property.optionNumber);
    if (!chosen) {
        ZuLogger::LogWarning("[FieldSkillPanelMinimap.SelectMap] no area " + std::to_string(property.optionNumber));
        return;
    }
    // A single pass selects the chosen area and deselects all others, so at most one keeps the
    // selection colour.
    for (FieldSkillPanelField* field : Fields()) field->SetSelected(field == chosen);
    SetActiveSelectIcon(true);
    if (pf::ui::Sprite* icon = selectIcon.Get()) {
        pf::Transform* at = icon->gameObject()->transform();
        const pf::Vector2 to = chosen->IconTransform();
        // Only x and y follow the area; the icon keeps its own z.
        at->SetPosition(pf::Vector3(to.x, to.y, at->Position().z));
    }
    // The owner hears of the choice last, once buttons and icon already show it. Without an owner
    // the tap changes only the display.
    if (RobotSubPanel* owner = robotSubPanel.Get()) owner->SelectField(chosen->FieldType());
}

// Clears the display only; the owner is not told that the choice is gone.
void FieldSkillPanelMinimap::Reset() {
    SetActiveSelectIcon(false);
    ResetSelected();
}

void FieldSkillPanelMinimap::ResetSelected() {
    for (FieldSkillPanelField* field : Fields()) field->SetSelected(false);
}

void FieldSkillPanelMinimap::SetActiveSelectIcon(bool active) {
    // May be called before this object has woken, so the parts are looked up here as well; once
    // found, the call costs nothing.
    FindParts();
    if (pf::ui::Sprite* icon = selectIcon.Get()) SetActive(icon->gameObject(), active);
}

void FieldSkillPanelMinimap::SetIcon(const std::string& spriteName) {
    FindParts();
    // Changes the picture only; whether the icon is shown stays with SetActiveSelectIcon.
    if (pf::ui::Sprite* icon = selectIcon.Get()) icon->SetSpriteName(spriteName);
}
