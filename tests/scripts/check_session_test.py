#!/usr/bin/env python3
"""The session checker on a stand-in binary: every kind of check passes when it holds and fails when not."""
import os
import stat
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import check_session  # noqa: E402

# Plays a script the way the game does for the checker: `state` prints the data folder's files, `screenshot`
# writes its file (unless the name says "lost"), `fail N` exits with N, `say TEXT` logs TEXT.
FAKE = textwrap.dedent("""\
    #!/usr/bin/env python3
    import json, os, sys
    args = sys.argv[1:]
    data = args[args.index("--data-dir") + 1]
    if "--autoplay" in args:
        n = args[args.index("--autoplay") + 1]
        print(f"{n} of {n} levels won")
        sys.exit(0)
    script = args[args.index("--script") + 1]
    for n, line in enumerate(open(script)):
        w = line.split()
        if not w or w[0] == "#":
            continue
        if w[0] == "state":
            files = {f: open(os.path.join(data, f)).read() for f in sorted(os.listdir(data))}
            print(json.dumps({"scene": "Fake", "line": n, "files": files, "flags": args, "list": [3, 5, 8]}))
        elif w[0] == "screenshot" and "lost" not in w[1]:
            open(w[1], "w").write("png")
        elif w[0] == "fail":
            sys.exit(int(w[1]))
        elif w[0] == "say":
            print(" ".join(w[1:]), file=sys.stderr)
        elif w[0] == "write":
            open(os.path.join(data, w[1]), "w").write(" ".join(w[2:]))
    """)


class CheckSession(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        self.binary = os.path.join(self.work.name, "fake")
        with open(self.binary, "w") as f:
            f.write(FAKE)
        os.chmod(self.binary, stat.S_IRWXU)

    def tearDown(self):
        self.work.cleanup()

    def check(self, *scripts, extra=()):
        paths = []
        for i, text in enumerate(scripts):
            paths.append(os.path.join(self.work.name, f"s{i}.txt"))
            with open(paths[-1], "w") as f:
                f.write(textwrap.dedent(text))
        return check_session.check(self.binary, paths, os.path.join(self.work.name, "shots"), extra)

    def test_each_check_passes_when_it_holds_and_fails_when_not(self):
        cases = [
            ("state\n# expect {\"line\": 0}\n", None),
            ("state\n# expect {\"line\": 1}\n", "does not match"),
            ("state\nstate\n# expect {}\n", "2 state lines, 1 expected"),
            ("# expect {}\n", "0 state lines, 1 expected"),
            ("fail 2\n", "exit code 2, expected 0"),
            ("# exit 2\nfail 2\n", None),
            ("# exit 2\n", "exit code 0, expected 2"),
            ("# log all is well\nsay all is well\n", None),
            ("# log all is well\nsay all is lost\n", "never says"),
            ("# file save.dat {\"Level\": 3}\nstate\n# expect {\"files\": {\"save.dat\": \"{\\\"Level\\\": 3}\"}}\n",
             None),
            ("# flags --window 9x9\nstate\n# expect {\"flags\": [\"contains\", \"9x9\"]}\n", None),
            ("# saved out.json {\"a\": 1}\nwrite out.json {\"a\": 1, \"b\": 2}\n", None),
            ("# saved out.json {\"a\": 2}\nwrite out.json {\"a\": 1}\n", "out.json does not match"),
            ("screenshot here.png\n", None),
            ("screenshot lost.png\n", "no screenshot lost.png"),
            ("# autoplay 2\nstate\n# expect {}\n", None),
        ]
        for script, failure in cases:
            with self.subTest(script=script):
                result = self.check(script)
                if failure is None:
                    self.assertIsNone(result)
                else:
                    self.assertIsNotNone(result)
                    self.assertIn(failure, result)

    def test_files_and_kept_states_carry_over_to_the_next_script(self):
        first = "# file a.json {\"n\": 1}\nstate\n# expect before {}\n"
        second = "# patch a.json {\"m\": 2}\nstate\n# expect {\"files\": {\"a.json\": [\"prefix\", \"{\"]}, " \
                 "\"line\": [\"plus\", \"@before/line\", 1]}\n"
        self.assertIsNone(self.check(first, "\n" + second))
        self.assertIn("does not match", self.check(first, second))

    def test_flags_after_the_scripts_go_to_every_run(self):
        script = "state\n# expect {\"flags\": [\"contains\", \"--window\", \"1x2\"]}\n"
        self.assertIsNone(self.check(script, script, extra=["--window", "1x2"]))
        self.assertIsNotNone(self.check(script))


class Matching(unittest.TestCase):
    def test_operators(self):
        named = {"kept": {"n": 4, "key": 7, "inventory": {"7": 10}, "list": [1, 2]}}
        state = {"a": 1, "spin": {"pointer": 3, "highlight": 3, "other": 2}}
        cases = [
            ({"a": 1}, {"a": 1, "b": 2}, True),
            ({"a": 1, "c": 3}, {"a": 1}, False),
            ([1, 2], [1, 2, 3], False),
            (["contains", "x", "y"], ["y", "z", "x"], True),
            (["contains", "x"], ["y"], False),
            (["contains", {"id": "A", "n": 2}], [{"id": "A", "n": 1}, {"id": "A", "n": 2}], True),
            (["every", {"c": []}], [{"c": []}, {"c": []}], True),
            (["every", {"c": []}], [{"c": []}, {"c": [1]}], False),
            (["at", 1, 5, -1, 9], [4, 5, 9], True),
            (["at", 3, 5], [4, 5], False),
            (["oneof", "a", "b"], "b", True),
            (["oneof", "a", "b"], "c", False),
            (["between", 1, 3], 3, True),
            (["between", 1, 3], 3.5, False),
            (["between", 1, 3], True, False),
            (["atleast", "@kept/n"], 4, True),
            (["atleast", "@kept/n"], 3, False),
            (["prefix", "00:2"], "00:29", True),
            (["prefix", "00:2"], "00:30", False),
            (["same", "@kept/list"], [1, 2], True),
            (["same", "@kept/list"], [2, 1], False),
            ("@kept/n", 4, True),
            (["plus", "@kept/n", 2], 6, True),
            (["plus", "@kept/missing", 2], 2, True),
            (["plus", "@kept/n", 2], 5, False),
            ({"{@kept/key}": ["plus", "@kept/inventory/{@kept/key}", 5]}, {"7": 15}, True),
            ({"{@kept/key}": ["plus", "@kept/inventory/{@kept/key}", 5]}, {"7": 10}, False),
            ({"pointer": "@./highlight"}, state["spin"], True),
            ({"pointer": "@./other"}, state["spin"], False),
            ({"x": "@/a"}, {"x": 1}, True),
            (["all", ["atleast", 0], ["between", 0, 2]], 1, True),
            (["all", ["atleast", 0], ["between", 0, 2]], 3, False),
            (["modulo", 45, 22.5, 0.01], 67.5, True),
            (["modulo", 45, 22.5, 0.01], 60.0, False),
            (None, None, True),
        ]
        for expected, actual, result in cases:
            with self.subTest(expected=expected, actual=actual):
                self.assertIs(check_session.matches(expected, actual, check_session.Context(named, state)), result)

    def test_a_reference_to_an_unknown_state_is_a_mismatch(self):
        with self.assertRaises(check_session.Mismatch):
            check_session.matches(["same", "@nowhere/n"], 1, check_session.Context({}, {}))


if __name__ == "__main__":
    unittest.main()
