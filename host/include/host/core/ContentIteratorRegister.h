#pragma once

#include <map>

#include "host/core/IZQUnknown.h"

/// Where a plug-in lists, for each of its implementations that keeps data in documents, the boss that iterates over
/// that data.
class IContentIteratorRegister : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x124};

    virtual void Register(ImplementationID content, ClassID iterator) = 0;
    /// kInvalidClass when there is none.
    virtual ClassID FindIterator(ImplementationID content) const = 0;
};

class CContentIteratorRegister : public CZQUnknown<IContentIteratorRegister> {
public:
    using CZQUnknown::CZQUnknown;

    void Register(ImplementationID content, ClassID iterator) override { fIterators[content] = iterator; }
    ClassID FindIterator(ImplementationID content) const override {
        const auto found = fIterators.find(content);
        return found == fIterators.end() ? kInvalidClass : found->second;
    }

private:
    std::map<ImplementationID, ClassID> fIterators;
};
