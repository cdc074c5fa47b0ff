"""Builds the content server's bundles from content/bundles/: each folder there is one bundle, a zip
holding its files and the "bundle.json" that lists them as assets, plus the two files the client reads
first, "Android.txt" (the bundle count, then name, content hash and size of each bundle) and
"BundleList.txt" (per bundle its name, the number of asset paths and the paths).

The zips are written byte for byte the same on every build (fixed entry order, times and modes), so a
bundle's hash changes only when its files do and a client that cached it does not fetch it again after
a server restart. The content hash is the MD5 of the bundle file, as 32 lower-case hex digits.

Usable as a module (build(content_dir) -> Content) and as a script that writes the files into a folder:
    devserver/bundles.py [--content content] --out build/content/Android
"""
import argparse
import hashlib
import io
import json
import os
import sys
import zipfile

BUNDLE_EXTENSION = ".assetbundle"
MANIFEST_NAME = "Android.txt"
BUNDLE_LIST_NAME = "BundleList.txt"

# The asset kind of a file by its extension; a file of any other extension is no asset.
_KINDS = {
    ".png": "Texture2D",
    ".jpg": "Texture2D",
    ".prefab": "Template",
    ".txt": "TextAsset",
    ".bytes": "TextAsset",
    ".xml": "TextAsset",
    ".json": "TextAsset",
    ".kesto": "ScriptAsset",
}
_FIXED_TIME = (1980, 1, 1, 0, 0, 0)


class Content:
    """The built files: bundles maps a bundle's file name (with the extension) to its bytes, in
    manifest order; manifest and bundle_list are the two texts."""

    def __init__(self, bundles, manifest, bundle_list):
        self.bundles = bundles
        self.manifest = manifest
        self.bundle_list = bundle_list

    def files(self):
        out = {MANIFEST_NAME: self.manifest.encode("utf-8"), BUNDLE_LIST_NAME: self.bundle_list.encode("utf-8")}
        out.update(self.bundles)
        return out


def kind_of(name):
    return _KINDS.get(os.path.splitext(name)[1].lower())


def zip_bundle(bundle_name, files):
    """files: list of (path inside the bundle, bytes). Gives the bundle's bytes."""
    listing = {"name": bundle_name + BUNDLE_EXTENSION,
               "assets": [{"name": os.path.basename(p), "type": kind_of(p), "file": p} for p, _ in files]}
    entries = [("bundle.json", json.dumps(listing, indent=1, sort_keys=True).encode("utf-8"))] + list(files)
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w") as z:
        for path, data in entries:
            info = zipfile.ZipInfo(path, date_time=_FIXED_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            info.create_system = 3
            z.writestr(info, data)
    return buf.getvalue()


def content_hash(data):
    return hashlib.md5(data).hexdigest()


def _bundle_files(folder):
    files = []
    for root, dirs, names in os.walk(folder):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for name in sorted(names):
            if name.startswith(".") or kind_of(name) is None:
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, folder).replace(os.sep, "/")
            with open(full, "rb") as f:
                files.append((rel, f.read()))
    return files


def bundle_files(folder):
    """A bundle folder's files as (path inside the bundle, bytes), in bundle order."""
    return _bundle_files(folder)


def build(content_dir):
    source = os.path.join(content_dir, "bundles")
    names = sorted(n for n in os.listdir(source) if os.path.isdir(os.path.join(source, n)) and not n.startswith(".")) \
        if os.path.isdir(source) else []
    bundles = {}
    manifest = [str(len(names))]
    records = []
    for name in names:
        files = _bundle_files(os.path.join(source, name))
        data = zip_bundle(name, files)
        bundles[name + BUNDLE_EXTENSION] = data
        # The manifest names bundles without the extension: the client appends it.
        manifest += [name, content_hash(data), str(len(data))]
        records += [name + BUNDLE_EXTENSION, str(len(files))]
        records += [f"Assets/Bundles/{name}/{path}" for path, _ in files]
        records.append("")
    return Content(bundles, "\n".join(manifest) + "\n", "\n".join(records))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=os.path.join(os.path.dirname(here), "content"))
    parser.add_argument("--out", required=True, help="folder to write the bundles and the two lists into")
    args = parser.parse_args()
    built = build(os.path.abspath(args.content))
    os.makedirs(args.out, exist_ok=True)
    for name, data in built.files().items():
        with open(os.path.join(args.out, name), "wb") as f:
            f.write(data)
    print(f"{len(built.bundles)} bundles written to {args.out}", file=sys.stderr)


if __name__ == "__main__":
    main()
