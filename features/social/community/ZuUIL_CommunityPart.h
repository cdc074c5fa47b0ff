#pragma once
// The base of the community screen's pages, and the widgets every user card
// of those pages shares (a list row's league and title, the details of one
// user with points, level and last log-in).
#include <cstdint>
#include <string>

#include "data/records/SocialRecords.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPart.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class Table;
} // namespace ui
} // namespace pf

// A community page. p_hasData says whether the data asked for at this
// opening came (a failed request leaves it false and the page empty).
class ZuUIL_CommunityPart : public ZuUIPart {
public:
    bool p_hasData() const { return _hasData; }
    // Finds the page's widgets; the screen calls it once it has made the page.
    void Init();

protected:
    virtual void _Init() = 0;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    bool _initialized = false;
    bool _hasData = false;
};

namespace community {

// The researcher title's sprite: shown only for a title row with a code
// above 0.
void ShowResearcherTitle(pf::ui::Sprite* sprite, std::int32_t titleCode);
// The league icon a row shows: that of no league while the placement games run.
void ShowLeagueIcon(pf::ui::Sprite* sprite, Duskwarden::Model::League league, bool isBatch);
// A nickname from the server, drawn as text and never as markup.
void ShowNickname(pf::ui::Label* label, const std::string& nickname);

// The details of one user: league icon and level mark, points, level,
// name, title and the last log-in date, laid out by "Table".
class CommunityUserCard {
public:
    // `levelCount` names the level's count label of this card.
    void Find(pf::SceneObject* root, const char* levelCount);
    void Draw(const Duskwarden::Model::FriendInformation& user);
    // Blanks the league icon and the name (a page that is left).
    void Blank();

private:
    pf::Ref<pf::ui::Sprite> _rank;
    pf::Ref<pf::ui::Sprite> _number;
    pf::Ref<pf::ui::Sprite> _title;
    pf::Ref<pf::ui::Label> _rp;
    pf::Ref<pf::ui::Label> _rpCount;
    pf::Ref<pf::ui::Label> _lv;
    pf::Ref<pf::ui::Label> _lvCount;
    pf::Ref<pf::ui::Label> _nickname;
    pf::Ref<pf::ui::Label> _caption;
    pf::Ref<pf::ui::Label> _date;
    pf::Ref<pf::ui::Table> _table;
};

// The children a user card's template holds (the level count under its name).
void BuildUserCard(pf::SceneObject& card, const char* levelCount);

} // namespace community
