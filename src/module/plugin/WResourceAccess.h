#pragma once
// The module's access to its resource file: the host's, over the module's one record.

#include "host/resources/ResourceAccess.h"

class WResourceAccess final : public WBaseResourceAccess {
public:
    using WBaseResourceAccess::WBaseResourceAccess;
    ~WResourceAccess() override = default;
};

/// The record of the module's resource file, which is the module's own file.
WBaseResourceAccess::ResourceFileInfo& PlugInResourceFileInfo();
