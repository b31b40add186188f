#pragma once

#include "host/text/IJ7SearchFunObj.h"

/// On kFindStringFunObjBoss: the literal search, forward, with diacritics and kashidas significant. At first the string
/// is empty and every flag is off.
class IFindStringFunObj : public IJ7SearchFunObj<Quillara::TextRange> {
public:
    static constexpr ZQIID kIID{0x8490};

    virtual void Set(const WideString& find, bool caseSensitive, bool widthSensitive, bool kanaSensitive,
                     bool entireWord) = 0;
    virtual void SetFindString(const WideString& find) = 0;
    virtual void SetCaseSensitive(bool on) = 0;
    virtual void SetWidthSensitive(bool on) = 0;
    virtual void SetKanaSensitive(bool on) = 0;
    virtual void SetEntireWord(bool on) = 0;
};
