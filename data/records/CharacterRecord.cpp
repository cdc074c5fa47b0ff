/*
 * Fills a character's section counts and completion flags from the player's document and turns
 * them into the progress text of a section. Both lists come from the same lookup by class code and
 * share one index, so GetString reads the same position in each. Until createRecord has run the
 * lists are unset, and GetString gives back the text it was handed.
 */
#include "data/records/CharacterRecord.h"

#include "core/app/Roles.h"
#include "core/text/LocalizationDB.h"
#include "data/records/RecordGameTables.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Model {

namespace {

const CharacterDocument* DocumentOf(const Character& character) {
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    return tables ? tables->FindCharacterDocument(character.characterClass) : nullptr;
}

} // namespace

void CharacterRecord::createRecord() {
    createCollectCounts();
    createRecordCompetions();
}

void CharacterRecord::createCollectCounts() {
    if (!character) return;
    if (!collectCounts_) collectCounts_.emplace();
    // Emptied before the lookup, so counts from an earlier call do not survive when the document
    // is gone.
    collectCounts_->clear();
    if (const CharacterDocument* document = DocumentOf(*character))
        *collectCounts_ = {0, document->pattern, document->weakness, document->characterLike, document->interview};
}

void CharacterRecord::createRecordCompetions() {
    if (!recordCompletions_) recordCompletions_.emplace();
    if (!character) return;
    recordCompletions_->clear();
    if (const CharacterDocument* document = DocumentOf(*character))
        *recordCompletions_ = {true, document->patternReward, document->weaknessReward, document->characterLikeReward,
                               document->interviewReward};
}

std::string CharacterRecord::GetString(int findNum, int factor, const std::string& recordString) const {
    // With five counts, sections 1 to 4 pass and 5 gives recordString; an empty list lets none
    // through.
    if (findNum <= 0 || !collectCounts_ || findNum >= static_cast<int>(collectCounts_->size())) return recordString;
    const auto index = static_cast<std::size_t>(findNum);
    const int count = (*collectCounts_)[index];
    // The flags have their own size check because a separate call fills them. Without the flag, a
    // count of 10 for a factor of 10 still shows "(10/10)".
    const bool done = recordCompletions_ && index < recordCompletions_->size() && (*recordCompletions_)[index];
    if (count >= factor && done) return LocalizationDB::Dynamic(pf::Format("lobby_scenario/record/select_{0}", findNum));
    return pf::Format("{2}\n({0}/{1})", count, factor, recordString);
}

} // namespace Duskwarden::Model
