#pragma once
// What a SAX parser tells its content handler while it reads an XML file. Character data
// reaches Characters whole: the text between two tags in one call.

#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"

class ISAXAttributes {
public:
    /// False, leaving value as it was, when the element has no attribute of that name.
    virtual bool GetValue(const std::string& qualifiedName, std::string& value) const = 0;

protected:
    virtual ~ISAXAttributes() = default;
};

/// Where the parser is in the file.
struct SAXLocator {
    int32 line = 0;
    int32 column = 0;
};

class ISAXContentHandler : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x11102};

    virtual void Register() = 0;
    virtual void Characters(const VokString& text) = 0;
    virtual void StartDocument() = 0;
    virtual void EndDocument() = 0;
    virtual void StartElement(const VokString& qualifiedName, const ISAXAttributes& attributes) = 0;
    virtual void EndElement(const VokString& qualifiedName) = 0;
    virtual bool16 HandlesSubElements() const = 0;
    virtual void StartPrefixMapping(const VokString& prefix, const VokString& uri) = 0;
    virtual void EndPrefixMapping(const VokString& prefix) = 0;
    virtual void IgnorableWhitespace(const VokString& text) = 0;
    virtual void ProcessingInstruction(const VokString& target, const VokString& data) = 0;
    virtual void SkippedEntity(const VokString& name) = 0;
    virtual void ExtComment(const VokString& text) = 0;
    virtual void ExtXMLDecl(const VokString& version, const VokString& encoding) = 0;
    virtual void SetDocumentLocator(const SAXLocator& locator) = 0;
    virtual const SAXLocator& GetDocumentLocator() const = 0;
};
