/*
 * Keeps the effect icons of one area, looking for an icon in a fixed order: one with the same
 * skill, then a free one, then a new one. Only a new icon takes an offset from GetIndex.
 */
#include "features/spectator/model/MapFieldStatusEffect.h"

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "data/tables/GameDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"

const std::vector<pf::Vector3> MapFieldStatusEffect::PositionList = {pf::Vector3(-20, 0, 0), pf::Vector3(0, -20, 0),
                                                                     pf::Vector3(20, 0, 0), pf::Vector3(0, 20, 0)};

// Successive calls give 0, 1, 2, 3, 0, 0, 1: the wrapping call returns 0 without advancing idx.
int MapFieldStatusEffect::GetIndex() {
    if (idx < static_cast<int>(PositionList.size())) return idx++;
    idx = 0;
    return 0;
}

void MapFieldStatusEffect::AddIcon(std::int32_t skillId, float seconds, std::function<void()> callback) {
    const SkillDB* skills = GameDB::skill();
    const SkillData* row = skills ? skills->Find(skillId) : nullptr;
    if (!row) return;
    for (const auto& icon : icons) {
        if (icon->Id() != skillId) continue;
        // Only the time changes; the icon keeps its earlier callback and the one passed now is
        // dropped.
        icon->UpdateTime(seconds);
        return;
    }
    for (const auto& icon : icons) {
        if (!icon->Free()) continue;
        icon->Init(skillId, row->GetFieldEffectIcon(), seconds, idx + depth, std::move(callback));
        return;
    }
    pf::SceneObject* object = pf::CreateChild(*gameObject(), "FieldStatusIcon", pf::TemplateRoot::UI);
    object->transform()->SetLocalScale(pf::Vector3(1, 1, 1));
    object->transform()->SetLocalPosition(PositionList[static_cast<std::size_t>(GetIndex())]);
    auto* sprite = object->AddComponent<pf::ui::Sprite>();
    auto* resources = dw::RoleOf<dw::CoreResources>();
    auto icon = std::make_unique<Duskwarden::Model::FieldStatusIcon>(
        resources ? resources->LoadAtlas("EffectTotal") : nullptr, sprite);
    // GetIndex has already moved idx on, so the first icon sits at offset 0 with depth 201, and
    // the fifth, after the wrap, gets 200.
    icon->Init(skillId, row->GetFieldEffectIcon(), seconds, idx + depth, std::move(callback));
    icons.push_back(std::move(icon));
}
