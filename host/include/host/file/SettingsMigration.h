#pragma once

#include "host/file/FileUtils.h"

/// Carries one kind of settings over from an earlier version of the application.
class ISettingsMigration : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x1A0};

    /// Copies the valid files from the earlier settings folder to the present one. A file that is there already
    /// stays. After a failure it goes on with the next file.
    virtual ErrorCode Copy(QXFile from, QXFile to) = 0;

    /// Narrows the two settings folders down to those that hold this kind of settings.
    virtual void SetFolders(QXFile& from, QXFile& to) const = 0;
    virtual bool IncludesSubfolders() const = 0;
    virtual bool CreatesMissingFolders() const = 0;
    virtual bool IsFileValid(const QXFile& file) const = 0;
};

class CSettingsMigration : public CZQUnknown<ISettingsMigration> {
public:
    using CZQUnknown::CZQUnknown;

    ErrorCode Copy(QXFile from, QXFile to) override;
    /// Any file that can be read.
    bool IsFileValid(const QXFile& file) const override;
};
