/*
 * Reads the codex content from XML into three dictionaries, for home apps, timeline issues and
 * wiki subjects, and keeps track of which home items the signed-in player has read, which decides
 * the red dots. Load parses the content when needed and then matches the read state to the player.
 * The read state is tagged with its user and stored through ZuUserConfig as one string. The
 * queries are const and refresh nothing, so Load has to run before them, and again after a change
 * of account.
 */
#include "features/codex/ZuCodexManager.h"

#include <charconv>
#include <exception>

#include "core/app/CorePlayerData.h"
#include "core/app/Roles.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/ZuXml.h"
#include "core/text/ZuXmlNode.h"
#include "platform/lib/TextUtil.h"

namespace {

// The element children, in file order; comments and text are no entries.
std::vector<ZuXmlNode> Elements(const ZuXmlNode& node) {
    // A node without children gives an empty list, so callers can loop over the result without a
    // test.
    std::vector<ZuXmlNode> elements;
    if (auto children = node.GetChilds()) {
        for (ZuXmlNode& child : *children)
            if (child.HasElement()) elements.push_back(std::move(child));
    }
    return elements;
}

// Much of the content is keyed by tag names: apps, categories, issues and wiki subjects are all
// named by their elements, not by an attribute.
std::string NameOf(const ZuXmlNode& node) { return node.p_xmlElement().Name(); }

// An attribute into its field when present; a value the reader cannot
// convert (it logs the line) leaves the field's default.
template <class T>
void ReadAttr(const ZuXmlNode& node, const char* name, T& field) {
    // After a failed conversion the field holds T{}, for instance 0 or an empty string. The
    // exception ends here, so one bad attribute does not stop the rest of the file from loading.
    try {
        node.GetAttr(name, field);
    } catch (const std::exception&) {
        field = T{};
    }
}

// Gives 0 when the role is not set or nobody is signed in; read state gathered then is tagged with
// user 0.
std::int64_t SignedInUser() {
    if (auto* data = dw::RoleOf<dw::CorePlayerData>()) {
        if (std::optional<dw::SignedInPlayer> player = data->SignedIn()) return player->userNum;
    }
    return 0;
}

std::optional<std::int32_t> Decimal(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be one number: "12" gives 12, while "12a", an empty text and a value
    // too large for 32 bits give nothing.
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

std::string Lower(std::string_view name) { return pf::ToLowerInvariant(name); }

} // namespace

// --- records ---

std::string ZuCodexAppData::GetAppName() const {
    // The localization keys are lower case, so the enum name is lowered before it goes into the
    // key.
    return LocalizationDB::Dynamic("home_interaction_" + Lower(PfEnumTable(appType).ToString(appType)) + "_title");
}

// The total over all categories: two categories with 3 and 2 items give 5. NeedRedDotForHome
// compares it with the number of items read.
int ZuCodexAppData::GetAllItemCount() const {
    int count = 0;
    for (const auto& [name, items] : categoryDic) count += static_cast<int>(items.size());
    return count;
}

// The issue is the element's name; one called "Part1" would look up "timeline_part1_title".
std::string ZuCodexTimeLineData::GetTitle() const {
    return LocalizationDB::Dynamic("timeline_" + Lower(issue) + "_title");
}
std::string ZuCodexTimeLineData::GetPopupTitle() const {
    return LocalizationDB::Dynamic("timeline_" + Lower(issue) + "_popup_title");
}
std::string ZuCodexTimeLineData::GetPopupDesc() const {
    return LocalizationDB::Dynamic("timeline_" + Lower(issue) + "_popup_desc");
}

// --- loading ---

void ZuCodexManager::Load() {
    // Loaded content is kept between calls, and a load that left the apps or the timeline empty is
    // tried again. The read state is checked on every call, since the player may have changed
    // meanwhile.
    if (_codexAppDataDic.empty() || _timeLineDataDic.empty()) LoadContent();
    EnsureReadStateOfSignedInUser();
}

void ZuCodexManager::LoadContent() {
    // Load can come here with one dictionary filled and another empty. Without clearing, the
    // entries still held would be reported as repeated.
    _codexAppDataDic.clear();
    _timeLineDataDic.clear();
    _codexWikiDataDic.clear();
    ZuXml xml;
    if (!xml.Load(kFileName, true)) return; // the reader logged why
    const std::optional<ZuXmlNode> root = xml.GetRootChild("CodexData");
    if (!root || !root->HasElement()) {
        ZuLogger::LogError(std::string("[ZuCodexManager.Load] no CodexData element in ") + kFileName);
        return;
    }
    for (const ZuXmlNode& section : Elements(*root)) {
        // Sections may come in any order, and one with another name is passed over without a log
        // line.
        const std::string name = NameOf(section);
        if (name == "Home")
            LoadHomeData(section);
        else if (name == "TimeLine")
            LoadTimeLineData(section);
        else if (name == "Wiki")
            LoadWikiData(section);
    }
}

void ZuCodexManager::LoadHomeData(const std::optional<ZuXmlNode>& node) {
    if (!node || !node->HasElement()) {
        ZuLogger::LogError("[ZuCodexManager.LoadHomeData] node is null");
        return;
    }
    for (const ZuXmlNode& appNode : Elements(*node)) {
        const auto type = PfEnumTable(ZuE_CODEX_HOME_APP_TYPE{}).FindName(NameOf(appNode));
        const std::vector<ZuXmlNode> categories = Elements(appNode);
        // An element that names no known app, or an app without categories, is skipped silently.
        if (!type || categories.empty()) continue;
        // The first entry of an app wins; a later one is logged and dropped whole.
        if (_codexAppDataDic.ContainsKey(*type)) {
            ZuLogger::LogError("[ZuCodexManager.LoadHomeData] repeated app " + NameOf(appNode));
            continue;
        }
        ZuCodexAppData app;
        app.appType = *type;
        ReadAttr(appNode, "ExistCategory", app.existCategory);
        for (const ZuXmlNode& categoryNode : categories) {
            std::vector<ZuCodexItemData> items;
            for (const ZuXmlNode& itemNode : Elements(categoryNode)) {
                ZuCodexItemData item;
                ReadAttr(itemNode, "ExistContentSubText", item.existContentSubText);
                ReadAttr(itemNode, "ContentType", item.contentType);
                ReadAttr(itemNode, "Texture", item.texture);
                ReadAttr(itemNode, "SoundType", item.soundType);
                ReadAttr(itemNode, "SoundCode", item.soundCode);
                items.push_back(std::move(item));
            }
            // TryAdd keeps the category that came first, so the items of a repeated one are
            // dropped.
            if (!app.categoryDic.TryAdd(NameOf(categoryNode), std::move(items)))
                ZuLogger::LogError("[ZuCodexManager.LoadHomeData] repeated category " + NameOf(categoryNode));
        }
        _codexAppDataDic.Set(*type, std::move(app));
    }
}

void ZuCodexManager::LoadTimeLineData(const std::optional<ZuXmlNode>& node) {
    if (!node || !node->HasElement()) {
        ZuLogger::LogError("[ZuCodexManager.LoadTimeLineData] node is null");
        return;
    }
    for (const ZuXmlNode& issueNode : Elements(*node)) {
        ZuCodexTimeLineData issue;
        issue.issue = NameOf(issueNode);
        ReadAttr(issueNode, "Type", issue.type);
        ReadAttr(issueNode, "PopupAtlas", issue.popupAtlas);
        ReadAttr(issueNode, "PopupSprite", issue.popupSprite);
        ReadAttr(issueNode, "Texture", issue.texture);
        ReadAttr(issueNode, "SoundType", issue.soundType);
        ReadAttr(issueNode, "SoundCode", issue.soundCode);
        ReadAttr(issueNode, "PlayCutScene", issue.playCutScene);
        // Attribute names have to match the file letter for letter, "Episod" included.
        ReadAttr(issueNode, "Episod", issue.zovuzaPassEpisod);
        // Copied because the record is moved into the dictionary in the next statement, while the
        // name still serves as key and in the log.
        const std::string name = issue.issue;
        if (!_timeLineDataDic.TryAdd(name, std::move(issue)))
            ZuLogger::LogError("[ZuCodexManager.LoadTimeLineData] repeated issue " + name);
    }
}

void ZuCodexManager::LoadWikiData(const std::optional<ZuXmlNode>& node) {
    if (!node || !node->HasElement()) {
        ZuLogger::LogError("[ZuCodexManager.LoadWikiData] node is null");
        return;
    }
    for (const ZuXmlNode& subjectNode : Elements(*node)) {
        const auto type = PfEnumTable(ZuE_CODEX_WIKI_SUBJECT_TYPE{}).FindName(NameOf(subjectNode));
        const std::vector<ZuXmlNode> categories = Elements(subjectNode);
        if (!type || categories.empty()) continue;
        if (_codexWikiDataDic.ContainsKey(*type)) {
            ZuLogger::LogError("[ZuCodexManager.LoadWikiData] repeated subject " + NameOf(subjectNode));
            continue;
        }
        ZuCodexWikiData subject;
        subject.subjectType = *type;
        for (const ZuXmlNode& categoryNode : categories) {
            std::vector<ZuCodexWikiFileData> folders;
            for (const ZuXmlNode& folderNode : Elements(categoryNode)) {
                ZuCodexWikiFileData folder = LoadWikiFileData(folderNode);
                const std::vector<ZuXmlNode> files = Elements(folderNode);
                // The list is created only for a folder that has files. A folder without any keeps
                // an unset optional, not an empty list, so readers have to test it first.
                if (!files.empty()) {
                    folder.fileDataList.emplace();
                    for (const ZuXmlNode& fileNode : files) folder.fileDataList->push_back(LoadWikiFileData(fileNode));
                }
                folders.push_back(std::move(folder));
            }
            // Wiki categories are held by position and their element names are not kept. An empty
            // category still adds an empty list, so the ones after it keep their index.
            subject.categoryDataList.push_back(std::move(folders));
        }
        _codexWikiDataDic.Set(*type, std::move(subject));
    }
}

// Folders and files carry the same attributes, so both levels are read here; the caller adds a
// folder's files.
ZuCodexWikiFileData ZuCodexManager::LoadWikiFileData(const ZuXmlNode& node) {
    ZuCodexWikiFileData data;
    ReadAttr(node, "ContentType", data.contentType);
    ReadAttr(node, "Texture", data.texture);
    return data;
}

// --- read state ---

void ZuCodexManager::EnsureReadStateOfSignedInUser() {
    const std::int64_t user = SignedInUser();
    // Must come before the test for empty, as clearing is what triggers the reload: with user 42
    // held and 77 signed in, the set is emptied, tagged 77 and loaded again.
    if (_readStateUser && *_readStateUser != user) _readHomeItemDataDic.clear();
    if (_readHomeItemDataDic.empty()) {
        _readStateUser = user;
        LoadReadState();
    }
}

void ZuCodexManager::LoadReadState() {
    const std::string info = ZuUserConfig::Instance().GetCodexRedDotInfo();
    if (info.empty()) return;
    // The stored form is app/category/number, joined by commas. An entry with fewer than three
    // fields or an unreadable number is skipped, and the others still count.
    for (const std::string& entry : pf::Split(info, ',')) {
        const std::vector<std::string> fields = pf::Split(entry, '/');
        if (fields.size() < 3) continue;
        const std::optional<std::int32_t> number = Decimal(fields[2]);
        if (!number) continue;
        // Goes through SetReadHomeItemData and not ReadHomeItem, which would write the
        // configuration back during the load.
        SetReadHomeItemData(PfEnumTable(ZuE_CODEX_HOME_APP_TYPE{}).Convert(fields[0]), fields[1], *number);
    }
}

// Returns true only when the number is new, which tells ReadHomeItem whether there is anything to
// save. Missing app and category entries are created on the way.
bool ZuCodexManager::SetReadHomeItemData(ZuE_CODEX_HOME_APP_TYPE app, const std::string& category,
                                         std::int32_t number) {
    std::vector<std::int32_t>& numbers = _readHomeItemDataDic[app][category];
    for (std::int32_t held : numbers)
        if (held == number) return false;
    numbers.push_back(number);
    return true;
}

void ZuCodexManager::ReadHomeItem(ZuE_CODEX_HOME_APP_TYPE app, const std::string& category, std::int32_t number) {
    // Has to come first: otherwise the item could join the previous player's set, or a save could
    // replace stored entries that were not loaded yet.
    EnsureReadStateOfSignedInUser();
    if (SetReadHomeItemData(app, category, number)) SaveReadState();
}

// Rewrites the complete state each time, in the form LoadReadState splits. A category must
// therefore contain neither a slash nor a comma; XML element names cannot.
void ZuCodexManager::SaveReadState() const {
    std::string info;
    for (const auto& [app, categories] : _readHomeItemDataDic) {
        const std::string appName = PfEnumTable(app).ToString(app);
        for (const auto& [category, numbers] : categories) {
            for (std::int32_t number : numbers) {
                // The comma goes before each entry but the first, so the string has no empty entry
                // at its end.
                if (!info.empty()) info += ',';
                info += appName + '/' + category + '/' + std::to_string(number);
            }
        }
    }
    ZuUserConfig::Instance().SetCodexRedDotInfo(info);
}

// --- queries ---

const ZuCodexAppData* ZuCodexManager::GetCodexAppData(ZuE_CODEX_HOME_APP_TYPE app) const {
    // Null when the app has no content. Do not keep the pointer across a reload, which clears the
    // dictionary.
    return _codexAppDataDic.Find(app);
}

const ZuCodexTimeLineData* ZuCodexManager::GetTimeLineData(const std::string& issue) const {
    return _timeLineDataDic.Find(issue);
}

const ZuCodexWikiData* ZuCodexManager::GetWikiData(ZuE_CODEX_WIKI_SUBJECT_TYPE subject) const {
    return _codexWikiDataDic.Find(subject);
}

// Compares counts, not single items: with 5 items in the app, 4 read shows the dot and 5 read
// hides it. An app with no read entry at all shows it at once.
bool ZuCodexManager::NeedRedDotForHome(ZuE_CODEX_HOME_APP_TYPE app) const {
    const auto* categories = _readHomeItemDataDic.Find(app);
    if (!categories) return true;
    int read = 0;
    for (const auto& [category, numbers] : *categories) read += static_cast<int>(numbers.size());
    const ZuCodexAppData* data = GetCodexAppData(app);
    return read != (data ? data->GetAllItemCount() : 0);
}

bool ZuCodexManager::NeedRedDotForHome(ZuE_CODEX_HOME_APP_TYPE app, const std::string& category,
                                       std::int32_t number) const {
    const auto* categories = _readHomeItemDataDic.Find(app);
    // Find is used instead of the index operator, so asking about an unread item adds no empty
    // entries; a missing app or category simply means unread.
    const auto* numbers = categories ? categories->Find(category) : nullptr;
    if (!numbers) return true;
    for (std::int32_t held : *numbers)
        if (held == number) return false;
    return true;
}
