#!/usr/bin/python3
"""Validates exported catalog files against the public JSON schemas kept in
tests/data/catalogs: winget manifests (YAML, by their ManifestType) or Scoop
manifests (JSON). Prints one line per fault; exit status 1 when any."""
import json
import pathlib
import sys

import jsonschema
import yaml


def schema_of(folder, kind, document):
    if kind == "scoop":
        return json.loads((folder / "scoop" / "schema.json").read_text(encoding="utf-8"))
    version = document.get("ManifestVersion", "")
    name = "manifest.%s.%s.json" % (document.get("ManifestType", ""), version)
    return json.loads((folder / ("winget-" + version) / name).read_text(encoding="utf-8"))


def main():
    folder, kind, files = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3:]
    faults = 0
    for path in files:
        text = pathlib.Path(path).read_text(encoding="utf-8")
        document = json.loads(text) if kind == "scoop" else yaml.safe_load(text)
        try:
            schema = schema_of(folder, kind, document)
        except OSError as error:
            print("%s: no schema: %s" % (path, error))
            faults += 1
            continue
        validator = jsonschema.Draft7Validator(schema, format_checker=jsonschema.FormatChecker())
        for error in validator.iter_errors(document):
            print("%s: %s: %s" % (path, "/".join(str(p) for p in error.absolute_path), error.message))
            faults += 1
    print("%d file(s), %d fault(s)" % (len(files), faults))
    return 1 if faults or not files else 0


if __name__ == "__main__":
    sys.exit(main())
