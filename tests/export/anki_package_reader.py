#!/usr/bin/env python3
"""Reads an Anki deck package (.apkg) the way Anki's importer needs it, with
nothing but Python's zipfile, sqlite3 and json, and reports what it holds.

Prints one line per finding:
  ERROR <what is wrong>
  DECK <name>
  NOTE <note id> <guid> <tags> <card id> <field>... (tab-separated)
and exits 0 when it could read the package at all."""

import hashlib
import html
import json
import os
import re
import sqlite3
import sys
import tempfile
import zipfile

# The columns of Anki's collection schema 11, in order.
SCHEMA = {
    "col": ["id", "crt", "mod", "scm", "ver", "dty", "usn", "ls", "conf", "models", "decks", "dconf", "tags"],
    "notes": ["id", "guid", "mid", "mod", "usn", "tags", "flds", "sfld", "csum", "flags", "data"],
    "cards": ["id", "nid", "did", "ord", "mod", "usn", "type", "queue", "due", "ivl", "factor", "reps",
              "lapses", "left", "odue", "odid", "flags", "data"],
    "revlog": ["id", "cid", "usn", "ease", "ivl", "lastIvl", "factor", "time", "type"],
    "graves": ["usn", "oid", "type"],
}
FIELDS = ["Word", "Translation", "Sentence", "Source", "Count"]

errors = []


def error(text):
    errors.append(text)


def strip_html(text):
    # What Anki compares and sorts by: the field without tags, entities decoded.
    return html.unescape(re.sub(r"<[^>]*>", "", text))


def main(path):
    with zipfile.ZipFile(path) as package:
        names = sorted(package.namelist())
        if names != ["collection.anki2", "media"]:
            error("package holds %r" % names)
        if package.testzip() is not None:
            error("a member fails its CRC")
        if json.loads(package.read("media").decode("utf-8")) != {}:
            error("media list is not empty")
        with tempfile.TemporaryDirectory() as folder:
            package.extract("collection.anki2", folder)
            check_collection(os.path.join(folder, "collection.anki2"))


def check_collection(path):
    db = sqlite3.connect(path)
    if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
        error("collection fails its integrity check")
    for table, columns in SCHEMA.items():
        found = [row[1] for row in db.execute("PRAGMA table_info(%s)" % table)]
        if found != columns:
            error("table %s has columns %r" % (table, found))
    rows = db.execute("SELECT ver, conf, models, decks, dconf, tags FROM col").fetchall()
    if len(rows) != 1:
        error("col has %d rows" % len(rows))
        return
    ver, conf, models, decks, dconf, tags = rows[0]
    if ver != 11:
        error("collection version %r" % ver)
    conf, models, decks, dconf, tags = (json.loads(x) for x in (conf, models, decks, dconf, tags))

    if len(models) != 1:
        error("%d note types" % len(models))
    model_key, model = next(iter(models.items()))
    if model_key != str(model["id"]) or model["name"] != "Lexivore word" or model["type"] != 0:
        error("note type %r %r" % (model_key, model["name"]))
    if [f["name"] for f in model["flds"]] != FIELDS or [f["ord"] for f in model["flds"]] != list(range(5)):
        error("fields %r" % model["flds"])
    if len(model["tmpls"]) != 1 or model["sortf"] != 0:
        error("templates %r" % model["tmpls"])
    template = model["tmpls"][0]
    if "{{Word}}" not in template["qfmt"] or "{{FrontSide}}" not in template["afmt"]:
        error("card template %r" % template)
    for name in re.findall(r"{{([^}]+)}}", template["qfmt"] + template["afmt"]):
        if name not in FIELDS + ["FrontSide"]:
            error("template names an unknown field %s" % name)
    if str(conf["curModel"]) not in models:
        error("current note type is missing")

    if "1" not in decks:
        error("no default deck")
    own = [d for key, d in decks.items() if key != "1"]
    if len(own) != 1:
        error("%d decks besides the default" % len(own))
        return
    deck = own[0]
    if str(deck["id"]) not in decks or str(deck["conf"]) not in dconf:
        error("deck %r points nowhere" % deck)
    print("DECK\t%s" % deck["name"])

    cards = {}
    for cid, nid, did, ord_, ctype, queue, due in db.execute(
            "SELECT id, nid, did, ord, type, queue, due FROM cards"):
        if did != deck["id"] or ord_ != 0 or ctype != 0 or queue != 0 or due <= 0:
            error("card %d: deck %d, ord %d, type %d, queue %d, due %d" % (cid, did, ord_, ctype, queue, due))
        if nid in cards:
            error("note %d has two cards" % nid)
        cards[nid] = cid
    guids = set()
    count = 0
    for nid, guid, mid, ntags, flds, sfld, csum in db.execute(
            "SELECT id, guid, mid, tags, flds, sfld, csum FROM notes ORDER BY rowid"):
        count += 1
        fields = flds.split("\x1f")
        if mid != model["id"] or len(fields) != len(FIELDS):
            error("note %d: type %d, %d fields" % (nid, mid, len(fields)))
            continue
        plain = strip_html(fields[0])
        expected = int(hashlib.sha1(plain.encode("utf-8")).hexdigest()[:8], 16)
        if csum != expected:
            error("note %d: checksum %d, Anki computes %d" % (nid, csum, expected))
        if sfld != plain:
            error("note %d: sort field %r" % (nid, sfld))
        if not (ntags.startswith(" ") and ntags.endswith(" ")):
            error("note %d: tags %r" % (nid, ntags))
        if guid in guids or re.search(r"[\s\"']", guid):
            error("note %d: guid %r" % (nid, guid))
        guids.add(guid)
        if nid not in cards:
            error("note %d has no card" % nid)
        print("\t".join(["NOTE", str(nid), guid, ntags.strip(), str(cards.get(nid, 0))] + fields))
    if count != len(cards):
        error("%d cards for %d notes" % (len(cards), count))


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except Exception as e:  # a package Anki could not read at all
        error("cannot read: %r" % e)
    for e in errors:
        print("ERROR\t%s" % e)
