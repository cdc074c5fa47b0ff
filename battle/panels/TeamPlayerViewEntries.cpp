/*
 * Builds and refreshes the entries that show team mates, in three layers: shared parts such as
 * picture, name, level and equipment; a status layer with health, field name and effects; and a
 * full entry with revive view, alert lane and a tap that asks to move to the mate's field.
 * SetProfile gives an entry its owner, and UpdateStatus refreshes it afterwards. UpdateStatus
 * turns health into one ratio, which sets the bar, greys the picture and decides whether the
 * flicker routine runs. Parts are looked up by name once, on first need, so the builders create
 * the children before the component that uses them.
 */
#include "battle/panels/TeamPlayerViewEntries.h"

#include <algorithm>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/PanelParts.h"
#include "battle/panels/TeamAlert.h"
#include "battle/panels/TeamReviveView.h"
#include "battle/panels/items/ItemToolTip.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/state/GameContext.h"
#include "data/model/BattleNotifications.h"
#include "platform/ui/EventTrigger.h"
#include "battle/session/panels/FilledBar.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundModelTypes.h"
#include "data/model/ItemTypeExtension.h"
#include "data/records/VeteranGrade.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "data/model/Inventory.h"
#include "data/tables/ItemData.h"
#include "platform/engine/ColorMath.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "ui/TemplateParts.h"
#include "platform/ui/TextureWidget.h"

namespace {
using Duskwarden::Model::EquipableItemType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

int LocalFieldType() {
    const Ingame* session = Ingame::inst();
    // Gives 0 without a session or a player, the same value that OnClickMoveMap refuses as a
    // destination.
    return session && session->player ? session->player->currentFieldType : 0;
}

// In slot order.
constexpr EquipableItemType kEquipSlots[] = {EquipableItemType::ARM_PROTECTOR, EquipableItemType::CHEST_PROTECTOR,
                                            EquipableItemType::HEAD_PROTECTOR, EquipableItemType::LEG_PROTECTOR,
                                            EquipableItemType::TRINKET,        EquipableItemType::WEAPON};

std::string WeaponIcon(int weaponType) {
    return Duskwarden::Model::WeaponTypeExtension::GetIconName(static_cast<ZuE_WEAPON_TYPE>(weaponType));
}

// The fade back from red, shortened while the area restriction is near.
float FadeBackSeconds() {
    // The flicker asks for this on each step of the fade, so a timer that crosses the limit
    // shortens a fade already under way. Without a hud the normal duration applies.
    const Ingame_Basic* hud = Ingame_Basic::inst();
    const bool restrictionNear = hud && hud->GetTimer() < TeamPlayerStatusViewEntry::FastFadeBelowSeconds;
    return TeamPlayerStatusViewEntry::DurationOriginal * (restrictionNear ? TeamPlayerStatusViewEntry::FastFadeFactor : 1.f);
}
} // namespace

// --- the equipment slots ---

TeamPlayerEquipIcon* TeamPlayerEquipIcon::Build(pf::SceneObject& root, EquipableItemType slot) {
    // The sprite comes first, because the icon's Awake looks for it on the same object.
    root.AddComponent<pf::ui::Sprite>();
    auto* icon = root.AddComponent<TeamPlayerEquipIcon>();
    icon->iconItemType = slot;
    return icon;
}

void TeamPlayerEquipIcon::Awake() {
    if (!itemIcon) itemIcon = pf::Ref<pf::ui::Sprite>(gameObject()->GetComponent<pf::ui::Sprite>());
}

void TeamPlayerEquipIcon::UpdateEqupStatus(const Duskwarden::Model::FieldItem* item, EquipableItemType itemType,
                                           int weaponType) {
    // A null item, an empty one and one without table data all end up as a cleared slot.
    const ItemData* row = item && !item->IsEmpty() ? item->GetItemData() : nullptr;
    if (!row) {
        Clear(itemType);
        return;
    }
    pf::ui::Sprite* sprite = itemIcon.Get();
    if (!sprite) return;
    // Only the weapon slot changes its picture with the item; the other slots keep theirs and show
    // the item through colour alone.
    if (itemType == EquipableItemType::WEAPON) sprite->SetSpriteName(WeaponIcon(weaponType));
    sprite->SetColor(row->GetEquipColor());
}

void TeamPlayerEquipIcon::Clear(EquipableItemType itemType) {
    pf::ui::Sprite* sprite = itemIcon.Get();
    if (!sprite) return;
    sprite->SetColor32(ColorOff);
    // An empty weapon slot shows the bare-hands icon, so the last weapon's picture does not linger
    // in the off colour.
    if (itemType == EquipableItemType::WEAPON) sprite->SetSpriteName(WeaponIcon(static_cast<int>(ZuE_WEAPON_TYPE::PUNCH)));
}

TeamPlayerEquipments* TeamPlayerEquipments::Build(pf::SceneObject& root) {
    auto* slots = root.AddComponent<TeamPlayerEquipments>();
    for (EquipableItemType slot : kEquipSlots)
        slots->equipIcons.emplace_back(TeamPlayerEquipIcon::Build(
            *pf::CreateChild(root, pf::Format("Slot_{0}", static_cast<int>(slot)), pf::TemplateRoot::UI), slot));
    return slots;
}

void TeamPlayerEquipments::Awake() {
    // Icons put in by Build or wired in the scene win; the children are searched only when there
    // are none.
    if (!equipIcons.empty()) return;
    for (TeamPlayerEquipIcon* icon : gameObject()->GetComponentsInChildren<TeamPlayerEquipIcon>(true))
        equipIcons.emplace_back(icon);
}

void TeamPlayerEquipments::UpdateEquipments(int weaponType, const Duskwarden::Model::Equipments* equipments) {
    // The lookup by slot is filled on the first call that finds icons and then kept, so icons
    // added later are not noticed. If two icons claim one slot, emplace keeps the first.
    if (equips_.empty())
        for (const auto& icon : equipIcons)
            if (icon) equips_.emplace(icon->iconItemType, icon);
    // Null means nothing to report: the slots keep what they show and are not cleared.
    if (!equipments) return;
    for (EquipableItemType slot : kEquipSlots) {
        auto found = equips_.find(slot);
        if (found == equips_.end() || !found->second) continue;
        // The cast relies on both enums using the same number for a slot.
        found->second->UpdateEqupStatus(equipments->GetEquipItem(static_cast<Duskwarden::Model::ItemType>(slot)), slot, weaponType);
    }
}

// --- the shared parts ---

void TeamPlayerViewParent::BuildParts(pf::SceneObject& root) {
    pf::CreateChild(root, "Profile", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    for (const char* label : {"NickName", "Level", "TopMastery", "KillDeath"})
        pf::CreateChild(root, label, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    // Hidden from the start; SetSlayer switches it on for a slayer.
    pf::CreateChild(root, "TagSlayer", pf::TemplateRoot::UI)->SetActive(false);
    TeamPlayerEquipments::Build(*pf::CreateChild(root, "Equipments", pf::TemplateRoot::UI));
}

void TeamPlayerViewParent::Awake() { EnsureParts(); }

void TeamPlayerViewParent::EnsureParts() {
    if (partsFound_) return;
    // Set before the search, so a call to EnsureParts made during it returns at once instead of
    // starting over. Methods that touch the parts call EnsureParts first and so work whether or
    // not Awake has run.
    partsFound_ = true;
    FindParts();
}

void TeamPlayerViewParent::FindParts() {
    pf::Transform* root = gameObject()->transform();
    profile_ = dw::parts::At<pf::ui::TextureWidget>(root, "Profile");
    nickName_ = dw::parts::At<pf::ui::Label>(root, "NickName");
    level_ = dw::parts::At<pf::ui::Label>(root, "Level");
    topMastery_ = dw::parts::At<pf::ui::Label>(root, "TopMastery");
    tagSlayer_ = dw::parts::ObjectAt(root, "TagSlayer");
    equipments_ = dw::parts::At<TeamPlayerEquipments>(root, "Equipments");
}

void TeamPlayerViewParent::Init(std::int32_t userNumber, const std::string& nickName, pf::Texture* profile,
                                int level, int weaponType, int veteranGrade, bool isSlayer,
                                const Duskwarden::Model::Equipments* equipments) {
    EnsureParts();
    // The raw nickname is kept here, while the label below gets the escaped form; use this one for
    // comparing or passing on.
    userNickName_ = nickName;
    userNumber_ = userNumber;
    // Marks the entry as taken; Clear releases it.
    isDirty_ = true;
    if (pf::ui::Label* label = nickName_.Get()) label->SetText(pf::ui::Markup::EscapeSymbols(nickName));
    SetLevel(level);
    if (pf::ui::TextureWidget* picture = profile_.Get()) picture->SetMainTexture(profile);
    // A cleared or freshly built entry is hidden, so giving it an owner also shows it.
    if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
    UpdateMastery(weaponType, veteranGrade);
    UpdateEquipments(weaponType, equipments);
    SetSlayer(isSlayer);
}

void TeamPlayerViewParent::SetLevel(int level) {
    EnsureParts();
    // The shown level starts at 1: level 0 reads "Lv.1" and level 12 reads "Lv.12".
    if (pf::ui::Label* label = level_.Get()) label->SetText(pf::Format("Lv.{0}", std::max(level, 1)));
}

void TeamPlayerViewParent::UpdateMastery(int weaponType, int veteranGrade) {
    EnsureParts();
    if (pf::ui::Label* label = topMastery_.Get())
        label->SetText(pf::Format("{0} {1}", Duskwarden::Model::WeaponTypeExtension::GetName(static_cast<Duskwarden::Model::ZuE_WEAPON_TYPE>(weaponType)),
                                  VeteranGradeExtension::GetName(static_cast<VeteranGrade>(veteranGrade))));
}

void TeamPlayerViewParent::UpdateEquipments(int weaponType, const Duskwarden::Model::Equipments* equipments) {
    EnsureParts();
    TeamPlayerEquipments* slots = equipments_.Get();
    if (!slots) {
        ZuLogger::LogError("[TeamPlayerViewPareant.UpdateEquipment] this.equipment is null");
        return;
    }
    slots->UpdateEquipments(weaponType, equipments);
}

void TeamPlayerViewParent::SetSlayer(bool isOn) {
    EnsureParts(); dw::parts::SetActive(tagSlayer_, isOn); }

// Releases the entry for another mate. The labels and picture keep their old contents, which is
// fine while hidden, since Init writes them again before the entry is used.
void TeamPlayerViewParent::Clear() {
    userNumber_ = 0;
    isDirty_ = false;
    userNickName_.clear();
    if (!gameObject()->ActiveSelf()) {
        ZuLogger::Log("[TeamPlayerViewParent.Clear] the entry is already hidden");
        return;
    }
    // For a status entry this also leads to OnDisable, which ends a running flicker and restores
    // the colours.
    gameObject()->SetActive(false);
}

// --- the status entry ---

void TeamPlayerStatusViewEntry::BuildStatusParts(pf::SceneObject& root) {
    BuildParts(root);
    pf::CreateChild(root, "FieldName", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    CreateFilledBar(root, "Hp");
    pf::SceneObject* dead = pf::CreateChild(root, "AnimationDead", pf::TemplateRoot::UI);
    dead->AddComponent<pf::ui::Sprite>();
    auto* animation = dead->AddComponent<pf::ui::SpriteAnimation>();
    animation->SetNamePrefix(DeadAnimationPrefix);
    // Both the animation and its object start switched off, so nothing plays before
    // ShowDeadAnimation turns them on.
    animation->SetEnabled(false);
    dead->SetActive(false);
}

TeamPlayerStatusViewEntry* TeamPlayerStatusViewEntry::Build(pf::SceneObject& root) {
    BuildStatusParts(root);
    auto* entry = root.AddComponent<TeamPlayerStatusViewEntry>();
    // Built hidden; Init shows the entry once it has an owner.
    root.SetActive(false);
    return entry;
}

void TeamPlayerStatusViewEntry::FindParts() {
    TeamPlayerViewParent::FindParts();
    pf::Transform* root = gameObject()->transform();
    fieldName_ = dw::parts::At<pf::ui::Label>(root, "FieldName");
    hp_ = dw::parts::At<pf::ui::ProgressBar>(root, "Hp");
    animationDead_ = dw::parts::At<pf::ui::SpriteAnimation>(root, "AnimationDead");
    // An entry laid out in a scene may have the animation enabled, so it is switched off here as
    // well.
    if (pf::ui::SpriteAnimation* dead = animationDead_.Get()) dead->SetEnabled(false);
}

void TeamPlayerStatusViewEntry::OnEnable() {
    // A flicker asked for while the entry was hidden starts once it shows.
    if (lowHealth_) StartFlickering();
}

void TeamPlayerStatusViewEntry::OnDisable() {
    // Hiding ends the routine without a word; the next low-health status
    // starts it again from the plain colours.
    StopFlickering();
}

void TeamPlayerStatusViewEntry::SetProfile(std::int32_t userNumber, const std::string& nickName, pf::Texture* profile,
                                           int level, int fieldType, int weaponType, int veteranGrade,
                                           float currentHP, float maxHP, bool isSlayer,
                                           const Duskwarden::Model::Equipments* equipments) {
    lastHP_ = currentHP;
    Init(userNumber, nickName, profile, level, weaponType, veteranGrade, isSlayer, equipments);
    // Runs after Init, which has switched the entry on: StartFlickering does nothing while the
    // entry is inactive.
    UpdateStatus(currentHP, maxHP, level, fieldType, weaponType, veteranGrade, equipments);
}

void TeamPlayerStatusViewEntry::UpdateStatus(float currentHP, float maxHP, int level, int fieldType, int weaponType,
                                             int veteranGrade, const Duskwarden::Model::Equipments* equipments) {
    EnsureParts();
    // Stored before UpdateSameField, which compares this value with the player's own field.
    fieldType_ = fieldType;
    SetLevel(level);
    UpdateSameField(LocalFieldType());
    UpdateMastery(weaponType, veteranGrade);
    UpdateEquipments(weaponType, equipments);
    // Keeps the last differing value: after 80 and then 60, lastHP_ is 80, and a repeated 60
    // leaves it at 80.
    if (currentHP != currentHP_) lastHP_ = currentHP_;
    currentHP_ = currentHP;
    // With 50 of 200 the ratio is 0.25, and 120 of 100 is cut to 1. A maximum of 0 gives 0 and
    // avoids the division, so such a mate counts as down.
    ratio_ = maxHP > 0.f ? std::min(currentHP / maxHP, 1.f) : 0.f;
    if (hp_) hp_->Set(std::max(ratio_, 0.f), true);
    const bool down = ratio_ <= 0.f;
    // A mate who is down does not flicker; the grey picture shows that state instead.
    lowHealth_ = !down && ratio_ <= LowHealthRatio;
    // Stopping comes before the start below, and restores the plain colours. While health stays
    // low neither call disturbs a running flicker, so frequent updates do not restart its cycle.
    if (!lowHealth_) StopFlickering();
    if (pf::ui::TextureWidget* picture = profile_.Get()) picture->SetGray(down);
    if (lowHealth_) StartFlickering();
}

// --- the low-health flicker, the dead animation, the hit shake ---

void TeamPlayerStatusViewEntry::StartFlickering() {
    // A second routine would fight the first over the same colours. For a hidden entry the request
    // is not lost, because lowHealth_ stays set and OnEnable tries again.
    if (isPlaying_ || !gameObject()->ActiveInHierarchy()) return;
    coFlickering_ = StartRoutine(Flickering());
}

void TeamPlayerStatusViewEntry::StopFlickering() {
    if (isPlaying_) StopRoutine(coFlickering_);
    coFlickering_ = {};
    isPlaying_ = false;
    // The colours are restored even when no routine was running, so this can be called at any time
    // to return to the plain look.
    SetFlickerColours(pf::ColorMath::white, SafeColor);
}

void TeamPlayerStatusViewEntry::SetFlickerColours(pf::Color profile, pf::Color bar) {
    EnsureParts();
    if (pf::ui::TextureWidget* picture = profile_.Get()) picture->SetColor(profile);
    // The bar may exist without a foreground widget, in which case only the picture is tinted.
    if (pf::ui::ProgressBar* hp = hp_.Get(); hp && hp->foregroundWidget) hp->foregroundWidget->SetColor(bar);
}

pf::Routine TeamPlayerStatusViewEntry::Flickering() {
    // Read before the first tint, as the colour each cycle returns to. isPlaying_ goes back to
    // false only in StopFlickering, which also restores white, so a restart does not pick up a
    // half-red picture.
    if (pf::ui::TextureWidget* picture = profile_.Get()) originColor_ = picture->GetColor();
    isPlaying_ = true;
    phase_ = Phase::waitAtWhite;
    float tick = 0.f;
    for (;;) {
        co_await pf::WaitForFixedUpdate{};
        // Covers recovery only. A ratio of 0 does not pass this test; for a mate who is down,
        // UpdateStatus ends the routine.
        if (ratio_ > LowHealthRatio) {
            StopFlickering();
            co_return;
        }
        // Each phase ends once its time has passed; the tick restarts at 0.
        auto next = [&](Phase phase) {
            phase_ = phase;
            tick = 0.f;
        };
        switch (phase_) {
        case Phase::waitAtWhite:
            // The bar keeps SafeColor during the first wait. From the first red phase on it moves
            // between BarFaintRed and BarRed until the flicker stops.
            if (tick >= DurationWaitAtWhite) next(Phase::red);
            break;
        case Phase::red: {
            // Capped at 1, so a late step lands exactly on the target colour and also ends the
            // phase. Halfway through the duration t is 0.5 and both colours are midway.
            const float t = std::min(tick / DurationRed, 1.f);
            SetFlickerColours(pf::ColorMath::Lerp(originColor_, TargetColor, t), pf::ColorMath::Lerp(BarFaintRed, BarRed, t));
            if (t >= 1.f) next(Phase::waitAtRed);
            break;
        }
        case Phase::waitAtRed:
            if (tick >= DurationWaitAtRed) next(Phase::original);
            break;
        case Phase::original: {
            const float t = std::min(tick / FadeBackSeconds(), 1.f);
            // The red phase run backwards, with its length taken anew on each step.
            SetFlickerColours(pf::ColorMath::Lerp(TargetColor, originColor_, t), pf::ColorMath::Lerp(BarRed, BarFaintRed, t));
            if (t >= 1.f) next(Phase::waitAtWhite);
            break;
        }
        }
        // Added after the phase was handled, so a new phase is first looked at with one step
        // already on its clock: with steps of 0.02 s it begins at 0.02, not 0.
        tick += pf::Time::DeltaTime();
    }
}

void TeamPlayerStatusViewEntry::ShowDeadAnimation() {
    EnsureParts();
    pf::ui::SpriteAnimation* dead = animationDead_.Get();
    // Unlike the flicker, a dead animation asked for while the entry is hidden is dropped and not
    // made up for later.
    if (!gameObject()->ActiveInHierarchy()) {
        ZuLogger::Debug("[TeamPlayerStatusViewEntry.ShowdeadAnimation] isActiveAndEnabled = false");
        return;
    }
    if (!dead) return;
    // Shown before the restart, so the first frame is drawn at once.
    dead->SetEnabled(true);
    dead->SetFramesPerSecond(DeadFramesPerSecond);
    // Plays through once instead of repeating.
    dead->SetLoop(false);
    dead->gameObject()->SetActive(true);
    dead->ResetToBeginning();
    dead->Play();
}

void TeamPlayerStatusViewEntry::DamagedEffect() {
    EnsureParts();
    pf::ui::TextureWidget* picture = profile_.Get();
    if (!picture) return;
    // Completed rather than stopped: a shake cut short mid-way would leave
    // the next one swinging around an offset place.
    pf::tween::DOKill(picture->transform(), true);
    // Knocks the picture up to 40 units to the left and lets it swing back to its place within
    // half a second.
    pf::tween::DOPunchPosition(picture->transform(), pf::Vector3{-40.f, 0.f, 0.f}, 0.5f, 23, 5.f);
}

void TeamPlayerStatusViewEntry::UpdateSameField(int myFieldType) {
    EnsureParts();
    pf::ui::Label* label = fieldName_.Get();
    if (!label) return;
    const FieldTypeDB* fields = GameDB::fieldType();
    // Without the field table the name is empty, but the label is still written, so no earlier
    // field name stays behind.
    const std::string name = fields ? fields->GetFieldName(fieldType_) : std::string();
    // The mate's field comes from the last status and the player's from the argument, so the label
    // can be refreshed when only the player has moved.
    label->SetText(fieldType_ == myFieldType ? pf::Format(SameFieldFormat, name) : name);
}

// --- the full entry ---

TeamPlayerViewEntry* TeamPlayerViewEntry::Build(pf::SceneObject& root) {
    BuildStatusParts(root);
    TeamReviveView::Build(*pf::CreateChild(root, "ReviveView", pf::TemplateRoot::UI));
    pf::CreateChild(root, "ReviveDesc", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* lane = pf::CreateChild(root, "Alert", pf::TemplateRoot::UI);
    // The lane's children are made before its component is added, in the same order as for the
    // entry itself.
    PanelTeamAlert::BuildContent(*lane);
    lane->AddComponent<PanelTeamAlert>();
    // The whole entry takes the tap that moves to the mate's area.
    pf::SceneObject* touch = dw::templates::Hit<pf::ui::Widget>(root, "Touch", 0.f, 0.f, Width, Height, TouchDepth,
                                                                pf::TemplateRoot::UI)
                                 ->gameObject();
    // The trigger gets its handler in FindParts, because the entry that answers the tap does not
    // exist yet.
    touch->AddComponent<pf::ui::EventTrigger>();
    auto* entry = root.AddComponent<TeamPlayerViewEntry>();
    root.SetActive(false);
    return entry;
}

void TeamPlayerViewEntry::FindParts() {
    TeamPlayerStatusViewEntry::FindParts();
    pf::Transform* root = gameObject()->transform();
    reviveView_ = dw::parts::At<TeamReviveView>(root, "ReviveView");
    reviveDesc_ = dw::parts::At<pf::ui::Label>(root, "ReviveDesc");
    alert_ = dw::parts::At<PanelTeamAlert>(root, "Alert");
    if (pf::ui::EventTrigger* touch = dw::parts::At<pf::ui::EventTrigger>(root, "Touch").Get()) {
        // Emptied first, so one tap leads to exactly one OnClickMoveMap call, whatever was wired
        // before.
        touch->onClick.clear();
        touch->onClick.emplace_back([this] { OnClickMoveMap(); });
    }
}

void TeamPlayerViewEntry::SetItemTooltip(ItemToolTip* tooltip) { itemToolTip_ = pf::Ref<ItemToolTip>(tooltip); }
PanelTeamAlert* TeamPlayerViewEntry::Alert() const { return alert_.Get(); }
TeamReviveView* TeamPlayerViewEntry::ReviveView() const { return reviveView_.Get(); }
ItemToolTip* TeamPlayerViewEntry::ItemTooltip() const { return itemToolTip_.Get(); }

void TeamPlayerViewEntry::ShowLog(const Duskwarden::Model::TeamPlayerLog& log) {
    EnsureParts();
    // The log goes to the alert lane as well, even if the entry is hidden and the animation is
    // therefore skipped.
    if (log.alertType == Duskwarden::Model::TeamAlertType::DeadTeamPlayer) ShowDeadAnimation();
    if (PanelTeamAlert* lane = alert_.Get()) lane->ShowLog(log);
}

void TeamPlayerViewEntry::ShowReviveTime(float seconds) {
    EnsureParts();
    if (TeamReviveView* view = reviveView_.Get()) view->StartProgress(seconds, nullptr, "", nullptr);
}

void TeamPlayerViewEntry::OnClickMoveMap() {
    const Ingame* session = Ingame::inst();
    // A missing session or game counts as None, so it is turned away by the same test as any
    // status other than Idle.
    const auto status = session && session->game ? session->game->gameStatus : GameContext::IngameStatus::None;
    if (status != GameContext::IngameStatus::Idle) {
        ZuLogger::LogError(pf::Format("[TeamPlayerStatusViewEntry.OnClickMoveMap] gameStatus is {0}", static_cast<int>(status)));
        return;
    }
    // An expected case, so it is logged for debugging only; a field type of 0 below means the
    // entry has no usable destination and is logged as an error.
    if (FieldType() == static_cast<int>(Duskwarden::Model::FieldType::RIZERAD)) {
        ZuLogger::Debug("[TeamPlayerStatusViewEntry.OnClickMoveMap] cant move to rizerad");
        return;
    }
    if (FieldType() == 0) {
        ZuLogger::LogError("[TeamPlayerStatusViewEntry.OnClickMoveMap] field type is zero");
        return;
    }
    // Hidden only once the checks have passed, so a refused tap leaves an open tooltip alone.
    if (IngameUIManager* ui = IngameUIManager::Instance()) ui->HideTooltip();
    // Not the island map's move: the mate's area may be closed to the map's
    // taps, and whether the player may join him there is the server's answer.
    if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->StartMoveMap(FieldType());
}
