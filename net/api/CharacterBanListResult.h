#pragma once
// The reply of the ban list: banned characters per play mode and the play
// modes under a ban, with the two description texts the lobby shows.
#include <string>
#include <vector>

#include "data/records/ModelRecords.h"
#include "data/records/User.h"

struct CharacterBanListResult {
    std::vector<Duskwarden::Model::CharacterBan> characterBanList;
    std::vector<Duskwarden::Model::GameModeStatus> gameStatusBanList;

    // The names of the play modes under a running ban, joined by ", " (a
    // separator only between listed names: an entry left out at the end
    // leaves no dangling ", ").
    std::string GetModeBanDesc() const;
    // One line per banned play mode: "<mode> : <character>, <character>\n";
    // the entering player's own character in red markup.
    std::string GetCharacterBanDesc(int enterCharacterClass) const;
};
PF_JSON_FIELDS(CharacterBanListResult, characterBanList, gameStatusBanList);
