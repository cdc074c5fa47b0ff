#include "data/tables/ScenarioDB.h"

#include "core/log/ZuLogger.h"
#include "platform/lib/Exceptions.h"

ScenarioDB::ScenarioDB() {
    for (std::string_view name : kFiles) {
        ZuXml xml;
        if (!xml.Load(std::string(name) + ".xml", true)) {
            const std::string line = "[ScenarioDB.Load] " + std::string(name) + " File is not Exist!!";
            ZuLogger::LogError(line);
            throw pf::FileNotFoundException(line);
        }
        documents_.emplace_back(std::string(name), std::move(xml));
    }
}

const ZuXml* ScenarioDB::Find(std::string_view name) const {
    for (const auto& [file, xml] : documents_)
        if (file == name) return &xml;
    return nullptr;
}
