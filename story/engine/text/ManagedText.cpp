/*
 * Keeps one program-wide list of registered string fields and moves texts between those fields,
 * documents and sets that hold one text per id. Outward, a registered field becomes a text whose
 * id is the type name, a point and the field name. Inward, a document's print commands become
 * texts under their author, and an author that spells such an id leads back to the field, which is
 * overwritten through its stored pointer. Fields must therefore be registered before a document's
 * texts are applied.
 */
#include "story/engine/text/ManagedText.h"

#include <algorithm>

#include "core/log/ZuLogger.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Ascii.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptLine.h"

namespace Kestrova {

namespace {
// Built on first use, so a registration made while other files' statics are still being set up
// finds a ready list.
std::vector<ManagedTextFields::Field>& RegisteredFields() {
    static std::vector<ManagedTextFields::Field> fields;
    return fields;
}
} // namespace

bool ManagedTextSet::Add(ManagedText text) {
    // The id is claimed first, since the move below may empty the text; a second text under a held
    // id is dropped whatever its value.
    if (!ids_.insert(text.FieldId).second) return false;
    items_.push_back(std::move(text));
    return true;
}

void ManagedTextFields::Register(std::string typeName, std::string fieldName, std::string* field,
                                 ManagedTextAttribute attribute) {
    auto& fields = RegisteredFields();
    for (Field& each : fields) {
        if (each.TypeName == typeName && each.FieldName == fieldName) {
            // Replaced in place, so the field keeps its position in the order that FieldsOf and
            // TypeNames report.
            each.Value = field;
            each.Attribute = std::move(attribute);
            return;
        }
    }
    fields.push_back(Field{std::move(typeName), std::move(fieldName), field, std::move(attribute)});
}

void ManagedTextFields::UnregisterType(std::string_view typeName) {
    auto& fields = RegisteredFields();
    fields.erase(std::remove_if(fields.begin(), fields.end(), [&](const Field& f) { return f.TypeName == typeName; }),
                 fields.end());
}

bool ManagedTextFields::HasType(std::string_view typeName) {
    const auto& fields = RegisteredFields();
    return std::any_of(fields.begin(), fields.end(), [&](const Field& f) { return f.TypeName == typeName; });
}

// Copies the entries, so the caller may register or unregister while walking them; Value in a copy
// still points at the live string.
std::vector<ManagedTextFields::Field> ManagedTextFields::FieldsOf(std::string_view typeName) {
    std::vector<Field> out;
    for (const Field& f : RegisteredFields())
        if (f.TypeName == typeName) out.push_back(f);
    return out;
}

// The result points into the list itself and holds only until the next Register or UnregisterType,
// which can move the entries.
const ManagedTextFields::Field* ManagedTextFields::Find(std::string_view typeName, std::string_view fieldName) {
    for (const Field& f : RegisteredFields())
        if (f.TypeName == typeName && f.FieldName == fieldName) return &f;
    return nullptr;
}

std::vector<std::string> ManagedTextFields::TypeNames() {
    std::vector<std::string> names;
    for (const Field& f : RegisteredFields())
        if (std::find(names.begin(), names.end(), f.TypeName) == names.end()) names.push_back(f.TypeName);
    return names;
}

ManagedText ManagedTextUtils::CreateManagedTextFromField(const ManagedTextFields::Field& field) {
    ManagedText text;
    text.FieldId = field.FieldId();
    // Takes what the field holds now: once a translation was applied, that is the translated text,
    // not the source. A null pointer leaves the value unset.
    if (field.Value) text.FieldValue = *field.Value;
    text.Category = field.Attribute.Category;
    text.Comment = field.Attribute.Comment;
    return text;
}

ManagedTextSet ManagedTextUtils::GetManagedTextFromType(std::string_view typeName) {
    ManagedTextSet set;
    for (const auto& field : ManagedTextFields::FieldsOf(typeName)) set.Add(CreateManagedTextFromField(field));
    return set;
}

ManagedTextSet ManagedTextUtils::GetManagedTextFromAssembly(
    const std::vector<std::pair<std::string, std::string>>& characterNames) {
    ManagedTextSet set;
    for (const auto& typeName : ManagedTextFields::TypeNames())
        for (const auto& text : GetManagedTextFromType(typeName)) set.Add(text);
    // Characters come last, so one whose id equals a registered field's id loses to the field.
    for (const auto& [id, displayName] : characterNames)
        set.Add(ManagedText{id, displayName, std::string(CharacterNamesCategory), std::nullopt});
    return set;
}

ManagedTextSet ManagedTextUtils::GetManagedTextFromScript(const Script& document) {
    ManagedTextSet set;
    for (const auto& line : document.CollectAllCommandLines()) {
        if (!pf::ascii::EqualsIgnoreCase(line->CommandName(), GenericTextScriptLine::PrintCommandName)) continue;
        const std::string* author = line->CommandParameters().Find("actor");
        if (!author || author->empty()) continue;
        const std::string* printed = line->CommandParameters().Find("text");
        const std::string value = printed && !printed->empty() ? *printed : *author;
        // The set keeps the first print of each author; a later line with the same actor changes
        // nothing.
        set.Add(ManagedText{*author, value, document.Name(), std::nullopt});
    }
    return set;
}

void ManagedTextUtils::SetManagedTextValues(const ManagedTextSet& texts) {
    for (const ManagedText& text : texts) {
        // The last point splits the id: "Kestrova.UI.TitleMenuTexts.NewGameLabel" gives the type
        // "Kestrova.UI.TitleMenuTexts" and the field "NewGameLabel". An id without a point stands
        // for both parts.
        const std::size_t point = text.FieldId.rfind('.');
        const std::string typeName = point == std::string::npos ? text.FieldId : text.FieldId.substr(0, point);
        const std::string fieldName = point == std::string::npos ? text.FieldId : text.FieldId.substr(point + 1);
        if (!ManagedTextFields::HasType(typeName)) {
            // A document may not reach into other code: a key naming a type
            // of the program that holds no managed text is refused aloud.
            const pf::TypeInfo* other = point == std::string::npos ? nullptr : pf::TypeRegistry::Find(typeName);
            if (other && other->FullName() == typeName)
                ZuLogger::LogWarning("TextManager: Field '" + fieldName + "' of '" + typeName +
                                     "' isn't managed text; it is left unchanged.");
            // Other keys name no field (character names, tips): records only.
            continue;
        }
        const ManagedTextFields::Field* field = ManagedTextFields::Find(typeName, fieldName);
        if (!field || !field->Value) {
            ZuLogger::LogWarning("TextManager: Field '" + fieldName + "' isn't found in '" + typeName + "'.");
            continue;
        }
        *field->Value = text.FieldValue.value_or(std::string());
    }
}

} // namespace Kestrova
