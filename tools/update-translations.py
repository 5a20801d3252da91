#!/usr/bin/env python3
"""Refreshes translations/*.ts from the sources with lupdate, then fills translations.

English.ts takes its texts from the tab-separated files given on the command line
(context<TAB>Chinese source<TAB>English, with \\n and \\t for a line break and a tab); Chinese.ts shows every source text as it stands.
Prints the English entries still missing."""
import subprocess
import sys
import os
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SOURCES = ["image", "shell", "link", "channels", "zones", "settings", "options", "signalling", "aprs",
           "extras", "update", "forms"]
TS = {"English": os.path.join(ROOT, "translations", "English.ts"),
      "Chinese": os.path.join(ROOT, "translations", "Chinese.ts")}
LANG = {"English": "en_US", "Chinese": "zh_CN"}


def lupdate():
    dirs = [os.path.join(ROOT, d) for d in SOURCES if os.path.isdir(os.path.join(ROOT, d))]
    for name, path in TS.items():
        subprocess.run(["lupdate", "-silent", "-no-obsolete", "-locations", "none", "-target-language",
                        LANG[name]] + dirs + ["-ts", path], check=True)


def read_glossary(files):
    glossary = {}
    for path in files:
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line.strip():
                    continue
                parts = line.split("\t")
                if len(parts) != 3:
                    print("skipped line in %s: %r" % (path, line), file=sys.stderr)
                    continue
                context, source, english = (p.replace("\\n", "\n").replace("\\t", "\t") for p in parts)
                glossary[(context, source)] = english
    return glossary


def fill(path, translate):
    tree = ET.parse(path)
    missing = []
    for context in tree.getroot().iter("context"):
        cname = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            text = translate(cname, source, translation)
            if text is None:
                missing.append((cname, source))
                continue
            translation.text = text
            translation.attrib.pop("type", None)
    tree.write(path, encoding="utf-8", xml_declaration=True)
    with open(path, encoding="utf-8") as f:
        body = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(body.replace("<?xml version='1.0' encoding='utf-8'?>", '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>', 1))
    return missing


def finished_translations(path):
    """Source text -> English, from every finished entry of the English file as it stands."""
    known = {}
    for message in ET.parse(path).getroot().iter("message"):
        translation = message.find("translation")
        if translation is not None and translation.text and translation.get("type") != "unfinished":
            known.setdefault(message.findtext("source"), translation.text)
    return known


def main():
    glossary = read_glossary(sys.argv[1:])
    lupdate()
    # A text another class already has in English takes the same English, whatever order the
    # translation files were merged in.
    same_text = finished_translations(TS["English"])
    for (context, source), english_text in glossary.items():
        same_text.setdefault(source, english_text)

    def english(context, source, translation):
        if (context, source) in glossary:
            return glossary[(context, source)]
        if translation.text and translation.get("type") != "unfinished":
            return translation.text
        if source in same_text:
            return same_text[source]
        if translation.text and translation.get("type") == "unfinished":
            return translation.text
        if not any(ord(c) > 127 for c in source):
            return source  # already English (model names, codes)
        return None

    missing = fill(TS["English"], english)
    fill(TS["Chinese"], lambda context, source, translation: source)
    for context, source in missing:
        print("missing English: %s\t%s" % (context, source))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
