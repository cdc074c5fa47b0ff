/*
 * Builds, binds and fills the followed player's profile box out of three components. Each
 * BuildTemplate makes the child objects by name and adds its own component last, and each Awake
 * finds those children again by the same names. SpectatePlayerProfile::UpdateStat is the entry for
 * data: it takes the current player from the spectator context and pushes values down into the
 * labels, the two life bars and the mastery box. Each part is tested before use, so a missing
 * child leaves only its own piece undrawn.
 */
#include "features/spectator/views/SpectatePlayerProfile.h"

#include <cmath>
#include <string>

#include "battle/session/hud/MasteryUI.h"
#include "data/model/CharacterAbility.h"
#include "data/model/CharacterExtensions.h"
#include "data/model/ItemTypeExtension.h"
#include "data/records/VeteranGrade.h"
#include "data/tables/BattleDB.h"
#include "data/tables/GameDB.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/model/SpectatorContext.h"
#include "features/spectator/model/SpectatorPlayerInformation.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"

namespace {
// A missing child and a child without a T both give an empty handle. `root` itself must exist,
// since its transform is read unchecked.
template <class T>
pf::Ref<T> SpectatePlayerProfilePart(pf::SceneObject* root, std::string_view path) {
    pf::Transform* at = root->transform()->Find(path);
    return pf::Ref<T>(at ? at->gameObject()->GetComponent<T>() : nullptr);
}

// The sprite and the bar share one object, and the bar is handed that sprite as its foreground, so
// the sprite has to be added first.
pf::ui::ProgressBar* SpectatePlayerProfileBar(pf::SceneObject& object) {
    auto* fill = object.AddComponent<pf::ui::Sprite>();
    fill->SetType(pf::ui::SpriteType::Filled);
    auto* bar = object.AddComponent<pf::ui::ProgressBar>();
    bar->foregroundWidget = pf::Ref<pf::ui::Widget>(fill);
    return bar;
}

// Truncated towards zero, as a whole number.
std::string SpectatePlayerProfileWhole(float value) {
    // Cuts and does not round: 99.9 reads "99" and -0.5 reads "0". The whole-number cast also
    // drops the decimals that to_string prints for a float.
    return std::to_string(static_cast<long long>(std::trunc(static_cast<double>(value))));
}
} // namespace

// ---- life bar ----

void SpectatePlayerLifeBar::BuildTemplate(pf::SceneObject& root) {
    SpectatePlayerProfileBar(root);
    pf::CreateChild(root, "Label_Point", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    root.AddComponent<SpectatePlayerLifeBar>();
}

// Fills only handles that are still empty, so a bar or label assigned beforehand stays. The bar is
// looked up on this very object, the label on a child.
void SpectatePlayerLifeBar::Awake() {
    if (!bar) bar = pf::Ref<pf::ui::ProgressBar>(gameObject()->GetComponent<pf::ui::ProgressBar>());
    if (!point) point = SpectatePlayerProfilePart<pf::ui::Label>(gameObject(), "Label_Point");
}

void SpectatePlayerLifeBar::UpdateBar(float current, float max) {
    if (point) point->SetText(SpectatePlayerProfileWhole(current) + " / " + SpectatePlayerProfileWhole(max));
    // UpdateBar(450.7, 900) writes "450 / 900" and sets the bar to about 0.5008, because the ratio
    // uses the uncut values. The test on `max` comes first and keeps a zero maximum out of the
    // division.
    if (bar) bar->SetValue(max > 0 && std::isfinite(current) ? current / max : 0.f);
}

// ---- mastery box ----

void MasteryBox::BuildTemplate(pf::SceneObject& root) {
    SpectatePlayerProfileBar(*pf::CreateChild(root, "ExpBar", pf::TemplateRoot::UI));
    pf::CreateChild(root, "MasteryIcon", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    MasteryUI::BuildTemplate(*pf::CreateChild(root, "Rank", pf::TemplateRoot::UI), false);
    root.AddComponent<MasteryBox>();
}

void MasteryBox::Awake() {
    pf::SceneObject* root = gameObject();
    if (!expBar) expBar = SpectatePlayerProfilePart<pf::ui::ProgressBar>(root, "ExpBar");
    if (!masteryIcon) masteryIcon = SpectatePlayerProfilePart<pf::ui::Sprite>(root, "MasteryIcon");
    if (!rankUI) rankUI = SpectatePlayerProfilePart<MasteryUI>(root, "Rank");
}

// Looks up one mastery row by weapon type and grade and draws from it. Without a battle table the
// empty row stands in, so the widgets are still updated and do not keep the previous player's
// state.
void MasteryBox::UpdateMastery(VeteranGrade grade, Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, float point,
                               std::int64_t userNumber) {
    const BattleDB* battle = GameDB::battle();
    const CharacterMasteryRankData& row =
        battle ? battle->GetMasteryRankDataByWeaponType(weaponType, grade) : BattleDB::EmptyMasteryRank();
    // The grade shown is the row's, not the argument's, so the rank and the bar below always
    // describe the same row.
    if (rankUI) rankUI->UpdateRank(row.grade, weaponType, userNumber);
    if (masteryIcon) masteryIcon->SetSpriteName(Duskwarden::Model::WeaponTypeExtension::GetIconName(weaponType));
    if (expBar) expBar->SetValue(MasteryRankExtension::GetLevelUpPercent(row, point));
}

// ---- profile ----

void SpectatePlayerProfile::BuildTemplate(pf::SceneObject& root) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    // These names are the paths that Awake searches. Renaming one here alone leaves its field
    // empty, and UpdateStat then passes over that part without a message.
    CreateChild(root, "Stance", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    for (const char* name : {"Nickname", "Level", "Offence", "Defence"})
        CreateChild(root, name, TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    SpectatePlayerProfileBar(*CreateChild(root, "ExpBar", TemplateRoot::UI));
    SpectatePlayerLifeBar::BuildTemplate(*CreateChild(root, "HpBar", TemplateRoot::UI));
    SpectatePlayerLifeBar::BuildTemplate(*CreateChild(root, "StBar", TemplateRoot::UI));
    MasteryBox::BuildTemplate(*CreateChild(root, "MasteryBox", TemplateRoot::UI));
    root.AddComponent<SpectatePlayerProfile>();
}

// Assigns every field anew, unlike the life bar and the mastery box, which keep a handle that is
// already set.
void SpectatePlayerProfile::Awake() {
    pf::SceneObject* root = gameObject();
    stanceMark = SpectatePlayerProfilePart<pf::ui::Sprite>(root, "Stance");
    nicknameLabel = SpectatePlayerProfilePart<pf::ui::Label>(root, "Nickname");
    levelLabel = SpectatePlayerProfilePart<pf::ui::Label>(root, "Level");
    offenceLabel = SpectatePlayerProfilePart<pf::ui::Label>(root, "Offence");
    defenceLabel = SpectatePlayerProfilePart<pf::ui::Label>(root, "Defence");
    expBar = SpectatePlayerProfilePart<pf::ui::ProgressBar>(root, "ExpBar");
    hpBar = SpectatePlayerProfilePart<SpectatePlayerLifeBar>(root, "HpBar");
    stBar = SpectatePlayerProfilePart<SpectatePlayerLifeBar>(root, "StBar");
    masteryBox = SpectatePlayerProfilePart<MasteryBox>(root, "MasteryBox");
}

void SpectatePlayerProfile::UpdateStat() {
    Spectator* spectator = Spectator::inst();
    const SpectatorPlayerInformation* player = spectator ? spectator->context().current() : nullptr;
    if (!player) return;
    // A player whose abilities are not known yet is drawn with a default CharacterAbility, so the
    // numbers of the player followed before do not stay on screen.
    const Duskwarden::Model::CharacterAbility ability = player->characterAbility.value_or(Duskwarden::Model::CharacterAbility{});
    if (nicknameLabel) nicknameLabel->SetText(player->userNickname);
    if (stanceMark)
        stanceMark->SetSpriteName(Duskwarden::Model::CharacterStanceExtension::GetSpriteName(player->characterStance));
    if (expBar) expBar->SetValue(0.f);
    if (levelLabel) levelLabel->SetText(std::to_string(ability.level));
    // Floors where the life bars truncate. The two agree from zero up (57.9 gives 57) and differ
    // below it, where -0.5 gives -1.
    if (offenceLabel) offenceLabel->SetText(std::to_string(static_cast<long long>(std::floor(player->CharacterOffence))));
    if (defenceLabel) defenceLabel->SetText(std::to_string(static_cast<long long>(std::floor(player->CharacterDefence))));
    if (hpBar) hpBar->UpdateBar(ability.health, ability.maxHealth);
    if (stBar) stBar->UpdateBar(ability.stamina, ability.maxStamina);
    // The familiarity is asked for the same weapon type that selects the mastery row, so points
    // and row belong together.
    if (masteryBox)
        masteryBox->UpdateMastery(player->veteranGrade, player->weaponType, player->GetFamiliarity(player->weaponType),
                                  player->userNum);
}
