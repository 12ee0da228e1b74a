"""What the web game's module is made of: code bytes by library or namespace, in the first
download and in the deferred part, and the data the module carries.

    python3 bench/wasm_parts.py WHOLE.wasm SPLIT.log LIBRARY.a...

WHOLE.wasm is the link's whole module with its function names (starsums.wasm.orig), SPLIT.log
what `wasm-split -v` printed while cutting it (the functions it kept in the first part), and
the libraries' archives tell which library each C function comes from (through emnm)."""
import collections
import gzip
import re
import subprocess
import sys


def leb(b, i):
    r = s = 0
    while True:
        x = b[i]
        i += 1
        r |= (x & 0x7F) << s
        s += 7
        if x < 0x80:
            return r, i


def functions(path):
    """(code bytes, name) of each function the module defines, and its data section."""
    data = open(path, "rb").read()
    i, imported, sizes, names, segments = 8, 0, [], {}, b""
    while i < len(data):
        sid = data[i]
        size, i = leb(data, i + 1)
        b = data[i : i + size]
        i += size
        if sid == 2:  # imports: only functions count towards the function indices
            n, j = leb(b, 0)
            for _ in range(n):
                for _ in range(2):
                    length, j = leb(b, j)
                    j += length
                kind = b[j]
                j += 1
                if kind == 0:
                    _, j = leb(b, j)
                    imported += 1
                elif kind in (1, 2):
                    if kind == 1:
                        j += 1
                    flags, j = leb(b, j)
                    _, j = leb(b, j)
                    if flags & 1:
                        _, j = leb(b, j)
                elif kind == 3:
                    j += 2
        elif sid == 10:
            n, j = leb(b, 0)
            for _ in range(n):
                length, j = leb(b, j)
                sizes.append(length)
                j += length
        elif sid == 11:
            segments = b
        elif sid == 0:
            length, j = leb(b, 0)
            if b[j : j + length] != b"name":
                continue
            j += length
            while j < len(b):
                kind = b[j]
                size, j = leb(b, j + 1)
                end = j + size
                if kind == 1:
                    n, j = leb(b, j)
                    for _ in range(n):
                        index, j = leb(b, j)
                        length, j = leb(b, j)
                        names[index] = b[j : j + length].decode("utf8", "replace")
                        j += length
                j = end
    return [(s, names.get(imported + k, "")) for k, s in enumerate(sizes)], segments


def kept(log):
    line = next(l for l in open(log) if l.startswith("Keeping functions: "))
    unescape = lambda s: re.sub(r"\\([0-9a-f]{2})", lambda m: chr(int(m.group(1), 16)), s)
    return {unescape(n) for n in line[len("Keeping functions: ") :].rstrip("\n").split(", ")}


def libraries(archives):
    owner = {}
    for archive in archives:
        name = re.sub(r"^lib|\.a$", "", archive.rsplit("/", 1)[-1])
        listing = subprocess.run(["emnm", "--defined-only", archive], capture_output=True, text=True).stdout
        for line in listing.splitlines():
            parts = line.split()
            if len(parts) >= 3 and parts[1] in "TtWw":
                owner.setdefault(parts[2], name)
    return owner


def part(name, owner):
    if name in owner:
        return owner[name]
    if name.startswith("std::") or name.startswith("void std::"):
        return "libc++"
    m = re.match(r"^(?:non-virtual thunk to |virtual thunk to )?(?:[\w:<>]+ )?([A-Za-z_]\w*)::", name)
    if m:
        space = m.group(1)
        if space == "std":
            return "libc++"
        if space.startswith("hb_") or space in ("OT", "AAT", "CFF"):
            return "harfbuzz"
        return space + "::"
    return "libc, runtime"


def main():
    funcs, segments = functions(sys.argv[1])
    first = kept(sys.argv[2])
    owner = libraries(sys.argv[3:])
    sums = collections.defaultdict(lambda: [0, 0])
    for size, name in funcs:
        sums[part(name, owner)][0 if name in first else 1] += size
    print("code bytes (uncompressed) by library or namespace, first download / deferred:")
    total = [0, 0]
    for name, (a, b) in sorted(sums.items(), key=lambda kv: -sum(kv[1]))[:18]:
        print("  %-22s %9d %9d" % (name, a, b))
    for a, b in sums.values():
        total[0] += a
        total[1] += b
    print("  %-22s %9d %9d" % ("all code", total[0], total[1]))
    print("  %-22s %9d bytes, %d gzip (texts, tables, artwork; all in the first download)"
          % ("data", len(segments), len(gzip.compress(segments, 9))))


main()
