// The cable catalogue, Cables.db: the engineering tables and prices that every
// calculation and the price list read. It ships with the program and the
// program never writes it except for the prices the user changes.
#pragma once

#include <QString>
#include <span>

#include "AccesoBD.h"

namespace cables {

// What a figure of the catalogue is, which decides the values a cable can
// have there: a section or a resistance above 0; a current, a reactance, a
// tabulated drop, a neutral section, a price or a factor 0 or more; a
// temperature and the other figures (keys, counts, a rated voltage, times
// ...) of either sign. None may exceed 1e9 in magnitude. The engine reads the
// short circuit's figures as 16-bit whole numbers: the conductor's constant
// k, which it divides by, from 1 to 32767, the network's current and the
// clearing time from 0 to 32767. The overhead line's figures are those of a
// bundle and a climate: a weight of 50 to 15 000 kg/km, a diameter of 3 to
// 400 mm, a zone's temperature of -60 to 60 degC, a wind speed of 0 to 250
// km/h, an ice thickness of 0 to 100 mm.
enum class FigureKind {
    Section,
    Resistance,
    Current,
    Reactance,
    Drop,
    NeutralSection,
    Price,
    Factor,
    Temperature,
    Other,
    ConductorConstant,
    WholeNumber,
    BundleWeight,
    BundleDiameter,
    ClimateTemperature,
    WindSpeed,
    IceThickness,
};
// Every column of the catalogue's schema that holds figures, with its kind.
struct FigureColumn {
    const char* table;
    const char* column;
    FigureKind kind;
};
std::span<const FigureColumn> Figure_Columns();
// The columns that name a row of each table holding figures (its key), as
// the message of a damaged catalogue names the row.
std::span<const AccesoBD::RowKey> Row_Keys();

// Checks Cables.db without writing it: it opens, its pages pass a quick
// check, it holds the tables of the schema the program was built with, with
// their columns, every figure is stored as a number its kind allows (or
// Null, where its readers give an empty one a meaning), every zone of five
// climatic states has wind in state 3 and state 3 no colder than state 2,
// and it lists at least one cable, holds rows in every table that a
// calculation, a cable list, the grouping dialog or the price list reads,
// and every row that a calculation the screens allow looks up (a cable's
// family and k, an admissible current of each section of a circuit the
// lists offer, a correction factor for each value the screens offer ...).
// A file that another program holds locked cannot be
// checked and is not judged. False when it is missing, damaged (a figure of
// the wrong type, out of range or missing included) or empty, or anything
// but a file has its name (a folder, a device, a FIFO, a link to one of
// them, a link that leads nowhere or back to itself); `motivo` then receives the message for the user (naming the
// file and saying to put back the one installed with the program). The
// message of a damaged one names, in one sentence after the first, what was
// found wrong first: a missing table or column, no cable, or a figure (its
// table, its row by its key, its column, its value as stored and what the
// column admits), or the zone whose states break the mechanics, a table
// without rows, or a missing row (its table, and the values its lookup asks
// for); or says that
// the file itself cannot be read. A stored text is quoted by its first
// characters and how many it has, each character that would act (a control,
// a line break, a direction mark ...) shown by a visible mark, so the
// message stays short whatever the file holds.
bool Verificar_Base_Cables(QString* motivo = nullptr);

// The program's start: checks the catalogue. A missing, damaged or empty one
// gives one message (critical icon) and is not opened again in the run: the
// windows that read it (a new calculation of either level, the price list)
// then refuse to open with the same text. Returns whether it can be used.
bool Preparar_Base_Cables();

// Before a window that reads the catalogue opens: when the catalogue was found
// missing or damaged (at start, or damaged during the run), says why with the
// same text (critical icon) and returns true; the window then does not open.
bool Avisar_Sin_Cables();

}  // namespace cables
