#pragma once
// One row of the top-100 league ranking: rank mark, rank number (a sprite
// for the first three places, text otherwise), nickname and points, in the
// colour set of its place (1, 2, 3, or 0 for every other place).
//
// - Rank 0 reads "??"; so does a rank of 4 or more in the current ranking
//   for a row below LION5 (36), where places are not final.
// - The player's own row reads "배치중입니다" in placement and "초식 리그" in a
//   herbivore league (below FOX5, 26), with "??" for its rank; otherwise it
//   is drawn as a current-ranking row.
// - The parts are found at their child paths when created; a missing one
//   is logged by the finder and skipped.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"

namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

struct Top100ItemColor {
    int Index = 0;
    std::string HighRankerColor;       // text
    std::string HighRankerGradient;    // text gradient, bottom
    std::string HighRankerBgColor;     // row background
    std::string HighRankerFrameColor;  // frame

    static Top100ItemColor Create(int index, std::string highRankerColor, std::string highRankerGradient,
                                  std::string highRankerBgColor, std::string highRankerFrameColor);
};

class Top100Item : public pf::ScriptBehaviour {
public:
    // What a row reads of the data model's ranking record.
    struct Ranking {
        int rank = 0;
        std::int64_t rankPoint = 0;
        std::string nickname;
        int league = 0; // a League value (MOUSE5 1 .. DRAGON1 50)
    };

    // Nothing for no ranking.
    void SetLeagueTop100Info(const Ranking* ranking, bool isCurrentRanking);
    void SetMyRankInfo(const Ranking* ranking);
    // The set of that index for 1, 2 and 3, else set 0; all transparent when
    // the list lacks the set or one of its colours does not parse.
    void TryParseColor(int number);
    void SetColor(pf::Color colorDefault, pf::Color colorGradient, pf::Color bgColor, pf::Color frameColor);

    void Awake() override;

    pf::Ref<pf::ui::Label> nickname;
    pf::Ref<pf::ui::Label> point;
    pf::Ref<pf::ui::Label> rankNumber;
    pf::Ref<pf::ui::Sprite> spriteRankNumber;
    pf::Ref<pf::ui::Sprite> spriteRank;
    pf::Ref<pf::ui::Sprite> spriteFrame;
    pf::Ref<pf::ui::Sprite> spriteItem;
    std::vector<Top100ItemColor> colorList;
    int standardNormalRank = 0; // set on templates; nothing reads it

private:
    void ShowRankText(const std::string& text);
};
