#pragma once
// A character's record: the character and the progress texts of its
// document's sections. Apart from the other collection records because it
// holds a whole Character, whose header comes after the collection records.
#include <optional>
#include <string>
#include <vector>

#include "data/records/Character.h"
#include "data/records/CharacterCollection.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// A character's record: the character travels; the section counts and
// completion flags are the client's own, made from the player's document of
// the character (index 0 the base entry, 1 to 4 the four sections).
//
// Decided: the document is looked up under the character's class code, the
// number the signature manager keeps documents by; the record character's
// own number would never find one.
class CharacterRecord {
public:
    std::optional<Character> character;

    const std::optional<std::vector<bool>>& RecordCompletions() const { return recordCompletions_; }
    const std::optional<std::vector<int>>& CollectCounts() const { return collectCounts_; }

    // createCollectCounts, then createRecordCompetions.
    void createRecord();
    // Without a character nothing changes; otherwise the counts become 0 and
    // the four section counts of the document, or stay empty without one.
    void createCollectCounts();
    // The flag list exists afterwards (also without a character); with a
    // character it becomes true and the four reward flags, or stays empty
    // without a document.
    void createRecordCompetions();
    // recordString for section 0, a section without a count, or none counted;
    // the text of "lobby_scenario/record/select_{findNum}" once the count
    // reaches factor and the flag is set; otherwise recordString, a line
    // break and "(count/factor)".
    std::string GetString(int findNum, int factor, const std::string& recordString) const;

private:
    std::optional<std::vector<bool>> recordCompletions_;
    std::optional<std::vector<int>> collectCounts_;
};
PF_JSON_FIELDS(CharacterRecord, character);

} // namespace Duskwarden::Model
