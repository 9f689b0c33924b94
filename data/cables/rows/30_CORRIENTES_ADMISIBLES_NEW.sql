-- Seed rows proving the build; replaced by the generated catalogue.
-- CorrienteAdm: IEC 60364-5-52 B.52.4, method B2, Cu/PVC, 3 loaded.
INSERT INTO CORRIENTES_ADMISIBLES_NEW (IdCable, IdInstalacion, IdAlimentacion, IdUtilizacion, IdFormaAgr, IdSeccion, CorrienteAdm, Resistencia, Reactancia, CaidaTension, Neutro, PrXM) VALUES
('KLDQ3C', 'II', 'CA3C', 'B-A', 0, 1.5, 15, 14.5, 0.107, 29.2, 1.5, NULL),
('KLDQ3C', 'II', 'CA3C', 'B-A', 0, 2.5, 20, 8.87, 0.102, 17.9, 2.5, NULL),
('KLDQ3C', 'II', 'CA3C', 'B-A', 0, 4, 27, 5.52, 0.093, 11.1, 4, NULL);
