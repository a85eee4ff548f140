#!/usr/bin/env python3
"""An extraction independent of Lexivore's, for the import tests to compare with.

word_oracle.py epub BOOK.epub   the visible text of the book's chapters, read with
                                zipfile and html.parser, as word counts
word_oracle.py text FILE        the words of a UTF-8 text file (pdftotext's output,
                                or Lexivore's own), as word counts

A word is a run of characters for which str.isalpha() holds. The output is one
"count<TAB>word" line per distinct word, most frequent first.
"""
import collections
import posixpath
import sys
import urllib.parse
import xml.etree.ElementTree as ElementTree
import zipfile
from html.parser import HTMLParser

HIDDEN = {"head", "title", "script", "style", "noscript", "template", "rt", "rp"}


class Visible(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.hidden = 0
        self.parts = []

    def handle_starttag(self, tag, attrs):
        if tag in HIDDEN:
            self.hidden += 1
        self.parts.append(" ")

    def handle_startendtag(self, tag, attrs):
        self.parts.append(" ")

    def handle_endtag(self, tag):
        if tag in HIDDEN and self.hidden:
            self.hidden -= 1
        self.parts.append(" ")

    def handle_data(self, data):
        if not self.hidden:
            self.parts.append(data)


def epub_text(path):
    with zipfile.ZipFile(path) as book:
        container = ElementTree.fromstring(book.read("META-INF/container.xml"))
        rootfile = next(e for e in container.iter() if e.tag.endswith("rootfile"))
        opf_path = rootfile.get("full-path")
        opf = ElementTree.fromstring(book.read(opf_path))
        folder = posixpath.dirname(opf_path)
        manifest = {e.get("id"): e.get("href") for e in opf.iter() if e.tag.endswith("}item")}
        seen, texts = set(), []
        for ref in (e for e in opf.iter() if e.tag.endswith("}itemref")):
            href = urllib.parse.unquote(manifest[ref.get("idref")].split("#")[0])
            name = posixpath.normpath(posixpath.join(folder, href))
            if name in seen:
                continue
            seen.add(name)
            parser = Visible()
            parser.feed(book.read(name).decode("utf-8"))
            parser.close()
            texts.append("".join(parser.parts))
        return "\n".join(texts)


def words(text):
    counts = collections.Counter()
    word = []
    for c in text + " ":
        if c.isalpha():
            word.append(c)
        elif word:
            counts["".join(word)] += 1
            word = []
    return counts


def main():
    mode, path = sys.argv[1], sys.argv[2]
    if mode == "epub":
        text = epub_text(path)
    else:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    for word, count in words(text).most_common():
        print(f"{count}\t{word}")


main()
