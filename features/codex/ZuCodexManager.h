#pragma once
// The codex content, the client table "CodexData.xml" of the bundles, and the
// signed-in user's read state of the home page's items, which gives the red
// dots. The lobby's start-up calls Load each time it succeeds.
//
// The file: a root CodexData whose sections Home, TimeLine and Wiki are read
// (anything else is ignored). Home holds apps named by their enumerator
// (exact case), each with categories named freely, each with items; TimeLine
// holds issues by name; Wiki holds subjects named by their enumerator, each
// with categories, folders and files. Apps and subjects without child
// elements are skipped. Booleans are "TRUE" in any case; kinds are an
// enumerator name as written, else upper-cased, else the default; integers
// are decimal, a value that is not is logged by the reader and left 0.
//
// The read state is the per-user preference "CodexRedDotInfo": entries
// "App/Category/Number" joined by ",", in the order they were first read.
//
// Decided:
// - The content is read until a load finds both a Home and a TimeLine
//   section; then never again in the run.
// - The read state belongs to the user it was read for: when another user is
//   signed in, Load and ReadHomeItem drop it and read that user's own, so one
//   account's reads never show as, or get saved into, another's.
// - A repeated app, category, issue or subject keeps its first entry; the
//   repeat is logged and skipped, so the numbers of the kept items stay
//   those the read state names.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "core/text/ZuXmlNode.h"
#include "features/codex/codex/ZuCodexData.h"
#include "platform/lib/OrderedMap.h"

class ZuCodexManager : public ZuSingleton<ZuCodexManager> {
public:
    static constexpr const char* kFileName = "CodexData.xml";

    using ReadTable = pf::OrderedMap<ZuE_CODEX_HOME_APP_TYPE, pf::OrderedMap<std::string, std::vector<std::int32_t>>>;

    // Reads the file when its content is not yet complete, then the signed-in
    // user's read state when none is held for that user.
    void Load();

    // The records; none when the file holds no such entry.
    const ZuCodexAppData* GetCodexAppData(ZuE_CODEX_HOME_APP_TYPE app) const;
    const ZuCodexTimeLineData* GetTimeLineData(const std::string& issue) const;
    const ZuCodexWikiData* GetWikiData(ZuE_CODEX_WIKI_SUBJECT_TYPE subject) const;

    // An app's dot: shown unless as many numbers are recorded for it as the
    // file gives it items (an app without records always shows it).
    bool NeedRedDotForHome(ZuE_CODEX_HOME_APP_TYPE app) const;
    // An item's dot: shown unless its number is recorded under its category.
    bool NeedRedDotForHome(ZuE_CODEX_HOME_APP_TYPE app, const std::string& category, std::int32_t number) const;
    // Records the item read; a new record saves the whole read state.
    void ReadHomeItem(ZuE_CODEX_HOME_APP_TYPE app, const std::string& category, std::int32_t number);
    // Adds one number to the read table; false when it was already there.
    bool SetReadHomeItemData(ZuE_CODEX_HOME_APP_TYPE app, const std::string& category, std::int32_t number);

    const pf::OrderedMap<ZuE_CODEX_HOME_APP_TYPE, ZuCodexAppData>& p_codexAppDataDic() const {
        return _codexAppDataDic;
    }
    const pf::OrderedMap<std::string, ZuCodexTimeLineData>& p_timeLineDataDic() const { return _timeLineDataDic; }
    const pf::OrderedMap<ZuE_CODEX_WIKI_SUBJECT_TYPE, ZuCodexWikiData>& p_codexWikiDataDic() const {
        return _codexWikiDataDic;
    }
    const ReadTable& p_readHomeItemDataDic() const { return _readHomeItemDataDic; }

    // The loader steps, one section element each (none: logged, nothing read).
    void LoadHomeData(const std::optional<ZuXmlNode>& node);
    void LoadTimeLineData(const std::optional<ZuXmlNode>& node);
    void LoadWikiData(const std::optional<ZuXmlNode>& node);
    static ZuCodexWikiFileData LoadWikiFileData(const ZuXmlNode& node);

private:
    friend class ZuSingleton<ZuCodexManager>;
    ZuCodexManager() = default;

    void LoadContent();
    void LoadReadState();
    // Drops the held read state when it was read for another user than the
    // one signed in now, and reads the current user's when none is held.
    void EnsureReadStateOfSignedInUser();
    void SaveReadState() const;

    pf::OrderedMap<ZuE_CODEX_HOME_APP_TYPE, ZuCodexAppData> _codexAppDataDic;
    pf::OrderedMap<std::string, ZuCodexTimeLineData> _timeLineDataDic;
    pf::OrderedMap<ZuE_CODEX_WIKI_SUBJECT_TYPE, ZuCodexWikiData> _codexWikiDataDic;
    ReadTable _readHomeItemDataDic;
    // The user whose preference the read table came from; none before the
    // first read.
    std::optional<std::int64_t> _readStateUser;
};
