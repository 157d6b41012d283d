#!/usr/bin/python3
"""Keeps the Qt Linguist files translations/velmora_LANG.ts in step with the program's texts.

The texts come from the program `text_catalogue` (tools/text_catalogue.cpp), which prints every
text of the string tables, menus, dialog templates, unit tables and the program's own reference
tables with its group (the file's context) and, for a dialog's controls, the dialog (the
message's disambiguation, so that "Height:" may read differently in two dialogs). In each .ts file a text the file lacks is added unfinished, a text the
program no longer has is marked obsolete (its translation kept, should it come back), and the
rest keep their translations; the file is then written in the program's order, as Qt Linguist
writes it.

  update_translations.py CATALOGUE               update every translations/velmora_*.ts
  update_translations.py CATALOGUE --add fr      start translations/velmora_fr.ts
  update_translations.py CATALOGUE --check       change nothing; fail when a file is out of
                                                  step or a translation unfinished or unsound

CATALOGUE is the text_catalogue program. Run with Debian's /usr/bin/python3.
"""

import argparse
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

TRANSLATIONS = pathlib.Path(__file__).resolve().parent.parent / "translations"
UPDATE_COMMAND = "cmake --build build --target update_translations"

# printf directives, which the core fills with numbers.
DIRECTIVE = re.compile(r"%[-+ #0]*[0-9]*(?:\.[0-9]+)?[diouxXeEfgGs]")


def unescape(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def read_catalogue(program):
    """{group: {(english, place): [where, ...]}} in the program's order."""
    output = subprocess.run([program], check=True, capture_output=True).stdout.decode("utf-8")
    groups = {}
    for line in output.splitlines():
        group, place, where, text = line.split("\t")
        places = groups.setdefault(group, {}).setdefault((unescape(text), place), [])
        if where not in places:
            places.append(where)
    return groups


class Message:
    def __init__(self, key, translation="", kind="unfinished", note=""):
        self.source, self.place = key
        self.translation = translation
        self.kind = kind  # "" for finished, "unfinished" or "obsolete"
        self.note = note  # the translator's own comment
        self.where = []


def read_ts(path):
    """(language, {group: {(source, place): Message}}) in the file's order."""
    root = ElementTree.parse(path).getroot()
    contexts = {}
    for context in root.iter("context"):
        messages = contexts.setdefault(context.findtext("name", ""), {})
        for element in context.iter("message"):
            translation = element.find("translation")
            message = Message(
                (element.findtext("source", ""), element.findtext("comment", "")),
                (translation.text or "") if translation is not None else "",
                translation.get("type", "") if translation is not None else "unfinished",
                element.findtext("translatorcomment", ""),
            )
            if message.kind == "vanished":
                message.kind = "obsolete"
            messages[(message.source, message.place)] = message
    return root.get("language", ""), contexts


def merge(catalogue, contexts):
    """The file's messages brought in step with the catalogue, in the catalogue's order."""
    merged = {}
    for group, texts in catalogue.items():
        old = contexts.get(group, {})
        messages = merged.setdefault(group, {})
        for key, where in texts.items():
            message = old.get(key) or Message(key)
            if message.kind == "obsolete":  # back again: to be looked at before it counts
                message.kind = "unfinished"
            message.where = where
            messages[key] = message
    for group, old in contexts.items():
        messages = merged.setdefault(group, {})
        for key, message in old.items():
            if key in messages or not message.translation:
                continue
            message.kind = "obsolete"
            message.where = []
            messages[key] = message
    return {group: messages for group, messages in merged.items() if messages}


def protect(text):
    """Text as Qt Linguist writes it into a .ts file."""
    out = []
    for c in text:
        entity = {'"': "&quot;", "&": "&amp;", ">": "&gt;", "<": "&lt;", "'": "&apos;"}.get(c)
        if entity:
            out.append(entity)
        elif (ord(c) < 0x20 or (ord(c) > 0x7F and c.isspace())) and c not in "\n\t":
            out.append("&#x%x;" % ord(c))
        else:
            out.append(c)
    return "".join(out)


def write_ts(language, contexts):
    lines = [
        '<?xml version="1.0" encoding="utf-8"?>',
        "<!DOCTYPE TS>",
        '<TS version="2.1" language="%s" sourcelanguage="en">' % language,
    ]
    for group, messages in contexts.items():
        lines += ["<context>", "    <name>%s</name>" % protect(group)]
        for message in messages.values():
            lines += ["    <message>", "        <source>%s</source>" % protect(message.source)]
            if message.place:
                lines.append("        <comment>%s</comment>" % protect(message.place))
            if message.where and message.where != [message.place]:
                lines.append("        <extracomment>%s</extracomment>" % protect(
                    "; ".join(message.where)))
            if message.note:
                lines.append("        <translatorcomment>%s</translatorcomment>" % protect(
                    message.note))
            kind = ' type="%s"' % message.kind if message.kind else ""
            lines += ["        <translation%s>%s</translation>" % (kind, protect(message.translation)),
                      "    </message>"]
        lines.append("</context>")
    lines.append("</TS>")
    return "\n".join(lines) + "\n"


def edges(text):
    """What a translation must keep of its source: directives, line breaks, outer blanks."""
    return (DIRECTIVE.findall(text), text.count("\n"), text[:len(text) - len(text.lstrip(" "))],
            text[len(text.rstrip(" ")):])


def problems(name, contexts):
    found = []
    for group, messages in contexts.items():
        for message in messages.values():
            if message.kind == "obsolete":
                continue
            what = "%s: %s %r" % (name, group, message.source)
            if message.kind == "unfinished" or not message.translation:
                found.append(what + " is unfinished")
            elif edges(message.translation) != edges(message.source):
                found.append(what + ": the translation %r must keep its directives, line "
                             "breaks and outer blanks" % message.translation)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("catalogue", help="the text_catalogue program")
    parser.add_argument("--check", action="store_true", help="change nothing, report")
    parser.add_argument("--add", metavar="LANG", help="start the file of language LANG")
    args = parser.parse_args()

    catalogue = read_catalogue(args.catalogue)
    if args.add:
        if not re.fullmatch(r"[a-z]{2,3}(_[A-Z]{2})?", args.add):
            sys.exit("update_translations: %r is not a language such as fr or pt_BR" % args.add)
        path = TRANSLATIONS / ("velmora_%s.ts" % args.add)
        if path.exists():
            sys.exit("update_translations: %s exists already" % path)
        path.write_text(write_ts(args.add, merge(catalogue, {})), encoding="utf-8")
        print("update_translations: started %s" % path)
        return 0

    failures = []
    for path in sorted(TRANSLATIONS.glob("velmora_*.ts")):
        language, contexts = read_ts(path)
        merged = merge(catalogue, contexts)
        text = write_ts(language, merged)
        in_step = path.read_text(encoding="utf-8") == text
        if args.check:
            if not in_step:
                failures.append("%s: not in step with the program's texts; run %s" %
                                (path.name, UPDATE_COMMAND))
            failures += problems(path.name, merged)
        elif not in_step:
            path.write_text(text, encoding="utf-8")
            unfinished = sum(m.kind == "unfinished" for ms in merged.values() for m in ms.values())
            print("update_translations: updated %s (%d unfinished)" % (path.name, unfinished))
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
