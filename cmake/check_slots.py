#!/usr/bin/env python3
"""Every function slot of a hook table has a fill outside the tests.

A slot that only a test fills skips its step without a word in the
application. A hook table is a struct of a header outside the tests that
hands out its one instance (`static Name& Get()`), wherever it is declared; a
slot is a `std::function<...>` or `LiveSlot<...>` member, and a fill is an
assignment of a callable to that table's slot (`Table::Get().name = [...]`,
`hooks.name = &Type::Method` with `hooks` bound to the table) in a source
file that is not a test's.
Prints every slot without one, as "Table.slot (header)", and fails then.

The waiting list (one "Table.slot" per line, "#" comments) names the slots
still without a player in this tree; they are printed, not failed. A listed
slot that has a fill, or that no table holds any more, fails the check: the
list only shrinks.

usage: check_slots.py SOURCE_DIR [WAITING_LIST]
"""
import pathlib
import re
import sys

SKIP_DIRS = {"tests", "build", "fuzz", ".git", "third_party"}
MEMBER = re.compile(r"(?:std::function|(?:dw::)?LiveSlot)<")


def strip_comments(text):
    """The code without its comments and the contents of its string and
    character literals, so a log line naming a slot is no fill."""
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    literal = re.compile(r"""R"(\w*)\(.*?\)\1"|"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)+'""", re.S)
    return literal.sub('""', text)


def slot_names(declaration):
    """The names a member declaration (from its type to the ';') declares."""
    depth, i = 0, 0
    # Skip the template argument list of the type.
    start = declaration.index("<")
    for i in range(start, len(declaration)):
        c = declaration[i]
        if c in "<(":
            depth += 1
        elif c in ">)":
            depth -= 1
            if depth == 0 and c == ">":
                break
    rest = declaration[i + 1:]
    names = []
    for part in rest.split(","):
        part = part.split("=")[0].split("{")[0].strip()
        if re.fullmatch(r"[A-Za-z_]\w*", part):
            names.append(part)
    return names


def tables(header):
    """(struct name, [slot names]) for each hook table of the header."""
    text = strip_comments(header.read_text(encoding="utf-8"))
    found = []
    for m in re.finditer(r"\bstruct\s+(\w+)\s*\{", text):
        depth, j = 1, m.end()
        while depth and j < len(text):
            depth += {"{": 1, "}": -1}.get(text[j], 0)
            j += 1
        body = text[m.end():j - 1]
        if not re.search(r"\bstatic\s+" + m.group(1) + r"\s*&\s*Get\s*\(", body):
            continue
        slots = []
        for decl in body.split(";"):
            decl = decl.strip()
            if MEMBER.match(decl):
                slots.extend(slot_names(decl))
        if slots:
            found.append((m.group(1), slots))
    return found


def fills(text, table_names):
    """The "Table.slot" names a source text assigns a callable to: a lambda
    ("= ["), a function ("= &Type::Method", "= std::bind(...)") or a callable
    held in a variable ("= keep;"). A value ("= true", "= other.field",
    "= nullptr") is a record's field or a clear, not a fill. An assignment
    counts for a table only through that table, as "Table::Get().slot", or
    through a name the same file binds to "Table::Get()", to a function
    returning it or declares as a "Table&"/"Table*"; so a record's field or
    another table's slot of the same name fills nothing here."""
    callable_rhs = r"(?:\[|&|std::|(?!(?:nullptr|true|false)\b)[A-Za-z_]\w*\s*;)"
    alias = {m.group(1): m.group(2) for m in re.finditer(r"(\w+)\s*=\s*(?:dw::)?(\w+)::Get\(\)\s*;", text)}
    alias.update({m.group(1): m.group(2) for m in re.finditer(
        r"(\w+)\s*\(\s*\)\s*\{\s*return\s+(?:dw::)?(\w+)::Get\(\)\s*;", text)})
    alias.update({m.group(2): m.group(1) for m in re.finditer(r"\b(\w+)\s*[&*]\s*(\w+)\s*[,)=;]", text)
                  if m.group(1) in table_names})
    found = set()
    target = r"(?:(?:dw::)?(\w+)::Get\(\)|(\w+)(?:\s*\(\s*\))?)\s*(?:\.|->)\s*(\w+)\s*=\s*"
    for m in re.finditer(target + callable_rhs, text):
        table = m.group(1) or alias.get(m.group(2))
        if table in table_names:
            found.add(f"{table}.{m.group(3)}")
    return found


def main():
    root = pathlib.Path(sys.argv[1])
    sources = [p for p in root.rglob("*") if p.suffix in (".cpp", ".h")
               and not SKIP_DIRS.intersection(p.relative_to(root).parts)]
    texts = [strip_comments(p.read_text(encoding="utf-8", errors="replace")) for p in sources]
    declared = {}  # "Table.slot" -> its header
    for header in sorted(p for p in sources if p.suffix == ".h"):
        for table, slots in tables(header):
            for slot in slots:
                declared[f"{table}.{slot}"] = header.relative_to(root)
    table_names = {name.split(".")[0] for name in declared}
    assigned = set()
    for text in texts:
        assigned |= fills(text, table_names)
    waiting = set()
    if len(sys.argv) > 2:
        for line in pathlib.Path(sys.argv[2]).read_text(encoding="utf-8").splitlines():
            line = line.split("#")[0].strip()
            if line:
                waiting.add(line)
    missing = {name: header for name, header in declared.items() if name not in assigned}
    failed = False
    for name, header in missing.items():
        print(f"{'waiting' if name in waiting else 'no fill'}: {name} ({header})")
        failed |= name not in waiting
    for name in sorted(waiting - set(missing)):
        print(("listed but filled: " if name in declared else "listed but no such slot: ") + name)
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
