-- Statistics page "Drawings": the numbers at the checked positions, the first
-- checked position in Num1.
CREATE TABLE DrawingsNumber (
  Date TEXT,
  Numbers TEXT,
  Num1 TEXT,
  Num2 TEXT,
  Num3 TEXT,
  Num4 TEXT,
  Num5 TEXT,
  Num6 TEXT,
  Num7 TEXT,
  Num8 TEXT,
  Num9 TEXT,
  Num10 TEXT,
  Num11 TEXT,
  Num12 TEXT,
  Num13 TEXT,
  Num14 TEXT,
  Num15 TEXT
);
