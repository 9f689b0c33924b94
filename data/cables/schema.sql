-- Schema of Cables.db, the cable catalogue and engineering database
--
-- The build applies this file, then every data/cables/rows/*.sql in name
-- order, in one transaction, into Cables.db of the program folder.
--
-- Type rules:
--  * text keys and codes are TEXT COLLATE NOCASE (the queries compare them as
--    exact strings; rows store every code in the upper case the program
--    sends, NOCASE is extra safety);
--  * sections, currents, impedances, factors, prices and numeric keys have
--    numeric affinity (INTEGER / REAL / NUMERIC), so that a point-decimal
--    literal compares as a number ("10" > "2.5");
--  * numbers that must stay text: cal_Numero ("4.1" vs "4.10"),
--    opc_Descripcion (answers sort as text, "Mayor a 3"), idcondicion;
--  * preg_Radio is INTEGER 1 / 0 / Null (the original used -1 / 0);
--  * one row per key: every lookup that takes "the first row" has a UNIQUE
--    constraint on its key columns.
-- Foreign keys are declared for documentation and for
-- PRAGMA foreign_key_check; the program does not switch enforcement on.

-- ---------------------------------------------------------------------------
-- Cable catalogue
-- ---------------------------------------------------------------------------

CREATE TABLE CABLE_GRUPOS (
    Grupo_Id                TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    grupo_descripcion       TEXT NOT NULL,
    grupo_descripcion_larga TEXT,
    Aislacion_Id            TEXT COLLATE NOCASE
);

CREATE TABLE CABLES (
    Cable_Id      TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    Cable_Polos   INTEGER NOT NULL CHECK (Cable_Polos BETWEEN 1 AND 4),
    Cable_Tension NUMERIC NOT NULL,              -- rated voltage, V
    Conductor_Id  TEXT NOT NULL COLLATE NOCASE,  -- conductor material code
    Grupo_Id      TEXT NOT NULL COLLATE NOCASE REFERENCES CABLE_GRUPOS (Grupo_Id)
);

CREATE TABLE cable_alimentacion (
    cable_id        TEXT NOT NULL COLLATE NOCASE REFERENCES CABLES (Cable_Id),
    alimentacion_id TEXT NOT NULL COLLATE NOCASE,
    UNIQUE (cable_id, alimentacion_id)
);

CREATE TABLE cable_utilizacion (
    cable_id       TEXT NOT NULL COLLATE NOCASE REFERENCES CABLES (Cable_Id),
    utilizacion_id TEXT NOT NULL COLLATE NOCASE,
    UNIQUE (cable_id, utilizacion_id)
);

CREATE TABLE alimentaciones_por_utilizaciones (
    alimentacion_id TEXT NOT NULL COLLATE NOCASE,
    utilizacion_id  TEXT NOT NULL COLLATE NOCASE,
    UNIQUE (alimentacion_id, utilizacion_id)
);

-- External-influence classes of the low-voltage conditions of use
-- (one row per admitted cable and class).

CREATE TABLE capacidadpersonas (        -- BA1 .. BA5
    idcable     TEXT NOT NULL COLLATE NOCASE REFERENCES CABLES (Cable_Id),
    idcondicion TEXT NOT NULL COLLATE NOCASE,
    UNIQUE (idcable, idcondicion)
);

CREATE TABLE evacuacion (               -- BD1 .. BD4
    idcable     TEXT NOT NULL COLLATE NOCASE REFERENCES CABLES (Cable_Id),
    idcondicion TEXT NOT NULL COLLATE NOCASE,
    UNIQUE (idcable, idcondicion)
);

CREATE TABLE naturalezamateriales (     -- BE1 .. BE4
    idcable     TEXT NOT NULL COLLATE NOCASE REFERENCES CABLES (Cable_Id),
    idcondicion TEXT NOT NULL COLLATE NOCASE,
    UNIQUE (idcable, idcondicion)
);

CREATE TABLE materialesconstruccion (   -- CA1, CA2
    idcable     TEXT NOT NULL COLLATE NOCASE REFERENCES CABLES (Cable_Id),
    idcondicion TEXT NOT NULL COLLATE NOCASE,
    UNIQUE (idcable, idcondicion)
);

CREATE TABLE proyectoedificios (        -- CB1, CB2
    idcable     TEXT NOT NULL COLLATE NOCASE REFERENCES CABLES (Cable_Id),
    idcondicion TEXT NOT NULL COLLATE NOCASE,
    UNIQUE (idcable, idcondicion)
);

CREATE TABLE presenciaagua (            -- AD1 .. AD8
    idcable     TEXT NOT NULL COLLATE NOCASE REFERENCES CABLES (Cable_Id),
    idcondicion TEXT NOT NULL COLLATE NOCASE,
    UNIQUE (idcable, idcondicion)
);

-- ---------------------------------------------------------------------------
-- Section data
-- ---------------------------------------------------------------------------

-- One row = one section of one cable under one installation, supply,
-- utilisation and arrangement. The price PrXM belongs to (IdCable, IdSeccion)
-- and is repeated on every row of the pair.
CREATE TABLE CORRIENTES_ADMISIBLES_NEW (
    IdCable        TEXT NOT NULL COLLATE NOCASE REFERENCES CABLES (Cable_Id),
    IdInstalacion  TEXT NOT NULL COLLATE NOCASE,  -- IA IE II IM IO IP
    IdAlimentacion TEXT NOT NULL COLLATE NOCASE,  -- CA2C CA3C CA4C CC2C
    IdUtilizacion  TEXT NOT NULL COLLATE NOCASE,  -- "B-" / "M-" + letter
    IdFormaAgr     INTEGER NOT NULL DEFAULT 0,    -- arrangement, 0 = none
    IdSeccion      REAL NOT NULL,                 -- mm2
    CorrienteAdm   REAL,                          -- A
    Resistencia    REAL,                          -- ohm/km per conductor
    Reactancia     REAL,                          -- ohm/km
    CaidaTension   REAL,                          -- V/(A km), tabulated drop
    Neutro         REAL,                          -- mm2
    PrXM           REAL                           -- price per metre
);

-- The engine's circuit filter after the access layer's
-- rewrite RIGHT(IdUtilizacion,1) -> substr(IdUtilizacion,-1), walked in
-- ascending IdSeccion. The index is also the key of a circuit row: only
-- the last letter of IdUtilizacion takes part, so "B-x" and "M-x" rows of the
-- same circuit cannot collide. substr() carries no collation, so the fourth
-- index column and the engine's "substr(IdUtilizacion,-1) = 'A'" both compare
-- BINARY; the NOCASE columns compare NOCASE in index and query alike.
CREATE UNIQUE INDEX CORRIENTES_ADMISIBLES_NEW_circuito
    ON CORRIENTES_ADMISIBLES_NEW (IdCable, IdInstalacion, IdAlimentacion,
                                  substr(IdUtilizacion, -1), IdFormaAgr,
                                  IdSeccion);

-- Price readers and writers: every row of one (IdCable, IdSeccion) pair.
CREATE INDEX CORRIENTES_ADMISIBLES_NEW_precio
    ON CORRIENTES_ADMISIBLES_NEW (IdCable, IdSeccion);

-- Read by nothing; kept for the price per metre by cable and section.
CREATE TABLE cable_secciones (
    cable_id         TEXT NOT NULL COLLATE NOCASE REFERENCES CABLES (Cable_Id),
    seccion_id       REAL NOT NULL,
    precio_por_metro REAL,
    UNIQUE (cable_id, seccion_id)
);

-- ---------------------------------------------------------------------------
-- Grouping catalogue (grouping dialogs and conditions screens)
-- ---------------------------------------------------------------------------

CREATE TABLE Calculos_NEW (
    IDCalculo  INTEGER NOT NULL PRIMARY KEY,
    cal_Numero TEXT NOT NULL COLLATE NOCASE UNIQUE  -- "4.9", "21.5": stays text
);

CREATE TABLE Agrupamientos_NEW (
    IDAgrupamiento  TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,  -- "AE_01" ...
    agr_Descripcion TEXT,
    agr_Imagen      TEXT    -- file name under Img/, exact case
);

CREATE TABLE AgrupamientosXCalculo (
    IDCalculo      INTEGER NOT NULL REFERENCES Calculos_NEW (IDCalculo),
    IDAgrupamiento TEXT NOT NULL COLLATE NOCASE
                   REFERENCES Agrupamientos_NEW (IDAgrupamiento),
    UNIQUE (IDCalculo, IDAgrupamiento)
);

CREATE TABLE PreguntasXAgrupamiento (
    IDAgrupamiento   TEXT NOT NULL COLLATE NOCASE
                     REFERENCES Agrupamientos_NEW (IDAgrupamiento),
    IDPregunta       INTEGER NOT NULL PRIMARY KEY,  -- unique over the table
    preg_Descripcion TEXT NOT NULL,
    preg_Radio       INTEGER CHECK (preg_Radio IS NULL OR preg_Radio IN (0, 1)),
    preg_Combo       INTEGER                        -- selected, never used
);

CREATE TABLE OpcionesXPregunta (
    IDPregunta      INTEGER NOT NULL REFERENCES PreguntasXAgrupamiento (IDPregunta),
    IDOpcion        INTEGER NOT NULL PRIMARY KEY,
    opc_Descripcion TEXT NOT NULL                   -- stays text: "1" < "10" < "2"
);

-- ---------------------------------------------------------------------------
-- Correction factors (engine only; exact match on every key column)
-- ---------------------------------------------------------------------------

CREATE TABLE CORRECCION_POR_TEMPERATURA (
    Instalacion_Id TEXT NOT NULL COLLATE NOCASE,
    Aislacion      TEXT NOT NULL COLLATE NOCASE,  -- = CABLE_GRUPOS.Aislacion_Id
    Temperatura    INTEGER NOT NULL,              -- ambient, degC
    Factor_Ct      REAL NOT NULL,
    UNIQUE (Instalacion_Id, Aislacion, Temperatura)
);

CREATE TABLE CORRECCION_POR_TEMPERATURA_TERRENO (
    Aislacion   TEXT NOT NULL COLLATE NOCASE,     -- = CABLE_GRUPOS.Aislacion_Id
    Temperatura INTEGER NOT NULL,                 -- ground, degC
    Factor_Ctt  REAL NOT NULL,
    UNIQUE (Aislacion, Temperatura)
);

CREATE TABLE CORRECCION_POR_AGRUPAMIENTO_NEW_1 (
    Agr_Id               TEXT NOT NULL COLLATE NOCASE,  -- AI01 AI02 AI03 AI_04
    Agr_Circuitos        INTEGER NOT NULL,
    Agr_FactorCorreccion REAL NOT NULL,
    UNIQUE (Agr_Id, Agr_Circuitos)
);

CREATE TABLE CORRECCION_POR_AGRUPAMIENTO_NEW_2 (
    Agr_Id               TEXT NOT NULL COLLATE NOCASE,  -- AE01 AE02 AE03 AE04
    Agr_TipoCable        TEXT NOT NULL COLLATE NOCASE,  -- I / T / U; not matched for AE03, AE04
    "Agr_CañosCircuitos" INTEGER NOT NULL,
    Agr_Modo             INTEGER NOT NULL,
    Agr_Separacion       REAL NOT NULL DEFAULT 0,       -- m; not matched for AE03, AE04
    Agr_FactorCorreccion REAL NOT NULL,
    UNIQUE (Agr_Id, Agr_TipoCable, "Agr_CañosCircuitos", Agr_Modo, Agr_Separacion)
);

-- AE03 and AE04 are matched on (Agr_Id, Agr_CañosCircuitos, Agr_Modo) only.
CREATE UNIQUE INDEX CORRECCION_POR_AGRUPAMIENTO_NEW_2_AE03
    ON CORRECCION_POR_AGRUPAMIENTO_NEW_2 (Agr_Id, "Agr_CañosCircuitos", Agr_Modo)
    WHERE Agr_Id IN ('AE03', 'AE04');

CREATE TABLE CORRECCION_POR_AGRUPAMIENTO_NEW_3 (
    Agr_Id               TEXT NOT NULL COLLATE NOCASE,  -- AA01 .. AA06
    Agr_Bandejas         INTEGER NOT NULL,
    Agr_CablesTernas     INTEGER NOT NULL,
    Agr_FactorCorreccion REAL NOT NULL,
    UNIQUE (Agr_Id, Agr_Bandejas, Agr_CablesTernas)
);

CREATE TABLE CORRECCION_POR_RESISTIVIDAD (
    Resistividad_Termica INTEGER NOT NULL,         -- K.m/W x 100
    Unipolar_Tripolar    TEXT NOT NULL COLLATE NOCASE,  -- U / T
    Factor_Crt           REAL NOT NULL,
    UNIQUE (Resistividad_Termica, Unipolar_Tripolar)
);

CREATE TABLE CORRECCION_POR_PROFUNDIDAD (
    Profundidad REAL NOT NULL,                    -- m
    CapacidadKV REAL NOT NULL,                    -- 0, 3.3, 6.6
    Factor_Prof REAL NOT NULL,
    UNIQUE (Profundidad, CapacidadKV)
);

CREATE TABLE CORRECCION_POR_RADIACION_SOLAR (
    ValorH          REAL NOT NULL,
    TipoCable       TEXT NOT NULL COLLATE NOCASE, -- M / O
    Factor_RadSolar REAL NOT NULL,
    UNIQUE (ValorH, TipoCable)
);

-- ---------------------------------------------------------------------------
-- Short circuit (engine only)
-- ---------------------------------------------------------------------------

CREATE TABLE FACTOR_CORTO_CIRCUITO (
    Conductor_Id TEXT NOT NULL COLLATE NOCASE,
    Aislacion_Id TEXT NOT NULL COLLATE NOCASE,
    Factor_K     NUMERIC NOT NULL,                -- whole number, read as Integer
    UNIQUE (Conductor_Id, Aislacion_Id)
);

CREATE TABLE CORRIENTE_CORTO_CIRCUITO (
    TipoCorriente       TEXT NOT NULL COLLATE NOCASE,  -- T / M
    CapacidadProteccion REAL NOT NULL,                 -- A
    TipoAlimentacion    TEXT NOT NULL COLLATE NOCASE,
    Corriente_CC        REAL NOT NULL,                 -- kA
    TiempoDespejeProt   REAL NOT NULL,                 -- ms
    UNIQUE (TipoCorriente, TipoAlimentacion, CapacidadProteccion)
);

-- ---------------------------------------------------------------------------
-- Names and overhead-line data (engine only)
-- ---------------------------------------------------------------------------

CREATE TABLE DISPOSICIONES (
    IdDisposicion INTEGER NOT NULL PRIMARY KEY,
    Descripcion   TEXT
);

CREATE TABLE ZONAS (
    Zona_Id          TEXT NOT NULL COLLATE NOCASE,  -- A .. E
    Estado           INTEGER NOT NULL,
    Temperatura      REAL NOT NULL,                 -- degC
    Velocidad_Viento REAL NOT NULL,                 -- km/h
    Espesor_Manguito REAL NOT NULL,                 -- mm
    UNIQUE (Zona_Id, Estado)
);

CREATE TABLE [TABLAS 51_52_53_CM] (
    Seccion             REAL NOT NULL,              -- mm2 (SEN_CM)
    Cant_Cond_Alumbrado INTEGER NOT NULL,           -- ALUM
    Peso                REAL NOT NULL,              -- kg/km
    Diametro            REAL NOT NULL,              -- mm
    UNIQUE (Seccion, Cant_Cond_Alumbrado)
);
