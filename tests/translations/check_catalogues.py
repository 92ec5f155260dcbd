#!/usr/bin/env python3
"""Checks the program's catalogues against its sources.

Every text the sources mark for translation (read afresh by lupdate) must stand in each
catalogue, translated, with no unfinished entry left; a translation keeps its source's
placeholders (%1, %2 ...), line breaks, HTML tags and keyboard mnemonic; and each catalogue
holds no text the sources no longer have.

A text the sources do not mark never reaches a catalogue, so it is looked for in the sources
themselves: every string literal (adjacent literals joined) that holds two words or more must
be marked (tr, QT_TRANSLATE_NOOP, translate), be a message for the program's developers
(static_assert, std::logic_error), or stand in the list of texts that stay English on purpose,
ENGLISH_ONLY, as "FILE: TEXT" or a whole FILE. A single word is no sure sign of a user's text
(keys, names, options); the texts the windows show are checked whole, in a language of marks,
by the windows' tests.

Usage: check_catalogues.py LUPDATE SOURCE_DIR ENGLISH_ONLY CATALOGUE...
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


# Calls whose string arguments are marked for translation, and those whose arguments speak
# to the program's developers only.
MARKING_CALLS = {"tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3",
                 "QT_TRANSLATE_N_NOOP"}
DEVELOPERS_CALLS = {"static_assert", "logic_error"}

# Two words of letters with a blank between them, a comma or a colon allowed after the first.
WORDS = re.compile(r"[A-Za-z]{2,}[,;:.]? +[A-Za-z]{2,}")
LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')
RAW_LITERAL = re.compile(r'(?:u8|u|U|L)?R"([^(\s]*)\(')
CHARACTER = re.compile(r"'(?:[^'\\\n]|\\.)*'")
NAME = re.compile(r"[A-Za-z_]\w*")


def string_literals(text):
    """(line, text, innermost call) of each run of adjacent string literals, as written."""
    found = []
    calls = []  # the name before each open parenthesis, None for brackets and braces
    name = None
    run = None  # [line, parts, call] of the literals being joined
    line = 1
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            continue
        if c.isspace():
            i += 1
            continue
        if text.startswith("//", i) or (c == "#" and text.startswith("#include", i)):
            end = text.find("\n", i)
            i = len(text) if end < 0 else end
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i)
            line += text.count("\n", i, end)
            i = end + 2
            continue
        raw = RAW_LITERAL.match(text, i)
        plain = None if raw else LITERAL.match(text, i)
        if raw or plain:
            if raw:
                end = text.find(")" + raw.group(1) + '"', raw.end())
                part, after = text[raw.end():end], end + len(raw.group(1)) + 2
            else:
                part, after = plain.group(1), plain.end()
            if run is None:
                run = [line, [], calls[-1] if calls else None]
            run[1].append(part)
            line += part.count("\n")
            i = after
            name = None
            continue
        if run is not None:
            found.append((run[0], "".join(run[1]), run[2]))
            run = None
        character = CHARACTER.match(text, i) if c == "'" else None
        word = NAME.match(text, i)
        if character:
            i = character.end()
        elif word:
            name = word.group(0)
            i = word.end()
        else:
            if c == "(":
                calls.append(name)
            elif c in "[{":
                calls.append(None)
            elif c in ")]}" and calls:
                calls.pop()
            name = None
            i += 1
    if run is not None:
        found.append((run[0], "".join(run[1]), run[2]))
    return found


def english_only(listing):
    """The files and the (file, text) pairs that stay English, from the list."""
    files, texts = set(), set()
    for entry in Path(listing).read_text(encoding="utf-8").splitlines():
        if not entry.strip() or entry.startswith("#"):
            continue
        place, colon, text = entry.partition(": ")
        if colon:
            texts.add((place, text.strip()))
        else:
            files.add(entry.strip())
    return files, texts


def unmarked_faults(sources, listing):
    files, texts = english_only(listing)
    seen = set()
    root = Path(sources).parent
    for path in sorted(Path(sources).rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        name = path.relative_to(root).as_posix()
        for line, text, call in string_literals(path.read_text(encoding="utf-8")):
            if not WORDS.search(text) or call in MARKING_CALLS | DEVELOPERS_CALLS:
                continue
            seen.add(name)
            seen.add((name, text.strip()))
            if name not in files and (name, text.strip()) not in texts:
                yield "not marked for translation: %s:%d: %r" % (name, line, text)
    for entry in sorted(files - seen, key=str) + sorted(texts - seen, key=str):
        yield "listed as English but not in the sources: %s" % (entry,)


def main():
    if len(sys.argv) < 5:
        print(__doc__)
        return 1
    lupdate, sources, listing, catalogues = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    marked = marked_texts(lupdate, sources)
    failed = False
    for catalogue in catalogues:
        for fault in faults(catalogue, marked):
            print("%s: %s" % (Path(catalogue).name, fault))
            failed = True
    for fault in unmarked_faults(sources, listing):
        print(fault)
        failed = True
    print("%d texts, %d catalogues checked" % (len(marked), len(catalogues)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
