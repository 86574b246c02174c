#!/usr/bin/python3
"""Runs clang-tidy over the named sources, skipping each one whose result is known.

A translation unit that passed once is not checked again while everything that
could change the result is the same: its preprocessed text with comments (so the
source, every header it includes and every NOLINT comment), the compile command's
flags, the .clang-tidy file and the clang-tidy version. Those go into one hash;
a clean result is kept under that hash in the user's cache folder. Findings are
never kept, so a file with findings is checked on every run.

Usage: tools/tidy_cached.py BUILD-DIR FILE...
Prints the findings and exits 1 when there are any.
"""

import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys


def cache_folder():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "zantle", "tidy")


def preprocess_command(entry):
    """The compile command turned into one that writes the preprocessed text."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg == "-o":
            skip = True
            continue
        if arg == "-c":
            continue
        out.append(arg)
    return out + ["-E", "-C", "-o", "-"]


def unit_key(entry, root, fixed):
    result = subprocess.run(preprocess_command(entry), cwd=entry["directory"],
                            capture_output=True, check=False)
    if result.returncode != 0:
        return None  # let clang-tidy report what is wrong
    digest = hashlib.sha256()
    digest.update(fixed)
    # The same sources in another clone give the same key.
    digest.update(result.stdout.replace(root.encode(), b"@ROOT@"))
    digest.update(entry["file"].replace(root, "@ROOT@").encode())
    return digest.hexdigest()


def main():
    if len(sys.argv) < 3:
        print("usage: tidy_cached.py BUILD-DIR FILE...", file=sys.stderr)
        return 2
    build = os.path.abspath(sys.argv[1])
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = {os.path.abspath(e["file"]): e for e in json.load(f)}
    version = subprocess.run(["clang-tidy", "--version"], capture_output=True,
                             check=True).stdout
    with open(os.path.join(root, ".clang-tidy"), "rb") as f:
        fixed = version + f.read()

    cache = cache_folder()
    os.makedirs(cache, exist_ok=True)
    files = [os.path.abspath(p) for p in sys.argv[2:]]
    missing = [p for p in files if p not in entries]
    if missing:
        print("tidy: not in the compile commands: " + " ".join(missing), file=sys.stderr)
        return 2

    def check(path):
        key = unit_key(entries[path], root, fixed)
        if key and os.path.exists(os.path.join(cache, key)):
            return path, True, ""
        result = subprocess.run(["clang-tidy", "-p", build, "--quiet", path],
                                capture_output=True, text=True, check=False)
        text = result.stdout + result.stderr
        clean = not any(("warning: " in line or "error: " in line)
                        for line in text.splitlines())
        if clean and key:
            with open(os.path.join(cache, key), "w", encoding="utf-8") as f:
                f.write(os.path.relpath(path, root) + "\n")
        return path, False, "" if clean else text

    jobs = os.cpu_count() or 2
    failed = 0
    reused = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for path, cached, findings in pool.map(check, files):
            reused += cached
            if findings:
                failed += 1
                print(findings, file=sys.stderr)
    print(f"tidy: {len(files)} files, {reused} unchanged since a clean check, "
          f"{len(files) - reused} checked")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
