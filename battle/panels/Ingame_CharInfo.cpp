/*
 * Builds and drives the character panel: stats, stance, picture, weapon mastery and six equipment
 * slots. BuildTemplate lays out the object tree, and FindParts later looks the same paths up once
 * and binds the taps, so a path changed in one must be changed in the other. Opening the panel
 * subscribes it to the session's event hub and fills it from the current player; after that the
 * hub's events repaint single parts until closing unsubscribes them. Familiarity events are the
 * exception, followed from creation to removal. Setters go through weak references and skip a part
 * that is gone.
 */
#include "battle/panels/Ingame_CharInfo.h"

#include <cstddef>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/CharInfoEquipItem.h"
#include "battle/panels/Ingame_CharInfoParts.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/presentation/SkinRenderer.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/MasteryUI.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/ScenarioPlayerContext.h"
#include "core/app/BackKeyControl.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/GlobalConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/ItemTypeExtension.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/BattleDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::CharacterStance;
using Duskwarden::Model::HealthStatus;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::PlayModeExtension;
using Duskwarden::Model::WeaponTypeExtension;

namespace {

using WeaponType = Ingame_CharInfo::WeaponType;
using ItemType = Ingame_CharInfo::ItemType;

// The grade table's rows.
constexpr std::array<WeaponType, Ingame_CharInfo::kMasteryRows> kRowTypes = {
    WeaponType::PUNCH, WeaponType::THROW, WeaponType::BLUNT, WeaponType::BOW,
    WeaponType::BLADE, WeaponType::GUN,   WeaponType::STAB};
// Slot n shows the item type kSlotTypes[n - 1].
constexpr std::array<ItemType, Ingame_CharInfo::kSlots> kSlotTypes = {
    ItemType::WEAPON,          ItemType::ARM_PROTECTOR,   ItemType::TRINKET,
    ItemType::HEAD_PROTECTOR,  ItemType::CHEST_PROTECTOR, ItemType::LEG_PROTECTOR};
constexpr pf::Color32 kRowColor{181, 173, 161, 255}; // (0.71, 0.68, 0.63)
// The Korean text is itself the key handed to LocalizationDB::Dynamic, so rewording it here also
// changes the lookup.
constexpr const char* kTeamGiveUpRefused = "팀전에서는 게임을 포기할 수 없습니다.";
// Shared by the give-up button and the block laid over it; both are 200 by 80, so they cover the
// same area only while they use the same point.
constexpr float kGiveUpX = 470.f;
constexpr float kGiveUpY = -285.f;

// Null when no session runs. The helpers and handlers below test for that rather than assume a
// battle is in progress.
Ingame* Session() { return Ingame::inst(); }
PlayerContext* CharInfoPlayer() { return Session() ? Session()->player.get() : nullptr; }

// False also when there is no session or no game context yet, so the give-up button stays usable
// until a team mode is known. That is why the mode is applied again at each opening.
bool IsTeamMode() {
    const Ingame* session = Session();
    const GameContext* game = session ? session->game.get() : nullptr;
    return game && PlayModeExtension::IsTeamMode(static_cast<PlayMode>(game->PlayMode()));
}

// Like the two setters below, this does nothing when the reference no longer resolves, so callers
// need no check for a missing part.
void CharInfoSetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (pf::SceneObject* live = object.Get()) live->SetActive(active);
}

void SetText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (pf::ui::Label* live = label.Get()) live->SetText(text);
}

void SetColor(const pf::Ref<pf::ui::Label>& label, pf::Color32 color) {
    if (pf::ui::Label* live = label.Get()) live->SetColor32(color);
}

// Walks the path one name at a time and creates only the children that do not exist. For
// "Mastery/Label_Type_01" the first slash is at 7, so "Mastery" is found or made, the search
// resumes at 8, and "Label_Type_01" is found or made under it. Because existing nodes are reused,
// many labels can name the same parent without doubling it.
pf::SceneObject* Node(pf::SceneObject& parent, const std::string& path) {
    pf::SceneObject* at = &parent;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        pf::Transform* found = at->transform()->Find(name);
        pf::SceneObject* next = found ? found->gameObject() : nullptr;
        at = next ? next : pf::CreateChild(*at, name, pf::TemplateRoot::UI);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

// The node is reused when it exists, but a component is added at each call, so a path should be
// passed once per component type.
template <class T>
T* Add(pf::SceneObject& parent, const std::string& path) {
    return Node(parent, path)->AddComponent<T>();
}

// A button of the panel at its place, its collider of its size.
pf::SceneObject* Button(pf::SceneObject& parent, const std::string& path, float x, float y, int w, int h) {
    pf::SceneObject* button = Node(parent, path);
    button->transform()->SetLocalPosition({x, y, 0.f});
    auto* sprite = button->AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(w, h);
    sprite->SetDepth(10);
    button->AddComponent<pf::BoxCollider>()->SetSize({float(w), float(h), 0.f});
    button->AddComponent<ZuUIButton>();
    return button;
}

// The key is the mastery id itself: id 12 reads "rank_option/12". SetVeteran relies on this to get
// the next rank's text from the id plus one.
std::string RankEffectText(int masteryId) {
    return LocalizationDB::Dynamic(pf::Format("rank_option/{0}", masteryId));
}

} // namespace

// --- the tree ---

void Ingame_CharInfo::BuildTemplate(pf::SceneObject& root) {
    // Over the HUD, as a popup opened over the field.
    auto* panel = root.AddComponent<pf::ui::Panel>();
    panel->SetAlpha(0.f);
    panel->SetDepth(20);
    Add<pf::ui::Label>(root, "Label_Title");
    pf::SceneObject* picture = Node(root, "SkinRenderer");
    SkinRenderer::BuildPicture(*picture);
    pf::SceneObject* info = Node(root, "Info");
    Button(*info, "Btn_GiveUp", kGiveUpX, kGiveUpY, 200, 80);
    // Shown in the team modes only, over the give-up button it refuses,
    // one depth above it.
    pf::SceneObject* block = Node(root, "Obj_BlockTooltip");
    // Set directly on the root while the button sits under "Info"; the equal coordinates line up
    // because "Info" is given no offset here.
    block->transform()->SetLocalPosition({kGiveUpX, kGiveUpY, 0.f});
    dw::templates::HitOn<pf::ui::Widget>(*block, 200, 80, 11);
    for (const char* label : {"Spr_NameBox/Label_UserName", "Spr_NameBox/Label_UserLevel", "StatusInfo/Label_ValueAtk",
                              "StatusInfo/Label_ValueDfn", "StatusInfo/Label_ValueStance"})
        Add<pf::ui::Label>(*info, label);
    Add<pf::ui::Sprite>(*info, "StatusInfo/Spr_IconStance");

    // The mastery tooltip opens over the mastery button beside the stats.
    pf::SceneObject* tooltip = Button(*info, "SkillInfo/Tooltip_Veteran", 300.f, 0.f, 360, 240);
    // Names count from 1 with two digits, while the row arrays count from 0: "Label_Type_01"
    // belongs to kRowTypes[0], PUNCH.
    for (int i = 1; i <= kMasteryRows; ++i) {
        Add<pf::ui::Label>(*tooltip, pf::Format("Mastery/Label_TypeStat_{0:00}", i));
        Add<pf::ui::Label>(*tooltip, pf::Format("Mastery/Label_Type_{0:00}", i));
    }
    tooltip->SetActive(false);
    Button(*info, "SkillInfo/Btn_Veteran", 300.f, 160.f, 90, 90);
    Add<pf::ui::Label>(*info, "SkillInfo/Obj_Familiarity/Label_Veteran");
    Add<pf::ui::Sprite>(*info, "SkillInfo/Obj_Familiarity/Spr_FamiliarityType");
    Add<pf::ui::ProgressBar>(*info, "SkillInfo/Obj_Familiarity/Obj_ExpProgress");
    for (const char* rank : {"SkillInfo/Obj_MasteryRank/Spr_CurrentRank", "SkillInfo/Obj_MasteryRank/Spr_NextRank"}) {
        // The rank mark sits in a child of the rank sprite, and FindParts asks for the MasteryUI
        // at exactly this "Obj_RankMark" path.
        MasteryUI::BuildTemplate(*Node(*info, std::string(rank) + "/Obj_RankMark"), false);
        Add<pf::ui::Label>(*info, std::string(rank) + "/Pn_Scroll/Label_Effect");
    }

    for (int slot = 1; slot <= kSlots; ++slot) {
        pf::SceneObject* equip = Node(*info, pf::Format("Equip_{0}", slot));
        // Two rows of three, 120 apart. Slot 1 gives (1 - 1) % 3 = 0, so x is -300; slot 3 gives
        // -60; slot 4 wraps back to -300 and drops from y -120 to -250.
        equip->transform()->SetLocalPosition({-300.f + 120.f * static_cast<float>((slot - 1) % 3),
                                              (slot <= 3 ? -120.f : -250.f), 0.f});
        CharInfoEquipItem::BuildTemplate(*equip, slot);
        // The whole slot is the tap that opens the item popup.
        equip->AddComponent<pf::BoxCollider>()->SetSize({110.f, 120.f, 0.f});
        equip->AddComponent<ZuUIButton>();
        // The number the tap handler reads back to learn which slot was hit. It counts from 1, as
        // SlotItemType and Slot expect.
        equip->AddComponent<ButtonProperty>()->optionNumber = slot;
    }
    Ingame_CharInfo_Stat::BuildTemplate(*Node(*info, "AbilityInfo"));
    Ingame_CharInfo_Research::BuildTemplate(*Node(root, "Research"));

    // Added once the tree stands, so the component finds its parts by path whenever it first looks
    // for them.
    root.AddComponent<Ingame_CharInfo>();
    root.SetActive(false);
}

// Slot 2 reads kSlotTypes[1], ARM_PROTECTOR. Numbers outside 1 to kSlots give NONE, which
// ReleaseItem takes as a reason to stop.
ItemType Ingame_CharInfo::SlotItemType(int slot) {
    return slot >= 1 && slot <= kSlots ? kSlotTypes[static_cast<std::size_t>(slot - 1)] : ItemType::NONE;
}

// The reverse lookup of kRowTypes. A weapon type without a row gives -1, which matches no row and
// so highlights nothing.
int Ingame_CharInfo::MasteryRow(WeaponType type) {
    for (std::size_t i = 0; i < kRowTypes.size(); ++i)
        if (kRowTypes[i] == type) return static_cast<int>(i);
    return -1;
}

// Null both for a number out of range and for a slot whose object was not found or is gone, so
// callers need a single check.
CharInfoEquipItem* Ingame_CharInfo::Slot(int slot) const {
    return slot >= 1 && slot <= kSlots ? Equipitems[static_cast<std::size_t>(slot - 1)].Get() : nullptr;
}

// --- lifecycle ---

void Ingame_CharInfo::_OnCreate() {
    // FindParts must come before SetGiveUpByMode, which works on the button and block references
    // it fills. The opening events are not subscribed here; OnOpen does that.
    SetOption(Options::Closable);
    FindParts();
    FollowFamiliarity();
    SetGiveUpByMode();
    BackKeyControl::RegisterTarget(dw::BackKeyTarget::CharInfo, this, this);
}

// The callback captures this panel, so it has to leave the hub before the panel goes. The hub is
// held weakly because it may already have ended with its session.
void Ingame_CharInfo::_OnRemove() {
    if (const auto hub = familiarityHub_.lock()) hub->OnUpdateEquipFamiliarity.UnsubscribeAll(this);
    familiarityHub_.reset();
}

// Keeps exactly one familiarity subscription, on the current session's hub. Calling it again with
// the same hub returns early, so opening the panel repeatedly does not stack callbacks; with a new
// hub the old one is left first.
void Ingame_CharInfo::FollowFamiliarity() {
    Ingame* session = Session();
    if (!session || session->eventManager == familiarityHub_.lock()) return;
    if (const auto old = familiarityHub_.lock()) old->OnUpdateEquipFamiliarity.UnsubscribeAll(this);
    familiarityHub_ = session->eventManager;
    session->eventManager->OnUpdateEquipFamiliarity.Subscribe(
        this, [this](WeaponType type, float value) { OnFamiliarityUpdated(type, value); });
}

// Both halves depend on the one mode value: in a team mode the button is disabled and the block
// shown, in other modes the reverse.
void Ingame_CharInfo::SetGiveUpByMode() {
    const bool team = IsTeamMode();
    if (pf::SceneObject* button = giveupButton.Get())
        if (auto* tap = button->GetComponent<ZuUIButton>()) tap->Enable(!team);
    CharInfoSetActive(blockTooltipButton, team);
}

void Ingame_CharInfo::FindParts() {
    // The flag limits the lookups and click bindings to a single run, so the public setters can
    // call this freely, even before the panel is opened. It is set up front, so a part missing on
    // that first run is not searched for again.
    if (partsFound_) return;
    partsFound_ = true;
    pf::Transform* root = transform();
    pf::Transform* info = root->Find("Info");
    titleLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(root, "Label_Title"));
    userName = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(info, "Spr_NameBox/Label_UserName"));
    userLevel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(info, "Spr_NameBox/Label_UserLevel"));
    atkValue = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(info, "StatusInfo/Label_ValueAtk"));
    dfnValue = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(info, "StatusInfo/Label_ValueDfn"));
    stanceValue = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(info, "StatusInfo/Label_ValueStance"));
    stanceIcon = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(info, "StatusInfo/Spr_IconStance"));
    veteranTooltip = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(info, "SkillInfo/Tooltip_Veteran"));
    for (int i = 0; i < kMasteryRows; ++i) {
        const auto row = static_cast<std::size_t>(i);
        gradeLabels[row] =
            pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(info, pf::Format("SkillInfo/Tooltip_Veteran/Mastery/Label_TypeStat_{0:00}", i + 1)));
        typeLabels[row] =
            pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(info, pf::Format("SkillInfo/Tooltip_Veteran/Mastery/Label_Type_{0:00}", i + 1)));
        // The type names are written once here; later updates touch only the grades and the
        // colours.
        SetText(typeLabels[row], WeaponTypeExtension::GetName(kRowTypes[row]));
    }
    veteranTypeLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(info, "SkillInfo/Obj_Familiarity/Label_Veteran"));
    familiarityTypeIcon = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(info, "SkillInfo/Obj_Familiarity/Spr_FamiliarityType"));
    expProgress = pf::Ref<pf::ui::ProgressBar>(ZuObjectFinder::FindComponent<pf::ui::ProgressBar>(info, "SkillInfo/Obj_Familiarity/Obj_ExpProgress"));
    currentRank = pf::Ref<MasteryUI>(ZuObjectFinder::FindComponent<MasteryUI>(info, "SkillInfo/Obj_MasteryRank/Spr_CurrentRank/Obj_RankMark"));
    nextRank = pf::Ref<MasteryUI>(ZuObjectFinder::FindComponent<MasteryUI>(info, "SkillInfo/Obj_MasteryRank/Spr_NextRank/Obj_RankMark"));
    currentRankEffect = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(info, "SkillInfo/Obj_MasteryRank/Spr_CurrentRank/Pn_Scroll/Label_Effect"));
    nextRankEffect = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(info, "SkillInfo/Obj_MasteryRank/Spr_NextRank/Pn_Scroll/Label_Effect"));
    skinRenderer = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "SkinRenderer"));
    giveupButton = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(info, "Btn_GiveUp"));
    blockTooltipButton = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Obj_BlockTooltip"));
    statList = pf::Ref<Ingame_CharInfo_Stat>(ZuObjectFinder::FindComponent<Ingame_CharInfo_Stat>(info, "AbilityInfo"));
    research = pf::Ref<Ingame_CharInfo_Research>(gameObject()->GetComponentInChildren<Ingame_CharInfo_Research>(true));

    for (int slot = 1; slot <= kSlots; ++slot) {
        pf::SceneObject* equip = ZuObjectFinder::FindChild(info, pf::Format("Equip_{0}", slot));
        if (!equip) {
            // A missing slot is logged and skipped, leaving its reference empty. The remaining
            // slots still get bound, and Slot returns null for this one.
            ZuLogger::LogError(pf::Format("[Ingame_CharInfo] no equipment slot {0}", slot));
            continue;
        }
        Equipitems[static_cast<std::size_t>(slot - 1)] = pf::Ref<CharInfoEquipItem>(equip->GetComponent<CharInfoEquipItem>());
        // Held as a reference rather than a raw pointer because the handler outlives this
        // function; at the tap it resolves to null if the component is gone, which the handlers
        // accept.
        pf::Ref<ButtonProperty> property(equip->GetComponent<ButtonProperty>());
        if (auto* tap = equip->GetComponent<ZuUIButton>())
            tap->EventClick([this, property] { OnClickEquipedItem(property.Get()); });
        // The release button inside a slot has its own ButtonProperty, whose number ReleaseItem
        // also reads as a slot number.
        if (pf::SceneObject* release = ZuObjectFinder::FindChild(equip->transform(), "Spr_Button")) {
            pf::Ref<ButtonProperty> releaseProperty(release->GetComponent<ButtonProperty>());
            if (auto* tap = release->GetComponent<ZuUIButton>())
                tap->EventClick([this, releaseProperty] { OnClickReleaseItem(releaseProperty.Get()); });
        }
    }
    if (pf::SceneObject* button = giveupButton.Get())
        if (auto* tap = button->GetComponent<ZuUIButton>()) tap->EventClick([this] { OnClickGiveUp(); });
    if (pf::SceneObject* button = ZuObjectFinder::FindChild(info, "SkillInfo/Btn_Veteran"))
        if (auto* tap = button->GetComponent<ZuUIButton>()) tap->EventClick([this] { OnClickVeteranTooltip(); });
    // The open tooltip shares the toggle with the mastery button, so tapping the tooltip itself
    // closes it.
    if (pf::SceneObject* tooltip = veteranTooltip.Get())
        if (auto* tap = tooltip->GetComponent<ZuUIButton>()) tap->EventClick([this] { OnClickVeteranTooltip(); });
}

// These six events are followed only while the panel is open. Each callback captures this panel,
// so a line added here needs its partner in Unsubscribe.
void Ingame_CharInfo::Subscribe() {
    Ingame* session = Session();
    if (!session) return;
    IngameEventManager& hub = *session->eventManager;
    hub.OnEquipmentsUpdated.Subscribe(this, [this](const Equipments& equipments) { OnEquipmentsUpdated(&equipments); });
    hub.OnUpdateCharacterLevelAndExp.Subscribe(
        this, [this](int level, float exp, bool up) { OnUpdateCharacterLevel(level, exp, up); });
    hub.OnUpdateCharacterOffenceAndDeffence.Subscribe(
        this, [this](float offence, float defence) { OnUpdateCharacterOffenceAndDeffence(offence, defence); });
    hub.OnUpdateHealthStatus.Subscribe(this, [this](HealthStatus status) { SetStatus(status); });
    hub.OnAnimationUpdate.Subscribe(this, [this](const std::string& name) { PlayMotion(name); });
    hub.OnAnimationSetTrigger.Subscribe(this, [this](const std::string& name) { PlayTrigger(name); });
}

// Leaves the hub of the session that is current now, looked up afresh, not a hub remembered from
// Subscribe.
void Ingame_CharInfo::Unsubscribe() {
    Ingame* session = Session();
    if (!session) return;
    IngameEventManager& hub = *session->eventManager;
    hub.OnEquipmentsUpdated.UnsubscribeAll(this);
    hub.OnUpdateCharacterLevelAndExp.UnsubscribeAll(this);
    hub.OnUpdateCharacterOffenceAndDeffence.UnsubscribeAll(this);
    hub.OnUpdateHealthStatus.UnsubscribeAll(this);
    hub.OnAnimationUpdate.UnsubscribeAll(this);
    hub.OnAnimationSetTrigger.UnsubscribeAll(this);
}

// Subscribes before filling in the values, so the panel follows changes from the start and then
// shows the present state. Without a player it stays subscribed and keeps whatever it showed
// before.
void Ingame_CharInfo::OnOpen() {
    FindParts();
    FollowFamiliarity();
    SetGiveUpByMode();
    Subscribe();
    PlayerContext* player = CharInfoPlayer();
    if (!player) return;
    SetCharInfo(player->fieldCharacter.get());
    EquipItemUpdate(player->equipments.get(), true);
    // Also restores the title after Vibration has replaced it with a red message.
    SetText(titleLabel, LocalizationDB::Dynamic(kTitle));
    SetVeteran(player->GetEquipFamiliarity());
    CharInfoSetActive(veteranTooltip, false);
}

void Ingame_CharInfo::OnClose() {
    // Events stop first, so none repaints the panel while it closes; the tooltip is hidden so the
    // next opening starts without it.
    Unsubscribe();
    CharInfoSetActive(veteranTooltip, false);
    Ingame_PanelBase::OnClose();
}

// --- the character ---

void Ingame_CharInfo::SetCharInfo(const FieldCharacter* fieldCharacter) {
    FindParts();
    // Reset comes before the null check, so a call without a character still empties the stat
    // list, while the other labels keep their text.
    if (Ingame_CharInfo_Stat* stats = statList.Get()) stats->Reset();
    if (!fieldCharacter) return;
    SetAtkValue(fieldCharacter->CharacterOffence);
    SetDfnValue(fieldCharacter->CharacterDefence);
    SetCharacterLevel(fieldCharacter->characterAbility ? fieldCharacter->characterAbility->level : 0);
    SetText(userName, fieldCharacter->userNickname);
    SetStance(fieldCharacter->characterStance);

    const BattleDB* battle = GameDB::battle();
    for (std::size_t row = 0; row < kRowTypes.size(); ++row) {
        const WeaponType type = kRowTypes[row];
        // Here the grade comes from the familiarity points through the table, one lookup per
        // weapon type. Without the battle tables each row shows the name of NONE.
        const VeteranGrade grade =
            battle ? battle->GetMasteryRankDataByWeaponType(type, fieldCharacter->GetFamiliarity(type)).grade
                   : VeteranGrade::NONE;
        SetText(gradeLabels[row], VeteranGradeExtension::GetName(grade));
    }
    // The picture is set up for the first character only. Later calls skip it, so reopening the
    // panel does not load the skin again.
    if (!isInitSkin) {
        SetupFullCharacterTexture(fieldCharacter->activeCharacterSkinType, fieldCharacter->activeLive2D);
        isInitSkin = true;
    }
    SetColorEquipedFamiliarityText();
    SetStatus(fieldCharacter->characterHealthStatus);
    if (Ingame_CharInfo_Stat* stats = statList.Get()) stats->UpdateStat(fieldCharacter->properties);
    if (Ingame_CharInfo_Research* perks = research.Get()) perks->SetData(fieldCharacter->perkIdList);

    // Without a casting UI the picture goes to idle. With one, the rest motion plays only during a
    // cancellable rest; otherwise the current motion is left alone.
    CastingUI* casting = CastingUI::Instance();
    if (!casting)
        PlayTrigger("idle");
    else if (casting->GetRestStatus(false) && casting->IsCancelType())
        PlayMotion("E_rest");
}

// Repaints all the rows rather than only the new one, so the row of the weapon held before loses
// its orange. With no player or an unlisted type the index is -1 and all rows get the plain
// colour.
void Ingame_CharInfo::SetColorEquipedFamiliarityText() {
    const PlayerContext* player = CharInfoPlayer();
    const int highlighted = player ? MasteryRow(player->GetEquipFamiliarity()) : -1;
    for (int row = 0; row < kMasteryRows; ++row) {
        const pf::Color32 color = row == highlighted ? GlobalConfig::color32_Orange : kRowColor;
        SetColor(gradeLabels[static_cast<std::size_t>(row)], color);
        SetColor(typeLabels[static_cast<std::size_t>(row)], color);
    }
}

// Fills the whole mastery block for one weapon type: name, icon, current and next rank with their
// effect texts, and the progress bar. The grade picks the table row, and that row feeds the rest;
// without battle tables the empty row stands in.
void Ingame_CharInfo::SetVeteran(WeaponType type) {
    FindParts();
    const PlayerContext* player = CharInfoPlayer();
    if (!player) return;
    const FieldCharacter& character = *player->fieldCharacter;
    const VeteranGrade grade = character.GetVeteranGradeByWeaponType(type);
    ZuLogger::Debug("[SetVeteran] Type  = " + WeaponTypeExtension::GetName(type) + " / Grade = " +
                    VeteranGradeExtension::GetName(grade));
    SetText(veteranTypeLabel, WeaponTypeExtension::GetName(type));
    const BattleDB* battle = GameDB::battle();
    const CharacterMasteryRankData& row =
        battle ? battle->GetMasteryRankDataByWeaponType(type, grade) : BattleDB::EmptyMasteryRank();
    if (MasteryUI* current = currentRank.Get()) current->UpdateRank(row, type, 0);
    SetText(currentRankEffect, RankEffectText(row.masteryId));
    MasteryUI* next = nextRank.Get();
    // SS has no rank above it, so the next mark gets NONE and its text is cleared, which also
    // removes what another weapon type left there.
    if (grade == VeteranGrade::SS) {
        if (next) next->UpdateRank(VeteranGrade::NONE, type, 0);
        SetText(nextRankEffect, {});
    } else {
        // The next grade is the following enum value and its effect the following mastery id: a
        // row with id 12 shows "rank_option/12" now and "rank_option/13" next. Both depend on
        // grades and ids staying consecutive within a weapon type.
        if (next) next->UpdateRank(static_cast<VeteranGrade>(static_cast<int>(grade) + 1), type, 0);
        SetText(nextRankEffect, RankEffectText(row.masteryId + 1));
    }
    if (pf::ui::Sprite* icon = familiarityTypeIcon.Get()) icon->SetSpriteName(WeaponTypeExtension::GetIconName(type));
    if (pf::ui::ProgressBar* bar = expProgress.Get())
        bar->Set(MasteryRankExtension::GetLevelUpPercent(row, character.GetFamiliarity(type)), true);
}

// Only the equipped weapon's type is on show, so changes to other types are dropped. The value
// passed in is ignored because SetVeteran reads the familiarity from the character. This can also
// run while the panel is closed.
void Ingame_CharInfo::OnFamiliarityUpdated(WeaponType type, float /*value*/) {
    const PlayerContext* player = CharInfoPlayer();
    if (player && type == player->GetEquipFamiliarity()) SetVeteran(type);
}

// The cast cuts off the fraction instead of rounding: 37.9 shows as 37.
void Ingame_CharInfo::SetAtkValue(float value) { SetText(atkValue, std::to_string(static_cast<int>(value))); }
void Ingame_CharInfo::SetDfnValue(float value) { SetText(dfnValue, std::to_string(static_cast<int>(value))); }
void Ingame_CharInfo::SetCharacterLevel(int level) { SetText(userLevel, pf::Format("Lv.{0}", level)); }

// AVOID and BATTLE have a text and an icon. Any other stance clears the text and leaves the last
// icon in place.
void Ingame_CharInfo::SetStance(CharacterStance stance) {
    const char* text = "";
    const char* icon = nullptr;
    if (stance == CharacterStance::AVOID) {
        text = "회피";
        icon = "Ingame_Main_Icon_Stance_Evasion";
    } else if (stance == CharacterStance::BATTLE) {
        text = "전투";
        icon = "Ingame_Main_Icon_Stance_Attack";
    }
    // An empty text skips the localization lookup instead of asking for an empty key.
    SetText(stanceValue, *text ? LocalizationDB::Dynamic(text) : std::string());
    if (pf::ui::Sprite* live = stanceIcon.Get(); live && icon) live->SetSpriteName(icon);
}

void Ingame_CharInfo::SetStatus(HealthStatus status) {
    pf::SceneObject* picture = skinRenderer.Get();
    SkinRenderer* renderer = picture ? picture->GetComponent<SkinRenderer>() : nullptr;
    if (!renderer) return;
    const int value = static_cast<int>(status);
    // The picture takes a fraction that falls as the status number rises: 1 gives 1, 2 gives 0.5,
    // 4 gives 0.25. Status 0 is handled apart to avoid dividing by zero and also gives 1.
    renderer->UpdateHealthStatus(value == 0 ? 1.f : 1.f / static_cast<float>(value));
}

void Ingame_CharInfo::SetupFullCharacterTexture(int skinCode, bool isLive2D) {
    pf::SceneObject* picture = skinRenderer.Get();
    if (!picture) return;
    // The skin is set through the interface, so the components are cast one by one and the first
    // that implements it is used; any others are ignored.
    for (pf::Component* component : picture->GetComponents<pf::Component>())
        if (auto* renderer = dynamic_cast<dw::ISkinRenderer*>(component)) {
            renderer->SetSkin(skinCode, isLive2D, false, true);
            return;
        }
}

void Ingame_CharInfo::PlayMotion(const std::string& stateName) {
    pf::SceneObject* picture = skinRenderer.Get();
    if (SkinRenderer* renderer = picture ? picture->GetComponent<SkinRenderer>() : nullptr)
        renderer->PlayMotion(stateName, 0.03f);
}

void Ingame_CharInfo::PlayTrigger(const std::string& triggerName) {
    pf::SceneObject* picture = skinRenderer.Get();
    if (SkinRenderer* renderer = picture ? picture->GetComponent<SkinRenderer>() : nullptr)
        renderer->SetTri(triggerName);
}

// Releases the assets of the equipment slots only; the character picture is not touched.
void Ingame_CharInfo::Unload() {
    for (const auto& slot : Equipitems)
        if (CharInfoEquipItem* live = slot.Get()) live->UnloadAllAssets();
}

// --- equipment ---

void Ingame_CharInfo::EquipItemUpdate(const Equipments* equipments, bool update) {
    if (!equipments) return;
    // Goes through the item types by number, from SPECIAL down to 1, and passes over those that
    // cannot be worn. A type with nothing worn is sent on as a blank item, which is how a slot
    // empties after an item is taken off.
    for (int type = static_cast<int>(ItemType::SPECIAL); type >= 1; --type) {
        const auto itemType = static_cast<ItemType>(type);
        if (!Duskwarden::Model::ItemTypeExtension::IsEquipable(itemType)) continue;
        const FieldItem* worn = equipments->GetEquipItem(itemType);
        SetItemEquip(worn ? *worn : FieldItem{}, itemType, update);
    }
}

// Searches for the slot that shows this item type and stops at the first. An equippable type
// without a slot matches none and changes nothing, so EquipItemUpdate can pass all of them.
void Ingame_CharInfo::SetItemEquip(const FieldItem& item, ItemType itemType, bool update) {
    FindParts();
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (SlotItemType(slot) != itemType) continue;
        CharInfoEquipItem* equip = Slot(slot);
        if (!equip) return;
        equip->SetItemInfo(item, update);
        // Only the weapon slot carries this warning. A blank item passes through here too, so the
        // mark follows the blank item's flag once the weapon is gone.
        if (itemType == ItemType::WEAPON) equip->SetWeaponAlmostBroken(item.weaponAlmostBroken);
        return;
    }
}

void Ingame_CharInfo::ClearEquipments() {
    // Slots that are already empty are left alone, so only those showing an item are redrawn.
    for (const auto& slot : Equipitems)
        if (CharInfoEquipItem* live = slot.Get(); live && live->IsEquip()) live->SetItemInfo(FieldItem{}, true);
}

void Ingame_CharInfo::OnEquipmentsUpdated(const Equipments* equipments) {
    ZuLogger::Debug("[Ingame_CharInfo.OnEquipmentsUpdated]");
    // A null set means nothing is worn: the slots are emptied and the mastery part stays as it is.
    // The hub's callback passes a reference, so this branch serves direct callers.
    if (!equipments) {
        ClearEquipments();
        return;
    }
    EquipItemUpdate(equipments, true);
    // A new weapon may be of another type, so both the highlighted row and the mastery block are
    // brought up to date after the slots.
    SetColorEquipedFamiliarityText();
    if (const PlayerContext* player = CharInfoPlayer()) SetVeteran(player->GetEquipFamiliarity());
}

void Ingame_CharInfo::OnUpdateCharacterLevel(int level, float /*expPercent*/, bool /*isLevelUp*/) {
    SetCharacterLevel(level);
}

void Ingame_CharInfo::OnUpdateCharacterOffenceAndDeffence(float offence, float defence) {
    SetAtkValue(offence);
    SetDfnValue(defence);
}

// --- buttons ---

void Ingame_CharInfo::OnClickEquipedItem(const ButtonProperty* button) {
    if (!button) return;
    // Option number 4, for example, leads to the HEAD_PROTECTOR slot. A tap on an empty slot finds
    // no item and opens no popup.
    const CharInfoEquipItem* slot = Slot(button->optionNumber);
    const FieldItem* item = slot ? slot->GetEquipedItem() : nullptr;
    if (!item) return;
    Ingame_ItemPopup* popup = Ingame_ItemPopup::inst();
    if (!popup) return;
    // The popup keeps its own copy; the slot's may change under it.
    const FieldItem shown = *item;
    popup->SetItemBasic(&shown, true);
    popup->SetItemBtnStatus(PopupType::CharacterEquipment, &shown);
    popup->openPopup();
}

void Ingame_CharInfo::OnClickReleaseItem(const ButtonProperty* button) {
    if (button) ReleaseItem(button->optionNumber);
}

// With a socket the request goes to the server and nothing on the panel changes here. Without one,
// a scenario player takes the item off locally and the panel closes; another kind of player is
// left unchanged.
void Ingame_CharInfo::ReleaseItem(int slot) {
    ZuLogger::Debug(pf::Format("[OnClickReleaseItem] :: {0}", slot));
    const ItemType itemType = SlotItemType(slot);
    if (itemType == ItemType::NONE) return;
    PlayerContext* player = CharInfoPlayer();
    if (!player) return;
    if (Ingame_Socket* socket = Ingame_Socket::instance()) {
        const FieldItem* worn = player->equipments ? player->equipments->GetEquipItem(itemType) : nullptr;
        // The server is asked by the item's own code, not by slot, so nothing is sent when the
        // slot is empty or the item has no code.
        if (worn && !worn->fieldItemCode.empty()) socket->UnEquipMyItem(worn->fieldItemCode);
        // Returns even when nothing was sent, so the local path below is never used while a socket
        // exists.
        return;
    }
    if (auto* scenario = dynamic_cast<ScenarioPlayerContext*>(player)) {
        scenario->UnEquipItem(itemType);
        close();
    }
}

void Ingame_CharInfo::OnClickGiveUp() {
    // The mode is read again at the tap, so giving up is refused in a team mode whatever state the
    // button is in.
    if (IsTeamMode()) {
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessage(LocalizationDB::Dynamic(kTeamGiveUpRefused), {}, ZuE_MESSAGE_BOX_TYPE::OK, {});
        return;
    }
    if (Ingame_Basic* hud = Ingame_Panel<Ingame_Basic>::inst()) hud->OnPopupGiveup();
}

void Ingame_CharInfo::OnClickVeteranTooltip() {
    ZuLogger::Debug("[OnClicked] vetenran tooltip");
    // Flips the tooltip's own active flag, so the same handler both opens and closes it.
    if (pf::SceneObject* tooltip = veteranTooltip.Get()) tooltip->SetActive(!tooltip->ActiveSelf());
}

// Closes one layer per press: an open tooltip first, then the panel on the next press.
void Ingame_CharInfo::OnClickBackKey() {
    if (pf::SceneObject* tooltip = veteranTooltip.Get(); tooltip && tooltip->ActiveSelf()) {
        tooltip->SetActive(false);
        return;
    }
    close();
}

// Puts the text in the title between colour tags that make it red, and shakes the panel. Nothing
// happens while the panel is hidden, and the text stays until the next opening sets the title
// again.
void Ingame_CharInfo::Vibration(const std::string& text) {
    if (!gameObject()->ActiveInHierarchy()) return;
    SetText(titleLabel, pf::Format("[FF0000]{0}[-]", text));
    pf::tween::DOShakePosition(transform(), 0.5f, 5.f, 10, 90.f, false, true);
}

// The key is claimed only while the panel is open, since it stays registered from creation on,
// including the time it is closed.
bool Ingame_CharInfo::IsBackKeyActive(dw::BackKeyTarget kind) const {
    return kind == dw::BackKeyTarget::CharInfo && IsOpened();
}

// Other targets are ignored, so a key press meant for another panel does not close this one.
void Ingame_CharInfo::OnBackKey(dw::BackKeyTarget kind) {
    if (kind == dw::BackKeyTarget::CharInfo) OnClickBackKey();
}
