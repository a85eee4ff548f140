#pragma once

#include <string>
#include <vector>

// PDFs whose pages carry content streams written here, for the cases that
// PdfOf's lines of text cannot make.

struct PdfPageContent {
    std::string content;     // the page's content stream, with Helvetica as /F1
    bool compressed = false; // FlateDecode, as most PDFs store their pages
    int width = 612;
    int height = 792;
};

// A PDF of those pages, in order. encrypted adds a standard security handler
// whose user password is not the empty one, as a PDF locked with a password
// has.
std::string PdfOfContents(const std::vector<PdfPageContent>& pages, bool encrypted = false);

// A page of the lines of text, as PdfOf makes them.
PdfPageContent TextPage(const std::vector<std::string>& lines);

// A page that draws the word "w" lines times in a column, each twice its
// font's height below the last: no two join into one block of text, which
// is what makes Poppler's reading order slow. Compressed, 6000 lines are a
// file of about 1 KB; the page is as tall as the column needs.
PdfPageContent WordColumnPage(int lines);
