#pragma once
// Which resources and folders of a flat path list lie at a folder.
#include <string>
#include <vector>

namespace Kestrova {

class ResourceUtils {
public:
    // The root (an empty or blank folder) holds the paths without a folder;
    // any other folder F holds every path below it, at any depth.
    static std::vector<std::string> LocateResourcesAtPath(const std::vector<std::string>& paths,
                                                          const std::string& folderPath);
    // The folders directly below the folder, each once, as full paths.
    static std::vector<std::string> LocateFolderPathsAtFolder(const std::vector<std::string>& paths,
                                                              const std::string& folderPath);
};

} // namespace Kestrova
