#include "battle/panels/TeamPlayerViewEntries.h"

#include <algorithm>

#include "battle/panels/PanelParts.h"
#include "battle/session/panels/FilledBar.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/log/ZuLogger.h"
#include "data/model/ItemTypeExtension.h"
#include "data/records/VeteranGrade.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextureWidget.h"

namespace {
int LocalFieldType() {
    const Ingame* session = Ingame::inst();
    return session && session->player ? session->player->currentFieldType : 0;
}
} // namespace

// --- the shared parts ---

void TeamPlayerViewParent::BuildParts(pf::SceneObject& root) {
    pf::CreateChild(root, "Profile", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    for (const char* label : {"NickName", "Level", "TopMastery", "KillDeath"})
        pf::CreateChild(root, label, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "TagSlayer", pf::TemplateRoot::UI)->SetActive(false);
}

void TeamPlayerViewParent::Awake() {
    pf::Transform* root = gameObject()->transform();
    profile_ = dw::parts::At<pf::ui::TextureWidget>(root, "Profile");
    nickName_ = dw::parts::At<pf::ui::Label>(root, "NickName");
    level_ = dw::parts::At<pf::ui::Label>(root, "Level");
    topMastery_ = dw::parts::At<pf::ui::Label>(root, "TopMastery");
    tagSlayer_ = dw::parts::ObjectAt(root, "TagSlayer");
}

void TeamPlayerViewParent::Init(std::int32_t userNumber, const std::string& nickName, pf::Texture* profile,
                                int level, int weaponType, int veteranGrade, bool isSlayer) {
    userNickName_ = nickName;
    userNumber_ = userNumber;
    isDirty_ = true;
    if (pf::ui::Label* label = nickName_.Get()) label->SetText(pf::ui::Markup::EscapeSymbols(nickName));
    SetLevel(level);
    if (pf::ui::TextureWidget* picture = profile_.Get()) picture->SetMainTexture(profile);
    if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
    UpdateMastery(weaponType, veteranGrade);
    SetSlayer(isSlayer);
}

void TeamPlayerViewParent::SetLevel(int level) {
    if (pf::ui::Label* label = level_.Get()) label->SetText(pf::Format("Lv.{0}", std::max(level, 1)));
}

void TeamPlayerViewParent::UpdateMastery(int weaponType, int veteranGrade) {
    if (pf::ui::Label* label = topMastery_.Get())
        label->SetText(pf::Format("{0} {1}", Duskwarden::Model::WeaponTypeExtension::GetName(static_cast<Duskwarden::Model::ZuE_WEAPON_TYPE>(weaponType)),
                                  VeteranGradeExtension::GetName(static_cast<VeteranGrade>(veteranGrade))));
}

void TeamPlayerViewParent::SetSlayer(bool isOn) { dw::parts::SetActive(tagSlayer_, isOn); }

void TeamPlayerViewParent::Clear() {
    userNumber_ = 0;
    isDirty_ = false;
    userNickName_.clear();
    if (!gameObject()->ActiveSelf()) {
        ZuLogger::Log("[TeamPlayerViewParent.Clear] the entry is already hidden");
        return;
    }
    gameObject()->SetActive(false);
}

// --- the status entry ---

TeamPlayerStatusViewEntry* TeamPlayerStatusViewEntry::Build(pf::SceneObject& root) {
    BuildParts(root);
    pf::CreateChild(root, "FieldName", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    CreateFilledBar(root, "Hp");
    auto* entry = root.AddComponent<TeamPlayerStatusViewEntry>();
    root.SetActive(false);
    return entry;
}

void TeamPlayerStatusViewEntry::Awake() {
    TeamPlayerViewParent::Awake();
    pf::Transform* root = gameObject()->transform();
    fieldName_ = dw::parts::At<pf::ui::Label>(root, "FieldName");
    hp_ = dw::parts::At<pf::ui::ProgressBar>(root, "Hp");
}

void TeamPlayerStatusViewEntry::SetProfile(std::int32_t userNumber, const std::string& nickName, pf::Texture* profile,
                                           int level, int fieldType, int weaponType, int veteranGrade,
                                           float currentHP, float maxHP, bool isSlayer) {
    lastHP_ = currentHP;
    Init(userNumber, nickName, profile, level, weaponType, veteranGrade, isSlayer);
    UpdateStatus(currentHP, maxHP, level, fieldType, weaponType, veteranGrade);
}

void TeamPlayerStatusViewEntry::UpdateStatus(float currentHP, float maxHP, int level, int fieldType, int weaponType,
                                             int veteranGrade) {
    fieldType_ = fieldType;
    SetLevel(level);
    UpdateSameField(LocalFieldType());
    UpdateMastery(weaponType, veteranGrade);
    if (currentHP != currentHP_) lastHP_ = currentHP_;
    currentHP_ = currentHP;
    ratio_ = maxHP > 0.f ? std::min(currentHP / maxHP, 1.f) : 0.f;
    if (hp_) hp_->Set(std::max(ratio_, 0.f), true);
    const bool down = ratio_ <= 0.f;
    if (pf::ui::TextureWidget* picture = profile_.Get()) picture->SetGray(down);
    lowHealth_ = !down && ratio_ <= LowHealthRatio;
}

void TeamPlayerStatusViewEntry::UpdateSameField(int myFieldType) {
    pf::ui::Label* label = fieldName_.Get();
    if (!label) return;
    const FieldTypeDB* fields = GameDB::fieldType();
    const std::string name = fields ? fields->GetFieldName(fieldType_) : std::string();
    label->SetText(fieldType_ == myFieldType ? pf::Format(SameFieldFormat, name) : name);
}
