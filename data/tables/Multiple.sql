-- Statistics page "Multiple": the counts of multiples of 7, 5, 3, 2 and the
-- rest joined as a pattern, then each count.
CREATE TABLE Multiple (
  Date TEXT,
  Numbers TEXT,
  Pattern TEXT,
  Multiple7 TEXT,
  Multiple5 TEXT,
  Multiple3 TEXT,
  Multiple2 TEXT,
  Others TEXT
);
