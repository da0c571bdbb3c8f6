#!/usr/bin/env python3
"""Validates every JSON document that wegbild-calc wrote during the command-line tests
against docs/wegbild-calc.schema.json.

Usage: CheckJsonOutputs.py SCHEMA OUTPUT_DIR KIND...

The tests' RunTool saves each JSON output of the tool into OUTPUT_DIR. The schema must be
strict on its own, so that the tool writes no key it does not describe: every object schema
that lists its required keys lists exactly its described keys and refuses others. Each KIND (door, survey,
...) names a top-level form that at least one output must have, so that a run which saved
nothing, or never reached a form, fails instead of passing on no evidence.
"""

import json
import pathlib
import sys

import jsonschema


def openings(schema):
    """Faults of the schema's own strictness: an object schema that lists its required keys
    must list exactly its described keys, and must refuse keys it does not describe, by
    additionalProperties or unevaluatedProperties false, unless it is a part that such a
    schema takes in by $ref (a part cannot refuse the keys of the schema around it)."""
    problems = []
    nodes = []
    closing_refs = set()

    def walk(node, where):
        if isinstance(node, dict):
            if "required" in node and "properties" in node:
                nodes.append((node, where))
            if node.get("unevaluatedProperties") is False:
                closing_refs.update(in_place_refs(node))
            for key, value in node.items():
                walk(value, f"{where}/{key}")
        elif isinstance(node, list):
            for i, value in enumerate(node):
                walk(value, f"{where}/{i}")

    def in_place_refs(node):
        """The parts a schema takes in for the same instance, not for one of its keys."""
        refs = set()
        if "$ref" in node:
            refs.add(node["$ref"])
        for key in ("allOf", "anyOf", "oneOf"):
            for part in node.get(key, []):
                refs |= in_place_refs(part)
        for key in ("then", "else"):
            if key in node:
                refs |= in_place_refs(node[key])
        return refs

    walk(schema, "#")
    for node, where in nodes:
        required = set(node["required"])
        described = set(node["properties"])
        if required != described:
            problems.append(
                f"{where}: required and described keys differ: "
                f"only required {sorted(required - described)}, "
                f"only described {sorted(described - required)}")
        closed = (node.get("additionalProperties") is False
                  or node.get("unevaluatedProperties") is False)
        if not closed and where not in closing_refs:
            problems.append(f"{where}: takes keys it does not describe")
    return problems


def kind_of(document):
    """Which top-level form a document has, by the keys of its first object."""
    if isinstance(document, dict):
        if "solution" in document:
            return "solution"
        return "door"
    if isinstance(document, list) and document:
        first = document[0]
        if "accepted" in first:
            return "survey"
        if "sweep" in first:
            return "sweep"
    return "empty array" if isinstance(document, list) else "other"


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    schema_path, output_dir, kinds = pathlib.Path(argv[1]), pathlib.Path(argv[2]), argv[3:]
    schema = json.loads(schema_path.read_text(encoding="utf-8"))
    validator_class = jsonschema.Draft202012Validator
    validator_class.check_schema(schema)
    problems = openings(schema)
    for problem in problems:
        print(f"{schema_path}: {problem}")
    # One validator per top-level form, so that a fault is reported where it is rather than
    # as "not valid under any of the given schemas".
    forms = [schema["$defs"][branch["$ref"].rsplit("/", 1)[1]] for branch in schema["oneOf"]]
    branches = [(form.get("type") == "array", validator_class(dict(schema, oneOf=[branch])))
                for form, branch in zip(forms, schema["oneOf"])]

    def errors_of(document):
        found = [sorted(v.iter_errors(document), key=lambda e: list(e.absolute_path))
                 for is_array, v in branches if is_array == isinstance(document, list)]
        return min(found, key=len) if found else ["neither an object nor an array"]

    files = sorted(output_dir.glob("*.json"))
    seen = {}
    failures = 0
    for path in files:
        document = json.loads(path.read_text(encoding="utf-8"))
        seen[kind_of(document)] = seen.get(kind_of(document), 0) + 1
        for error in errors_of(document):
            if isinstance(error, str):
                failures += 1
                print(f"{path.name}: {error}")
                continue
            if error.validator == "oneOf" and error.context:
                error = jsonschema.exceptions.best_match(error.context)
            failures += 1
            where = "/".join(str(p) for p in error.absolute_path) or "(top)"
            message = error.message if len(error.message) < 200 else error.message[:200] + "..."
            print(f"{path.name}: {where}: {message}")
            if failures > 50:
                print("... and more")
                return 1

    print(f"{len(files)} JSON outputs checked: " +
          ", ".join(f"{count} {kind}" for kind, count in sorted(seen.items())))
    missing = [kind for kind in kinds if kind not in seen]
    for kind in missing:
        print(f"no output of the form '{kind}' was written by the tests")
    return 1 if failures or problems or missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
