/*
 * Turns raw form input into an accepted or refused broadcast room, and holds the conversions
 * between concept values and their comma-joined names. The entry checks run in a fixed order and
 * stop at the first failure, which goes through one helper that logs and shows a box. The address
 * test and the scheme lookup share a single verdict, so an empty scheme doubles as a refusal.
 * Nothing is kept between calls except the concept list, which is built once.
 */
#include "features/spectator/broadcast/BroadcastSettingRules.h"

#include "core/log/ZuLogger.h"
#include "core/text/StringUtil.h"
#include "core/text/SwearWordManager.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TextUtil.h"
#include "platform/ui/InputField.h"

using Rules = BroadcastSettingRules;

namespace {

void RulesRefuse(std::string_view owner, const char* log, const char* key, bool asError) {
    const std::string line = std::string(owner) + " " + log;
    if (asError) ZuLogger::LogError(line);
    else ZuLogger::Log(line);
    // The log line is written first, so a refusal leaves a trace even when there is no message box
    // to show it in.
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, {});
}

bool RulesSwears(const std::string& text) {
    // Without a word manager no text counts as holding a banned word.
    SwearWordManager* words = SwearWordManager::Instance();
    return words && words->IsSwearWordChat(text);
}

} // namespace

const std::vector<Rules::ZuE_YVLIVE_CONCEPT_TYPE>& Rules::Concepts() {
    // Filled on the first call and kept for the life of the program, so callers may hold on to the
    // returned reference.
    static const std::vector<ZuE_YVLIVE_CONCEPT_TYPE> all = [] {
        std::vector<ZuE_YVLIVE_CONCEPT_TYPE> out;
        for (const auto& entry : PfEnumTable(ZuE_YVLIVE_CONCEPT_TYPE{}).Entries()) out.push_back(entry.value);
        return out;
    }();
    return all;
}

std::string Rules::ConceptName(ZuE_YVLIVE_CONCEPT_TYPE type) { return PfEnumTable(type).ToString(type); }

std::optional<Rules::ZuE_YVLIVE_CONCEPT_TYPE> Rules::ConceptOf(std::string_view name) {
    for (ZuE_YVLIVE_CONCEPT_TYPE type : Concepts())
        if (ConceptName(type) == name) return type;
    return std::nullopt;
}

std::vector<Rules::ZuE_YVLIVE_CONCEPT_TYPE> Rules::ReadConcepts(std::string_view text) {
    std::vector<ZuE_YVLIVE_CONCEPT_TYPE> out;
    if (text.empty()) return out;
    // Duplicates are kept: "Rank,foo,Rank" gives Rank twice and drops foo.
    for (const std::string& part : pf::Split(std::string(text), ','))
        if (auto type = ConceptOf(part)) out.push_back(*type);
    return out;
}

std::string Rules::ConceptText(const std::vector<ZuE_YVLIVE_CONCEPT_TYPE>& ticked) {
    std::string text;
    for (ZuE_YVLIVE_CONCEPT_TYPE type : ticked) {
        if (!text.empty()) text += ",";
        text += ConceptName(type);
    }
    return text;
}

bool Rules::IsAcceptedAddress(const std::string& address) {
    // A throwaway room carries the address, so the code that later opens it also decides whether
    // it may be registered.
    BroadcastRoom room;
    room.webAddress = address;
    return !room.GetOpenableAddress().empty();
}

std::string Rules::SchemeOf(const std::string& address) {
    if (!IsAcceptedAddress(address)) return std::string();
    // An accepted address is http or https, so whatever does not start with the https prefix, in
    // upper or lower case, has to be http.
    return pf::StartsWithOrdinalIgnoreCase(address, "https://") ? "https" : "http";
}

int Rules::LimitInputBytes(pf::ui::InputField* input, int maxByte) {
    if (!input) return 0;
    // With a limit of 50, 26 Hangul syllables (52 bytes) are cut to 25 and the return value is 50.
    const std::string cut = StringUtil::LimitByte(input->Value(), maxByte, false);
    if (cut != input->Value()) input->Set(cut, false);
    return StringUtil::GetByteLength(cut, StringUtil::Encoding::EUC_KR);
}

bool Rules::CheckTitle(std::string_view owner, const std::string& title, bool logAsError) {
    if (!title.empty() && !RulesSwears(title)) return true;
    RulesRefuse(owner, "Title Check Failed", "VOZU_YVLive_BCSetting_Popup_Rejected_Title", logAsError);
    return false;
}

bool Rules::CheckEntries(std::string_view owner, const std::string& title, const std::string& platform,
                         const std::string& address) {
    if (!CheckTitle(owner, title, false)) return false;
    if (platform.empty() || RulesSwears(platform)) {
        RulesRefuse(owner, "Platform Check Failed", "VOZU_YVLive_BCSetting_Popup_Rejected_Platform", false);
        return false;
    }
    // One call does both jobs here: empty means refused, anything else is the scheme for the log.
    const std::string scheme = SchemeOf(address);
    if (scheme.empty()) {
        RulesRefuse(owner, "URL Check Failed", "VOZU_YVLive_BCSetting_Popup_Rejected_URL1", true);
        return false;
    }
    ZuLogger::Log(std::string(owner) + " Check URL : " + scheme);
    return true;
}

Rules::BroadcastRoom Rules::MakeRoom(const std::string& title, const std::string& platform, const std::string& address,
                                     const std::string& langCode, const std::string& conceptText) {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // With nobody signed in the room is still built, with an empty nickname and zeros for number
    // and points.
    const Duskwarden::Model::User* user = player && player->p_user() ? player->p_user().get() : nullptr;
    // The clock is read once, so the end lies exactly LISTED_HOURS after the start: 10:00 gives
    // 12:00.
    const pf::DateTime now = pf::DateTime::Now();
    return BroadcastRoom(user ? user->nickname : std::string(), langCode, platform, title, address, now,
                         now.Add(pf::TimeSpan(LISTED_HOURS, 0, 0)), false, user ? user->userNum : 0,
                         user ? user->leaguePoint : 0, conceptText);
}
