/*
 * Fills a session record from the values that the constants, the text database and the system
 * hooks hold at the moment of the call. The result is a snapshot: a later change of language shows
 * only in a newly created session. Create leaves the provider at NONE, which setAuthProvider
 * replaces.
 */
#include "net/api/Session.h"

#include <vector>

#include "core/log/ZuLogger.h"
#include "core/text/LanguageHelper.h"
#include "core/text/LocalizationDB.h"
#include "core/text/SupportLanguage.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/SystemInfo.h"

namespace {

// .NET's String.Split(' '): empty parts between two spaces count.
std::vector<std::string> SplitAtSpaces(const std::string& text) {
    // Starting with one part keeps back() valid and makes empty text yield one empty part; "a  b"
    // yields "a", "" and "b".
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ' ') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

} // namespace

Session Session::Create(std::int32_t shardNum, std::optional<std::string> sessionKey) {
    Session s;
    s.shardNum = shardNum;
    s.sessionKey = std::move(sessionKey);
    s.appVersion = ApiConstants::AppClientVersion;
    s.appLanguageCode = SupportLanguageExtension::FromAppLanguage(LocalizationDB::language);
    s.deviceLocationCode = ApiConstants::locationCode;
    ZuLogger::DebugHighlight("[Session] Create : deviceLocationCode = " + s.deviceLocationCode);
    s.guest = false;
    s.osVersion = "1.0.0";
    s.buildPlatform = ZuBuildPlatformExtension::GetBuildPlatform();
    s.market = Market::XSOLLA;
    s.attribution = "XSOLLA";
    s.osType = OsTypeHelper::GetOsType();
    const std::vector<std::string> parts = SplitAtSpaces(pf::SystemInfo::OperatingSystem());
    if (parts.size() > 2) s.osVersion = parts[2];
    s.deviceLanguageCode = LanguageHelper::Get2LetterISOCodeFromSystemLanguage();
    return s;
}

void Session::setAuthProvider(AuthProvider provider) {
    authProvider = provider;
    // Other providers leave the market as it was.
    if (provider == AuthProvider::QQ || provider == AuthProvider::WECHAT) market = Market::XSOLLA;
}
