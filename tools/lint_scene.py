#!/usr/bin/env python3
"""Lints every file of the scene with qmllint and fails on any warning.

The scene reaches native code through the context objects ui_View and ui_Ctl,
and every page and control reads the root's global properties and a few ids
of the root and of the main area by name. Those names live in a context
qmllint cannot see (Qt 6.4's qmllint has no way to be told about context
properties), so an "Unqualified access" to exactly one of them is accepted.
So is one to an id of the same file: this qmllint reports the file's own ids
as out of reach inside a delegate, where they resolve through the file's
context. An unqualified access to any other name, a misspelt property, function or
id, and every other warning fail the run.

    lint_scene.py QMLLINT SCENE_DIR
"""
import json
import os
import re
import subprocess
import sys
import tempfile

CONTEXT_OBJECTS = ("ui_View", "ui_Ctl")

# Members declared directly in the root object of a file: four spaces deep.
ROOT_MEMBER = re.compile(
    r"^    (?:readonly\s+)?(?:property\s+[\w.<>]+|function|signal)\s+(\w+)", re.M)
ANY_ID = re.compile(r"^\s*id:\s*(\w+)\s*$", re.M)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def known_names(scene_dir):
    """The context objects, the root's members and ids, and the main area's ids
    (everything placed in the main area is created in its context)."""
    root = read(os.path.join(scene_dir, "main.qml"))
    main_area = read(os.path.join(scene_dir, "T7", "Main_T7.qml"))
    names = set(CONTEXT_OBJECTS)
    names.update(ROOT_MEMBER.findall(root))
    names.update(ANY_ID.findall(root))
    names.update(ANY_ID.findall(main_area))
    return names


def scene_files(scene_dir):
    files = []
    for folder, _, names in os.walk(scene_dir):
        files += [os.path.join(folder, n) for n in names if n.endswith((".qml", ".js"))]
    return sorted(files)


def source_text(text, offset, length):
    # qmllint counts in UTF-16 code units.
    units = text.encode("utf-16-le")
    return units[2 * offset:2 * (offset + length)].decode("utf-16-le", "replace")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    qmllint, scene_dir = sys.argv[1], os.path.abspath(sys.argv[2])
    names = known_names(scene_dir)
    files = scene_files(scene_dir)
    with tempfile.TemporaryDirectory() as tmp:
        report_path = os.path.join(tmp, "lint.json")
        run = subprocess.run([qmllint, "--json", report_path] + files,
                             cwd=scene_dir, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             universal_newlines=True)
        if not os.path.exists(report_path):
            print(run.stdout)
            print("error: qmllint wrote no report (exit code %d)" % run.returncode)
            return 1
        with open(report_path, encoding="utf-8") as f:
            report = json.load(f)

    failures = []
    accepted = 0
    for entry in report.get("files", []):
        path = entry["filename"]
        text = read(path)
        lines = text.splitlines()
        own_ids = set(ANY_ID.findall(text))
        for w in entry.get("warnings", []):
            if w.get("type") not in ("warning", "critical"):
                continue
            line = w.get("line", 0)
            if w.get("message") == "Unqualified access":
                name = source_text(text, w.get("charOffset", 0), w.get("length", 0))
                if name in names or name in own_ids:
                    accepted += 1
                    continue
            shown = lines[line - 1].strip() if 0 < line <= len(lines) else ""
            failures.append("%s:%d:%d: %s\n    %s" % (os.path.relpath(path, scene_dir), line,
                                                     w.get("column", 0), w.get("message"), shown))

    print("qmllint: %d files, %d accesses to context names accepted, %d warnings"
          % (len(files), accepted, len(failures)))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
