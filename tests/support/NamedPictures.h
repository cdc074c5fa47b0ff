#pragma once
// Pictures by name: while one lives, the core's texture loaders hand out a
// fresh texture named after what was asked for, so the texture a widget ends
// up with tells which picture the code under test chose. The loaders it
// replaced come back when it goes. Since any name gets a picture here, NameOf
// also fails the test when the content we ship (content/bundles) holds no
// picture of the name it reads, so a screen that asks for a missing file
// cannot pass. Header-only: test_support does not link the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "platform/engine/Texture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace dwtest {

class NamedPictures {
public:
    NamedPictures()
        : savedTexture(dwtest::CoreRoles().Resources().loadTexture),
          savedTexture2D(dwtest::CoreRoles().Resources().loadTexture2D) {
        dwtest::CoreRoles().Resources().loadTexture = [this](const std::string& name, bool) -> pf::Texture* {
            return Make(name);
        };
        dwtest::CoreRoles().Resources().loadTexture2D = [this](const std::string& name, bool) -> pf::Texture2D* {
            return Make(name);
        };
    }
    ~NamedPictures() {
        dwtest::CoreRoles().Resources().loadTexture = savedTexture;
        dwtest::CoreRoles().Resources().loadTexture2D = savedTexture2D;
    }
    NamedPictures(const NamedPictures&) = delete;
    NamedPictures& operator=(const NamedPictures&) = delete;

    // The name of a texture, or "" for none; a name the shipped content has
    // no picture of is a failure of the calling test.
    static std::string NameOf(const pf::Texture* texture) {
        const std::string name = texture ? texture->Name() : std::string();
        if (!name.empty() && !Shipped(name))
            ADD_FAILURE() << "the shown picture \"" << name << "\" is not in content/bundles";
        return name;
    }

    // Whether a bundle of the shipped content holds the picture: the resource
    // manager keys assets by file name, upper-cased, in any bundle and folder.
    static bool Shipped(const std::string& name) {
        static const std::set<std::string> shipped = ShippedPictures();
        return shipped.count(Upper(name)) != 0;
    }

private:
    static std::string Upper(std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return text;
    }
    static std::set<std::string> ShippedPictures() {
        namespace fs = std::filesystem;
        std::set<std::string> names;
        std::error_code error;
        for (fs::recursive_directory_iterator it(fs::path(DW_SOURCE_DIR) / "content" / "bundles", error), end;
             !error && it != end; it.increment(error)) {
            const std::string extension = Upper(it->path().extension().string());
            if (it->is_regular_file(error) && (extension == ".PNG" || extension == ".JPG"))
                names.insert(Upper(it->path().stem().string()));
        }
        return names;
    }

    pf::Texture2D* Make(const std::string& name) {
        made.push_back(std::make_unique<pf::Texture2D>(4, 4));
        made.back()->SetName(name);
        return made.back().get();
    }

    decltype(dwtest::CoreResourcesDouble::loadTexture) savedTexture;
    decltype(dwtest::CoreResourcesDouble::loadTexture2D) savedTexture2D;
    std::vector<std::unique_ptr<pf::Texture2D>> made;
};

} // namespace dwtest
