/*
 * Forwards parsing to one installed function; until there is one, ParseFile returns false with a
 * message.
 */
#include "host/xml/SAXParser.h"

namespace {
SAXParser::ParseFileFn gParse = nullptr;
}

bool SAXParser::Install(ParseFileFn parse)
{
    // Replaces an earlier function; nullptr makes ParseFile fail again.
    gParse = parse;
    return true;
}

bool SAXParser::ParseFile(const std::filesystem::path& file, ISAXContentHandler& handler, std::string& error)
{
    if (!gParse) {
        error = "no XML parser is installed";
        return false;
    }
    return gParse(file, handler, error);
}
