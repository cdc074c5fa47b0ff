#pragma once
// The rules every form that registers a live broadcast or names a ready room
// applies, kept in one place so the settings popup and the older big-popup
// views refuse and cut exactly alike:
//
// - the title holds at most 50 and the platform at most 14 EUC-KR bytes (a
//   Hangul syllable 2, ASCII 1); a longer text loses its last characters at
//   once, in one pass, without raising the input's change again;
// - at most four concept tags; a room's concept text is their names joined
//   with "," in the form's order, read back name by name (a name that is no
//   concept is skipped);
// - the checks before a registration: a title and a platform that are not
//   empty and hold no banned word, then an address that is an absolute http
//   or https address with a host, each refusal logged under the form's name
//   and shown in an OK box;
// - the registered room: the signed-in player's number, nickname and league
//   points, listed from now for two hours (device clock).
//
// Decided: the address must also have a host (BroadcastRoom's openable
// address): it is what other players open from the list.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/BroadcastRecords.h"

namespace pf::ui {
class InputField;
} // namespace pf::ui

class BroadcastSettingRules {
public:
    using BroadcastRoom = Duskwarden::Model::BroadcastRoom;
    using ZuE_YVLIVE_CONCEPT_TYPE = Duskwarden::Model::ZuE_YVLIVE_CONCEPT_TYPE;

    BroadcastSettingRules() = delete;

    static constexpr int TITLE_MAX_BYTE = 50;
    static constexpr int PLATFORM_MAX_BYTE = 14;
    static constexpr int CONCEPT_MAX_COUNT = 4;
    static constexpr int LISTED_HOURS = 2;

    // Every concept in enumeration order (Rank to Cam).
    static const std::vector<ZuE_YVLIVE_CONCEPT_TYPE>& Concepts();
    // The concept of that exact name, none for any other text.
    static std::optional<ZuE_YVLIVE_CONCEPT_TYPE> ConceptOf(std::string_view name);
    static std::string ConceptName(ZuE_YVLIVE_CONCEPT_TYPE type);
    // The concepts a room's concept text names, in its order; names of
    // no concept are skipped.
    static std::vector<ZuE_YVLIVE_CONCEPT_TYPE> ReadConcepts(std::string_view text);
    // The names joined with "," (no blanks); empty for none.
    static std::string ConceptText(const std::vector<ZuE_YVLIVE_CONCEPT_TYPE>& ticked);
    // That many ticked concepts may stay ticked.
    static bool WithinConceptLimit(int ticked) { return ticked <= CONCEPT_MAX_COUNT; }

    // The address may be registered (and opened): absolute, http or https,
    // with a host.
    static bool IsAcceptedAddress(const std::string& address);
    // "https" or "http" for an accepted address, empty otherwise.
    static std::string SchemeOf(const std::string& address);

    // Cuts the input's value to the EUC-KR byte limit and returns the byte
    // count of what it holds then; 0 without an input.
    static int LimitInputBytes(pf::ui::InputField* input, int maxByte);

    // The title test alone: refused when empty or holding a banned word
    // ("<owner> Title Check Failed", the Rejected_Title box).
    static bool CheckTitle(std::string_view owner, const std::string& title, bool logAsError);
    // Title, then platform, then address; the first refusal shows its box and
    // ends the checks. An accepted address is logged with its scheme.
    static bool CheckEntries(std::string_view owner, const std::string& title, const std::string& platform,
                             const std::string& address);

    // The room the signed-in player registers: from now for LISTED_HOURS.
    static BroadcastRoom MakeRoom(const std::string& title, const std::string& platform, const std::string& address,
                                  const std::string& langCode, const std::string& conceptText);
};
