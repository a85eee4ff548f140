/*
 * Builds the starting inputs for the fuzz targets, one set per target name. MakeFuzzSeeds picks
 * the function for a target, and that function returns named byte strings. Where the program can
 * write a format itself, seeds come from its own classes saved to memory; older or unusual forms
 * are put together by hand with Bytes. Seeds for books, PDFs and dictionaries use the fixtures of
 * other tests or small builders here. For the book_archive and book_text targets Prefixed adds a
 * first byte that selects how the rest is read.
 */
#include "tests/fuzz/FuzzSeeds.h"

#include "tests/fuzz/FuzzCheck.h"

#include "archive/Archive.h"
#include "archive/ArchiveOutput.h"
#include "core/ProgressSink.h"
#include "core/WordData.h"
#include "core/WordDataList.h"
#include "export/QuizItem.h"
#include "export/QuizList.h"
#include "persist/AnalysisFile.h"
#include "tests/dictionary/DictdBytes.h"
#include "tests/import/ImportFixtures.h"
#include "tests/import/PdfFixtures.h"

#include <zlib.h>

#include <cstring>
#include <memory>

namespace {

std::vector<std::uint8_t> FromText(std::string_view text)
{
    // Copies by length, so zero bytes inside the text are kept; the PDF and dictionary seeds may
    // contain them.
    return {text.begin(), text.end()};
}

// Archive bytes by hand, for the forms our writers never produce (16-bit
// strings, old schemas and list versions, a key twice).
struct Bytes {
    // The methods below append to this and return the object itself, so calls can be chained and a
    // chain can end with .out.
    std::vector<std::uint8_t> out;

    Bytes& U8(std::uint8_t v)
    {
        out.push_back(v);
        return *this;
    }
    // The low byte goes first, so 0x8001 is stored as 01 80. The 32-bit form is built on this one
    // and follows the same order.
    Bytes& U16(std::uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
    Bytes& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    Bytes& F32(float v)
    {
        std::uint32_t bits;
        // Copies the bit pattern and does not convert the value: 1.0f is 0x3F800000 and is stored
        // as 00 00 80 3F.
        std::memcpy(&bits, &v, sizeof bits);
        return U32(bits);
    }
    Bytes& Raw(std::string_view s)
    {
        out.insert(out.end(), s.begin(), s.end());
        return *this;
    }
    // Has a single length byte, so it suits only texts shorter than 255 bytes. 0xFF in that place
    // starts the longer forms, and a larger size would be cut to its low 8 bits.
    Bytes& Str(std::string_view s) { return U8(static_cast<std::uint8_t>(s.size())).Raw(s); }
    // The 16-bit form: FF FE FF, the length, then UTF-16LE.
    Bytes& Str16(std::u16string_view s)
    {
        // 0xFFFE is written low byte first, which gives FE FF after the first FF. The length
        // counts 16-bit units and not bytes: a text of three letters has length 3 and takes six
        // bytes.
        U8(0xFF).U16(0xFFFE).U8(static_cast<std::uint8_t>(s.size()));
        for (char16_t c : s)
            U16(c);
        return *this;
    }
    Bytes& NewClass(std::string_view name, std::uint16_t schema)
    {
        // The tag of a class that the archive has not met before: the marker FF FF, the schema,
        // the length of the name and the name without a terminator. "Word" makes 10 bytes. Later
        // objects of the class use 0x8001 when it was the first class in the archive.
        return U16(0xFFFF).U16(schema).U16(static_cast<std::uint16_t>(name.size())).Raw(name);
    }
    // A schema 1 quiz item: question, answer, number, real.
    Bytes& WordV1(std::string_view question, std::string_view answer, float real)
    {
        // The number is the same for each item; only the real varies. Values above 1000000 matter
        // here because the reader turns them into zero, and one seed passes 2000000 for that
        // reason. "house" and "casa" give 6 + 5 + 4 + 4 = 19 bytes.
        return Str(question).Str(answer).U32(7).F32(real);
    }
};

std::vector<std::uint8_t> SaveAnalysis(WordDataList& list)
{
    MemoryOutput out;
    AnalysisFile::Write(out, list);
    return out.Bytes();
}

std::vector<FuzzSeed> CoolSeeds()
{
    std::vector<FuzzSeed> seeds;
    {
        WordDataList list;
        seeds.push_back({"empty_analysis.cool", SaveAnalysis(list)});
        // The bytes are the entry count (2), the sentence count (2), the length of the empty text
        // (1) and the total (4). A change of the file format stops the program here, so the number
        // has to be updated along with the format.
        FuzzCheck(seeds.back().bytes.size() == 9, "an empty analysis is 9 bytes");
    }
    {
        WordDataList list;
        // Text and sentences are set by hand and not derived, so the size checked below depends on
        // nothing but the file format.
        list.Sample().m_text = "The cat. The end";
        list.Sample().m_sentences = {"The cat.", ""};
        list.InsertEntry(WordData("The", 1));
        list.InsertEntry(WordData("cat", 1));
        list.SetTotal(1);
        seeds.push_back({"two_words.cool", SaveAnalysis(list)});
        // The entry count takes 2 bytes. "The" takes 27: key 4, class tag 14, word 4, empty
        // translation 1, count 4. "cat" takes 15, as its tag is the 2-byte reference. Then come 2
        // + 9 + 1 for the sentences, 17 for the text and 4 for the total: 2 + 27 + 15 + 12 + 17 +
        // 4 = 77.
        FuzzCheck(seeds.back().bytes.size() == 77, "the two-word analysis is 77 bytes");
    }
    {
        // A real analysis, with a translation and a word long enough for the
        // 3-byte length prefix.
        WordDataList list;
        // The literal is split after \xFC because a hex escape takes in all hex digits that
        // follow, and the "be" of the next word would become part of it.
        list.Sample().m_text = "Paris and PARIS and paris. The cat saw the " + std::string(300, 'w') +
                                     ". Caf\xE9 \xFC"
                                     "ber alles! Done";
        list.Sample().SplitIntoSentences();
        NullProgress progress;
        list.ExtractWords(progress);
        // Comes after the extraction, which is what creates the entry for "cat".
        list.SetTranslation("cat", "gatto");
        seeds.push_back({"extracted.cool", SaveAnalysis(list)});
    }
    // A key in the 16-bit form that differs from the entry's word.
    seeds.push_back({"utf16_key.cool", Bytes()
                                           .U16(1)
                                           .Str16(u"\u00E9t\u00E9")
                                           .NewClass("WordData", 1)
                                           .Str("x")
                                           .Str("")
                                           .U32(1)
                                           .U16(2)
                                           .Str("Ete.")
                                           .Str("")
                                           .Str16(u"\u00C9t\u00E9. Ete.")
                                           .U32(1)
                                           .out});
    // The same key twice: the later entry wins.
    seeds.push_back({"duplicate_key.cool", Bytes()
                                               .U16(2)
                                               .Str("a")
                                               .NewClass("WordData", 1)
                                               .Str("a")
                                               .Str("one")
                                               .U32(1)
                                               .Str("a")
                                               .U16(0x8001)
                                               .Str("a")
                                               .Str("two")
                                               .U32(2)
                                               .U16(0)
                                               .Str("")
                                               .U32(3)
                                               .out});
    return seeds;
}

// Saving sets a stamp in the list, so what a seed contains depends on the list's supplier and on
// whether a first stamp is already there.
std::vector<std::uint8_t> WriteQuiz(QuizList& list)
{
    MemoryOutput out;
    Archive ar(out);
    list.Serialize(ar);
    ar.Flush();
    return out.Bytes();
}

std::unique_ptr<QuizItem> MakeItem(std::string question, std::string answer)
{
    auto item = std::make_unique<QuizItem>(std::move(question), std::move(answer));
    // Makes the item work out its sum from the counters, both 0 at this point. A caller that sets
    // counters afterwards has to repeat this call.
    item->SetCountSum(-1);
    return item;
}

std::vector<FuzzSeed> QuizSeeds()
{
    std::vector<FuzzSeed> seeds;
    // A fixed text with a fixed time, as are the stamps below, so that the seeds have the same
    // bytes on each run.
    constexpr char kDescription[] = "This Q&A-list was created with Lexivore on Fri Dec 18 09:30:00 2026";
    {
        // The list has no first stamp yet, so the save puts the supplier's text there and leaves
        // the last stamp empty.
        QuizList list([] { return std::string("Version 1.1###Fri Dec 18 09:30:00 2026"); });
        list.m_items.push_back(MakeItem("house", "casa"));
        list.m_description = kDescription;
        seeds.push_back({"one_word.fly", WriteQuiz(list)});
    }
    {
        QuizList list([] { return std::string("Version 1.1###Fri Dec 18 09:30:00 2026"); });
        list.m_items.push_back(MakeItem("house", "casa"));
        // The second item of the same class is stored with the short tag, a form that the seed
        // with one word does not contain.
        list.m_items.push_back(MakeItem("dog", "answer needed here"));
        list.m_description = kDescription;
        seeds.push_back({"two_words.fly", WriteQuiz(list)});
    }
    {
        // Everything Recallio keeps filled in, and an item in the second array.
        QuizList list;
        auto item = MakeItem("albero", "tree");
        item->SetCount1(3);
        item->SetCount2(4);
        item->SetReal(2.5f);
        item->SetText4("four");
        item->SetExtraText("one", 1);
        item->SetExtraText("two", 2);
        item->m_text3 = "three";
        item->m_number1 = 11;
        item->m_number2 = 12;
        // Repeats the call in MakeItem, which ran before the counters had values; now the sum
        // becomes 3 + 4 = 7. The file does not store it, but the item in memory stays consistent.
        item->SetCountSum(-1);
        list.m_items.push_back(std::move(item));
        list.m_otherItems.push_back(MakeItem("other", "item"));
        // A null entry is valid in this array, though not in the main one, and has a stored form
        // of its own.
        list.m_otherItems.push_back(nullptr);
        list.m_firstStamp = "Version 1.0###first";
        list.m_extraText = "extra";
        list.m_description = "full";
        seeds.push_back({"all_fields.fly", WriteQuiz(list)});
    }
    // The first lists: schema 1 items and no list version at all.
    seeds.push_back({"version1.fly", Bytes()
                                         .U16(2)
                                         .NewClass("Word", 1)
                                         .WordV1("house", "casa", 2000000.0f)
                                         .U16(0x8001)
                                         .WordV1("dog", "cane", 0.5f)
                                         .out});
    // Version 5 ends with the description. It has no count of other items, so a reader that looked
    // for one would run past the end of the file.
    seeds.push_back(
        {"version5.fly", Bytes().U16(1).NewClass("Word", 1).WordV1("a", "b", 1.0f).U32(5).Str("old list").out});
    // Version 7 adds the other items after the description: a count of 2, one item that refers to
    // the class from the main array, and a 0 for a null entry. Stamps and the extra text are not
    // stored before version 8, so nothing follows.
    seeds.push_back({"version7.fly", Bytes()
                                         .U16(1)
                                         .NewClass("Word", 1)
                                         .WordV1("a", "b", 1.0f)
                                         .U32(7)
                                         .Str("with others")
                                         .U16(2)
                                         .U16(0x8001)
                                         .WordV1("c", "d", 0.0f)
                                         .U16(0)
                                         .out});
    // The question mixes a letter of the Western code page with U+65E5, which has no place there,
    // so converting it to one byte per character cannot keep both. The final 1 is the list
    // version, after which version 1 stores nothing more.
    seeds.push_back({"utf16_text.fly",
                     Bytes().U16(1).NewClass("Word", 1).Str16(u"\u00E8 \u65E5").Str("x").U32(7).F32(0.0f).U32(1).out});
    return seeds;
}

std::vector<FuzzSeed> TextSeeds()
{
    std::vector<FuzzSeed> seeds;
    // Some literals are split because a hex escape would otherwise take in the letters after it,
    // as in \xDF followed by "e". The std::string is made up to the first zero byte, so these
    // texts cannot contain one; a seed that needs it has to be built with an explicit length.
    const std::pair<const char*, std::string> texts[] = {
        {"sentences.txt", "Hello there. This is it. One. Two. three. Four"},
        {"marks.txt", "Wait... Then go. Total 5. 100 People came. End? Yes! A.B"},
        {"leading_mark.txt", ". Hello. World"},
        {"case_rule.txt", "Paris and PARIS and paris. The cat the The. USA usa Usa. A a."},
        {"cleaning.txt", "don't well-known x_y A4 3rd 1990 -- ... a\tb  two  spaces\r\nline\nend."},
        {"code_page.txt", "Caf\xE9 \xE9lan. \xDC"
                          "ber stra\xDF"
                          "e! \xFF\xFF \x9F\x9F \x8A\x9A. \x81\x8D\x1A done."},
        {"utf8_bom.txt", "\xEF\xBB\xBF"
                         "Caf\xC3\xA9 \xC3\xA9lan. \xE6\x97\xA5\xE6\x9C\xAC Text. \xE2\x82\xAC 5."},
        {"invalid_utf8.txt", "Caf\xC3 ok. \xF0\x9F\x98 Then."},
        {"no_end.txt", "a text without any mark at all"},
    };
    for (const auto& [name, text] : texts)
        seeds.push_back({name, FromText(text)});
    // More than 100 sentences, so progress is shown only every few of them.
    std::string many;
    // 250 rounds give 250 short sentences, well past the 100 mentioned above. The number makes
    // each one different.
    for (int i = 0; i < 250; ++i)
        many += "Word number " + std::to_string(i) + " is here. ";
    seeds.push_back({"many_sentences.txt", FromText(many)});
    return seeds;
}

std::vector<FuzzSeed> ContextSeeds()
{
    std::vector<FuzzSeed> seeds;
    // The first line of each input is the word to look up, and the text to search follows the line
    // break. The word may be empty, as in empty_word.txt, or may also occur inside a longer one,
    // as "art" does in "party". Other inputs put markup, entities, quotes or percent signs next to
    // the word, where a page made from the text has to treat them as plain text.
    const std::pair<const char*, const char*> inputs[] = {
        {"house.txt", "house\nThe cat sat. A dog ran. The house, she said. House prices rose. A house and a House. Ok"},
        {"usa.txt", "USA\nThe USA is big. Usa is. The usa is. USA again. End"},
        {"inside_word.txt", "art\nThe party art show. Art is. Fine"},
        {"markup.txt",
         "b\n<b>b</b> tags. A <META HTTP-EQUIV=\"refresh\" content=0> b. <meta http-equiv=\"Refresh\"> b. "
         "<script>b</script>. Done"},
        {"accents.txt", "caf\xE9\nUn caf\xE9, s'il vous pla\xEEt. Caf\xE9 noir. Caf\xE9s. Fin"},
        {"no_case.txt", "\xDF"
                        "a\nDie \xDF"
                        "a ist. Ok"},
        {"empty_word.txt", "\nEmpty word line. Here. There"},
        {"ampersand.txt", "amp\nA & amp; B &amp C. Done &amp. Yes"},
        {"quote.txt", "it\nIt's 'it' \"it\". It%s it%d. End"},
    };
    for (const auto& [name, text] : inputs)
        seeds.push_back({name, FromText(text)});
    return seeds;
}

// A seed of a target whose first byte chooses what the rest is.
FuzzSeed Prefixed(const char* name, std::uint8_t mode, std::string_view rest)
{
    // One byte longer than the rest, so there is room for the mode even when the rest is empty.
    std::vector<std::uint8_t> bytes(rest.size() + 1);
    bytes[0] = mode;
    std::memcpy(bytes.data() + 1, rest.data(), rest.size());
    return {name, std::move(bytes)};
}

std::vector<FuzzSeed> BookArchiveSeeds()
{
    // The spine names the items in the opposite order to the manifest, so reading order and
    // listing order can be told apart. One href carries a fragment, one spine entry is marked as
    // not linear, and the last item points above the root of the book and is no chapter.
    const std::string opf =
        "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\"><manifest>"
        "<item id=\"one\" href=\"c1.xhtml\" media-type=\"application/xhtml+xml\"/>"
        "<item id=\"two\" href=\"c2.xhtml#part\" media-type=\"application/xhtml+xml\"/>"
        "<item id=\"out\" href=\"../../etc/passwd\" media-type=\"text/css\"/></manifest>"
        "<spine><itemref idref=\"two\"/><itemref idref=\"one\" linear=\"no\"/></spine></package>";
    // &nbsp; is defined by HTML but not by XML itself, so a strict XML reader without the
    // definition stumbles over it.
    const std::string chapter1 = XhtmlOf("One", "<h1>One</h1><p>First&nbsp;<b>bold</b> &amp; <br/>broken.</p>");
    // Left without several closing tags on purpose of form: the paragraph, the div and the html
    // element stay open, and the pre element holds spaces and a line break that count.
    const std::string chapter2 =
        "<html><body><p>Tag soup<div>unclosed &copy;<pre>  kept\n  as is</pre><script>x()</script></body>";
    // Contains a tab, a line break, a table cell and a deleted run. The deleted text sits in
    // w:delText and not in w:t, so it can be told from text that is still part of the document.
    const std::string docx =
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p><w:r>"
        "<w:t>Hello</w:t><w:tab/><w:t xml:space=\"preserve\"> world</w:t><w:br/></w:r></w:p><w:tbl><w:tr><w:tc>"
        "<w:p><w:r><w:t>cell</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p><w:del><w:r><w:delText>gone</w:delText>"
        "</w:r></w:del></w:p></w:body></w:document>";
    // Spaces are written as an element with a count, here 3, and the note sits inside the
    // paragraph that it belongs to, so a paragraph is nested in another.
    const std::string odt =
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text><text:h>Title"
        "</text:h><text:p>One<text:s text:c=\"3\"/>two<text:tab/><text:line-break/><text:note><text:note-body>"
        "<text:p>note</text:p></text:note-body></text:note></text:p></office:text></office:body>"
        "</office:document-content>";
    // An entity made of other entities: &b; stands for three times &a;, which is 12 letters. Small
    // as it is, it gives the fuzzer the pattern from which nesting can grow.
    const std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
                               "<html><body><p>&b;</p></body></html>";
    // Mode 0 takes a whole zip file. Mode 1 takes the parts of an EPUB unpacked, the package file
    // first, with @@@ lines between them; modes 2 and 3 take the bare XML of a DOCX and an ODT.
    // Without the zip layer a changed byte reaches the XML directly and does not just break a
    // checksum. Prefixed copies its input, so the joined temporary strings need not live longer
    // than the call.
    return {
        Prefixed("epub.bin", 0, EpubOf({{"b.xhtml", chapter1}, {"a.xhtml", chapter2}}, {"a.xhtml", "b.xhtml"})),
        Prefixed("docx.bin", 0, DocxOf("<w:p><w:r><w:t>Zipped</w:t></w:r></w:p>")),
        Prefixed("odt.bin", 0, OdtOf("<text:p>Zipped</text:p>")),
        Prefixed("plain_zip.bin", 0, ZipOf({{"readme.txt", "not a book"}})),
        Prefixed("epub_parts.bin", 1, opf + "@@@\n" + chapter1 + "@@@\n" + chapter2),
        Prefixed("epub_laughs.bin", 1, opf + "@@@\n" + laughs + "@@@\n" + chapter2),
        Prefixed("docx_part.bin", 2, docx),
        Prefixed("odt_part.bin", 3, odt),
    };
}

std::vector<FuzzSeed> BookTextSeeds()
{
    // Kept in one place because two seeds below store the same sentence in different encodings,
    // KOI8-R and UTF-16.
    const std::string russian = "Мальчик долго смотрел на звёзды и думал о том, что где-то далеко живёт его друг.\n";
    // The first byte chooses the kind of input: 0 for plain text, 1 for HTML, 2 and 3 for the two
    // subtitle formats, 4 for XHTML and 5 for the UTF-16 text without a byte order mark. The UTF-8
    // seed contains a lone \xE4, which is not valid UTF-8, and the HTML page declares a code page
    // of its own.
    return {
        Prefixed("utf8.txt", 0, "Der Bär fährt über die Straße. \xE4 Ende.\n"),
        Prefixed("koi8.txt", 0, Encode(russian, "KOI8-R")),
        Prefixed("cp1253.txt", 0, Encode("Άνοιξη ήταν, και όλα τα δέντρα είχαν ανθίσει.\n", "windows-1253")),
        Prefixed("utf16.txt", 0, Utf16Of(russian, false, true)),
        Prefixed("utf16be_no_bom.txt", 5, Utf16Of("Plain words here.\n", true, false)),
        Prefixed("page.html", 1,
                 "<!DOCTYPE html><html><head><meta charset=\"windows-1251\"><title>t</title><style>p{}</style>"
                 "</head><body><!-- c --><h1>Caf&eacute;</h1><p>a<br>b &#x263A;</p><table><tr><td>x</td><td>y"
                 "</td></tr></table><pre> a\n b</pre></body></html>"),
        Prefixed("film.srt", 2,
                 "1\r\n00:00:01,000 --> 00:00:03,500\r\n<i>Hello</i> {\\an8}there.\r\n\r\n2\r\n"
                 "00:00:04,000 --> 00:00:06,000\r\n<font color=\"red\">Bye</font>\r\n"),
        Prefixed("film.vtt", 3,
                 "WEBVTT\n\nNOTE x\n\nSTYLE\n::cue {}\n\nid\n00:01.000 --> 00:04.000 align:start\n"
                 "<v Anna>Good <c.y>day</c> &amp; <00:02.000>bye <ruby>漢<rt>かん</rt></ruby>\n"),
        Prefixed("page.xhtml", 4, XhtmlOf("T", "<p>An&#160;<em>XHTML</em> page.</p>")),
    };
}

std::vector<FuzzSeed> BookPdfSeeds()
{
    const std::string pdf = PdfOf({{"Hello world.", "Second line."}, {"Page two."}});
    const std::string locked = PdfOf({{"Hidden."}}, true);
    const std::string scanned = PdfOf({{}});
    PdfPageContent plainColumn = WordColumnPage(500);
    // Leaves the page content readable in the file, so a mutation can change or repeat the text
    // directly. In a compressed stream a changed byte mostly just breaks the stream.
    plainColumn.compressed = false;
    return {
        {"two_pages.pdf", FromText(pdf)},
        {"locked.pdf", FromText(locked)},
        {"scanned.pdf", FromText(scanned)},
        // Words in a column, each a block of text of its own: Poppler's
        // reading order spends on a page what grows five times and more with
        // each doubling of them. Small here; the mutations make them more.
        {"word_column.pdf", FromText(PdfOfContents({WordColumnPage(1500)}))},
        {"word_column_plain.pdf", FromText(PdfOfContents({plainColumn}))},
    };
}

// The text as dictzip writes it: gzip with the "RA" table of chunk sizes in
// its extra field, each chunk ended by a full flush.
std::string DictzipOf(const std::string& text, unsigned chunkLength)
{
    std::string chunks;
    std::vector<unsigned> sizes;
    // The zeroed structure leaves the allocator fields null, which tells zlib to use its own; they
    // must be set before deflateInit2.
    z_stream stream{};
    // The negative window size asks for raw deflate data without zlib's own header and checksum,
    // since the gzip header and trailer are written by hand below.
    deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // chunkLength must not be 0, or the loop would never advance. It must also fit in 16 bits, as
    // must the compressed size of each chunk, because the table stores them that way.
    for (std::size_t at = 0; at < text.size(); at += chunkLength) {
        const std::string chunk = text.substr(at, chunkLength);
        // The 16 extra bytes leave room for the marker that a full flush adds, so a single call of
        // deflate can write the whole chunk.
        std::string out(compressBound(static_cast<uLong>(chunk.size())) + 16, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
        stream.avail_in = static_cast<uInt>(chunk.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        // A full flush ends the chunk on a byte boundary and makes zlib forget the earlier text,
        // so a reader can start at any chunk. The last chunk has to finish the stream instead.
        deflate(&stream, at + chunkLength >= text.size() ? Z_FINISH : Z_FULL_FLUSH);
        // avail_out is the space left over, so this cuts the buffer to the bytes written. The size
        // recorded next depends on it.
        out.resize(out.size() - stream.avail_out);
        sizes.push_back(static_cast<unsigned>(out.size()));
        chunks += out;
    }
    deflateEnd(&stream);
    const auto le16 = [](unsigned v) { return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; };
    // The table holds a version of 1, the chunk length, the number of chunks and then the size of
    // each. A text of 40 bytes in chunks of 16 has three chunks and a table of 6 + 3 * 2 = 12
    // bytes.
    std::string table = le16(1) + le16(chunkLength) + le16(static_cast<unsigned>(sizes.size()));
    for (unsigned size : sizes)
        table += le16(size);
    const std::string extra = "RA" + le16(static_cast<unsigned>(table.size())) + table;
    // The length of 10 is given because the header contains zero bytes, at which a plain literal
    // would end. The 04 in it announces the extra field, whose length and contents must follow at
    // once.
    std::string gzip = std::string("\x1f\x8b\x08\x04\0\0\0\0\x02\x03", 10) + le16(static_cast<unsigned>(extra.size())) +
                       extra + chunks;
    // Taken over the uncompressed text, as gzip requires, and not over the chunks.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    // The gzip trailer: the checksum and then the length of the text, each as four bytes with the
    // low one first.
    for (const uLong v : {crc, static_cast<uLong>(text.size())})
        for (int i = 0; i < 4; ++i)
            gzip += static_cast<char>((v >> (8 * i)) & 0xff);
    return gzip;
}

std::vector<FuzzSeed> DictdSeeds()
{
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"00databaseshort", "00-database-short\n Italian-English\n"},
        {"casa", "casa /x/ <n>\n1. house, home\n2. family\n"},
        {"gatto", "gatto <n>\ncat <n>\n      \"il gatto\" - the cat\n see: {gatti}\n"},
        {"h\xc3\xa4user", "H\xc3\xa4user <pl>\n [adm.] establishments\nhouses\n"},
    };
    // Named, not bound: the seed lambda below captures them.
    const std::pair<std::string, std::string> files = DictdBytes::IndexAndText(entries);
    const std::string& index = files.first;
    const std::string& text = files.second;
    const auto seed = [&](const std::string& body) {
        // An input starts with the length of the index in two bytes, low byte first, so that the
        // index can be told from the dictionary text after it. The index therefore has to stay
        // below 65536 bytes.
        std::string bytes{static_cast<char>(index.size() & 0xff), static_cast<char>(index.size() >> 8)};
        return FromText(bytes + index + body);
    };
    // The same index serves all three, because its positions refer to the uncompressed text.
    // Chunks of 16 bytes make entries run across chunk borders, while with 4096 the whole text
    // fits into a single chunk.
    return {
        {"plain.dict", seed(text)},
        {"dictzip_small_chunks.dict.dz", seed(DictzipOf(text, 16))},
        {"dictzip_one_chunk.dict.dz", seed(DictzipOf(text, 4096))},
    };
}

} // namespace

// A new target needs its own branch here. The seeds are built afresh on each call and belong to
// the caller.
std::vector<FuzzSeed> MakeFuzzSeeds(std::string_view target)
{
    if (target == "cool_file")
        return CoolSeeds();
    if (target == "quiz_list")
        return QuizSeeds();
    if (target == "text_analysis")
        return TextSeeds();
    if (target == "context_page")
        return ContextSeeds();
    if (target == "book_archive")
        return BookArchiveSeeds();
    if (target == "book_text")
        return BookTextSeeds();
    if (target == "book_pdf")
        return BookPdfSeeds();
    if (target == "dictd")
        return DictdSeeds();
    // An unknown name gives an empty list and not an error, so a misspelt target shows up only as
    // missing seeds.
    return {};
}
