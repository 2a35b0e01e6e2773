#!/usr/bin/env python3
"""Makes the browser build's folder into the site as a host serves it: every file that a page
keeps (the program, its JavaScript, the style, the loader, the data index, the icons) under a
name that carries a hash of its contents, referenced from index.html and the manifest; the
service worker with this version's list of files; and a .gz and a .br copy beside every file
that compresses.

The names with a hash never change their contents, so a host may let browsers keep them for
good; index.html, manifest.webmanifest and sw.js keep their names and must be asked for again
every time (README.md gives the headers, scripts/serve.js sends them).

usage: publish.py WEB_SOURCES BUILD_DIR ICON_DIR
  WEB_SOURCES: web/ (index.html, page.css, loader.js, sw.js, manifest.webmanifest)
  BUILD_DIR:   the browser build (zibb.js, zibb.wasm, data/index.json and the packs from pack_data.py)
  ICON_DIR:    icon-192.png, icon-512.png, icon-maskable-512.png
"""
import concurrent.futures
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

HASHED = re.compile(r"\.[0-9a-f]{10}\.[a-z0-9]+$")
# Files worth a compressed copy: text and the program. Packs hold PNGs and MP3s, compressed already,
# but their sheet descriptions compress well, so they get copies too when the copy is smaller.
COMPRESSIBLE = (".html", ".js", ".css", ".json", ".wasm", ".webmanifest", ".pack", ".txt")


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()[:10]


def write(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb" if isinstance(data, bytes) else "w") as f:
        f.write(data)
    os.replace(tmp, path)


def hashed_copy(src, out_dir, stem, ext):
    name = "%s.%s%s" % (stem, digest(src), ext)
    dst = os.path.join(out_dir, name)
    if not os.path.exists(dst):
        shutil.copyfile(src, dst + ".tmp")
        os.replace(dst + ".tmp", dst)
    return name


def compress(path):
    """Writes path.gz (zopfli where Debian's is installed, else gzip -9) and path.br (brotli),
    each only when smaller than the file; drops stale ones."""
    with open(path, "rb") as f:
        body = f.read()
    big = len(body) > 4 << 20
    for ext in (".gz", ".br"):
        out = path + ext
        if os.path.exists(out) and os.path.getmtime(out) >= os.path.getmtime(path):
            continue
        data = None
        if ext == ".gz":
            if shutil.which("zopfli") and not big and not path.endswith(".pack"):
                r = subprocess.run(["zopfli", "--i5", "-c", path], capture_output=True)
                if r.returncode == 0:
                    data = r.stdout
            if data is None:
                data = gzip.compress(body, 9, mtime=0)
        elif shutil.which("brotli"):
            # The program and the text at the best setting; the packs, compressed already, faster.
            quality = "5" if path.endswith(".pack") else "11"
            r = subprocess.run(["brotli", "-q", quality, "-c", path], capture_output=True)
            if r.returncode == 0:
                data = r.stdout
        if data is not None and len(data) < len(body) * 0.97:
            write(out, data)
        elif os.path.exists(out):
            os.remove(out)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[-4])
    src, out, icons = sys.argv[1], sys.argv[2], sys.argv[3]
    data = os.path.join(out, "data")

    # Files of earlier builds go, so that the folder is this version's site and nothing else.
    for d in (out, data):
        for f in os.listdir(d):
            if HASHED.search(re.sub(r"\.(gz|br)$", "", f)) and not f.endswith(".pack") and \
               not f.endswith(".pack.gz") and not f.endswith(".pack.br"):
                os.remove(os.path.join(d, f))

    names = {
        "wasm": hashed_copy(os.path.join(out, "zibb.wasm"), out, "zibb", ".wasm"),
        "js": hashed_copy(os.path.join(out, "zibb.js"), out, "zibb", ".js"),
        "css": hashed_copy(os.path.join(src, "page.css"), out, "page", ".css"),
        "loader": hashed_copy(os.path.join(src, "loader.js"), out, "loader", ".js"),
        "index": "data/" + hashed_copy(os.path.join(data, "index.json"), data, "index", ".json"),
    }
    for icon in ("icon-192", "icon-512", "icon-maskable-512"):
        names[icon] = hashed_copy(os.path.join(icons, icon + ".png"), out, icon, ".png")
    with open(os.path.join(data, "index.json")) as f:
        index = json.load(f)
    wasm_bytes = os.path.getsize(os.path.join(out, names["wasm"]))

    # This version: the hash of everything it is made of.
    version = hashlib.sha256(json.dumps(names, sort_keys=True).encode() +
                             json.dumps([p["file"] for p in index["packs"]]).encode()).hexdigest()[:10]
    build = {"version": version, "wasm": names["wasm"], "wasmBytes": wasm_bytes, "index": names["index"]}

    with open(os.path.join(src, "index.html")) as f:
        page = f.read()
    for key, value in (("@CSS@", names["css"]), ("@LOADER@", names["loader"]), ("@JS@", names["js"]),
                       ("@ICON@", names["icon-192"]), ("@BUILD@", json.dumps(build, sort_keys=True))):
        page = page.replace(key, value)
    write(os.path.join(out, "index.html"), page)

    with open(os.path.join(src, "manifest.webmanifest")) as f:
        manifest = f.read()
    for icon in ("icon-192", "icon-512", "icon-maskable-512"):
        manifest = manifest.replace("@" + icon + "@", names[icon])
    write(os.path.join(out, "manifest.webmanifest"), manifest)

    # The worker keeps the page's own files of this version; the packs it keeps are those the
    # page asks for (its profile's), as it asks.
    core = ["./", "manifest.webmanifest", names["css"], names["loader"], names["js"], names["wasm"],
            names["index"], names["icon-192"], names["icon-512"], names["icon-maskable-512"]]
    with open(os.path.join(src, "sw.js")) as f:
        worker = f.read()
    worker = worker.replace("@VERSION@", version).replace("@CORE@", json.dumps(core))
    write(os.path.join(out, "sw.js"), worker)

    todo = ["index.html", "manifest.webmanifest", "sw.js", names["css"], names["loader"], names["js"],
            names["wasm"], names["index"]] + ["data/" + p["file"] for p in index["packs"]]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        list(pool.map(lambda n: compress(os.path.join(out, n)), todo))
    print("site version %s: %s" % (version, ", ".join(sorted(names.values()))))


if __name__ == "__main__":
    main()
