/*
 * Answers what the vote and tournament screens ask of plain records. The time rules of a vote
 * phase read the device clock on every call and compare it with the dates of one row, so an answer
 * can change between two calls. Character names and pictures are looked up through the tables role
 * each time. The mode helpers take their look from one fixed set per mode, while ticket counts and
 * the weekend come from the slots of TournamentView, with fallbacks until those are filled.
 */
#include "data/records/TournamentRecords.h"

#include "core/app/Roles.h"
#include "core/text/LocalizationDB.h"
#include "data/records/RecordGameTables.h"
#include "data/records/ZuEnum.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Model {

namespace {

constexpr std::int32_t kPhase1 = static_cast<std::int32_t>(ZuE_VOTE_PHASE_TYPE::PHASE_1);
constexpr std::int32_t kVoteEnd = static_cast<std::int32_t>(ZuE_VOTE_PHASE_TYPE::VOTE_END);

} // namespace

// --- VotePhase ---

bool VotePhase::IsPhaseTab() const { return phaseType != kVoteEnd; }

bool VotePhase::IsEndPhase() const { return phaseType == kVoteEnd; }

bool VotePhase::IsProgress() const {
    // A rest or the closing row has no voting even while its dates run, so both are ruled out
    // before the clock is read.
    if (phaseType == static_cast<std::int32_t>(ZuE_VOTE_PHASE_TYPE::REST) || phaseType == kVoteEnd) return false;
    // A counting row of a phase stops here: inside its window IsCurruntPhase gives true while this
    // gives false.
    if (voteScheduleType != static_cast<std::int32_t>(ZuE_VOTE_SCHEDULE_TYPE::BASIC_VOTE)) return false;
    const pf::DateTime now = pf::DateTime::Now();
    return beginDtm < now && now < endDtm;
}

bool VotePhase::IsPossibleVote() const { return pf::DateTime::Now() < endDtm && voteCount > 0; }

bool VotePhase::IsCurruntPhase() const {
    const pf::DateTime now = pf::DateTime::Now();
    return beginDtm <= now && now < endDtm;
}

bool VotePhase::IsTimeToShowMidResult(PhaseDetail phaseDetail) const {
    const pf::DateTime now = pf::DateTime::Now();
    switch (phaseDetail) {
    case PhaseDetail::MIDDLE_RESULT: return openDtm < now;
    case PhaseDetail::MIDDLE_RESULT_2: return openDtm2 < now;
    default: return false;
    }
}

// Names the result still awaited, not the one on show. With openDtm at 10:00 and openDtm2 at
// 14:00, 09:59 gives MIDDLE_RESULT, 10:00 up to and including 14:00 gives MIDDLE_RESULT_2, and
// anything later gives END_RESULT. At that same instant IsTimeToShowMidResult is therefore false
// for the detail returned.
PhaseDetail VotePhase::GetCurrentResultPositon() const {
    const pf::DateTime now = pf::DateTime::Now();
    if (now < openDtm) return PhaseDetail::MIDDLE_RESULT;
    if (openDtm2 < now) return PhaseDetail::END_RESULT;
    return PhaseDetail::MIDDLE_RESULT_2;
}

// Cannot hold together with IsPossibleVote, which needs voteCount above 0.
bool VotePhase::IsVisableResult() const { return phaseType != kPhase1 && voteCount == 0; }

bool VotePhase::IsFinalPhase() const { return voteCount == 1; }

// --- ZuVoteResult ---

ZuE_VOTE_PHASE_TYPE ZuVoteResult::GetPhaseType() const { return ZuEnum::ConvertInt<ZuE_VOTE_PHASE_TYPE>(phase); }

// --- VoteCharacterRank ---

std::string VoteCharacterRank::CharacterName() const {
    // The role may be absent, so the pointer is tested; the name is then empty, and the two
    // texture getters below give null.
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    return tables ? tables->VoteCharacterName(characterClass) : std::string();
}

pf::Texture* VoteCharacterRank::GetFullTexture() const {
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    return tables ? tables->VoteCharacterFullTexture(characterClass) : nullptr;
}

pf::Texture* VoteCharacterRank::GetProfileTexture() const {
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    return tables ? tables->VoteCharacterProfileTexture(characterClass) : nullptr;
}

// --- ZuTournamentMode ---

namespace {

// The figures of one host's mode.
struct ModeLook {
    // LookOf fills these by position, and the first four share a type, so swapping two of them
    // would still compile and misplace the pictures.
    pf::Vector3 texture, shadow, lobbyTexture, lobbyShadow;
    pf::Vector2 size;
    bool flip;
    pf::Color32 bg, btnBg;
};

constexpr pf::Color32 kWhite{255, 255, 255, 255};

// The sets are function-local statics, built on the first call, so the returned reference stays
// valid and each getter copies out the one figure it needs.
const ModeLook& LookOf(ZuE_TOURNAMENT_MODE mode) {
    static const ModeLook kHavrel{{172.2f, -110.4f, 0}, {178.6f, -108.7f, 0}, {213.5f, -110.4f, 0},
                                  {223.f, -110.4f, 0},  {420, 420},           false,
                                  {0x7D, 0x73, 0xAD, 0x80}, {0x65, 0x5D, 0x8D, 0x80}};
    static const ModeLook kZuzed{{129.2f, -106.8f, 0}, {140.f, -116.4f, 0}, {173.3f, -110.4f, 0},
                                 {184.5f, -110.4f, 0}, {420, 420},          false,
                                 {0xC3, 0x91, 0x5F, 0x4D}, {0xC3, 0x91, 0x5F, 0x4D}};
    static const ModeLook kMage{{144.6f, -120.5f, 0}, {156.5f, -116.3f, 0}, {202.5f, -110.4f, 0},
                                {209.f, -110.4f, 0},  {420, 420},           false,
                                {0xFF, 0xED, 0xD1, 0x33}, {0xFF, 0xED, 0xD1, 0x33}};
    // The one set with a mirrored picture and a size other than 420 x 420.
    static const ModeLook kDoriruru{{158.3f, -15.8f, 0}, {159.8f, -18.3f, 0}, {191.7f, -8.2f, 0},
                                    {205.5f, -8.2f, 0},  {170, 187},          true,
                                    {0xA9, 0x4A, 0xC0, 0x66}, {0x91, 0x49, 0xA4, 0x66}};
    static const ModeLook kOther{{}, {}, {}, {}, {420, 420}, false, kWhite, kWhite};
    switch (mode) {
    case ZuE_TOURNAMENT_MODE::Havrel: return kHavrel;
    case ZuE_TOURNAMENT_MODE::Zuzed: return kZuzed;
    case ZuE_TOURNAMENT_MODE::Mage: return kMage;
    case ZuE_TOURNAMENT_MODE::Doriruru: return kDoriruru;
    default: return kOther;
    }
}

std::int32_t ModeNumber(ZuE_TOURNAMENT_MODE mode) { return static_cast<std::int32_t>(mode); }

} // namespace

pf::Vector3 ZuTournamentMode::GetLocalPos_CharacterTexture(ZuE_TOURNAMENT_MODE mode) { return LookOf(mode).texture; }

pf::Vector3 ZuTournamentMode::GetLocalPos_CharacterShadowTexture(ZuE_TOURNAMENT_MODE mode) {
    return LookOf(mode).shadow;
}

pf::Vector3 ZuTournamentMode::GetLocalPos_CharacterTexture_ForLobby(ZuE_TOURNAMENT_MODE mode) {
    return LookOf(mode).lobbyTexture;
}

pf::Vector3 ZuTournamentMode::GetLocalPos_CharacterShadowTextureForLobby(ZuE_TOURNAMENT_MODE mode) {
    return LookOf(mode).lobbyShadow;
}

pf::Vector2 ZuTournamentMode::GetWidgetSize_CharacterTexture(ZuE_TOURNAMENT_MODE mode) { return LookOf(mode).size; }

bool ZuTournamentMode::GetFlip_CharacterTexture(ZuE_TOURNAMENT_MODE mode) { return LookOf(mode).flip; }

pf::Color ZuTournamentMode::GetColorForModeBg(ZuE_TOURNAMENT_MODE mode) {
    return pf::Color::FromColor32(LookOf(mode).bg);
}

pf::Color ZuTournamentMode::GetColorForModeBtnBg(ZuE_TOURNAMENT_MODE mode) {
    return pf::Color::FromColor32(LookOf(mode).btnBg);
}

std::string ZuTournamentMode::GetModeTitle(ZuE_TOURNAMENT_MODE mode) {
    // The number is padded to two digits: Mage is 3 and reads the text TOURNAMENT_MODE_03, and its
    // reward reads TOURNAMENT_MODE_03_1.
    return LocalizationDB::Dynamic(pf::Format("TOURNAMENT_MODE_{0:00}", ModeNumber(mode)));
}

std::string ZuTournamentMode::GetModeReward(ZuE_TOURNAMENT_MODE mode) {
    return LocalizationDB::Dynamic(pf::Format("TOURNAMENT_MODE_{0:00}_1", ModeNumber(mode)));
}

std::int32_t ZuTournamentMode::GetNeedTicketCountForEnter(ZuE_TOURNAMENT_MODE mode) {
    const auto& tickets = dw::TournamentView::Get().ticketsForMode;
    // Calling an empty std::function throws, so the slot is tested first; a missing slot and a
    // missing entry both end as nullopt. Only nullopt turns into 1: a stored count of 0 stays 0.
    const std::optional<std::int32_t> count = tickets ? tickets(ModeNumber(mode)) : std::nullopt;
    return count.value_or(1);
}

std::string ZuTournamentMode::GetModePrize(ZuE_TOURNAMENT_MODE mode) {
    const auto& weekend = dw::TournamentView::Get().isWeekend;
    if (weekend && weekend()) {
        // Only the text becomes free here: GetNeedTicketCountForEnter does not look at the weekend
        // and still gives Havrel's count.
        if (mode == ZuE_TOURNAMENT_MODE::Havrel) return LocalizationDB::Dynamic("TOURNAMENT_MODE_TICKET_FREE");
        return LocalizationDB::StringFormat("TOURNAMENT_MODE_TICKET_02", GetNeedTicketCountForEnter(mode));
    }
    return LocalizationDB::StringFormat("TOURNAMENT_MODE_TICKET_01", GetNeedTicketCountForEnter(mode));
}

} // namespace Duskwarden::Model
