"""Serves a folder on 127.0.0.1 at a free port and writes the port to a file once listening.

Used by the browser test, which waits for that file instead of sleeping. Like a plain host it
sends no validators (no Last-Modified), and it appends the path of every GET to a log file
when one is given, so the test can count what a visit downloads. It compresses what it sends
with gzip for a browser that accepts it, as a real host does."""
import functools
import gzip
import http.server
import io
import os
import sys


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".svg": "image/svg+xml"}

    request_log = None

    def log_message(self, format, *args):
        pass

    def send_header(self, keyword, value):
        if keyword.lower() != "last-modified":
            super().send_header(keyword, value)

    compressed = {}

    def send_head(self):
        path = self.translate_path(self.path)
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(path):
            return super().send_head()
        key = (path, os.stat(path).st_mtime_ns)
        if key not in self.compressed:
            with open(path, "rb") as f:
                self.compressed[key] = gzip.compress(f.read(), 9)
        body = self.compressed[key]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return io.BytesIO(body)

    def do_GET(self):
        if self.request_log:
            with open(self.request_log, "a") as f:
                f.write(self.path.split("?")[0] + "\n")
        super().do_GET()


def main():
    folder, port_file = sys.argv[1], sys.argv[2]
    if len(sys.argv) > 3:
        QuietHandler.request_log = sys.argv[3]
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    tmp = port_file + ".tmp"
    with open(tmp, "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(tmp, port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
