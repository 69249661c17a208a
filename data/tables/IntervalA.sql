-- Statistics page "Range": one count per digit range. The page titles the
-- ranges it uses; the window hides the untitled rest by their prefix "Tmp".
CREATE TABLE IntervalA (
  Date TEXT,
  Numbers TEXT,
  Tmp1 TEXT,
  Tmp2 TEXT,
  Tmp3 TEXT,
  Tmp4 TEXT
);
