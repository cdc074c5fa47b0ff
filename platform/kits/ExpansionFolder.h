#pragma once
// An expansion-file downloader over a real folder, for tests and desktop
// runs that exercise the expansion-file step (install it with
// Kits::SetExpansion). The device check and the folder are set; the main
// expansion file counts as present once a regular file of the set name is
// in the folder, so a test "finishes the download" by writing that file.
// StartDownload counts the starts and answers the set result.
#include <optional>
#include <string>

#include "platform/kits/PublisherKits.h"

namespace pf::kits {

class FolderExpansionDownloader final : public ExpansionDownloader {
public:
    bool onAndroid = true;
    std::optional<std::string> folder; // none: no external storage
    std::string mainFileName = "main.obb";
    bool downloadStarts = true; // StartDownload's answer

    bool RunningOnAndroid() const override { return onAndroid; }
    std::optional<std::string> ExpansionFolder() const override { return folder; }
    std::optional<std::string> MainExpansionFile(const std::string& inFolder) const override;
    bool StartDownload() override {
        ++downloadsStarted_;
        return downloadStarts;
    }

    int DownloadsStarted() const { return downloadsStarted_; }
    // Calls of MainExpansionFile, for tests of the step's polling.
    int Lookups() const { return lookups_; }

private:
    int downloadsStarted_ = 0;
    mutable int lookups_ = 0;
};

} // namespace pf::kits
