/*
 * Builds, looks up and fills the parts that every player row shares. BuildRow lays out named
 * children, Init finds them again by those names, and the two SetInfo overloads pass one player's
 * record through the small setters. Both overloads first reset the row to its default look and
 * only then apply the record, because one row object can show different players over time. Parts
 * are held as references that are checked at each use, so a row without some part still fills the
 * rest. Equipment goes through kCellSlots, which ties each cell index to an item slot.
 */
#include "battle/panels/PlayerListItem.h"

#include "battle/panels/PanelParts.h"
#include "battle/panels/ResultDetailItem.h"
#include "battle/session/hud/MasteryUI.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/config/GlobalConfig.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/model/ItemTypeExtension.h"
#include "data/model/MatchSideRecords.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/CosmeticCatalogues.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "data/tables/ProductDB.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/studio/OvikTweenButton.h"

using namespace Duskwarden::Model;

namespace {

// The slot each equipment cell shows, in cell order.
constexpr ItemType kCellSlots[PlayerListItem::EquipmentCount] = {ItemType::WEAPON,          ItemType::HEAD_PROTECTOR,
                                                                 ItemType::CHEST_PROTECTOR, ItemType::ARM_PROTECTOR,
                                                                 ItemType::LEG_PROTECTOR,   ItemType::TRINKET};

// Returns the new component, not the child object, which suits parts that carry one component and
// no children of their own. "PotentialIcon" is built by hand in BuildRow because its object is
// needed again as the parent of "Frame".
template <class T>
T* Add(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI)->AddComponent<T>();
}

bool IsTeamMode(int mode) { return PlayModeExtension::IsTeamMode(static_cast<PlayMode>(mode)); }

// Cells count from 0 while their names count from 1: index 0 gives "ParentView1/Equip_01" and
// index 5 gives "ParentView1/Equip_06". The format must stay the same as the one in BuildRow, or
// Init finds no cells.
std::string CellPath(int index) { return pf::Format("ParentView1/Equip_{0:00}", index + 1); }

} // namespace

using dw::parts::At;

// A label the row does not have is skipped without a message, so the setters can run on a row that
// lacks it.
void PlayerListItem::SetText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (pf::ui::Label* live = label.Get()) live->SetText(text);
}

// Sets no position, size or depth; a caller that needs them set here uses the longer overload.
pf::SceneObject* PlayerListItem::BuildButton(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* button = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    button->AddComponent<pf::ui::Sprite>();
    button->AddComponent<pf::BoxCollider2D>();
    button->AddComponent<OvikTweenButton>();
    return button;
}

// Hit returns the sprite it placed, so the object is taken from that component before the tween
// button is added to it.
pf::SceneObject* PlayerListItem::BuildButton(pf::SceneObject& parent, const char* name, float x, float y, int width,
                                             int height, int depth) {
    pf::SceneObject* button =
        dw::templates::Hit<pf::ui::Sprite>(parent, name, x, y, width, height, depth, pf::TemplateRoot::UI)->gameObject();
    button->AddComponent<OvikTweenButton>();
    return button;
}

// The names given here are the ones Init searches for, so a rename has to be made in both places.
// No "Table" is made here: Init treats it as optional and a row without one simply skips the
// layout step.
void PlayerListItem::BuildRow(pf::SceneObject& row) {
    for (const char* name : {"Label_Name", "Label_Level", "Label_Kill", "Label_Dead", "Label_Assist"})
        Add<pf::ui::Label>(row, name);
    Add<pf::ui::Sprite>(row, "Sprite_Title");
    Add<pf::ui::TextureWidget>(row, "Tx_Character");
    Add<pf::ui::Sprite>(row, "BG");
    // "Frame" has to stay the icon's first child, since SetAliveList and SetPotentialGray reach it
    // as child 0 and not by its name.
    pf::SceneObject* potential = pf::CreateChild(row, "PotentialIcon", pf::TemplateRoot::UI);
    potential->AddComponent<pf::ui::Sprite>();
    Add<pf::ui::Sprite>(*potential, "Frame");
    for (const char* name : {"ResearchIcon", "WeaponType", "TeamMark"}) Add<pf::ui::Sprite>(row, name);
    MasteryUI::BuildTemplate(*pf::CreateChild(row, "Mastery", pf::TemplateRoot::UI), false);
    pf::SceneObject* view = pf::CreateChild(row, "ParentView1", pf::TemplateRoot::UI);
    for (int i = 0; i < EquipmentCount; ++i)
        ResultDetailItem::BuildCell(*pf::CreateChild(*view, pf::Format("Equip_{0:00}", i + 1), pf::TemplateRoot::UI));
}

// The flag is set before the search, so the lookup is done once even if some parts are not found.
// Later calls return at once, which lets both SetInfo overloads and InitConfig call this freely.
// Children added or renamed after the first call are not picked up.
void PlayerListItem::Init() {
    if (baseFound) return;
    baseFound = true;
    pf::Transform* root = transform();
    UserName = At<pf::ui::Label>(root, "Label_Name");
    UserLevel = At<pf::ui::Label>(root, "Label_Level");
    KillCount = At<pf::ui::Label>(root, "Label_Kill");
    deadCount = At<pf::ui::Label>(root, "Label_Dead");
    assistCount = At<pf::ui::Label>(root, "Label_Assist");
    titleSprite = At<pf::ui::Sprite>(root, "Sprite_Title");
    Img = At<pf::ui::TextureWidget>(root, "Tx_Character");
    // The picture draws through the grey shader, so a dead player's tint
    // reads as such.
    if (pf::ui::TextureWidget* picture = Img.Get())
        if (pf::Shader* grey = pf::Shader::Find("Unlit/Transparent Colored (Gray)"))
            picture->SetMaterial(pf::Material::Create(grey));
    Img_BG = At<pf::ui::Sprite>(root, "BG");
    potentialIcon = At<pf::ui::Sprite>(root, "PotentialIcon");
    researchIcon = At<pf::ui::Sprite>(root, "ResearchIcon");
    weaponType = At<pf::ui::Sprite>(root, "WeaponType");
    teamMark = At<pf::ui::Sprite>(root, "TeamMark");
    // Only some rows have this table; without it nameTable stays empty and SetTitleSprite skips
    // the repositioning.
    if (pf::Transform* table = root->Find("Table"))
        nameTable = pf::Ref<pf::ui::Table>(table->gameObject()->GetComponent<pf::ui::Table>());
    masteryUI = At<MasteryUI>(root, "Mastery");
    if (pf::Transform* view = root->Find("ParentView1")) parentView1 = pf::Ref<pf::SceneObject>(view->gameObject());
    for (int i = 0; i < EquipmentCount; ++i) {
        equipments[static_cast<std::size_t>(i)] = At<ResultDetailItem>(root, CellPath(i));
        // A cell finds its own icon and tooltip in its Init, so this has to run before the first
        // item is put into it; until then Set would have no picture or tooltip to write to.
        if (ResultDetailItem* cell = Equipment(i)) cell->Init();
    }
}

// Undoes what an earlier player left on the row: picture, tints and the grey potential icon. It
// must run before SetAliveList and SetAliveImg, as it would overwrite the dead player's tint and
// the character's picture with the defaults.
void PlayerListItem::InitConfig() {
    Init();
    if (pf::ui::TextureWidget* picture = Img.Get()) picture->SetMainTexture(CharacterDB::GetProfileSprite(0));
    constexpr pf::Color32 full = GlobalConfig::color32_AliveList_Init;
    // All five labels are restored here, though SetAliveList later tints only the first three of
    // them.
    for (const auto* label : {&UserName, &UserLevel, &KillCount, &deadCount, &assistCount})
        if (pf::ui::Label* live = label->Get()) live->SetColor32(full);
    if (pf::ui::TextureWidget* picture = Img.Get()) picture->SetColor32(full);
    if (pf::ui::Sprite* bg = Img_BG.Get()) bg->SetColor32(full);
    SetPotentialGray(false);
}

// The record is read during the call and the pointer is not stored; a change in it shows only
// after another SetInfo.
void PlayerListItem::SetInfo(const EnemyInfomation* enemy) {
    Init();
    // The row is hidden and its old contents are left in place. The next call with a record shows
    // it again, since both overloads activate the object before filling it.
    if (!enemy) {
        ZuLogger::LogError("[AliveListItem.SetInfo] enemy is null");
        GetParent()->SetActive(false);
        return;
    }
    GetParent()->SetActive(true);
    // Read once and handed to the team mark and the three counts, so all four agree on whether
    // this is a team mode. Without a session it is 0.
    const int mode = SessionMode();
    InitConfig();
    SetName(enemy->userNickname);
    SetTitleSprite(enemy->researcherTitleCode);
    SetLevel(enemy->level);
    SetAliveImg(enemy->activeCharacterSkinType);
    SetTeamMark(mode, enemy->teamNumber);
    // A field type of 0 or less means no meeting place to name, and the text is emptied so that
    // the area of the row's previous player does not remain.
    ShowMap = enemy->lastEncounteredFieldType > 0
                  ? LocalizationDB::FieldName(static_cast<FieldType>(enemy->lastEncounteredFieldType))
                  : std::string();
    // Virtual, so a derived row's own version runs here, after InitConfig has restored the full
    // colours.
    SetAliveList(enemy->Dead);
    SetKillCount(mode, enemy->characterKillCount);
    SetDeadCount(mode, enemy->deadCount);
    SetAssistCount(mode, enemy->assistKillCount);
    SetEquipInfo(enemy->equipments ? &*enemy->equipments : nullptr);
    SetResearchIcon(enemy->GetPerkData());
    MeetTime = pf::DateTime::Now();
    const auto weapon = static_cast<ZuE_WEAPON_TYPE>(enemy->weaponType);
    if (pf::ui::Sprite* sprite = weaponType.Get()) sprite->SetSpriteName(WeaponTypeExtension::GetIconName(weapon));
    // With the player's own number: the grade widget plays its rank-up only
    // for the same player, and a list row shows another player after a sort.
    if (MasteryUI* mastery = masteryUI.Get())
        mastery->UpdateRank(enemy->veteranGrade, enemy->equipments ? enemy->equipments->GetEquipedWeaponType() : weapon,
                            enemy->userNumber);
    // A record without a potential gives an empty name, and the default sprite is used in its
    // place.
    if (pf::ui::Sprite* potential = potentialIcon.Get()) {
        const std::string sprite = enemy->GetPotentialSprite();
        potential->SetSpriteName(sprite.empty() ? DefaultPotentialSprite : sprite);
    }
}

void PlayerListItem::SetInfo(const PlayerInformation* player, int playMode) {
    Init();
    if (!player) {
        ZuLogger::LogError("[AliveListItem.SetInfo] enemy is null");
        GetParent()->SetActive(false);
        return;
    }
    GetParent()->SetActive(true);
    InitConfig();
    SetName(player->userNickname);
    SetTitleSprite(player->researcherTitleCode);
    // Level 0 stands for an absent ability record and comes out of SetLevel as "?".
    SetLevel(player->characterAbility ? player->characterAbility->level : 0);
    SetAliveImg(player->skinType);
    SetTeamMark(playMode, player->teamNumber);
    // An observer watches every side alike: no team colours on its rows.
    if (pf::ui::Sprite* mark = teamMark.Get()) mark->SetColor(GRAY_COLOR);
    SetAliveList(player->isDead);
    SetKillCount(playMode, player->characterKillCount);
    SetDeadCount(playMode, player->deadCount);
    SetAssistCount(playMode, player->assistKillCount);
    SetEquipInfo(player->equipments ? &*player->equipments : nullptr);
    SetResearchIcon(player->GetPerkData());
    MeetTime = pf::DateTime::Now();
    if (pf::ui::Sprite* sprite = weaponType.Get())
        sprite->SetSpriteName(WeaponTypeExtension::GetIconName(player->weaponType));
    if (MasteryUI* mastery = masteryUI.Get()) {
        // The grade stored in the record wins; only when it is NONE is the grade looked up through
        // the record's weapon type.
        const VeteranGrade grade = player->veteranGrade != VeteranGrade::NONE ? player->veteranGrade
                                                                              : player->GetVeteranGradeByWeaponType();
        mastery->UpdateRank(grade, player->weaponType, player->userNum);
    }
    if (pf::ui::Sprite* potential = potentialIcon.Get()) potential->SetSpriteName(player->GetPotentialSprite());
}

// The icon's object is switched on or off with the perk, so an icon hidden for one player comes
// back for the next one who has a perk.
void PlayerListItem::SetResearchIcon(const PerkData* perk) {
    pf::ui::Sprite* research = researchIcon.Get();
    if (!research) return;
    research->gameObject()->SetActive(perk != nullptr);
    if (perk) research->SetSpriteName(perk->GetPerkIconName_Main());
}

// Sets both looks in full, not just the dark one, so it can be called again whenever the state
// changes. The background takes a different dark colour from the labels and the picture. The death
// and assist labels are not touched and keep the colour InitConfig gave them.
void PlayerListItem::SetAliveList(bool isDead) {
    const pf::Color32 labels = isDead ? GlobalConfig::color32_AliveList_1 : GlobalConfig::color32_AliveList_Init;
    for (const auto* label : {&UserName, &UserLevel, &KillCount})
        if (pf::ui::Label* live = label->Get()) live->SetColor32(labels);
    if (pf::ui::TextureWidget* picture = Img.Get())
        picture->SetColor32(isDead ? GlobalConfig::color32_AliveList_1 : GlobalConfig::color32_AliveList_Init);
    if (pf::ui::Sprite* bg = Img_BG.Get())
        bg->SetColor32(isDead ? GlobalConfig::color32_AliveList_2 : GlobalConfig::color32_AliveList_Init);
    if (pf::ui::Sprite* potential = potentialIcon.Get()) {
        const pf::Color tint = isDead ? DeadPotentialColor : pf::Color{1.f, 1.f, 1.f, 1.f};
        potential->SetColor(tint);
        // The frame is optional: an icon without children is tinted alone.
        pf::Transform* frame = potential->transform()->ChildCount() > 0 ? potential->transform()->GetChild(0) : nullptr;
        if (auto* sprite = frame ? frame->gameObject()->GetComponent<pf::ui::Sprite>() : nullptr)
            sprite->SetColor(tint);
    }
}

void PlayerListItem::ChangeItemTexture(int index, const FieldItem* item) {
    // Shown again even when the cell holds that item code: two items of one
    // code can differ in their added points, which the cell's tooltip shows.
    if (ResultDetailItem* cell = Equipment(index)) cell->Set(item);
}

void PlayerListItem::ClearItemTexture(int index) {
    if (ResultDetailItem* cell = Equipment(index)) cell->Clear();
}

// Names, counts and sprites stay as they are; only the picture and the cells are emptied. The row
// needs another SetInfo to show them again.
void PlayerListItem::UnloadAllAssets() {
    if (pf::ui::TextureWidget* picture = Img.Get()) picture->SetMainTexture(nullptr);
    for (int i = 0; i < EquipmentCount; ++i) ClearItemTexture(i);
}

// nickName keeps the text exactly as received, so GetNickName can be compared with a record's
// nickname. Only the label gets the escaped form.
void PlayerListItem::SetName(const std::string& nickname) {
    nickName = nickname;
    SetText(UserName, pf::ui::Markup::EscapeSymbols(nickname));
}

void PlayerListItem::SetTitleSprite(std::int32_t researcherTitleCode) {
    pf::ui::Sprite* sprite = titleSprite.Get();
    if (!sprite) return;
    const ProductDB* products = GameDB::product();
    const ResearcherTitleType* title = products ? products->FindResearcherTitle(researcherTitleCode) : nullptr;
    // A title counts only if the product table is loaded, the code is found in it and the found
    // row's own code is above 0. In every other case the sprite is hidden.
    const bool shown = title && title->p_code() > 0;
    sprite->gameObject()->SetActive(shown);
    if (shown) sprite->SetSpriteName(title->p_texture());
    // Comes after the sprite has been shown or hidden, because that decides whether the nickname
    // has a title beside it to make room for.
    if (nameTable) nameTable->Reposition();
}

void PlayerListItem::SetAliveImg(std::int32_t skinType) {
    if (pf::ui::TextureWidget* picture = Img.Get()) picture->SetMainTexture(CharacterDB::GetProfileSprite(skinType));
}

// In a team mode the label shares the row with deaths and assists and has the short caption.
// Otherwise it stands alone with the longer caption, which needs the wider label.
void PlayerListItem::SetKillCount(int mode, int count) {
    if (IsTeamMode(mode)) {
        SetText(KillCount, pf::Format("{0}: {1}", LocalizationDB::LoadText("처치"), count));
        return;
    }
    SetText(KillCount, pf::Format("{0}: {1}", LocalizationDB::LoadText("플레이어 킬"), count));
    if (pf::ui::Label* label = KillCount.Get()) label->SetWidth(SoloKillWidth);
}

// The empty text is written, not skipped, so a figure from an earlier fill does not stay on the
// label.
void PlayerListItem::SetDeadCount(int mode, int count) {
    SetText(deadCount, IsTeamMode(mode) ? pf::Format("{0}: {1}", LocalizationDB::LoadText("사망"), count) : "");
}

void PlayerListItem::SetAssistCount(int mode, int count) {
    SetText(assistCount, IsTeamMode(mode) ? pf::Format("{0}: {1}", LocalizationDB::LoadText("도움"), count) : "");
}

// Goes through all cells even when there is no list, which empties the whole row. For example, a
// player with a weapon and a trinket fills cells 0 and 5 and clears cells 1 to 4. Filled cells go
// through the virtual ChangeItemTexture, while empty ones are cleared directly, so an override
// sees only real items.
void PlayerListItem::SetEquipInfo(const Equipments* list) {
    for (int i = 0; i < EquipmentCount; ++i) {
        const FieldItem* item = list ? list->GetEquipItem(kCellSlots[i]) : nullptr;
        if (item && !item->IsEmpty()) {
            ChangeItemTexture(i, item);
        } else if (ResultDetailItem* cell = Equipment(i)) {
            cell->Clear();
        }
    }
}

// Level 12 reads "Lv. 12"; 0 and negative levels read "?".
void PlayerListItem::SetLevel(int level) { SetText(UserLevel, level < 1 ? "?" : pf::Format("Lv. {0}", level)); }

// Team 0 means no team and is grey even in a team mode. Team 1 is red and every other number is
// blue, so a third team would look the same as team 2.
void PlayerListItem::SetTeamMark(int mode, int team) {
    pf::ui::Sprite* mark = teamMark.Get();
    if (!mark) return;
    if (!IsTeamMode(mode) || team == 0)
        mark->SetColor(GRAY_COLOR);
    else
        mark->SetColor32(team == 1 ? RedTeamColor : BlueTeamColor);
}

// An index outside 0 to 5 and a cell that was not found both give null, so callers need only one
// check.
ResultDetailItem* PlayerListItem::Equipment(int index) const {
    if (index < 0 || index >= EquipmentCount) return nullptr;
    return equipments[static_cast<std::size_t>(index)].Get();
}

int PlayerListItem::SessionMode() {
    const Ingame* session = Ingame::inst();
    return session && session->game ? session->game->mode : 0;
}

// Works beside the tint from SetAliveList: the grey switch and the colour are separate settings,
// and resetting one does not reset the other.
void PlayerListItem::SetPotentialGray(bool gray) {
    pf::ui::Sprite* potential = potentialIcon.Get();
    if (!potential) return;
    potential->SetGray(gray);
    if (pf::Transform* frame = potential->transform()->ChildCount() > 0 ? potential->transform()->GetChild(0) : nullptr)
        if (auto* widget = frame->gameObject()->GetComponent<pf::ui::Sprite>()) widget->SetGray(gray);
}
