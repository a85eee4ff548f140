#include "export/ContextPageDocument.h"

#include "core/HtmlEscape.h"

namespace {

// Kept to what a simple HTML view understands as well as a full browser does:
// the page is shown in the dialog's embedded view first. The body has no
// margin of its own: the embedded view would give it to the first entry only
// and indent that one alone.
constexpr const char* kHead = "<!DOCTYPE html>\n"
                              "<html lang=\"en\">\n"
                              "<head>\n"
                              "<meta charset=\"utf-8\">\n"
                              "<title>Word Context[word]</title>\n"
                              "<style>\n"
                              "body { font-family: Verdana, Geneva, sans-serif; font-size: 14px; line-height: 1.5;"
                              " color: #1a1a33; background: #ffffff; }\n"
                              "a { color: #3f7099; }\n"
                              "a:visited { color: #6a5a99; }\n"
                              "hr { border: 0; border-top: 1px solid #c8d3e6; margin: 10px 0; }\n"
                              "p { margin: 4px 0; }\n"
                              "</style>\n"
                              "</head>\n"
                              "<body>\n";

constexpr const char* kTail = "\n</body>\n</html>\n";

} // namespace

std::string WrapContextPage(const std::string& body, std::string_view word)
{
    std::string document = kHead;
    const std::size_t at = document.find("[word]");
    document.replace(at, 6, word.empty() ? std::string() : ": " + EscapeHtml(word));
    document += body;
    document += kTail;
    return document;
}
