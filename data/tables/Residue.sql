-- Statistics page "Divided": the counts per remainder joined as a pattern, then
-- one count per remainder; columns beyond the divisor stay empty and hidden.
CREATE TABLE Residue (
  Date TEXT,
  Numbers TEXT,
  Pattern TEXT,
  R0 TEXT,
  R1 TEXT,
  R2 TEXT,
  R3 TEXT,
  R4 TEXT,
  R5 TEXT,
  R6 TEXT,
  R7 TEXT,
  R8 TEXT,
  R9 TEXT
);
