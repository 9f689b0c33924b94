// The cable catalogue, Cables.db: the engineering tables and prices that every
// calculation and the price list read. It ships with the program and the
// program never writes it except for the prices the user changes.
#pragma once

#include <QString>

namespace cables {

// Checks Cables.db without writing it: it opens, its pages pass a quick
// check, it holds the tables of the schema the program was built with, with
// their columns, every figure is stored as a number within the engine's
// single precision (or Null, where its readers give an empty one a meaning),
// and it lists at least one cable. A file that another program holds locked
// cannot be checked and is not judged. False when it is missing, damaged (a
// figure of the wrong type, out of range or missing included) or empty, or a folder has its name; `motivo`
// then receives the message for the user (naming the file and saying to put
// back the one installed with the program).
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
