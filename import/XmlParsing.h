#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class ImportJob;
class XmlHandler;

// How a parse ended.
struct XmlOutcome {
    enum class Kind {
        Ok,
        Cancelled,
        TooDeep,          // elements nested past the job's limit for XML, or for HTML
        DeclaresEntities, // the document declares entities of its own
        Malformed,        // not well-formed XML; error says where
    };
    Kind kind = Kind::Ok;
    std::string error;

    bool ok() const { return kind == Kind::Ok; }
};

// Parses UTF-8 XML with libxml2, streaming, handing its parts to handler.
// Nothing is fetched from the network or the disk: no DTD is loaded, and a
// document that declares entities is refused before any is expanded, so an
// entity bomb ("billion laughs") never grows. htmlEntities lets an XHTML
// document use HTML's named entities (&nbsp;) without their DTD.
XmlOutcome ParseXml(std::string_view utf8, XmlHandler& handler, ImportJob& job, bool htmlEntities);
// Parses UTF-8 HTML with libxml2's tolerant HTML parser: never Malformed.
XmlOutcome ParseHtml(std::string_view utf8, XmlHandler& handler, ImportJob& job);

// Where the internal subset of a document's DOCTYPE lies (<!DOCTYPE html [
// <!ENTITY ...> ]>): from its "[" to just past its "]", or empty when the
// document begins with no DOCTYPE that has a complete one.
struct InternalSubset {
    std::size_t begin = 0;
    std::size_t end = 0;
};
InternalSubset FindInternalSubset(std::string_view text);
