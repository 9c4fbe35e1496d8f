#pragma once
// Making an empty document: its database, its root document boss, its hidden pages layer and
// first layer, and its workspace with the default swatches, the preferences taken from the
// application and its six flags.

#include "host/db/IDataBase.h"

#include <memory>
#include <string>

/// A new document database whose root is the document; nullptr when the classes cannot be made.
std::unique_ptr<IDataBase> MakeDocumentDataBase(std::string name);
