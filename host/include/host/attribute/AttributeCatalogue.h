#pragma once

#include "host/attribute/Resources.h"

/// What an attribute describes.
enum class AttributeLevel { kCharacter, kParagraph, kTable, kCell, kPageItem, kColorQuery };

/// What an attribute holds, and as which alternative of AttributeValue.
enum class ValueKind {
    kBool,           // bool
    kInt16,          // int32_t
    kInt32,          // int32_t
    kEnum,           // int32_t
    kReal,           // ZQReal
    kString,         // ZQString
    kPoint,          // ZQPoint
    kClass,          // ClassID
    kReference,      // UID
    kReferenceList,  // std::vector<UID>
    kFontStyle,      // FontStyleValue
    kStrokeType,     // StrokeTypeValue
    kBulletChar,     // BulletCharValue
    kRestartPolicy,  // RestartPolicyValue
    kOpacityStops,   // OpacityStops
    kFeatureList,    // FontFeatureList
    kGlyph,          // GlyphValue
};

struct ValueType {
    ValueKind kind;
    ResourceKind refersTo = ResourceKind::kSwatch;  ///< of kReference and kReferenceList
    ZQIID enumInterface;                            ///< of kEnum: the value interface of its enumeration
};

struct AttributeInfo {
    ClassID id;
    std::string_view name;  ///< its key in a document file
    AttributeLevel level;
    ValueType type;
    /// Left out, it is the zero value of the kind. A reference gives the name of what it refers to.
    AttributeValue defaultValue;
};

/// Every attribute class that the host knows.
namespace AttributeCatalogue {

const AttributeInfo* Find(ClassID attribute);
/// Text and page items each have a "fillColor", so a name is looked up among page-item attributes or among the others.
const AttributeInfo* FindPageItemAttribute(std::string_view name);
const AttributeInfo* FindTextAttribute(std::string_view name);
/// Ordered by class.
const std::vector<const AttributeInfo*>& All();

bool IsParagraphAttribute(ClassID attribute);
/// The value that holds where nothing sets the attribute; a reference is looked up in `database`.
AttributeValue GetDefault(ClassID attribute, IDataBase* database);
AttributeValue GetZeroValue(ValueKind kind);

}  // namespace AttributeCatalogue
