#pragma once
// Parsing an XML file into a content handler. The parser itself is an adapter's, installed
// when its library loads; external entities are never loaded.

#include "host/xml/ISAXContentHandler.h"

#include <filesystem>
#include <string>

namespace SAXParser {
/// False, with a reason in error, when the file cannot be read or is not well-formed XML.
using ParseFileFn
    = bool (*)(const std::filesystem::path& file, ISAXContentHandler& handler, std::string& error);

/// Returns true, so that a static initializer can call it.
bool Install(ParseFileFn parse);
/// False, with a reason, also when no parser is installed.
bool ParseFile(const std::filesystem::path& file, ISAXContentHandler& handler, std::string& error);
} // namespace SAXParser
