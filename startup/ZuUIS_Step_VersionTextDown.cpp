/*
 * Downloads a small text file, applies the server settings in it and decides whether the running
 * app version must, may or need not be updated. _Execute starts the first download; its callback
 * decodes the bytes and hands them to LoadInfo, which passes the version lines to CompareVersoin.
 * That method either starts another download, whose callback enters LoadInfo again, or goes on to
 * Decide. _readFiles and _min_ver carry over from one file to the next within a run. Paths that
 * let start-up continue finish with End, while accepting an update opens the store and quits.
 */
#include "startup/ZuUIS_Step_VersionTextDown.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUITypes.h"
#include "net/api/ApiConstants.h"
#include "net/api/ServerType.h"
#include "platform/lib/Utf16.h"
#include "startup/ZuDownloadManager.h"
#include "startup/ZuResourceUtil.h"
#include "startup/ZuUIS_StartSceneUI.h"

namespace {

using BoxType = ZuE_MESSAGE_BOX_TYPE;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using UpdateKind = ZuUIS_Step_VersionTextDown::ZuE_CLIENT_UPDATE_TYPE;

constexpr const char* kForced = "새로운 버전으로 업데이트가 필요합니다.";
// Asks whether to update now. The escaped backslash puts a backslash and the letter n in the
// string, not a line-break character.
constexpr const char* kOffer = "새로운 버전이 있습니다.\\n업데이트 하시겠습니까?";
constexpr const char* kTextDownNotice = "알림";

// Changes ASCII letters only and ignores the locale, so the bytes of multi-byte UTF-8 characters
// pass through untouched.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Keeps empty items, so the result has at least one: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty string.
std::vector<std::string> Split(std::string_view text, char by) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(by, start);
        out.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

// Major, minor and patch; none when fewer than three numeric parts (read
// with invariant digits only).
std::optional<std::array<int, 3>> Parts(const std::string& version) {
    const auto items = Split(version, '.');
    if (items.size() < 3) return std::nullopt;
    std::array<int, 3> out{};
    for (int i = 0; i < 3; ++i) {
        const std::string& item = items[static_cast<std::size_t>(i)];
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), out[static_cast<std::size_t>(i)]);
        // from_chars stops at the first non-digit without an error, so the end pointer is compared
        // too: "3b" parses as 3 and is refused here. A number too large for int is refused through
        // ec.
        if (ec != std::errc{} || end != item.data() + item.size() || item.empty()) return std::nullopt;
    }
    return out;
}

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

bool IsHttps(const std::string& address) { return Lower(address.substr(0, 8)) == "https://" && address.size() > 8; }

void TextDownStoreAndQuit() {
    ZuGameManager::Instance().OpenStore();
    ZuGameManager::Instance().QuitApplication();
}

} // namespace

void ZuUIS_Step_VersionTextDown::_Execute() {
    SetStateUI("Doing version txt down and check version.");
    // Without this, a second execution would take the per-version files of the first as already
    // read and not follow them.
    _readFiles.clear();
    Download(kFileName, ZuDownloadManager::CDN_URL);
}

void ZuUIS_Step_VersionTextDown::Download(const std::string& fileName, const std::string& path) {
    ZuDownloadManager* manager = ZuDownloadManager::Instance();
    if (!manager) {
        ZuLogger::LogError("[ZuUIS_Step_VersionTextDown] no download manager");
        return;
    }
    // The callback may run after this method has returned, so it holds a Ref and asks it for the
    // step before use.
    pf::Ref<ZuUIS_Step_VersionTextDown> self(this);
    manager->AddDown(std::make_shared<ZuDownInfo>(
        fileName, path, [self, fileName](const std::shared_ptr<ZuDownInfo>& info, bool error) {
            ZuUIS_Step_VersionTextDown* step = self.Get();
            if (!step) return;
            if (error || !info) {
                // A missing file is no reason to hold the start-up.
                ZuLogger::LogError("[ZuUIS_Step_VersionTextDown] download failed : " + fileName);
                step->End();
                return;
            }
            const std::span<const std::uint8_t> bytes(info->_dataByte);
            const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            // The encoding is judged from the raw bytes and the text decoded before parsing,
            // because LoadInfo searches for single characters such as '=' and line breaks.
            step->LoadInfo(pf::DecodeText(text, ZuResourceUtil::GetEncodingType(bytes)), fileName);
        }));
}

void ZuUIS_Step_VersionTextDown::SetInfo(const std::map<std::string, std::string>& map, const std::string& key,
                                         std::string& value) {
    // An absent key leaves value as it was, so the caller's initial value acts as the default.
    if (auto it = map.find(key); it != map.end()) value = it->second;
}

std::string ZuUIS_Step_VersionTextDown::RemoveChar(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

void ZuUIS_Step_VersionTextDown::LoadInfo(const std::string& text, const std::string& fileName, bool) {
    _readFiles.push_back(fileName);
    std::map<std::string, std::string> values;
    std::vector<std::pair<std::string, std::string>> pairs;
    // Counts for one file, unlike _min_ver: a later file may replace the minimum, and a file
    // without one leaves the earlier minimum in force.
    bool haveMin = false;
    for (std::string line : Split(text, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == ';') continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq + 1 == line.size()) continue;
        const std::string key = Lower(Trim(line.substr(0, eq)));
        const std::string value = line.substr(eq + 1);
        // Matches on part of the key, so "min_version" lands here too and is told apart below.
        if (key.find("version") != std::string::npos) {
            const auto items = Split(value, ',');
            if (items.size() < 2) {
                ZuLogger::LogError("[ZuUIS_Step_VersionTextDown] version line without a version : " + line);
                continue;
            }
            if (Lower(Trim(items[0])) != "android") continue;
            const std::string version = Trim(RemoveChar(items[1]));
            if (key.find("min_version") != std::string::npos) {
                if (haveMin) {
                    ZuLogger::LogError("Erorr!!! min_version same target");
                    continue;
                }
                haveMin = true;
                _min_ver = version;
                continue;
            }
            // A line without a third item is filed under the current file, which CompareVersoin
            // reads as the latest version. In ver.txt, "version=android,1.3.0" gives the pair
            // (1.3.0, ver.txt) and "version=android,1.2.3,a.txt" gives (1.2.3, a.txt).
            const std::string file = items.size() > 2 ? Trim(RemoveChar(items[2])) : fileName;
            // Versions are compared as text and the first entry stays, unlike plain keys, where
            // the later value wins.
            if (std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == version; })) {
                ZuLogger::LogError("Error !!! same game version : " + version);
                continue;
            }
            pairs.emplace_back(version, file);
            continue;
        }
        if (values.count(key)) ZuLogger::LogWarning("[ZuUIS_Step_VersionTextDown] key given twice : " + key);
        values[key] = value;
    }

    std::string cdn, auth;
    SetInfo(values, "cdn", cdn);
    SetInfo(values, "auth", auth);
    cdn = Trim(cdn);
    auth = Trim(auth);
    // An absent key arrives as an empty string and is refused like a bad address. The settings are
    // applied before CompareVersoin, which may start the next download.
    if (IsHttps(cdn)) {
        if (auto* manager = ZuDownloadManager::Instance()) manager->SetCDNPath(cdn);
    } else {
        ZuLogger::LogError("[ZuUIS_Step_VersionTextDown] cdn refused (not an https address) : " + cdn);
    }
    if (auto type = PfEnumTable(ServerType{}).FindName(auth)) {
        // The type must be set first, since the URL is looked up from GetServerType.
        ApiConstants::SetServerType(*type);
        ApiConstants::SetServerUrl(ServerTypeExtansion::GetServerURL(ApiConstants::GetServerType(),
                                                                     ApiConstants::locationCode));
    } else {
        ZuLogger::LogError("[ZuUIS_Step_VersionTextDown] auth refused (no such server type) : " + auth);
    }
    if (ZuUIS_StartSceneUI* screen = p_scene()) screen->ChangeGameVersion();

    CompareVersoin(pairs, fileName);
}

// Following a file has priority over judging by this one. With 1.2.3 running and the pairs (1.3.0,
// ver.txt) and (1.2.3, a.txt), latest becomes 1.3.0, yet a.txt is downloaded and its versions
// decide.
void ZuUIS_Step_VersionTextDown::CompareVersoin(const std::vector<std::pair<std::string, std::string>>& pairs,
                                                const std::string& fileName) {
    if (pairs.empty()) {
        ZuLogger::LogError("Error!!! There is no version information in " + fileName);
        End();
        return;
    }
    const std::string running = ZuGameManager::Instance().p_gameVersion();
    std::string latest;
    for (const auto& [version, file] : pairs) {
        if (file == fileName) {
            latest = version;
        } else if (version == running) {
            _next_ver_name = file;
            _next_ver_path = ZuDownloadManager::CDN_URL;
        }
    }
    if (!_next_ver_name.empty()) {
        // Taken into locals and cleared so the name is used once; left in place, it would be tried
        // again when the next file is compared.
        const std::string next = _next_ver_name, path = _next_ver_path;
        _next_ver_name.clear();
        _next_ver_path.clear();
        // A refused name does not return: control falls through to this file's own latest version.
        if (!IsPlainFileName(next)) {
            ZuLogger::LogError("[ZuUIS_Step_VersionTextDown] next file refused : " + next);
        } else if (std::find(_readFiles.begin(), _readFiles.end(), next) != _readFiles.end()) {
            ZuLogger::LogError("[ZuUIS_Step_VersionTextDown] next file already read : " + next);
        } else {
            Download(next, path);
            return;
        }
    }
    if (latest.empty()) {
        ZuLogger::LogError("Error!!! There is no version information in " + fileName);
        End();
        return;
    }
    Decide(latest);
}

ZuUIS_Step_VersionTextDown::ZuE_CLIENT_UPDATE_TYPE ZuUIS_Step_VersionTextDown::UpdateType(const std::string& running,
                                                                                         const std::string& latest) {
    const auto have = Parts(running), want = Parts(latest);
    if (!have || !want) return UpdateKind::None;
    const auto [major, minor, patch] = *have;
    const auto [lMajor, lMinor, lPatch] = *want;
    // Numbers are compared, not text, so 1.2.9 against 1.2.10 gives Advice. 1.2.9 against 1.3.0 or
    // 2.0.0 gives Necessary, and a running version equal to or ahead of the latest gives None.
    if (major == lMajor && minor == lMinor && patch < lPatch) return UpdateKind::Advice;
    if ((major == lMajor && minor < lMinor) || major < lMajor) return UpdateKind::Necessary;
    return UpdateKind::None;
}

bool ZuUIS_Step_VersionTextDown::CheckAdvice() const {
    if (_min_ver.empty()) return false;
    const auto have = Parts(ZuGameManager::Instance().p_gameVersion()), min = Parts(_min_ver);
    // A minimum that is set but unreadable counts as not met, which turns the offer in Decide into
    // a forced update.
    if (!have || !min) return true;
    return (*have)[2] < (*min)[2];
}

void ZuUIS_Step_VersionTextDown::Decide(const std::string& latest) {
    const std::string running = ZuGameManager::Instance().p_gameVersion();
    // UpdateType would also answer None for unreadable versions; testing here first gets the case
    // logged.
    if (!Parts(running) || !Parts(latest)) {
        ZuLogger::LogError("[ZuUIS_Step_VersionTextDown] versions without three parts : " + running + " / " + latest);
        _lastUpdateType = UpdateKind::None;
        End();
        return;
    }
    _lastUpdateType = UpdateType(running, latest);
    if (_lastUpdateType == UpdateKind::None) {
        End();
        return;
    }
    dw::IMessageBox* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) {
        ZuLogger::LogError("[ZuUIS_Step_VersionTextDown] no message box");
        End();
        return;
    }
    // CheckAdvice is reached only for Advice. This box's callback quits without calling End, so
    // start-up does not pass this step.
    if (_lastUpdateType == UpdateKind::Necessary || CheckAdvice()) {
        box->ShowMessageFromGameText(kForced, kTextDownNotice, BoxType::ERROR_OK, [](Confirm) { TextDownStoreAndQuit(); });
        return;
    }
    pf::Ref<ZuUIS_Step_VersionTextDown> self(this);
    box->ShowMessageFromGameText(kOffer, kTextDownNotice, BoxType::ERROR_YES_NO, [self](Confirm answer) {
        // Any answer other than ERROR_OK counts as declining and lets start-up go on.
        if (answer == Confirm::ERROR_OK) {
            TextDownStoreAndQuit();
            return;
        }
        if (auto* step = self.Get()) step->End();
    });
}
