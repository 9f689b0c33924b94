#!/usr/bin/env python3
"""Generates the row files of Cables.db (data/cables/rows/*.sql).

The build never runs this script: it applies the committed SQL. Run it by hand
after changing the catalogue below or the reference figures, then commit the
regenerated files:

    python3 data/cables/gen/generate.py [--reference DIR] [--out DIR]

--reference defaults to data/cables/reference (the public figures with their
sources, reference/README.md; data/cables/README.md says what is taken from
where). --out writes the row files into another folder instead of
data/cables/rows, so that a check can compare them with the committed ones; of
the files already there it removes only row files an earlier run wrote.
Every figure written here is either read from a reference file, computed from
read figures by a rule stated in the README, or marked there as our proposal.
The script checks the rows it writes (coverage of every screen route, one row
per key, capacities non-decreasing in section) and stops on any violation, as it
does on a reference figure that is missing or not a number.
"""

import argparse
import csv
import math
import os
import re
import sys
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
ROWS = os.path.join(REPO, "data", "cables", "rows")
REFERENCE = os.path.join(REPO, "data", "cables", "reference")

# ---------------------------------------------------------------------------
# Number text: shortest form that reads back as the same double.
# ---------------------------------------------------------------------------


def num(v):
    if v is None:
        return "NULL"
    if isinstance(v, int):
        return str(v)
    if float(v).is_integer() and abs(v) < 1e15:
        return str(int(v))
    return repr(float(v))


def sig(v, digits=4):
    """Rounds to `digits` significant digits (computed resistances, drops)."""
    if v == 0:
        return 0.0
    return float(f"{v:.{digits}g}")


def txt(s):
    if s is None:
        return "NULL"
    return "'" + str(s).replace("'", "''") + "'"


def sql_value(v):
    if v is None:
        return "NULL"
    if isinstance(v, str):
        return txt(v)
    return num(v)


# ---------------------------------------------------------------------------
# Reference files
# ---------------------------------------------------------------------------


class Row(dict):
    """A row of a reference file; `where` names the file and line."""

    where = "?"


def cell(row, column, convert, what):
    """A column of a reference row through `convert`: a missing or unreadable value stops the script."""
    try:
        return convert(row[column])
    except (KeyError, TypeError, ValueError):
        fail(f"{getattr(row, 'where', '?')}: no {what} in column {column} ({row.get(column)!r})")


def number(row, column):
    return cell(row, column, float, "number")


def whole(row, column):
    return cell(row, column, int, "whole number")


def need(table, key, what):
    """table[key]; a missing entry stops the script, naming what is missing."""
    value = table.get(key)
    if value is None:
        fail(f"no reference figure for {what} {key}")
    return value


class Reference:
    def __init__(self, root):
        self.root = root
        lv = lambda f: os.path.join(root, "lv", f)
        mv = lambda f: os.path.join(root, "mv", f)
        oh = lambda f: os.path.join(root, "overhead", f)
        self.cap = {}
        for r in self.read(lv("capacity_iec60364_5_52.csv")):
            if r["amps"] == "":
                continue
            key = (r["method"], r["insulation"], r["conductor"], whole(r, "loaded_conductors"), r["arrangement"])
            self.cap.setdefault(key, {})[number(r, "section_mm2")] = (number(r, "amps"), r["table"])
        self.r20 = {}
        self.ratio = {}
        for r in self.read(lv("resistance_iec60228.csv")):
            if r["quantity"] == "r20_max":
                self.r20[(whole(r, "conductor_class"), r["conductor"], number(r, "section_mm2"))] = number(r, "value")
            elif r["quantity"].startswith("ratio_r_theta_over_r20_at_"):
                t = int(r["quantity"].rsplit("_", 1)[1].rstrip("C"))
                self.ratio[(r["conductor"], t)] = number(r, "value")
        self.x_lv = defaultdict(dict)
        for r in self.read(lv("reactance_lv.csv")):
            if r["section_mm2"] == "":
                self.x_lv[(r["source"], r["cable_type"], r["arrangement"])][None] = number(r, "x_ohm_km")
                continue
            key = (r["source"], r["cable_type"], r["arrangement"], r["insulation"], r["conductor"])
            self.x_lv[key][number(r, "section_mm2")] = number(r, "x_ohm_km")
        self.amb = defaultdict(dict)
        for r in self.read(lv("factor_ambient_air.csv")):
            if r["factor"] != "":
                self.amb[r["insulation"]][whole(r, "ambient_c")] = number(r, "factor")
        self.ground = defaultdict(dict)
        for r in self.read(lv("factor_ground_temp.csv")):
            if r["factor"] != "":
                self.ground[r["insulation"]][whole(r, "ground_c")] = number(r, "factor")
        self.soil_lv = defaultdict(dict)
        for r in self.read(lv("factor_soil_resistivity.csv")):
            self.soil_lv[r["method"]][number(r, "resistivity_kmw")] = number(r, "factor")
        self.grp_air = defaultdict(dict)
        for r in self.read(lv("factor_grouping_air.csv")):
            self.grp_air[whole(r, "item")][whole(r, "circuits")] = number(r, "factor")
        self.grp_direct = defaultdict(dict)
        for r in self.read(lv("factor_grouping_buried_direct.csv")):
            self.grp_direct[r["clearance"]][whole(r, "circuits")] = number(r, "factor")
        self.grp_ducts = defaultdict(lambda: defaultdict(dict))
        for r in self.read(lv("factor_grouping_buried_ducts.csv")):
            self.grp_ducts[r["part"]][r["clearance"]][whole(r, "circuits_or_ducts")] = number(r, "factor")
        self.k = {}
        self.k_theta = {}
        for r in self.read(lv("k_factors.csv")):
            if r["role"] == "line":
                self.k[(r["conductor"], r["insulation"], r["section_range_mm2"])] = whole(r, "k")
                self.k_theta[(r["insulation"], r["section_range_mm2"])] = (whole(r, "theta_initial_c"),
                                                                          whole(r, "theta_final_c"))
        # medium voltage
        self.cap_mv = defaultdict(dict)
        for r in self.read(mv("capacity_iec60502_2.csv")):
            key = (r["iec_table"], r["conductor"], whole(r, "cores"), r["armour"], r["installation"], r["formation"])
            self.cap_mv[key][number(r, "section_mm2")] = number(r, "current_A")
        self.rx_mv = defaultdict(dict)
        for r in self.read(mv("resistance_reactance_mv.csv")):
            key = (r["conductor"], r["quantity"], r["formation"], r["voltage_class"])
            self.rx_mv[key][number(r, "section_mm2")] = number(r, "value_ohm_per_km")
        self.cf_mv = []
        for r in self.read(mv("correction_factors_iec60502_2.csv")):
            self.cf_mv.append(r)
        # IEC 60502-2 soil factors (reference 1.5 K.m/W) by table (B.14 direct,
        # B.15 ducts), section and resistivity; 1.2 K.m/W interpolated in the file.
        self.soil_mv = defaultdict(lambda: defaultdict(dict))
        for r in self.cf_mv:
            if r["factor"] == "soil_resistivity":
                table = r["iec_table"].split()[0]
                self.soil_mv[table][number(r, "key_value")][number(r, "key2_value")] = number(r, "factor_value")
        self.sun_rise = None
        for r in self.read(lv("solar_radiation.csv")):
            if r["parameter"] == "delta_ambient":
                self.sun_rise = number(r, "value")
        if self.sun_rise is None:
            fail("lv/solar_radiation.csv: no delta_ambient row")
        self.k_mv = {}
        for r in self.read(mv("k_factors_mv.csv")):
            self.k_mv[(r["conductor"], r["insulation"])] = number(r, "k_A_sqrt_s_per_mm2")
        # overhead
        self.abc = defaultdict(dict)
        self.abc_status = {}
        for r in self.read(oh("abc_cables.csv")):
            key = (r["item"], r["phase_section_mm2"], r["messenger_mm2"], r["lighting_cores_16mm2"])
            self.abc[key][r["property"]] = r["value"]
            self.abc_status[(key, r["property"])] = r["status"]
        self.climate = [r for r in self.read(oh("climate_states.csv")) if r["record"] == "proposal"]
        self.netsc = self.read(oh("network_short_circuit.csv"))

    @staticmethod
    def read(path):
        if not os.path.isfile(path):
            fail(f"reference file missing: {path}")
        rows = []
        with open(path, newline="", encoding="utf-8") as f:
            reader = csv.DictReader(f)
            for r in reader:
                row = Row(r)
                row.where = f"{path}:{reader.line_num}"
                rows.append(row)
        return rows

    def abc_value(self, key, prop):
        """A figure of overhead/abc_cables.csv, as a number."""
        try:
            return float(self.abc.get(key, {}).get(prop, ""))
        except ValueError:
            fail(f"overhead/abc_cables.csv: no {prop} for {key}")


# ---------------------------------------------------------------------------
# The catalogue (our own): families, cables, routes
# ---------------------------------------------------------------------------

LV_SECTIONS = [1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400, 500, 630]
MV_SECTIONS = [16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400]


def span(lo, hi, series=LV_SECTIONS):
    return [s for s in series if lo <= s <= hi]


# kind: power (0.6/1 kV power cable), wire (450/750 V single-core building wire),
# abc (self-supporting pre-assembled bundle), drop (service drop), cord (mobile
# appliances), mv_1 (MV single-core), mv_3 (MV three-core).
FAMILIES = [
    dict(id="KQU", name="Kalder Quoral", ins="PVC", kind="power", cls=2,
         long="Cable de potencia 0,6/1 kV. Conductores de cobre o aluminio (IEC 60228 clase 2), "
              "aislación y envoltura de PVC (70 °C en servicio, 160 °C en cortocircuito). "
              "Uni, bi, tri y tetrapolar. Apto para instalación en cañerías, bandejas, a la vista "
              "y directamente enterrado. No propagante de la llama (IEC 60332-1) y del incendio "
              "(IEC 60332-3 cat. C)."),
    dict(id="OQU", name="Orvel Quoral", ins="XLPE", kind="power", cls=2,
         long="Cable de potencia 0,6/1 kV. Conductores de cobre o aluminio (IEC 60228 clase 2), "
              "aislación de polietileno reticulado XLPE (90 °C en servicio, 250 °C en cortocircuito) "
              "y envoltura de PVC. Uni, bi, tri y tetrapolar. Apto para cañerías, bandejas, a la vista "
              "y directamente enterrado. No propagante de la llama (IEC 60332-1) y del incendio "
              "(IEC 60332-3 cat. C)."),
    dict(id="N1K", name="Nimbra 1000", ins="XLPE", kind="power", cls=2, lsoh=True,
         long="Cable de potencia 0,6/1 kV libre de halógenos y de baja emisión de humos (LS0H). "
              "Conductores de cobre (IEC 60228 clase 2), aislación de XLPE (90 °C) y envoltura "
              "termoplástica libre de halógenos. Uni, bi, tri y tetrapolar. Para lugares de "
              "evacuación difícil o alta densidad de ocupación, en cañerías, bandejas, pisos "
              "técnicos o enterrado."),
    dict(id="N75", name="Nimbra 750", ins="PVC", kind="wire", cls=5, lsoh=True,
         long="Conductor unipolar 450/750 V libre de halógenos y de baja emisión de humos (LS0H). "
              "Cuerda flexible de cobre (IEC 60228 clase 5), aislación termoplástica libre de "
              "halógenos (70 °C). Para instalación en cañerías y conductos cerrados, en lugares de "
              "evacuación difícil o alta densidad de ocupación."),
    dict(id="VVF", name="Vandrilux Verdil Flexible", ins="PVC", kind="wire", cls=5,
         long="Conductor unipolar 450/750 V. Cuerda flexible de cobre (IEC 60228 clase 5), "
              "aislación de PVC (70 °C en servicio, 160 °C en cortocircuito). Para instalación en "
              "cañerías y conductos cerrados. No propagante de la llama (IEC 60332-1)."),
    dict(id="PRE", name="Preensamblado Orvel", ins="XLPE", kind="abc", cls=2,
         long="Cable preensamblado autosostenido 0,6/1 kV para líneas aéreas de distribución: tres "
              "conductores de fase de aluminio (IEC 60228 clase 2) y neutro portante de aleación de "
              "aluminio de 54,6 mm², todos aislados con XLPE negro resistente a la intemperie y "
              "reunidos en haz. Admite hasta dos conductores de alumbrado de 16 mm². Tendido con "
              "morsetería."),
    dict(id="OAH", name="Orvel Antihurto", ins="XLPE", kind="drop", cls=2,
         long="Cable para acometidas aéreas 0,6/1 kV, bipolar o tetrapolar, conductores de cobre "
              "o aluminio (IEC 60228 clase 2) con aislación de XLPE y envoltura negra resistente a "
              "la intemperie. Neutro de igual sección que las fases."),
    dict(id="GMX", name="GMX Verdil", ins="PVC", kind="cord", cls=5,
         long="Cordón flexible 300/500 V para aparatos móviles de uso liviano. Cuerdas de cobre "
              "(IEC 60228 clase 5), aislación y envoltura de PVC (70 °C). Bi, tri y tetrapolar."),
    dict(id="HDK", name="HDK Verdil", ins="XLPE", kind="cord", cls=5,
         long="Cable flexible 450/750 V para aparatos móviles de uso pesado. Cuerdas de cobre "
              "(IEC 60228 clase 5), aislación de goma EPR (90 °C) y envoltura de polietileno "
              "clorosulfonado resistente al agua, a los aceites y a la intemperie, apta para "
              "inmersión. Bi, tri y tetrapolar."),
    dict(id="ZEF", name="Zefir", ins="XLPE", kind="mv_1", cls=2,
         long="Cable unipolar de media tensión, conductor de cobre (IEC 60228 clase 2), "
              "semiconductoras extruidas, aislación de XLPE (90 °C en servicio, 250 °C en "
              "cortocircuito), pantalla de alambres de cobre y envoltura de PVC (IEC 60502-2). "
              "Categoría I: redes con el neutro a tierra; categoría II: redes con neutro aislado."),
    dict(id="OMT", name="Orvel MT", ins="XLPE", kind="mv_1", cls=2,
         long="Cable unipolar de media tensión, conductor de aluminio (IEC 60228 clase 2), "
              "semiconductoras extruidas, aislación de XLPE (90 °C), pantalla de alambres de cobre "
              "y envoltura de PVC (IEC 60502-2). Categoría I: redes con el neutro a tierra; "
              "categoría II: redes con neutro aislado."),
    dict(id="BRI", name="Brindel", ins="XLPE", kind="mv_3", cls=2, armour="unarmoured",
         long="Cable tripolar de media tensión, conductores de cobre (IEC 60228 clase 2), "
              "aislación de XLPE (90 °C), pantallas individuales de cinta de cobre, relleno y "
              "envoltura de PVC, sin armadura (IEC 60502-2). Categoría I y II."),
    dict(id="OMU", name="Orvel MT Utilities", ins="XLPE", kind="mv_3", cls=2, armour="armoured",
         long="Cable tripolar de media tensión armado, conductores de cobre (IEC 60228 clase 2), "
              "aislación de XLPE (90 °C), pantallas individuales de cobre, armadura de flejes de "
              "acero y envoltura de PVC (IEC 60502-2). Para redes de distribución de empresas de "
              "energía; categoría I y II."),
]
FAM = {f["id"]: f for f in FAMILIES}

# (code, family, cores, conductor, rated voltage V, sections)
CABLES = [
    ("KLDQ1C", "KQU", 1, "Cu", 1000, span(1.5, 300)),
    ("KLDQ2C", "KQU", 2, "Cu", 1000, span(1.5, 300)),
    ("KLDQ3C", "KQU", 3, "Cu", 1000, span(1.5, 300)),
    ("KLDQ4C", "KQU", 4, "Cu", 1000, span(1.5, 300)),
    ("KLDQ1A", "KQU", 1, "Al", 1000, span(16, 300)),
    ("KLDQ4A", "KQU", 4, "Al", 1000, span(16, 300)),
    ("ORQ1C", "OQU", 1, "Cu", 1000, span(1.5, 630)),
    ("ORQ2C", "OQU", 2, "Cu", 1000, span(1.5, 300)),
    ("ORQ3C", "OQU", 3, "Cu", 1000, span(1.5, 300)),
    ("ORQ4C", "OQU", 4, "Cu", 1000, span(1.5, 300)),
    ("ORQ1A", "OQU", 1, "Al", 1000, span(16, 630)),
    ("ORQ4A", "OQU", 4, "Al", 1000, span(16, 300)),
    ("NMK1C", "N1K", 1, "Cu", 1000, span(1.5, 300)),
    ("NMK2C", "N1K", 2, "Cu", 1000, span(1.5, 300)),
    ("NMK3C", "N1K", 3, "Cu", 1000, span(1.5, 300)),
    ("NMK4C", "N1K", 4, "Cu", 1000, span(1.5, 300)),
    ("NMB750", "N75", 1, "Cu", 750, span(1.5, 240)),
    ("VNL750", "VVF", 1, "Cu", 750, span(1.5, 240)),
    ("PEE3X", "PRE", 4, "Al", 1000, [25, 35, 50, 70, 95]),  # 3 phases + neutral messenger
    ("AMDA2C", "OAH", 2, "Cu", 1000, [4, 6, 10, 16, 25, 35]),
    ("AMDA4C", "OAH", 4, "Cu", 1000, [4, 6, 10, 16, 25, 35]),
    ("AMDA2A", "OAH", 2, "Al", 1000, [16, 25, 35]),
    ("AMDA4A", "OAH", 4, "Al", 1000, [16, 25, 35]),
    ("GMX2", "GMX", 2, "Cu", 500, [1.5, 2.5, 4]),
    ("GMX3", "GMX", 3, "Cu", 500, [1.5, 2.5, 4]),
    ("GMX4", "GMX", 4, "Cu", 500, [1.5, 2.5, 4]),
    ("HDK2", "HDK", 2, "Cu", 750, span(1.5, 240)),
    ("HDK3", "HDK", 3, "Cu", 750, span(1.5, 240)),
    ("HDK4", "HDK", 4, "Cu", 750, span(1.5, 240)),
]

# Medium voltage: code prefix, family, cores, conductor; classes by network voltage.
# Category I ends "I", category II ends "II" (grid label " - Cat1"/" - Cat2";
# the engine's NIT advice tests the endings "CI"/"AI").
MV_CLASSES = [(6600, "6", span(16, 400, MV_SECTIONS), True),
              (13200, "13", span(25, 400, MV_SECTIONS), True),
              (33000, "33", span(50, 400, MV_SECTIONS), False)]  # no cat. II at 33 kV (IEC 60502-2 stops at 18/30 kV)
for prefix, fam, cores, cond in [("ZF", "ZEF", 1, "Cu"), ("OM", "OMT", 1, "Al"),
                                 ("BR", "BRI", 3, "Cu"), ("OU", "OMU", 3, "Cu")]:
    m = "C" if cond == "Cu" else "A"
    for volts, tag, secs, cat2 in MV_CLASSES:
        CABLES.append((f"{prefix}{tag}{m}I", fam, cores, cond, volts, secs))
        if cat2:
            CABLES.append((f"{prefix}{tag}{m}II", fam, cores, cond, volts, secs))

# Installation codes that reach each utilisation letter.
LV_ROUTES = {"K": ["IA"], "M": ["IA"], "I": ["IE", "II"], "H": ["IE", "II"],
             "A": ["II", "IO"], "C": ["II", "IO"], "E": ["II", "IO"],
             "B": ["II", "IO", "IP"], "J": ["IM"]}
MV_ROUTES = {"A": ["IA"], "B": ["IA"], "C": ["IA"], "D": ["IA"], "E": ["IE"], "F": ["IE"]}

KIND_LETTERS = {"power": "ABCEIH", "wire": "AB", "abc": "K", "drop": "M", "cord": "J",
                "mv_1": "ABCDEF", "mv_3": "ABCDEF"}
# Letters listed in cable_utilizacion: E is reached only through the grouping
# dialog and never listed.
def listed_letters(kind):
    return KIND_LETTERS[kind] if kind.startswith("mv") else KIND_LETTERS[kind].replace("E", "")


def supplies(kind, cores, cond):
    if kind.startswith("mv"):
        # IEC 60502-2 tabulates three-phase circuits only: no two-loaded figure.
        return ["CA3C"]
    if kind == "abc":
        # The bundle rating is a three-phase rating; two-conductor supplies use
        # it too (our proposal: two loaded cores heat the bundle less than three).
        return ["CA2C", "CA3C", "CA4C", "CC2C"]
    if cores == 1:
        # Al single-core on trays (method F) is tabulated for trefoil (3 loaded) only.
        return ["CA3C", "CA4C"] if cond == "Al" else ["CA2C", "CA3C", "CA4C", "CC2C"]
    return {2: ["CA2C", "CC2C"], 3: ["CA3C"], 4: ["CA3C", "CA4C"]}[cores]


def loaded(supply):
    return 2 if supply in ("CA2C", "CC2C") else 3


# ---------------------------------------------------------------------------
# Figures per row
# ---------------------------------------------------------------------------


class Catalogue:
    def __init__(self, ref):
        self.ref = ref

    # -- capacity: (figures by section, description of the reference column)
    def capacity(self, fam, cores, cond, supply, letter):
        ref = self.ref
        kind, ins = fam["kind"], fam["ins"]
        n = loaded(supply)
        if kind == "abc":
            fig = {}
            for s in (25, 35, 50, 70, 95):
                fig[float(s)] = ref.abc_value(("bundle", str(s), "54.6", "-"), "phase_current_rating")
            desc = "overhead/abc_cables.csv phase_current_rating (O1; bundle 3xS+54.6, air 30 C)"
            if n == 2:
                desc += "; the three-phase rating for two loaded cores (our proposal, conservative)"
            return fig, desc
        if kind in ("mv_1", "mv_3"):
            return self.capacity_mv(fam, cores, cond, letter)
        single = cores == 1
        if letter in ("A", "B"):
            method, arr = ("B1" if single else "B2"), "-"
        elif letter in ("C", "J"):
            method, arr = "C", "-"
        elif letter == "E":
            if single:
                method, arr = "F", ("touching" if n == 2 else "trefoil")
            else:
                method, arr = "E", "multicore"
        elif letter == "M":
            method, arr = "E", "multicore"
        elif letter == "I":
            method, arr = "D2", "-"
        elif letter == "H":
            method, arr = "D1", "-"
        else:
            raise ValueError(letter)
        col = ref.cap.get((method, ins, cond, n, arr))
        if not col:
            return {}, None
        table = next(iter(col.values()))[1]
        desc = f"IEC 60364-5-52 {table} method {method}" + ("" if arr == "-" else f" {arr}") + f", {ins} {cond}, {n} loaded"
        return {s: a for s, (a, _t) in col.items()}, desc

    def capacity_mv(self, fam, cores, cond, letter):
        ref = self.ref
        if cores == 1:
            table = "B.2" if cond == "Cu" else "B.3"
            inst, form = {"A": ("in_air", "trefoil"), "B": ("in_air", "trefoil"), "C": ("in_air", "trefoil"),
                          "D": ("in_air", "flat_spaced"), "E": ("buried_direct", "trefoil"),
                          "F": ("buried_single_way_ducts", "trefoil_ducts")}[letter]
            col = ref.cap_mv.get((table, cond, 1, "none", inst, form))
        else:
            table = "B.6"
            inst = {"A": "in_air", "B": "in_air", "C": "in_air", "D": "in_air",
                    "E": "buried_direct", "F": "buried_duct"}[letter]
            form = "three_core"
            col = ref.cap_mv.get((table, cond, 3, fam["armour"], inst, form))
        if not col:
            return {}, None
        extra = "" if cores == 1 else f" {fam['armour']}"
        desc = f"IEC 60502-2 {table} {cond} {cores}-core{extra}, {inst} {form}"
        if letter in BURIED_SOIL_TABLE:
            soil = BURIED_SOIL_TABLE[letter]
            fig = {s: mv_buried_at_reference_soil(ref, soil, s, a) for s, a in col.items()}
            return fig, desc + f" x {soil} factor at {SOIL_REFERENCE} K.m/W (whole A, rounded down)"
        return dict(col), desc

    # -- resistance per conductor, ohm/km
    def resistance(self, fam, cond, s, letter):
        ref = self.ref
        kind = fam["kind"]
        if kind in ("mv_1", "mv_3"):
            return ref.rx_mv[(cond, "R_ac_skin_only", "any", "any")].get(s)
        cls = fam["cls"] if cond == "Cu" else 2
        r20 = ref.r20.get((cls, cond, float(s)))
        if r20 is None:
            return None
        if kind == "abc":
            # Calculation 4.1 brings R to temperature as R(228 + TY)/288: the
            # tabulated value is the resistance at 60 C.
            return sig(r20 * (228 + 60) / (228 + 20))
        theta = 70 if fam["ins"] == "PVC" else 90
        return sig(r20 * need(ref.ratio, (cond, theta), "R(theta)/R20 of"))

    # -- reactance, ohm/km
    def reactance(self, fam, cores, cond, s):
        ref = self.ref
        kind, ins = fam["kind"], fam["ins"]
        if kind in ("mv_1", "mv_3"):
            return ref.rx_mv[("Al", "X_50Hz", "single-core trefoil", "as labelled in source: 19/33 kV")].get(float(s))
        if kind == "abc":
            return ref.x_lv[("ANNEXG", "any", "-")][None]
        multicore_x = ref.x_lv[("KAR", "multicore", "-", ins, "Cu")]
        if cores > 1:
            return multicore_x.get(float(s))
        if cond == "Al":
            return ref.x_lv[("PVH", "single_core", "trefoil", "XLPE", "Al")].get(float(s))
        tref = ref.x_lv[("SMC", "single_core", "trefoil_touching", "XLPE", "Cu")]
        if s < 16:
            return multicore_x.get(float(s))
        if s > 300:
            return tref[300.0]
        return tref.get(float(s))

    def neutral(self, fam, cores, cond, supply, s):
        kind = fam["kind"]
        if kind in ("mv_1", "mv_3"):
            return None
        if kind == "abc":
            return 50.0  # the messenger; the engine fixes SENN = 50 for 4.1
        if kind in ("drop", "cord") or supply in ("CA2C", "CC2C"):
            return float(s)
        return reduced_neutral(cond, s)

    def price(self, fam, cores, cond, volts, s):
        """Indicative price per metre (README, "Prices")."""
        kind = fam["kind"]
        density = DENSITY[cond]
        metal = 9.0 if cond == "Cu" else 2.5         # currency units per kg
        if kind == "abc":
            area = 3 * s + 54.6
        elif cores == 4 and kind == "power":
            area = 3 * s + reduced_neutral(cond, s)
        else:
            area = cores * s
        metal_cost = area * density / 1000.0 * metal * 1.25
        if kind.startswith("mv"):
            base = cores * (3.0 + 0.25 * volts / 1000.0)
        else:
            base = 0.30 * max(cores, 3 if kind == "abc" else cores) + (0.0 if kind == "wire" else 0.40)
        return round(metal_cost + base, 2)


# Densities in kg per km and mm2 of section (= g/cm3): the conductor metals of
# the price rule and of the 3x95 bundle's messenger, and the XLPE over it
# (README, "Prices" and the bundle table). No reference file holds them.
DENSITY = {"Cu": 8.89, "Al": 2.70}
XLPE_DENSITY = 0.92


# Every buried capacity of the catalogue is referred to one soil, the
# 2.5 K.m/W of IEC 60364-5-52. IEC 60502-2 tabulates its buried ratings at
# 1.5 K.m/W; they are stored multiplied by their own soil factor at 2.5 K.m/W
# (B.14 direct, B.15 in ducts, by section). B.16/B.17 (three-core cables) are
# not in the reference, so three-core cables take the single-core factor of
# their section.
SOIL_REFERENCE = 2.5
BURIED_SOIL_TABLE = {"E": "B.14", "F": "B.15"}


def mv_soil_factor(ref, table, s, rho):
    return need(ref.soil_mv[table][float(s)], rho, f"{table} soil factor of {num(s)} mm2 at")


def mv_buried_at_reference_soil(ref, table, s, amps):
    # Rounded down, so that no stored figure exceeds the standard's.
    return float(math.floor(amps * mv_soil_factor(ref, table, s, SOIL_REFERENCE) + 1e-9))


def floor3(v):
    return math.floor(v * 1000 + 1e-9) / 1000


def reduced_neutral(cond, s):
    """IEC 60364-5-52 524.2: neutral equal to the phase up to 16 mm2 Cu / 25 mm2
    Al; above, the usual reduced core of four-core cables (never below 16 Cu /
    25 Al, non-decreasing with the phase section)."""
    limit = 16 if cond == "Cu" else 25
    if s <= limit:
        return float(s)
    table = {25: 16, 35: 16, 50: 25, 70: 35, 95: 50, 120: 70, 150: 70, 185: 95, 240: 120,
             300: 150, 400: 185, 500: 240, 630: 300}
    n = table[s]
    if cond == "Al":
        n = max(n, 25)
    return float(n)


# ---------------------------------------------------------------------------
# Row builders
# ---------------------------------------------------------------------------


GENERATED_MARK = "-- Generated by data/cables/gen/generate.py; do not edit by hand."


def generated(path):
    """Whether a file is a row file this script wrote (its second line is the mark)."""
    try:
        with open(path, encoding="utf-8") as fh:
            return fh.readline() != "" and fh.readline().rstrip("\n") == GENERATED_MARK
    except (OSError, UnicodeDecodeError):
        return False


class Out:
    def __init__(self):
        self.files = {}

    def add(self, name, header, table, columns, blocks):
        """blocks: list of (comment, rows)."""
        lines = [f"-- {table}", GENERATED_MARK]
        lines += [f"-- {h}" for h in header]
        collist = ", ".join(f'"{c}"' if not c.isascii() else c for c in columns)
        for comment, rows in blocks:
            if not rows:
                continue
            lines.append("")
            if comment:
                lines.append(f"-- {comment}")
            lines.append(f"INSERT INTO {table} ({collist}) VALUES")
            body = ["(" + ", ".join(sql_value(v) for v in r) + ")" for r in rows]
            lines.append(",\n".join(body) + ";")
        self.files[name] = "\n".join(lines) + "\n"

    def write(self, folder):
        os.makedirs(folder, exist_ok=True)
        # Row files an earlier run wrote and this one no longer does; every
        # other file of the folder stays.
        for f in os.listdir(folder):
            path = os.path.join(folder, f)
            if f.endswith(".sql") and f not in self.files and generated(path):
                os.remove(path)
        for name, text in sorted(self.files.items()):
            with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as fh:
                fh.write(text)


def fail(msg):
    sys.exit("generate.py: " + msg)


def build(ref):
    cat = Catalogue(ref)
    out = Out()

    # --- families and cables
    out.add("10_CABLE_GRUPOS.sql", ["Families: our catalogue (names after the captions of the Catálogos menu)."],
            "CABLE_GRUPOS", ["Grupo_Id", "grupo_descripcion", "grupo_descripcion_larga", "Aislacion_Id"],
            [(None, [(f["id"], f["name"], f["long"], f["ins"]) for f in FAMILIES])])
    out.add("11_CABLES.sql", ["Cables: our catalogue; Cable_Tension is the highest line voltage (V) the cable serves."],
            "CABLES", ["Cable_Id", "Cable_Polos", "Cable_Tension", "Conductor_Id", "Grupo_Id"],
            [(None, [(c, cores, volts, cond, fam) for c, fam, cores, cond, volts, _s in CABLES])])

    alim, util, pairs = [], [], set()
    ca_blocks, secciones = [], []
    for code, famid, cores, cond, volts, secs in CABLES:
        fam = FAM[famid]
        kind = fam["kind"]
        mv = kind.startswith("mv")
        sups = supplies(kind, cores, cond)
        routes = MV_ROUTES if mv else LV_ROUTES
        pre = "M-" if mv else "B-"
        letters_done = []
        prices = {s: cat.price(fam, cores, cond, volts, s) for s in secs}
        for letter in KIND_LETTERS[kind]:
            ok_for_letter = True
            blocks_letter = []
            for sup in sups:
                fig, desc = cat.capacity(fam, cores, cond, sup, letter)
                rows = []
                for s in secs:
                    if float(s) not in fig:
                        continue
                    r = cat.resistance(fam, cond, s, letter)
                    x = cat.reactance(fam, cores, cond, s)
                    if r is None or x is None:
                        fail(f"{code} {s}: no R or X")
                    drop = None if mv else sig(2 * math.hypot(r, x))
                    rows.append([s, fig[float(s)], r, x, drop, cat.neutral(fam, cores, cond, sup, s), prices[s]])
                if not rows:
                    ok_for_letter = False
                    break
                blocks_letter.append((sup, desc, rows))
            if not ok_for_letter:
                if mv:
                    continue  # e.g. no flat-spaced figure for Al single-core: letter not offered
                fail(f"{code}: no figures for letter {letter}")
            letters_done.append(letter)
            for sup, desc, rows in blocks_letter:
                for inst in routes[letter]:
                    block = [(code, inst, sup, pre + letter, 0, s, a, r, x, d, n, p) for s, a, r, x, d, n, p in rows]
                    ca_blocks.append((f"{code} {inst} {sup} {pre}{letter}: {desc}", block))
        for sup in sups:
            alim.append((code, sup))
        for letter in letters_done:
            if letter in listed_letters(kind):
                util.append((code, pre + letter))
                for sup in sups:
                    pairs.add((sup, pre + letter))
        for s in secs:
            secciones.append((code, s, prices[s]))

    out.add("12_cable_alimentacion.sql", ["Supplies each cable admits (one per pair)."],
            "cable_alimentacion", ["cable_id", "alimentacion_id"], [(None, alim)])
    out.add("13_cable_utilizacion.sql", ["Utilisations each cable is listed under; B-E is reached only through the grouping dialog and is not listed."],
            "cable_utilizacion", ["cable_id", "utilizacion_id"], [(None, util)])
    out.add("14_alimentaciones_por_utilizaciones.sql", ["Admitted supply/utilisation pairs: every pair that offers at least one cable."],
            "alimentaciones_por_utilizaciones", ["alimentacion_id", "utilizacion_id"],
            [(None, sorted(pairs, key=lambda p: (p[1], p[0])))])
    out.add("30_CORRIENTES_ADMISIBLES_NEW.sql",
            ["One block per circuit (cable, installation, supply, utilisation); IdFormaAgr 0 everywhere.",
             "CorrienteAdm: the reference column named in the block comment, unchanged.",
             "Resistencia: IEC 60228 R20 x (1 + alpha20 (theta - 20)) at 70 C (PVC) / 90 C (XLPE, EPR); 4.1 rows at 60 C;",
             "  MV rows: a.c. resistance at 90 C (mv/resistance_reactance_mv.csv). Reactancia: see README.",
             "CaidaTension: 2 x sqrt(R^2 + X^2), V/(A km) of the two-conductor loop (LV rows).",
             "PrXM: indicative price per metre (README, Prices)."],
            "CORRIENTES_ADMISIBLES_NEW",
            ["IdCable", "IdInstalacion", "IdAlimentacion", "IdUtilizacion", "IdFormaAgr", "IdSeccion",
             "CorrienteAdm", "Resistencia", "Reactancia", "CaidaTension", "Neutro", "PrXM"], ca_blocks)
    out.add("31_cable_secciones.sql", ["Read by nothing; the same indicative prices."],
            "cable_secciones", ["cable_id", "seccion_id", "precio_por_metro"], [(None, secciones)])

    external_influences(out)
    grouping_catalogue(out, ref)
    factor_tables(out, ref)
    short_circuit(out, ref)
    overhead(out, ref)
    check(ca_blocks, alim, util, pairs, {c: cores for c, _f, cores, *_r in CABLES})
    return out


# ---------------------------------------------------------------------------
# External influences (rules in the README)
# ---------------------------------------------------------------------------

LV_FAMILIES = ["KQU", "OQU", "N1K", "N75", "VVF", "PRE", "OAH", "GMX", "HDK"]
FLAME_RETARDANT = ["KQU", "OQU", "N1K", "N75", "VVF", "HDK"]
OUTDOOR = ["PRE", "OAH"]
CLASS_RULES = {
    "capacidadpersonas": {c: LV_FAMILIES for c in ("BA1", "BA2", "BA3", "BA4", "BA5")},
    "evacuacion": {"BD1": LV_FAMILIES, "BD2": ["N1K", "N75"] + OUTDOOR,
                   "BD3": ["N1K", "N75"] + OUTDOOR, "BD4": ["N1K", "N75"] + OUTDOOR},
    "naturalezamateriales": {"BE1": LV_FAMILIES, "BE2": FLAME_RETARDANT, "BE3": FLAME_RETARDANT,
                             "BE4": LV_FAMILIES},
    "materialesconstruccion": {"CA1": LV_FAMILIES, "CA2": FLAME_RETARDANT + ["GMX"]},
    "proyectoedificios": {"CB1": LV_FAMILIES, "CB2": FLAME_RETARDANT + OUTDOOR},
    "presenciaagua": {"AD1": LV_FAMILIES, "AD2": LV_FAMILIES, "AD3": LV_FAMILIES,
                      "AD4": [f for f in LV_FAMILIES if f != "GMX"],
                      "AD5": ["KQU", "OQU", "N1K", "HDK"] + OUTDOOR,
                      "AD6": ["KQU", "OQU", "N1K", "HDK"] + OUTDOOR,
                      "AD7": ["KQU", "OQU", "N1K", "HDK"],
                      "AD8": ["HDK"]},
}
EI_FILES = {"capacidadpersonas": "20", "evacuacion": "21", "naturalezamateriales": "22",
            "materialesconstruccion": "23", "proyectoedificios": "24", "presenciaagua": "25"}


def external_influences(out):
    for table, rules in CLASS_RULES.items():
        blocks = []
        for cls, fams in rules.items():
            rows = [(c, cls) for c, famid, *_ in CABLES if famid in fams]
            blocks.append((f"{cls}: {', '.join(FAM[f]['name'] for f in fams)}", rows))
        out.add(f"{EI_FILES[table]}_{table}.sql", ["Families admitted per external-influence class: rules in the README (our choice)."],
                table, ["idcable", "idcondicion"], blocks)


# ---------------------------------------------------------------------------
# Grouping catalogue
# ---------------------------------------------------------------------------

CALC_NUMBERS = ["4.1", "4.2", "4.3", "4.4", "4.5", "4.6", "4.7", "4.9", "4.10", "4.11", "4.12",
                "4.14", "21.1", "21.2", "21.3", "21.4", "21.5", "21.6"]
COUNTS_AIR = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "12", "16", "20"]
COUNTS_DUCTS = [str(i) for i in range(1, 21)]
COUNTS_MV_BURIED = [str(i) for i in range(1, 13)]

# (code, description, picture, questions[(text, radio, answers)])
GROUPINGS = [
    ("AE_01", "Cables directamente enterrados: cables multipolares o ternas de unipolares", None, [
        ("Cantidad de circuitos agrupados", 0, COUNTS_AIR),
        ("Cables en contacto", 1, []),
        ("Cables separados un diámetro", 1, []),
        ("Separación entre bordes internos (m)", 1, ["0.125", "0.25", "0.5"])]),
    ("AE_02_1", "Cables en caños enterrados: un cable multipolar por caño", None, [
        ("Cantidad de caños agrupados", 0, COUNTS_DUCTS),
        ("Caños en contacto", 1, []),
        ("Separación entre caños (m)", 1, ["0.25", "0.5", "1"])]),
    ("AI_01", "Cables agrupados en cañerías, conductos o cablecanal (al aire, sobre superficie, embutidos o cerrados)", None, [
        ("Cantidad de circuitos agrupados", 0, COUNTS_AIR)]),
    # Conduits in a building, touching: the bunched circuits of B.52.17 item 1.
    # The list keeps every count from 1 to 20, as calculations saved with it
    # store the position of the answer; a count without its own row of the
    # table takes the next larger one (10 and 11 the row of 12, and so on).
    ("AI_02_1", "Cañerías embutidas o a la vista: un cable multipolar por caño", None, [
        ("Cantidad de caños agrupados", 0, COUNTS_DUCTS),
        ("Caños en contacto", 1, []),
        ("Separación entre caños (m)", 1, ["0.25", "0.5", "1"])]),
    ("AI_03", "Cables en bandeja en una sola capa", None, [
        ("Cantidad de circuitos en la bandeja", 0, COUNTS_AIR)]),
    ("AA_04_1", "Cables tripolares en contacto sobre bandejas continuas (no perforadas)", "AA_04_1.jpg", [
        ("Cantidad de bandejas", 0, ["1", "2", "3", "6"]),
        ("Cantidad de cables por bandeja", 0, ["1", "2", "3", "4", "6", "9"])]),
    ("AA_04_2", "Cables tripolares en contacto sobre bandejas perforadas", "AA_04_2.jpg", [
        ("Cantidad de bandejas", 0, ["1", "2", "3", "6"]),
        ("Cantidad de cables por bandeja", 0, ["1", "2", "3", "4", "6", "9"])]),
    ("AA_04_3", "Cables tripolares en contacto sobre soportes tipo escalera o ménsulas, en una capa", "AA_04_3.jpg", [
        ("Cantidad de cables", 0, ["1", "2", "3", "4", "6", "9"])]),
    ("AA_04_4", "Cables tripolares en contacto entre sí y con la pared (bandejas perforadas verticales)", "AA_04_4.jpg", [
        ("Cantidad de bandejas", 0, ["1", "2"]),
        ("Cantidad de cables por bandeja", 0, ["1", "2", "3", "4", "6", "9"])]),
    ("AA_04_5", "Ternas de cables unipolares en contacto sobre soportes tipo escalera", "AA_04_5.jpg", [
        ("Cantidad de ternas", 0, ["1", "2", "3"])]),
    ("AA_04_6", "Ternas de cables unipolares separadas menos de un diámetro sobre bandejas perforadas", "AA_04_6.jpg", [
        ("Cantidad de bandejas", 0, ["1", "2", "3"]),
        ("Cantidad de ternas por bandeja", 0, ["1", "2", "3"])]),
    ("AE_03", "Ternas de cables unipolares o cables tripolares directamente enterrados", "AE_03.jpg", [
        ("Cantidad de circuitos", 0, COUNTS_MV_BURIED),
        ("Circuitos en contacto", 1, []),
        ("Circuitos separados 7 cm", 1, [])]),
    ("AE_04", "Cables en caños enterrados", "AE_04.jpg", [
        ("Un caño por circuito - Cantidad de circuitos", 1, COUNTS_MV_BURIED),
        ("Un caño por cable unipolar, circuitos en contacto", 1, []),
        ("Un caño por cable unipolar, circuitos separados 7 cm", 1, [])]),
]
CALC_GROUPINGS = {"4.4": ["AE_01"], "4.5": ["AE_02_1"], "4.6": ["AI_01"], "4.7": ["AI_02_1"],
                  "4.9": ["AI_03"], "21.1": ["AA_04_1", "AA_04_2", "AA_04_3", "AA_04_4", "AA_04_5", "AA_04_6"],
                  "21.2": ["AA_04_1", "AA_04_2", "AA_04_3", "AA_04_4", "AA_04_5", "AA_04_6"],
                  "21.5": ["AE_03"], "21.6": ["AE_04"]}


def calc_id(number):
    return int(number.replace(".", ""))


def grouping_catalogue(out, ref):
    out.add("40_Calculos_NEW.sql", ["Calculation numbers; IDCalculo is the engine's E_TipoCalculo value."],
            "Calculos_NEW", ["IDCalculo", "cal_Numero"], [(None, [(calc_id(n), n) for n in CALC_NUMBERS])])
    out.add("41_Agrupamientos_NEW.sql", ["Groupings (our texts); pictures under Img/ for the MV dialog."],
            "Agrupamientos_NEW", ["IDAgrupamiento", "agr_Descripcion", "agr_Imagen"],
            [(None, [(c, d, p) for c, d, p, _q in GROUPINGS])])
    out.add("42_AgrupamientosXCalculo.sql", ["Groupings offered per calculation number."],
            "AgrupamientosXCalculo", ["IDCalculo", "IDAgrupamiento"],
            [(None, [(calc_id(n), c) for n in CALC_NUMBERS for c in CALC_GROUPINGS.get(n, [])])])
    preguntas, opciones = [], []
    qid, oid = 0, 0
    for code, _d, _p, questions in GROUPINGS:
        qid = (qid // 10 + 1) * 10
        for text, radio, answers in questions:
            qid += 1
            preguntas.append((code, qid, text, radio, 0))
            for a in answers:
                oid += 1
                opciones.append((qid, oid, a))
    out.add("43_PreguntasXAgrupamiento.sql",
            ["Questions in ascending IDPregunta = dialog rows 0..3; a radio row's index is the laying-mode code."],
            "PreguntasXAgrupamiento", ["IDAgrupamiento", "IDPregunta", "preg_Descripcion", "preg_Radio", "preg_Combo"],
            [(None, preguntas)])
    out.add("44_OpcionesXPregunta.sql", ["Answers as plain decimal text (the dialog lists them in text order)."],
            "OpcionesXPregunta", ["IDPregunta", "IDOpcion", "opc_Descripcion"], [(None, opciones)])


# ---------------------------------------------------------------------------
# Correction factors
# ---------------------------------------------------------------------------

TEMPS = list(range(10, 81, 5))


def pvc_ambient(ref, t):
    if t in ref.amb["PVC"]:
        return ref.amb["PVC"][t]
    # Beyond B.52.14 (60 C): the table's own formula sqrt((70 - t)/40), 0 from 70 C.
    return round(math.sqrt(max(0.0, (70 - t) / 40.0)), 2)


def pvc_ground_factor(ref, t):
    if t in ref.ground["PVC"]:
        return ref.ground["PVC"][t]
    return round(math.sqrt(max(0.0, (70 - t) / 50.0)), 2)


# Resistivity keys the screens send (K.m/W x 100) and whether the low-voltage
# screen is one of them (it offers 1.0 to 3.0 K.m/W).
SOIL_KEYS = [(80, False), (100, True), (120, False), (150, True), (200, True), (250, True), (300, True)]


def mv_buried_sections():
    secs = set()
    for _code, famid, _cores, _cond, _v, sections in CABLES:
        if FAM[famid]["kind"].startswith("mv"):
            secs.update(float(x) for x in sections)
    return sorted(secs)


def soil_rows(ref):
    """[(key, factor, the figure that governs)] for CORRECCION_POR_RESISTIVIDAD."""
    rows = []
    ceiling = None
    for key, lv_sent in SOIL_KEYS:
        rho = key / 100.0
        cands = []
        if lv_sent:
            for m in ("D1", "D2"):
                cands.append((need(ref.soil_lv[m], rho, f"B.52.16 {m} at"), f"B.52.16 {m}"))
        for table in sorted(BURIED_SOIL_TABLE.values()):
            for sec in mv_buried_sections():
                f = mv_soil_factor(ref, table, sec, rho) / mv_soil_factor(ref, table, sec, SOIL_REFERENCE)
                cands.append((f, f"{table} {num(sec)} mm2"))
        f, why = min(cands)
        f = floor3(f)
        if ceiling is not None and f > ceiling:
            f, why = ceiling, "the lower resistivity's key"
        ceiling = f
        rows.append((key, f, why))
    return rows


def factor_tables(out, ref):
    mv_amb = {int(number(r, "key_value")): number(r, "factor_value") for r in ref.cf_mv if r["factor"] == "ambient_air"}
    # The B.10 rows are tabulated; the rows above them come from the formula.
    tabulated = sorted(int(number(r, "key_value")) for r in ref.cf_mv
                       if r["factor"] == "ambient_air" and r["iec_table"].startswith("B.10"))
    formula = sorted(set(mv_amb) - set(tabulated))
    pvc_air = max(ref.amb["PVC"])
    pvc_ground = [t for t in TEMPS if t not in ref.ground["PVC"]]
    # Keyed by installation and insulation (CABLE_GRUPOS.Aislacion_Id): every
    # cable takes the column of its own insulation.
    blocks = []
    ia = [("IA", "XLPE", t, need(mv_amb, t, "B.10 ambient factor at")) for t in range(10, 96, 5)]
    blocks.append((f"IA: XLPE/EPR only (B.52.14 = IEC 60502-2 B.10, {tabulated[0]}-{tabulated[-1]} C; "
                   f"{formula[0]}-{formula[-1]} C sqrt((90-t)/60))", ia))
    for inst in ("II", "IO", "IP", "IM"):
        blocks.append((f"{inst} PVC (70 C): B.52.14 PVC; beyond {pvc_air} C sqrt((70-t)/40), 0 from 70 C",
                       [(inst, "PVC", t, pvc_ambient(ref, t)) for t in TEMPS]))
        blocks.append((f"{inst} XLPE/EPR (90 C): B.52.14 XLPE",
                       [(inst, "XLPE", t, need(ref.amb["XLPE"], t, "XLPE ambient factor at")) for t in TEMPS]))
    out.add("50_CORRECCION_POR_TEMPERATURA.sql",
            ["Ambient air temperature factors by installation and insulation (IEC 60364-5-52 B.52.14; IEC 60502-2 B.10)."],
            "CORRECCION_POR_TEMPERATURA", ["Instalacion_Id", "Aislacion", "Temperatura", "Factor_Ct"], blocks)

    blocks = [(f"PVC (70 C): B.52.15; {pvc_ground[0]}-{pvc_ground[-1]} C by sqrt((70-t)/50)",
               [("PVC", t, pvc_ground_factor(ref, t)) for t in TEMPS]),
              ("XLPE/EPR (90 C): B.52.15 = IEC 60502-2 B.11", [("XLPE", t, need(ref.ground["XLPE"], t, "XLPE ground factor at")) for t in TEMPS])]
    out.add("51_CORRECCION_POR_TEMPERATURA_TERRENO.sql", ["Ground temperature factors by insulation (IEC 60364-5-52 B.52.15, IEC 60502-2 B.11)."],
            "CORRECCION_POR_TEMPERATURA_TERRENO", ["Aislacion", "Temperatura", "Factor_Ctt"], blocks)

    # grouping NEW_1
    blocks = []
    for agr, item, what in [("AI01", 1, "B.52.17 item 1 (bunched, embedded or enclosed)"),
                            ("AI02", 2, "B.52.17 item 2 (single layer on wall, floor or unperforated tray)"),
                            ("AI03", 4, "B.52.17 item 4 (single layer on perforated tray)"),
                            ("AI_04", 5, "B.52.17 item 5 (single layer on ladder or cleats)")]:
        blocks.append((f"{agr}: {what}", [(agr, n, f) for n, f in sorted(ref.grp_air[item].items())]))
    out.add("52_CORRECCION_POR_AGRUPAMIENTO_NEW_1.sql", ["IEC 60364-5-52 B.52.17."],
            "CORRECCION_POR_AGRUPAMIENTO_NEW_1", ["Agr_Id", "Agr_Circuitos", "Agr_FactorCorreccion"], blocks)

    # grouping NEW_2
    cols = ["Agr_Id", "Agr_TipoCable", "Agr_CañosCircuitos", "Agr_Modo", "Agr_Separacion", "Agr_FactorCorreccion"]
    blocks = []
    d = ref.grp_direct
    rows = [("AE01", "I", n, 1, 0, f) for n, f in sorted(d["nil"].items())]
    rows += [("AE01", "I", n, 2, 0, f) for n, f in sorted(d["one_diameter"].items())]
    for sep in ("0.125", "0.25", "0.5"):
        rows += [("AE01", "I", n, 3, float(sep), f) for n, f in sorted(d[sep + "m"].items())]
    blocks.append(("AE01: B.52.18 (mode 1 touching, 2 one diameter, 3 clearance 0.125/0.25/0.5 m)", rows))
    for tipo, part in (("T", "A_multicore_one_cable_per_duct"), ("U", "B_single_core_circuits_one_cable_per_duct")):
        p = ref.grp_ducts[part]
        rows = [("AE02", tipo, n, 1, 0, f) for n, f in sorted(p["nil"].items())]
        for sep in ("0.25", "0.5", "1.0"):
            rows += [("AE02", tipo, n, 2, float(sep), f) for n, f in sorted(p[sep + "m"].items())]
        blocks.append((f"AE02 {tipo}: B.52.19 part {part[0]} (mode 1 touching, 2 clearance 0.25/0.5/1.0 m)", rows))
    def touching(table):
        # IEC 60502-2's factors for circuits touching, by number of circuits;
        # one circuit is the reference conditions of the ratings.
        factors = {whole(r, "key_value"): number(r, "factor_value") for r in ref.cf_mv
                   if r["iec_table"] == table and r["key2_value"] == "touching"}
        factors[1] = 1.0
        return factors

    def touching_rows(code, factors):
        # Modes 0 and 2 (7 cm, not tabulated) take the touching figures.
        return [(code, "T", n, mode, 0, factors[n]) for mode in (0, 1, 2) for n in sorted(factors)]

    b19 = touching("B.19")
    blocks.append(("AE03: IEC 60502-2 B.19 circuits touching; mode 2 (7 cm, not tabulated) and mode 0 take the touching figures",
                   touching_rows("AE03", b19)))
    # Calculation 21.6 (single-core circuits in single-way ducts) reads the
    # AE04 rows, keyed exactly as the AE03 rows are.
    b21 = touching("B.21")
    if sorted(b21) != sorted(b19):
        fail("B.21 touching: not the circuit counts of B.19")
    blocks.append(("AE04: IEC 60502-2 B.21 circuits in single-way ducts touching; mode 2 (7 cm, not tabulated) and mode 0 take the touching figures",
                   touching_rows("AE04", b21)))
    out.add("53_CORRECCION_POR_AGRUPAMIENTO_NEW_2.sql", ["IEC 60364-5-52 B.52.18, B.52.19; IEC 60502-2 B.19, B.21."],
            "CORRECCION_POR_AGRUPAMIENTO_NEW_2", cols, blocks)

    # grouping NEW_3
    def air(applies, trays):
        res = {}
        for r in ref.cf_mv:
            if r["factor"] == "grouping_air" and r["applies_to"] == applies and r["factor_value"] != "":
                t = whole(r, "key_value")
                if t in trays:
                    res[(t, whole(r, "key2_value"))] = number(r, "factor_value")
        return res
    spec = [
        ("AA01", "multi-core cables, unperforated_tray, touching", (1, 2, 3, 6), False),
        ("AA02", "multi-core cables, perforated_tray, touching", (1, 2, 3, 6), False),
        ("AA03", "multi-core cables, ladder_cleats, touching", (1,), True),
        ("AA04", "multi-core cables, vertical_perforated_tray, touching", (1, 2), False),
        ("AA05", "single-core three-phase circuits, ladder_cleats, touching_horizontal", (1,), True),
        ("AA06", "single-core three-phase circuits, perforated_tray, touching_horizontal", (1, 2, 3), False),
    ]
    blocks = []
    for agr, applies, trays, no_trays in spec:
        fig = air(applies, trays)
        rows = [(agr, 0 if no_trays else t, n, f) for (t, n), f in sorted(fig.items())]
        blocks.append((f"{agr}: B.52.20/B.52.21 {applies}" + (" (one level; trays never sent: 0)" if no_trays else ""), rows))
    out.add("54_CORRECCION_POR_AGRUPAMIENTO_NEW_3.sql",
            ["Groupings in air, MV: IEC 60364-5-52 B.52.20 / B.52.21 as reproduced for IEC 60502-2 B.22 / B.23."],
            "CORRECCION_POR_AGRUPAMIENTO_NEW_3", ["Agr_Id", "Agr_Bandejas", "Agr_CablesTernas", "Agr_FactorCorreccion"], blocks)

    # Soil resistivity: one row set for LV and MV, every factor relative to the
    # 2.5 K.m/W every buried capacity is referred to. A key holds the lowest of
    # the factors of the routes that send it: IEC 60364-5-52 B.52.16 in ducts
    # and direct (LV keys only), and IEC 60502-2 B.14/B.15 of every buried MV
    # section divided by the same table's factor at 2.5 K.m/W. A key never
    # holds more than a lower (better) soil's key.
    out.add("55_CORRECCION_POR_RESISTIVIDAD.sql",
            ["Soil thermal resistivity (key K.m/W x 100), relative to 2.5 K.m/W, the soil every buried capacity",
             "of the catalogue is referred to (1.00 at 2.5). Each key holds the lowest factor of the routes that",
             "send it: IEC 60364-5-52 B.52.16 (in ducts and direct) for the low-voltage keys 100-300, and",
             "IEC 60502-2 B.14 / B.15 of every buried medium-voltage section divided by its factor at 2.5 K.m/W;",
             "no key holds more than a lower resistivity's key. Arithmetic in data/cables/README.md."],
            "CORRECCION_POR_RESISTIVIDAD", ["Resistividad_Termica", "Unipolar_Tripolar", "Factor_Crt"],
            [(None, [(key, ut, f) for key, f, _why in soil_rows(ref) for ut in ("U", "T")])])

    depth = defaultdict(list)
    for r in ref.cf_mv:
        if r["factor"] == "depth" and r["iec_table"].startswith("B.12"):
            depth[number(r, "key_value")].append(number(r, "factor_value"))
    rows = []
    for kv in (0, 3.3, 6.6):
        for dep in (0.7, 1.0, 1.2, 1.5, 2.0):
            rows.append((dep, kv, round(min(need(depth, dep, "B.12 depth factor at")), 3)))
    out.add("56_CORRECCION_POR_PROFUNDIDAD.sql",
            ["Burial depth (calculation 21.5, direct in ground): IEC 60502-2 B.12, lowest of its three columns",
             "(single-core <= 185, > 185 mm2, three-core); 0.7 and 1.2 m interpolated in the reference. B.12 has no",
             "voltage key: the same figure for 3.3, 6.6 and 0 (class not set)."],
            "CORRECCION_POR_PROFUNDIDAD", ["Profundidad", "CapacidadKV", "Factor_Prof"], [(None, rows)])

    rows = []
    for h in (500, 1000, 1500):
        dt = ref.sun_rise * h / 1000.0
        f = round(math.sqrt((90 - 30 - dt) / (90 - 30)), 2)
        for tc in ("M", "O"):
            rows.append((h, tc, f))
    out.add("57_CORRECCION_POR_RADIACION_SOLAR.sql",
            [f"OUR PROPOSAL (no public table keyed by H exists): direct sun raises the ambient by {num(ref.sun_rise)} K x H/1000",
             f"(AS/NZS 3008.1.1 cl. 3.5.8: +{num(ref.sun_rise)} K in full sun), applied to the XLPE ambient formula sqrt((90-30-dT)/60)."],
            "CORRECCION_POR_RADIACION_SOLAR", ["ValorH", "TipoCable", "Factor_RadSolar"], [(None, rows)])


def short_circuit(out, ref):
    def k(*key):
        return need(ref.k, key, "k of")
    rows = [("Cu", "PVC", k("Cu", "PVC", "<=300")), ("Al", "PVC", k("Al", "PVC", "<=300")),
            ("Cu", "XLPE", k("Cu", "XLPE/EPR", "all")), ("Al", "XLPE", k("Al", "XLPE/EPR", "all"))]
    xlpe_theta = need(ref.k_theta, ("XLPE/EPR", "all"), "k temperatures of")
    for cond, ins, val in rows:
        if ins == "XLPE" and abs(need(ref.k_mv, (cond, "XLPE/EPR"), "MV k of") - val) > 1:
            fail("MV k disagrees with the LV table")
    out.add("60_FACTOR_CORTO_CIRCUITO.sql",
            ["IEC 60364-4-43 Table 43A (lv/k_factors.csv): PVC <= 300 mm2 (no PVC cable above 300 mm2 in the catalogue),",
             "XLPE/EPR {} -> {} C; MV cross-check IEC 60949 (mv/k_factors_mv.csv).".format(*xlpe_theta)],
            "FACTOR_CORTO_CIRCUITO", ["Conductor_Id", "Aislacion_Id", "Factor_K"], [(None, rows)])

    lv = defaultdict(dict)
    for r in ref.netsc:
        if r["system"] == "LV":
            lv[(r["supply"], r["fault"])][whole(r, "protection_rating_up_to_A")] = (
                whole(r, "prospective_current_kA_int"), whole(r, "clearing_time_ms"))
    mapping = {("T", "CA3C"): ("AC_3ph", "three_phase"), ("M", "CA3C"): ("AC_3ph", "phase_to_neutral"),
               ("T", "CA4C"): ("AC_3ph", "three_phase"), ("M", "CA4C"): ("AC_3ph", "phase_to_neutral"),
               ("T", "CA2C"): ("AC_1ph", "phase_to_neutral"), ("M", "CA2C"): ("AC_1ph", "phase_to_neutral"),
               ("T", "CC2C"): ("DC", "pole_to_pole"), ("M", "CC2C"): ("DC", "pole_to_pole")}
    blocks = []
    for (tipo, sup), key in mapping.items():
        rows = [(tipo, rating, sup, kA, ms) for rating, (kA, ms) in sorted(lv[key].items())]
        blocks.append((f"{tipo} {sup}: LV {key[0]} {key[1]}", rows))
    out.add("61_CORRIENTE_CORTO_CIRCUITO.sql",
            ["OUR PROPOSAL (overhead/network_short_circuit.csv, LV rows): network short-circuit current (kA, the",
             "integer the engine reads) and clearing time (ms) by protection rating. The table has no voltage key,",
             "so the MV wizard reads the same CA2C/CA3C rows (README)."],
            "CORRIENTE_CORTO_CIRCUITO", ["TipoCorriente", "CapacidadProteccion", "TipoAlimentacion", "Corriente_CC", "TiempoDespejeProt"], blocks)


def messenger_wire(ref, messenger):
    """Wire diameter (mm) of the messenger's stranding, "7 x d" in overhead/abc_cables.csv."""
    text = ref.abc[messenger].get("stranding", "")
    m = re.fullmatch(r"7 x (\d+(?:\.\d+)?)", text)
    if not m:
        fail(f"overhead/abc_cables.csv: no 7-wire stranding for the messenger {messenger} ({text!r})")
    return float(m.group(1))


def larger_messenger_bundle(ref, key):
    """(messenger mm2, kg/km) of the bundle O1 lists instead of a missing weight, read from the
    weight row's status in overhead/abc_cables.csv ("... only with a 70 mm2 messenger: 1196.2 kg/km ...")."""
    status = ref.abc_status.get((key, "weight"), "")
    m = re.search(r"only with a (\d+(?:\.\d+)?) mm2 messenger: (\d+(?:\.\d+)?) kg/km without lighting cores", status)
    if not m:
        fail(f"overhead/abc_cables.csv: no weight for {key}, and no bundle given in its place")
    return float(m.group(1)), float(m.group(2))


def overhead(out, ref):
    out.add("70_DISPOSICIONES.sql", ["IdFormaAgr is 0 on every row; the name of 0 for completeness."],
            "DISPOSICIONES", ["IdDisposicion", "Descripcion"], [(None, [(0, "Ninguna")])])
    rows = []
    for r in ref.climate:
        rows.append((r["zone"], whole(r, "state"), number(r, "temperature_C"), number(r, "wind_speed_kmh"), number(r, "ice_radial_mm")))
    out.add("71_ZONAS.sql", ["OUR PROPOSAL (overhead/climate_states.csv, proposal rows): zones A-E x states 1-5;",
                             "state 1 maximum temperature, 2 minimum, 3 design wind (+ ice), 4 ice / low temperature, 5 everyday."],
            "ZONAS", ["Zona_Id", "Estado", "Temperatura", "Velocidad_Viento", "Espesor_Manguito"], [(None, rows)])

    core = ("lighting_core", "16", "-", "-")
    core16 = ref.abc_value(core, "overall_diameter_single_core")
    core16_w = ref.abc_value(core, "weight_single_core")
    messenger = ("messenger", "-", "54.6", "-")
    s_mess = ref.abc_value(messenger, "cross_section")
    d_wire = messenger_wire(ref, messenger)
    fill = 0.92
    dc16 = math.sqrt(4 * float(core[1]) / (math.pi * fill))
    t_ins = (core16 - dc16) / 2
    d_strand = 3 * d_wire                # 7 wires: three wire diameters across
    d_mess = d_strand + 2 * t_ins
    rows = []
    read = []
    derived = {}  # section: messenger of the bundle O1 lists in its place
    for s in (25, 35, 50, 70, 95):
        d_phase = math.sqrt(4 * s / (math.pi * fill)) + 2 * t_ins
        d = max(d_phase, d_mess)
        for n in (0, 1, 2):
            if n == 0:
                dia = d * (1 + math.sqrt(2))
            else:
                h = math.sqrt(((d + core16) / 2) ** 2 - (d / 2) ** 2)
                dia = 2 * (d / 2 + h + core16 / 2)
            key = ("bundle", str(s), messenger[2], str(n))
            if ref.abc[key].get("weight", "") != "":
                w = ref.abc_value(key, "weight")
                if n == 0:
                    read.append(s)
            else:
                # O1 lists this bundle only with a larger messenger: its weight
                # less the difference of messenger metal and of the insulation
                # over it, plus the lighting cores.
                s_other, w_other = larger_messenger_bundle(ref, key)
                derived[s] = s_other
                base = (w_other - (s_other - s_mess) * DENSITY["Al"]
                        - math.pi * t_ins * (math.sqrt(s_other / s_mess) * d_strand - d_strand) * XLPE_DENSITY)
                w = base + n * core16_w
            rows.append((s, n, round(float(w), 1), round(dia, 1)))
    out.add("72_TABLAS_51_52_53_CM.sql",
            [f"Self-supporting bundles 3 x S Al + {num(s_mess)} mm2 alloy messenger, 0-2 lighting cores of {core[1]} mm2.",
             f"Peso (kg/km): O1 (read) for {min(read)}-{max(read)} mm2 without lighting cores; + {num(core16_w)} kg/km per lighting core (O6; proposal",
             "of the reference);" + "".join(f" 3x{s}: OUR PROPOSAL, O1's 3x{s}+{num(o)} bundle less the difference of messenger metal and insulation."
                                           for s, o in derived.items()),
             f"Diametro (mm): OUR PROPOSAL (no published diameter): cores of compacted conductor (fill {num(fill)}) plus the",
             f"insulation of O6's {core[1]} mm2 core ({t_ins:.2f} mm); bundle of four in a square, {1 + math.sqrt(2):.3f} d; lighting cores in the outer grooves."],
            "[TABLAS 51_52_53_CM]", ["Seccion", "Cant_Cond_Alumbrado", "Peso", "Diametro"], [(None, rows)])


# ---------------------------------------------------------------------------
# Checks
# ---------------------------------------------------------------------------


def check(ca_blocks, alim, util, pairs, cores_of):
    keys = set()
    circuits = defaultdict(list)
    for _c, rows in ca_blocks:
        for r in rows:
            code, inst, sup, ut, forma, s, a, res, x, d, n, p = r
            k = (code.upper(), inst, sup, ut[-1], forma, s)
            if k in keys:
                fail(f"duplicate key {k}")
            keys.add(k)
            if not (a and a > 0) or res is None:
                fail(f"bad row {r}")
            circuits[(code, inst, sup, ut)].append((s, a, n))
    for k, rows in circuits.items():
        rows.sort()
        for (s1, a1, _), (s2, a2, _) in zip(rows, rows[1:]):
            if a2 < a1:
                fail(f"capacity decreases {k}: {s1} {a1} -> {s2} {a2}")
        secs = {s for s, _a, _n in rows}
        if k[3].startswith("B-") and k[2] == "CA4C":
            for s, _a, n in rows:
                if n is None or n <= 0:
                    fail(f"neutral missing in {k} {s}")
                if cores_of[k[0]] == 4 and n not in secs:
                    fail(f"neutral {n} of {k} {s} is not a section of the circuit")
    adm = defaultdict(set)
    for c, s in alim:
        adm[c].add(s)
    for c, ut in util:
        routes = LV_ROUTES if ut.startswith("B-") else MV_ROUTES
        for s in adm[c]:
            for inst in routes[ut[-1]]:
                if (c, inst, s, ut) not in circuits:
                    fail(f"{c} lists {s} {ut} but has no {inst} rows")
            if (s, ut) not in pairs:
                fail(f"missing pair {s} {ut}")
    # trays: letter E wherever C is offered
    for (c, inst, s, ut) in list(circuits):
        if ut == "B-C" and (c, inst, s, "B-E") not in circuits:
            fail(f"{c} {inst} {s}: C without E")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--reference", default=REFERENCE, help="folder of the reference figures (lv/, mv/, overhead/)")
    ap.add_argument("--out", default=ROWS, help="folder the row files are written to")
    args = ap.parse_args()
    ref = Reference(os.path.normpath(args.reference))
    out = build(ref)
    folder = os.path.normpath(args.out)
    out.write(folder)
    print(f"wrote {len(out.files)} files to {folder}")


if __name__ == "__main__":
    main()
