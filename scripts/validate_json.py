#!/usr/bin/env python3
"""Validates JSON files against JSON Schema (draft 2020-12) files.

usage: validate_json.py SCHEMA INSTANCE [SCHEMA INSTANCE ...]

Prints one line per instance that does not validate (with the first reasons) and exits 1 when any does,
2 when a schema itself is not a valid draft 2020-12 schema or a file cannot be read.
"""
import json
import sys

from jsonschema import Draft202012Validator


def main(args):
    if len(args) < 2 or len(args) % 2:
        print(__doc__, file=sys.stderr)
        return 2
    failed = False
    validators = {}
    for schema_path, instance_path in zip(args[0::2], args[1::2]):
        try:
            if schema_path not in validators:
                with open(schema_path, encoding="utf-8") as f:
                    schema = json.load(f)
                Draft202012Validator.check_schema(schema)
                validators[schema_path] = Draft202012Validator(schema)
            with open(instance_path, encoding="utf-8") as f:
                instance = json.load(f)
        except Exception as error:  # a broken schema or file is the caller's fault, not the data's
            print(f"{schema_path} / {instance_path}: {error}", file=sys.stderr)
            return 2
        errors = sorted(validators[schema_path].iter_errors(instance), key=lambda e: list(e.path))
        if errors:
            failed = True
            reasons = "; ".join(f"/{'/'.join(str(p) for p in e.path)}: {e.message[:200]}" for e in errors[:3])
            print(f"INVALID {instance_path}: {reasons}")
        else:
            print(f"valid {instance_path}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
