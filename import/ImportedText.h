#pragma once

#include <cstddef>
#include <string>

// The kinds of file the import reads.
enum class BookFormat {
    Text,
    Html,
    Epub,
    Pdf,
    Srt,
    Vtt,
    Odt,
    Docx,
};

// What an import took out of a book file.
struct ImportedText {
    std::string text; // valid UTF-8, paragraphs and lines ending in '\n'
    BookFormat format = BookFormat::Text;
    // The character encoding the text was read in, for the formats that carry
    // plain text (text, HTML, subtitles): "UTF-8", "UTF-16LE", "KOI8-R", ...
    // Empty for the formats whose encoding is fixed (EPUB, PDF, ODT, DOCX).
    std::string encoding;
    // True when the encoding was guessed from the bytes rather than declared
    // by a byte-order mark or a charset, or proven by being valid UTF-8.
    bool encodingDetected = false;
    // The language the file declares (EPUB dc:language, HTML lang, the most
    // frequent language attribute of an ODT's or a DOCX's body), as one of
    // the program's codes ("es" for "es-ES"); empty when it declares none the
    // program knows.
    std::string language;
    // Chapters of an EPUB, pages of a PDF, cues of a subtitle file; 0 for the
    // formats that have no such unit.
    std::size_t units = 0;
    // Bytes (or byte sequences) that stood for no character and became
    // U+FFFD.
    std::size_t replaced = 0;
    // Code points in text.
    std::size_t characters = 0;
    // The text is valid UTF-8 in NFC as it was read (the check that proved
    // it UTF-8 found so), so that preparing it for the analysis, one more
    // pass over a whole book, has nothing to do.
    bool inNfc = false;
    // The same check found a character that is no NFC starter: the text needs
    // normalising, and need not be looked over again to learn so.
    bool hasNonStarters = false;
};
