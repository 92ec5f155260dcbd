#!/usr/bin/env python3
"""Checks the program's catalogues against its sources.

Every text the sources mark for translation (read afresh by lupdate) must stand in each
catalogue, translated, with no unfinished entry left; a translation keeps its source's
placeholders (%1, %2 ...), line breaks, HTML tags and keyboard mnemonic; and each catalogue
holds no text the sources no longer have.

Usage: check_catalogues.py LUPDATE SOURCE_DIR CATALOGUE...
"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def messages(catalogue):
    """(context, source) -> (translation text, type attribute) for every message."""
    found = {}
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            found[(name, message.findtext("source"))] = (
                translation.text or "", translation.get("type"))
    return found


def marked_texts(lupdate, sources):
    """The texts the sources mark now, as lupdate reads them."""
    with tempfile.TemporaryDirectory() as folder:
        fresh = Path(folder) / "fresh.ts"
        # lupdate's parser warns of types it does not know (std::string); only its failure
        # matters here.
        read = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                               str(sources), "-ts", str(fresh)], capture_output=True, text=True)
        if read.returncode != 0:
            sys.exit("lupdate failed:\n" + read.stderr)
        return set(messages(fresh))


def mnemonics(text):
    # "&&" is a literal ampersand; entities never reach here, the XML reader decoded them.
    return len(re.findall(r"&(?!&)\w", text.replace("&&", "")))


def shape(text):
    """What a translation must keep of its source: the texts around it rely on its
    placeholders, line breaks, tags, mnemonic and the blanks at its ends."""
    ends = (text[:len(text) - len(text.lstrip(" "))], text[len(text.rstrip(" ")):])
    return (sorted(re.findall(r"%\d", text)), text.count("\n"),
            sorted(re.findall(r"</?[a-z]+>", text)), mnemonics(text) > 0, ends)


def faults(catalogue, marked):
    held = messages(catalogue)
    for key in sorted(marked - set(held)):
        yield "not in the catalogue: %s: %r" % key
    for key in sorted(set(held) - marked):
        yield "no longer in the sources: %s: %r" % key
    for key, (translation, kind) in sorted(held.items()):
        if kind in ("unfinished", "obsolete", "vanished") or not translation.strip():
            yield "untranslated: %s: %r" % key
        elif shape(translation) != shape(key[1]):
            yield "%s: %r is translated as %r, which does not keep its placeholders, line " \
                  "breaks, tags, mnemonic or end blanks" % (key[0], key[1], translation)


def main():
    lupdate, sources, catalogues = sys.argv[1], sys.argv[2], sys.argv[3:]
    if not catalogues:
        print("no catalogue given")
        return 1
    marked = marked_texts(lupdate, sources)
    failed = False
    for catalogue in catalogues:
        for fault in faults(catalogue, marked):
            print("%s: %s" % (Path(catalogue).name, fault))
            failed = True
    print("%d texts, %d catalogues checked" % (len(marked), len(catalogues)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
