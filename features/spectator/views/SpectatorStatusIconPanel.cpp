/*
 * Shows status effects, wounds and area effects as icons in one sorted grid. Each icon is a copy
 * of the hidden template made by CreateIcon and is tracked in one of three containers: statuses by
 * key, wounds by wound type, and _felidSkill as a plain list. Taking an icon away needs two steps,
 * its entry out of the container and RemoveIcon for the object. Adding and removing both reserve a
 * later grid layout. ChangeField rebuilds the area icons from the records of the detail view's
 * effect layer.
 */
#include "features/spectator/views/SpectatorStatusIconPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/text/LocalizationDB.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/records/ZuAtlasType.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/model/PlayerSkillContext.h"
#include "features/spectator/model/SpectatorContext.h"
#include "features/spectator/model/SpectatorPlayerInformation.h"
#include "features/spectator/views/SpectateDetailCenterUI.h"
#include "features/spectator/views/SpectatorDetailPanel.h"
#include "features/spectator/views/SpectatorFieldEffect.h"
#include "features/spectator/views/SpectatorViewResources.h"
#include "features/spectator/views/Spectator_StatusIcon.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/EnumTable.h"
#include "platform/ui/Widget.h"
#include "ui/studio/OvikSprite.h"

using Duskwarden::Model::SkillColor;
using Duskwarden::Model::SkillColorExtension;
using Duskwarden::Model::SkillHolder;
using Duskwarden::Model::SkillType;
using Duskwarden::Model::WoundType;
using Duskwarden::Model::WoundTypeExtension;

namespace {
pf::ui::Atlas* SpectatorStatusIconAtlas() {
    return spectator_views::LoadKitAtlas(PfEnumTable(ZuE_ATLAS_TYPE::StatusIcons).ToString(ZuE_ATLAS_TYPE::StatusIcons));
}

const SkillData* SpectatorStatusIconRow(std::int32_t id) {
    const SkillDB* skills = GameDB::skill();
    return skills ? skills->Find(id) : nullptr;
}
} // namespace

// ---- the grid ----

std::unique_ptr<pf::Component> SpectateStatusIconGrid::CloneComponent() const {
    return std::make_unique<SpectateStatusIconGrid>(*this);
}

// Pairs compare by group first and by creation index second, so an icon of group 1 with index 9
// comes before one of group 2 with index 3. Children without an icon get the key 0, 0 and keep
// their order among themselves, because the sort is stable.
void SpectateStatusIconGrid::Sort(std::vector<pf::Transform*>& list) {
    const auto key = [](pf::Transform* t) {
        const Spectator_StatusIcon* icon = t->gameObject()->GetComponent<Spectator_StatusIcon>();
        return icon ? std::pair{icon->sortingGroup, icon->iconIndex} : std::pair{0, 0};
    };
    std::stable_sort(list.begin(), list.end(), [&key](pf::Transform* a, pf::Transform* b) { return key(a) < key(b); });
}

// ---- the panel ----

void SpectatorStatusIconPanel::BuildTemplate(pf::SceneObject& root) {
    // Awake finds the children by the names Grid and Template, so the strings must match there.
    // The template is a sibling of the grid, not a child of it, and so is not one of the grid's
    // icons.
    root.AddComponent<pf::ui::Widget>();
    pf::SceneObject* gridObject = pf::CreateChild(root, "Grid", pf::TemplateRoot::UI);
    auto* made = gridObject->AddComponent<SpectateStatusIconGrid>();
    made->sorting = pf::ui::Grid::Sorting::Custom;
    made->maxPerLine = 6;
    made->cellWidth = 50;
    made->cellHeight = 50;
    // Hidden before its parts wake: an icon's tooltip is added when it
    // wakes, on each copy, never on the template the copies are made from.
    pf::SceneObject* icon = pf::CreateChild(root, "Template", pf::TemplateRoot::UI);
    icon->SetActive(false);
    Spectator_StatusIcon::BuildTemplate(*icon);
    root.AddComponent<SpectatorStatusIconPanel>();
}

void SpectatorStatusIconPanel::Awake() {
    if (!grid)
        if (pf::Transform* at = transform()->Find("Grid"))
            grid = pf::Ref<SpectateStatusIconGrid>(at->gameObject()->GetComponent<SpectateStatusIconGrid>());
    if (!templateIcon)
        if (pf::Transform* at = transform()->Find("Template")) templateIcon = pf::Ref<pf::SceneObject>(at->gameObject());
}

void SpectatorStatusIconPanel::OnEnable() {
    // Changes made while hidden reserved no layout.
    ReserveJob([this] {
        if (grid) grid->Reposition();
    });
    Spectator* spectator = Spectator::inst();
    if (const SpectatorPlayerInformation* followed = spectator ? spectator->context().current() : nullptr)
        ChangeField(followed->currentFieldType);
}

// The first match wins, so the order is the rule: a row held by an item lands in GROUP_ITEM even
// when it is also a buff, and a row that fits both the public list and the recovery test goes to
// GROUP_PUBLIC_FIELD.
int SpectatorStatusIconPanel::GetGroup(const SkillData& row) {
    if (row.holder == SkillHolder::ITEM) return GROUP_ITEM;
    if (row.skillType != SkillType::EFFECT) return GROUP_OTHER;
    if (row.IsBuffEffect()) return GROUP_BUFF;
    if (std::find(std::begin(PUBLIC_FIELD_EFFECT_LIST), std::end(PUBLIC_FIELD_EFFECT_LIST), row.skillId) !=
        std::end(PUBLIC_FIELD_EFFECT_LIST))
        return GROUP_PUBLIC_FIELD;
    if (row.IsRecoveryDeBuff()) return GROUP_RECOVERY;
    return GROUP_OTHER;
}

// Rebuilds the status and wound icons from nothing. Clear takes the area icons too, and those come
// back through ChangeField or AddFieldSkill, not from here.
void SpectatorStatusIconPanel::Reset(const std::vector<PlayerSkillContext*>& contexts,
                                     const std::vector<std::int32_t>& leaveOut, const std::vector<WoundType>& woundList) {
    Clear();
    for (const PlayerSkillContext* context : contexts)
        if (context && std::find(leaveOut.begin(), leaveOut.end(), context->data.skillId) == leaveOut.end())
            UpdateSkillStatus(context);
    for (const WoundType wound : woundList) AddWound(wound);
}

void SpectatorStatusIconPanel::Clear() {
    for (auto& [key, icon] : statuses) RemoveIcon(icon.Get());
    for (auto& [key, icon] : wounds) RemoveIcon(icon.Get());
    for (auto& icon : _felidSkill) RemoveIcon(icon.Get());
    statuses.clear();
    wounds.clear();
    _felidSkill.clear();
}

// Updates the icon of a skill or creates it on first sight, so repeated calls keep one icon per
// skill id. Recovery debuffs are turned away here, which also covers the contexts that Reset
// passes in.
void SpectatorStatusIconPanel::UpdateSkillStatus(const PlayerSkillContext* context) {
    if (!context || context->data.IsRecoveryDeBuff()) return;
    const SkillData& row = context->data;
    Spectator_StatusIcon* icon = StatusIcon(row.skillId);
    if (!icon) {
        icon = CreateIcon(GetGroup(row), row.GetFrameColor(), row);
        if (!icon) return;
        statuses[row.skillId] = pf::Ref<Spectator_StatusIcon>(icon);
    }
    // The last argument is true when either count is above zero: 0 of 3 gives true, 0 of 0 gives
    // false.
    icon->SetStack(context->stackCount, context->maxStackCount,
                   context->stackCount > 0 || context->maxStackCount > 0);
    // A time of zero starts nothing, and it does not stop a timer that an earlier update started.
    if (context->duration > 0) icon->StartDuration(context->duration, context->initialDuration);
    if (context->cooltime > 0) icon->StartCooltime(context->cooltime, context->initialCooltime);
}

void SpectatorStatusIconPanel::DeleteSkillStatus(std::int32_t skillId) {
    const auto found = statuses.find(skillId);
    if (found == statuses.end()) return;
    Spectator_StatusIcon* icon = found->second.Get();
    statuses.erase(found);
    RemoveIcon(icon);
}

void SpectatorStatusIconPanel::AddWound(WoundType wound) {
    if (wound == WoundType::NONE || WoundIcon(wound)) return;
    Spectator_StatusIcon* icon =
        CreateIcon(OvikSprite(SpectatorStatusIconAtlas(), WoundTypeExtension::GetIconSprite(wound)), GROUP_WOUND,
                   SkillColorExtension::GetColor(SkillColor::RED), WoundTypeExtension::GetName(wound),
                   WoundTypeExtension::GetDesc(wound));
    if (icon) wounds[wound] = pf::Ref<Spectator_StatusIcon>(icon);
}

// The list names the wounds to keep: with icons for A, B and C and a list of B, A and C go. An
// empty list removes them all. erase returns the next entry, which keeps the loop valid.
void SpectatorStatusIconPanel::RemoveWound(const std::vector<WoundType>& keep) {
    for (auto it = wounds.begin(); it != wounds.end();) {
        if (std::find(keep.begin(), keep.end(), it->first) != keep.end()) {
            ++it;
            continue;
        }
        RemoveIcon(it->second.Get());
        it = wounds.erase(it);
    }
}

// The weapon icon shares the statuses map with the skills, under the key banpa. It changes only
// when the weapon's state and the map disagree, so a second call with the same state does not add
// another icon.
void SpectatorStatusIconPanel::UpdateWeaponStatus(const Duskwarden::Model::Equipments& equipments) {
    const bool broken = equipments.IsWeaponAlmostBroken();
    if (broken && statuses.find(banpa) == statuses.end()) {
        Spectator_StatusIcon* icon =
            CreateIcon(OvikSprite(SpectatorStatusIconAtlas(), "S" + std::to_string(banpa)), GROUP_RECOVERY,
                       SkillColorExtension::GetColor(SkillColor::RED),
                       LocalizationDB::Dynamic("Status_Effect/Name/반파"),
                       LocalizationDB::Dynamic("Status_Effect/Desc/반파"));
        if (icon) statuses[banpa] = pf::Ref<Spectator_StatusIcon>(icon);
    } else if (!broken) {
        if (const auto found = statuses.find(banpa); found != statuses.end()) Remove(banpa, found->second.Get());
    }
}

void SpectatorStatusIconPanel::Remove(int key, Spectator_StatusIcon* icon) {
    statuses.erase(key);
    RemoveIcon(icon);
}

void SpectatorStatusIconPanel::ChangeField(std::int32_t fieldType) {
    for (auto& icon : _felidSkill) RemoveIcon(icon.Get());
    _felidSkill.clear();
    SpectatorFieldEffect* layer = SpectatorDetailPanel::FieldEffectLayer();
    if (!layer) return;
    for (const SpectatorFieldEffect::SpectatorFieldEffectStatus* record : layer->GetActiveFieldEffectList(fieldType)) {
        // The time left is measured on the layer's clock, not with GetRemainTime: a new record's
        // own clock is 0 until its first Update, which would make the result too long. Example: an
        // end at 70000 with the layer at 62500 leaves 7.5 seconds.
        const double left = record->p_isEnd() ? 0.0 : (record->endTime() - layer->totalPlayTime()) / 1000.0;
        StartRoutine(FieldIconRoutine(record->p_skillId(), static_cast<float>(left), record->p_maxTime()));
    }
}

void SpectatorStatusIconPanel::AddFieldSkill(std::int32_t skillId, float left, float full) {
    StartRoutine(FieldIconRoutine(skillId, left, full));
}

pf::Routine SpectatorStatusIconPanel::FieldIconRoutine(std::int32_t skillId, float left, float full) {
    co_await pf::NextFrame{};
    const SkillData* row = SpectatorStatusIconRow(skillId);
    // If the skill has status effects, the icon shows the first of them, not the skill.
    // RemoveFieldSkill relies on this, as it searches by status id.
    if (row && !row->statusEffects.empty()) row = SpectatorStatusIconRow(row->statusEffects.front());
    if (!row) co_return;
    Spectator_StatusIcon* icon = CreateIcon(GetGroup(*row), row->GetFrameColor(), *row);
    if (!icon) co_return;
    _felidSkill.emplace_back(icon);
    icon->StartDuration(left, full);
}

void SpectatorStatusIconPanel::RemoveFieldSkill(std::int32_t statusId) {
    const auto found = std::find_if(_felidSkill.begin(), _felidSkill.end(), [statusId](const auto& icon) {
        return icon && icon->p_skillId() == statusId;
    });
    if (found == _felidSkill.end()) return;
    Spectator_StatusIcon* icon = found->Get();
    _felidSkill.erase(found);
    RemoveIcon(icon);
}

Spectator_StatusIcon* SpectatorStatusIconPanel::CreateIcon(int group, pf::Color frameColor, const SkillData& row) {
    if (!templateIcon || !grid) return nullptr;
    pf::SceneObject* copy = pf::Instantiate(templateIcon.Get(), grid->gameObject());
    Spectator_StatusIcon* icon = copy ? copy->GetComponent<Spectator_StatusIcon>() : nullptr;
    if (!icon) {
        if (copy) pf::DestroyImmediate(copy);
        return nullptr;
    }
    // The template is hidden, so the copy has to be shown. This wakes its parts, the tooltip among
    // them, before Init fills them.
    copy->SetActive(true);
    // The growing index breaks ties in Sort: within a group, older icons stay ahead of newer ones.
    icon->Init(group, iconIndex++, frameColor, row);
    ReserveJob([this] {
        if (grid) grid->Reposition();
    });
    return icon;
}

// Serves icons that have no skill row, the wounds and the weapon state: the caller supplies
// picture, name and text. Creation, numbering and layout follow the same steps as in the other
// overload.
Spectator_StatusIcon* SpectatorStatusIconPanel::CreateIcon(const OvikSprite& sprite, int group, pf::Color frameColor,
                                                          const std::string& name, const std::string& desc) {
    if (!templateIcon || !grid) return nullptr;
    pf::SceneObject* copy = pf::Instantiate(templateIcon.Get(), grid->gameObject());
    Spectator_StatusIcon* icon = copy ? copy->GetComponent<Spectator_StatusIcon>() : nullptr;
    if (!icon) {
        if (copy) pf::DestroyImmediate(copy);
        return nullptr;
    }
    copy->SetActive(true);
    icon->Init(group, iconIndex++, frameColor, name, desc, sprite);
    ReserveJob([this] {
        if (grid) grid->Reposition();
    });
    return icon;
}

// The caller must take the icon out of its container, since this destroys only the object. Null is
// accepted, so an entry with an empty reference can be passed on.
void SpectatorStatusIconPanel::RemoveIcon(Spectator_StatusIcon* icon) {
    if (!icon) return;
    pf::Destroy(icon->gameObject());
    ReserveJob([this] {
        if (grid) grid->Reposition();
    });
}

void SpectatorStatusIconPanel::ReserveJob(std::function<void()> action) {
    // A hidden strip runs no routine; its next layout comes when it shows.
    if (!gameObject()->ActiveInHierarchy()) return;
    StartRoutine(ReserveJobRoutine(std::move(action)));
}

pf::Routine SpectatorStatusIconPanel::ReserveJobRoutine(std::function<void()> action) {
    // The job runs two fixed updates after it was reserved. The function is a by-value parameter,
    // so the coroutine holds its own; the one in ReserveJob is gone by then.
    co_await pf::WaitForFixedUpdate{};
    co_await pf::WaitForFixedUpdate{};
    if (action) action();
}

// ---- what the strip holds ----

Spectator_StatusIcon* SpectatorStatusIconPanel::StatusIcon(int key) const {
    // find is used so that asking for a key does not create an entry. Null means either no entry
    // or an entry with an empty reference.
    const auto found = statuses.find(key);
    return found == statuses.end() ? nullptr : found->second.Get();
}

Spectator_StatusIcon* SpectatorStatusIconPanel::WoundIcon(WoundType wound) const {
    const auto found = wounds.find(wound);
    return found == wounds.end() ? nullptr : found->second.Get();
}

std::vector<Spectator_StatusIcon*> SpectatorStatusIconPanel::FieldIcons() const {
    std::vector<Spectator_StatusIcon*> icons;
    for (const auto& icon : _felidSkill)
        if (icon) icons.push_back(icon.Get());
    return icons;
}

std::vector<Spectator_StatusIcon*> SpectatorStatusIconPanel::Icons() const {
    std::vector<Spectator_StatusIcon*> icons;
    // Reads the grid, not the containers, so status, wound and area icons come in one list, while
    // FieldIcons returns the area icons alone.
    if (!grid) return icons;
    for (pf::Transform* t : grid->GetChildList())
        if (auto* icon = t->gameObject()->GetComponent<Spectator_StatusIcon>()) icons.push_back(icon);
    return icons;
}
