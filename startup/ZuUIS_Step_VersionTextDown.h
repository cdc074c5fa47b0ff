#pragma once
// The version text file step (in no start-up queue): reads "ver.txt" from the
// content address, takes the content address ("cdn") and the REST server
// type ("auth") from it, follows the per-version file the running version
// names, and compares the running application version with the latest one:
// a newer patch is offered as an update, a newer minor or major forces one
// (as does a newer patch while the running patch is below "min_version").
//
// Lines: "key=value", split at the first "="; empty lines, ";" comments,
// lines without "=" or ending in it are skipped; keys compare in lower case.
// "min_version" and "version" values are "platform,version[,file]" (only
// "android" counts); "cdn" and "auth" as above; other keys are kept unused.
//
// Decided:
// - The file is not signed, so it may only choose among what the client
//   already trusts: "cdn" is taken only as an https address, "auth" only as
//   the name of a defined server type (whose root comes from the built-in
//   table). A refused or absent value is logged and changes nothing; in
//   particular an absent "auth" keeps the server type instead of falling
//   to the first type, and an absent "cdn" keeps the content address.
// - A per-version file name must be a plain file name (no "/", "\" or
//   ".."): the download manager refuses others too, and the step logs it.
// - A per-version file already read in this run is not followed again, so
//   two files naming each other cannot loop.
// - A version line with fewer than two items, a key given twice (the later
//   value wins), and a file without a usable version: logged; the step then
//   ends, so a broken file cannot hold the start-up.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/lib/EnumTable.h"
#include "startup/ZuUIS_StepBase.h"

class ZuUIS_Step_VersionTextDown : public ZuUIS_StepBase {
public:
    PF_ENUM_IN_CLASS(ZuE_CLIENT_UPDATE_TYPE, int, (None, 0), (Necessary, 1), (Advice, 2));

    static constexpr const char* kFileName = "ver.txt";

    void LoadInfo(const std::string& text, const std::string& fileName, bool versionCheck = false);
    static void SetInfo(const std::map<std::string, std::string>& map, const std::string& key, std::string& value);
    static std::string RemoveChar(std::string text);
    void CompareVersoin(const std::vector<std::pair<std::string, std::string>>& pairs, const std::string& fileName);
    bool CheckAdvice() const;
    // The update type of the running version against the latest; None when
    // either has fewer than three numeric parts.
    static ZuE_CLIENT_UPDATE_TYPE UpdateType(const std::string& running, const std::string& latest);

    std::string _next_ver_name;
    std::string _next_ver_path;
    std::string _min_ver;
    // The files read in this execution, in order.
    std::vector<std::string> _readFiles;
    // The update type of the last decision.
    ZuE_CLIENT_UPDATE_TYPE _lastUpdateType = ZuE_CLIENT_UPDATE_TYPE::None;

protected:
    void _Execute() override;

private:
    void Download(const std::string& fileName, const std::string& path);
    void Decide(const std::string& latest);
};
