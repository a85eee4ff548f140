#pragma once

#include <string_view>

class XmlAttributes;

// What a reader does with the parts of an XML or HTML document, in document
// order. Names are local names; HTML names come in lower case.
class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void StartElement(std::string_view name, const XmlAttributes& attributes) = 0;
    virtual void EndElement(std::string_view name) = 0;
    // Character data, entities decoded; one run may come in several pieces.
    virtual void Text(std::string_view text) = 0;
};
