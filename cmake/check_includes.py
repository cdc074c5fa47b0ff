#!/usr/bin/env python3
"""Fails when a file includes a header of a module that its target does not link.

Usage: check_includes.py <module-graph.txt> <source root>

The graph file (written by CMake) has one line per module: its target, its
folder, then what it links. A module's files (its folder, less the folders of
modules nested in it) and its tests (tests/<target>/) may include headers of
the module itself and of every module it reaches through its links. Tests may
also include tests/support/. Includes in angle brackets are outside libraries
and are not checked here.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = ('.h', '.hpp', '.cpp', '.inc')


def load_graph(path):
    modules = {}
    for line in open(path, encoding='utf-8'):
        parts = line.split()
        if len(parts) >= 2:
            modules[parts[0]] = {'dir': parts[1], 'links': parts[2:]}
    for info in modules.values():
        info['links'] = [l for l in info['links'] if l in modules]
    return modules


def reach(modules, name, memo):
    if name not in memo:
        seen = {name}
        for link in modules[name]['links']:
            seen |= reach(modules, link, memo)
        memo[name] = seen
    return memo[name]


def owner_of(modules, path):
    """The module whose folder holds `path` (the deepest such folder)."""
    best = None
    for name, info in modules.items():
        d = info['dir'] + '/'
        if path.startswith(d) and (best is None or len(d) > len(modules[best]['dir']) + 1):
            best = name
    return best


def files_under(root, folder):
    top = os.path.join(root, folder)
    for base, _, names in os.walk(top):
        for n in sorted(names):
            if n.endswith(SOURCES):
                yield os.path.relpath(os.path.join(base, n), root).replace(os.sep, '/')


def main():
    graph, root = sys.argv[1], sys.argv[2]
    modules = load_graph(graph)
    memo = {}
    faults = []
    checked = 0
    for name, info in modules.items():
        allowed = reach(modules, name, memo)
        own = [f for f in files_under(root, info['dir']) if owner_of(modules, f) == name]
        tests = list(files_under(root, 'tests/' + name))
        for rel in own + tests:
            is_test = rel.startswith('tests/')
            with open(os.path.join(root, rel), encoding='utf-8', errors='replace') as f:
                for lineno, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    inc = m.group(1)
                    checked += 1
                    if os.path.exists(os.path.join(root, os.path.dirname(rel), inc)) and '/' not in inc:
                        continue  # beside the including file
                    if inc.startswith('tests/'):
                        ok = is_test and (inc.startswith('tests/support/') or inc.startswith('tests/' + name + '/'))
                        if not ok:
                            faults.append(f'{rel}:{lineno}: includes "{inc}", test code of another module')
                        continue
                    target = owner_of(modules, inc)
                    if target is None or target in allowed:
                        continue
                    faults.append(f'{rel}:{lineno}: includes "{inc}" of module {target}, '
                                  f'which {name} does not link')
    for fault in faults:
        print(fault)
    print(f'{checked} includes checked in {len(modules)} modules, {len(faults)} outside the links')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
