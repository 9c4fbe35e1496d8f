/*
 * Stores the locator it is handed and answers kFalse for sub-elements; the other events have empty
 * bodies, so an override of one of them loses nothing by not calling the base.
 */
#pragma once
// The base of content handlers: every event is ignored until a subclass takes it.

#include "host/om/CVokUnknown.h"
#include "host/xml/ISAXContentHandler.h"

class CSAXContentHandler : public CVokUnknown<ISAXContentHandler> {
public:
    explicit CSAXContentHandler(Boss* boss)
        : CVokUnknown<ISAXContentHandler>(boss)
    {
    }
    virtual ~CSAXContentHandler() = default;

    void Register() override { }
    void Characters(const VokString&) override { }
    void StartDocument() override { }
    void EndDocument() override { }
    void StartElement(const VokString&, const ISAXAttributes&) override { }
    void EndElement(const VokString&) override { }
    bool16 HandlesSubElements() const override { return kFalse; }
    void StartPrefixMapping(const VokString&, const VokString&) override { }
    void EndPrefixMapping(const VokString&) override { }
    void IgnorableWhitespace(const VokString&) override { }
    void ProcessingInstruction(const VokString&, const VokString&) override { }
    void SkippedEntity(const VokString&) override { }
    void ExtComment(const VokString&) override { }
    void ExtXMLDecl(const VokString&, const VokString&) override { }
    // Keeps a copy, so GetDocumentLocator answers the position as of the last call and does not
    // follow the parser by itself; an override must call this one to keep that answer current.
    void SetDocumentLocator(const SAXLocator& locator) override { fLocator = locator; }
    const SAXLocator& GetDocumentLocator() const override { return fLocator; }

private:
    SAXLocator fLocator;
};
