#!/usr/bin/env python3
"""Checks that the committed forms are, byte for byte, what the form scripts in tools/ write.

Each tools/gen-*.py runs from a copy of tools/ in a temporary folder that mirrors the tree's
folders, so nothing in the source tree is written; every file a script writes there is compared
with the one at the same place in the tree. Exits 0 when all match, 1 naming the files that
differ, are missing or could not be written.

    python3 tools/check-forms.py
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def source_folders():
    """The tree's folders, relative to ROOT, leaving out hidden ones and build folders."""
    for folder, subfolders, files in os.walk(ROOT):
        subfolders[:] = sorted(d for d in subfolders if not d.startswith(".") and d != "__pycache__"
                               and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt")))
        yield os.path.relpath(folder, ROOT)


def run_script(script, scratch, folders):
    """Runs script from a copy of tools/ under scratch; returns (what it wrote, relative to the
    tree, or None when it failed, and its error output)."""
    for folder in folders:
        os.makedirs(os.path.join(scratch, folder), exist_ok=True)
    tools = os.path.join(scratch, "tools")
    for source in glob.glob(os.path.join(HERE, "*.py")):
        shutil.copy(source, tools)
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    done = subprocess.run([sys.executable, os.path.join(tools, os.path.basename(script))], cwd=scratch, env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
    if done.returncode != 0:
        return None, done.stderr.strip() or "exit status %d" % done.returncode
    written = []
    for folder, _, files in os.walk(scratch):
        rel = os.path.relpath(folder, scratch)
        if rel == "tools" or rel.startswith("tools" + os.sep):
            continue
        written += [os.path.normpath(os.path.join(rel, f)) for f in files]
    return sorted(written), ""


def first_difference(a, b):
    """The line (from 1) where two texts first differ."""
    for n, (x, y) in enumerate(zip(a.split(b"\n"), b.split(b"\n")), 1):
        if x != y:
            return n
    return min(a.count(b"\n"), b.count(b"\n")) + 1


def main():
    folders = list(source_folders())
    scripts = sorted(glob.glob(os.path.join(HERE, "gen-*.py")))
    faults, checked = [], 0
    for script in scripts:
        name = os.path.relpath(script, ROOT)
        with tempfile.TemporaryDirectory(prefix="check-forms-") as scratch:
            written, error = run_script(script, scratch, folders)
            if written is None:
                faults.append("%s failed: %s" % (name, error))
                continue
            if not written:
                faults.append("%s wrote nothing" % name)
            for rel in written:
                checked += 1
                with open(os.path.join(scratch, rel), "rb") as f:
                    fresh = f.read()
                committed_path = os.path.join(ROOT, rel)
                if not os.path.exists(committed_path):
                    faults.append("%s: written by %s but not in the tree" % (rel, name))
                    continue
                with open(committed_path, "rb") as f:
                    committed = f.read()
                if fresh != committed:
                    faults.append("%s differs from what %s writes (from line %d)"
                                  % (rel, name, first_difference(fresh, committed)))
    if faults:
        print("Generated files out of step with their scripts:")
        for fault in faults:
            print("  " + fault)
        print("Change the script, not the file: run the script (python3 tools/gen-....py) and commit both.")
        return 1
    print("%d files written by %d scripts in tools/ match the tree" % (checked, len(scripts)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
