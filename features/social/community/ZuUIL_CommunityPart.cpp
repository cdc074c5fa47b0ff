/*
 * Supplies what the community pages have in common: a one-time set-up for a page and the drawing
 * of a user's league, title, name and details. A user card goes through BuildUserCard for the
 * template, Find for the widget references, then Draw for each user shown, with Blank when the
 * page is left. Draw reuses the same widgets for one user after another, so whatever the new user
 * lacks has to be hidden or overwritten.
 */
#include "features/social/community/ZuUIL_CommunityPart.h"

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "data/tables/ProductDB.h"
#include "features/social/community/ZuCommunityRules.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"

void ZuUIL_CommunityPart::Init() {
    if (_initialized) return;
    // Set before _Init runs, so a page method that calls Init from inside _Init returns at once
    // instead of starting over.
    _initialized = true;
    _Init();
}

namespace community {

using Duskwarden::Model::FriendInformation;
using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;

void ShowResearcherTitle(pf::ui::Sprite* sprite, std::int32_t titleCode) {
    if (!sprite) return;
    const ProductDB* products = GameDB::product();
    // A missing product table and an unknown code both end as no title, which hides the sprite
    // instead of leaving the previous user's title on it.
    const ResearcherTitleType* title = products ? products->FindResearcherTitle(titleCode) : nullptr;
    const bool shown = title && title->p_code() > 0;
    sprite->gameObject()->SetActive(shown);
    if (shown) sprite->SetSpriteName(title->p_texture());
}

void ShowLeagueIcon(pf::ui::Sprite* sprite, League league, bool isBatch) {
    // During placement games the record's own league is ignored and the icon of League::NONE is
    // used.
    if (sprite) sprite->SetSpriteName(LeagueExtension::GetIconName(isBatch ? League::NONE : league));
}

void ShowNickname(pf::ui::Label* label, const std::string& nickname) {
    // Escaping comes before the label gets the text, so symbols in a nickname that look like
    // markup are shown as typed.
    ZuUIComponent::SetLabel(label, pf::ui::Markup::EscapeSymbols(nickname));
}

// Has to run before Draw, which works on the references filled here. The name in levelCount must
// be the one given to BuildUserCard, or the level count is not found.
void CommunityUserCard::Find(pf::SceneObject* root, const char* levelCount) {
    if (!root) return;
    ZuObjectFinder::FindComponent(root, "Sprite_Rank", _rank, false);
    ZuObjectFinder::FindComponent(root, "Sprite_Number", _number, false);
    ZuObjectFinder::FindComponent(root, "Sprite_TournamentTitle", _title, false);
    ZuObjectFinder::FindComponent(root, "Label_RP", _rp, false);
    ZuObjectFinder::FindComponent(root, "Label_RPCount", _rpCount, false);
    ZuObjectFinder::FindComponent(root, "Label_Lv", _lv, false);
    ZuObjectFinder::FindComponent(root, levelCount, _lvCount, false);
    ZuObjectFinder::FindComponent(root, "Label_NicName", _nickname, false);
    ZuObjectFinder::FindComponent(root, "Label_FinalConnection", _caption, false);
    ZuObjectFinder::FindComponent(root, "Label_Date", _date, false);
    ZuObjectFinder::FindComponent(root, "Table", _table, false);
}

void CommunityUserCard::Draw(const FriendInformation& user) {
    const LeagueDB* leagues = GameDB::league();
    // A missing league table and a league without a row are treated alike here. The points below
    // do not depend on the row: without the table PointText writes the server's number as it came.
    const LeagueData* row = leagues ? leagues->Find(user.league) : nullptr;
    // Without a row neither shows: a mark left from the user drawn before
    // would name a tier this one does not hold.
    ZuUIComponent::SetActive(_rank.Get(), row != nullptr);
    ZuUIComponent::SetActive(_number.Get(), row != nullptr);
    if (row) {
        ShowLeagueIcon(_rank.Get(), user.league, user.isBatch);
        if (pf::ui::Sprite* number = _number.Get()) number->SetSpriteName(row->GetLevelMarkSprite());
    }
    ZuUIComponent::SetLabel(_rp.Get(), "RP");
    ZuUIComponent::SetLabel(_rpCount.Get(), PointText(user.league, user.isBatch, user.rankPoint, leagues));
    ZuUIComponent::SetLabel(_lv.Get(), "Lv");
    ZuUIComponent::SetLabel(_lvCount.Get(), std::to_string(user.researcherLv));
    ShowNickname(_nickname.Get(), user.nickname);
    ZuUIComponent::SetLabel(_caption.Get(), LocalizationDB::StringFormat("SB_CM_021"));
    ZuUIComponent::SetLabel(_date.Get(), LoginDateText(user.lastLoginDtm));
    ShowResearcherTitle(_title.Get(), user.researcherTitleCode);
    // Comes last because the title may just have been shown or hidden and the texts have changed,
    // and the table lays out its children as they are now.
    if (pf::ui::Table* table = _table.Get()) table->Reposition();
}

// The remaining texts stay as they were. Nothing has to be undone afterwards: the next Draw writes
// the name again and either sets the icon or hides it.
void CommunityUserCard::Blank() {
    if (pf::ui::Sprite* rank = _rank.Get()) rank->SetSpriteName("");
    ZuUIComponent::SetLabel(_nickname.Get(), "");
}

void BuildUserCard(pf::SceneObject& card, const char* levelCount) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // The parts hang under "Table", not directly under the card, so that one Reposition can
    // arrange them. Their names are the ones Find looks for.
    pf::SceneObject* table = Place(card, "Table", 0, 0);
    table->AddComponent<pf::ui::Table>();
    pf::SceneObject* rank = Place(*table, "Sprite_Rank", -120, 40);
    rank->AddComponent<pf::ui::Sprite>()->SetDepth(13);
    // One depth above the league icon, so the level mark is drawn over it where the two overlap.
    Place(*table, "Sprite_Number", -120, 10)->AddComponent<pf::ui::Sprite>()->SetDepth(14);
    Place(*table, "Sprite_TournamentTitle", 0, 60)->AddComponent<pf::ui::Sprite>()->SetDepth(13);
    Caption(*table, "Label_NicName", 0, 30, 14);
    Caption(*table, "Label_RP", -60, 0, 14);
    Caption(*table, "Label_RPCount", 0, 0, 14);
    Caption(*table, "Label_Lv", -60, -30, 14);
    Caption(*table, levelCount, 0, -30, 14);
    Caption(*table, "Label_FinalConnection", -60, -60, 14);
    Caption(*table, "Label_Date", 40, -60, 14);
}

} // namespace community
