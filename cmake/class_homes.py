#!/usr/bin/env python3
"""Refuses a library that defines a member of a class another library declares.

A class belongs to the library whose folders hold the header (or source) that declares it. When a
library defines a member of a class that belongs only to other libraries, the class's users link
against code they never named: a hidden loop between the libraries.

Input: a manifest, one library a line: "<library>\t<source>;<source>;...". A library's folders are
the folders of its sources; the headers in them declare its classes. Prints every offending
definition and exits 1 when there is one.
"""
import os
import re
import sys

CLASS_RE = re.compile(r"\b(class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(?:alignas\s*\([^)]*\)\s*)?(\w+)"
                      r"\s*(?:final\s*)?(?::[^;{()]*)?\{")
QUALIFIED_TAIL_RE = re.compile(r"((?:\w+(?:<[^<>]*>)?::)+)(~?\w+|operator\b.*)$")


def strip_comments_and_literals(text):
    """Blanks comments, string and character literals, keeping line structure."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            k = text.find("(", i + 2)
            delimiter = text[i + 2:k]
            end = text.find(")" + delimiter + '"', k)
            end = n if end < 0 else end + len(delimiter) + 2
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def declared_classes(text):
    names = set()
    for match in CLASS_RE.finditer(text):
        before = text[max(0, match.start() - 6):match.start()]
        if re.search(r"\benum\s*$", before):
            continue
        names.add(match.group(2))
    return names


def top_level_definitions(text):
    """Yields (line, class, member) for each member defined outside any class or function body."""
    stack = []  # True for a namespace (or extern "C") block, False for any other block
    statement_start = 0
    line = 1
    for i, c in enumerate(text):
        if c == "\n":
            line += 1
        if c not in "{};":
            continue
        statement = text[statement_start:i]
        at_top = all(stack)
        if c == "{":
            is_namespace = bool(re.search(r"\bnamespace\b[\w:\s]*$|\bextern\s*\"\"\s*$", statement))
            if at_top and not is_namespace:
                yield from _definition_in(statement, line)
            stack.append(is_namespace)
        elif c == ";" and at_top:
            yield from _definition_in(statement, line)
        elif c == "}" and stack:
            stack.pop()
        statement_start = i + 1


def _definition_in(statement, line):
    head = re.split(r"[(={]", statement, maxsplit=1)[0].strip()
    head = re.sub(r"\s*::\s*", "::", head)
    match = QUALIFIED_TAIL_RE.search(head)
    if not match:
        return
    qualifiers = [re.sub(r"<.*>", "", part) for part in match.group(1).split("::") if part]
    if re.match(r"\b(using|typedef|friend|return)\b", head) or head.startswith("#"):
        return
    yield line, qualifiers[-1], match.group(2).strip()


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return strip_comments_and_literals(f.read())


def main(manifest_path):
    libraries = {}
    with open(manifest_path, encoding="utf-8") as f:
        for row in f:
            row = row.rstrip("\n")
            if not row:
                continue
            library, _, sources = row.partition("\t")
            libraries[library] = [s for s in sources.split(";") if s.endswith((".cpp", ".cc", ".c"))]

    declarers = {}  # class name -> libraries declaring it
    for library, sources in libraries.items():
        folders = {os.path.dirname(s) for s in sources}
        files = list(sources)
        for folder in folders:
            files += [os.path.join(folder, name) for name in sorted(os.listdir(folder))
                      if name.endswith((".h", ".hpp"))]
        for path in files:
            for name in declared_classes(read(path)):
                declarers.setdefault(name, set()).add(library)

    faults = []
    for library, sources in sorted(libraries.items()):
        for path in sources:
            for line, owner, member in top_level_definitions(read(path)):
                homes = declarers.get(owner)
                if homes and library not in homes:
                    faults.append(f"{path}:{line}: {library} defines {owner}::{member}, a member of a class "
                                  f"declared in {', '.join(sorted(homes))}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
