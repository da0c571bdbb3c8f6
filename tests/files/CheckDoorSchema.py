#!/usr/bin/env python3
"""Checks docs/wegbild-door.schema.json against the door files Wegbild writes.

Usage: CheckDoorSchema.py SCHEMA FOLDER

Every *.wegbild file in FOLDER (written by write_sample_doors) must validate. Then each
mutation of the table below, a plausible fault of a writer, is applied to a copy of one file,
and the schema must reject the result.
"""

import copy
import glob
import json
import os
import sys

import jsonschema


def put(path, value):
    def mutate(document):
        *parents, last = path.split("/")
        node = document
        for step in parents:
            node = node[step]
        node[last] = value
    return mutate


def drop(path):
    def mutate(document):
        *parents, last = path.split("/")
        node = document
        for step in parents:
            node = node[step]
        del node[last]
    return mutate


def both(*mutations):
    def mutate(document):
        for mutation in mutations:
            mutation(document)
    return mutate


MUTATIONS = [
    ("another format", put("format", "wegbild-calc")),
    ("a later schema version", put("schemaVersion", 2)),
    ("no writer", drop("writtenBy")),
    ("a key the file does not have", put("comment", "hello")),
    ("a key the door does not have", put("door/colour", "red")),
    ("no details", drop("details")),
    ("notes that are no text", put("details/notes", ["a", "b"])),
    ("an unknown model", put("door/model", "RG-9")),
    ("an unknown door kind", put("door/kind", "diagonal")),
    ("an unknown arrangement", put("door/leaves", "three")),
    ("a mass as text", put("door/leafMass_kg", "80")),
    ("a mass with a fraction", put("door/leafMass_kg", 80.5)),
    ("a travel of six digits", put("door/travel_mm", 123456)),
    ("a negative friction", put("door/rollingFriction_N", -1)),
    ("a T max of four characters", put("door/maxTorque_Nm", 1000)),
    ("no designated time", drop("door/designatedTime_s")),
    ("a vertical door with two leaves", both(put("door/kind", "vertical"), put("door/leaves", "opposing"))),
    ("a vertical VLM door", both(put("door/model", "VLM-1"), put("door/kind", "vertical"), put("door/leaves", "single"))),
    ("a PKS-1 of another pinion", both(put("door/model", "PKS-1"), put("door/kind", "horizontal"), put("door/pinionDiameter_mm", 60), put("door/maxTorque_Nm", 3.7))),
    ("an unknown guard case", put("guard/case", "none")),
    ("limits of the other case", put("guard/energy_J", 4)),
    ("no catalogue", drop("catalogue")),
    ("a catalogue speed limit of zero", put("catalogue/speedLimit_m_s", 0)),
]


def main():
    schema_path, folder = sys.argv[1:3]
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)

    paths = sorted(glob.glob(os.path.join(folder, "*.wegbild")))
    if not paths:
        print(f"no door files in {folder}")
        return 1
    failures = []
    documents = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            document = json.load(f)
        documents.append(document)
        for error in validator.iter_errors(document):
            failures.append(f"{os.path.basename(path)}: {error.json_path}: {error.message}")

    # A full RG door of two leaves, which every mutation makes wrong.
    base = next(d for d in documents if d["door"]["model"] == "RG-4" and d["door"]["leaves"] == "opposing"
                and d["door"]["travel_mm"] is not None)
    for name, mutate in MUTATIONS:
        document = copy.deepcopy(base)
        mutate(document)
        if validator.is_valid(document):
            failures.append(f"the schema takes {name}")

    for failure in failures:
        print(failure)
    print(f"{len(paths)} door files, {len(MUTATIONS)} mutations, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
