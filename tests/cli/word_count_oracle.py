#!/usr/bin/python3
"""Counts the words of a UTF-8 text file the way Lexivore promises to, with
ICU's own character data (python3-icu) instead of the program's tables and
scanner, and prints them as JSON: [[word, count], ...] sorted by word.

The rules it follows are the program's documented ones:
- the text is NFC-normalised first;
- a word is a run of letters (L*) with the marks (M*) after them; a hyphen
  (U+002D, U+2010, U+2011), an apostrophe (U+0027, U+2019, written U+0027) or
  a zero-width (non-)joiner between two letters stays in the word;
- in French, Italian and Catalan an elided form before an apostrophe and a
  letter is a word of its own ("l'" and "uomo");
- letters of the scripts written without spaces (Han, Hiragana, Katakana,
  Thai, Lao, Khmer, Myanmar) are cut by ICU's word break iterator;
- a word written in lower case takes over the entry of its capitalised form;
  a word with capitals counts towards its lower-case form when that is there,
  and is kept as written otherwise.

Usage: word_count_oracle.py FILE LANG
"""

import json
import sys

import icu

ELIDED = {
    "fr": {"l", "d", "j", "m", "n", "s", "t", "c", "qu", "jusqu", "lorsqu", "puisqu", "quoiqu"},
    "it": {"l", "d", "s", "t", "m", "c", "v", "n", "un", "dell", "dall", "nell", "sull", "all", "coll",
           "quell", "quest", "bell", "sant"},
    "ca": {"l", "d", "m", "n", "s", "t"},
}
DICTIONARY_SCRIPTS = {"Hani", "Hira", "Kana", "Thai", "Laoo", "Khmr", "Mymr"}
JAPANESE_COMMON = {0x3005, 0x3006, 0x30FC, 0x309D, 0x309E, 0x30FD, 0x30FE}
HYPHENS = {0x2D, 0x2010, 0x2011}
APOSTROPHES = {0x27, 0x2019}
JOINERS = {0x200C, 0x200D}

LETTER_TYPES = {icu.UCharCategory.UPPERCASE_LETTER, icu.UCharCategory.LOWERCASE_LETTER,
                icu.UCharCategory.TITLECASE_LETTER, icu.UCharCategory.MODIFIER_LETTER,
                icu.UCharCategory.OTHER_LETTER}
MARK_TYPES = {icu.UCharCategory.NON_SPACING_MARK, icu.UCharCategory.ENCLOSING_MARK,
              icu.UCharCategory.COMBINING_SPACING_MARK}

_kinds = {}


def kind(cp):
    """'d' a letter of a dictionary script, 'l' another letter, 'm' a mark
    (of a dictionary script: 'dm'), '' anything else."""
    k = _kinds.get(cp)
    if k is None:
        t = icu.Char.charType(cp)
        if t in LETTER_TYPES or t in MARK_TYPES:
            script = icu.Script.getScript(cp).getShortName()
            dictionary = script in DICTIONARY_SCRIPTS or cp in JAPANESE_COMMON
            if t in LETTER_TYPES:
                k = "d" if dictionary else "l"
            else:
                k = "dm" if dictionary else "m"
        else:
            k = ""
        _kinds[cp] = k
    return k


def dictionary_words(run, iterator):
    iterator.setText(run)
    units = icu.UnicodeString(run)
    words = []
    start = iterator.first()
    for end in iterator:
        piece = str(units[start:end])
        if piece:
            words.append(piece)
        start = end
    return words


def words_of(text, language):
    elided = ELIDED.get(language, set())
    iterator = icu.BreakIterator.createWordInstance(icu.Locale.getRoot())
    cps = [ord(c) for c in text]
    n = len(cps)
    i = 0
    while i < n:
        while i < n and "l" not in kind(cps[i]) and kind(cps[i]) != "d":
            i += 1
        if i >= n:
            return
        if kind(cps[i]) == "d":
            begin = i
            i += 1
            while i < n and kind(cps[i]) in ("d", "dm", "m"):
                i += 1
            yield from dictionary_words(text[begin:i], iterator)
            continue
        begin = i
        i += 1
        apostrophe_seen = False
        elided_form = False
        while i < n:
            k = kind(cps[i])
            if k in ("l", "m", "dm"):
                i += 1
                continue
            cp = cps[i]
            if cp not in HYPHENS and cp not in APOSTROPHES and cp not in JOINERS:
                break
            if i + 1 >= n or kind(cps[i + 1]) != "l":
                break
            if cp in APOSTROPHES:
                prefix = text[begin:i]
                if not apostrophe_seen and prefix.isascii() and prefix.lower() in elided:
                    elided_form = True
                    break
                apostrophe_seen = True
            i += 1
        if elided_form:
            # "l'" is a word; the scan goes on after the apostrophe.
            yield text[begin:i] + "'"
            i += 1
            continue
        yield text[begin:i].replace("\u2019", "'")


def lower(word):
    return str(icu.UnicodeString(word).toLower(icu.Locale.getRoot()))


def capitalize(word):
    first = ord(word[0])
    return chr(icu.Char.totitle(first)) + word[1:]


def count(words):
    entries = {}
    for w in words:
        if lower(w) == w:
            cap = capitalize(w)
            variant = w if (cap != w and lower(cap) != w) else cap
            if variant != w and variant in entries:
                entries[w] = entries.pop(variant) + 1
                continue
            entries[w] = entries.get(w, 0) + 1
        else:
            low = lower(w)
            if low in entries:
                entries[low] += 1
            else:
                entries[w] = entries.get(w, 0) + 1
    return entries


def main():
    path, language = sys.argv[1], sys.argv[2]
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")
    text = icu.Normalizer2.getNFCInstance().normalize(text)
    entries = count(words_of(text, language))
    json.dump(sorted(entries.items()), sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
