#pragma once
// Two outside libraries the client declares but does not call on this
// platform: the publisher's native login library (the Pandrel builds) and
// the store's expansion-file downloader. Both are interfaces whose defaults
// say "not available here"; no double is given, as no running path calls
// them.
#include <optional>
#include <string>

namespace pf::kits {

// The publisher library's entry points (the native context is the
// library's own business and is not passed). Each default returns false:
// nothing was sent.
class PublisherLibrary {
public:
    virtual ~PublisherLibrary() = default;
    virtual bool Login(const std::string& customParameters) = 0;
    virtual bool Logout(const std::string& customParameters) = 0;
    // The scene object and method that receive the library's notifications.
    virtual bool SetLoginListener(const std::string& objectName, const std::string& listenerName) = 0;
    virtual bool SetRoleData(const std::string& roleId, const std::string& roleName, const std::string& roleLevel,
                             const std::string& zoneId, const std::string& zoneName) = 0;
    virtual bool Exit(const std::string& objectName, const std::string& listenerName) = 0;
    virtual bool SetData(const std::string& key, const std::string& value) = 0;
    // None when the library holds nothing (or is absent).
    virtual std::optional<std::string> GetData(const std::string& key, const std::string& value) = 0;
};

class UnavailablePublisherLibrary : public PublisherLibrary {
public:
    bool Login(const std::string&) override { return false; }
    bool Logout(const std::string&) override { return false; }
    bool SetLoginListener(const std::string&, const std::string&) override { return false; }
    bool SetRoleData(const std::string&, const std::string&, const std::string&, const std::string&,
                     const std::string&) override {
        return false;
    }
    bool Exit(const std::string&, const std::string&) override { return false; }
    bool SetData(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> GetData(const std::string&, const std::string&) override { return std::nullopt; }
};

// What the expansion-file step needs: the device check, the folder, the
// main file and starting the download. The default: not an Android device,
// no folder, no file, and a download that cannot start.
class ExpansionDownloader {
public:
    virtual ~ExpansionDownloader() = default;
    virtual bool RunningOnAndroid() const = 0;
    // The expansion folder; none without external storage.
    virtual std::optional<std::string> ExpansionFolder() const = 0;
    // The main expansion file in `folder`, when it is there.
    virtual std::optional<std::string> MainExpansionFile(const std::string& folder) const = 0;
    // False when no download could start.
    virtual bool StartDownload() = 0;
};

class UnavailableExpansionDownloader : public ExpansionDownloader {
public:
    bool RunningOnAndroid() const override { return false; }
    std::optional<std::string> ExpansionFolder() const override { return std::nullopt; }
    std::optional<std::string> MainExpansionFile(const std::string&) const override { return std::nullopt; }
    bool StartDownload() override { return false; }
};

} // namespace pf::kits
