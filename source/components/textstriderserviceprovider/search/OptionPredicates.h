#pragma once

class IDataBase;
class IFindChangeOptions;

/// What the options ask for in their current mode. `database` is the document's.
namespace FindChangeStriderUtils {

bool HasFindString(IFindChangeOptions* options);
bool HasFindGlyph(IFindChangeOptions* options);
bool HasFindCharacterStyle(IFindChangeOptions* options);
bool HasFindParagraphStyle(IFindChangeOptions* options);
/// False when a font group stands in for the font.
bool HasFindAttributes(IFindChangeOptions* options, IDataBase* database);
bool UsesFindFontGroup(IFindChangeOptions* options);

bool HasChangeCharacterStyle(IFindChangeOptions* options);
bool HasChangeParagraphStyle(IFindChangeOptions* options);
/// Imports what the attributes refer to. In glyph mode they count only when they name another font than the find side.
bool HasChangeAttributes(IFindChangeOptions* options, IDataBase* database);
bool HasChangeCaseOption(IFindChangeOptions* options);
bool HasChangeXMLTag(IFindChangeOptions* options);

/// Asserts that there are options. Always false.
bool CheckReplaceOptions(const IFindChangeOptions* options);

}  // namespace FindChangeStriderUtils
