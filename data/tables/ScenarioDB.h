#pragma once
// The scenario table, in the least form the loader needs: made on the client
// (no server key), it reads the four scenario files of the content bundles
// and keeps their documents for the tutorial runner.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text/ZuXml.h"

class ScenarioDB {
public:
    // The scenario files, each read as its name followed by ".xml".
    static constexpr std::string_view kFiles[] = {"Intro", "Intro_Skip", "Tutorial_1", "Education"};

    // Reads every file; a file that does not load is logged as
    // "[ScenarioDB.Load] <name> File is not Exist!!" and raised as
    // pf::FileNotFoundException (the loader turns it into its failure box).
    ScenarioDB();

    // The document of a scenario file by name; none for another name.
    const ZuXml* Find(std::string_view name) const;

private:
    std::vector<std::pair<std::string, ZuXml>> documents_;
};
