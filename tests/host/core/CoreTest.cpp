/*
 * Tests how a subject treats observers that detach during a notification, how text with embedded
 * characters and numbers is parsed, and what the built module exports. The observer test hosts a
 * class of its own under a test ClassID, and two objects of it act on the same subject. The module
 * tests run without the engine fixture: one compares the symbol list of the library, the other
 * walks the linked factory records and holds them against sets of implementation IDs.
 */
#include <set>

#include "TextStriderImplementationIDs.h"
#include "core/BossTable.h"
#include "host/core/ISubject.h"
#include "plugins/FactoryRecord.h"
#include "plugins/PlugIn.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

namespace {

using CoreTest = EngineTest;

constexpr ClassID kDetachingObserverBoss{0x7F0001};

struct DetachingObserver final : CObserver {
    using CObserver::CObserver;

    void Update(MessageID, ISubject* subject, ZQIID protocol, IZQUnknown*) override {
        ++updates;
        // Detaching from inside the callback shrinks the subject's list while the subject is still
        // working through it, which is the case under test.
        subject->DetachObserver(this, protocol);
        subject->DetachObserver(other, protocol);
    }

    IObserver* other = nullptr;
    int updates = 0;
};

const standin::BossTable kBosses{{kDetachingObserverBoss, {standin::Host<DetachingObserver>()}}};

TEST_F(CoreTest, AnObserverDetachedDuringANotificationIsNotCalled) {
    const auto subject = QuerySessionPreferences<ISubject>();
    const auto first = CreateObject<DetachingObserver>(kDetachingObserverBoss);
    const auto second = CreateObject<DetachingObserver>(kDetachingObserverBoss);
    first->other = second;
    subject->AttachObserver(first, IID_IUNKNOWN);
    subject->AttachObserver(second, IID_IUNKNOWN);

    subject->Change(MessageID(1), IID_IUNKNOWN, nullptr);
    // Both observers were attached before the first change, so this second one shows that the
    // detachment lasts: the counts stay at 1 and 0.
    subject->Change(MessageID(1), IID_IUNKNOWN, nullptr);
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(second->updates, 0);
}

TEST_F(CoreTest, EmbeddedCharactersNeedTheExactNotation) {
    // Of three opening braces the first is plain text and the next two open the notation, so one
    // brace is left on each side. Hexadecimal digits may be lowercase.
    EXPECT_EQ(StringUtils::ParseForEmbeddedCharacters(U"{{{U+00e9}}{{U+1F600}}}"), U"{\u00E9\U0001F600}");
    // These come back as they went in: other brackets, two digits, a surrogate, a value above
    // U+10FFFF, a missing closing brace and a sign before the digits.
    for (const WideString text :
         {U"<00E9>", U"{{U+E9}}", U"{{U+D800}}", U"{{U+110000}}", U"{{U+00E9}", U"{{U+-0E9}}"}) {
        EXPECT_EQ(StringUtils::ParseForEmbeddedCharacters(text), text);
    }
}

TEST_F(CoreTest, NumbersAreWholeTextsAndFinite) {
    EXPECT_EQ(StringUtils::GetAsNumber("-12"), -12);
    EXPECT_EQ(StringUtils::GetAsReal("1.5"), 1.5);
    // 2147483648 is one more than a signed 32-bit integer can hold, and has to be refused rather
    // than wrapped.
    for (const char* text : {"", "12x", "2147483648", "1.5"}) EXPECT_FALSE(StringUtils::GetAsNumber(text)) << text;
    for (const char* text : {"", "1,5", "1e999", "inf", "nan"}) EXPECT_FALSE(StringUtils::GetAsReal(text)) << text;
}

TEST(ModuleTest, ExportsItsTwoEntriesAlone) {
    EXPECT_EQ(RunShell("nm -D --defined-only -j " + BuildPath("libtextstrider.so")).output, "DllMain\nGetPlugIn\n");
}

TEST(ModuleTest, EachRecordIsHandedOverOnceAndOnlyStatefulClassesStream) {
    const std::set<ImplementationID> persistent{kFCUniversalAttrUIDDBImpl, kTmpFCUniversalAttrUIDDBImpl};
    const std::set<ImplementationID> resettable{kDocTextStriderScopeImpl, kStriderScopeCursorImpl};
    std::set<ImplementationID> withState = resettable;
    withState.insert(kFindChangeOptionsImpl);

    std::set<ImplementationID> seen;
    for (const FactoryRecord* record = GetFactoryList(); record; record = record->next) {
        const ImplementationFactory& factory = record->factory;
        // The insertion reports false for an ID met before, so two records with the same ID fail
        // here.
        EXPECT_TRUE(seen.insert(record->id).second) << std::hex << record->id.Get();
        EXPECT_TRUE(factory.create && factory.destroy && factory.size);
        // Each comparison works both ways: a class outside the set must leave its pointer null, so
        // a class that starts to stream has to be added to the sets above.
        EXPECT_EQ(factory.readWrite != nullptr, persistent.contains(record->id)) << std::hex << record->id.Get();
        EXPECT_EQ(factory.stateReadWrite != nullptr, withState.contains(record->id)) << std::hex << record->id.Get();
        EXPECT_EQ(factory.stateReset != nullptr, resettable.contains(record->id)) << std::hex << record->id.Get();
    }
    EXPECT_TRUE(seen.contains(kNonSessionFindChangeOptionsImpl));
    EXPECT_EQ(GetPlugIn(), GetPlugIn());
}

}  // namespace
