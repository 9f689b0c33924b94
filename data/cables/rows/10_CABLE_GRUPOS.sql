-- Seed rows proving the build; replaced by the generated catalogue.
INSERT INTO CABLE_GRUPOS (Grupo_Id, grupo_descripcion, grupo_descripcion_larga, Aislacion_Id) VALUES
('KQU', 'Kalder Quoral', 'Cable de potencia 0,6/1 kV, conductor de cobre, aislación de PVC.', 'PVC');
