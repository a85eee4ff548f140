#!/usr/bin/env python3
"""Counts the coverage of a document by a vocabulary, independently of the
program: Python's own Unicode case folding and normalisation, a plain loop.

  coverage_oracle.py VOCABULARY.tsv WORDS.tsv

VOCABULARY.tsv is what `known list` prints (word, status, translation);
WORDS.tsv what `words` prints (word, translation, count). Prints the three
lines of `coverage`."""

import sys
import unicodedata


def key(word):
    return unicodedata.normalize("NFC", unicodedata.normalize("NFC", word.strip()).casefold())


def main(vocabulary_path, words_path):
    status = {}
    with open(vocabulary_path, encoding="utf-8") as f:
        for line in f:
            word, state, _ = line.rstrip("\n").split("\t")
            status[key(word)] = state
    counts = []
    with open(words_path, encoding="utf-8") as f:
        for line in f:
            word, _, count = line.rstrip("\n").split("\t")
            counts.append((key(word), int(count)))

    total = sum(c for _, c in counts)
    known = sum(1 for k, _ in counts if status.get(k) == "known")
    covered = sum(c for k, c in counts if status.get(k) in ("known", "ignored"))
    rest = sorted((c for k, c in counts if status.get(k) not in ("known", "ignored")), reverse=True)
    more = 0
    while total and covered * 100 < total * 95:
        covered_before = covered
        covered += rest[more]
        more += 1
        assert covered > covered_before
    covered = sum(c for k, c in counts if status.get(k) in ("known", "ignored"))
    tenths = covered * 1000 // total if total else 0
    print("Known words: %d of %d" % (known, len(counts)))
    print("Text covered: %d.%d%%" % (tenths // 10, tenths % 10))
    print("Words to 95%%: %d" % more)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
