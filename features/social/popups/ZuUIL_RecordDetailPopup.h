#pragma once
// One character's ranked record of a season (p_recordDetail, template
// "UIL_Profile_RankRecord_Detail"), opened from the rank record page's
// character list: the default skin's picture, plays, wins with the win rate,
// the mastery grade, the average survival time, kills per game and the rank
// points gained. "Btn_Close" and the back key close it; opening it again
// while shown shows the new record in place.
//
// Decided: the average survival time keeps its hours in the minutes
// ("65:00" for an hour and five minutes), as the season statistics write it.
#include <any>

#include "data/records/BattleRecords.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui

class ZuUIL_RecordDetailPopup : public ZuUIPopup {
public:
    using BattleRecordDetail = Duskwarden::Model::BattleRecordDetail;

    static constexpr const char* TEMPLATE_NAME = "UIL_Profile_RankRecord_Detail";
    static void BuildTemplate(pf::SceneObject& root);

    pf::ui::TextureWidget* p_characterTexture() const { return _characterTexture.Get(); }
    pf::ui::Label* p_playCountLabel() const { return _playCountLabel.Get(); }
    pf::ui::Label* p_winCountLabel() const { return _winCountLabel.Get(); }
    pf::ui::Label* p_rankLabel() const { return _rankLabel.Get(); }
    pf::ui::Label* p_averagePlayTimeLabel() const { return _averagePlayTimeLabel.Get(); }
    pf::ui::Label* p_averageKillCountLabel() const { return _averageKillCountLabel.Get(); }
    pf::ui::Label* p_gainRankPointLabel() const { return _gainRankPointLabel.Get(); }

protected:
    void _OnCreate() override;
    // Only a BattleRecordDetail is shown; anything else leaves the popup as it was.
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    pf::Ref<pf::ui::TextureWidget> _characterTexture;
    pf::Ref<pf::ui::Label> _playCountLabel, _winCountLabel, _rankLabel, _averagePlayTimeLabel, _averageKillCountLabel,
        _gainRankPointLabel;
};
