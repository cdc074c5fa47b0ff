/*
 * Fills the profile page in two asynchronous steps and handles the nickname change. SetData asks
 * for the character play counts; the reply writes the character and the researcher level, then
 * opens the solo tab. Opening a tab asks for the season record, and that reply is filtered by
 * mode, cached and drawn into pooled cells. The change button leads through a ticket check and a
 * confirmation to the popup, whose event, heard only while the page is enabled, brings the new
 * name back through UpdateNickname. Init must run before SetData, since it finds the widgets.
 */
#include "features/social/profile/ZuUIL_ProfilePart_Profile.h"

#include <any>
#include <algorithm>

#include "battle/presentation/SkinRenderer.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/records/User.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/CosmeticCatalogues.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ResearchLevelDB.h"
#include "features/social/ZuStatisticsManager.h"
#include "features/social/popups/ZuUIL_NickChangePopup.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUITabButton.h"

using Duskwarden::Model::BattleRecordDetail;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::PlayMode;
using ProfilePageMode = ZuE_PROFILE_GAME_MODE;
using ProfilePageCell = ZuE_PROFILE_RECORD_ITEM_TYPE;

namespace {

// Handles may be empty when a child was not found, so this and the sprite setter below skip a
// missing widget and let the remaining ones be written.
void ProfilePageSetText(pf::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

void ProfilePageSetSprite(pf::ui::Sprite* sprite, const std::string& name) {
    if (sprite) sprite->SetSpriteName(name);
}

// Whether a season row counts for a mode's cells: ranked and normal rows for
// solo play, team rows for team play.
bool ProfilePageRowOfMode(const BattleRecordDetail& row, ProfilePageMode mode) {
    if (mode == ProfilePageMode::NORMAL)
        return row.battleMode == static_cast<int>(PlayMode::RANK) || row.battleMode == static_cast<int>(PlayMode::NORMAL);
    // A mode other than these two matches no row.
    return mode == ProfilePageMode::TEAM && row.battleMode == static_cast<int>(PlayMode::TEAM);
}

} // namespace

const std::vector<ZuUIL_ProfilePart_Profile::ModeInfo>& ZuUIL_ProfilePart_Profile::ModeInfoList() {
    // The cells are listed in display order, and their number sets how many items SetModeRecord
    // needs: four for solo play, three for team play. The find_if searches by mode, so the order
    // of the entries matters only for the buttons.
    static const std::vector<ModeInfo> modes = {
        {ProfilePageMode::NORMAL, "UIL_SmallTab_Classic", "개인전", {ProfilePageCell::TOP_RANK, ProfilePageCell::PLAY, ProfilePageCell::WIN, ProfilePageCell::AVERAGE_KILL}},
        {ProfilePageMode::TEAM, "UIL_SmallTab_Team", "팀대전", {ProfilePageCell::PLAY, ProfilePageCell::WIN, ProfilePageCell::KDA}},
    };
    return modes;
}

// ---------------------------------------------------------------- the template

void ZuUIL_ProfilePart_Profile::BuildPage(pf::SceneObject& page) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    pf::SceneObject* picture = Place(page, "UIL_SkinRenderer", -380, 0);
    pf::CreateChild(*picture, "Live2D", pf::TemplateRoot::UI);
    SkinRenderer::BuildPicture(*picture);
    Caption(page, "Label_Name", -380, -220, 12);
    Place(page, "Sprite_Lv_L", -60, 200)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Place(page, "Sprite_Lv_R", 60, 200)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Caption(page, "Label_Lv", 0, 200, 12);
    // The title sprite and the nickname share a table so that UpdateNickname can lay them out
    // again when the title is hidden or the name changes its width.
    pf::SceneObject* table = Place(page, "Table", 0, 150);
    table->AddComponent<pf::ui::Table>()->columns = 0;
    Place(*table, "Sprite_TournamentTitle", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Caption(*table, "Label_NickName", 0, 0, 12);
    Hit<pf::ui::Sprite>(page, "Btn_Change", 200, 150, 60, 60, 12);
    Place(page, "Slider_Promotion", 0, 100)->AddComponent<pf::ui::Slider>();
    Caption(page, "Label_Ex", 0, 70, 12);
    pf::SceneObject* reward = Place(page, "VP_Reward", 250, 100);
    Caption(*reward, "Label_Reward", 0, 30, 12);
    Place(*reward, "Sprite_Icon", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Caption(*reward, "Label_Count", 0, -30, 12);
    // Label_Name also exists directly on the page, and Label_Count also under VP_Reward. Init
    // therefore looks up this panel's labels from the panel itself; a search from the page could
    // meet the wrong one.
    pf::SceneObject* played = Place(page, "PlayCharacter", 250, -20);
    Caption(*played, "Label_Title", 0, 30, 12);
    Caption(*played, "Label_Name", 0, 0, 12);
    Caption(*played, "Label_Count", 0, -30, 12);
    pf::SceneObject* grid = Place(page, "Grid", 0, 0);
    // The buttons below are all created at 0, 0 and spread by the Reposition call in Init: 160
    // wide in cells of 170 leaves a gap of 10.
    grid->AddComponent<pf::ui::Grid>()->cellWidth = 170;
    for (const ModeInfo& mode : ModeInfoList()) {
        pf::SceneObject* button = Hit<pf::ui::Sprite>(*grid, mode.tabObject, 0, 0, 160, 50, 10)->gameObject();
        Place(*button, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Caption(*button, "Label_Selected", 0, 0, 12);
        Caption(*button, "Label_UnSelected", 0, 0, 12);
    }
    Place(page, "Grid_RecordItem", 0, -120)->AddComponent<pf::ui::Grid>()->cellWidth = 180;
}

// ---------------------------------------------------------------- set-up

void ZuUIL_ProfilePart_Profile::Init(bool isActiveTitle, bool isActiveTip, const std::string& titleText) {
    ZuUIL_ProfilePart::Init(isActiveTitle, isActiveTip, titleText);
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "UIL_SkinRenderer", _skinRenderer, false);
    ZuObjectFinder::FindComponent(go, "Label_Name", _characterNameLabel, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Lv_L", _leftLevelSprite, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Lv_R", _rightLevelSprite, false);
    ZuObjectFinder::FindComponent(go, "Label_Lv", _userLevelLabel, false);
    ZuObjectFinder::FindComponent(go, "Table", _nameTable, false);
    // Searched inside the table, so without it both handles stay unset and the title and nickname
    // are not shown.
    if (pf::ui::Table* table = _nameTable.Get()) {
        ZuObjectFinder::FindComponent(table->gameObject(), "Sprite_TournamentTitle", _tournamentTitleSprite, false);
        ZuObjectFinder::FindComponent(table->gameObject(), "Label_NickName", _userNickNameLabel, false);
    }
    ZuObjectFinder::FindComponent(go, "Slider_Promotion", _expSlider, false);
    ZuObjectFinder::FindComponent(go, "Label_Ex", _userExpLabel, false);
    if (pf::SceneObject* reward = ZuObjectFinder::FindChild(go, "VP_Reward")) {
        ZuObjectFinder::FindComponent(reward, "Label_Count", _rewardCountLabel, false);
        ZuObjectFinder::FindComponent(reward, "Sprite_Icon", _rewardSprite, false);
    }
    if (pf::SceneObject* played = ZuObjectFinder::FindChild(go, "PlayCharacter")) {
        ZuObjectFinder::FindComponent(played, "Label_Name", _mostCharacterNameLabel, false);
        ZuObjectFinder::FindComponent(played, "Label_Count", _mostCharacterPlayCountLabel, false);
    }
    _modeGrid = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Grid"));
    _recordGrid = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Grid_RecordItem"));

    // The handlers keep this handle and test it before calling back, so a click does nothing once
    // the handle is empty.
    pf::Ref<ZuUIL_ProfilePart_Profile> self(this);
    ZuUIButton::EventClick(go, "Btn_Change", [self] {
        if (self) self->OnClickNickChangeButton();
    });
    ZuUIManager& ui = ZuUIManager::Instance();
    if (pf::SceneObject* grid = _modeGrid.Get()) {
        for (const ModeInfo& info : ModeInfoList()) {
            // A copy, so that each handler carries its own tab's mode by value.
            const ProfilePageMode mode = info.mode;
            pf::SceneObject* button =
                ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Profile_Record, grid, info.tabObject, [self, mode] {
                    if (self) self->OnClickTabButton(mode);
                });
            if (!button) continue;
            ui.SetUILabel(button, "Label_Selected", info.textKey, true);
            ui.SetUILabel(button, "Label_UnSelected", info.textKey, true);
        }
        if (auto* layout = grid->GetComponent<pf::ui::Grid>()) layout->Reposition();
    }
    ui.SetUILabel(go, "Label_Title", "Season_Review_Top_Character_Count", true);
    ui.SetUILabel(go, "Label_Reward", "PROFILE_LEVEL_01", true);
}

void ZuUIL_ProfilePart_Profile::OnEnable() {
    ZuUIL_ProfilePart::OnEnable();
    // A held token means the page already listens; adding a second handler would lose the first
    // token, and OnDisable could then remove only one of them.
    if (_nicknameToken) return;
    pf::Ref<ZuUIL_ProfilePart_Profile> self(this);
    _nicknameToken = ZuUIL_NickChangePopup::OnProfileNicknameChanged().Add([self](const std::string&) {
        if (self) self->UpdateNickname();
    });
}

void ZuUIL_ProfilePart_Profile::OnDisable() {
    ZuUIL_NickChangePopup::OnProfileNicknameChanged().Remove(_nicknameToken);
    // Cleared so that the next OnEnable subscribes again; with the old token left in place it
    // would return early and name changes would go unnoticed.
    _nicknameToken = {};
    ZuUIL_ProfilePart::OnDisable();
}

// ---------------------------------------------------------------- the data

void ZuUIL_ProfilePart_Profile::SetData() {
    // The steps are chained in the reply, so nothing is written until it arrives. On an error the
    // page keeps its content and no tab is opened.
    pf::Ref<ZuUIL_ProfilePart_Profile> self(this);
    ZuStatisticsManager::Instance().RequestCharacterPlayCount(
        [self](const CharacterPlayCount* counts, const RequestDelegateError* error) {
            if (!self || error) return;
            ZuPlayerInfo* player = ZuPlayerInfo::Instance();
            // SetCharacter dereferences p_characters and both setters use the player without a
            // test, so this check is their precondition. The tab below is opened even if it fails,
            // as the record cells come from a separate request.
            if (counts && player && player->p_characters) {
                self->SetCharacter(*counts);
                self->SetResearcher();
            }
            self->OnClickTabButton(ProfilePageMode::NORMAL);
        });
}

void ZuUIL_ProfilePart_Profile::SetCharacter(const CharacterPlayCount& counts) {
    const CharacterDB* characters = GameDB::character();
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // A player who has played no match has no most played class (0): nothing to look up.
    const CharacterClassData* mostPlayed =
        characters && static_cast<std::int32_t>(counts.mostPlayedCharacter) != 0 ? characters->Find(counts.mostPlayedCharacter) : nullptr;
    SkinRenderer* renderer = _skinRenderer.Get();
    // Three cases follow. A most played class found in the table gives its name and skin. A count
    // of 0 gives no name and the picture of the character chosen for entry. A count above 0 with a
    // class missing from the table hides the picture.
    if (counts.mostPlayedCharacterCount > 0 && mostPlayed) {
        ProfilePageSetText(_characterNameLabel.Get(), mostPlayed->Name());
        // The default skin is only a fallback: if the player owns the class, the skin active on it
        // wins. With default 10 and active 12 the picture shows 12; for a class not owned it stays
        // 10.
        std::int32_t skin = mostPlayed->defaultSkinCode;
        for (const auto& own : *player.p_characters)
            if (own.characterClass == mostPlayed->characterNum) {
                skin = own.activeCharacterSkinType;
                break;
            }
        if (renderer) {
            renderer->gameObject()->SetActive(true);
            renderer->SetSkin(skin, false, false, true);
        }
    } else {
        ProfilePageSetText(_characterNameLabel.Get(), "");
        const CharacterClassData* chosen =
            characters && player.p_enterCharacter ? characters->Find(player.p_enterCharacter->characterClass) : nullptr;
        // A most played class the table lacks leaves no picture to show.
        const bool show = counts.mostPlayedCharacterCount <= 0;
        if (renderer) {
            renderer->gameObject()->SetActive(show);
            if (show && chosen) renderer->SetSkin(chosen->defaultSkinCode, false, false, true);
        }
    }
    ProfilePageSetText(_mostCharacterNameLabel.Get(), mostPlayed ? mostPlayed->Name() : std::string());
    ProfilePageSetText(_mostCharacterPlayCountLabel.Get(),
                       LocalizationDB::StringFormat(PLAY_COUNT_KEY, counts.mostPlayedCharacterCount));
}

void ZuUIL_ProfilePart_Profile::SetResearcher() {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    const auto& user = player.p_user();
    if (!user) return;
    const ResearchLevelDB* levels = GameDB::researcherLevel();
    // The level is derived from the total experience, and a missing table counts as level 0, which
    // then ends in the branch without a next level.
    const std::int32_t level = levels ? levels->GetLevel(user->researcherExp) : 0;
    ProfilePageSetText(_userLevelLabel.Get(), std::to_string(level));
    const std::string levelIcon = ResearchLevelDB::GetLevelIconName(level);
    ProfilePageSetSprite(_leftLevelSprite.Get(), levelIcon);
    ProfilePageSetSprite(_rightLevelSprite.Get(), levelIcon);

    const ProductDB* products = GameDB::product();
    const ResearcherTitleType* title = products ? products->FindResearcherTitle(user->researcherTitleCode) : nullptr;
    if (pf::ui::Sprite* sprite = _tournamentTitleSprite.Get()) {
        sprite->gameObject()->SetActive(title != nullptr);
        sprite->SetSpriteName(title ? title->p_texture() : std::string());
    }
    // Comes after the title sprite is switched on or off, because it also lays out the table; done
    // earlier, the name would be placed for the previous title state.
    UpdateNickname();

    const ResearcherLevelData* current = levels ? levels->GetLevelData(level) : nullptr;
    const ResearcherLevelData* next = levels ? levels->GetNextLevelData(level) : nullptr;
    pf::ui::Slider* bar = _expSlider.Get();
    // The bar is shown full with no reward when there is no level to climb to. The last step is at
    // maxLevel less one: with maxLevel 50, level 49 ends here. Missing table rows are handled the
    // same way, which keeps the pointers below valid.
    if (!levels || levels->maxLevel == level + 1 || !current || !next) {
        ProfilePageSetText(_userExpLabel.Get(), "0/0");
        if (bar) bar->SetValue(1.f);
        ProfilePageSetSprite(_rewardSprite.Get(), "");
        ProfilePageSetText(_rewardCountLabel.Get(), LocalizationDB::Dynamic(NO_REWARD_KEY));
        return;
    }
    // Experience is counted within the level and widened to 64 bits before subtracting. From 1000
    // to 1500 with 1200 owned, gained is 200, remaining 300 and total 500, so the label reads
    // 200/500 and the bar stands at 0.4. Owning 1600 makes remaining 0, giving 600/600.
    const std::int64_t gained = static_cast<std::int64_t>(user->researcherExp) - current->minExp;
    const std::int64_t remaining =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(next->minExp) - user->researcherExp);
    const std::int64_t total = gained + remaining;
    ProfilePageSetText(_userExpLabel.Get(), pf::Format("{0}/{1}", gained, total));
    // A total of 0 is taken as full, which avoids a division by zero; the clamp keeps the bar at 0
    // when the experience lies below the level's minimum.
    if (bar) bar->SetValue(total > 0 ? std::clamp(static_cast<float>(gained) / static_cast<float>(total), 0.f, 1.f) : 1.f);
    // The reward shown is the one for reaching the next level, not the current one.
    ProfilePageSetSprite(_rewardSprite.Get(), GoodsTexts::GetSpriteName(next->rewardGoods).value_or(std::string()));
    ProfilePageSetText(_rewardCountLabel.Get(), std::to_string(next->rewardGoods.amount));
}

void ZuUIL_ProfilePart_Profile::UpdateNickname() {
    const auto& user = ZuPlayerInfo::Get().p_user();
    // The name is read from the player's record and not from the event's argument, so the record
    // must hold the new name before the event is raised. It is escaped because a nickname may
    // contain characters that the label would otherwise take as markup.
    ProfilePageSetText(_userNickNameLabel.Get(), pf::ui::Markup::EscapeSymbols(user ? user->nickname : std::string()));
    if (pf::ui::Table* table = _nameTable.Get()) table->Reposition();
}

// ---------------------------------------------------------------- the record cells

void ZuUIL_ProfilePart_Profile::OnClickTabButton(ProfilePageMode gameMode) {
    // The tab is highlighted at once, while the cells change only when the record arrives. A mode
    // without an entry in the list does nothing.
    const auto& modes = ModeInfoList();
    const auto info = std::find_if(modes.begin(), modes.end(), [&](const ModeInfo& m) { return m.mode == gameMode; });
    if (info == modes.end()) return;
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Profile_Record, info->tabObject);
    pf::Ref<ZuUIL_ProfilePart_Profile> self(this);
    ZuStatisticsManager::Instance().RequestSeasonBattleRecord(
        ZuE_TimeCacheType::STATISTICS_CURRENT_SEASON_BATTLE_RECORD,
        [self, gameMode](const ZuStatisticsManager::AllBattleRecordResult* result, const RequestDelegateError* error) {
            // On failure the cells and both caches keep the data of the last successful reply.
            if (!self || error || !result) return;
            self->_cachingBattleRecord = result->battleRecord;
            std::vector<BattleRecordDetail> rows;
            for (const BattleRecordDetail& row : result->recordDetailList)
                if (ProfilePageRowOfMode(row, gameMode)) rows.push_back(row);
            // Replaces the rows of the previous mode as a whole. The cells are drawn after this,
            // as RenderRecordItem is passed only the item, the cell kind and the mode, not the
            // record.
            self->_cachingRecordDetailList = std::move(rows);
            self->SetModeRecord(gameMode);
        });
}

// Items are created once and reused by both modes. After solo play has made four, team play
// renders the first three and hides the fourth; if team play comes first, solo play later adds
// one.
void ZuUIL_ProfilePart_Profile::SetModeRecord(ProfilePageMode gameMode) {
    const auto& modes = ModeInfoList();
    const auto info = std::find_if(modes.begin(), modes.end(), [&](const ModeInfo& m) { return m.mode == gameMode; });
    if (info == modes.end()) return;
    pf::SceneObject* grid = _recordGrid.Get();
    while (grid && _recordItemList.size() < info->cells.size()) {
        auto* item = ZuUIManager::Instance().CreateUI<ZuUIL_ProfileRecordItem>(grid, PROFILE_RECORD_ITEM_TEMPLATE, true);
        // Without this the size would not grow and the loop would not end.
        if (!item) break;
        item->Init();
        _recordItemList.emplace_back(item);
    }
    for (std::size_t i = 0; i < _recordItemList.size(); ++i) {
        ZuUIL_ProfileRecordItem* item = _recordItemList[i].Get();
        if (!item) continue;
        if (i < info->cells.size())
            RenderRecordItem(item, info->cells[i], static_cast<int>(gameMode));
        else
            item->gameObject()->SetActive(false);
    }
    if (grid)
        if (auto* layout = grid->GetComponent<pf::ui::Grid>()) layout->Reposition();
}

// ---------------------------------------------------------------- the nickname change

void ZuUIL_ProfilePart_Profile::OnClickNickChangeButton() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    ZuInvenManager* inventory = player ? player->p_invenManager.get() : nullptr;
    const Duskwarden::Model::InvenGoods* ticket =
        inventory ? inventory->GetInvenGoods(GoodsType::CHANGE_TICKET, TICKET_SUB_TYPE) : nullptr;
    // Only a missing inventory entry stops here. The amount is shown in the question and is tested
    // after the player confirms.
    if (!ticket) {
        ShowNotEnoughMessage();
        return;
    }
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) return;
    // Two lines: the description, then the quantity, so that 3 tickets read as the quantity word,
    // a colon and 3.
    const std::string message =
        pf::Format("{0}\n{1} : {2}", LocalizationDB::Dynamic(TICKET_DESC_KEY), LocalizationDB::Dynamic(QUANTITY_KEY),
                   ticket->amount);
    pf::Ref<ZuUIL_ProfilePart_Profile> self(this);
    box->ShowMessage(message, "", ZuE_MESSAGE_BOX_TYPE::OK_CANCEL, [self](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
        if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK || !self) return;
        // The amount is read again: the ticket may have been spent meanwhile.
        ZuPlayerInfo* owner = ZuPlayerInfo::Instance();
        // The lookup starts again from the player instead of capturing the ticket pointer, since
        // the inventory may have changed while the box was open.
        ZuInvenManager* goods = owner ? owner->p_invenManager.get() : nullptr;
        const Duskwarden::Model::InvenGoods* now =
            goods ? goods->GetInvenGoods(GoodsType::CHANGE_TICKET, TICKET_SUB_TYPE) : nullptr;
        if (!now || now->amount < 1) {
            self->ShowNotEnoughMessage();
            return;
        }
        // The popup gets a copy of the goods inside the std::any, so what it is handed does not
        // depend on the inventory entry staying in place.
        if (auto* popup = ZuUIPopupManager::Instance().p_nickChange<ZuUIPopup>()) popup->SetData(std::any(*now));
    });
}

// Reached both when no ticket entry exists and when the ticket is used up before the confirmation.
// The answer handler captures nothing, so it does not need this page to exist any more when it
// opens the shop's item part.
void ZuUIL_ProfilePart_Profile::ShowNotEnoughMessage() {
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) return;
    box->ShowCustomMessage(LocalizationDB::Dynamic(NOT_ENOUGH_KEY), LocalizationDB::Dynamic("알림"),
                           LocalizationDB::Dynamic("구매하기"), LocalizationDB::Dynamic("취소"),
                           ZuE_MESSAGE_BOX_TYPE::YES_NO, [](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                               // The box has YES_NO buttons, yet the accepting answer arrives as
                               // OK; other answers leave the player where they are.
                               if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK)
                                   ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_Item);
                           });
}
