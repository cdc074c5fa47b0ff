#pragma once
// Fixed texts of the engine's own UI that documents translate: static
// string fields registered as managed, with their category and an authoring
// note, looked up by the declaring type's full name and the field's name.
//
//     std::string TitleMenuTexts::NewGameLabel = "New Game";
//     ManagedTextFields::Register("Kestrova.UI.TitleMenuTexts", "NewGameLabel",
//                                 &TitleMenuTexts::NewGameLabel, {"TitleMenu"});
//
// Decided:
// - Only registered fields can be written from a document. A document line
//   naming any other field of a registered type, or a field of another
//   component type of the program, is a warning and changes nothing; any
//   other key is not a field at all (character names, tips) and is kept as
//   a record only.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kestrova {

class Script;

// What marks a field as managed.
struct ManagedTextAttribute {
    std::string Category = "Uncategorized";
    std::optional<std::string> Comment = std::nullopt;
};

// One translatable text. Equal when the field ids are equal.
struct ManagedText {
    std::string FieldId;
    std::optional<std::string> FieldValue;
    std::string Category;
    std::optional<std::string> Comment;

    friend bool operator==(const ManagedText& a, const ManagedText& b) { return a.FieldId == b.FieldId; }
};

// Managed texts in the order first added, one per field id (the first
// added stays).
class ManagedTextSet {
public:
    // False (nothing stored) when the id is already held.
    bool Add(ManagedText text);
    bool Contains(const std::string& fieldId) const { return ids_.count(fieldId) != 0; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<ManagedText> items_;
    std::set<std::string> ids_;
};

// A text of a document. Equal when category and key are equal.
struct ManagedTextRecord {
    static constexpr std::string_view DefaultCategoryName = "Uncategorized";

    std::string Category;
    std::string Key;
    std::string Value;

    ManagedTextRecord(std::string key, std::string value, std::string category = std::string(DefaultCategoryName))
        : Category(std::move(category)), Key(std::move(key)), Value(std::move(value)) {}
    friend bool operator==(const ManagedTextRecord& a, const ManagedTextRecord& b) {
        return a.Category == b.Category && a.Key == b.Key;
    }
};

// The registered managed fields. Registration is for start-up, on the main
// thread.
class ManagedTextFields {
public:
    ManagedTextFields() = delete;

    struct Field {
        std::string TypeName;
        std::string FieldName;
        std::string* Value = nullptr;
        ManagedTextAttribute Attribute;
        // "<type full name>.<field name>".
        std::string FieldId() const { return TypeName + "." + FieldName; }
    };

    // The type's full name is dotted namespaces, "+" before a nested class.
    // Registering the same type and field again replaces the record.
    static void Register(std::string typeName, std::string fieldName, std::string* field,
                         ManagedTextAttribute attribute = {});
    // Drops every field of the type (tests, modules going away).
    static void UnregisterType(std::string_view typeName);
    static bool HasType(std::string_view typeName);
    // The type's fields in registration order; empty for an unknown type.
    static std::vector<Field> FieldsOf(std::string_view typeName);
    static const Field* Find(std::string_view typeName, std::string_view fieldName);
    // Types in the order their first field was registered.
    static std::vector<std::string> TypeNames();
};

class ManagedTextUtils {
public:
    ManagedTextUtils() = delete;

    static constexpr std::string_view CharacterNamesCategory = "CharacterNames";

    static ManagedText CreateManagedTextFromField(const ManagedTextFields::Field& field);
    // The registered fields of the type.
    static ManagedTextSet GetManagedTextFromType(std::string_view typeName);
    // Every registered field of every type, then one text per character (id,
    // display name) under "CharacterNames": the source texts of new documents.
    static ManagedTextSet GetManagedTextFromAssembly(
        const std::vector<std::pair<std::string, std::string>>& characterNames = {});
    // The print commands with an author, in play order: the author is the
    // key, the printed text (the key when empty) the value, the document's
    // name the category.
    static ManagedTextSet GetManagedTextFromScript(const Script& document);
    // Writes each text into its registered field (see the head of the file).
    static void SetManagedTextValues(const ManagedTextSet& texts);
};

} // namespace Kestrova
