/*
 * Shows one ranked character record as a picture and six captioned figures. One row table gives
 * the child names to the template builder and the caption keys to creation, so both follow the
 * same list. Creation then looks up the picture and value labels by name and keeps references to
 * them. Each record handed over later is formatted into those labels, so the popup can be filled
 * again without being rebuilt.
 */
#include "features/social/popups/ZuUIL_RecordDetailPopup.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/social/profile/ZuUIL_ProfilePart_SeasonRankStatistics.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

// caption and value are names of child labels; captionKey is the text key written into the caption
// label.
struct RecordDetailRow {
    const char* caption;
    const char* captionKey;
    const char* value;
};
// Listed from top to bottom. A new row gets its captions from this table alone, but its value also
// needs a lookup in _OnCreate and a line in _SetData.
constexpr RecordDetailRow RECORD_DETAIL_ROWS[] = {
    {"Label_Participation", "Rank_Record_Character_Total", "Label_ParticipationCount"},
    {"Label_Win", "Rank_Record_Character_Win", "Label_WinCount"},
    {"Label_Proficiency", "Rank_Record_Character_Mastery", "Label_ProficiencyRank"},
    {"Label_Survival", "Rank_Record_Character_Survive", "Label_SurvivalTime"},
    {"Label_Kill", "Rank_Record_Character_KG", "Label_KillCount"},
    {"Label_RP", "Rank_Record_Character_RP", "Label_RPCount"},
};

void RecordDetailText(pf::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string RecordDetailTimes(std::int32_t count) {
    return LocalizationDB::StringFormat("{0}회", pf::Format("{0:N0}", count));
}

} // namespace

void ZuUIL_RecordDetailPopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    Place(root, "Texture_Character", -250, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(11);
    // The six rows land at 150, 90, 30, -30, -90 and -150.
    float y = 150;
    for (const RecordDetailRow& row : RECORD_DETAIL_ROWS) {
        Caption(root, row.caption, 0, y, 12);
        Caption(root, row.value, 200, y, 12);
        y -= 60;
    }
    Button(root, "Btn_Close", 300, 220, 12, false);
    root.AddComponent<ZuUIL_RecordDetailPopup>();
}

void ZuUIL_RecordDetailPopup::_OnCreate() {
    pf::SceneObject* go = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    for (const RecordDetailRow& row : RECORD_DETAIL_ROWS) ui.SetUILabel(go, row.caption, row.captionKey, true);
    // These names repeat the value column of RECORD_DETAIL_ROWS by hand, so a rename has to be
    // made in both places.
    ZuObjectFinder::FindComponent(go, "Texture_Character", _characterTexture, false);
    ZuObjectFinder::FindComponent(go, "Label_ParticipationCount", _playCountLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_WinCount", _winCountLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_ProficiencyRank", _rankLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_SurvivalTime", _averagePlayTimeLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_KillCount", _averageKillCountLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_RPCount", _gainRankPointLabel, false);
    pf::Ref<ZuUIL_RecordDetailPopup> self(this);
    ZuUIButton::EventClick(go, "Btn_Close", [self] {
        if (self) self->Close();
    });
}

void ZuUIL_RecordDetailPopup::_SetData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing. The record
    // lives inside data, so it is read only during this call.
    const auto* record = std::any_cast<BattleRecordDetail>(&data);
    if (!record) return;
    const CharacterDB* characters = GameDB::character();
    // Without a character table the texture is set to null, so a picture from an earlier record
    // does not stay beside the new figures.
    if (auto* texture = _characterTexture.Get())
        texture->SetMainTexture(characters ? characters->GetDefaultSkinTexture(record->characterClass) : nullptr);
    RecordDetailText(_playCountLabel.Get(), RecordDetailTimes(record->playCount));
    // A count of 12 with a win percent of 30 fills the pattern as the counted 12 followed by
    // (30.0%).
    RecordDetailText(_winCountLabel.Get(),
                     pf::Format("{0} ({1:F1}%)", RecordDetailTimes(record->winCount), record->GetWinPercent()));
    RecordDetailText(_rankLabel.Get(), record->GetMasteryRank());
    RecordDetailText(_averagePlayTimeLabel.Get(), ZuProfileSurvivalText(record->GetAveragePlayTime()));
    RecordDetailText(_averageKillCountLabel.Get(), pf::Format("{0:F2}", record->GetKillPerGameValue()));
    RecordDetailText(_gainRankPointLabel.Get(), pf::Format("{0:N0} RP", record->gainRankPoint));
}
