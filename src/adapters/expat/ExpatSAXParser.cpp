// The host's SAX parser, on Expat. Character data that Expat hands over in pieces is
// gathered and given to the handler whole, before the next tag. No external entity or
// external DTD is ever read.

#include "host/xml/SAXParser.h"

#include <expat.h>

#include <fstream>
#include <map>

namespace {

// The file is parsed as it is read, this many bytes at a time.
constexpr std::size_t kReadChunk = 8192;

class ExpatAttributes final : public ISAXAttributes {
public:
    // Expat hands over names and values in turn, ended by a null: {"id", "7", "lang", "en", null}
    // gives two entries. The strings are copied, so lookups do not depend on Expat's own buffers.
    explicit ExpatAttributes(const XML_Char** pairs)
    {
        for (; pairs && pairs[0] && pairs[1]; pairs += 2)
            fValues.emplace(pairs[0], pairs[1]);
    }
    // Leaves value as it was when the attribute is missing, so a caller can put a default there
    // first.
    bool GetValue(const std::string& qualifiedName, std::string& value) const override
    {
        auto it = fValues.find(qualifiedName);
        if (it == fValues.end())
            return false;
        value = it->second;
        return true;
    }

private:
    std::map<std::string, std::string> fValues;
};

// What the callbacks share during one parse. Text gathers here until a tag, comment or processing
// instruction flushes it, so "a&amp;b" reaches the handler as one string.
struct ParseState {
    ISAXContentHandler* handler;
    std::string text;
    XML_Parser parser;

    void FlushText()
    {
        if (text.empty())
            return;
        // Moving leaves the string in an unspecified state, so the clear is needed before new text
        // is appended.
        handler->Characters(VokString(std::move(text)));
        text.clear();
    }
    // Tells the handler where Expat stands now. Expat counts lines from 1 and columns from 0.
    void Locate()
    {
        handler->SetDocumentLocator(
            {int32(XML_GetCurrentLineNumber(parser)), int32(XML_GetCurrentColumnNumber(parser))});
    }
};

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes)
{
    auto* state = static_cast<ParseState*>(data);
    // The flush comes first, so that the handler gets the text before the tag ahead of the element
    // itself. The attributes are a temporary that lasts only for the StartElement call.
    state->FlushText();
    state->Locate();
    state->handler->StartElement(VokString(name), ExpatAttributes(attributes));
}

void XMLCALL OnEnd(void* data, const XML_Char* name)
{
    auto* state = static_cast<ParseState*>(data);
    state->FlushText();
    state->Locate();
    state->handler->EndElement(VokString(name));
}

void XMLCALL OnText(void* data, const XML_Char* text, int length)
{
    // Expat's text has no ending NUL, so the length decides how much is taken.
    static_cast<ParseState*>(data)->text.append(text, std::size_t(length));
}

void XMLCALL OnProcessingInstruction(void* data, const XML_Char* target, const XML_Char* content)
{
    auto* state = static_cast<ParseState*>(data);
    state->FlushText();
    state->handler->ProcessingInstruction(VokString(target), VokString(content));
}

void XMLCALL OnComment(void* data, const XML_Char* text)
{
    auto* state = static_cast<ParseState*>(data);
    state->FlushText();
    state->handler->ExtComment(VokString(text));
}

void XMLCALL OnSkippedEntity(void* data, const XML_Char* name, int)
{
    static_cast<ParseState*>(data)->handler->SkippedEntity(VokString(name));
}

// Refuses every external entity, so that a file never makes the parser read another.
int XMLCALL RefuseExternalEntity(
    XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*)
{
    // This value is zero, which Expat takes as a failed entity: the whole parse then stops with an
    // error.
    return XML_STATUS_ERROR;
}

bool ParseFile(const std::filesystem::path& file, ISAXContentHandler& handler, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser) {
        error = "out of memory";
        return false;
    }
    // The callbacks receive the address of this local as their data, so it must last until the
    // parser's final call.
    ParseState state{&handler, {}, parser};
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(parser, &OnStart, &OnEnd);
    XML_SetCharacterDataHandler(parser, &OnText);
    XML_SetProcessingInstructionHandler(parser, &OnProcessingInstruction);
    XML_SetCommentHandler(parser, &OnComment);
    XML_SetSkippedEntityHandler(parser, &OnSkippedEntity);
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetExternalEntityRefHandler(parser, &RefuseExternalEntity);

    handler.StartDocument();
    bool ok = true;
    char buffer[kReadChunk];
    do {
        in.read(buffer, sizeof buffer);
        // A short read marks the end. A file of exactly 8192 bytes fills the first read, and a
        // second, empty one then tells Expat that the input is complete. An empty file goes
        // through as a final empty piece, which Expat reports as an error.
        const bool last = in.gcount() < std::streamsize(sizeof buffer);
        if (XML_Parse(parser, buffer, int(in.gcount()), last) != XML_STATUS_OK) {
            error = file.string() + ":" + std::to_string(XML_GetCurrentLineNumber(parser)) + ": "
                + XML_ErrorString(XML_GetErrorCode(parser));
            ok = false;
            break;
        }
        if (last)
            break;
    } while (in);
    // After a failure the handler has had StartDocument and perhaps some elements, but gets no
    // EndDocument.
    if (ok)
        handler.EndDocument();
    XML_ParserFree(parser);
    return ok;
}

// Registers the parser while the program's static objects are being set up.
[[maybe_unused]] const bool kExpatInstalled = SAXParser::Install(&ParseFile);

} // namespace
