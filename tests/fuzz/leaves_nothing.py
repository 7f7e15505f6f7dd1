#!/usr/bin/env python3
"""Runs a command with a fresh temporary folder (TMPDIR) and fails when the command leaves anything in it.

Usage: leaves_nothing.py COMMAND [ARG...]
The exit code is the command's, or 1 when it exited 0 but left files or folders behind.
"""
import os
import shutil
import subprocess
import sys
import tempfile


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    scratch = tempfile.mkdtemp(prefix="leaves-nothing-")
    try:
        env = dict(os.environ, TMPDIR=scratch)
        code = subprocess.call(sys.argv[1:], env=env)
        left = sorted(os.listdir(scratch))
        if left:
            print("left in the temporary folder: " + ", ".join(left), file=sys.stderr)
            return code or 1
        return code
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
