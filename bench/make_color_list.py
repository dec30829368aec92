#!/usr/bin/env python3
"""Writes a generated colour list for measuring the program on large lists.

    bench/make_color_list.py FILE ENTRIES [--name-length N] [--long-line BYTES] [--lf]

Each entry is "<name>,<red> <green> <blue>" with a name of about N bytes
(default 12: "Colour 123456" for a list of 25.6 bytes a line on average at
1,000,000 entries), every twentieth name quoted with a comma in it.
--long-line puts one entry with a name of BYTES bytes second in the list.
Lines end in CR LF, or LF with --lf. The same arguments give the same bytes.
"""
import argparse
import sys


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("file")
    parser.add_argument("entries", type=int)
    parser.add_argument("--name-length", type=int, default=12)
    parser.add_argument("--long-line", type=int, default=0)
    parser.add_argument("--lf", action="store_true")
    args = parser.parse_args()
    end = b"\n" if args.lf else b"\r\n"
    with open(args.file, "wb", buffering=1 << 20) as out:
        for i in range(args.entries):
            name = "Colour %d" % i
            if len(name) < args.name_length:
                name += " " + "x" * (args.name_length - len(name) - 1)
            if i % 20 == 19:
                name = '"%s, shade"' % name
            value = "%d %d %d" % (i % 256, (i // 256) % 256, (i * 7) % 256)
            out.write(name.encode() + b"," + value.encode() + end)
            if i == 0 and args.long_line:
                out.write(b"Long " + b"y" * args.long_line + b",10 20 30" + end)
    return 0


if __name__ == "__main__":
    sys.exit(main())
