#pragma once
// Keeping master item links right when a spread's items are copied into another document.
// The target document's item map (IDuplicatedItemMap) says which source item each item of
// the target was copied from. A duplication reads it into two working copies: one it
// searches and changes (never written back), one that takes the new records and is.
// Every UIDRef the functions build lies in the target database.

#include "host/db/UIDRef.h"
#include "host/masters/IDuplicatedItemMap.h"

/// Gives newItem (a copy of sourceItem in target) the overrides of the latest earlier copy of
/// sourceItem that still exists with newItem's class. Earlier copies that are gone, or of
/// another class, leave the map; the latter lose their overrides.
void ReplaceEarlierCopy(IDataBase* target, UID sourceItem, UID newItem, DuplicatedItemMap& working);

/// When sourceItem (on sourcePage, in source) overrides a master item whose copy is already in
/// the map and that copy has an override on targetSpread, a master spread: records that
/// override as standing for sourceItem. Nothing when the map knows sourceItem already.
void MapOverridesOnTarget(IDataBase* source, UID sourcePage, UID sourceItem, const UIDRef& targetSpread,
    DuplicatedItemMap& working);

/// When sourceItem (in source) overrides a master item that was copied into target (by the
/// map), links newItem, on newPage, to that copy; and moves to newItem the overrides of that
/// copy that lie on document pages based on targetSpread.
void LinkToCopiedMaster(IDataBase* source, const UIDRef& targetSpread, UID sourceItem, UID newPage,
    UID newItem, const DuplicatedItemMap& written);

/// The first record whose key item is key.item takes value; without one, (key, value) is appended.
void RecordInItemMap(DuplicatedItemMap& map, const MasterPageItemInfo& key, const MasterPageItemInfo& value);
