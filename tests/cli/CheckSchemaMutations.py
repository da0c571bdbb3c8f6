#!/usr/bin/env python3
"""Checks that docs/wegbild-calc.schema.json tells wegbild-calc's real outputs from wrong ones.

Usage: CheckSchemaMutations.py SCHEMA WEGBILD_CALC

Runs the tool for a few characteristic doors in each output form and checks that every output
validates, and validates as its own form only. Then each mutation of the table below, a
plausible fault of a writer or a reader's forgery, is applied to a copy of one output, and the
schema must reject the result.
"""

import copy
import json
import os
import subprocess
import sys
import tempfile

import jsonschema

# The door file that some of the outputs are read from, in place of this name.
DOOR_FILE = "{door file}"

# The real outputs the mutations start from: name, form (a definition of the schema), flags.
OUTPUTS = [
    ("door", "door", []),
    ("gentle", "door", ["--torque", "3"]),
    ("short", "door", ["--time", "0.5"]),
    ("heavy", "door", ["--mass", "200"]),
    ("energetic", "door", ["--model", "RG-4", "--mass", "200", "--travel", "1500", "--time", "1.5"]),
    ("vertical", "door", ["--model", "RG-6", "--door", "vertical", "--travel", "1000"]),
    ("friction", "door", ["--rolling-friction", "500"]),
    ("stuck", "door", ["--model", "RGe-1", "--door", "vertical", "--mass", "400"]),
    ("unforced", "door", ["--pinion", "0"]),
    ("solve", "solvedDoor", ["--solve", "max-mass", "--torque", "3"]),
    ("unsolved", "solvedDoor", ["--solve", "max-mass", "--rolling-friction", "5000"]),
    ("movable", "solvedDoor", ["--solve", "max-mass-movable"]),
    ("forceful", "solvedDoor", ["--solve", "max-mass"]),
    ("survey", "survey", ["--all-models", "--door", "vertical", "--lang", "de"]),
    ("sweep", "sweep", ["--sweep", "mass=50:2050:500", "--time", "2"]),
    # The same forms of a door read from a door file, which main writes first.
    ("fromFile", "door", [DOOR_FILE, "--time", "2"]),
    ("surveyFromFile", "survey", [DOOR_FILE, "--all-models"]),
    ("sweepFromFile", "sweep", [DOOR_FILE, "--sweep", "travel=500:1500:500"]),
    ("solveFromFile", "solvedDoor", [DOOR_FILE, "--solve", "max-mass"]),
]


def at(document, path):
    """The container that holds the last step of path, and that step."""
    steps = path.split("/")
    node = document
    for step in steps[:-1]:
        node = node[int(step)] if isinstance(node, list) else node[step]
    last = steps[-1]
    return node, int(last) if isinstance(node, list) else last


def put(path, value):
    def mutate(document):
        node, key = at(document, path)
        node[key] = value
    return mutate


def drop(path):
    def mutate(document):
        node, key = at(document, path)
        del node[key]
    return mutate


def drop_warning(code):
    def mutate(document):
        document["warnings"] = [w for w in document["warnings"] if w["code"] != code]
    return mutate


def energy_warning(document):
    return next(w for w in document["warnings"] if w["code"] == "EnergyAboveLimit")


def add_energy_warning(profile):
    def mutate(document):
        document["warnings"].append({"code": "EnergyAboveLimit", "text": "!", "profile": profile,
                                     "energy_J": 20.0, "limit_J": 10.0})
    return mutate


def add_warning(code):
    def mutate(document):
        document["warnings"].append({"code": code, "text": "!"})
    return mutate


def keep_entries(count):
    def mutate(document):
        del document[count:]
    return mutate


def swap_entries(document):
    document[0], document[1] = document[1], document[0]


def duplicate_entry(document):
    document.append(copy.deepcopy(document[-1]))


def refused_entry(document):
    """The first entry that the model refuses (in the survey of a vertical door)."""
    return next(e for e in document if not e["accepted"])


def accepted_entry(document):
    return next(e for e in document if e["accepted"])


def on(choose, mutate):
    return lambda document: mutate(choose(document))


# Mutations: what is wrong, the output it is applied to, how. Each must be rejected.
MUTATIONS = [
    # Passed off as another form, or a key the form does not have.
    ("a door with a solution that is not one", "door", put("solution", "garbage")),
    ("a solution that is text", "solve", put("solution", "garbage")),
    ("a key the door does not have", "door", put("comment", "hello")),
    ("a key the inputs do not have", "door", put("inputs/colour", "red")),
    ("a key a profile's figures do not have", "door", put("figures/maximum/power_W", 1.0)),
    ("a key a warning does not have", "short", put("warnings/0/level", "high")),
    ("a later schema version", "door", put("schemaVersion", 2)),
    # The door file the door came from.
    ("no source", "door", drop("source")),
    ("no source of a door from a file", "fromFile", drop("source")),
    ("a source that is a number", "fromFile", put("source", 7)),
    ("an empty source", "fromFile", put("source", "")),
    ("a survey entry without its source", "surveyFromFile", drop("3/source")),
    ("a row without its source", "sweepFromFile", drop("1/source")),
    ("a solved door with a source that is a list", "solveFromFile", put("source", ["a"])),
    # Required keys and types.
    ("no warnings", "door", drop("warnings")),
    ("no EN953 figures", "door", drop("figures/en953")),
    ("no status", "friction", drop("status")),
    ("no chart curve", "door", drop("chart/designated")),
    ("valid as text", "door", put("valid", "true")),
    ("a mass as text", "door", put("movedMass", "80")),
    ("a chart coordinate with a fraction", "door", put("chart/maximum/x1", 12.5)),
    ("two speed rows", "door", put("display/speedRows", ["1", "2"])),
    # Codes and names.
    ("an unknown status", "door", put("status", "Fine")),
    ("an unknown warning code", "short", put("warnings/0/code", "TimeTooShort")),
    ("an unknown model", "door", put("modelId", "RG-9")),
    ("an unknown language", "door", put("language", "fr")),
    ("an unknown door kind", "door", put("inputs/doorKind", "Diagonal")),
    ("a speed limit no model has", "door", put("inputs/speedLimit", 1.5)),
    ("an unknown rule code", "survey", on(refused_entry, put("reasonCodes", ["TooHeavy"]))),
    ("an unknown swept number", "sweep", put("0/sweep/name", "colour")),
    ("an unknown failure", "unsolved", put("solution/failure", "TooHeavy")),
    # Ranges.
    ("a negative energy", "door", put("figures/maximum/kineticEnergy_J", -1.0)),
    ("a negative EN953 energy", "door", put("figures/en953/kineticEnergy_J", -10.0)),
    ("a negative travel time", "door", put("figures/designated/travelTime_s", -3.0)),
    ("a negative peak speed", "vertical", put("maximum/peakSpeed", -0.5)),
    ("a negative braking distance", "vertical", put("figures/en953/brakingDistanceUp_mm", -4.0)),
    ("a negative closing force", "door", put("closingForce_N", -148.0)),
    ("a negative moved mass", "door", put("movedMass", -80.0)),
    ("a negative travel", "door", put("inputs/travel", -0.5)),
    ("an energy limit of 0", "door", put("energyLimit_J", 0.0)),
    ("a negative force limit", "door", put("forceLimit_N", -150.0)),
    ("a standing door that moves", "door", put("en953/peakSpeed", 0.0)),
    ("a negative acceleration of a door that moves", "door", put("acceleration", -1.5)),
    ("a chart beyond its width", "door", put("chart/en953/x3", 301)),
    ("a curve that ends moving", "door", put("chart/maximum/y3", 12)),
    ("a negative swept value", "sweep", put("0/sweep/value", -50.0)),
    ("a mass above the field's", "solve", put("solution/mass_kg", 120000.0)),
    # What the status implies.
    ("status Ok with valid false", "door", put("valid", False)),
    ("valid true with status CannotMove", "stuck", put("valid", True)),
    ("status Ok for a door that cannot move", "friction", put("status", "Ok")),
    ("status Ok with the message of a door that cannot move", "door",
     put("statusText", "A door with this settings can not\nbe moved!")),
    ("a door that cannot move without its message", "stuck", put("statusText", None)),
    ("a door that moves without its maximum figures", "door", put("figures/maximum", None)),
    ("a door that moves without its EN953 profile", "door", put("en953", None)),
    ("a door that moves without the window's texts", "door", put("display", None)),
    ("a door that moves without acceleration", "door", put("acceleration", None)),
    ("a door that cannot move with figures", "friction",
     put("figures/maximum", {"peakSpeed_mm_s": 1.0, "travelTime_s": 1.0, "kineticEnergy_J": 1.0,
                             "brakingDistance_mm": 1.0, "brakingDistanceUp_mm": None})),
    ("a door that cannot move with a chart", "friction",
     put("chart", {c: {"x1": 0, "y1": 0, "x2": 0, "y2": 0, "x3": 0, "y3": 0}
                   for c in ("en953", "maximum", "designated")})),
    ("a door that cannot move without the warning", "stuck", drop_warning("CannotMove")),
    ("a door that moves with the cannot-move warning", "door", add_warning("CannotMove")),
    ("a door that cannot move with a met designated time", "friction",
     put("designatedFeasible", True)),
    ("an acceleration where the friction stops the calculation", "friction",
     put("acceleration", 1.0)),
    ("no acceleration where the drive is too weak", "stuck", put("acceleration", None)),
    ("a designated time too short with its figures", "short",
     put("figures/designated", {"peakSpeed_mm_s": 1.0, "travelTime_s": 0.5, "kineticEnergy_J": 1.0,
                                "brakingDistance_mm": 1.0, "brakingDistanceUp_mm": None})),
    ("a designated time too short without the warning", "short",
     drop_warning("DesignatedTimeTooShort")),
    ("a designated time too short with a designated run", "short",
     put("designated/totalTime", 0.5)),
    ("a designated time too short with a designated curve", "short",
     put("chart/designated/x3", 100)),
    ("a met designated time without its figures", "door", put("figures/designated", None)),
    ("a met designated time with the too-short warning", "door",
     add_warning("DesignatedTimeTooShort")),
    ("a force above the limit without the warning", "vertical",
     drop_warning("ClosingForceAboveLimit")),
    ("a force within the limit with the warning", "gentle", add_warning("ClosingForceAboveLimit")),
    ("a verdict on a force that is not finite", "unforced", put("forceLimitExceeded", False)),
    ("no verdict on a finite force", "door", put("forceLimitExceeded", None)),
    ("the window's safety-edge warning without its text", "heavy",
     put("display/safetyEdgeAdvised", False)),
    ("the window's safety-edge warning without its code", "heavy",
     drop_warning("SafetyEdgeAdvised")),
    ("a safety-edge warning the window does not show", "door", add_warning("SafetyEdgeAdvised")),
    ("a warning twice", "short", lambda d: d["warnings"].append(copy.deepcopy(d["warnings"][0]))),
    ("an upward braking distance of a horizontal door", "door",
     put("figures/maximum/brakingDistanceUp_mm", 10.0)),
    ("a vertical door without its upward braking distance", "vertical",
     put("figures/maximum/brakingDistanceUp_mm", None)),
    ("a second leaf of a single-leaf door", "door", put("inputs/secondLeafMass", 20.0)),
    # The energy above the limit and the force's two figures.
    ("an energy warning without its energy", "energetic", on(energy_warning, drop("energy_J"))),
    ("an energy warning without its profile", "energetic", on(energy_warning, drop("profile"))),
    ("an energy warning for an unknown profile", "energetic",
     on(energy_warning, put("profile", "fastest"))),
    ("an energy warning with a negative energy", "energetic",
     on(energy_warning, put("energy_J", -215.0))),
    ("an energy warning with the energy as text", "energetic",
     on(energy_warning, put("energy_J", "215"))),
    ("an energy warning without its limit", "energetic", on(energy_warning, drop("limit_J"))),
    ("another warning with an energy", "vertical",
     lambda d: d["warnings"][0].update(profile="designated", energy_J=20.0, limit_J=10.0)),
    ("an energy warning for a door that cannot move", "stuck", add_energy_warning("designated")),
    ("an energy warning for a designated run too short to exist", "short",
     add_energy_warning("designated")),
    ("a force above the limit of a door that cannot move without the warning", "stuck",
     drop_warning("ClosingForceAboveLimit")),
    ("no force of the derated torque", "door", drop("effectiveClosingForce_N")),
    ("a negative force of the derated torque", "door", put("effectiveClosingForce_N", -148.0)),
    ("a force of the derated torque for a refused model", "survey",
     on(refused_entry, put("effectiveClosingForce_N", 100.0))),
    ("a row without the force of the derated torque", "sweep",
     drop("0/effectiveClosingForce_N")),
    # --all-models.
    ("no entries", "survey", keep_entries(0)),
    ("three entries", "survey", keep_entries(3)),
    ("a model twice", "survey", duplicate_entry),
    ("the models out of order", "survey", swap_entries),
    ("a refused model with a calculation", "survey",
     on(refused_entry, put("inputs", {"maxTorque": 6.0}))),
    ("a refused model with a status", "survey", on(refused_entry, put("status", "Ok"))),
    ("a refused model without a reason", "survey", on(refused_entry, put("reason", None))),
    ("a refused model without a rule", "survey", on(refused_entry, put("reasonCodes", []))),
    ("an accepted model with a reason", "survey", on(accepted_entry, put("reason", "Nein"))),
    ("an accepted model without its calculation", "survey",
     on(accepted_entry, put("figures", None))),
    ("an accepted model without its limits", "survey", on(accepted_entry, drop("forceLimit_N"))),
    # --sweep.
    ("no rows", "sweep", keep_entries(0)),
    ("a row that is a door", "sweep", lambda d: d.append(copy.deepcopy(DOCUMENTS["door"]))),
    ("a row with status Ok and valid false", "sweep", put("0/valid", False)),
    ("a row that moves without figures", "sweep", put("0/figures/maximum", None)),
    ("a row without its swept value", "sweep", drop("0/sweep")),
    ("a row with the window's texts", "sweep", put("0/display", None)),
    # --solve max-mass.
    ("a mass that was found for a door that cannot move", "solve", put("status", "CannotMove")),
    ("a mass and a failure", "solve", put("solution/failure", "CannotMove")),
    ("neither a mass nor a failure", "unsolved", put("solution/failure", None)),
    ("a lower bound below the field's most", "solve", put("solution/atLeast", True)),
    ("a failure that is not the door's status", "unsolved", put("solution/failure", "MissingInput")),
    ("a mass as text", "solve", put("solution/mass_kg", "664")),
    ("an unknown criterion", "solve", put("solution/criterion", "fastest")),
    ("no criterion", "solve", drop("solution/criterion")),
    ("no bounding rule", "solve", drop("solution/limitedBy")),
    ("an unknown bounding rule", "solve", put("solution/limitedBy", "weight")),
    ("a bound where the mass is only a lower bound", "movable",
     lambda d: d["solution"].update(atLeast=True, mass_kg=99999.0)),
    ("a mass merely movable bounded by the force", "movable",
     put("solution/limitedBy", "closingForce")),
    ("a mass within the limits with the force above its limit", "solve",
     put("forceLimitExceeded", True)),
    ("a failure of the force that the door does not show", "forceful",
     put("forceLimitExceeded", False)),
    ("a failure of the force bounded by another rule", "forceful",
     put("solution/limitedBy", "energy")),
    ("a failure of the limits for a door merely movable", "forceful",
     put("solution/criterion", "movable")),
]

DOCUMENTS = {}


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    schema_path, tool = argv[1], argv[2]
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    validator_class = jsonschema.Draft202012Validator
    validator_class.check_schema(schema)
    whole = validator_class(schema)
    forms = {branch["$ref"].rsplit("/", 1)[1] for branch in schema["oneOf"]}
    form_validators = {form: validator_class(dict(schema, oneOf=[{"$ref": f"#/$defs/{form}"}]))
                       for form in forms}
    failures = []
    folder = tempfile.TemporaryDirectory()
    door_file = os.path.join(folder.name, "gate.wegbild")
    env = dict(os.environ, LC_ALL="C.UTF-8")
    saved = subprocess.run([tool, "--model", "RG-4", "--mass", "120", "--save", door_file],
                           capture_output=True, check=False, env=env)
    if saved.returncode != 0:
        failures.append(f"the door file was not saved: {saved.stderr.decode(errors='replace')}")

    for name, form, flags in OUTPUTS:
        flags = [door_file if flag == DOOR_FILE else flag for flag in flags]
        run = subprocess.run([tool, *flags, "--json"], capture_output=True, check=False, env=env)
        if run.returncode not in (0, 1):
            failures.append(f"{name}: wegbild-calc {' '.join(flags)} --json ended with "
                            f"{run.returncode}: {run.stderr.decode(errors='replace')}")
            continue
        document = json.loads(run.stdout)
        DOCUMENTS[name] = document
        for other, validator in form_validators.items():
            error = jsonschema.exceptions.best_match(validator.iter_errors(document))
            if other == form and error is not None:
                where = "/".join(str(p) for p in error.absolute_path) or "(top)"
                failures.append(f"{name}: the real output is refused: {where}: "
                                f"{error.message[:300]}")
            elif other != form and error is None:
                failures.append(f"{name}: the real {form} output also passes as {other}")

    for what, source, mutate in MUTATIONS:
        if source not in DOCUMENTS:
            failures.append(f"{what}: no output '{source}' to mutate")
            continue
        document = copy.deepcopy(DOCUMENTS[source])
        mutate(document)
        if document == DOCUMENTS[source]:
            failures.append(f"{what}: the mutation left {source} as it was")
        elif whole.is_valid(document):
            failures.append(f"{what} ({source}): accepted")

    for failure in failures:
        print(failure)
    print(f"{len(OUTPUTS)} real outputs, {len(MUTATIONS)} mutations, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
