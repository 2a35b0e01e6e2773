#!/usr/bin/env python3
"""Packs the game's data folder for the browser, split by resolution, so that a page downloads
only what its profile draws with.

Every file goes into one group: "@2_1" and "@4_2" for the files of those resolutions, "base" for
the low-resolution files that have such a sibling, "common" for everything else (sounds, lanes,
files every resolution shares). Each group becomes one file GROUP.pack, the files laid end to end;
index.json says where each file lies, its size and its SHA-256, so the page can tell a missing or
damaged download from a good one.

usage: pack_data.py DATA_DIR OUT_DIR
"""
import hashlib
import json
import os
import re
import sys

SUFFIX = re.compile(r"@(2_1|4_2)(?=\.[^.]+$)")


def group_of(name, names):
    m = SUFFIX.search(name)
    if m:
        return "@" + m.group(1)
    stem, ext = os.path.splitext(name)
    if stem + "@2_1" + ext in names or stem + "@4_2" + ext in names:
        return "base"
    return "common"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    data, out = sys.argv[1], sys.argv[2]
    names = sorted(n for n in os.listdir(data) if os.path.isfile(os.path.join(data, n)))
    if not names:
        sys.exit("pack_data: no data files in " + data)
    groups = {}
    for n in names:
        groups.setdefault(group_of(n, set(names)), []).append(n)
    os.makedirs(out, exist_ok=True)
    index = {"groups": {}}
    for g, members in sorted(groups.items()):
        blob = bytearray()
        files = []
        for n in members:
            with open(os.path.join(data, n), "rb") as f:
                body = f.read()
            files.append({"name": n, "offset": len(blob), "size": len(body),
                          "sha256": hashlib.sha256(body).hexdigest()})
            blob += body
        pack = g + ".pack"
        tmp = os.path.join(out, pack + ".tmp")
        with open(tmp, "wb") as f:
            f.write(blob)
        os.replace(tmp, os.path.join(out, pack))
        index["groups"][g] = {"file": pack, "size": len(blob),
                              "sha256": hashlib.sha256(blob).hexdigest(), "files": files}
    tmp = os.path.join(out, "index.json.tmp")
    with open(tmp, "w") as f:
        json.dump(index, f, indent=1, sort_keys=True)
        f.write("\n")
    os.replace(tmp, os.path.join(out, "index.json"))


if __name__ == "__main__":
    main()
