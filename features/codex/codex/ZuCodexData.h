#pragma once
// The records of the lore codex, as ZuCodexManager reads them from
// "CodexData.xml". The enumerator names belong to the file format: apps and wiki
// subjects are elements named by them, kinds are attribute values naming them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/sound/SoundEnums.h"
#include "data/records/ZuAtlasType.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/OrderedMap.h"

PF_ENUM(ZuE_CODEX_HOME_APP_TYPE, std::int32_t, (None, 0), (Mail, 1), (Media, 2), (File, 3), (News, 4),
        (PrivateFolder, 5));
PF_ENUM(ZuE_CODEX_HOME_APP_CONTENT_TYPE, std::int32_t, (None, 0), (Text, 1), (TextPhoto, 2), (Voice, 3), (Photo, 4));
PF_ENUM(ZuE_CODEX_TIMELINE_TYPE, std::int32_t, (None, 0), (Text, 1), (CutScene, 2), (Photo, 3), (Voice, 4),
        (ZovuzaPass, 5));
PF_ENUM(ZuE_CODEX_WIKI_SUBJECT_TYPE, std::int32_t, (None, 0), (Project, 1), (VF, 2), (Organization, 3), (People, 4));
PF_ENUM(ZuE_CODEX_WIKI_CONTENT_TYPE, std::int32_t, (None, 0), (Report, 1), (Profile, 2), (TextPhoto, 3));

// One item of a home app's category; its number is its 1-based place in
// the category.
struct ZuCodexItemData {
    bool existContentSubText = false;
    ZuE_CODEX_HOME_APP_CONTENT_TYPE contentType = ZuE_CODEX_HOME_APP_CONTENT_TYPE::None;
    std::string texture;
    ZuE_CODEX_SOUND_TYPE soundType = ZuE_CODEX_SOUND_TYPE::None;
    std::int32_t soundCode = 0;
};

// One app of the home page: its categories by name, in file order.
struct ZuCodexAppData {
    ZuE_CODEX_HOME_APP_TYPE appType = ZuE_CODEX_HOME_APP_TYPE::None;
    bool existCategory = false;
    pf::OrderedMap<std::string, std::vector<ZuCodexItemData>> categoryDic;

    // "home_interaction_{app in lower case}_title" through the text database.
    std::string GetAppName() const;
    // The items of every category together.
    int GetAllItemCount() const;
};

// One incident of the timeline, keyed by its name, which is also the object
// name of its marker on the timeline pages.
struct ZuCodexTimeLineData {
    std::string issue;
    ZuE_CODEX_TIMELINE_TYPE type = ZuE_CODEX_TIMELINE_TYPE::None;
    ZuE_ATLAS_TYPE popupAtlas = ZuE_ATLAS_TYPE::Common;
    std::string popupSprite;
    std::string texture;
    ZuE_CODEX_SOUND_TYPE soundType = ZuE_CODEX_SOUND_TYPE::None;
    std::int32_t soundCode = 0;
    std::int32_t playCutScene = 0;
    std::int32_t zovuzaPassEpisod = 0;

    // "timeline_{issue in lower case}_title", "..._popup_title",
    // "..._popup_desc" through the text database.
    std::string GetTitle() const;
    std::string GetPopupTitle() const;
    std::string GetPopupDesc() const;
};

// A wiki folder or file. A folder written with children has a file list
// (maybe empty); one written without has none. Files hold no files.
struct ZuCodexWikiFileData {
    ZuE_CODEX_WIKI_CONTENT_TYPE contentType = ZuE_CODEX_WIKI_CONTENT_TYPE::None;
    std::string texture;
    std::optional<std::vector<ZuCodexWikiFileData>> fileDataList;
};

// One wiki subject: its categories in file order, each a list of folders.
struct ZuCodexWikiData {
    ZuE_CODEX_WIKI_SUBJECT_TYPE subjectType = ZuE_CODEX_WIKI_SUBJECT_TYPE::None;
    std::vector<std::vector<ZuCodexWikiFileData>> categoryDataList;
};
