#pragma once
// Filling a new-spread request the way the page commands ask for spreads.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"

class INewSpreadCmdData;

/// count spreads at position of the owner's spread list, pagesPerSpread pages each (-1: the
/// document's), without page bounds or transforms; spreadMatrix, when given, is the one
/// spread transform whose scale every new spread takes.
void FillNewSpreadCmdData(INewSpreadCmdData* data, const UIDRef& owner, int32 count, int32 position,
    uint32 option, int32 pagesPerSpread, const VokPageSize& pageSize, const VokMatrix* spreadMatrix);
