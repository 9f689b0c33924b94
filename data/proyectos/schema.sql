-- Proyectos.db: the program's own store. Projects, the calculations filed
-- under each project, the input values of every wizard screen of a saved
-- calculation, and the report owner's name and logo.
--
-- The program creates the file from this script the first time it starts
-- without one; an existing file is never touched.
--
-- Names typed by the user compare without regard to letter case ("AÑO" and
-- "año" are the same name); accents and the ñ count ("Año" and "Ano" are two
-- names). In alphabetical order an accented letter sorts beside its base
-- letter. The collation FOLD is registered by the program on every
-- connection it opens. user_version 1 marks a file whose name indexes follow
-- this comparison (older files get them rebuilt once at start-up).
--
-- Identifiers are AUTOINCREMENT so that an identifier is never given again
-- after a delete; the program deletes a calculation's saved values together
-- with the calculation.

CREATE TABLE Proyectos (
    ProyectoId INTEGER PRIMARY KEY AUTOINCREMENT,
    pro_Nombre TEXT NOT NULL COLLATE FOLD,
    pro_Fecha  TEXT
);
CREATE UNIQUE INDEX ix_Proyectos_Nombre ON Proyectos (pro_Nombre COLLATE FOLD);

CREATE TABLE CalculosPorProyecto (
    CalculoId   INTEGER PRIMARY KEY AUTOINCREMENT,
    ProyectoId  INTEGER NOT NULL,
    cal_Nombre  TEXT NOT NULL COLLATE FOLD,
    cal_Tipo    TEXT COLLATE NOCASE,
    cal_Tension TEXT COLLATE NOCASE,
    cal_Fecha   TEXT
);
CREATE UNIQUE INDEX ix_Calculos_Nombre ON CalculosPorProyecto (ProyectoId, cal_Nombre COLLATE FOLD);
CREATE INDEX ix_Calculos_Nombre_Todos ON CalculosPorProyecto (cal_Nombre COLLATE FOLD);

-- One row per saved control value; no key. Rows are read back in the order
-- they were written (rowid).
CREATE TABLE DatosPorCalculo (
    CalculoId    INTEGER NOT NULL,
    FormularioId TEXT NOT NULL COLLATE NOCASE,
    DatoId       TEXT NOT NULL COLLATE NOCASE,
    Valor        TEXT
);
CREATE INDEX ix_Datos_Calculo ON DatosPorCalculo (CalculoId, FormularioId);

-- Report owner settings: at most one row.
CREATE TABLE Configuracion (
    con_Nombre         TEXT,
    con_DirectorioLogo TEXT,
    con_ArchivoLogo    TEXT
);

PRAGMA user_version = 1;
