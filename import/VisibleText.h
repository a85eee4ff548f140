#pragma once

#include "import/XmlHandler.h"

#include <string>
#include <string_view>

// The text a reader sees on an (X)HTML page: no markup, scripts, styles or
// head; runs of white space as one space, as a browser shows them; block
// elements (paragraphs, headings, list items, table rows, line breaks) on
// lines of their own; preformatted text as it stands.
class VisibleText : public XmlHandler {
public:
    void StartElement(std::string_view name, const XmlAttributes& attributes) override;
    void EndElement(std::string_view name) override;
    void Text(std::string_view text) override;

    // The text so far, ending in a line break unless it is empty.
    std::string Take();
    // The page's language as its <html> element declares it (lang or
    // xml:lang), as written; empty when it declares none.
    const std::string& Language() const { return m_language; }

private:
    void Flush();

    std::string m_text;
    std::string m_language;
    int m_hidden = 0; // open elements whose content is not shown
    int m_preformatted = 0;
    bool m_pendingSpace = false;
    bool m_pendingBreak = false;
};
