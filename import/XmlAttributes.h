#pragma once

#include <optional>
#include <string>
#include <string_view>

// The attributes of one element as the XML or the HTML parser hands them
// over, looked up by local name (without a namespace prefix).
class XmlAttributes {
public:
    // The XML parser's form: five pointers per attribute (local name,
    // prefix, namespace, value, end of value).
    static XmlAttributes FromXml(const unsigned char** attributes, int count);
    // The HTML parser's form: name and value pairs ending in a null name.
    static XmlAttributes FromHtml(const unsigned char** attributes);

    std::optional<std::string> Value(std::string_view localName) const;

private:
    const unsigned char** m_xml = nullptr;
    int m_count = 0;
    const unsigned char** m_html = nullptr;
};
