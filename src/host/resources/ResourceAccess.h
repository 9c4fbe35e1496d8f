#pragma once
// Access to a plug-in's resource file, through a record that the plug-in keeps for the
// whole run and fills when it is attached.

#include "host/base/QivFile.h"

class WBaseResourceAccess {
public:
    /// Names the resource file. A relative name is taken against the current folder of the
    /// moment it is recorded, so that later changes of folder do not move the file.
    struct ResourceFileInfo {
        QivFile file;
        std::filesystem::path baseFolder;

        ResourceFileInfo() = default;
        explicit ResourceFileInfo(QivFile f);
    };

    explicit WBaseResourceAccess(const ResourceFileInfo& info)
        : fInfo(info)
    {
    }
    virtual ~WBaseResourceAccess() = default;

    /// The resource file as an absolute path; empty when the record names none.
    QivFile GetResourceFile() const;

private:
    const ResourceFileInfo& fInfo;
};
