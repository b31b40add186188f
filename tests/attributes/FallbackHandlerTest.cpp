/*
 * Checks the handlers that write and read an attribute whose boss has no codec of its own. A
 * handler is chosen by class through CreateQueryAttrHandler and takes the boss to export as an
 * argument; its Import creates and returns a new boss, or null. The tests use the codec-less
 * bosses of TestAttributeBosses.cpp, compare the font style's output with that of the real codec,
 * and send fonts out by name and back to the same UID. A global locale that groups digits shows
 * that numbers are written without separators.
 */
#include <locale>

#include "IFCQueryAttrImpExp.h"
#include "attributes/CodecTest.h"
#include "attributes/FCQueryDataStringUtils.h"
#include "attributes/TestAttributeBosses.h"
#include "host/attribute/TextAttributeIDs.h"

namespace {

using FallbackHandlerTest = CodecTest;

/// Groups digits by threes, as many a user's locale does.
class GroupingPunctuation final : public std::numpunct<wchar_t> {
protected:
    wchar_t do_thousands_sep() const override { return L'.'; }
    // The character with value 3, not the digit '3': each char of a grouping string is itself a
    // group size, and the last one repeats. 12345 becomes "12.345".
    std::string do_grouping() const override { return "\3"; }
};

/// Makes `locale` the application's global one while it lives.
class GlobalLocale {
public:
    // std::locale::global installs the new locale and returns the one it replaces, so a single
    // initialiser both switches and remembers.
    explicit GlobalLocale(const std::locale& locale) : fPrevious(std::locale::global(locale)) {}
    ~GlobalLocale() { std::locale::global(fPrevious); }
    // A copy would restore the previous locale a second time, possibly after another one had been
    // installed.
    GlobalLocale(const GlobalLocale&) = delete;
    GlobalLocale& operator=(const GlobalLocale&) = delete;

private:
    std::locale fPrevious;
};

// The factory answers null for every other class tried, among them the font of ruby text and the
// default ClassID, so callers must check its result.
TEST_F(FallbackHandlerTest, OnlyTheFontAndItsStyleHaveHandlers) {
    EXPECT_TRUE(CreateQueryAttrHandler(kTextAttrFontStyleBoss));
    EXPECT_TRUE(CreateQueryAttrHandler(kTextAttrFontUIDBoss));
    for (const ClassID other : {kTextAttrFillColorBoss, ClassID(0x1B0D), kTextAttrRubyFontUIDBoss, ClassID()}) {
        EXPECT_FALSE(CreateQueryAttrHandler(other)) << other.Get();
    }
}

TEST_F(FallbackHandlerTest, AFontStyleHandlerWritesAndReadsWhatItsCodecDoes) {
    const FontStyleValue style{"Semibold Italic", {600, -1}};
    const auto withoutCodec = MakeAttribute(kTestFontStyleWithoutCodecBoss, style);
    // A precondition: if this boss had a codec, the comparison below would no longer show that the
    // handler manages without one.
    ASSERT_FALSE(InterfacePtr<IFCAttrImportExport>(withoutCodec));
    const auto handler = CreateQueryAttrHandler(kTextAttrFontStyleBoss);
    const auto byHandler = WrittenLines([&](IXMLOutStream& stream) {
        handler->Export(withoutCodec, kTextAttrFontStyleBoss, stream, U"TextAttribute");
    });
    const auto byCodec = WrittenLines([&](IXMLOutStream& stream) {
        InterfacePtr<IFCAttrImportExport>(MakeAttribute(kTextAttrFontStyleBoss, style))
            ->Export(kTextAttrFontStyleBoss, stream, U"TextAttribute");
    });
    EXPECT_EQ(byHandler, byCodec);
    // The equality above would also hold if both were wrong in the same way, so the text is pinned
    // too. The cls_id is 6914, the class passed to Export, and not 8323600, the class of the boss
    // that holds the value.
    EXPECT_EQ(byHandler,
              (std::vector<std::string>{R"(<TextAttribute cls_id="6914" value="Semibold Italic">)",
                                        R"(<axes value="600"/>)", R"(<axes value="-1"/>)", "</TextAttribute>"}));

    {
        // The locale owns the facet and deletes it, hence the bare new. It has to be global before
        // Export runs, since a stream takes the global locale when it is constructed. A wide
        // stream would then print 1000 as "1.000".
        const GlobalLocale grouping(std::locale(std::locale::classic(), new GroupingPunctuation));
        const auto wide = MakeAttribute(kTestFontStyleWithoutCodecBoss, FontStyleValue{"Wide", {1000, -12345}});
        EXPECT_EQ(
            WrittenLines([&](IXMLOutStream& stream) { handler->Export(wide, kTextAttrFontStyleBoss, stream, U"e"); }),
            (std::vector<std::string>{R"(<e cls_id="6914" value="Wide">)", R"(<axes value="1000"/>)",
                                      R"(<axes value="-12345"/>)", "</e>"}));
    }

    // 8323600 is 0x7F0210, kTestFontStyleWithoutCodecBoss: the class of the new boss comes from
    // the element and not from the class the handler was created for.
    const auto document = ParseText(R"(<e cls_id="8323600" value="Bold"><axes value="700"/></e>)");
    const auto imported = handler->Import(document->GetDocumentElement());
    ASSERT_TRUE(imported);
    EXPECT_EQ(GetClass(imported), kTestFontStyleWithoutCodecBoss);
    EXPECT_TRUE(IsSameValue(ValueOf(imported), FontStyleValue{"Bold", {700}}));

    // In turn: no class to create, no style name, and a class that doesn't exist.
    for (const char* refused :
         {R"(<e value="Bold"/>)", R"(<e cls_id="6914"/>)", R"(<e cls_id="7000" value="Bold"/>)"}) {
        EXPECT_FALSE(handler->Import(ParseText(refused)->GetDocumentElement())) << refused;
    }
    EXPECT_TRUE(WrittenLines([&](IXMLOutStream& stream) {
                    handler->Export(CreateBoss(kTextAttrFillColorBoss), kTextAttrFontStyleBoss, stream, U"e");
                }).empty())
        << "no font style";
}

TEST_F(FallbackHandlerTest, AFontHandlerNamesTheFontAndFindsItAgain) {
    const UID family = Named(ResourceKind::kFontFamily, kDefaultFontFamilyName);
    const auto handler = CreateQueryAttrHandler(kTextAttrFontUIDBoss);
    // Exports a font attribute holding the given UID, always under the class kTextAttrFontUIDBoss.
    const auto write = [&](UID value) {
        return WrittenLines([&](IXMLOutStream& stream) {
            handler->Export(MakeAttribute(kTestFontWithoutCodecBoss, value), kTextAttrFontUIDBoss, stream, U"e");
        });
    };
    EXPECT_EQ(write(family),
              std::vector<std::string>{R"(<e cls_id="6955" psname="EBGaramond12-Regular" technology="Type1"/>)"});
    EXPECT_TRUE(write(kInvalidUID).empty());
    // This UID exists but names a swatch, so the handler has to check the kind of the resource and
    // not just that it is valid.
    EXPECT_TRUE(write(Workspace()->Find(ResourceKind::kSwatch, kPaperSwatchName)).empty()) << "no family";
    // The family is in the workspace but has no font behind it; nothing is written, and unlike the
    // two cases above, an assertion is expected.
    EXPECT_TRUE(write(Named(ResourceKind::kFontFamily, "Not Installed")).empty());
    ExpectAssertion("font");

    // "technology" is left out here, so the class and the PostScript name are enough to find the
    // font. 8323601 is 0x7F0211, kTestFontWithoutCodecBoss.
    const auto imported =
        handler->Import(ParseText(R"(<e cls_id="8323601" psname="EBGaramond12-Regular"/>)")->GetDocumentElement());
    ASSERT_TRUE(imported);
    EXPECT_EQ(GetClass(imported), kTestFontWithoutCodecBoss);
    EXPECT_TRUE(IsSameValue(ValueOf(imported), family));
    for (const char* refused :
         {R"(<e cls_id="6955" psname="NoSuchFont"/>)", R"(<e cls_id="6955" psname=""/>)",
          R"(<e psname="EBGaramond12-Regular"/>)", R"(<e cls_id="7000" psname="EBGaramond12-Regular"/>)"}) {
        EXPECT_FALSE(handler->Import(ParseText(refused)->GetDocumentElement())) << refused;
    }
}

TEST_F(FallbackHandlerTest, AnUnknownTechnologyHasNoName) {
    EXPECT_EQ(FCQueryDataStringUtils::FontTechnologyNames(2), U"CID-Keyed");
    // One code above the known ones and one below zero: each gives an empty name and its own
    // assertion, not a read outside the names.
    for (const int32_t code : {5, -1}) {
        EXPECT_EQ(FCQueryDataStringUtils::FontTechnologyNames(code), U"");
        ExpectAssertion("Enum String not found");
    }
}

}  // namespace
