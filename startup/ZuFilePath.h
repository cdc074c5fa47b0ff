#pragma once
// Lists the asset files of a folder tree for the story development tool,
// which registers each entry with the resource manager.
//
// - CollectFilePath(folder) empties the list, then lists the folder's own
//   files and walks its non-hidden sub-folders depth first, each folder's
//   files before its sub-folders, in the file system's (sorted) order.
// - A file counts when its upper-cased name contains one of _OBJECT_TYPE
//   anywhere (not only at its end). A path containing ".META" with exactly
//   one "." in all is skipped, so an image's metadata file "A.PNG.META" is
//   listed while "FOLDER.META" is not. A name seen before logs
//   " Error !!!!!! ( Overlap file <path> )" and the first entry stays.
// - The key is the upper-cased file name; the entry's path uses "/".
//
// Decided:
// - Folders are listed as given and the stored path keeps its case: this
//   file system tells case apart, so an upper-cased folder or path would
//   name nothing. Upper case is used for the checks and the key only.
// - A folder reached again through a link is walked once, so a link loop
//   cannot recurse without end.
// - Only what lies below the collected folder is listed: a file or folder
//   whose real path (links resolved) leaves it, such as a link to "..", is
//   skipped with a warning, so a link cannot bring an outside file in, nor
//   hide the inside file of the same name. AddFiles and SubDirectorys
//   called on their own have no such folder and list what they find.
// - A missing folder is pf::DirectoryNotFoundException, as .NET's
//   Directory.GetFiles throws.
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "startup/ZuAssetInfo.h"

class ZuFilePath {
public:
    static constexpr std::array<std::string_view, 16> _OBJECT_TYPE = {
        ".PREFAB", ".MAT",   ".PNG", ".EXR",   ".SHADER", ".TXT",   ".BYTES", ".XML",
        ".ASSET",  ".MP3",   ".TGA", ".ANIM",  ".ASSET",  ".KESTO", ".JSON",  ".RENDERTEXTURE",
    };

    void CollectFilePath(const std::string& strFolder);
    void AddFiles(const std::string& dirPath);
    void SubDirectorys(const std::string& dirPath);
    std::optional<ZuAssetInfo> GetFileInfo(std::string_view strFileName) const;
    static bool TypeCheck(std::string_view fileName);

    const std::map<std::string, ZuAssetInfo>& p_dicFileContains() const { return _dicFileContains; }

private:
    std::map<std::string, ZuAssetInfo> _dicFileContains;
    bool Below(const std::string& path) const;

    std::set<std::string> visited_;
    // The collected folder's real path; empty outside CollectFilePath.
    std::string root_;
};
