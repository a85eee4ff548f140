#pragma once

#include <algorithm>
#include <cstdint>

// How much an import may take in and unpack. A hostile file (a zip bomb, an
// XML document nested a million deep) meets one of these long before it can
// exhaust memory, and the user is told which one.
struct ImportLimits {
    // The file itself: no book comes near 2 GiB (and Poppler takes a PDF's
    // length as an int, one byte less).
    std::uint64_t maxInputBytes = std::uint64_t{1} << 31;
    // Everything unpacked from an archive (the documents actually read, not
    // the pictures beside them) and all text taken out of a PDF: at most
    // 1 GiB, and at most 64 times the file's own size, but never less than
    // 16 MiB, so that a tiny but honest document is never refused.
    std::uint64_t maxUnpackedBytes = std::uint64_t{1} << 30;
    std::uint64_t unpackedPerInputByte = 64;
    std::uint64_t minUnpackedBytes = std::uint64_t{16} << 20;
    // One archive entry may unpack to at most this many times its packed
    // size once it is past 1 MiB. Text packs by 3 to 10 times; a run of
    // zeros packs by a thousand times and more.
    std::uint64_t maxEntryRatio = 200;
    // Entries in one archive: a large EPUB holds a few thousand files.
    std::uint64_t maxEntries = 20000;
    // Elements nested inside each other in one XML document: books nest a
    // few dozen deep.
    int maxXmlDepth = 200;
    // The same for a web page, read by the tolerant HTML parser: old pages
    // leave hundreds of <font> tags open, which is sloppy, not hostile.
    int maxHtmlDepth = 10000;
    // Processor time the PDF reader may spend on one page in reading order
    // before it reads that page again in the order its text is drawn, and on
    // the whole document: a base and so much per page. An honest page takes
    // a few milliseconds; Poppler's reading order spends 9 s on a page of
    // 831 bytes made for it, and nearly two minutes on one of 1 KB.
    double maxPdfPageSeconds = 1.0;
    double maxPdfSeconds = 10.0;
    double maxPdfSecondsPerPage = 0.1;
    // Address space of the process that reads a PDF: Poppler and its
    // libraries read a manual of 64 pages in 50 MiB of it.
    std::uint64_t maxPdfMemoryBytes = std::uint64_t{2} << 30;

    double PdfSeconds(int pages) const { return maxPdfSeconds + maxPdfSecondsPerPage * std::max(pages, 0); }

    std::uint64_t UnpackedAllowance(std::uint64_t inputBytes) const
    {
        const std::uint64_t scaled = inputBytes > maxUnpackedBytes / std::max<std::uint64_t>(unpackedPerInputByte, 1)
                                         ? maxUnpackedBytes
                                         : inputBytes * unpackedPerInputByte;
        return std::min(maxUnpackedBytes, std::max(scaled, minUnpackedBytes));
    }
};
