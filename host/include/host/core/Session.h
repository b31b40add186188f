#pragma once

#include "host/core/ObjectModel.h"

class IWorkspace;

inline constexpr ClassID kSessionBoss{0x102};
inline constexpr ClassID kSessionPreferencesBoss{0x103};
inline constexpr ClassID kUtilsBoss{0x105};

/// The root of everything that lives as long as the application runs.
class ISession : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x102};

    /// The application's own styles, swatches and fonts, in a database of their own.
    virtual InterfacePtr<IWorkspace> QueryWorkspace() const = 0;
    virtual IZQUnknown* GetPreferences() const = 0;
    virtual IZQUnknown* GetUtilsBoss() const = 0;
};

/// On the session.
class IApplication : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x106};

    /// A string key, for StringUtils::Translate.
    virtual ZQString GetApplicationName() const = 0;
};

/// Nil while no application runs.
ISession* GetExecutionContextSession();

template <class T>
InterfacePtr<T> QuerySessionInterface(ZQIID iid = T::kIID) {
    return InterfacePtr<T>(GetExecutionContextSession(), iid);
}

template <class T>
InterfacePtr<T> QuerySessionPreferences(ZQIID iid = T::kIID) {
    const ISession* session = GetExecutionContextSession();
    return InterfacePtr<T>(session ? session->GetPreferences() : nullptr, iid);
}

namespace UtilsBoss {

/// A stateless utility interface of the host or of a plug-in. They are taken to be present.
template <class T>
InterfacePtr<T> QueryUtils() {
    const ISession* session = GetExecutionContextSession();
    return InterfacePtr<T>(session ? session->GetUtilsBoss() : nullptr);
}

}  // namespace UtilsBoss
