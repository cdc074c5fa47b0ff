/*
 * Draws the areas of the expedition map and turns a press on one into an event for the scene.
 * ZuUIP_MapUI collects the items and initializes each, which finds its parts, takes its field from
 * its object name and starts out restricted. After that, OnFieldOpen reads the field's record from
 * the run and goes on to OnFieldComplete or OnFieldIcon, while Set_ExploreRate can complete an
 * area later. The polygon collider carries the pressable state; without one, restricting, opening
 * and completing log an error and change nothing.
 */
#include "expedition/explore/map/ZuUIP_MapUI.h"

#include <charconv>

#include "core/log/ZuLogger.h"
#include "core/sound/SoundModelTypes.h"
#include "core/text/LocalizationDB.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/tables/ExpeditionData.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

// An area's field is this base plus its number, so the object named "11" stands for field 211.
constexpr std::int32_t kMapAreaFieldBase = 200;
constexpr std::int32_t kMapAreaCount = 22;

// "1" to "22" exactly: a sign, spaces or trailing text name no area.
std::optional<std::int32_t> MapAreaNumber(const std::string& name) {
    std::int32_t number = 0;
    const char* end = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(name.data(), end, number);
    // The empty test comes first because front() needs a character. "5a" fails as parsing stops
    // before the end, "07" for its leading zero; "-3" does parse, and is refused by the range
    // check below.
    if (name.empty() || ec != std::errc() || ptr != end || name.front() == '0') return std::nullopt;
    if (number < 1 || number > kMapAreaCount) return std::nullopt;
    return number;
}

pf::Color MapWhite() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

} // namespace

// ---- InfoUI ----

ZuUIP_MapItemUI::InfoUI::InfoUI(pf::SceneObject* object) : object(object) {
    if (!object) return;
    label_Name = pf::Ref<pf::ui::Label>(
        ZuUIComponent::FindComponent<pf::ui::Label>(object->transform(), "Label_MapName", true));
    label_Rate = pf::Ref<pf::ui::Label>(
        ZuUIComponent::FindComponent<pf::ui::Label>(object->transform(), "Label_ExploreRate", true));
}

void ZuUIP_MapItemUI::InfoUI::Show(const std::string& name, float rate) {
    ZuUIComponent::SetLabel(label_Name.Get(), name);
    SetRate(rate);
    ZuUIComponent::SetActive(object.Get(), true);
}

void ZuUIP_MapItemUI::InfoUI::Hide() {
    ZuUIComponent::SetLabel(label_Name.Get(), "");
    ZuUIComponent::SetLabel(label_Rate.Get(), "");
    ZuUIComponent::SetActive(object.Get(), false);
}

void ZuUIP_MapItemUI::InfoUI::SetRate(float rate) {
    ZuUIComponent::SetLabel(label_Rate.Get(), pf::Format("{0:P0}", rate));
}

std::string ZuUIP_MapItemUI::InfoUI::fieldName() const { return label_Name ? label_Name->Text() : std::string(); }

// ---- ZuUIP_MapItemUI ----

void ZuUIP_MapItemUI::Initialize() {
    pf::SceneObject* go = gameObject();
    sprite_Img = pf::Ref<pf::ui::Sprite>(go->GetComponent<pf::ui::Sprite>());
    collider = pf::Ref<pf::PolygonCollider2D>(go->GetComponent<pf::PolygonCollider2D>());
    touchBox = pf::Ref<pf::BoxCollider>(go->GetComponent<pf::BoxCollider>());
    sprite_Clear = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(transform(), "Sprite_Clear", true));
    table_Icon = pf::Ref<pf::ui::Table>(FindComponent<pf::ui::Table>(transform(), "Table_Icon", true));
    if (table_Icon) {
        sprite_Special = pf::Ref<pf::ui::Sprite>(
            FindComponent<pf::ui::Sprite>(table_Icon->transform(), "Sprite_Special", true));
        sprite_Path = pf::Ref<pf::ui::Sprite>(
            FindComponent<pf::ui::Sprite>(table_Icon->transform(), "Sprite_Path", true));
    }
    SetActive(table_Icon.Get(), false);
    SetActive(sprite_Clear.Get(), false);

    uiInfo = InfoUI(FindChildObject(transform(), "OpenInfo"));
    uiInfo.SetRate(0.0f);
    ZuUIComponent::SetActive(uiInfo.gameObject(), false);

    pf::Ref<ZuUIP_MapItemUI> self(this);
    // Goes through the virtual SelectField, so a derived item's override also handles the click.
    // The handler tests its Ref before using it.
    ZuUIButton::EventClick(go, [self] {
        if (self) self->SelectField();
    });

    // A name that is no area number leaves p_FieldType alone, so a field given earlier through
    // SetField is kept.
    if (const std::optional<std::int32_t> number = MapAreaNumber(go->Name())) p_FieldType = kMapAreaFieldBase + *number;
    OnFieldRestrict();
}

void ZuUIP_MapItemUI::SelectField() {
    // The field travels boxed as Model::FieldType, not as a plain integer.
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::EXPEDITION_SELECT_FIELD, ZuE_OBJECT_ID::SCENE_UI,
                            ZuE_OBJECT_ID::SCENE, {pf::Box(static_cast<Model::FieldType>(p_FieldType))});
}

pf::PolygonCollider2D* ZuUIP_MapItemUI::ColliderOrLog() const {
    pf::PolygonCollider2D* shape = collider.Get();
    if (!shape) ZuLogger::LogError(pf::Format("Failed to get collider. FieldType[ {0} ]", p_FieldType));
    return shape;
}

void ZuUIP_MapItemUI::SetPressable(pf::PolygonCollider2D& shape, bool pressable) {
    shape.SetEnabled(pressable);
    if (pf::BoxCollider* box = touchBox.Get()) box->SetEnabled(pressable);
}

void ZuUIP_MapItemUI::OnFieldRestrict() {
    pf::PolygonCollider2D* shape = ColliderOrLog();
    if (!shape) return;
    isOpen = false;
    SetPressable(*shape, false);
    // The fade is given white as its start, whatever colour the area had, so restricting an
    // already grey area plays it again.
    Play_TweenColor(MapWhite(), COLOR_RESTRICT(), TWEEN_SECONDS);
    uiInfo.Hide();
    SetActive(table_Icon.Get(), false);
    SetActive(sprite_Clear.Get(), false);
}

void ZuUIP_MapItemUI::OnFieldOpen() {
    pf::PolygonCollider2D* shape = ColliderOrLog();
    if (!shape) return;
    // Set before the record is looked up: if the run or its record is missing, the area still
    // counts as open and pressable, but its name, rate and marker are not updated.
    isOpen = true;
    Play_TweenColor(COLOR_RESTRICT(), MapWhite(), TWEEN_SECONDS);
    SetPressable(*shape, true);
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const ExpeditionData* record = run ? run->GetField(p_FieldType) : nullptr;
    if (!record) {
        ZuLogger::LogError(pf::Format("ExpeditionData is null. FieldType[{0}]", p_FieldType));
        return;
    }
    const float rate = record->p_ExpeditionRate();
    exploreRate = rate;
    uiInfo.Show(LocalizationDB::FieldName(static_cast<Model::FieldType>(record->fieldType)), rate);
    // At a rate of 1.0 OnFieldComplete takes back part of what was just drawn: the press is
    // disabled and the name and rate are hidden. At 0.99 the area stays pressable and gets its
    // marker.
    if (rate >= 1.0f)
        OnFieldComplete();
    else
        OnFieldIcon();
}

// Leaves isOpen as it was, so an area completed through OnFieldOpen still reports itself open
// although it takes no press.
void ZuUIP_MapItemUI::OnFieldComplete() {
    pf::PolygonCollider2D* shape = ColliderOrLog();
    if (!shape) return;
    SetPressable(*shape, false);
    Play_TweenColor(MapWhite(), COLOR_COMPLETE(), TWEEN_SECONDS);
    uiInfo.Hide();
    SetActive(table_Icon.Get(), false);
    SetActive(sprite_Clear.Get(), true);
}

void ZuUIP_MapItemUI::OnFieldIcon() {
    pf::ui::Table* row = table_Icon.Get();
    if (!row) return;
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const ExpeditionData* record = run ? run->GetField(p_FieldType) : nullptr;
    // No run, no record or no districts all mean there is nothing to mark, so the whole row is
    // hidden.
    if (!record || record->p_Districts.empty()) {
        SetActive(row, false);
        return;
    }
    SetActive(row, true);
    // Both markers are hidden first, so that one from an earlier draw does not linger when the
    // districts have changed.
    SetActive(sprite_Path.Get(), false);
    SetActive(sprite_Special.Get(), false);
    bool hasPath = false;
    bool hasSpecial = false;
    // Gathers both flags over all districts before choosing, so their order does not matter:
    // SPECIAL followed by PATH still shows the path marker. With neither, the row is active but
    // holds no visible marker.
    for (const ExpeditionAreaData& district : record->p_Districts) {
        hasPath = hasPath || district.districtType == ZuE_AREA_FIELD_TYPE::PATH;
        hasSpecial = hasSpecial || district.districtType == ZuE_AREA_FIELD_TYPE::SPECIAL;
    }
    // A path outranks a special district: the row never shows both.
    if (hasPath)
        SetActive(sprite_Path.Get(), true);
    else if (hasSpecial)
        SetActive(sprite_Special.Get(), true);
    // Laid out last, once it is settled which marker is visible.
    row->Reposition();
}

void ZuUIP_MapItemUI::Set_ExploreRate(float rate) {
    exploreRate = rate;
    uiInfo.SetRate(rate);
    // Works in one direction only: reaching 1.0 completes the area, but a later 0.5 changes just
    // the stored rate and its label, not the clear mark, the colour or the disabled press.
    if (rate >= 1.0f) OnFieldComplete();
}

void ZuUIP_MapItemUI::Play_TweenColor(pf::Color from, pf::Color to, float seconds) {
    pf::ui::TweenColor* tween = pf::ui::TweenColor::Begin(gameObject(), seconds, to);
    if (!tween) return;
    // Replaces the tween's starting colour, so the fade runs between the two given colours and not
    // from the one the widget has now.
    tween->from = from;
    tween->to = to;
    tween->animationCurve = pf::AnimationCurve::EaseInOut(0.0f, 0.0f, TWEEN_SECONDS, 1.0f);
}

std::string ZuUIP_MapItemUI::p_FieldSpriteName() const { return sprite_Img ? sprite_Img->SpriteName() : std::string(); }

std::optional<std::string> ZuUIP_MapItemUI::p_FieldName() const {
    // No value means the item has no "OpenInfo" object; an empty string means it has one but shows
    // no name, as after Hide.
    if (!uiInfo.gameObject()) return std::nullopt;
    return uiInfo.fieldName();
}

// Asks only the polygon shape; SetPressable switches the touch box together with it.
bool ZuUIP_MapItemUI::p_isPressable() const { return collider && collider->Enabled(); }
pf::SceneObject* ZuUIP_MapItemUI::p_clearMark() const { return sprite_Clear ? sprite_Clear->gameObject() : nullptr; }
pf::SceneObject* ZuUIP_MapItemUI::p_markerRow() const { return table_Icon ? table_Icon->gameObject() : nullptr; }
pf::SceneObject* ZuUIP_MapItemUI::p_pathMarker() const { return sprite_Path ? sprite_Path->gameObject() : nullptr; }
pf::SceneObject* ZuUIP_MapItemUI::p_specialMarker() const {
    return sprite_Special ? sprite_Special->gameObject() : nullptr;
}

// ---- ZuUIP_MapUI ----

void ZuUIP_MapUI::Initialize() {
    // Emptied first, so that initializing again does not list the items twice.
    _listMapItem.clear();
    for (ZuUIP_MapItemUI* item : gameObject()->GetComponentsInChildren<ZuUIP_MapItemUI>(true)) {
        item->Initialize();
        _listMapItem.emplace_back(item);
    }
}

ZuUIP_MapItemUI* ZuUIP_MapUI::GetFieldByType(std::int32_t fieldType) const {
    for (const pf::Ref<ZuUIP_MapItemUI>& item : _listMapItem)
        if (item && item->p_FieldType == fieldType) return item.Get();
    return nullptr;
}

} // namespace Duskwarden::PvE
