#!/usr/bin/env python3
"""scripts/web/serve on a small site: the compressed copy the request accepts, cache headers, ETags,
no way out of the site folder, and 127.0.0.1 unless asked for every interface."""
import gzip
import http.client
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

SERVE = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "web" / "serve"
BODY = b"console.log('parapet');\n" * 200


class Server:
    def __init__(self, root, env=None):
        self.proc = subprocess.Popen([sys.executable, str(SERVE), "--root", str(root), "--port", "0", "--quiet"],
                                     stdout=subprocess.PIPE, text=True, env=env)
        line = self.proc.stdout.readline()
        self.line = line
        self.port = int(line.split("http://127.0.0.1:")[1].split("/")[0])

    def get(self, path, headers=None, method="GET"):
        c = http.client.HTTPConnection("127.0.0.1", self.port, timeout=5)
        c.request(method, path, headers=headers or {})
        r = c.getresponse()
        body = r.read()
        c.close()
        return r, body

    def stop(self):
        self.proc.terminate()
        self.proc.wait(5)
        self.proc.stdout.close()


def lan_address():
    import socket
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        try:
            s.connect(("192.0.2.1", 9))
            return s.getsockname()[0]
        except OSError:
            return None


def reachable(address, port):
    import socket
    try:
        socket.create_connection((address, port), timeout=2).close()
        return True
    except OSError:
        return False


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        root = pathlib.Path(cls.tmp.name) / "site"
        root.mkdir()
        (root / "index.html").write_text("<!doctype html><title>x</title>\n")
        (root / "page.js").write_bytes(BODY)
        (root / "page.js.gz").write_bytes(gzip.compress(BODY))
        (root / "page.js.br").write_bytes(b"brotli stand-in")
        (root / "only-gzip.wasm").write_bytes(BODY)
        (root / "only-gzip.wasm.gz").write_bytes(gzip.compress(BODY))
        (pathlib.Path(cls.tmp.name) / "secret.txt").write_text("outside\n")
        cls.server = Server(root)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.tmp.cleanup()

    def test_picks_the_copy_the_request_accepts(self):
        cases = [  # Accept-Encoding, path, expected coding, expected body
            ("gzip, deflate, br", "/page.js", "br", b"brotli stand-in"),
            ("gzip, deflate", "/page.js", "gzip", gzip.compress(BODY)),
            ("br;q=0, gzip", "/page.js", "gzip", gzip.compress(BODY)),
            ("", "/page.js", None, BODY),
            ("identity", "/page.js", None, BODY),
            ("br, gzip", "/only-gzip.wasm", "gzip", gzip.compress(BODY)),
            ("br", "/only-gzip.wasm", None, BODY),
        ]
        for accept, path, coding, body in cases:
            with self.subTest(accept=accept, path=path):
                r, got = self.server.get(path, {"Accept-Encoding": accept} if accept else {})
                self.assertEqual(r.status, 200)
                self.assertEqual(r.getheader("Content-Encoding"), coding)
                self.assertEqual(r.getheader("Vary"), "Accept-Encoding")
                self.assertEqual(int(r.getheader("Content-Length")), len(body))
                if coding == "gzip":
                    self.assertEqual(gzip.decompress(got), BODY)
                else:
                    self.assertEqual(got, body)

    def test_types_and_cache_headers(self):
        r, _ = self.server.get("/only-gzip.wasm?v=abc", {"Accept-Encoding": "gzip"})
        self.assertEqual(r.getheader("Content-Type"), "application/wasm")
        self.assertIn("immutable", r.getheader("Cache-Control"))
        r, _ = self.server.get("/page.js")
        self.assertEqual(r.getheader("Cache-Control"), "no-cache")
        self.assertTrue(r.getheader("Content-Type").startswith("text/javascript"))
        r, body = self.server.get("/")
        self.assertEqual(r.status, 200)
        self.assertIn(b"<title>", body)

    def test_etag_answers_not_modified_per_coding(self):
        r, _ = self.server.get("/page.js", {"Accept-Encoding": "gzip"})
        etag = r.getheader("ETag")
        r2, body = self.server.get("/page.js", {"Accept-Encoding": "gzip", "If-None-Match": etag})
        self.assertEqual((r2.status, body), (304, b""))
        # The same tag does not stand for another coding's bytes.
        r3, _ = self.server.get("/page.js", {"Accept-Encoding": "br", "If-None-Match": etag})
        self.assertEqual(r3.status, 200)

    def test_head_and_missing_files(self):
        r, body = self.server.get("/page.js", {"Accept-Encoding": "gzip"}, method="HEAD")
        self.assertEqual((r.status, body), (200, b""))
        self.assertEqual(int(r.getheader("Content-Length")), len(gzip.compress(BODY)))
        for path in ["/nothing.js", "/page.js.gz", "/../secret.txt", "/%2e%2e/secret.txt"]:
            with self.subTest(path=path):
                self.assertEqual(self.server.get(path)[0].status, 404)

    def test_binds_loopback_unless_asked(self):
        lan = lan_address()
        if not lan or lan.startswith("127."):
            self.skipTest("no address but loopback on this machine")
        self.assertTrue(reachable("127.0.0.1", self.server.port))
        self.assertFalse(reachable(lan, self.server.port))
        other = Server(pathlib.Path(self.tmp.name) / "site", dict(os.environ, HOST="0.0.0.0"))
        try:
            self.assertTrue(reachable(lan, other.port))
            self.assertIn("same network", other.line)
        finally:
            other.stop()


if __name__ == "__main__":
    unittest.main()
