/*
 * Binds labels and sprites to a unit's weapon mastery, as a rank box for one table row and as a
 * tooltip with a line for each mastery kind. In both, BuildTemplate creates the named children,
 * Init finds them by the same names and must run before SetData, which writes the values. The
 * tooltip's lines sit in a map keyed by mastery kind, so refreshing it is one pass over that map.
 * Showing and closing the tooltip touch its active state alone, not its contents.
 */
#include "expedition/screens/team/ZuUIP_TeamUI_InfoPopup_Mastery.h"

#include <cstdint>
#include <string>

#include "core/text/LocalizationDB.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

// ---- rank box ----

void ZuUIP_TeamUI_InfoPopup_MasteryRank::BuildTemplate(pf::SceneObject& root) {
    pf::CreateChild(root, "Sprite_Rank", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "Label_BasicATK", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Label_HitRate", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
}

void ZuUIP_TeamUI_InfoPopup_MasteryRank::Init(const pf::Transform* root) {
    _rankSprite = pf::Ref<pf::ui::Sprite>(ZuUIComponent::FindComponent<pf::ui::Sprite>(root, "Sprite_Rank", true));
    _basicATKLabel = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(root, "Label_BasicATK", true));
    _hitRateLabel = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(root, "Label_HitRate", true));
}

void ZuUIP_TeamUI_InfoPopup_MasteryRank::SetData(const ExpeditionMasteryData* row) {
    if (!row) {
        Clear();
        return;
    }
    ZuUIComponent::SetSprite(_rankSprite.Get(), Zu_MasteryRankTypeExtention::GetMainRankSprName(row->masteryGrade),
                             false);
    // Single-precision arithmetic, written in the float's default text form.
    const float basicAttack = (row->attackRatio + 1.f) * 100.f;
    // The two ratios are scaled differently. attackRatio is a bonus on top of 1, so 0.25 reads
    // 125%, while hitRatio is taken as it is, so 0.25 reads 25%.
    const float hitRate = row->hitRatio * 100.f;
    ZuUIComponent::SetLabel(_basicATKLabel.Get(), pf::Format("{0} {1}%", LocalizationDB::Dynamic("기본공격력"), basicAttack));
    ZuUIComponent::SetLabel(_hitRateLabel.Get(), pf::Format("{0} {1}%", LocalizationDB::Dynamic("명중률"), hitRate));
}

void ZuUIP_TeamUI_InfoPopup_MasteryRank::Clear() {
    ZuUIComponent::SetSprite(_rankSprite.Get(), Zu_MasteryRankTypeExtention::GetMainRankSprName(ZuE_MASTERY_RANK_TYPE::F),
                             false);
    ZuUIComponent::SetLabel(_basicATKLabel.Get(), std::string());
    ZuUIComponent::SetLabel(_hitRateLabel.Get(), std::string());
}

// ---- tooltip ----

void ZuUIP_TeamUI_InfoPopup_MasteryToolTip::ZuUIP_TeamUI_InfoPopup_MasteryToolTip_Item::Init(const pf::Transform* root,
                                                                                            ZuE_MASTERY_TYPE type) {
    // Kept because SetData later asks the character for its rank in this kind. The kind's name
    // does not depend on the character, so it is written once here, and SetData only recolours it.
    _type = type;
    _typeLabel = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(root, "Label_Type", true));
    _statLabel = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(root, "Label_Stat", true));
    ZuUIComponent::SetLabel(_typeLabel.Get(), ZuPvE_MasteryTypeExtension::GetName(type));
}

void ZuUIP_TeamUI_InfoPopup_MasteryToolTip::ZuUIP_TeamUI_InfoPopup_MasteryToolTip_Item::SetData(
    const ZuPvECharacter& character, bool isCurrent) {
    // CURRENT_COLOR is held as bytes from 0 to 255 and OTHER_COLOR as floats, so the first needs
    // converting before both can share one variable.
    const pf::Color color = isCurrent ? pf::Color::FromColor32(CURRENT_COLOR) : OTHER_COLOR;
    ZuUIComponent::SetColor(_typeLabel.Get(), color);
    ZuUIComponent::SetColor(_statLabel.Get(), color);
    ZuUIComponent::SetLabel(_statLabel.Get(), Zu_MasteryRankTypeExtention::GetName(character.GetMasteryRank(_type)));
}

void ZuUIP_TeamUI_InfoPopup_MasteryToolTip::BuildTemplate(pf::SceneObject& parent) {
    pf::SceneObject* tooltip = pf::CreateChild(parent, "MasteryToolTip", pf::TemplateRoot::UI);
    // The count must agree with masteryTypeList, which Init walks with the same name format: k = 1
    // makes "Mastery_01" and k = 7 makes "Mastery_07".
    for (std::int32_t k = 1; k <= 7; ++k) {
        pf::SceneObject* line = pf::CreateChild(*tooltip, pf::Format("Mastery_{0:00}", k), pf::TemplateRoot::UI);
        pf::CreateChild(*line, "Label_Type", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        pf::CreateChild(*line, "Label_Stat", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    }
    // Starts hidden; Show turns it on.
    tooltip->SetActive(false);
}

void ZuUIP_TeamUI_InfoPopup_MasteryToolTip::Init(const pf::Transform* root) {
    obj = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(root, "MasteryToolTip"));
    // Emptied before the null test, so a repeated Init keeps no lines from an earlier root. When
    // the tooltip is not found the map stays empty, SetData has nothing to write and IsShowing
    // returns false.
    _itemDic.clear();
    if (!obj) return;
    for (std::size_t i = 0; i < masteryTypeList.size(); ++i) {
        // List positions count from 0 and line names from 1, so PUNCH at index 0 gets "Mastery_01"
        // and STAB at index 6 gets "Mastery_07".
        const std::string name = pf::Format("Mastery_{0:00}", static_cast<std::int32_t>(i + 1));
        pf::SceneObject* line = ZuUIComponent::FindChildObject(obj->transform(), name);
        // Skipped before the map is touched, since operator[] below would create an entry even for
        // a line that does not exist.
        if (!line) continue;
        _itemDic[masteryTypeList[i]].Init(line->transform(), masteryTypeList[i]);
    }
}

void ZuUIP_TeamUI_InfoPopup_MasteryToolTip::SetData(const ZuPvECharacter& character) {
    const ZuE_MASTERY_TYPE current = character.GetCurMasteryType();
    // Both colours are set on each refresh, so when the unit changes its weapon kind the line that
    // was highlighted goes back to the plain colour.
    for (auto& [type, line] : _itemDic) line.SetData(character, type == current);
}

void ZuUIP_TeamUI_InfoPopup_MasteryToolTip::Show() { ZuUIComponent::SetActive(obj.Get(), true); }

void ZuUIP_TeamUI_InfoPopup_MasteryToolTip::Close() { ZuUIComponent::SetActive(obj.Get(), false); }

bool ZuUIP_TeamUI_InfoPopup_MasteryToolTip::IsShowing() const {
    const pf::SceneObject* tooltip = obj.Get();
    return tooltip && tooltip->ActiveInHierarchy();
}

} // namespace Duskwarden::PvE
