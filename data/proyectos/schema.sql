-- Proyectos.db: the program's own store. Projects, the calculations filed
-- under each project, the input values of every wizard screen of a saved
-- calculation, and the report owner's name and logo.
--
-- The script is built into the program, which creates the file from it the
-- first time it starts without one; an existing file is never touched, apart
-- from the conversion of a file of an earlier layout described below.
--
-- Names typed by the user compare without regard to letter case ("AÑO" and
-- "año" are the same name); accents and the ñ count ("Año" and "Ano" are two
-- names). The program keeps each name's case-folded form beside it
-- (pro_NombreClave, cal_NombreClave), writes it with every name it writes,
-- and finds and keeps names unique through it; the name columns themselves
-- carry SQLite's own NOCASE, so that the file opens, checks and reads in any
-- SQLite tool. user_version 2 marks a file of this layout; the program
-- converts a file of an earlier layout (names under a collation of its own)
-- at start-up, one step per layout, all in one transaction. A change to this
-- layout raises user_version and adds its step to that conversion
-- (app/projects/BaseProyectos.cpp); a file of a higher user_version than the
-- program knows is refused and left untouched.
--
-- Identifiers are AUTOINCREMENT so that an identifier is never given again
-- after a delete; the program deletes a calculation's saved values together
-- with the calculation.

CREATE TABLE Proyectos (
    ProyectoId      INTEGER PRIMARY KEY AUTOINCREMENT,
    pro_Nombre      TEXT NOT NULL COLLATE NOCASE,
    pro_Fecha       TEXT,
    pro_NombreClave TEXT NOT NULL
);
CREATE UNIQUE INDEX ix_Proyectos_Nombre ON Proyectos (pro_NombreClave);

CREATE TABLE CalculosPorProyecto (
    CalculoId       INTEGER PRIMARY KEY AUTOINCREMENT,
    ProyectoId      INTEGER NOT NULL,
    cal_Nombre      TEXT NOT NULL COLLATE NOCASE,
    cal_Tipo        TEXT COLLATE NOCASE,
    cal_Tension     TEXT COLLATE NOCASE,
    cal_Fecha       TEXT,
    cal_NombreClave TEXT NOT NULL
);
CREATE UNIQUE INDEX ix_Calculos_Nombre ON CalculosPorProyecto (ProyectoId, cal_NombreClave);
CREATE INDEX ix_Calculos_Nombre_Todos ON CalculosPorProyecto (cal_NombreClave);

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

PRAGMA user_version = 2;
