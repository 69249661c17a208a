-- Statistics page "Prior Drawings": repeats from the drawing 1 to 4 rows back,
-- each alone, and from the last 2 to 5 drawings together.
CREATE TABLE BeforeDrawings (
  Date TEXT,
  Numbers TEXT,
  Back1 TEXT,
  Back2 TEXT,
  Back3 TEXT,
  Back4 TEXT,
  Last2 TEXT,
  Last3 TEXT,
  Last4 TEXT,
  Last5 TEXT
);
