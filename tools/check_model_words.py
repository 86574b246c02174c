#!/usr/bin/python3
"""Fails when a model folder holds a string literal with Japanese text in it.

The model levels name what happened (a phrase and its values); only wording/
turns a phrase into the text the user reads. A Japanese sentence in a string
literal of a model source is a text that escaped that one place. Comments may
quote the program's texts: only string literals (and character literals) in code
are looked at.

Japanese here is kana, kanji and the fullwidth forms and punctuation
(U+3000-U+30FF, U+3400-U+4DBF, U+4E00-U+9FFF, U+FF00-U+FFEF).

Usage: tools/check_model_words.py SOURCE-ROOT FOLDER...
Prints each offending literal as FILE:LINE: TEXT and exits 1 when there is one.
"""

import os
import re
import sys

JAPANESE = re.compile("[\u3000-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff00-\uffef]")
SOURCES = (".h", ".hpp", ".cpp", ".cc")


def literals(text):
    """Yields (line, literal) for each string or character literal outside comments."""
    i, line, n = 0, 1, len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not text[i - 1].isalnum()):
            open_paren = text.find("(", i + 2)
            delimiter = ")" + text[i + 2:open_paren] + '"'
            end = text.find(delimiter, open_paren)
            end = n if end < 0 else end + len(delimiter)
            yield line, text[i:end]
            line += text.count("\n", i, end)
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            yield line, text[i:j + 1]
            i = j + 1
        else:
            i += 1


def check(root, folders):
    found = []
    for folder in folders:
        base = os.path.join(root, folder)
        if not os.path.isdir(base):
            found.append(f"{folder}: no such folder")
            continue
        for where, _, names in sorted(os.walk(base)):
            for name in sorted(names):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(where, name)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                for line, literal in literals(text):
                    if JAPANESE.search(literal):
                        found.append(f"{os.path.relpath(path, root)}:{line}: {literal}")
    return found


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    found = check(argv[1], argv[2:])
    for entry in found:
        print(entry)
    if found:
        print(f"{len(found)} Japanese string literal(s) in the model; word them in wording/.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
