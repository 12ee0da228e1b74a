"""Serves a folder on 127.0.0.1 at a free port and writes the port to a file once listening.

Used by the browser test, which waits for that file instead of sleeping. Like a plain host it
sends no validators (no Last-Modified), and it appends the path of every GET to a log file
when one is given, so the test can count what a visit downloads."""
import functools
import http.server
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
