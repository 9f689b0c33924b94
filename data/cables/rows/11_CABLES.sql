-- Seed rows proving the build; replaced by the generated catalogue.
INSERT INTO CABLES (Cable_Id, Cable_Polos, Cable_Tension, Conductor_Id, Grupo_Id) VALUES
('KLDQ3C', 3, 1000, 'CU', 'KQU');
